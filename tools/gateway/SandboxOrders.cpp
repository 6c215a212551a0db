/*
 * Holds the sandbox's orders in memory, filled from fixture files, and answers order requests by
 * reading or changing them. A request has its prefix cut, takes the one mutex and goes to a
 * handler in Private; handlers for single orders first pass through actOn, which checks right,
 * existence and store coverage, then test the order's state and move it. Reads return the same
 * stored record that the moves rewrite, so a change shows in the next list or detail. Other
 * services join in through actOnOrder, under the same lock and checks. The whole order list can be
 * reloaded, saved and restored.
 */
#include "SandboxOrders.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <variant>

namespace {

const QString kOrderListRoute = QStringLiteral("/ec/order/queryOrderList");
const QString kOrderInfoRoute = QStringLiteral("/ec/order/queryOrderListInfo");
const QString kStockUpRoute = QStringLiteral("/ec/selfPickup/batchStockUp");
const QString kChargeOffRoute = QStringLiteral("/ec/selfPickup/batchChargeOff");
const QString kDeliveryRoute = QStringLiteral("/ec/order/deliveryOrder");
const QString kCancelLogisticsApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kSweepCodeApi = QStringLiteral("VAVIrezorir.trading.checkOrderRangeSweepCode");
const QString kNoticeApi = QStringLiteral("VAVIrezorir.order.checkOrderRange");
const QString kZodudPrefix = QStringLiteral("/zodud");

const QString kOrderRight = QStringLiteral("zoDud#work.order#all");
const QString kPickupRight = QStringLiteral("zoDud#work.ztorder");

// The moves between these: stock-up takes 20 to 25, charge-off takes 20 or 25 to 40, a scan-code
// verification takes 20 to 40, delivery takes 20 to 30, and cancelling the logistics takes 30 back
// to 20.
constexpr qint64 kToShip = 20;
constexpr qint64 kToCollect = 25;
constexpr qint64 kShipped = 30;
constexpr qint64 kCompleted = 40;
constexpr qint64 kSelfPickup = 3;
// Compared with "orderType", not with a status, so it does not clash with CancelledStatus of
// SandboxOrderEdits, which is also 99.
constexpr qint64 kScanCodeBuyOrder = 99;

// Ids are compared as text throughout, so an order number sent as 1001 and one sent as "1001"
// match. With 17 significant digits, two different fractions never share one text.
QString ordersText(const QJsonValue &value)
{
    return SandboxJsonText::text(value, 17);
}

// Reads by way of the text form, so true counts as 1 and " 20 " as 20. A fraction such as 2.5, an
// empty text, null or an absent value gives `fallback`.
qint64 ordersNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = ordersText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// A single value becomes a list of one, so callers may send 20 or [20]. Null or absent gives an
// empty list, which the filters take as no restriction; an empty string still counts as one entry.
QStringList ordersTexts(const QJsonValue &value)
{
    QStringList texts;
    if (value.isArray()) {
        for (const QJsonValue &element : value.toArray())
            texts << ordersText(element);
    } else if (!value.isUndefined() && !value.isNull()) {
        texts << ordersText(value);
    }
    return texts;
}

QJsonObject ordersError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

QJsonObject ordersSuccess(const QJsonValue &data)
{
    return SandboxJsonText::success(data);
}

// "parameter" is left out altogether when there is none, rather than written as an empty object.
QJsonObject operation(qint64 type, const QString &name, const QString &right, const QJsonObject &parameter = {})
{
    QJsonObject op{{QStringLiteral("uiType"), 1},
                   {QStringLiteral("operationType"), type},
                   {QStringLiteral("permissionCode"), right},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("url"), QString()}};
    if (!parameter.isEmpty())
        op.insert(QStringLiteral("parameter"), parameter);
    return op;
}

// The slash takes part in the test but stays in the result: "/zodud/ec/order/deliveryOrder"
// becomes "/ec/order/deliveryOrder", while "/zodudx/ec" is left as it is.
QString ordersRoute(const QString &routeKey)
{
    return routeKey.startsWith(kZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kZodudPrefix.size()) : routeKey;
}

// A file that does not open or holds no JSON object gives an empty object, so loading then ends
// with empty tables instead of failing.
QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Number, status and delivery type are read from `record` on each call and not cached, so they
// cannot fall out of step with what the client is shown. The other fields stay outside the record
// and are not part of what a list or detail returns.
struct OrderEntry
{
    QString storeId;
    QString guiderWid;
    QString notice;         // the pre-operation notice, if any
    QString sweepCodeFails; // the refusal of a scan-code-buy verification, if any
    QJsonObject record;     // the order as list data carries it

    QString orderNo() const { return ordersText(record.value(QStringLiteral("orderNo"))); }
    qint64 status() const { return ordersNumber(record.value(QStringLiteral("orderStatus"))); }
    qint64 deliveryType() const { return ordersNumber(record.value(QStringLiteral("deliveryType"))); }

    // Writes the status together with the fields that depend on it, so that the operations offered
    // fit the new state. "enableDelivery" is true at 20 alone, and `operations` replaces the
    // former list: an empty array leaves the order with none.
    void moveTo(qint64 status, const QString &statusName, const QJsonArray &operations)
    {
        record.insert(QStringLiteral("orderStatus"), status);
        record.insert(QStringLiteral("orderStatusName"), statusName);
        record.insert(QStringLiteral("enableDelivery"), status == kToShip);
        record.insert(QStringLiteral("operationList"), operations);
    }

    QJsonArray logisticsOrders() const
    {
        return record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("logisticsDeliveryDetail"))
            .toObject().value(QStringLiteral("logisticsOrderList")).toArray();
    }
    // QJsonObject hands out nested objects as copies, so each level is taken out, changed and put
    // back from the innermost outward; without one of these inserts the change would be lost.
    void setLogisticsOrders(const QJsonArray &list)
    {
        QJsonObject detail = record.value(QStringLiteral("deliveryDetail")).toObject();
        QJsonObject express = detail.value(QStringLiteral("logisticsDeliveryDetail")).toObject();
        express.insert(QStringLiteral("logisticsOrderList"), list);
        detail.insert(QStringLiteral("logisticsDeliveryDetail"), express);
        // An order that had no delivery detail before takes over the record's own delivery type
        // here; an existing value is kept.
        if (!detail.contains(QStringLiteral("deliveryType")))
            detail.insert(QStringLiteral("deliveryType"), record.value(QStringLiteral("deliveryType")));
        record.insert(QStringLiteral("deliveryDetail"), detail);
    }
    // Takes the "referId" of the first pickup entry, or an empty text when there is none; pickup()
    // compares the ids of a request with it.
    QString selfPickupOrderId() const
    {
        const QJsonArray list = record.value(QStringLiteral("deliveryDetail")).toObject()
                                    .value(QStringLiteral("selfPickupDetail")).toObject()
                                    .value(QStringLiteral("logisticsOrderList")).toArray();
        return list.isEmpty() ? QString() : ordersText(list.first().toObject().value(QStringLiteral("referId")));
    }
};

} // namespace

// The handlers do not lock: the public methods of SandboxOrders take the mutex first and hold it
// for the whole call. The constructor loads without it, as no other thread can reach the object
// yet.
struct SandboxOrders::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    void load();
    QJsonObject list(const QJsonObject &param) const;
    QJsonObject info(const QJsonObject &param) const;
    QJsonObject pickup(const QJsonObject &param, bool chargeOff);
    QJsonObject deliver(const QJsonObject &param);
    QJsonObject cancelLogistics(const QJsonObject &param);
    QJsonObject sweepCode(const QJsonObject &param);
    QJsonObject notice(const QJsonObject &param) const;

    // The acting store's refusal of `right`, or none when it holds it.
    std::optional<QJsonObject> refuseRight(const QJsonObject &param, const QString &right) const;
    // The index of the order the request may act on, or the refusal.
    std::variant<qsizetype, QJsonObject> actOn(const QJsonObject &param, const QString &orderNo, const QString &right) const;
    // A store without an entry in the fixtures handles its own orders alone. A store with an entry
    // gets exactly the listed set, so its own id counts only if it is listed too.
    QSet<QString> covered(const QString &store) const
    {
        const auto it = coverage.constFind(store);
        return it != coverage.cend() ? *it : QSet<QString>{store};
    }

    // Never changes after construction, which lets fixturesDir() read it without the lock.
    const QString fixturesDir;
    // Mutable because const reads such as order() and state() lock it as well.
    mutable std::mutex mutex;
    // Its order decides the paging, and the indexes returned by actOn hold only as long as no
    // entry is added or removed, that is, while the lock is held.
    QList<OrderEntry> orders; // in list order
    QHash<QString, QString> rights; // store id -> its permission text
    QHash<QString, QSet<QString>> coverage; // acting store -> stores whose orders it handles
};

// Starts by emptying the tables, because reset() runs this again on a filled object and the orders
// would otherwise be appended a second time. Fixed orders come first, generated ones after them.
void SandboxOrders::Private::load()
{
    orders.clear();
    rights.clear();
    coverage.clear();
    const QJsonObject auth = readJsonFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it)
        rights.insert(it.key(), it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString());

    const QJsonObject fixture = readJsonFile(QDir(fixturesDir).filePath(QStringLiteral("orders.json")));
    const QJsonObject stores = fixture.value(QStringLiteral("stores")).toObject();
    for (auto it = stores.begin(); it != stores.end(); ++it) {
        QSet<QString> set;
        for (const QString &store : ordersTexts(it.value()))
            set.insert(store);
        coverage.insert(it.key(), set);
    }
    for (const QJsonValue &element : fixture.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject object = element.toObject();
        OrderEntry entry;
        entry.storeId = ordersText(object.value(QStringLiteral("storeId")));
        entry.guiderWid = ordersText(object.value(QStringLiteral("guiderWid")));
        entry.notice = object.value(QStringLiteral("notice")).toString();
        entry.sweepCodeFails = object.value(QStringLiteral("sweepCodeFails")).toString();
        entry.record = object.value(QStringLiteral("order")).toObject();
        orders.append(entry);
    }
    // Each entry is a template: its "order" is copied "count" times and only the order number
    // differs. A missing count makes none, and the copies carry no guider, notice or verification
    // failure.
    for (const QJsonValue &element : fixture.value(QStringLiteral("generated")).toArray()) {
        const QJsonObject object = element.toObject();
        const QString first = ordersText(object.value(QStringLiteral("firstNo")));
        const qint64 start = first.toLongLong();
        const int count = int(ordersNumber(object.value(QStringLiteral("count"))));
        for (int i = 0; i < count; ++i) {
            OrderEntry entry;
            entry.storeId = ordersText(object.value(QStringLiteral("storeId")));
            entry.record = object.value(QStringLiteral("order")).toObject();
            // Padding to the length of "firstNo" keeps leading zeros: "0098" with a count of 3
            // gives "0098", "0099" and "0100".
            entry.record.insert(QStringLiteral("orderNo"),
                                QStringLiteral("%1").arg(start + i, int(first.size()), 10, QLatin1Char('0')));
            orders.append(entry);
        }
    }
}

std::optional<QJsonObject> SandboxOrders::Private::refuseRight(const QJsonObject &param, const QString &right) const
{
    const QString store = ordersText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return ordersError(NoStoreCode, QStringLiteral("请先选择门店"));
    // An unknown store yields an empty permission text and is refused here as well. The right is
    // looked up as a piece of that text, not as an entry of a list.
    if (!rights.value(store).contains(right))
        return ordersError(NoRightCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
    return std::nullopt;
}

// The first failing check decides the error code: a missing order number, then store and right,
// then whether the order exists, then whether the store covers it. Nothing is changed here;
// callers use the index to reach the entry they may modify, and add their own state checks.
std::variant<qsizetype, QJsonObject> SandboxOrders::Private::actOn(const QJsonObject &param, const QString &orderNo,
                                                                   const QString &right) const
{
    if (orderNo.isEmpty())
        return ordersError(BadRequestCode, QStringLiteral("缺少订单号"));
    if (std::optional<QJsonObject> refusal = refuseRight(param, right))
        return *refusal;
    // The first entry with the number settles the answer: if its store is not covered the request
    // is refused, and later entries are not looked at.
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders.at(i).orderNo() != orderNo)
            continue;
        if (!covered(ordersText(param.value(QStringLiteral("storeId")))).contains(orders.at(i).storeId))
            return ordersError(OtherStoreCode, QStringLiteral("无权操作其他门店的订单"));
        return i;
    }
    return ordersError(NoOrderCode, QStringLiteral("订单不存在"));
}

// Checks the right itself instead of calling actOn, since no single order is named. Orders of
// stores outside the coverage are left out without an error, unless such a store is asked for by
// id.
QJsonObject SandboxOrders::Private::list(const QJsonObject &param) const
{
    if (std::optional<QJsonObject> refusal = refuseRight(param, kOrderRight))
        return *refusal;
    const QString acting = ordersText(param.value(QStringLiteral("storeId")));
    const QString asked = ordersText(param.value(QStringLiteral("ecBizStoreId")));
    QSet<QString> stores = covered(acting);
    // Empty or "0" means all covered stores; another id narrows the list to that store, which must
    // be among the covered ones.
    if (!asked.isEmpty() && asked != QLatin1String("0")) {
        if (!stores.contains(asked))
            return ordersError(OtherStoreCode, QStringLiteral("无权查看该门店的订单"));
        stores = {asked};
    }
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const QStringList statuses = ordersTexts(query.value(QStringLiteral("orderStatuses")));
    const QStringList deliveryTypes = ordersTexts(query.value(QStringLiteral("deliveryTypes")));
    const QStringList orderTypes = ordersTexts(query.value(QStringLiteral("orderTypes")));
    const QStringList channelTypes = ordersTexts(query.value(QStringLiteral("channelTypes")));
    const QString buyer = ordersText(query.value(QStringLiteral("wid")));
    const QString guider = ordersText(query.value(QStringLiteral("guiderWid")));
    const qint64 searchType = ordersNumber(query.value(QStringLiteral("searchType")));
    const QString keyword = ordersText(query.value(QStringLiteral("keyword"))).trimmed();

    // True as soon as one line's field contains the text, so an order with several goods is found
    // by any of them. An order without lines never matches.
    const auto anyLineHas = [](const QJsonObject &record, const char *field, const QString &text) {
        for (const QJsonValue &line : record.value(QStringLiteral("itemList")).toArray()) {
            if (ordersText(line.toObject().value(QLatin1String(field))).contains(text))
                return true;
        }
        return false;
    };
    // The filters are joined by "and", and an empty one lets everything pass. The keyword has to
    // come last because its switch returns the final answer.
    const auto matches = [&](const OrderEntry &entry) {
        const QJsonObject &r = entry.record;
        if (!stores.contains(entry.storeId))
            return false;
        // A "0" anywhere in the list turns the status filter off; "-1" does the same for order
        // types below.
        if (!statuses.isEmpty() && !statuses.contains(QStringLiteral("0"))
            && !statuses.contains(QString::number(entry.status())))
            return false;
        if (!deliveryTypes.isEmpty() && !deliveryTypes.contains(QString::number(entry.deliveryType())))
            return false;
        if (!orderTypes.isEmpty() && !orderTypes.contains(QStringLiteral("-1"))
            && !orderTypes.contains(ordersText(r.value(QStringLiteral("orderType")))))
            return false;
        if (!channelTypes.isEmpty() && !channelTypes.contains(ordersText(r.value(QStringLiteral("channelType")))))
            return false;
        if (!buyer.isEmpty() && ordersText(r.value(QStringLiteral("wid"))) != buyer)
            return false;
        if (!guider.isEmpty() && entry.guiderWid != guider)
            return false;
        // A keyword without a search type, or with type 0, is ignored. A type not named in the
        // switch searches the order number.
        if (searchType != 0 && !keyword.isEmpty()) {
            switch (searchType) {
            case 1:
                return anyLineHas(r, "goodsTitle", keyword);
            case 5:
                return ordersText(r.value(QStringLiteral("receiverName"))).contains(keyword);
            case 6:
                return ordersText(r.value(QStringLiteral("receiverMobile"))).contains(keyword);
            case 19:
                return ordersText(r.value(QStringLiteral("deliveryNo"))).contains(keyword);
            default:
                return entry.orderNo().contains(keyword);
            }
        }
        return true;
    };

    // Values out of range are pulled into it, not refused as in SandboxJsonText::page: a size of
    // 500 becomes 100, a size of 0 becomes 1, and unreadable text gives 10.
    const qint64 pageSize = std::clamp<qint64>(ordersNumber(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 pageIndex = qMax<qint64>(1, ordersNumber(param.value(QStringLiteral("pageIndex")), 1));
    QJsonArray page;
    qint64 total = 0;
    for (const OrderEntry &entry : orders) {
        if (!matches(entry))
            continue;
        // At this point `total` is the zero-based position of the match: page 2 with size 10 keeps
        // positions 10 to 19. The loop runs on past the page so that "totalCount" covers all
        // matches.
        if (total >= (pageIndex - 1) * pageSize && total < pageIndex * pageSize)
            page.append(entry.record);
        ++total;
    }
    return ordersSuccess(QJsonObject{{QStringLiteral("pageList"), page},
                                     {QStringLiteral("totalCount"), total},
                                     {QStringLiteral("pageIndex"), pageIndex},
                                     {QStringLiteral("pageSize"), pageSize}});
}

QJsonObject SandboxOrders::Private::info(const QJsonObject &param) const
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    return ordersSuccess(orders.at(std::get<qsizetype>(found)).record);
}

// Stock-up and charge-off share their checks and differ in the states they accept and in the state
// they lead to.
QJsonObject SandboxOrders::Private::pickup(const QJsonObject &param, bool chargeOff)
{
    const QJsonArray list = param.value(QStringLiteral("orderList")).toArray();
    if (list.isEmpty())
        return ordersError(BadRequestCode, QStringLiteral("缺少订单"));
    // Every order is checked before any moves, so a refused batch changes nothing.
    QList<OrderEntry *> entries;
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        const auto found = actOn(param, ordersText(object.value(QStringLiteral("orderNo"))), kPickupRight);
        if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
            return *refusal;
        // The pointers kept in `entries` stay valid because the list neither grows nor shrinks
        // before they are used.
        OrderEntry *entry = &orders[std::get<qsizetype>(found)];
        // Charge-off also accepts an order still at 20, so a customer can collect without a
        // stock-up before; stock-up accepts 20 only, so repeating it is refused.
        const bool ready = entry->deliveryType() == kSelfPickup
            && (chargeOff ? (entry->status() == kToShip || entry->status() == kToCollect) : entry->status() == kToShip);
        if (!ready)
            return ordersError(StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
        // The ids are optional. When some are sent, the order's own pickup id must be among them.
        const QStringList ids = ordersTexts(object.value(QStringLiteral("selfPickupOrderIdList")));
        if (!ids.isEmpty() && !ids.contains(entry->selfPickupOrderId()))
            return ordersError(BadRequestCode, QStringLiteral("自提单与订单不符"));
        entries.append(entry);
    }
    // An order listed twice passes both checks, as nothing has moved by then, and its second move
    // writes the same values again.
    for (OrderEntry *entry : entries) {
        if (chargeOff)
            entry->moveTo(kCompleted, QStringLiteral("已完成"), {});
        else
            entry->moveTo(kToCollect, QStringLiteral("待自提"), {operation(15, QStringLiteral("核销"), kPickupRight)});
    }
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

// Ships an order at 20. Self-pickup orders are refused, as they leave that state through pickup().
QJsonObject SandboxOrders::Private::deliver(const QJsonObject &param)
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    if (entry->status() != kToShip || entry->deliveryType() == kSelfPickup)
        return ordersError(StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    const QString orderNo = entry->orderNo();
    if (param.value(QStringLiteral("isNeedLogistics")).toBool()) {
        // Without a number from the client one is built from the last ten characters of the order
        // number: "202400001234" gives "SF2400001234". A shorter order number is used whole.
        const QString waybill = ordersText(param.value(QStringLiteral("deliveryNo"))).isEmpty()
            ? QStringLiteral("SF") + orderNo.right(10)
            : ordersText(param.value(QStringLiteral("deliveryNo")));
        // The "id" written here, "L" and the order number, is what cancelLogistics later expects
        // as "deliveryId".
        entry->setLogisticsOrders({QJsonObject{{QStringLiteral("id"), QStringLiteral("L") + orderNo},
                                               {QStringLiteral("referId"), QStringLiteral("RF") + orderNo},
                                               {QStringLiteral("deliveryNo"), waybill}}});
        // Also kept at the top of the record, where the keyword search of type 19 looks for it.
        entry->record.insert(QStringLiteral("deliveryNo"), waybill);
        entry->moveTo(kShipped, QStringLiteral("已发货"),
                      {operation(12, QStringLiteral("查看物流"), kOrderRight, {{QStringLiteral("deliveryNo"), waybill}}),
                       operation(21, QStringLiteral("取消物流"), kOrderRight)});
    } else {
        // No package or waybill is written, and no operations are offered.
        entry->moveTo(kShipped, QStringLiteral("已发货"), {});
    }
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

QJsonObject SandboxOrders::Private::cancelLogistics(const QJsonObject &param)
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    const QString deliveryId = ordersText(param.value(QStringLiteral("deliveryId")));
    const QString waybill = ordersText(param.value(QStringLiteral("deliveryNo")));
    bool known = false;
    // A package is known by its id; the waybill is compared only if the request carries one. An
    // empty "deliveryId" matches nothing, so such a request gets the failure answer below.
    for (const QJsonValue &package : entry->logisticsOrders()) {
        const QJsonObject object = package.toObject();
        if (!deliveryId.isEmpty() && ordersText(object.value(QStringLiteral("id"))) == deliveryId
            && (waybill.isEmpty() || ordersText(object.value(QStringLiteral("deliveryNo"))) == waybill))
            known = true;
    }
    // The platform answers this one in its data: {"success": false, "failReason": ...}.
    if (entry->status() != kShipped || !known)
        return ordersSuccess(QJsonObject{{QStringLiteral("success"), false},
                                         {QStringLiteral("failReason"), QStringLiteral("物流单不存在或已取消")}});
    // Takes back what deliver() wrote: packages and waybill are emptied and the order returns to
    // 20 with its shipping operation, so it can be delivered again.
    entry->setLogisticsOrders({});
    entry->record.insert(QStringLiteral("deliveryNo"), QString());
    entry->moveTo(kToShip, QStringLiteral("待发货"), {operation(3, QStringLiteral("发货"), kOrderRight)});
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

QJsonObject SandboxOrders::Private::sweepCode(const QJsonObject &param)
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    // Only scan-code orders still at 20 can be verified, so a second verification of the same
    // order is refused once the first has completed it.
    if (ordersNumber(entry->record.value(QStringLiteral("orderType"))) != kScanCodeBuyOrder || entry->status() != kToShip)
        return ordersError(StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    const QString deliveryOrderId = ordersText(param.value(QStringLiteral("deliveryOrderId")));
    // An absent delivery order id skips this comparison; one that is sent must equal the record's.
    if (!deliveryOrderId.isEmpty() && deliveryOrderId != ordersText(entry->record.value(QStringLiteral("deliveryOrderId"))))
        return ordersError(BadRequestCode, QStringLiteral("出库单与订单不符"));
    // Tested before the move, so an order set up to fail stays at 20 and fails the same way each
    // time.
    if (!entry->sweepCodeFails.isEmpty())
        return ordersError(SweepCodeFailedCode, entry->sweepCodeFails);
    entry->moveTo(kCompleted, QStringLiteral("已完成"), {});
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

QJsonObject SandboxOrders::Private::notice(const QJsonObject &param) const
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    const OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    QJsonObject data;
    // Without a notice the answer is still a success, with an empty data object and no "msg" key.
    if (!entry->notice.isEmpty())
        data.insert(QStringLiteral("msg"), entry->notice);
    return ordersSuccess(data);
}

SandboxOrders::SandboxOrders(const QString &fixturesDir)
    : d(std::make_unique<Private>(fixturesDir))
{
}

// Defaulted here, where Private is a complete type, as deleting it through the smart pointer
// requires.
SandboxOrders::~SandboxOrders() = default;

// This set and the chain of comparisons in answer() must name the same routes: one listed only
// here would be accepted and then answered with 404. No lock is needed, since no order state is
// read.
bool SandboxOrders::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kOrderListRoute, kOrderInfoRoute, kStockUpRoute, kChargeOffRoute,
                                      kDeliveryRoute, kCancelLogisticsApi, kSweepCodeApi, kNoticeApi};
    const QString route = ordersRoute(routeKey);
    return routes.contains(route);
}

QString SandboxOrders::route(const QString &routeKey)
{
    return ordersRoute(routeKey);
}

// The lock spans the handler's checks and its changes, so two requests cannot both find an order
// at 20 and move it. A body without "param" gives the handler an empty object, which then ends in
// a refusal.
QJsonObject SandboxOrders::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString route = ordersRoute(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    std::lock_guard lock(d->mutex);
    if (route == kOrderListRoute)
        return d->list(param);
    if (route == kOrderInfoRoute)
        return d->info(param);
    if (route == kStockUpRoute)
        return d->pickup(param, false);
    if (route == kChargeOffRoute)
        return d->pickup(param, true);
    if (route == kDeliveryRoute)
        return d->deliver(param);
    if (route == kCancelLogisticsApi)
        return d->cancelLogistics(param);
    if (route == kSweepCodeApi)
        return d->sweepCode(param);
    if (route == kNoticeApi)
        return d->notice(param);
    return ordersError("404", QStringLiteral("no such order route"));
}

// Discards changes made since loading by reading the fixtures anew. Under the lock, no request
// sees a half-filled list.
void SandboxOrders::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Looks up by number alone, without a store or right check, and returns a copy, so changing the
// result leaves the stored order as it was.
std::optional<QJsonObject> SandboxOrders::order(const QString &orderNo) const
{
    std::lock_guard lock(d->mutex);
    for (const OrderEntry &entry : d->orders) {
        if (entry.orderNo() == orderNo)
            return entry.record;
    }
    return std::nullopt;
}

// Runs `act` only after the checks of actOn have passed, and with the lock held. `act` must
// therefore not call order(), state(), answer() or another locking method of this object:
// std::mutex is not recursive, and the call would block.
QJsonObject SandboxOrders::actOnOrder(const QJsonObject &param, const QString &right, const OrderAction &act)
{
    std::lock_guard lock(d->mutex);
    const auto found = d->actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), right);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    return act(d->orders[std::get<qsizetype>(found)].record);
}

QString SandboxOrders::fixturesDir() const
{
    return d->fixturesDir;
}

// Writes each order singly, generated ones included, under the keys that load() reads from the
// fixtures. Rights and store coverage are not part of the saved state.
QJsonObject SandboxOrders::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray orders;
    for (const OrderEntry &entry : d->orders)
        orders.append(QJsonObject{{"storeId", entry.storeId},
                                  {"guiderWid", entry.guiderWid},
                                  {"notice", entry.notice},
                                  {"sweepCodeFails", entry.sweepCodeFails},
                                  {"order", entry.record}});
    return {{"orders", orders}};
}

// Replaces the orders only; rights and coverage stay as loaded. A state without "orders" leaves
// the list empty.
void SandboxOrders::restoreState(const QJsonObject &state)
{
    const QJsonArray saved = state.value(QStringLiteral("orders")).toArray();
    std::lock_guard lock(d->mutex);
    d->orders.clear();
    for (const QJsonValue &element : saved) {
        const QJsonObject object = element.toObject();
        OrderEntry entry;
        entry.storeId = object.value(QStringLiteral("storeId")).toString();
        entry.guiderWid = object.value(QStringLiteral("guiderWid")).toString();
        entry.notice = object.value(QStringLiteral("notice")).toString();
        entry.sweepCodeFails = object.value(QStringLiteral("sweepCodeFails")).toString();
        entry.record = object.value(QStringLiteral("order")).toObject();
        // An entry without an order number is dropped, since the routes find single orders by that
        // number.
        if (!entry.orderNo().isEmpty())
            d->orders.append(entry);
    }
}
