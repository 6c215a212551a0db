#pragma once
// One payment method, as the method queries and the committed order list it. Its productCode is
// also its codeType, the code that decides how the money is collected (888 cash, 301 confirmed
// collection, 999 sent to the customer, 1005/3001 the customer's pay code). The share list fills
// the mini-program and official-account links. Value type, any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECSettlementPaymentMethodShareInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString shareUrl MEMBER shareUrl)
    Q_PROPERTY(qint64 shareLinkType MEMBER shareLinkType)

public:
    enum LinkType : qint64 { PublicAccount = 0, Applet = 1 };

    QString shareUrl;
    qint64 shareLinkType = 0;

    bool operator==(const ECSettlementPaymentMethodShareInfoModel &) const = default;
};

struct ECSettlementPaymentMethodModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.productCode", "productCode|productNo")
    Q_PROPERTY(qint64 paymentMethodId MEMBER paymentMethodId)
    Q_PROPERTY(qint64 paymentType MEMBER paymentType)
    Q_PROPERTY(qint64 productCode READ productCode WRITE setProductCode)
    Q_PROPERTY(QString financePaymentMode MEMBER financePaymentMode)
    Q_PROPERTY(qint64 paymentId MEMBER paymentId)
    Q_PROPERTY(QString iconUrl MEMBER iconUrl)
    Q_PROPERTY(QString paymentMethodName MEMBER paymentMethodName)
    Q_PROPERTY(QString paymentMethodDes MEMBER paymentMethodDes)
    Q_PROPERTY(QList<ECSettlementPaymentMethodShareInfoModel> shareInfoList READ shareInfoList WRITE setShareInfoList)
    Q_PROPERTY(QString shareUrl MEMBER shareUrl)
    Q_PROPERTY(qint64 partnerMode MEMBER partnerMode)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(qint64 codeType MEMBER codeType)
    Q_PROPERTY(QString appletLink MEMBER appletLink)
    Q_PROPERTY(QString publicAccountLink MEMBER publicAccountLink)

public:
    // The codes the collection road depends on.
    static constexpr qint64 kCodeCash = 888;
    static constexpr qint64 kCodeConfirm = 301;
    static constexpr qint64 kCodeSendCustomer = 999;
    static constexpr qint64 kCodePayCode = 1005;
    static constexpr qint64 kCodePayCodeOther = 3001;

    qint64 paymentMethodId = 0;
    qint64 paymentType = 0;
    QString financePaymentMode;
    qint64 paymentId = 0;
    QString iconUrl;
    QString paymentMethodName;
    QString paymentMethodDes;
    QString shareUrl;
    qint64 partnerMode = 0;
    QString tradeId;
    qint64 codeType = 0;
    QString appletLink;
    QString publicAccountLink;

    qint64 productCode() const { return m_productCode; }
    void setProductCode(qint64 code)
    {
        m_productCode = code;
        codeType = code;
    }

    const QList<ECSettlementPaymentMethodShareInfoModel> &shareInfoList() const { return m_shareInfoList; }
    // Stores the list, then takes the last non-empty address of each link type from it.
    void setShareInfoList(const QList<ECSettlementPaymentMethodShareInfoModel> &list)
    {
        m_shareInfoList = list;
        for (const ECSettlementPaymentMethodShareInfoModel &entry : list) {
            if (entry.shareUrl.isEmpty())
                continue;
            if (entry.shareLinkType == ECSettlementPaymentMethodShareInfoModel::PublicAccount)
                publicAccountLink = entry.shareUrl;
            else if (entry.shareLinkType == ECSettlementPaymentMethodShareInfoModel::Applet)
                appletLink = entry.shareUrl;
        }
    }

    bool operator==(const ECSettlementPaymentMethodModel &) const = default;

private:
    qint64 m_productCode = 0;
    QList<ECSettlementPaymentMethodShareInfoModel> m_shareInfoList;
};

Q_DECLARE_METATYPE(ECSettlementPaymentMethodShareInfoModel)
Q_DECLARE_METATYPE(ECSettlementPaymentMethodModel)
