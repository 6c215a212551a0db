/*
 * Answers how many orders of a store wait for shipping and how many after-sale cases wait for
 * handling. Stores named in the route's fixture get the fixture's answer; for the others the
 * counts are worked out on each request from the sandbox's orders and its after-sale list. A
 * refusal from either source leaves that count at 0 and does not fail the answer.
 */
#include "SandboxDisposeCounts.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"
#include "SandboxRights.h"

#include <QDir>

namespace {
const QString kSdcPath = QString::fromLatin1(SandboxDisposeCounts::CountsPath);
const QString kSdcOrderRight = QStringLiteral("zoDud#work.order#all");

qint64 sdcInteger(const QJsonValue &value)
{
    return SandboxJsonText::integer(value, 0);
}
} // namespace

SandboxDisposeCounts::SandboxDisposeCounts(const QString &fixturesDir, SandboxOrders &orders, SandboxRights &rights)
    : m_orders(orders), m_rights(rights)
{
    const QJsonObject file = SandboxJsonText::readObject(
        QDir(fixturesDir).filePath(QStringLiteral("paths/zodud/ec/basicMsg/needDisposeOrderCount.json")));
    // Only the keys, the store ids, are kept; the answers themselves are served through the
    // request's fixtureAnswer.
    const QJsonObject answers = file.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        m_fixtureStores.insert(it.key());
}

bool SandboxDisposeCounts::handles(const QString &routeKey) const
{
    return SandboxOrders::route(routeKey) == kSdcPath;
}

SandboxAnswer SandboxDisposeCounts::answer(const RequestContext &request)
{
    const QString store = SandboxJsonText::text(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("storeId")));
    // fixtureAnswer is a callable that may be unset, so it is tested before the call; without it
    // even a fixture store is counted.
    if (m_fixtureStores.contains(store) && request.fixtureAnswer)
        return request.fixtureAnswer();
    return SandboxAnswer::json(answerFor(request.json));
}

QJsonObject SandboxDisposeCounts::answerFor(const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error("40001", QStringLiteral("请先选择门店"));

    // Stays 0 when the order right is refused, so the after-sale count still reaches the caller.
    qint64 toShip = 0;
    if (!m_orders.refuseRight(param, kSdcOrderRight)) {
        // The covered orders can include those of other stores, hence the comparison with the
        // asked store.
        for (const auto &[orderStore, record] : m_orders.coveredOrders(param)) {
            if (orderStore != store)
                continue;
            // All three conditions must hold: status 20 with delivery type 3 or order type 99 is
            // not counted.
            if (sdcInteger(record.value(QStringLiteral("orderStatus"))) == 20
                && sdcInteger(record.value(QStringLiteral("deliveryType"))) != 3
                && sdcInteger(record.value(QStringLiteral("orderType"))) != 99)
                ++toShip;
        }
    }

    // The after-sale list answers only with the store's right; its total is the count.
    QJsonObject listParam{{QStringLiteral("storeId"), store}, {QStringLiteral("ecBizStoreId"), store},
                          {QStringLiteral("rightsStatus"), 1}, {QStringLiteral("pageIndex"), 1},
                          {QStringLiteral("pageSize"), 1}};
    // One entry per page is enough, since only totalCount is read and not the entries.
    const QJsonObject list = m_rights.answer(QStringLiteral("/ec/rights/rightsList"), QJsonObject{{QStringLiteral("param"), listParam}});
    qint64 toHandle = 0;
    if (SandboxJsonText::text(list.value(QStringLiteral("errcode"))) == QLatin1String("0"))
        toHandle = sdcInteger(list.value(QStringLiteral("data")).toObject().value(QStringLiteral("totalCount")));

    return SandboxJsonText::success(QJsonObject{{QStringLiteral("needDeliveryOrderCount"), toShip},
                                                {QStringLiteral("needDealRightsCount"), toHandle}});
}
