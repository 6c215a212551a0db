#pragma once
// A city delivery as "ec/order/queryCityDeliveryDetail" answers it: company, rider, the steps
// (ECLogisticsModel) and the fee ranges, each fee absent when the server sent none. Filled by
// the model mapper; plain value; main thread.

#include "ECLogisticsModel.h"
#include "ECOptionalRecord.h"
#include "QNBaseModel.h"
#include "QNMoney.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct ECCityLogisticsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString deliveryCompanyName MEMBER deliveryCompanyName)
    Q_PROPERTY(QString deliveryStaffName MEMBER deliveryStaffName)
    Q_PROPERTY(QString deliveryStaffPhoneNum MEMBER deliveryStaffPhoneNum)
    Q_PROPERTY(QString abnormalDesc MEMBER abnormalDesc)
    Q_PROPERTY(QList<ECLogisticsModel> actionList MEMBER actionList)
    Q_PROPERTY(QJsonValue minDeliveryFee READ minDeliveryFeeJson WRITE setMinDeliveryFeeJson)
    Q_PROPERTY(QJsonValue maxDeliveryFee READ maxDeliveryFeeJson WRITE setMaxDeliveryFeeJson)
    Q_PROPERTY(QJsonValue minTipFee READ minTipFeeJson WRITE setMinTipFeeJson)
    Q_PROPERTY(QJsonValue maxTipFee READ maxTipFeeJson WRITE setMaxTipFeeJson)

public:
    QString deliveryCompanyName;
    QString deliveryStaffName;
    QString deliveryStaffPhoneNum;
    QString abnormalDesc;
    QList<ECLogisticsModel> actionList;
    // Fees in the currency's main unit; absent when the server gave none. Compare them in
    // cents (feeOf), never as raw doubles.
    std::optional<double> minDeliveryFee;
    std::optional<double> maxDeliveryFee;
    std::optional<double> minTipFee;
    std::optional<double> maxTipFee;

    QJsonValue minDeliveryFeeJson() const { return ECOptionalRecord::numberToJson(minDeliveryFee); }
    void setMinDeliveryFeeJson(const QJsonValue &v) { ECOptionalRecord::assignNumber(minDeliveryFee, v); }
    QJsonValue maxDeliveryFeeJson() const { return ECOptionalRecord::numberToJson(maxDeliveryFee); }
    void setMaxDeliveryFeeJson(const QJsonValue &v) { ECOptionalRecord::assignNumber(maxDeliveryFee, v); }
    QJsonValue minTipFeeJson() const { return ECOptionalRecord::numberToJson(minTipFee); }
    void setMinTipFeeJson(const QJsonValue &v) { ECOptionalRecord::assignNumber(minTipFee, v); }
    QJsonValue maxTipFeeJson() const { return ECOptionalRecord::numberToJson(maxTipFee); }
    void setMaxTipFeeJson(const QJsonValue &v) { ECOptionalRecord::assignNumber(maxTipFee, v); }

    // A fee to the cent, rounded half away from zero; absent (or no amount) stays absent.
    static std::optional<QNMoney> feeOf(const std::optional<double> &fee);

    bool operator==(const ECCityLogisticsModel &) const = default;
};
