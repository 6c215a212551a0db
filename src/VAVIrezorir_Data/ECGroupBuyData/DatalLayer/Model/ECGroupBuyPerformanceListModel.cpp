/*
 * Turns ledger JSON into an order node with its after-sale records as child nodes, rewriting the
 * server's time stamps as display text on the way.
 */
#include "ECGroupBuyPerformanceListModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>

ECGroupBuyPerformanceModelPtr ECGroupBuyPerformanceModel::fromJson(const QJsonObject &json)
{
    auto record = std::make_shared<ECGroupBuyPerformanceModel>(QNModelMapper::map<ECGroupBuyPerformanceModel>(json));
    // The formatted text replaces the stamp in the same field, so the raw time is no longer
    // available afterwards.
    record->rightsTime = QNString::dateWithTimeIntervalString(record->rightsTime, QString());
    return record;
}

ECGroupBuyPerformanceListModelPtr ECGroupBuyPerformanceListModel::fromJson(const QJsonObject &json)
{
    auto order =
        std::make_shared<ECGroupBuyPerformanceListModel>(QNModelMapper::map<ECGroupBuyPerformanceListModel>(json));
    // The property is mapped straight into the member, bypassing the setter; this call derives
    // both display texts from the stamp and replaces any the answer carried itself.
    order->setPayTime(order->payTime);
    for (const QJsonValue &right : json.value(QStringLiteral("rights")).toArray()) {
        if (right.isObject())
            order->subDataList.append(ECGroupBuyPerformanceModel::fromJson(right.toObject()));
    }
    return order;
}

void ECGroupBuyPerformanceListModel::setPayTime(const QString &time)
{
    payTime = time;
    payTimeYMD = QNString::dateWithTimeIntervalString(time, QStringLiteral("yyyy年MM月"));
    payTimeYMHM = QNString::dateWithTimeIntervalString(time, QStringLiteral("yyyy.MM.dd HH:mm"));
}

#include "moc_ECGroupBuyPerformanceListModel.cpp"
