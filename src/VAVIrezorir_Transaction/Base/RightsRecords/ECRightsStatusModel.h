#pragma once
// The answer of the related-cases query of a suit ("ec/rights/queryRelatedRightsOrder"): the
// explanation shown between the current case and the others, and the cases of the group, the
// current one first. A value filled by the model mapper; any thread.

#include "ECRightStatusGoodsModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECRightsStatusModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString bizMessage MEMBER bizMessage)
    Q_PROPERTY(QList<ECRightStatusGoodsModel> rightsOrderDetailVoList MEMBER rightsOrderDetailVoList)

public:
    QString bizMessage;
    QList<ECRightStatusGoodsModel> rightsOrderDetailVoList;

    bool operator==(const ECRightsStatusModel &) const = default;
};
