/*
 * Answers the coupon routes of the sandbox from one fixture file: a coupon's display rows, the
 * goods or stores it applies to, page by page, and the claim codes for a chosen set of coupons. A
 * request is logged under the mutex by answer(), then passes the shared session, param and store
 * checks in answerFor(), which branches by route. The fixture tables are filled in the constructor
 * and only read afterwards, so answering needs no lock; the request log is the state that changes,
 * and reset() empties just that.
 */
#include "SandboxCouponDetail.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QMutexLocker>

namespace {
const QString kCouponDetailZodudPrefix = QStringLiteral("/zodud");

QString couponDetailRoute(const QString &routeKey)
{
    // The slash is part of the test but not of the cut, so "/zodud/a/b" becomes "/a/b" with its
    // leading slash kept, while "/zodudx/a" passes through unchanged.
    return routeKey.startsWith(kCouponDetailZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kCouponDetailZodudPrefix.size())
                                                                           : routeKey;
}

QJsonObject couponDetailRow(const QString &key, const QString &value, int style, double upSpacing = 0)
{
    return QJsonObject{{"key", key}, {"value", value}, {"type", "show"}, {"style", style}, {"upSpacing", upSpacing}};
}

// A positive whole number of the body, or 0.
qint64 couponDetailPositive(const QJsonObject &param, const char *key)
{
    // Zero and negatives both come back as 0, so callers need a single test for a refused number:
    // -3 gives 0, 7 gives 7.
    const qint64 value = SandboxJsonText::integer(param.value(QLatin1String(key)), 0);
    return value > 0 ? value : 0;
}
} // namespace

SandboxCouponDetail::SandboxCouponDetail(const QString &fixturesDir)
{
    // Coupons stay an object keyed by the id as decimal text, while goods and stores arrive as
    // arrays and are indexed by numeric id here. If an id is repeated, the later entry is the one
    // found.
    const QJsonObject fixtures = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("coupon_details.json")));
    m_coupons = fixtures.value(QStringLiteral("coupons")).toObject();
    for (const QJsonValue &goods : fixtures.value(QStringLiteral("goods")).toArray())
        m_goods.insert(goods[QStringLiteral("id")].toInteger(), goods.toObject());
    for (const QJsonValue &store : fixtures.value(QStringLiteral("stores")).toArray())
        m_stores.insert(store[QStringLiteral("storeId")].toInteger(), store.toObject());
}

SandboxCouponDetail::~SandboxCouponDetail() = default;

bool SandboxCouponDetail::handles(const QString &routeKey) const
{
    const QString route = couponDetailRoute(routeKey);
    return route == QLatin1String(DetailRoute) || route == QLatin1String(GoodsRoute) || route == QLatin1String(StoresRoute)
        || route == QLatin1String(QrCodeRoute);
}

SandboxAnswer SandboxCouponDetail::answer(const RequestContext &request)
{
    const QString route = couponDetailRoute(request.routeKey);
    {
        // The block ends the lock before the answer is built, so threads wait for each other only
        // while appending. Logging comes before any check, so refused requests appear in
        // requests() too.
        QMutexLocker lock(&m_mutex);
        m_requests.append(QJsonObject{{"route", route},
                                      {"sessionWid", request.sessionWid},
                                      {"param", request.json.value(QStringLiteral("param"))}});
    }
    return SandboxAnswer::json(answerFor(route, request));
}

void SandboxCouponDetail::reset()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

QList<QJsonObject> SandboxCouponDetail::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

QJsonObject SandboxCouponDetail::answerFor(const QString &route, const RequestContext &request) const
{
    // The order of these checks decides which error a request with several faults gets: session
    // first, then the shape of "param", then the store.
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("请先登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    if (SandboxJsonText::text(param.value(QStringLiteral("storeId"))).isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    // This branch comes before the "cardTemplateId" check because a code request carries its
    // coupon ids inside a list, not at the top of "param".
    if (route == QLatin1String(QrCodeRoute))
        return qrCodes(param, request);

    const qint64 id = couponDetailPositive(param, "cardTemplateId");
    if (id == 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("优惠券编号不正确"));
    // Going through the parsed number gives the plain decimal key of the fixture. A missing key
    // yields an empty object, so an absent coupon and an empty entry are both answered as unknown.
    const QJsonObject coupon = m_coupons.value(QString::number(id)).toObject();
    if (coupon.isEmpty())
        return SandboxJsonText::error(NoCouponCode, QStringLiteral("优惠券不存在"));
    if (route == QLatin1String(DetailRoute))
        return SandboxJsonText::success(detail(coupon));

    // Whatever is not the goods route is treated as the stores route from here on, which relies on
    // handles() admitting just four routes. A new route needs its own branch above this line.
    const bool goods = route == QLatin1String(GoodsRoute);
    const QString search = SandboxJsonText::text(param.value(QStringLiteral("searchName")));
    QJsonArray rows;
    // Rows follow the order of the ids in the coupon. An id without a fixture entry is skipped, so
    // the total given to page() counts only the rows that were found and matched.
    for (const QJsonValue &rowId : coupon.value(goods ? QStringLiteral("goods") : QStringLiteral("stores")).toArray()) {
        const QJsonObject row = goods ? m_goods.value(rowId.toInteger()) : m_stores.value(rowId.toInteger());
        if (row.isEmpty())
            continue;
        // The search is a case-sensitive substring match on goods titles; empty text matches
        // everything, and the stores route ignores it.
        if (goods && !search.isEmpty() && !row.value(QStringLiteral("title")).toString().contains(search))
            continue;
        // The placeholder is replaced in a copy, so the stored goods keep it and each request gets
        // picture addresses for its own gateway address.
        QJsonObject shown = row;
        if (goods) // the catalogue names its pictures under the gateway's own address
            shown.insert(QStringLiteral("defultImageUrl"), row.value(QStringLiteral("defultImageUrl"))
                                                                 .toString()
                                                                 .replace(QStringLiteral("{{GATEWAY}}"), request.gatewayAddress));
        rows.append(shown);
    }
    // "pageIndex" is required, while "pageSize" may be absent but must be positive when sent.
    // page() depends on this: an index of 0 would give a negative start. An unknown coupon is
    // reported before bad paging.
    if (!param.contains(QStringLiteral("pageIndex")) || couponDetailPositive(param, "pageIndex") == 0
        || (param.contains(QStringLiteral("pageSize")) && couponDetailPositive(param, "pageSize") == 0))
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数不正确"));
    return SandboxJsonText::success(page(rows, param));
}

QJsonObject SandboxCouponDetail::detail(const QJsonObject &coupon) const
{
    // A field absent from the fixture reads as empty text, so its row still appears, with an empty
    // value.
    const auto text = [&coupon](const char *key) { return coupon.value(QLatin1String(key)).toString(); };
    QJsonArray rows;
    rows.append(couponDetailRow(QStringLiteral("券名称"), text("title"), 0, 10));
    rows.append(couponDetailRow(QStringLiteral("券类型"), text("kind"), 0));
    rows.append(couponDetailRow(QStringLiteral("面额"), text("face"), 0));
    rows.append(couponDetailRow(QStringLiteral("使用门槛"), text("condition"), 0));
    rows.append(couponDetailRow(QStringLiteral("使用规则"), text("validity"), 0, 10));
    rows.append(couponDetailRow(QStringLiteral("使用说明"), text("note"), 3));
    // These count the ids the coupon lists, before any lookup. No goods means the coupon covers
    // all goods, so 0 reads "全部商品" and 3 reads "3件商品"; stores have no such case and 0 reads
    // "0家门店".
    const qsizetype goods = coupon.value(QStringLiteral("goods")).toArray().size();
    const qsizetype stores = coupon.value(QStringLiteral("stores")).toArray().size();
    rows.append(couponDetailRow(QStringLiteral("适用商品"), goods ? QStringLiteral("%1件商品").arg(goods) : QStringLiteral("全部商品"), -8));
    rows.append(couponDetailRow(QStringLiteral("适用门店"), QStringLiteral("%1家门店").arg(stores), -9));
    return QJsonObject{{"keyValues", rows}};
}

QJsonObject SandboxCouponDetail::page(const QJsonArray &rows, const QJsonObject &param) const
{
    // Expects paging values already checked by answerFor(); an absent size means 10. With 23 rows,
    // page 3 of size 10 takes positions 20 to 22, and page 4 starts at 30 and is empty, still with
    // a totalCount of 23.
    const qint64 size = param.contains(QStringLiteral("pageSize")) ? couponDetailPositive(param, "pageSize") : 10;
    const qint64 index = couponDetailPositive(param, "pageIndex");
    QJsonArray pageRows;
    for (qint64 i = (index - 1) * size; i < rows.size() && i < index * size; ++i)
        pageRows.append(rows.at(i));
    return QJsonObject{{"pageList", pageRows}, {"totalCount", rows.size()}, {"pageNum", index}, {"pageSize", size}};
}

QJsonObject SandboxCouponDetail::qrCodes(const QJsonObject &param, const RequestContext &request) const
{
    // A missing or non-array value turns into an empty array, so it is refused in the same way as
    // an empty choice.
    const QJsonArray chosen = param.value(QStringLiteral("couponBatchIssueNumVoList")).toArray();
    if (chosen.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择优惠券"));
    QJsonArray codes;
    // All or nothing: the first bad entry or unknown coupon returns an error and drops the codes
    // built so far. A coupon chosen twice gets two entries.
    for (const QJsonValue &entry : chosen) {
        const qint64 id = SandboxJsonText::integer(entry[QStringLiteral("cardTemplateId")], 0);
        const qint64 number = SandboxJsonText::integer(entry[QStringLiteral("number")], 0);
        if (id <= 0 || number < 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("优惠券数量不正确"));
        const QJsonObject coupon = m_coupons.value(QString::number(id)).toObject();
        if (coupon.isEmpty())
            return SandboxJsonText::error(NoCouponCode, QStringLiteral("优惠券不存在"));
        // The code is built only from session, coupon and number, so repeating a request gives the
        // same links: session 10006, coupon 5 and number 2 give "10006-5-2".
        const QString code = QStringLiteral("%1-%2-%3").arg(request.sessionWid).arg(id).arg(number);
        // One entry per chosen coupon, whatever its number; the number shows only in the prompt
        // and the code. The picture address is the same for every entry, while the two links
        // differ by code.
        codes.append(QJsonObject{
            {"qrCodeUrl", request.gatewayAddress + QStringLiteral("/download/print_qr.png")},
            {"promptInfo", QStringLiteral("请顾客使用微信扫码领取「%1」%2张").arg(coupon.value(QStringLiteral("title")).toString()).arg(number)},
            {"originalUrl", request.gatewayAddress + QStringLiteral("/web/coupon?code=") + code},
            {"shortUrl", request.gatewayAddress + QStringLiteral("/s/") + code},
            {"channelName", QStringLiteral("导购当面送券")},
            {"channelType", 3}});
    }
    return SandboxJsonText::success(QJsonObject{{"qrCodes", codes}});
}
