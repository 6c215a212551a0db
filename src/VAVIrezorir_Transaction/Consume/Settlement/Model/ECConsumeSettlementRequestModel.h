#pragma once
// The consume confirm order as the consume settlement page asks for it: the amount, the guide
// and customer, and the deductions chosen. Its JSON form is the body of the consume confirm-order
// operation; the page keeps `cycleDeepCopy()` copies as its backup and in the answer.
// Values (copies share nothing with their source); main thread.

#include "ECDecimal.h"
#include "ECOBCouponListModel.h"
#include "ECSettlementRecordJson.h"
#include "QNBaseModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

struct ECConsumeSettlementResponseModel;

struct ECConsumeSettlementParamsConsumeDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool enableUseCoupon MEMBER enableUseCoupon)
    Q_PROPERTY(bool useMembership MEMBER useMembership)
    Q_PROPERTY(ECDecimal costAmount MEMBER costAmount)
    Q_PROPERTY(ECDecimal partNotParticipateAmount MEMBER partNotParticipateAmount)

public:
    bool enableUseCoupon = true; // coupons take part; again after a customer is chosen
    bool useMembership = false;
    ECDecimal costAmount;               // the consume amount typed (0.01 to 100000)
    ECDecimal partNotParticipateAmount; // the part that takes no discount

    bool operator==(const ECConsumeSettlementParamsConsumeDiscountInfoModel &) const = default;
};

struct ECConsumeSettlementParamsConsumeBizInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString entryType MEMBER entryType)
    Q_PROPERTY(QString step MEMBER step)
    Q_PROPERTY(QVariant guideWidId READ guideWidIdValue WRITE setGuideWidIdValue)
    Q_PROPERTY(bool isSelectGuide MEMBER isSelectGuide)
    Q_PROPERTY(ECConsumeSettlementParamsConsumeDiscountInfoModel consumeDiscountInfo MEMBER consumeDiscountInfo)

public:
    QString entryType = QStringLiteral("3");
    QString step = QStringLiteral("1"); // "1" the page's first request, "2" every later one
    std::optional<qint64> guideWidId;
    bool isSelectGuide = true;
    ECConsumeSettlementParamsConsumeDiscountInfoModel consumeDiscountInfo;

    QVariant guideWidIdValue() const { return ECSettlementRecordJson::variantOf(guideWidId); }
    void setGuideWidIdValue(const QVariant &value) { guideWidId = ECSettlementRecordJson::integerFrom(value); }

    bool operator==(const ECConsumeSettlementParamsConsumeBizInfoModel &) const = default;
};

struct ECConsumeSettlementParamsDiscountInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECDecimal usedPoint MEMBER usedPoint)
    Q_PROPERTY(ECDecimal usedBalance MEMBER usedBalance)
    Q_PROPERTY(QList<ECOBCouponListModel> usedCouponList MEMBER usedCouponList)
    Q_PROPERTY(QList<ECOBCouponListModel> usedCouponCodeList MEMBER usedCouponCodeList)

public:
    ECDecimal usedPoint;
    ECDecimal usedBalance;
    QList<ECOBCouponListModel> usedCouponList;     // the chosen coupon: a record holding only its code
    QList<ECOBCouponListModel> usedCouponCodeList; // the typed code: a record holding only the code

    bool operator==(const ECConsumeSettlementParamsDiscountInfoModel &) const = default;
};

struct ECConsumeSettlementRequestModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString bizLineType MEMBER bizLineType)
    Q_PROPERTY(QString channelType MEMBER channelType)
    Q_PROPERTY(QString tradeHandleType MEMBER tradeHandleType)
    Q_PROPERTY(QString orderPageSource MEMBER orderPageSource)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QVariant ecBizWid READ ecBizWidValue WRITE setEcBizWidValue)
    Q_PROPERTY(ECConsumeSettlementParamsConsumeBizInfoModel consumeBizInfo MEMBER consumeBizInfo)
    Q_PROPERTY(ECConsumeSettlementParamsDiscountInfoModel discountInfo MEMBER discountInfo)

public:
    QString bizLineType = QStringLiteral("3");
    QString channelType = QStringLiteral("9");
    QString tradeHandleType = QStringLiteral("7");
    QString orderPageSource = QStringLiteral("3");
    QString tradeTrackId;    // of the previous answer; none in the first request
    QString confirmOrderKey; // of the previous answer; none in the first request
    std::optional<qint64> ecBizWid;
    ECConsumeSettlementParamsConsumeBizInfoModel consumeBizInfo;
    ECConsumeSettlementParamsDiscountInfoModel discountInfo;

    QVariant ecBizWidValue() const { return ECSettlementRecordJson::variantOf(ecBizWid); }
    void setEcBizWidValue(const QVariant &value) { ecBizWid = ECSettlementRecordJson::integerFrom(value); }

    // After an accepted answer: the next request is an update of that confirm order.
    void followResponse(const ECConsumeSettlementResponseModel &response);
    // A copy for backups: every record copied, so later edits of either side never reach the other.
    ECConsumeSettlementRequestModel cycleDeepCopy() const;

    QJsonObject toJson() const;
    static std::optional<ECConsumeSettlementRequestModel> fromJson(const QJsonValue &json);

    bool operator==(const ECConsumeSettlementRequestModel &) const = default;
};

Q_DECLARE_METATYPE(ECConsumeSettlementParamsConsumeDiscountInfoModel)
Q_DECLARE_METATYPE(ECConsumeSettlementParamsConsumeBizInfoModel)
Q_DECLARE_METATYPE(ECConsumeSettlementParamsDiscountInfoModel)
Q_DECLARE_METATYPE(ECConsumeSettlementRequestModel)
