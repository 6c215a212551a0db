/*
 * Answers self-pickup lookups by reading the order state held by SandboxOrders and reshaping
 * copies of its records. A request passes claims(), then answer() reduces the route key, checks
 * the read right, fetches the orders covered by the request and enters the one branch for its
 * route. Nearly every branch derives the pickup state with selfPickupStatus(), where 0 means the
 * order does not belong on these pages, and builds its reply through listRecord(). The code
 * lookups wrap that in sspCheckRecord(), while the leave-code branch works on the raw record with
 * a state mapping of its own.
 */
#include "SandboxSelfPickup.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

#include <charconv>

namespace {

// These constants are compared with the result of SandboxOrders::route(), not with the raw route
// key, so a new one has to be written in that reduced form.
const QString kSspListRoute = QStringLiteral("/ec/selfPickup/queryOrderList");
const QString kSspInfoRoute = QStringLiteral("/ec/selfPickup/getOrderInfo");
const QString kSspDetailRoute = QStringLiteral("/ec/selfPickup/queryOrderDetail");
const QString kSspCodeRoute = QStringLiteral("/ec/selfPickup/querySelfPickupOrderDetail");
const QString kSspBatchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kSspSearchApi = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kSspSweepApi = QStringLiteral("VAVIrezorir.trading.querySweepCodeOrderDetail");
const QString kSspStatRoute = QStringLiteral("/ec/selfPickup/statSelfPickupOrderNum");
// The pickup point whose workbench counters follow the order state; other stores keep the
// counters' fixture.
const QString kSspPickupStore = QStringLiteral("7010");
// Demanded once at the top of answer(), so every route here needs it, the counters included.
const QString kSspReadRight = QStringLiteral("zoDud#work.order#all");

// The order's own states, as stored in "orderStatus". selfPickupStatus() turns 20, 25 and 40 into
// 1, 2 and 3, the numbers the pickup pages work with.
constexpr qint64 kSspToShip = 20;
constexpr qint64 kSspToCollect = 25;
constexpr qint64 kSspCompleted = 40;
constexpr qint64 kSspSelfPickupDelivery = 3;
// An "orderType", unlike the delivery type above it. The leave-code lookup selects by this value
// alone and does not look at how the order is delivered.
constexpr qint64 kSspScanCodeBuy = 99;

QString sspText(const QJsonValue &value)
{
    // The single conversion used for ids, codes, phones and numbers here, so both sides of a
    // comparison are put into text the same way.
    return SandboxJsonText::text(value, 17);
}

// Parses the trimmed text form as a whole decimal number. Text that is empty or not whole, such as
// "2.5", gives the fallback; the default 0 matches none of the states or types tested here.
qint64 sspNumber(const QJsonValue &value, qint64 otherwise = 0)
{
    bool ok = false;
    const qint64 n = sspText(value).trimmed().toLongLong(&ok);
    return ok ? n : otherwise;
}

QJsonObject sspPickupDetail(const QJsonObject &record)
{
    // A missing or mistyped level turns into an empty object in toObject(), so records without
    // delivery details give an empty result and callers need no checks.
    return record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("selfPickupDetail")).toObject();
}

QJsonArray sspPackages(const QJsonObject &record)
{
    return sspPickupDetail(record).value(QStringLiteral("logisticsOrderList")).toArray();
}

QString sspPhone(const QJsonObject &record)
{
    // Trimmed because it is compared for equality with trimmed request values and also serves as
    // the key that groups one person's orders.
    return sspText(sspPickupDetail(record).value(QStringLiteral("selfPickupMobile"))).trimmed();
}

QString sspStatusName(qint64 status)
{
    // Takes the derived states 1 to 3, not the order's 20, 25 and 40. State 0 and anything else
    // get an empty name.
    switch (status) {
    case 1:
        return QStringLiteral("待备货");
    case 2:
        return QStringLiteral("待核销");
    case 3:
        return QStringLiteral("已核销");
    default:
        return {};
    }
}

// "￥59.90": two decimals in the C locale, as the pages show amounts.
// An amount as the platform writes it in text: two decimals.
QString sspAmountText(const QJsonValue &value)
{
    char buffer[64];
    // A JSON number is used directly and anything else is parsed from its text, so 59.9 and "59.9"
    // both become "59.90". Text that is not a number counts as 0 and gives "0.00".
    const double amount = value.isDouble() ? value.toDouble() : sspText(value).toDouble();
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    // std::to_chars writes no terminating zero, so the length has to come from the returned end
    // pointer.
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString sspAmount(const QJsonValue &value)
{
    // The detail rows want the currency sign; listRecord() calls sspAmountText() directly because
    // its amount goes out without one.
    return QStringLiteral("￥") + sspAmountText(value);
}

QString sspTime(const QJsonValue &stamp)
{
    // The fallback -1 separates an absent or unreadable stamp, shown as empty text, from a real 0,
    // which is formatted as the epoch.
    qint64 seconds = sspNumber(stamp, -1);
    if (seconds < 0)
        return {};
    // Tells milliseconds from seconds by length: 1700000000 has 10 digits and is kept,
    // 1700000000000 has 13 and is divided down to the same second.
    if (sspText(stamp).trimmed().size() >= 11)
        seconds /= 1000;
    // fromSecsSinceEpoch() yields local time here, so the text depends on the time zone of the
    // machine running the gateway.
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

QJsonObject sspRow(const QString &key, const QString &value, double upSpacing = 0, const QString &type = QString())
{
    // "style" is always written, while "upSpacing" and "type" appear only when set, so a plain row
    // carries neither key.
    QJsonObject row{{QStringLiteral("key"), key}, {QStringLiteral("value"), value}, {QStringLiteral("style"), 0}};
    if (upSpacing > 0)
        row.insert(QStringLiteral("upSpacing"), upSpacing);
    if (!type.isEmpty())
        row.insert(QStringLiteral("type"), type);
    return row;
}

// The information rows of a self-pickup order: the pickup person with the goods, then the
// order's own facts in a section of their own.
QJsonArray sspKeyValues(const QJsonObject &record)
{
    const QJsonObject site = sspPickupDetail(record);
    QJsonArray rows;
    rows.append(sspRow(QStringLiteral("提货人"), sspText(site.value(QStringLiteral("selfPickupUser")))));
    rows.append(sspRow(QStringLiteral("提货手机"), sspPhone(record), 0, QStringLiteral("tel")));
    rows.append(sspRow(QStringLiteral("自提点"), sspText(site.value(QStringLiteral("selfPickupSiteName")))));
    // The upSpacing of 10 on this row is what opens the second section; a row moved above it joins
    // the pickup person's section.
    rows.append(sspRow(QStringLiteral("订单编号"), sspText(record.value(QStringLiteral("orderNo"))), 10, QStringLiteral("copy")));
    rows.append(sspRow(QStringLiteral("下单时间"), sspTime(record.value(QStringLiteral("createTime")))));
    rows.append(sspRow(QStringLiteral("实付金额"), sspAmount(record.value(QStringLiteral("paymentAmount")))));
    // The remark is the one row left out when empty; the others stay with an empty value.
    if (const QString remark = sspText(record.value(QStringLiteral("buyerRemark"))); !remark.isEmpty())
        rows.append(sspRow(QStringLiteral("买家备注"), remark));
    return rows;
}

QJsonArray sspLines(const QJsonObject &record)
{
    QJsonArray lines;
    for (const QJsonValue &value : record.value(QStringLiteral("itemList")).toArray()) {
        // Works on a copy of each line and only adds keys or overwrites them, so the order's other
        // line fields pass through untouched.
        QJsonObject line = value.toObject();
        // The self-pickup pages name a line by the order line id, which the stock-up sends back.
        if (line.contains(QStringLiteral("itemId")))
            line.insert(QStringLiteral("id"), line.value(QStringLiteral("itemId")));
        // The page's counters are filled from the order's SKU counters. sspNumber() makes a
        // missing counter 0, so both keys are present on every line.
        line.insert(QStringLiteral("unDeliveryItemNum"), sspNumber(line.value(QStringLiteral("unDeliverySkuNum"))));
        line.insert(QStringLiteral("hadDeliveryItemNum"), sspNumber(line.value(QStringLiteral("deliverySkuNum"))));
        lines.append(line);
    }
    return lines;
}

QJsonObject sspCheckRecord(const QJsonObject &record, bool batch)
{
    // Both calls need the stored record: the state is derived from its original "orderStatus",
    // which listRecord() replaces in the copy it returns.
    const qint64 status = SandboxSelfPickup::selfPickupStatus(record);
    const QJsonObject list = SandboxSelfPickup::listRecord(record);
    QJsonObject check{{QStringLiteral("orderNo"), list.value(QStringLiteral("orderNo"))},
                      {QStringLiteral("selfPickupOrderId"), list.value(QStringLiteral("selfPickupOrderId"))},
                      {QStringLiteral("selfPickupOrderStatus"), status},
                      {QStringLiteral("orderStatusName"), sspStatusName(status)},
                      {QStringLiteral("selfPickupCode"), list.value(QStringLiteral("selfPickupCode"))},
                      {QStringLiteral("selfPickupStartTime"), list.value(QStringLiteral("selfPickupStartTime"))},
                      {QStringLiteral("keyValues"), sspKeyValues(record)},
                      {QStringLiteral("selfPickupGoodsList"), sspLines(record)},
                      {QStringLiteral("enableHandle"), record.value(QStringLiteral("enableHandle")).toBool()}};
    // Stays an empty array for a single pickup code, but the key is sent either way. With a batch
    // code, an order holding packages A and B lists both here, while "selfPickupOrderId" names
    // only A.
    QJsonArray ids;
    if (batch) {
        for (const QJsonValue &package : sspPackages(record))
            ids.append(sspText(package.toObject().value(QStringLiteral("referId"))));
    }
    check.insert(QStringLiteral("selfPickupOrderIdList"), ids);
    return check;
}

QJsonObject sspRefusal(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

} // namespace

SandboxSelfPickup::SandboxSelfPickup(SandboxOrders &orders) : m_orders(orders) {}

bool SandboxSelfPickup::handles(const QString &routeKey) const
{
    // The counters route is deliberately absent from this set because accepting it depends on the
    // store in the request body, which a route key alone cannot tell.
    static const QSet<QString> routes{kSspListRoute, kSspInfoRoute, kSspDetailRoute, kSspCodeRoute,
                                      kSspBatchApi, kSspSearchApi, kSspSweepApi};
    return routes.contains(SandboxOrders::route(routeKey));
}

bool SandboxSelfPickup::claims(const RequestContext &request) const
{
    // The counters are taken only when "storeId" reads exactly as the pickup store; for another
    // store the request is declined here, although answer() would be able to compute it.
    if (SandboxOrders::route(request.routeKey) == kSspStatRoute)
        return sspText(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("storeId"))) == kSspPickupStore;
    return handles(request.routeKey);
}

qint64 SandboxSelfPickup::selfPickupStatus(const QJsonObject &record)
{
    // The delivery type is tested first because orders delivered in other ways may use the same
    // order states. For example, deliveryType 3 with orderStatus 25 gives 2, and any other
    // delivery type gives 0.
    if (sspNumber(record.value(QStringLiteral("deliveryType"))) != kSspSelfPickupDelivery)
        return 0;
    switch (sspNumber(record.value(QStringLiteral("orderStatus")))) {
    case kSspToShip:
        return 1;
    case kSspToCollect:
        return 2;
    case kSspCompleted:
        return 3;
    // Any other order state also yields 0, which the callers use to skip the order.
    default:
        return 0;
    }
}

QJsonObject SandboxSelfPickup::listRecord(const QJsonObject &record)
{
    // Expects a stored record, never its own output: "orderStatus" is overwritten with 1 to 3
    // below, and running that through selfPickupStatus() again would give 0.
    QJsonObject out = record;
    const qint64 status = selfPickupStatus(record);
    out.insert(QStringLiteral("orderStatus"), status);
    out.insert(QStringLiteral("orderStatusName"), sspStatusName(status));
    out.insert(QStringLiteral("selfPickupOrderStatus"), status);
    out.insert(QStringLiteral("selfPickupOrderStatusName"), sspStatusName(status));
    const QJsonArray packages = sspPackages(record);
    // The first package's "referId" wins over an id already on the record. Without packages the
    // record's own id is kept, and an empty text is added only when there is none, so the key is
    // always present.
    if (!packages.isEmpty())
        out.insert(QStringLiteral("selfPickupOrderId"), sspText(packages.first().toObject().value(QStringLiteral("referId"))));
    else if (!out.contains(QStringLiteral("selfPickupOrderId")))
        out.insert(QStringLiteral("selfPickupOrderId"), QString());
    out.insert(QStringLiteral("itemList"), sspLines(record));
    // Written even when the record lacks the flag, which then reads as false.
    out.insert(QStringLiteral("enableHandle"), record.value(QStringLiteral("enableHandle")).toBool());
    // The self-pickup lists carry the paid amount as text ("59.90"), shown as sent.
    if (record.contains(QStringLiteral("paymentAmount")))
        out.insert(QStringLiteral("paymentAmount"), sspAmountText(record.value(QStringLiteral("paymentAmount"))));
    out.insert(QStringLiteral("isSpitDelivery"), record.value(QStringLiteral("isSpitDelivery")).toBool());
    // A batch code is the buyer's to show; the pickup point's lists do not hand it out.
    out.remove(QStringLiteral("batchCode"));
    // This flag only steers the search branch of answer(), which reads it from the stored record,
    // so it is dropped from what the client receives.
    out.remove(QStringLiteral("listsEachPackage"));
    return out;
}

QJsonObject SandboxSelfPickup::answer(const QString &routeKey, const QJsonObject &body) const
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Comes before any parameter check, so a request without the right gets this refusal even if
    // its parameters are also wrong.
    if (std::optional<QJsonObject> refusal = m_orders.refuseRight(param, kSspReadRight))
        return *refusal;
    // Held in a const local for the whole call, since the code lookup keeps a pointer to one of
    // its records.
    const QList<std::pair<QString, QJsonObject>> orders = m_orders.coveredOrders(param);

    if (route == kSspStatRoute) {
        qint64 waiting = 0;
        qint64 verified = 0;
        for (const auto &[store, record] : orders) {
            const qint64 status = selfPickupStatus(record);
            // Orders still to be stocked up (state 1) count in neither number, so the two need not
            // add up to the count of pickup orders.
            waiting += status == 2 ? 1 : 0;
            verified += status == 3 ? 1 : 0;
        }
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("unChargedOffNum"), waiting},
                                                    {QStringLiteral("chargedOffNum"), verified}});
    }

    if (route == kSspListRoute) {
        const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
        // Holds derived states 1 to 3. An empty set means no filter, so a request without
        // "orderStatuses" lists orders in all three.
        QSet<qint64> statuses;
        for (const QJsonValue &value : query.value(QStringLiteral("orderStatuses")).toArray())
            statuses.insert(sspNumber(value));
        const qint64 searchType = sspNumber(query.value(QStringLiteral("searchType")));
        const QString keyword = sspText(query.value(QStringLiteral("keyword"))).trimmed();
        const auto page = SandboxJsonText::page(param);
        if (!page)
            return sspRefusal(SandboxOrders::BadRequestCode, QStringLiteral("分页参数有误"));
        QJsonArray pageList;
        qint64 total = 0;
        for (const auto &[store, record] : orders) {
            const qint64 status = selfPickupStatus(record);
            if (status == 0 || (!statuses.isEmpty() && !statuses.contains(status)))
                continue;
            if (!keyword.isEmpty()) {
                // Search type 6 needs the complete phone number; every other type accepts a part
                // of the order number.
                const bool found = searchType == 6 ? sspPhone(record) == keyword
                                                   : sspText(record.value(QStringLiteral("orderNo"))).contains(keyword);
                if (!found)
                    continue;
            }
            // "total" is the zero-based position of the current match, and pages count from 1:
            // index 2 with size 10 takes positions 10 to 19. Counting goes on after the page is
            // full, so "totalCount" covers all matches.
            if (total >= (page->index - 1) * page->size && total < page->index * page->size)
                pageList.append(listRecord(record));
            ++total;
        }
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), pageList},
                                                    {QStringLiteral("totalCount"), total},
                                                    {QStringLiteral("pageIndex"), page->index},
                                                    {QStringLiteral("pageSize"), page->size}});
    }

    if (route == kSspInfoRoute || route == kSspDetailRoute) {
        const QString orderNo = sspText(param.value(QStringLiteral("orderNo"))).trimmed();
        if (orderNo.isEmpty())
            return sspRefusal(SandboxOrders::BadRequestCode, QStringLiteral("缺少订单号"));
        for (const auto &[store, record] : orders) {
            // An order that exists but is not in a pickup state is passed over, and the caller
            // gets the same answer as for an unknown number.
            if (sspText(record.value(QStringLiteral("orderNo"))) != orderNo || selfPickupStatus(record) == 0)
                continue;
            QJsonObject out = listRecord(record);
            // The two routes differ only in these rows; lookup and refusals are shared.
            if (route == kSspDetailRoute)
                out.insert(QStringLiteral("keyValues"), sspKeyValues(record));
            return SandboxJsonText::success(out);
        }
        return sspRefusal(SandboxOrders::NoOrderCode, QStringLiteral("订单不存在"));
    }

    if (route == kSspCodeRoute || route == kSspBatchApi) {
        const bool batch = route == kSspBatchApi;
        const QString code = sspText(param.value(batch ? QStringLiteral("batchCode") : QStringLiteral("selfPickupCode"))).trimmed();
        // Refused before the search so that an empty code is never compared with the records' code
        // fields.
        if (code.isEmpty())
            return sspRefusal(SandboxOrders::BadRequestCode, batch ? QStringLiteral("缺少批次码") : QStringLiteral("缺少提货码"));
        const QString field = batch ? QStringLiteral("batchCode") : QStringLiteral("selfPickupCode");
        // Points into the local "orders" list, so the loops must go over that list by reference.
        // If a verified order is met first and an open one later, the pointer moves to the open
        // one; between two open orders the first stays.
        const QJsonObject *found = nullptr;
        for (const auto &[store, record] : orders) {
            const qint64 status = selfPickupStatus(record);
            if (status == 0 || sspText(record.value(field)) != code)
                continue;
            // An order still open wins over a verified one of the same code.
            if (!found || (selfPickupStatus(*found) == 3 && status != 3))
                found = &record;
        }
        if (!found)
            return sspRefusal(SandboxOrders::NoOrderCode,
                              batch ? QStringLiteral("批次码无效，未查询到订单") : QStringLiteral("提货码无效，未查询到订单"));
        return SandboxJsonText::success(sspCheckRecord(*found, batch));
    }

    if (route == kSspSearchApi) {
        const qint64 searchType = sspNumber(param.value(QStringLiteral("searchType")));
        // Both kinds of search end up as a set of phones, so the collecting loop below is the same
        // for either.
        QSet<QString> phones;
        if (searchType == 6) {
            const QString phone = sspText(param.value(QStringLiteral("selfPickupMobile"))).trimmed();
            if (phone.isEmpty())
                return sspRefusal(SandboxOrders::BadRequestCode, QStringLiteral("缺少手机号"));
            phones.insert(phone);
        } else {
            const QString code = sspText(param.value(QStringLiteral("selfPickupCode"))).trimmed();
            if (code.isEmpty())
                return sspRefusal(SandboxOrders::BadRequestCode, QStringLiteral("缺少提货码"));
            // The code names its pickup person; the clerk hands over all their parcels at once.
            for (const auto &[store, record] : orders) {
                const qint64 status = selfPickupStatus(record);
                // A verified order no longer resolves its code. One still being stocked up does,
                // though it is not listed itself, so its code can still bring up the same person's
                // waiting parcels.
                if ((status == 1 || status == 2) && sspText(record.value(QStringLiteral("selfPickupCode"))) == code)
                    phones.insert(sspPhone(record));
            }
            // An order without a phone would otherwise put an empty entry in the set and pull in
            // every waiting order that also lacks one, whoever it belongs to.
            phones.remove(QString());
        }
        QJsonArray found;
        for (const auto &[store, record] : orders) {
            // Only orders awaiting collection are listed, whichever way the phone was found.
            if (selfPickupStatus(record) != 2 || !phones.contains(sspPhone(record)))
                continue;
            if (!record.value(QStringLiteral("listsEachPackage")).toBool()) {
                found.append(listRecord(record));
                continue;
            }
            // An order collected package by package: one record per package still waiting, with
            // the package as its self-pickup order and its own lines.
            for (const QJsonValue &value : sspPackages(record)) {
                const QJsonObject package = value.toObject();
                // With package states 2, 3 and 2 the order yields two records; if no package is in
                // state 2 it yields none.
                if (sspNumber(package.value(QStringLiteral("packageStatus"))) != 2)
                    continue;
                // The copy keeps the order's own "orderStatus", which listRecord() needs, and
                // swaps in the package's lines before the call so that sspLines() converts those
                // instead of the whole order's.
                QJsonObject part = record;
                part.insert(QStringLiteral("itemList"), package.value(QStringLiteral("itemList")));
                QJsonObject out = listRecord(part);
                // Must follow listRecord(), which has just set the id of the first package on
                // every part.
                out.insert(QStringLiteral("selfPickupOrderId"), sspText(package.value(QStringLiteral("referId"))));
                found.append(out);
            }
        }
        // Replies with the plain array, without paging. No match is a success with an empty array,
        // unlike the code lookups above, which refuse.
        return SandboxJsonText::success(found);
    }

    if (route == kSspSweepApi) {
        // The "orderNo" parameter may hold either an order number or a leave code; both are tried
        // below, and the first matching order is returned.
        const QString code = sspText(param.value(QStringLiteral("orderNo"))).trimmed();
        if (code.isEmpty())
            return sspRefusal(SandboxOrders::BadRequestCode, QStringLiteral("请输入出店核销码"));
        for (const auto &[store, record] : orders) {
            if (sspNumber(record.value(QStringLiteral("orderType"))) != kSspScanCodeBuy)
                continue;
            if (sspText(record.value(QStringLiteral("orderNo"))) != code && sspText(record.value(QStringLiteral("sweepCode"))) != code)
                continue;
            // Starts from the full record rather than listRecord(), whose mapping would not fit:
            // it turns 20 into 1 and gives 0 for orders not delivered by self-pickup.
            QJsonObject out = record;
            // The trading service speaks the leave-code's own states: an order still to hand over
            // (20 here) is 2 awaiting verification, a completed one 3 verified.
            const qint64 orderStatus = sspNumber(record.value(QStringLiteral("orderStatus")));
            // States other than 20 and 40 go out unchanged, together with the state name the
            // record already has.
            if (orderStatus == kSspToShip) {
                out.insert(QStringLiteral("orderStatus"), 2);
                out.insert(QStringLiteral("orderStatusName"), QStringLiteral("待核销"));
            } else if (orderStatus == kSspCompleted) {
                out.insert(QStringLiteral("orderStatus"), 3);
                out.insert(QStringLiteral("orderStatusName"), QStringLiteral("已核销"));
            }
            // A shorter set than sspKeyValues(): the pickup person, site and remark are left out,
            // and no row opens a second section.
            QJsonArray rows;
            rows.append(sspRow(QStringLiteral("订单编号"), sspText(record.value(QStringLiteral("orderNo"))), 0, QStringLiteral("copy")));
            rows.append(sspRow(QStringLiteral("下单时间"), sspTime(record.value(QStringLiteral("createTime")))));
            rows.append(sspRow(QStringLiteral("实付金额"), sspAmount(record.value(QStringLiteral("paymentAmount")))));
            out.insert(QStringLiteral("keyValues"), rows);
            return SandboxJsonText::success(out);
        }
        return sspRefusal(SandboxOrders::NoOrderCode, QStringLiteral("出店码无效，未查询到订单"));
    }
    // Reached when the reduced route matches none of the branches above, for instance when a route
    // is added to handles() without a branch here.
    return sspRefusal("404", QStringLiteral("no such self-pickup route"));
}
