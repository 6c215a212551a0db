/*
 * Answers order requests of a sandbox gateway from an in-memory order list that is loaded from
 * JSON fixtures. answer() strips the route prefix, takes the mutex and passes the request's
 * "param" object to one handler of Private; handlers for a single order first go through actOn,
 * which checks the right and the store before giving an index. Actions change the stored records,
 * so later queries see their results until reset() reloads the fixtures or restoreState() puts a
 * saved list back. Pickup batches are worked out on copies and stored only once the whole batch
 * has passed.
 */
#include "SandboxOrders.h"

#include "SandboxClock.h"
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

// Routes are written without the "/zodud" prefix because ordersRoute removes it before they are
// compared. A route added here needs an entry in the set of handles() and a branch in answer().
const QString kOrderListRoute = QStringLiteral("/ec/order/queryOrderList");
const QString kOrderInfoRoute = QStringLiteral("/ec/order/queryOrderListInfo");
const QString kStockUpRoute = QStringLiteral("/ec/selfPickup/batchStockUp");
const QString kChargeOffRoute = QStringLiteral("/ec/selfPickup/batchChargeOff");
const QString kCancelLogisticsApi = QStringLiteral("VAVIrezorir.order.cancelLogisticsOrder");
const QString kSweepCodeApi = QStringLiteral("VAVIrezorir.trading.checkOrderRangeSweepCode");
const QString kNoticeApi = QStringLiteral("VAVIrezorir.order.checkOrderRange");
const QString kZodudPrefix = QStringLiteral("/zodud");

// The pickup right guards the two batch routes, stock-up and charge-off; the order right guards
// the other five routes.
const QString kOrderRight = QStringLiteral("zoDud#work.order#all");
const QString kPickupRight = QStringLiteral("zoDud#work.ztorder");

// Values of "orderStatus". A self-pickup order goes from 20 to 25 when it is fully stocked up and
// to 40 when it is verified; cancelling a logistics package takes an order from 30 back to 20.
constexpr qint64 kToShip = 20;
constexpr qint64 kToCollect = 25;
constexpr qint64 kShipped = 30;
constexpr qint64 kCompleted = 40;
// Compared with "deliveryType", not with the order status.
constexpr qint64 kSelfPickup = 3;
// Compared with "orderType"; sweepCode accepts no other type.
constexpr qint64 kScanCodeBuyOrder = 99;

QString ordersText(const QJsonValue &value)
{
    return SandboxJsonText::text(value, 17);
}

// Parses the value's text, so a field may hold a numeric string: "20" gives 20. Text that is not a
// whole number, such as "2.5" or "abc", gives the fallback, so callers that must tell a bad value
// from a real 0 pass -1.
qint64 ordersNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = ordersText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// Lets a request send one value or an array of them: "20" and ["20"] both give one text. A missing
// or null value gives an empty list, which list() reads as no filter and the pickup code as no ids
// named.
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

// Builds one entry of an "operationList". The type is more than display data:
// pickupVerifiedByPackage looks for 15 in packages, and cancelLogistics treats types 3 and 12
// specially. The "parameter" key is left out when there is nothing to put in it.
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

// Requires a slash after the prefix and keeps that slash: "/zodud/ec/order/queryOrderList" becomes
// "/ec/order/queryOrderList", while "/zodudx/ec" comes back unchanged. API names without the
// prefix also pass through as they are.
QString ordersRoute(const QString &routeKey)
{
    return routeKey.startsWith(kZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kZodudPrefix.size()) : routeKey;
}

// A file that cannot be opened, is not valid JSON or holds no object at the top gives an empty
// object. load() then simply finds no entries in it and reports no error.
QJsonObject readJsonFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// One order together with the sandbox data that steers its answers. The fields beside the record
// are kept out of it, so they do not show up in list or detail answers.
struct OrderEntry
{
    // Checked against the acting store's covered set in both actOn and list.
    QString storeId;
    // Used by the "guiderWid" filter of list(), which compares this field and not a key of the
    // record.
    QString guiderWid;
    QString notice;         // the pre-operation notice, if any
    QString sweepCodeFails; // the refusal of a scan-code-buy verification, if any
    QString chargeOffFails; // the refusal of every self-pickup charge-off of the order, if any
    QJsonObject record;     // the order as list data carries it

    QString orderNo() const { return ordersText(record.value(QStringLiteral("orderNo"))); }
    qint64 status() const { return ordersNumber(record.value(QStringLiteral("orderStatus"))); }
    qint64 deliveryType() const { return ordersNumber(record.value(QStringLiteral("deliveryType"))); }

    // Sets the four fields that depend on the status together, so that they cannot disagree:
    // "enableDelivery" is true for status 20 and false for others. The operations replace the old
    // list completely, so a caller that wants to keep some must pass them in again.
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
    // Reading a nested object from a QJsonObject gives a copy, so each level is changed and then
    // inserted into the one above it. Without the last insert into the record the new list would
    // be lost. Other keys of the nested objects are kept.
    void setLogisticsOrders(const QJsonArray &list)
    {
        QJsonObject detail = record.value(QStringLiteral("deliveryDetail")).toObject();
        QJsonObject express = detail.value(QStringLiteral("logisticsDeliveryDetail")).toObject();
        express.insert(QStringLiteral("logisticsOrderList"), list);
        detail.insert(QStringLiteral("logisticsDeliveryDetail"), express);
        // Fills in the type only when the detail lacks one; a value already there stays.
        if (!detail.contains(QStringLiteral("deliveryType")))
            detail.insert(QStringLiteral("deliveryType"), record.value(QStringLiteral("deliveryType")));
        record.insert(QStringLiteral("deliveryDetail"), detail);
    }
    // Gives the "referId" of the first self-pickup package, or a null string when the order has
    // none. pickup() compares it with the ids that a request names.
    QString selfPickupOrderId() const
    {
        const QJsonArray list = record.value(QStringLiteral("deliveryDetail")).toObject()
                                    .value(QStringLiteral("selfPickupDetail")).toObject()
                                    .value(QStringLiteral("logisticsOrderList")).toArray();
        return list.isEmpty() ? QString() : ordersText(list.first().toObject().value(QStringLiteral("referId")));
    }
};

} // namespace

// Holds the data and the handlers. The methods here do not lock; the public methods of
// SandboxOrders take the mutex before they call in. Since std::mutex is not recursive, code in
// here must not call those public methods, or it would wait for itself.
struct SandboxOrders::Private
{
    // load() runs in the body, after every member is initialised, and needs no lock because no
    // other thread can have the object yet.
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    void load();
    QJsonObject list(const QJsonObject &param) const;
    QJsonObject info(const QJsonObject &param) const;
    QJsonObject pickup(const QJsonObject &param, bool chargeOff);
    QJsonObject cancelLogistics(const QJsonObject &param);
    QJsonObject sweepCode(const QJsonObject &param);
    QJsonObject notice(const QJsonObject &param) const;

    // The acting store's refusal of `right`, or none when it holds it.
    std::optional<QJsonObject> refuseRight(const QJsonObject &param, const QString &right) const;
    // The index of the order the request may act on, or the refusal.
    std::variant<qsizetype, QJsonObject> actOn(const QJsonObject &param, const QString &orderNo, const QString &right) const;
    // A store without a coverage entry handles just its own orders. An entry replaces that default
    // and does not add to it: with "A" mapped to ["A", "B"] store A handles both, but with "A"
    // mapped to ["B"] it would not handle its own.
    QSet<QString> covered(const QString &store) const
    {
        const auto it = coverage.constFind(store);
        return it != coverage.cend() ? *it : QSet<QString>{store};
    }

    const QString fixturesDir;
    // Guards the containers below; mutable so that const queries can lock it too.
    mutable std::mutex mutex;
    // Read once for each accepted pickup batch to stamp its orders.
    SandboxClock clock;
    QList<OrderEntry> orders; // in list order
    QHash<QString, QString> rights; // store id -> its permission text
    QHash<QString, QSet<QString>> coverage; // acting store -> stores whose orders it handles
};

// Rebuilds orders, rights and coverage from the files. The three are cleared first because reset()
// calls this on a filled object, and the orders are appended, so old ones would otherwise stay in
// the list.
void SandboxOrders::Private::load()
{
    orders.clear();
    rights.clear();
    coverage.clear();
    // The rights come from the recorded answers of the authorisation request, keyed by store id,
    // so they agree with what that fixture holds.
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
    // Each listed order has its own record and may carry refusal texts. A text that is missing
    // stays empty, which the handlers read as no refusal.
    for (const QJsonValue &element : fixture.value(QStringLiteral("orders")).toArray()) {
        const QJsonObject object = element.toObject();
        OrderEntry entry;
        entry.storeId = ordersText(object.value(QStringLiteral("storeId")));
        entry.guiderWid = ordersText(object.value(QStringLiteral("guiderWid")));
        entry.notice = object.value(QStringLiteral("notice")).toString();
        entry.sweepCodeFails = object.value(QStringLiteral("sweepCodeFails")).toString();
        entry.chargeOffFails = object.value(QStringLiteral("chargeOffFails")).toString();
        entry.record = object.value(QStringLiteral("order")).toObject();
        orders.append(entry);
    }
    // A "generated" entry is a template for many similar orders that differ only in their number.
    // A missing or unreadable count is 0 and produces none. The notice, guide and refusal texts
    // stay empty for these orders.
    for (const QJsonValue &element : fixture.value(QStringLiteral("generated")).toArray()) {
        const QJsonObject object = element.toObject();
        const QString first = ordersText(object.value(QStringLiteral("firstNo")));
        const qint64 start = first.toLongLong();
        const int count = int(ordersNumber(object.value(QStringLiteral("count"))));
        for (int i = 0; i < count; ++i) {
            OrderEntry entry;
            entry.storeId = ordersText(object.value(QStringLiteral("storeId")));
            entry.record = object.value(QStringLiteral("order")).toObject();
            // Pads each number with zeros to the length of the first, so leading zeros survive the
            // trip through an integer: "0098" with a count of 3 gives 0098, 0099 and 0100.
            entry.record.insert(QStringLiteral("orderNo"),
                                QStringLiteral("%1").arg(start + i, int(first.size()), 10, QLatin1Char('0')));
            orders.append(entry);
        }
    }
}

// The store is checked before the right, so a request without "storeId" is told to choose a store
// and not that a right is missing.
std::optional<QJsonObject> SandboxOrders::Private::refuseRight(const QJsonObject &param, const QString &right) const
{
    const QString store = ordersText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return ordersError(NoStoreCode, QStringLiteral("请先选择门店"));
    // A store with no entry in rights passes an empty text here, and judgedRights then settles
    // what it holds.
    if (!RequestContext::judgedRights(store, rights.value(store)).contains(right))
        return ordersError(NoRightCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
    return std::nullopt;
}

// The common gate for requests about one order. It checks the order number, then the right, then
// that the order exists, then that the acting store covers it, and the first failure decides the
// answer. The index it returns is good only while the caller holds the mutex and the list is not
// rebuilt.
std::variant<qsizetype, QJsonObject> SandboxOrders::Private::actOn(const QJsonObject &param, const QString &orderNo,
                                                                   const QString &right) const
{
    if (orderNo.isEmpty())
        return ordersError(BadRequestCode, QStringLiteral("缺少订单号"));
    if (std::optional<QJsonObject> refusal = refuseRight(param, right))
        return *refusal;
    for (qsizetype i = 0; i < orders.size(); ++i) {
        if (orders.at(i).orderNo() != orderNo)
            continue;
        // An order of another store gets its own refusal code, distinct from that for an unknown
        // number.
        if (!covered(ordersText(param.value(QStringLiteral("storeId")))).contains(orders.at(i).storeId))
            return ordersError(OtherStoreCode, QStringLiteral("无权操作其他门店的订单"));
        return i;
    }
    return ordersError(NoOrderCode, QStringLiteral("订单不存在"));
}

// Filters all orders by store and query, then cuts out one page. The filters are joined by "and";
// an absent filter lets everything through.
QJsonObject SandboxOrders::Private::list(const QJsonObject &param) const
{
    if (std::optional<QJsonObject> refusal = refuseRight(param, kOrderRight))
        return *refusal;
    const QString acting = ordersText(param.value(QStringLiteral("storeId")));
    const QString asked = ordersText(param.value(QStringLiteral("ecBizStoreId")));
    QSet<QString> stores = covered(acting);
    // An empty or "0" store id means all stores the acting one covers. A specific id narrows the
    // set to that store, but one outside the coverage is refused and does not just give an empty
    // page.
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

    // True when the field of at least one order line contains the text; a part is enough, and case
    // matters.
    const auto anyLineHas = [](const QJsonObject &record, const char *field, const QString &text) {
        for (const QJsonValue &line : record.value(QStringLiteral("itemList")).toArray()) {
            if (ordersText(line.toObject().value(QLatin1String(field))).contains(text))
                return true;
        }
        return false;
    };
    // The store test comes first and applies whatever else the query says, so no filter can bring
    // in orders from outside the chosen stores.
    const auto matches = [&](const OrderEntry &entry) {
        const QJsonObject &r = entry.record;
        if (!stores.contains(entry.storeId))
            return false;
        // "0" anywhere among the statuses switches this filter off, even next to others: ["0",
        // "20"] matches every status. "-1" does the same for order types below, while delivery and
        // channel types have no such value.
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
        // This test must stay last, because every branch of the switch returns and would skip
        // filters placed after it. With search type 0 or a blank keyword it does not apply, and a
        // type not listed searches the order number.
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

    // Out-of-range paging is corrected, not refused: a page size of 0 becomes 1, 500 becomes 100,
    // and a missing one 10. Page numbers start at 1, and lower ones become 1.
    const qint64 pageSize = std::clamp<qint64>(ordersNumber(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 pageIndex = qMax<qint64>(1, ordersNumber(param.value(QStringLiteral("pageIndex")), 1));
    QJsonArray page;
    qint64 total = 0;
    // The loop goes on after the page is full because the total must count every match. With page
    // 3 of size 10, the matches counted from 0 as 20 to 29 are added; a page past the end is empty
    // but still reports the total.
    for (const OrderEntry &entry : orders) {
        if (!matches(entry))
            continue;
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

namespace {

// The self-pickup packages of an order record (stocked-up parts, or the periods of a cycle
// purchase), and back.
QJsonArray pickupPackages(const QJsonObject &record)
{
    return record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("selfPickupDetail")).toObject()
        .value(QStringLiteral("logisticsOrderList")).toArray();
}

// Writes the packages back through each nested copy up to the record, keeping the other keys on
// the way. Changing the array from pickupPackages alone would have no effect on the record.
void pickupSetPackages(QJsonObject &record, const QJsonArray &packages)
{
    QJsonObject detail = record.value(QStringLiteral("deliveryDetail")).toObject();
    QJsonObject site = detail.value(QStringLiteral("selfPickupDetail")).toObject();
    site.insert(QStringLiteral("logisticsOrderList"), packages);
    detail.insert(QStringLiteral("selfPickupDetail"), site);
    record.insert(QStringLiteral("deliveryDetail"), detail);
}

// Sets the same four fields as OrderEntry::moveTo, but on a bare record, since the pickup
// functions work on a copy and not on the stored entry. The two need to stay in step.
void pickupMove(QJsonObject &record, qint64 status, const QString &statusName, const QJsonArray &operations)
{
    record.insert(QStringLiteral("orderStatus"), status);
    record.insert(QStringLiteral("orderStatusName"), statusName);
    record.insert(QStringLiteral("enableDelivery"), status == kToShip);
    record.insert(QStringLiteral("operationList"), operations);
}

// Units still to stock up on the merchant's own lines (the supplier stocks up distribution goods).
qint64 pickupUnitsLeft(const QJsonArray &lines)
{
    qint64 left = 0;
    for (const QJsonValue &line : lines) {
        if (ordersNumber(line.toObject().value(QStringLiteral("goodsSourceType"))) != 2)
            left += qMax<qint64>(0, ordersNumber(line.toObject().value(QStringLiteral("unDeliverySkuNum"))));
    }
    return left;
}

// One cycle period's stock-up (package status 1 -> 2) or verification (2 -> 3), named by the
// referId of its package; the order is done once every period is verified.
std::optional<QJsonObject> pickupPeriods(QJsonObject &record, const QStringList &ids, bool chargeOff)
{
    if (ids.isEmpty())
        return ordersError(SandboxOrders::BadRequestCode,
                           chargeOff ? QStringLiteral("请选择要核销的期数") : QStringLiteral("请选择要备货的期数"));
    QJsonArray packages = pickupPackages(record);
    QJsonObject promotion = record.value(QStringLiteral("goodsPromotionInfo")).toObject();
    QJsonObject cycle = promotion.value(QStringLiteral("cycleOrderInfo")).toObject();
    QJsonArray periods = cycle.value(QStringLiteral("cyclePackageList")).toArray();
    // The status a package must have now; the step always raises it by one, so 1 becomes 2 and 2
    // becomes 3.
    const qint64 from = chargeOff ? 2 : 1;
    for (const QString &id : ids) {
        qsizetype index = -1;
        for (qsizetype i = 0; i < packages.size(); ++i) {
            if (ordersText(packages.at(i).toObject().value(QStringLiteral("referId"))) == id)
                index = i;
        }
        if (index < 0)
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("自提单与订单不符"));
        QJsonObject package = packages.at(index).toObject();
        // Since each change goes into the local array at once, an id named twice fails here the
        // second time: its package went from 1 to 2, and 2 is no longer the expected status.
        if (ordersNumber(package.value(QStringLiteral("packageStatus"))) != from)
            return ordersError(SandboxOrders::StateChangedCode,
                               chargeOff ? QStringLiteral("该期不在待核销状态") : QStringLiteral("该期不在待备货状态"));
        package.insert(QStringLiteral("packageStatus"), from + 1);
        packages.replace(index, package);
        // The promotion data keeps its own list of the same periods, matched by "cycleNum" to the
        // package's "packageNum". Both must change together, or the record would show two statuses
        // for one period.
        for (qsizetype i = 0; i < periods.size(); ++i) {
            QJsonObject period = periods.at(i).toObject();
            if (ordersNumber(period.value(QStringLiteral("cycleNum"))) == ordersNumber(package.value(QStringLiteral("packageNum")))) {
                period.insert(QStringLiteral("packageStatus"), from + 1);
                periods.replace(i, period);
            }
        }
    }
    pickupSetPackages(record, packages);
    cycle.insert(QStringLiteral("cyclePackageList"), periods);
    promotion.insert(QStringLiteral("cycleOrderInfo"), cycle);
    record.insert(QStringLiteral("goodsPromotionInfo"), promotion);
    // There is at least one package at this point, because the ids were found among them, so an
    // empty list cannot count as done.
    const bool done = std::none_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
        return ordersNumber(value.toObject().value(QStringLiteral("packageStatus"))) < 3;
    });
    if (done)
        pickupMove(record, kCompleted, QStringLiteral("已完成"), {});
    return std::nullopt;
}

// Whether the order's self-pickup packages are verified one by one: they offer the
// verification (15) themselves, as packages collected in parts do. Packages of a stock-up in
// parts offer nothing; the order's own verification completes them together.
bool pickupVerifiedByPackage(const QJsonObject &record)
{
    const QJsonArray packages = pickupPackages(record);
    return std::any_of(packages.begin(), packages.end(), [](const QJsonValue &package) {
        const QJsonArray ops = package.toObject().value(QStringLiteral("operationList")).toArray();
        return std::any_of(ops.begin(), ops.end(), [](const QJsonValue &op) {
            return ordersNumber(op.toObject().value(QStringLiteral("operationType"))) == 15;
        });
    });
}

// The verification of packages of a self-pickup order collected in parts, named by their
// referIds (package status 2 -> 3, its verification no longer offered); the order is done
// once every package is verified.
std::optional<QJsonObject> pickupVerifyPackages(QJsonObject &record, const QStringList &ids)
{
    if (ids.isEmpty())
        return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("请选择要核销的包裹"));
    QJsonArray packages = pickupPackages(record);
    for (const QString &id : ids) {
        qsizetype index = -1;
        for (qsizetype i = 0; i < packages.size(); ++i) {
            if (ordersText(packages.at(i).toObject().value(QStringLiteral("referId"))) == id)
                index = i;
        }
        if (index < 0)
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("自提单与订单不符"));
        QJsonObject package = packages.at(index).toObject();
        if (ordersNumber(package.value(QStringLiteral("packageStatus"))) != 2)
            return ordersError(SandboxOrders::StateChangedCode, QStringLiteral("该包裹不在待核销状态"));
        package.insert(QStringLiteral("packageStatus"), 3);
        package.insert(QStringLiteral("operationList"), QJsonArray());
        packages.replace(index, package);
    }
    pickupSetPackages(record, packages);
    const bool done = std::none_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
        return ordersNumber(value.toObject().value(QStringLiteral("packageStatus"))) < 3;
    });
    // Until every package has reached 3 the order keeps its status, so its other packages can be
    // verified in a later request.
    if (done)
        pickupMove(record, kCompleted, QStringLiteral("已完成"), {});
    return std::nullopt;
}

// A stock-up of the chosen lines by their quantities: the units become a package waiting for
// collection; the order waits for collection once no units are left.
std::optional<QJsonObject> pickupLines(QJsonObject &record, const QJsonObject &request)
{
    QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    // Line index to units, summed over all request entries that name the line.
    QHash<qsizetype, qint64> take;
    for (const QJsonValue &value : request.value(QStringLiteral("deliveryOrderItemList")).toArray()) {
        const QJsonObject item = value.toObject();
        // A line stocked up in full before is listed with no units: it adds nothing.
        if (item.contains(QStringLiteral("deliverySkuNum")) && ordersNumber(item.value(QStringLiteral("deliverySkuNum")), -1) == 0)
            continue;
        const QString itemId = ordersText(item.value(QStringLiteral("itemId")));
        qsizetype index = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // An entry with an empty item id matches no line, so it is refused below and never
            // falls on a line that also lacks an id.
            if (!itemId.isEmpty() && ordersText(lines.at(i).toObject().value(QStringLiteral("itemId"))) == itemId)
                index = i;
        }
        if (index < 0)
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("商品不在该订单中"));
        const QJsonObject line = lines.at(index).toObject();
        // An after-sale the order may cancel ("enableHandle") is cancelled by its verification.
        if (ordersNumber(line.value(QStringLiteral("rightsStatus"))) != 0 && !record.value(QStringLiteral("enableHandle")).toBool())
            return ordersError(SandboxOrders::StateChangedCode, QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
        if (ordersNumber(line.value(QStringLiteral("goodsSourceType"))) == 2)
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("分销商品由供应商备货"));
        // A missing or unreadable quantity becomes -1 and is refused here, unlike an explicit 0,
        // which was skipped above.
        const qint64 units = ordersNumber(item.value(QStringLiteral("deliverySkuNum")), -1);
        if (units <= 0)
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("备货数量有误"));
        // The sum is checked, not the single entry. With 5 units left on a line, entries of 2 and
        // 3 pass, but 3 and 3 are refused at the second, when the total reaches 6.
        take[index] += units;
        if (take.value(index) > ordersNumber(line.value(QStringLiteral("unDeliverySkuNum"))))
            return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("备货数量超过待备货数量"));
    }
    qint64 taken = 0;
    for (auto it = take.cbegin(); it != take.cend(); ++it)
        taken += it.value();
    // Reached with nothing taken when the list is empty or every entry was a skipped 0.
    if (taken == 0)
        return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("备货数量有误"));
    // The units taken can be at most those left, since each line was capped above, so without
    // "canSplitPackage" a request has to take exactly all that is left.
    if (!record.value(QStringLiteral("canSplitPackage")).toBool() && taken < pickupUnitsLeft(lines))
        return ordersError(SandboxOrders::BadRequestCode, QStringLiteral("该订单不支持部分备货"));
    QJsonArray packed;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!take.contains(i))
            continue;
        // The line and its copy in the package count different things: the line holds running
        // totals, the package only this stock-up. With 5 left, 1 stocked up before and 2 taken
        // now, the line shows 3 left and 3 stocked up, while the package shows 2.
        QJsonObject line = lines.at(i).toObject();
        line.insert(QStringLiteral("unDeliverySkuNum"), ordersNumber(line.value(QStringLiteral("unDeliverySkuNum"))) - take.value(i));
        line.insert(QStringLiteral("deliverySkuNum"), ordersNumber(line.value(QStringLiteral("deliverySkuNum"))) + take.value(i));
        lines.replace(i, line);
        QJsonObject inPackage = line;
        inPackage.insert(QStringLiteral("deliverySkuNum"), take.value(i));
        inPackage.remove(QStringLiteral("unDeliverySkuNum"));
        packed.append(inPackage);
    }
    record.insert(QStringLiteral("itemList"), lines);
    QJsonArray packages = pickupPackages(record);
    const QString orderNo = ordersText(record.value(QStringLiteral("orderNo")));
    // Ids join the last six characters of the order number and a package counter padded to three
    // digits. For an order ending in 123456 with one package already, the new one gets
    // "D123456002" and "SP123456002". The counter relies on packages being added and never
    // removed.
    QJsonObject package{{QStringLiteral("id"), QStringLiteral("D%1%2").arg(orderNo.right(6)).arg(packages.size() + 1, 3, 10, QLatin1Char('0'))},
                        {QStringLiteral("referId"), QStringLiteral("SP%1%2").arg(orderNo.right(6)).arg(packages.size() + 1, 3, 10, QLatin1Char('0'))},
                        {QStringLiteral("packageNum"), packages.size() + 1},
                        {QStringLiteral("packageStatus"), 2},
                        {QStringLiteral("deliveryMethod"), 2},
                        {QStringLiteral("isSplitPackage"), packages.size() > 0 || pickupUnitsLeft(lines) > 0},
                        {QStringLiteral("itemList"), packed},
                        {QStringLiteral("operationList"), QJsonArray()}};
    if (const QString remark = ordersText(request.value(QStringLiteral("deliveryRemark"))); !remark.isEmpty())
        package.insert(QStringLiteral("deliveryRemark"), remark);
    packages.append(package);
    pickupSetPackages(record, packages);
    // With units still left the order stays at its status and keeps its operations, so the rest
    // can be stocked up by another request.
    if (pickupUnitsLeft(lines) == 0)
        pickupMove(record, kToCollect, QStringLiteral("待自提"), {operation(15, QStringLiteral("核销"), kPickupRight)});
    return std::nullopt;
}

// A verification hands the goods over: an after-sale in progress (rightsStatus 1) is cancelled
// when the order allows it ("enableHandle"), else the verification is refused.
std::optional<QJsonObject> pickupCancelAfterSales(QJsonObject &record)
{
    QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
    bool changed = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        if (ordersNumber(line.value(QStringLiteral("rightsStatus"))) != 1)
            continue;
        if (!record.value(QStringLiteral("enableHandle")).toBool())
            return ordersError(SandboxOrders::AfterSaleCode, QStringLiteral("订单中有商品退款中，无法核销"));
        line.insert(QStringLiteral("rightsStatus"), 0);
        line.insert(QStringLiteral("rightsStatusName"), QStringLiteral("售后已取消"));
        lines.replace(i, line);
        changed = true;
    }
    if (changed) {
        record.insert(QStringLiteral("itemList"), lines);
        record.insert(QStringLiteral("enableHandle"), false);
    }
    return std::nullopt;
}

} // namespace

// Serves both batch routes; chargeOff selects verification, otherwise it is a stock-up. Each order
// goes through the right and store check, the status check and the change on a copy, and the
// copies replace the records at the end.
QJsonObject SandboxOrders::Private::pickup(const QJsonObject &param, bool chargeOff)
{
    const QJsonArray list = param.value(QStringLiteral("orderList")).toArray();
    if (list.isEmpty())
        return ordersError(BadRequestCode, QStringLiteral("缺少订单"));
    // Every order is checked and moved on a copy before any is kept, so a refused batch changes
    // nothing.
    QList<std::pair<OrderEntry *, QJsonObject>> moves;
    for (const QJsonValue &element : list) {
        const QJsonObject object = element.toObject();
        const auto found = actOn(param, ordersText(object.value(QStringLiteral("orderNo"))), kPickupRight);
        if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
            return *refusal;
        OrderEntry *entry = &orders[std::get<qsizetype>(found)];
        // The packages of an order collected apart come as entries of their own, one per
        // package row the clerk chose; each verifies its packages on the copy made so far.
        auto earlier = std::find_if(moves.begin(), moves.end(), [entry](const auto &move) { return move.first == entry; });
        // With two open packages P1 and P2, a first entry for P1 and a second for P2 both pass, as
        // P2 still offers its verification in the copy. A third entry for the order is refused as
        // a duplicate, because no package offers it any more.
        if (earlier != moves.end()) {
            if (!chargeOff || !pickupVerifiedByPackage(earlier->second))
                return ordersError(BadRequestCode, QStringLiteral("订单重复"));
            if (std::optional<QJsonObject> refusal =
                    pickupVerifyPackages(earlier->second, ordersTexts(object.value(QStringLiteral("selfPickupOrderIdList")))))
                return *refusal;
            continue;
        }
        // Promotion type 2 marks a cycle order, whose packages advance period by period through
        // pickupPeriods.
        const bool cycle = ordersNumber(entry->record.value(QStringLiteral("goodsPromotionInfo")).toObject()
                                            .value(QStringLiteral("promotionType"))) == 2;
        // The conditional applies to "chargeOff || cycle" as a whole. A plain order can be stocked
        // up only from 20. Verification is also allowed from 20 because an order stocked up in
        // part, or a cycle order with open periods, is still at that status.
        const bool ready = entry->deliveryType() == kSelfPickup
            && (chargeOff || cycle ? (entry->status() == kToShip || entry->status() == kToCollect) : entry->status() == kToShip);
        if (!ready)
            return ordersError(StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
        const QStringList ids = ordersTexts(object.value(QStringLiteral("selfPickupOrderIdList")));
        QJsonObject record = entry->record;
        if (chargeOff) {
            // Comes after the status check, so an order that has moved on reports the changed
            // state and not its fixture refusal.
            if (!entry->chargeOffFails.isEmpty())
                return ordersError(ChargeOffFailedCode, entry->chargeOffFails);
            // Runs on the copy before any verification step, so the cancelled after-sales are
            // stored together with the new status, or dropped with it if a later check refuses.
            if (std::optional<QJsonObject> refusal = pickupCancelAfterSales(record))
                return *refusal;
        }
        if (cycle) {
            if (std::optional<QJsonObject> refusal = pickupPeriods(record, ids, chargeOff))
                return *refusal;
        } else {
            if (chargeOff && pickupVerifiedByPackage(record)) {
                if (std::optional<QJsonObject> refusal = pickupVerifyPackages(record, ids))
                    return *refusal;
                moves.append({entry, record});
                continue;
            }
            // Ids are optional for an order handled as a whole, but when given they must include
            // the "referId" of its first package. An order without packages therefore refuses any
            // real id.
            if (!ids.isEmpty() && !ids.contains(entry->selfPickupOrderId()))
                return ordersError(BadRequestCode, QStringLiteral("自提单与订单不符"));
            // A list of lines selects a stock-up by quantity. Without one, the last branch stocks
            // up all units at once.
            if (!chargeOff && !object.value(QStringLiteral("deliveryOrderItemList")).toArray().isEmpty()) {
                if (std::optional<QJsonObject> refusal = pickupLines(record, object))
                    return *refusal;
            } else if (chargeOff) {
                pickupMove(record, kCompleted, QStringLiteral("已完成"), {});
            } else {
                // Moves every unit of the merchant's own lines over to the stocked-up count: 2
                // stocked up and 3 left become 5 and 0. Lines of source type 2 keep their counts,
                // in line with pickupUnitsLeft.
                QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    QJsonObject line = lines.at(i).toObject();
                    if (ordersNumber(line.value(QStringLiteral("goodsSourceType"))) == 2)
                        continue;
                    line.insert(QStringLiteral("deliverySkuNum"), ordersNumber(line.value(QStringLiteral("deliverySkuNum")))
                                                                      + ordersNumber(line.value(QStringLiteral("unDeliverySkuNum"))));
                    line.insert(QStringLiteral("unDeliverySkuNum"), 0);
                    lines.replace(i, line);
                }
                record.insert(QStringLiteral("itemList"), lines);
                pickupMove(record, kToCollect, QStringLiteral("待自提"), {operation(15, QStringLiteral("核销"), kPickupRight)});
            }
        }
        moves.append({entry, record});
    }
    // The self-pickup lists show when an order was stocked up and when it was verified.
    const QString now = QString::number(clock.now() / 1000);
    // The old status is read from the entry before the copy replaces it, so a time is set only on
    // the change itself. An order going from 20 to 25 gets "deliveryTime"; one going from 20
    // straight to 40 gets only "confirmReceivedTime"; a partial step that leaves the status gets
    // neither.
    for (auto &move : moves) {
        const qint64 before = move.first->status();
        const qint64 after = ordersNumber(move.second.value(QStringLiteral("orderStatus")));
        if (before != kToCollect && after == kToCollect)
            move.second.insert(QStringLiteral("deliveryTime"), now);
        if (before != kCompleted && after == kCompleted)
            move.second.insert(QStringLiteral("confirmReceivedTime"), now);
        move.first->record = move.second;
    }
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

// Removes one package from the order's logistics list and returns its units to the lines. All
// checks come before the first change, because this handler works directly on the stored entry and
// not on a copy.
QJsonObject SandboxOrders::Private::cancelLogistics(const QJsonObject &param)
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    const QString deliveryId = ordersText(param.value(QStringLiteral("deliveryId")));
    const QString waybill = ordersText(param.value(QStringLiteral("deliveryNo")));
    bool known = false;
    for (const QJsonValue &package : entry->logisticsOrders()) {
        const QJsonObject object = package.toObject();
        // The package id is required, while the waybill number is compared only if the request has
        // one. Without an id nothing is known and the request fails below.
        if (!deliveryId.isEmpty() && ordersText(object.value(QStringLiteral("id"))) == deliveryId
            && (waybill.isEmpty() || ordersText(object.value(QStringLiteral("deliveryNo"))) == waybill))
            known = true;
    }
    // The platform answers this one in its data: {"success": false, "failReason": ...}.
    // A split order that is partly shipped is to ship (20) and still has packages to cancel.
    if ((entry->status() != kShipped && entry->status() != kToShip) || !known)
        return ordersSuccess(QJsonObject{{QStringLiteral("success"), false},
                                         {QStringLiteral("failReason"), QStringLiteral("物流单不存在或已取消")}});
    // A package holding goods under after-sale or the supplier's distribution goods stays: the
    // platform refuses it without giving a reason.
    for (const QJsonValue &package : entry->logisticsOrders()) {
        if (ordersText(package.toObject().value(QStringLiteral("id"))) != deliveryId)
            continue;
        for (const QJsonValue &item : package.toObject().value(QStringLiteral("itemList")).toArray()) {
            if (ordersNumber(item.toObject().value(QStringLiteral("rightsStatus"))) != 0
                || ordersNumber(item.toObject().value(QStringLiteral("goodsSourceType"))) == 2)
                return ordersSuccess(QJsonObject{{QStringLiteral("success"), false}});
        }
    }
    // The cancelled package's units are to ship again; with no package left, every unit is.
    QJsonArray kept;
    QJsonArray returned;
    for (const QJsonValue &package : entry->logisticsOrders()) {
        if (ordersText(package.toObject().value(QStringLiteral("id"))) == deliveryId)
            returned = package.toObject().value(QStringLiteral("itemList")).toArray();
        else
            kept.append(package);
    }
    // Each returned unit moves from "deliverySkuNum" to "unDeliverySkuNum", so their sum stays the
    // same. With other packages left, only matching item ids count: a line with 3 shipped and 1 in
    // the cancelled package ends with 2 shipped and 1 more to ship.
    QJsonArray lines = entry->record.value(QStringLiteral("itemList")).toArray();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QJsonObject line = lines.at(i).toObject();
        qint64 back = 0;
        if (kept.isEmpty()) {
            back = ordersNumber(line.value(QStringLiteral("deliverySkuNum")));
        } else {
            for (const QJsonValue &item : returned) {
                if (ordersText(item.toObject().value(QStringLiteral("itemId"))) == ordersText(line.value(QStringLiteral("itemId"))))
                    back += ordersNumber(item.toObject().value(QStringLiteral("deliverySkuNum")));
            }
        }
        // Lines with nothing to return are left exactly as they were.
        if (back <= 0)
            continue;
        line.insert(QStringLiteral("unDeliverySkuNum"), ordersNumber(line.value(QStringLiteral("unDeliverySkuNum"))) + back);
        line.insert(QStringLiteral("deliverySkuNum"), ordersNumber(line.value(QStringLiteral("deliverySkuNum"))) - back);
        lines.replace(i, line);
    }
    entry->record.insert(QStringLiteral("itemList"), lines);
    entry->setLogisticsOrders(kept);
    entry->record.insert(QStringLiteral("deliveryNo"),
                         kept.isEmpty() ? QString() : ordersText(kept.last().toObject().value(QStringLiteral("deliveryNo"))));
    // With no package left there is nothing to trace, so shipping becomes the only operation.
    if (kept.isEmpty()) {
        entry->moveTo(kToShip, QStringLiteral("待发货"), {operation(3, QStringLiteral("发货"), kOrderRight)});
        return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
    }
    // Other packages are still on their way: the order is to ship again (as after a split ship)
    // and keeps its package and trace operations, the trace following the first package that
    // has a waybill.
    QString waybillLeft;
    for (const QJsonValue &package : kept) {
        waybillLeft = ordersText(package.toObject().value(QStringLiteral("deliveryNo")));
        if (!waybillLeft.isEmpty())
            break;
    }
    // Shipping goes first, and an old entry of type 3 is dropped so that it does not appear twice.
    // Old operations of types 12 and 3 thus become 3 and 12, with the parameter of 12 now naming
    // the remaining waybill.
    QJsonArray operations{operation(3, QStringLiteral("发货"), kOrderRight)};
    for (const QJsonValue &value : entry->record.value(QStringLiteral("operationList")).toArray()) {
        QJsonObject op = value.toObject();
        const qint64 type = ordersNumber(op.value(QStringLiteral("operationType")));
        if (type == 3)
            continue;
        if (type == 12)
            op.insert(QStringLiteral("parameter"), QJsonObject{{QStringLiteral("deliveryNo"), waybillLeft}});
        operations.append(op);
    }
    entry->moveTo(kToShip, QStringLiteral("待发货"), operations);
    // Replaces the last package's number set above with the one the trace operation uses, so the
    // two agree.
    entry->record.insert(QStringLiteral("deliveryNo"), waybillLeft);
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

// Completes a scan-code-buy order that is still at status 20, in one step. A second call for the
// same order is refused, since its status is then 40.
QJsonObject SandboxOrders::Private::sweepCode(const QJsonObject &param)
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    if (ordersNumber(entry->record.value(QStringLiteral("orderType"))) != kScanCodeBuyOrder || entry->status() != kToShip)
        return ordersError(StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
    // The delivery order id is optional, but one that is sent has to equal the id in the record.
    const QString deliveryOrderId = ordersText(param.value(QStringLiteral("deliveryOrderId")));
    if (!deliveryOrderId.isEmpty() && deliveryOrderId != ordersText(entry->record.value(QStringLiteral("deliveryOrderId"))))
        return ordersError(BadRequestCode, QStringLiteral("出库单与订单不符"));
    // Checked last, so this refusal means that the request itself was acceptable. The order keeps
    // its status and the same request gives the same refusal again.
    if (!entry->sweepCodeFails.isEmpty())
        return ordersError(SweepCodeFailedCode, entry->sweepCodeFails);
    entry->moveTo(kCompleted, QStringLiteral("已完成"), {});
    return ordersSuccess(QJsonObject{{QStringLiteral("success"), true}});
}

// Succeeds whether or not there is a notice; without one the data has no "msg" key. The order is
// not changed.
QJsonObject SandboxOrders::Private::notice(const QJsonObject &param) const
{
    const auto found = actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), kOrderRight);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    const OrderEntry *entry = &orders[std::get<qsizetype>(found)];
    QJsonObject data;
    if (!entry->notice.isEmpty())
        data.insert(QStringLiteral("msg"), entry->notice);
    return ordersSuccess(data);
}

SandboxOrders::SandboxOrders(const QString &fixturesDir)
    : d(std::make_unique<Private>(fixturesDir))
{
}

// Defaulted here and not in the class, because deleting d needs the complete Private type.
SandboxOrders::~SandboxOrders() = default;

// Looks only at fixed names and no order data, so it takes no lock. The set has to name the same
// routes as the branches of answer(), since a route listed only here would end in the 404 answer.
bool SandboxOrders::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kOrderListRoute, kOrderInfoRoute, kStockUpRoute, kChargeOffRoute,
                                      kCancelLogisticsApi, kSweepCodeApi, kNoticeApi};
    const QString route = ordersRoute(routeKey);
    return routes.contains(route);
}

QString SandboxOrders::route(const QString &routeKey)
{
    return ordersRoute(routeKey);
}

// The lock is held for the whole handler, so another thread never sees a half-applied batch. A
// body without a "param" object is handled as an empty one and is refused by the usual checks.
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
    if (route == kCancelLogisticsApi)
        return d->cancelLogistics(param);
    if (route == kSweepCodeApi)
        return d->sweepCode(param);
    if (route == kNoticeApi)
        return d->notice(param);
    return ordersError("404", QStringLiteral("no such order route"));
}

// Drops all changes made since loading, including those put in by restoreState, and reads the
// files again, so edited fixtures take effect. The clock is not touched.
void SandboxOrders::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Looks up the record without checking a right or a store. It returns a copy that stays usable
// after the lock is released, or nothing for an unknown number.
std::optional<QJsonObject> SandboxOrders::order(const QString &orderNo) const
{
    std::lock_guard lock(d->mutex);
    for (const OrderEntry &entry : d->orders) {
        if (entry.orderNo() == orderNo)
            return entry.record;
    }
    return std::nullopt;
}

// Lets other code act on an order behind the same checks as the routes here. The action runs while
// the mutex is held, so it must not call a method of this object that locks, and it does not run
// at all when actOn refuses.
QJsonObject SandboxOrders::actOnOrder(const QJsonObject &param, const QString &right, const OrderAction &act)
{
    std::lock_guard lock(d->mutex);
    const auto found = d->actOn(param, ordersText(param.value(QStringLiteral("orderNo"))), right);
    if (const QJsonObject *refusal = std::get_if<QJsonObject>(&found))
        return *refusal;
    return act(d->orders[std::get<qsizetype>(found)].record);
}

// Gives copies of the orders in list order, each with its store id, since the id is not taken from
// the record. No right is checked here; a caller that needs one asks refuseRight.
QList<std::pair<QString, QJsonObject>> SandboxOrders::coveredOrders(const QJsonObject &param) const
{
    std::lock_guard lock(d->mutex);
    const QSet<QString> stores = d->covered(ordersText(param.value(QStringLiteral("storeId"))));
    QList<std::pair<QString, QJsonObject>> found;
    for (const OrderEntry &entry : d->orders) {
        if (stores.contains(entry.storeId))
            found.append({entry.storeId, entry.record});
    }
    return found;
}

// Takes the lock for callers outside. Handlers that already hold it use the method of the same
// name in Private.
std::optional<QJsonObject> SandboxOrders::refuseRight(const QJsonObject &param, const QString &right) const
{
    std::lock_guard lock(d->mutex);
    return d->refuseRight(param, right);
}

// Needs no lock, as the directory is const and set once at construction.
QString SandboxOrders::fixturesDir() const
{
    return d->fixturesDir;
}

// Saves what the actions can change, the orders with their steering texts. Rights and coverage are
// not included, because they come from the fixtures. The keys must match those read by
// restoreState.
QJsonObject SandboxOrders::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray orders;
    for (const OrderEntry &entry : d->orders)
        orders.append(QJsonObject{{"storeId", entry.storeId},
                                  {"guiderWid", entry.guiderWid},
                                  {"notice", entry.notice},
                                  {"sweepCodeFails", entry.sweepCodeFails},
                                  {"chargeOffFails", entry.chargeOffFails},
                                  {"order", entry.record}});
    return {{"orders", orders}};
}

// Replaces the whole order list and leaves rights and coverage as loaded. A state without an
// "orders" array leaves the list empty.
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
        entry.chargeOffFails = object.value(QStringLiteral("chargeOffFails")).toString();
        entry.record = object.value(QStringLiteral("order")).toObject();
        // An entry without an order number is dropped, as actOn refuses empty numbers and no
        // request could act on it.
        if (!entry.orderNo().isEmpty())
            d->orders.append(entry);
    }
}
