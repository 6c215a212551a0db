#pragma once
// The trace records the logistics pages build from their own answers: one trace step
// (ECLogisticsModel) and a city delivery's rider, fees and steps (ECCityLogisticsModel, the data
// of "ec/order/queryCityDeliveryDetail"). Values filled by the model mapper; main thread.

#include "ECOptionalRecord.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

struct ECLogisticsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString actionTime MEMBER actionTime)
    // City traces name the step "actionName".
    Q_CLASSINFO("qn.key.content", "content|actionName")

public:
    QString content;
    QString time;       // already formatted
    QString actionTime; // a time stamp

    // The time a trace page shows: the stamp formatted when there is one, else time as it is.
    QString shownTime() const;

    bool operator==(const ECLogisticsModel &) const = default;
};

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
    // Fees in the currency's main unit; absent when the server gave none.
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

    bool operator==(const ECCityLogisticsModel &) const = default;
};
