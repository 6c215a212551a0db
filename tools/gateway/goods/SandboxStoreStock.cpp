/*
 * Serves a fixed stock of single products and stores over two gateway routes: one lists products
 * with their summed available stock, the other lists one product's stock in each store. The
 * constructor builds the product and store lists from the fixture, and the const methods only read
 * them. Stock figures are not stored: they are computed from the product id and the store's
 * position in the list, so repeated requests get the same numbers. A request passes the store and
 * paging checks in answer, then productList or storeList filters, sorts where asked and cuts out
 * one page.
 */
#include "SandboxStoreStock.h"

#include "SandboxJsonText.h"

#include <QDir>

#include <algorithm>

namespace {
const QString kStoreStockGatewayMark = QStringLiteral("{{GATEWAY}}");

// The factor 7 shares no divisor with 12, so twelve consecutive positions get twelve different
// tens, in mixed order. Product 15 at position 2 gives (14 % 12) * 10 + 5 + 3 = 28.
qint64 storeStockReal(qint64 productId, int position)
{
    return ((7 * position) % 12) * 10 + productId % 10 + 3;
}

// Takes 0, 2 or 4 off the real stock, so product 15 at position 2 has 28 - 4 = 24 available. For a
// positive id this stays above zero: real stock falls below 10 only at multiples of 12, where
// nothing is taken off.
qint64 storeStockAvailable(qint64 productId, int position)
{
    return storeStockReal(productId, position) - (position % 3) * 2;
}

// An EAN-13 code, so a camera reads it back: "69", the id in ten digits, the check digit.
QString storeStockBarCode(qint64 productId)
{
    const QString digits = QStringLiteral("69") + QStringLiteral("%1").arg(productId, 10, 10, QLatin1Char('0'));
    // Weights alternate 1 and 3 from the left. Id 1 gives 690000000001, whose sum is 6 + 27 + 3 =
    // 36, so the check digit is 4.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    // The outer modulo turns 10 into 0 when the sum is already a multiple of ten.
    return digits + QString::number((10 - sum % 10) % 10);
}
} // namespace

SandboxStoreStock::SandboxStoreStock(const QString &fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("store_stock.json")));
    m_merchantStore = SandboxJsonText::text(fixture.value(QStringLiteral("merchantStore")));
    for (const QJsonValue &product : fixture.value(QStringLiteral("products")).toArray()) {
        QJsonObject row = product.toObject();
        row.insert(QStringLiteral("barCode"),
                   storeStockBarCode(SandboxJsonText::integer(row.value(QStringLiteral("singleProductId")), 0)));
        // Hand-written products go in before the generated ones, and product() returns the first
        // match, so a hand-written row wins for an id that is in both.
        m_products << row;
    }
    const qint64 from = SandboxJsonText::integer(fixture.value(QStringLiteral("generatedFrom")), 0);
    const qint64 to = SandboxJsonText::integer(fixture.value(QStringLiteral("generatedTo")), -1);
    // With either bound absent the defaults 0 and -1 make this loop run zero times.
    for (qint64 id = from; id > 0 && id <= to; ++id) {
        // Only the last three digits reach the title, so ids 1000 apart share one; the product
        // code holds the whole id.
        const QString number = QStringLiteral("%1").arg(id % 1000, 3, 10, QLatin1Char('0'));
        m_products << QJsonObject{{"singleProductId", id},
                                  {"title", QStringLiteral("单品") + number},
                                  {"productCode", QStringLiteral("P%1").arg(id)},
                                  {"barCode", storeStockBarCode(id)},
                                  {"defaultImg", QString()}};
    }
    // The order matters: a store's index here feeds the stock formulas, so moving a store in the
    // fixture changes its figures.
    for (const QJsonValue &store : fixture.value(QStringLiteral("stores")).toArray())
        m_stores << store.toObject();
    m_orderBy = fixture.value(QStringLiteral("orderBy")).toArray();
}

bool SandboxStoreStock::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ProductListApi) || routeKey == QLatin1String(StoreStockApi);
}

SandboxAnswer SandboxStoreStock::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.gatewayAddress));
}

QJsonObject SandboxStoreStock::answer(const QString &routeKey, const QJsonObject &body, const QString &gatewayAddress) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // The emptiness test comes first so that a fixture without a merchant store refuses every
    // request, instead of matching one whose store id is empty too.
    if (m_merchantStore.isEmpty() || SandboxJsonText::text(param.value(QStringLiteral("storeId"))) != m_merchantStore)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("无权查看该门店的库存"));
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    // productList and storeList read both values again with the same defaults and rely on this
    // check, so the defaults must stay equal in all three places.
    if (pageSize < 1 || pageSize > 100 || pageIndex < 1)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    if (routeKey == QLatin1String(ProductListApi))
        return productList(param, gatewayAddress);
    return storeList(param);
}

// Returns a copy with the total added. The row still holds its barCode and an unreplaced gateway
// mark in defaultImg, unlike the rows of productList.
std::optional<QJsonObject> SandboxStoreStock::product(qint64 singleProductId) const
{
    for (const QJsonObject &product : m_products) {
        if (SandboxJsonText::integer(product.value(QStringLiteral("singleProductId")), 0) == singleProductId) {
            QJsonObject row = product;
            row.insert(QStringLiteral("availableStockNum"), QString::number(availableTotal(singleProductId)));
            return row;
        }
    }
    return std::nullopt;
}

// Uses the same positions as storeStock, so the total equals the sum of that method's rows.
// Product 15 with three stores gives 8 + 76 + 24 = 108.
qint64 SandboxStoreStock::availableTotal(qint64 singleProductId) const
{
    qint64 total = 0;
    for (int i = 0; i < m_stores.size(); ++i)
        total += storeStockAvailable(singleProductId, i);
    return total;
}

QList<QJsonObject> SandboxStoreStock::storeStock(qint64 singleProductId) const
{
    QList<QJsonObject> rows;
    for (int i = 0; i < m_stores.size(); ++i) {
        const QJsonObject &store = m_stores.at(i);
        rows << QJsonObject{{"storeId", store.value(QStringLiteral("storeId"))},
                            {"productId", singleProductId},
                            {"storeName", store.value(QStringLiteral("storeName"))},
                            {"storeTel", store.value(QStringLiteral("storeTel"))},
                            {"availableStockNum", QString::number(storeStockAvailable(singleProductId, i))},
                            {"realStockNum", QString::number(storeStockReal(singleProductId, i))}};
    }
    return rows;
}

QJsonObject SandboxStoreStock::productList(const QJsonObject &param, const QString &gatewayAddress) const
{
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const QString search = query.value(QStringLiteral("search")).toString();
    const qint64 searchType = SandboxJsonText::integer(query.value(QStringLiteral("searchType")), 7);
    // The search type is checked only when there is a search text; an empty search lists all
    // products whatever the type.
    if (!search.isEmpty() && searchType != 7 && searchType != 2)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    QList<QJsonObject> matching;
    for (const QJsonObject &product : m_products) {
        const QString code = product.value(QStringLiteral("productCode")).toString();
        const QString bar = product.value(QStringLiteral("barCode")).toString();
        bool keep = search.isEmpty() || code == search || bar == search;
        // Code and bar code must match exactly for both types; type 7 also accepts a part of the
        // title.
        if (!keep && searchType == 7)
            keep = product.value(QStringLiteral("title")).toString().contains(search);
        if (keep)
            matching << product;
    }
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    QJsonArray page;
    // With 23 matches and a page size of 10, page 3 covers indexes 20 to 22, and page 4 is empty
    // while totalCount stays 23.
    for (qint64 i = (pageIndex - 1) * pageSize; i < qint64(matching.size()) && i < pageIndex * pageSize; ++i) {
        QJsonObject row = matching.at(int(i));
        const qint64 id = SandboxJsonText::integer(row.value(QStringLiteral("singleProductId")), 0);
        // The bar code serves the search only and is left out of the answer; row is a copy, so
        // m_products keeps it.
        row.remove(QStringLiteral("barCode"));
        // The address comes with the request, so the mark is replaced here and not at load time.
        row.insert(QStringLiteral("defaultImg"),
                   row.value(QStringLiteral("defaultImg")).toString().replace(kStoreStockGatewayMark, gatewayAddress));
        row.insert(QStringLiteral("availableStockNum"), QString::number(availableTotal(id)));
        page.append(row);
    }
    return SandboxJsonText::success(QJsonObject{{"pageList", page}, {"totalCount", matching.size()}});
}

QJsonObject SandboxStoreStock::storeList(const QJsonObject &param) const
{
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const qint64 productId = SandboxJsonText::integer(query.value(QStringLiteral("productId")), 0);
    // The formulas would yield figures for any id, so an unknown product has to be turned away
    // before storeStock is called.
    if (!product(productId))
        return SandboxJsonText::error(NotFoundCode, QStringLiteral("单品不存在"));
    QString field;
    bool descending = false;
    const QJsonValue orderBy = param.value(QStringLiteral("orderBy"));
    // Absent or null leaves the fixture's store order. Anything else must hold a valid first
    // entry, so an empty array is refused; further entries are ignored.
    if (!orderBy.isUndefined() && !orderBy.isNull()) {
        const QJsonObject order = orderBy.toArray().first().toObject();
        field = order.value(QStringLiteral("field")).toString();
        const QString sort = order.value(QStringLiteral("sort")).toString();
        if ((field != QLatin1String("storeId") && field != QLatin1String("realStockNum")
             && field != QLatin1String("availableStockNum"))
            || (sort != QLatin1String("asc") && sort != QLatin1String("desc")))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
        descending = sort == QLatin1String("desc");
    }
    const QString storeName = query.value(QStringLiteral("storeName")).toString();
    QList<QJsonObject> rows;
    // The name filter runs on finished rows, because filtering the stores first would shift their
    // positions and change the figures.
    for (const QJsonObject &row : storeStock(productId)) {
        if (storeName.isEmpty() || row.value(QStringLiteral("storeName")).toString().contains(storeName))
            rows << row;
    }
    if (!field.isEmpty()) {
        std::stable_sort(rows.begin(), rows.end(), [&field, descending](const QJsonObject &a, const QJsonObject &b) {
            // Stock figures are strings in the rows, so they are compared as integers; as text,
            // 108 would sort before 24.
            const qint64 left = SandboxJsonText::integer(a.value(field), 0);
            const qint64 right = SandboxJsonText::integer(b.value(field), 0);
            // Ties go by ascending store id in both directions, which keeps the paging order
            // definite.
            if (left == right)
                return SandboxJsonText::integer(a.value(QStringLiteral("storeId")), 0)
                    < SandboxJsonText::integer(b.value(QStringLiteral("storeId")), 0);
            return descending ? left > right : left < right;
        });
    }
    const qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1);
    QJsonArray page;
    for (qint64 i = (pageIndex - 1) * pageSize; i < qint64(rows.size()) && i < pageIndex * pageSize; ++i)
        page.append(rows.at(int(i)));
    // The orderBy sent back is the fixture's own array, not the order the request asked for.
    // totalCount counts the rows left by the name filter, before paging.
    return SandboxJsonText::success(QJsonObject{
        {"orderBy", m_orderBy}, {"paginationData", QJsonObject{{"pageList", page}, {"totalCount", rows.size()}}}});
}
