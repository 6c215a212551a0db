#pragma once
// The card query's answer: the store's card offers for the customer, in the server's order,
// and the guide the server proposes (used only when guideFlag is set). Value type, any thread.

#include "ECOpenMemberSingleCardModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>

struct ECOpenMemberResponseModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool guideFlag MEMBER guideFlag)
    Q_PROPERTY(ECSettlementGuideInfoModel guiderInfo MEMBER guiderInfo)
    Q_PROPERTY(QList<ECOpenMemberSingleCardModel> cardInfoList MEMBER cardInfoList)

public:
    bool guideFlag = false;
    ECSettlementGuideInfoModel guiderInfo;
    QList<ECOpenMemberSingleCardModel> cardInfoList;

    bool operator==(const ECOpenMemberResponseModel &) const = default;
};

Q_DECLARE_METATYPE(ECOpenMemberResponseModel)
