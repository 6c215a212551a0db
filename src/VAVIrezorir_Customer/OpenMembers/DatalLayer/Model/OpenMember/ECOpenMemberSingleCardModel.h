#pragma once
// One card offer of the card query: the template, the opening gifts, the card kind and the
// customer record the server sends with it (absent when it sent none; its JSON form is then an
// empty object). Value type, any thread.

#include "ECOpenMemberActivityModel.h"
#include "ECOpenMemberCardTemplateModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

struct ECOpenMemberSingleCardModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.qrcodeUrl", "qrCodeInfo.qrcodeUrl")
    Q_CLASSINFO("qn.key.payAmount", "userInfo.payAmount")
    Q_CLASSINFO("qn.key.payOrRecharge", "userInfo.payOrRecharge")
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QVariantMap userInfo READ userInfoValue WRITE setUserInfoValue)
    Q_PROPERTY(ECOpenMemberCardTemplateModel cardTemplateInfo MEMBER cardTemplateInfo)
    Q_PROPERTY(ECOpenMemberActivityModel activityInfo MEMBER activityInfo)
    Q_PROPERTY(qint64 cardType READ cardType WRITE setCardType)
    Q_PROPERTY(QString cardTypeDesc MEMBER cardTypeDesc)
    Q_PROPERTY(QString qrcodeUrl MEMBER qrcodeUrl)
    Q_PROPERTY(ECSettlementGuideInfoModel guiderInfo MEMBER guiderInfo)
    Q_PROPERTY(QString traceId MEMBER traceId)
    Q_PROPERTY(double payAmount MEMBER payAmount)
    Q_PROPERTY(qint64 payOrRecharge MEMBER payOrRecharge)

public:
    bool selected = false;
    ECOpenMemberCardTemplateModel cardTemplateInfo;
    ECOpenMemberActivityModel activityInfo;
    // "单等级卡" for card type 1, else "多等级卡"; set with the card type.
    QString cardTypeDesc;
    QString qrcodeUrl;
    ECSettlementGuideInfoModel guiderInfo;
    QString traceId;
    double payAmount = 0;
    // 1 consumption, 2 recharge.
    qint64 payOrRecharge = 0;

    qint64 cardType() const { return m_cardType; }
    void setCardType(qint64 cardType)
    {
        m_cardType = cardType;
        cardTypeDesc = cardType == 1 ? QStringLiteral("单等级卡") : QStringLiteral("多等级卡");
    }

    const std::optional<ECSettlementSelectCustomerModel> &userInfo() const { return m_userInfo; }
    void setUserInfo(const std::optional<ECSettlementSelectCustomerModel> &customer) { m_userInfo = customer; }
    QVariantMap userInfoValue() const;
    void setUserInfoValue(const QVariantMap &value);

    bool operator==(const ECOpenMemberSingleCardModel &) const = default;

private:
    qint64 m_cardType = 0;
    std::optional<ECSettlementSelectCustomerModel> m_userInfo;
};

Q_DECLARE_METATYPE(ECOpenMemberSingleCardModel)
