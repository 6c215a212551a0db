#pragma once
// One store appointment as its detail page shows it: status, what the visit consumed, the linked
// orders and the key/value rows the server composes. Filled from an answer's data by
// modelWithJson(); main thread.

#include "ECApptRelatedOrderInfo.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

struct ECApptOrderDetailModel;
using ECApptOrderDetailModelPtr = std::shared_ptr<ECApptOrderDetailModel>;

struct ECApptOrderDetailModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.apptId", "id")
    Q_PROPERTY(qint64 apptId MEMBER apptId)
    Q_PROPERTY(int status MEMBER status)
    Q_PROPERTY(QString statusName MEMBER statusName)
    Q_PROPERTY(qint64 queryWid MEMBER queryWid)
    Q_PROPERTY(double consumeAmount MEMBER consumeAmount)
    Q_PROPERTY(int consumeType MEMBER consumeType)
    Q_PROPERTY(qint64 storeId MEMBER storeId)

public:
    // Status values: not handled yet, did not come, came, and one that offers no handling. Any
    // other value behaves as did not come.
    static constexpr int kStatusOpen = 0;
    static constexpr int kStatusNotCome = 1;
    static constexpr int kStatusCame = 2;
    static constexpr int kStatusClosed = 3;
    // Consume types of a visit that came.
    static constexpr int kConsumeNothing = 1;
    static constexpr int kConsumeOrders = 2;
    static constexpr int kConsumeAmount = 3;

    qint64 apptId = 0; // sent as "reserveOrderId" by the handling requests
    int status = 0;
    QString statusName;
    qint64 queryWid = 0;
    QList<QNCommonCellModelPtr> keyValues;
    QList<ECApptRelatedOrderInfoPtr> relatedOrderList;
    double consumeAmount = 0;
    int consumeType = 0;
    qint64 storeId = 0;

    // The consume row's right-hand text: "未消费", the currency sign and the amount with two
    // decimals, or nothing (orders placed: their rows say it).
    // `currencySign`: the store's currency, as the page was handed it.
    QString consumeText(const QString &currencySign) const;

    // Anything but an object gives a model with every default; list elements that are not
    // objects are skipped.
    static ECApptOrderDetailModelPtr modelWithJson(const QJsonValue &data);
};
