#pragma once
// The committed order as the commit request answers it (the answer's "data"), with what the
// collection module adds from the order parameters and the chosen method. The scan-to-collect
// page, the balance-use check and the pay operation read it. Decimal fields are exact texts
// (null when unset). Value type, any thread.

#include "ECSettlementPaymentMethodModel.h"
#include "QNBaseModel.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

struct ECOBOrderListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)

public:
    qint64 pid = 0;
    qint64 orderNo = 0;

    bool operator==(const ECOBOrderListModel &) const = default;
};

struct ECOBOrderInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 parentOrderNo MEMBER parentOrderNo)
    Q_PROPERTY(QList<ECOBOrderListModel> orderList MEMBER orderList)

public:
    qint64 parentOrderNo = 0;
    // The first entry's orderNo is the number a cancellation sends.
    QList<ECOBOrderListModel> orderList;

    bool operator==(const ECOBOrderInfoModel &) const = default;
};

struct ECOBOrderPaymentInfoModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.json.decimal", "paymentAmount")
    Q_PROPERTY(qint64 pid MEMBER pid)
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(QString paymentAmount MEMBER paymentAmount)
    Q_PROPERTY(QList<ECSettlementPaymentMethodModel> paymentMethodList MEMBER paymentMethodList)

public:
    qint64 pid = 0;
    qint64 storeId = 0;
    QString paymentAmount;
    // The methods bound to this order, each with its trade id, partner mode and payment id.
    QList<ECSettlementPaymentMethodModel> paymentMethodList;

    bool operator==(const ECOBOrderPaymentInfoModel &) const = default;
};

// One code the customer scans to confirm the use of points or balance.
struct ECOBQrCodeUrlListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString originalUrl MEMBER originalUrl)
    Q_PROPERTY(QString shortUrl MEMBER shortUrl)
    Q_PROPERTY(QString qrcodeUrl MEMBER qrcodeUrl)
    Q_PROPERTY(qint64 channel MEMBER channel)
    Q_PROPERTY(QString channelName MEMBER channelName)
    Q_PROPERTY(QString expireFailureText MEMBER expireFailureText)

public:
    QString originalUrl;
    QString shortUrl;
    QString qrcodeUrl;
    qint64 channel = 0;
    QString channelName;
    QString expireFailureText;
    // Drawn on the device, never read from or written to JSON.
    QImage image;

    bool operator==(const ECOBQrCodeUrlListModel &) const = default;
};

struct ECOBValidBizInfo : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.json.decimal", "point,balance")
    Q_PROPERTY(QString checkToken MEMBER checkToken)
    Q_PROPERTY(QString point MEMBER point)
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(QList<ECOBQrCodeUrlListModel> qrCodeUrlList MEMBER qrCodeUrlList)

public:
    QString checkToken;
    QString point;
    QString balance;
    QList<ECOBQrCodeUrlListModel> qrCodeUrlList;

    bool operator==(const ECOBValidBizInfo &) const = default;
};

struct ECOBValidBizResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool validSuccess MEMBER validSuccess)
    Q_PROPERTY(qint64 validBizType MEMBER validBizType)
    Q_PROPERTY(ECOBValidBizInfo validBizInfo MEMBER validBizInfo)

public:
    // False sends the merchant to the balance-use check.
    bool validSuccess = false;
    qint64 validBizType = 0;
    ECOBValidBizInfo validBizInfo;

    bool operator==(const ECOBValidBizResultModel &) const = default;
};

// Whether the order may be committed, and why not.
struct ECCommitOrderResultModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool enableCommit MEMBER enableCommit)
    Q_PROPERTY(QString unableCommitReason MEMBER unableCommitReason)
    Q_PROPERTY(qint64 showType MEMBER showType)
    // Last, so that an answer's factor list decides over loose reason and show-type keys.
    Q_PROPERTY(QVariantList unableFactorList READ unableFactorList WRITE setUnableFactorList)

public:
    // Show type 3: an alert that leaves the settlement page; any other: a toast.
    static constexpr qint64 kShowTypeAlert = 3;

    bool enableCommit = false;
    QString unableCommitReason;
    qint64 showType = 0;

    const QVariantList &unableFactorList() const { return m_unableFactorList; }
    // A non-empty list also sets the reason and the show type from its first entry.
    void setUnableFactorList(const QVariantList &list);

    bool operator==(const ECCommitOrderResultModel &) const = default;

private:
    QVariantList m_unableFactorList;
};

struct ECSettlementOrderModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool isJumpToOrderFinishPage MEMBER isJumpToOrderFinishPage)
    Q_PROPERTY(ECOBOrderInfoModel orderInfo MEMBER orderInfo)
    Q_PROPERTY(ECOBOrderPaymentInfoModel paymentInfo MEMBER paymentInfo)
    Q_PROPERTY(QString ecBizWid MEMBER ecBizWid)
    Q_PROPERTY(ECOBValidBizResultModel validBizResult MEMBER validBizResult)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(ECCommitOrderResultModel commitOrderSwitches MEMBER commitOrderSwitches)
    Q_PROPERTY(bool isHiddenCancelPayment MEMBER isHiddenCancelPayment)
    Q_PROPERTY(qint64 currentCodeType MEMBER currentCodeType)
    Q_PROPERTY(QString financePaymentMode MEMBER financePaymentMode)
    Q_PROPERTY(qint64 bizLineType MEMBER bizLineType)

public:
    bool isJumpToOrderFinishPage = false;
    ECOBOrderInfoModel orderInfo;
    ECOBOrderPaymentInfoModel paymentInfo;
    // The buyer's wid as text; the pay request sends it as an integer.
    QString ecBizWid;
    ECOBValidBizResultModel validBizResult;
    QString tradeTrackId;
    ECCommitOrderResultModel commitOrderSwitches;
    bool isHiddenCancelPayment = false;
    qint64 currentCodeType = 0;
    QString financePaymentMode;
    qint64 bizLineType = 0;

    // Whether the answer held these records at all (a missing one reads as a new record).
    bool hasCommitOrderSwitches = false;
    bool hasValidBizResult = false;

    // Maps an answer's "data", noting which optional records it carried.
    static ECSettlementOrderModel fromJson(const QJsonObject &data);

    bool operator==(const ECSettlementOrderModel &) const = default;
};

Q_DECLARE_METATYPE(ECOBOrderListModel)
Q_DECLARE_METATYPE(ECOBOrderInfoModel)
Q_DECLARE_METATYPE(ECOBOrderPaymentInfoModel)
Q_DECLARE_METATYPE(ECOBQrCodeUrlListModel)
Q_DECLARE_METATYPE(ECOBValidBizInfo)
Q_DECLARE_METATYPE(ECOBValidBizResultModel)
Q_DECLARE_METATYPE(ECCommitOrderResultModel)
Q_DECLARE_METATYPE(ECSettlementOrderModel)
