/*
 * Turns a commit answer into an order record; while the mapper fills commitOrderSwitches, a
 * non-empty factor list replaces the reason and show type read before it.
 */
#include "ECSettlementOrderModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

void ECCommitOrderResultModel::setUnableFactorList(const QVariantList &list)
{
    m_unableFactorList = list;
    // An empty list leaves the reason and show type as they were.
    if (list.isEmpty())
        return;
    const QVariantMap first = list.first().toMap();
    if (!first.contains(QStringLiteral("unableCommitReason")))
        unableCommitReason.clear();
    else if (const QVariant reason = first.value(QStringLiteral("unableCommitReason")); reason.isNull())
        unableCommitReason = QStringLiteral("下单出现异常");
    else
        unableCommitReason = QNModelMapper::textOf(reason);
    // A missing key gives 0 and a null value 2; text that is no whole number also gives 0, from
    // toLongLong().
    if (!first.contains(QStringLiteral("showType")))
        showType = 0;
    else if (const QVariant type = first.value(QStringLiteral("showType")); type.isNull())
        showType = 2;
    else
        showType = QNModelMapper::textOf(type).toLongLong();
}

ECSettlementOrderModel ECSettlementOrderModel::fromJson(const QJsonObject &data)
{
    ECSettlementOrderModel order = QNModelMapper::map<ECSettlementOrderModel>(data);
    // A missing record maps to a plain new one, so its presence is read from the data itself; null
    // or a non-object counts as absent.
    order.hasCommitOrderSwitches = data.value(QStringLiteral("commitOrderSwitches")).isObject();
    order.hasValidBizResult = data.value(QStringLiteral("validBizResult")).isObject();
    return order;
}

#include "moc_ECSettlementOrderModel.cpp"
