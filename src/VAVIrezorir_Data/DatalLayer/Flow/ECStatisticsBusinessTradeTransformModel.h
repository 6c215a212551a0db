#pragma once
// The trade conversion funnel ("ec/data/queryTradeTransform"): visitors, customers who placed
// orders and who paid, and the three rates between them, all display texts shown as they come;
// plus the funnel's explanation texts. Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <memory>

struct ECStatisticsBusinessTradeTransformModel;
using ECStatisticsBusinessTradeTransformModelPtr = std::shared_ptr<ECStatisticsBusinessTradeTransformModel>;

struct ECStatisticsBusinessTradeTransformModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.descriptionDes", "description")
    Q_PROPERTY(QString orderPaymentRateStr MEMBER orderPaymentRateStr)
    Q_PROPERTY(QString orderTransFormRateStr MEMBER orderTransFormRateStr)
    Q_PROPERTY(QString paymentPeopleNumStr MEMBER paymentPeopleNumStr)
    Q_PROPERTY(QString placeOrderPeopleNumStr MEMBER placeOrderPeopleNumStr)
    Q_PROPERTY(QString userViewNumStr MEMBER userViewNumStr)
    Q_PROPERTY(QString visitorPaymentRateStr MEMBER visitorPaymentRateStr)
    Q_PROPERTY(QStringList descriptionDes MEMBER descriptionDes)

public:
    QString orderPaymentRateStr;
    QString orderTransFormRateStr;
    QString paymentPeopleNumStr;
    QString placeOrderPeopleNumStr;
    QString userViewNumStr;
    QString visitorPaymentRateStr;
    QStringList descriptionDes;

    // Anything but an object gives null (the funnel labels then show nothing).
    static ECStatisticsBusinessTradeTransformModelPtr modelWithJson(const QJsonValue &data);
};
