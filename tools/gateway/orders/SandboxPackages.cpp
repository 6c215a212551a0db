/*
 * Simulates what happens to an order's packages after they ship: sending city deliveries,
 * cancelling, tipping or confirming them, editing express waybills and answering traces. A request
 * is routed by answer() to one Private method, which checks the parameters and then runs a lambda
 * through SandboxOrders::actOnOrder, so that right, coverage and the order's record are handled
 * under the order state's lock. Packages live inside the order records, while delivery records,
 * the delivery counter and the fixture tables live in Private under its own mutex. After a city
 * package changes, it is written back with pkgSetPackages, then its cycle period is synced, and
 * last refreshCityOrder derives the order's status and operations from the stored packages.
 */
#include "SandboxPackages.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <mutex>

namespace {

// Written without the "/zodud" prefix, because handles() and answer() compare them with what
// SandboxOrders::route returns. A new route has to be added both to the set in handles() and to
// the chain in answer(); in the set alone it would end in the 404 answer.
const QString kPkgCompanyRoute = QStringLiteral("/ec/basicMsg/deliveryCompany");
const QString kPkgCreateRoute = QStringLiteral("/ec/order/createCityDeliveryOrder");
const QString kPkgCityDetailRoute = QStringLiteral("/ec/order/queryCityDeliveryDetail");
const QString kPkgUpdateRoute = QStringLiteral("/ec/order/updateDeliveryOrder");
const QString kPkgOldTraceRoute = QStringLiteral("/ec/order/queryLogisticsInfo");
const QString kPkgOperateApi = QStringLiteral("VAVIrezorir.order.operateCityDeliveryOrder");
const QString kPkgTraceApi = QStringLiteral("VAVIrezorir.order.queryExpressInfo");

// Checked on each route here and also put into the operations as their permissionCode, so an
// operation names the same right that its request will be tested for.
const QString kPkgOrderRight = QStringLiteral("zoDud#work.order#all");
// Order statuses, the three that refreshCityOrder moves a city order between. They are compared
// with orderStatus, not with a package's packageStatus, which has its own small numbers (1
// waiting, 2 sent).
constexpr qint64 kPkgToShip = 20;
constexpr qint64 kPkgDelivering = 30;
constexpr qint64 kPkgCompleted = 40;
constexpr qint64 kPkgCityOrder = 2;
// deliveryMethod values of city packages. update() accepts the methods 1 and 2 alone, so a package
// sent with one of these two is refused there.
constexpr qint64 kPkgByService = 3;
constexpr qint64 kPkgByOwnRider = 4;
// logisticsStatus values. A sent package keeps packageStatus 2 whether it is under way, arrived or
// cancelled; this field tells these apart, and only kPkgArrived lets refreshCityOrder complete the
// order.
constexpr qint64 kPkgOnTheWay = 1;
constexpr qint64 kPkgArrived = 3;
constexpr qint64 kPkgRiderCancelled = 5;
constexpr int kPkgWaybillLimit = 32;

QString pkgText(const QJsonValue &value)
{
    return SandboxJsonText::text(value, 17);
}

// Goes through the text form because the fixtures carry numbers both as text and as JSON numbers.
// Text that is not a whole number, such as "2.5" or an empty one, or that does not fit 64 bits,
// gives the fallback; a missing field therefore usually reads as 0.
qint64 pkgNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = pkgText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// A JSON boolean counts as it is; otherwise "1" and "true" in any case mean true. Everything else
// is false, "yes" and "2" included, so a caller that must tell a missing flag from a false one has
// to test for that first, as update() does.
bool pkgFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = pkgText(value).trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QJsonObject pkgError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

QJsonObject pkgSuccess(const QJsonValue &data)
{
    return SandboxJsonText::success(data);
}

QJsonObject pkgOperation(qint64 type, const QString &name, const QJsonObject &parameter = {})
{
    QJsonObject op{{QStringLiteral("uiType"), 1},
                   {QStringLiteral("operationType"), type},
                   {QStringLiteral("permissionCode"), kPkgOrderRight},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("url"), QString()}};
    // The key is left out when there is nothing to pass, so an operation without parameters has no
    // empty "parameter" object.
    if (!parameter.isEmpty())
        op.insert(QStringLiteral("parameter"), parameter);
    return op;
}

QJsonObject pkgRow(const QString &key, const QString &value, qint64 style = 0, bool underLine = true)
{
    return {{QStringLiteral("key"), key},
            {QStringLiteral("value"), value},
            {QStringLiteral("style"), style},
            {QStringLiteral("cellHeight"), 50},
            {QStringLiteral("showUnderLine"), underLine}};
}

// The package's operationList doubles as its state test: dispatch() fills it, cancelling and
// confirming rewrite it, and a request is accepted only while its operation is still listed.
// Changing which operations a package offers therefore also changes which requests succeed.
bool pkgOffers(const QJsonObject &package, qint64 type)
{
    const QJsonArray ops = package.value(QStringLiteral("operationList")).toArray();
    return std::any_of(ops.begin(), ops.end(), [type](const QJsonValue &op) {
        return pkgNumber(op.toObject().value(QStringLiteral("operationType"))) == type;
    });
}

// In a cycle order each package stands for one period, so whole-order steps such as counting
// unshipped units or packing all lines do not apply to it.
bool pkgCycle(const QJsonObject &record)
{
    return pkgNumber(record.value(QStringLiteral("goodsPromotionInfo")).toObject().value(QStringLiteral("promotionType"))) == 2;
}

bool pkgCityOrder(const QJsonObject &record)
{
    return pkgNumber(record.value(QStringLiteral("deliveryType"))) == kPkgCityOrder;
}

// Returns a copy, and an empty array when a level of the path is missing. Changes to it reach the
// record only through pkgSetPackages. For a city order this is the copy that is read back; the one
// under "cityDeliveryDetail" is written but not read here.
QJsonArray pkgPackages(const QJsonObject &record)
{
    return record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("logisticsDeliveryDetail"))
        .toObject().value(QStringLiteral("logisticsOrderList")).toArray();
}

// Stores the packages where the ship detail reads them and, for a city order, where the order
// detail does.
void pkgSetPackages(QJsonObject &record, const QJsonArray &packages)
{
    // QJsonObject has value semantics, so each level is taken out, changed and put back from the
    // inside out. Leaving out one of the inserts would silently drop the change.
    QJsonObject detail = record.value(QStringLiteral("deliveryDetail")).toObject();
    QJsonObject express = detail.value(QStringLiteral("logisticsDeliveryDetail")).toObject();
    express.insert(QStringLiteral("logisticsOrderList"), packages);
    detail.insert(QStringLiteral("logisticsDeliveryDetail"), express);
    // Filled in only when absent, so a delivery type already in the detail is kept.
    if (!detail.contains(QStringLiteral("deliveryType")))
        detail.insert(QStringLiteral("deliveryType"), record.value(QStringLiteral("deliveryType")));
    if (pkgCityOrder(record)) {
        QJsonObject city = detail.value(QStringLiteral("cityDeliveryDetail")).toObject();
        city.insert(QStringLiteral("logisticsOrderList"), packages);
        // "logisticsOrder" mirrors the first package of the list. With no packages left the key is
        // removed, otherwise it would keep showing a package that is gone.
        if (packages.isEmpty())
            city.remove(QStringLiteral("logisticsOrder"));
        else
            city.insert(QStringLiteral("logisticsOrder"), packages.first());
        detail.insert(QStringLiteral("cityDeliveryDetail"), city);
    }
    record.insert(QStringLiteral("deliveryDetail"), detail);
}

// The first package whose field has this text, or -1. An empty value finds nothing on purpose: a
// package not sent yet has no "deliveryNo", and comparing with an empty text would match it.
qsizetype pkgIndexOf(const QJsonArray &packages, const char *field, const QString &value)
{
    if (value.isEmpty())
        return -1;
    for (qsizetype i = 0; i < packages.size(); ++i) {
        if (pkgText(packages.at(i).toObject().value(QLatin1String(field))) == value)
            return i;
    }
    return -1;
}

// Units still to ship on the merchant's own lines (distribution lines are the supplier's).
qint64 pkgOwnUnitsLeft(const QJsonObject &record)
{
    qint64 left = 0;
    for (const QJsonValue &value : record.value(QStringLiteral("itemList")).toArray()) {
        const QJsonObject line = value.toObject();
        // A negative count is taken as 0 so that it cannot hide units of another line. Lines with
        // 2 units, 3 units and a distribution line (goodsSourceType 2) with 5 give 5, not 10.
        if (pkgNumber(line.value(QStringLiteral("goodsSourceType"))) != 2)
            left += qMax<qint64>(0, pkgNumber(line.value(QStringLiteral("unDeliverySkuNum"))));
    }
    return left;
}

// The period of a cycle order that goes with the package follows its state.
void pkgSyncPeriod(QJsonObject &record, const QJsonObject &package)
{
    // Lets callers sync after any package change without asking first what kind of order it is.
    if (!pkgCycle(record))
        return;
    QJsonObject promotion = record.value(QStringLiteral("goodsPromotionInfo")).toObject();
    QJsonObject cycle = promotion.value(QStringLiteral("cycleOrderInfo")).toObject();
    QJsonArray periods = cycle.value(QStringLiteral("cyclePackageList")).toArray();
    for (qsizetype i = 0; i < periods.size(); ++i) {
        QJsonObject period = periods.at(i).toObject();
        // Matched by number and not by position, since the periods may be listed out of order:
        // with periods 3, 1, 2, 4 a package with packageNum 1 updates the second entry. Only
        // packageStatus is copied; the period does not learn of arrival or cancellation from here.
        if (pkgNumber(period.value(QStringLiteral("cycleNum"))) == pkgNumber(package.value(QStringLiteral("packageNum")))) {
            period.insert(QStringLiteral("packageStatus"), package.value(QStringLiteral("packageStatus")));
            periods.replace(i, period);
        }
    }
    cycle.insert(QStringLiteral("cyclePackageList"), periods);
    promotion.insert(QStringLiteral("cycleOrderInfo"), cycle);
    record.insert(QStringLiteral("goodsPromotionInfo"), promotion);
}

// Reads the company and number from the package itself, so it has to be called after those fields
// are set. The company row is left out when there is no name; the last row goes without an
// underline.
QJsonArray pkgCityRows(const QJsonObject &package)
{
    QJsonArray rows;
    if (const QString company = pkgText(package.value(QStringLiteral("deliveryCompanyName"))); !company.isEmpty())
        rows.append(pkgRow(QStringLiteral("配送公司"), company));
    rows.append(pkgRow(QStringLiteral("配送单号"), pkgText(package.value(QStringLiteral("deliveryNo"))), -13, false));
    return rows;
}

QJsonArray pkgExpressRows(const QJsonObject &package)
{
    QJsonArray rows;
    // A package sent without logistics (deliveryMethod 2) has neither company nor waybill, so a
    // single row naming the way of shipping replaces both.
    if (pkgNumber(package.value(QStringLiteral("deliveryMethod"))) == 2) {
        rows.append(pkgRow(QStringLiteral("发货方式"), QStringLiteral("无需物流"), 0, false));
        return rows;
    }
    rows.append(pkgRow(QStringLiteral("物流公司"), pkgText(package.value(QStringLiteral("deliveryCompanyName")))));
    rows.append(pkgRow(QStringLiteral("物流单号"), pkgText(package.value(QStringLiteral("deliveryNo"))), -13, false));
    return rows;
}

// A tip as cents: a positive amount with at most two decimals, nothing else.
std::optional<qint64> pkgTipCents(const QJsonValue &value)
{
    QString text;
    // A JSON number is brought to the same text form as a typed amount. 2.5 becomes "2.500000",
    // then "2.5"; 10 becomes "10.000000", then "10." and "10", the dot keeping the zero of 10 from
    // being stripped. Six decimals are kept so that 0.001 still shows its third decimal and is
    // refused instead of being rounded. Other JSON types leave the text empty, which does not
    // match.
    if (value.isString())
        text = value.toString().trimmed();
    else if (value.isDouble())
        text = QString::number(value.toDouble(), 'f', 6).remove(QRegularExpression(QStringLiteral("0+$"))).remove(QRegularExpression(QStringLiteral("\\.$")));
    // Up to six digits before the point, so the largest tip is 999999.99. A sign, an exponent, a
    // bare trailing point or a third decimal does not match.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,6})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // The decimals are padded on the right: "2.5" captures "5", which becomes "50" and gives 2 *
    // 100 + 50 = 250 cents. Read unpadded it would be 205.
    const qint64 cents = match.captured(1).toLongLong() * 100 + match.captured(2).leftJustified(2, QLatin1Char('0')).toLongLong();
    if (cents <= 0)
        return std::nullopt;
    return cents;
}

// Expects an amount that is not negative. 250 gives "2.50" and 5 gives "0.05", the cents always
// filled to two digits.
QString pkgYuan(qint64 cents)
{
    return QStringLiteral("%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Derives the order's status, name, operations and delivery flag anew from the stored packages, so
// it has to run after pkgSetPackages; a package changed only in a local copy is not seen. It takes
// no lock itself: its callers here run inside actOnOrder, which holds the order state's lock.
void SandboxPackages::refreshCityOrder(QJsonObject &record)
{
    const QJsonArray packages = pkgPackages(record);
    const bool cycle = pkgCycle(record);
    // Units not yet in a package keep an ordinary order waiting. A cycle order is judged by its
    // periods' packages instead, so its lines are not counted.
    bool waiting = !cycle && pkgOwnUnitsLeft(record) > 0;
    bool resend = false;
    bool allArrived = true;
    QString onTheWay;
    for (const QJsonValue &value : packages) {
        const QJsonObject package = value.toObject();
        const qint64 status = pkgNumber(package.value(QStringLiteral("packageStatus")));
        if (status == 1)
            waiting = true;
        // A package counts as arrived only if it was sent and its logisticsStatus is 3. A
        // cancelled one (5) or one still on its way (1) keeps the whole order from completing.
        if (status < 2 || pkgNumber(package.value(QStringLiteral("logisticsStatus"))) != kPkgArrived)
            allArrived = false;
        if (package.value(QStringLiteral("needRepeatDelivery")).toBool())
            resend = true;
        // Operation 11 is offered while a delivery is under way, so this picks the number of the
        // first such package for the order's own entry.
        if (pkgOffers(package, 11) && onTheWay.isEmpty())
            onTheWay = pkgText(package.value(QStringLiteral("deliveryNo")));
    }
    // The loop leaves allArrived true when there is nothing to loop over. Without this, an order
    // with no package and no units left to ship would be marked completed.
    if (packages.isEmpty())
        allArrived = false;
    QJsonArray ops;
    if (waiting)
        ops.append(pkgOperation(7, QStringLiteral("同城配送")));
    if (resend)
        ops.append(pkgOperation(9, QStringLiteral("重新配送")));
    if (!packages.isEmpty())
        ops.append(pkgOperation(23, QStringLiteral("包裹管理")));
    // A cycle order gets no order-wide trace or confirmation; those of its packages are reached
    // through package management (23), where each period is handled by itself.
    if (!onTheWay.isEmpty() && !cycle) {
        ops.append(pkgOperation(12, QStringLiteral("查看物流"), {{QStringLiteral("deliveryNo"), onTheWay}}));
        ops.append(pkgOperation(11, QStringLiteral("确认送达")));
    }
    // Delivering is the default, and the tests below move it. One arrived package and one under
    // way stay at 30; with a further package waiting at packageStatus 1 the order is at 20 again.
    // A cancelled delivery alone does not bring it back to 20, since its package stays sent; the
    // order then offers operation 9 at status 30.
    qint64 status = kPkgDelivering;
    QString name = QStringLiteral("配送中");
    const bool anySent = std::any_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
        return pkgNumber(value.toObject().value(QStringLiteral("packageStatus"))) >= 2;
    });
    bool periodsLeft = false;
    if (cycle) {
        // Catches periods that have not reached packageStatus 1 either. They offer nothing to
        // dispatch yet, so they do not set `waiting`, but the order still has periods to come and
        // stays at 20.
        periodsLeft = std::any_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
            return pkgNumber(value.toObject().value(QStringLiteral("packageStatus"))) < 2;
        });
    }
    if (allArrived && !waiting && !periodsLeft) {
        status = kPkgCompleted;
        name = QStringLiteral("已完成");
        // A completed order offers nothing, so the operations collected above are dropped, package
        // management included.
        ops = {};
    } else if (waiting || periodsLeft || !anySent) {
        status = kPkgToShip;
        name = QStringLiteral("待发货");
    }
    record.insert(QStringLiteral("orderStatus"), status);
    record.insert(QStringLiteral("orderStatusName"), name);
    record.insert(QStringLiteral("enableDelivery"), status == kPkgToShip);
    record.insert(QStringLiteral("operationList"), ops);
    // Written only while a delivery is under way, so after the last arrival the order keeps the
    // number it had.
    if (!onTheWay.isEmpty())
        record.insert(QStringLiteral("deliveryNo"), onTheWay);
}

// Returns the refusal envelope, or nothing when the package was confirmed. The checks come before
// the first write, so a refusal leaves the record as it was. Emptying operationList makes a second
// confirmation fail with StateChangedCode. It takes no lock, so the caller must already have the
// record to itself, as inside SandboxOrders::actOnOrder.
std::optional<QJsonObject> SandboxPackages::confirmCityPackage(QJsonObject &record, const QString &deliveryOrderId)
{
    QJsonArray packages = pkgPackages(record);
    const qsizetype index = pkgIndexOf(packages, "id", deliveryOrderId);
    if (index < 0)
        return pkgError(PackageCode, QStringLiteral("包裹不存在"));
    QJsonObject package = packages.at(index).toObject();
    if (!pkgOffers(package, 11))
        return pkgError(SandboxOrders::StateChangedCode, QStringLiteral("该包裹当前不能确认送达"));
    package.insert(QStringLiteral("logisticsStatus"), kPkgArrived);
    package.insert(QStringLiteral("operationList"), QJsonArray());
    packages.replace(index, package);
    pkgSetPackages(record, packages);
    pkgSyncPeriod(record, package);
    // The status is derived anew for city orders alone; an order of another delivery type has just
    // its package changed.
    if (pkgCityOrder(record))
        refreshCityOrder(record);
    return std::nullopt;
}

// Holds what does not belong in an order record. The order state is kept by reference, so the
// SandboxOrders object has to outlive this one.
struct SandboxPackages::Private
{
    explicit Private(SandboxOrders &o) : orders(o) { load(); }

    void load();
    QJsonObject companies(const QJsonObject &param) const;
    QJsonObject create(const QJsonObject &param);
    QJsonObject cityDetail(const QJsonObject &param);
    QJsonObject operate(const QJsonObject &param);
    QJsonObject update(const QJsonObject &param);
    QJsonObject trace(const QJsonObject &param, bool newInterface);

    // The delivery dispatched now for `package` (fields set on it), with its city record.
    void dispatch(QJsonObject &package, const QString &orderNo, bool selfDelivery, const QJsonValue &remark,
                  const QJsonObject &company);
    // The order number a delivery order belongs to, or empty.
    QString orderOfDelivery(const QString &deliveryNo) const;

    SandboxOrders &orders;
    // Where an answer needs both locks, the order state's is taken first, by actOnOrder, and this
    // one inside it; new code must keep that order or two requests could block each other. It is
    // not recursive, so load() and dispatch() do not take it themselves.
    mutable std::mutex mutex;
    QJsonObject settings;                 // acting store -> its city-delivery settings
    QJsonObject traces;                   // waybill -> steps
    QHash<QString, QJsonObject> cities;   // delivery order number -> its record (with "orderNo")
    QJsonArray riders;
    QJsonObject sendFees;
    QJsonArray expressCompanies;
    // Counts dispatches and makes delivery numbers unique; it is saved with the state for that
    // reason.
    int deliveries = 0;
};

// Takes no lock: the constructor calls it before the object is shared, and reset() calls it with
// the mutex held.
void SandboxPackages::Private::load()
{
    const auto read = [this](const char *name) {
        QFile file(QDir(orders.fixturesDir()).filePath(QLatin1String(name)));
        // A file that cannot be opened or parsed reads as an empty object. The tables are then
        // empty and the routes answer as if nothing were configured, without an error.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    };
    const QJsonObject fixture = read("packages.json");
    settings = fixture.value(QStringLiteral("deliveryCompany")).toObject();
    traces = fixture.value(QStringLiteral("traces")).toObject();
    riders = fixture.value(QStringLiteral("riders")).toArray();
    sendFees = fixture.value(QStringLiteral("sendFees")).toObject();
    // The other tables are replaced by assignment, but this one is filled entry by entry, so
    // deliveries made since the last load would survive a reset without the clear.
    cities.clear();
    const QJsonObject city = fixture.value(QStringLiteral("cityDeliveries")).toObject();
    for (auto it = city.begin(); it != city.end(); ++it)
        cities.insert(it.key(), it.value().toObject());
    expressCompanies = read("orderShipping.json").value(QStringLiteral("expressCompanies")).toArray();
    deliveries = 0;
}

// Releases the mutex before returning, which matters because the callers go on to actOnOrder,
// whose lambda locks it again. A number that is not known gives an empty text, and the lookup does
// not add an entry.
QString SandboxPackages::Private::orderOfDelivery(const QString &deliveryNo) const
{
    std::lock_guard lock(mutex);
    return pkgText(cities.value(deliveryNo).value(QStringLiteral("orderNo")));
}

QJsonObject SandboxPackages::Private::companies(const QJsonObject &param) const
{
    if (std::optional<QJsonObject> refusal = orders.refuseRight(param, kPkgOrderRight))
        return *refusal;
    std::lock_guard lock(mutex);
    // Settings are looked up for the acting store alone. A store without an entry still gets a
    // success answer, with the service closed and no companies, and does not take over another
    // store's settings.
    const QJsonObject own = settings.value(pkgText(param.value(QStringLiteral("storeId")))).toObject();
    if (own.isEmpty())
        return pkgSuccess(QJsonObject{{QStringLiteral("openThirdLogistics"), false}, {QStringLiteral("companyList"), QJsonArray()}});
    return pkgSuccess(own);
}

// Expects the caller to hold the mutex, since it changes the counter and `cities`. It fills the
// caller's copy of the package; storing that copy in the record is left to the caller.
void SandboxPackages::Private::dispatch(QJsonObject &package, const QString &orderNo, bool selfDelivery,
                                        const QJsonValue &remark, const QJsonObject &company)
{
    ++deliveries;
    // The last three digits of the order number, then 100 plus the counter in five digits. The
    // first dispatch for order 2026121800000013 gets "CD201300101", and sending the same package
    // again later gets a new number because the counter has moved on.
    const QString number = QStringLiteral("CD2%1%2").arg(orderNo.right(3)).arg(100 + deliveries, 5, 10, QLatin1Char('0'));
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const QString time = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The order number is kept in the record so that orderOfDelivery can get from a delivery
    // number to its order; cityDetail takes it out before answering.
    QJsonObject city{{QStringLiteral("orderNo"), orderNo}};
    package.insert(QStringLiteral("deliveryNo"), number);
    package.insert(QStringLiteral("packageStatus"), 2);
    package.insert(QStringLiteral("logisticsStatus"), kPkgOnTheWay);
    package.insert(QStringLiteral("deliveryTime"), QString::number(now));
    package.insert(QStringLiteral("needRepeatDelivery"), false);
    package.insert(QStringLiteral("deliveryType"), kPkgCityOrder);
    package.remove(QStringLiteral("logisticsMessage"));
    // The merchant's own delivery offers confirmation only. Since operate() asks the package for
    // operations 27 and 28, cancelling and tipping are refused for it without a check of their
    // own.
    if (selfDelivery) {
        package.insert(QStringLiteral("deliveryMethod"), kPkgByOwnRider);
        package.insert(QStringLiteral("deliveryCompanyName"), QStringLiteral("商家自配送"));
        package.insert(QStringLiteral("deliveryCompanyCode"), QString());
        package.insert(QStringLiteral("operationList"), QJsonArray{pkgOperation(11, QStringLiteral("确认送达"))});
        if (remark.isString())
            package.insert(QStringLiteral("deliveryRemark"), remark.toString());
        city.insert(QStringLiteral("deliveryCompanyName"), QStringLiteral("商家自配送"));
        city.insert(QStringLiteral("actionList"), QJsonArray{QJsonObject{{QStringLiteral("actionName"), QStringLiteral("商家自配送，配送中")},
                                                                         {QStringLiteral("time"), time},
                                                                         {QStringLiteral("actionTime"), QString::number(now)}}});
    } else {
        const QString name = pkgText(company.value(QStringLiteral("deliveryCompanyName")));
        package.insert(QStringLiteral("deliveryMethod"), kPkgByService);
        package.insert(QStringLiteral("deliveryCompanyName"), name);
        package.insert(QStringLiteral("deliveryCompanyCode"), pkgText(company.value(QStringLiteral("deliveryCompanyCode"))));
        package.insert(QStringLiteral("operationList"), QJsonArray{pkgOperation(11, QStringLiteral("确认送达")),
                                                                   pkgOperation(27, QStringLiteral("取消配送")),
                                                                   pkgOperation(28, QStringLiteral("加小费"))});
        city.insert(QStringLiteral("deliveryCompanyName"), name);
        if (!riders.isEmpty()) {
            // Riders take turns by the counter, which was already raised above, hence the minus
            // one: with two riders the dispatches 1, 2, 3 get the entries 0, 1, 0.
            const QJsonObject rider = riders.at((deliveries - 1) % riders.size()).toObject();
            for (auto it = rider.begin(); it != rider.end(); ++it)
                city.insert(it.key(), it.value());
        }
        // Copied after the rider's fields, so on an equal key the fee table wins.
        for (auto it = sendFees.begin(); it != sendFees.end(); ++it)
            city.insert(it.key(), it.value());
        // Steps are listed newest first: the rider's acceptance stands before the merchant's
        // request. operate() prepends its steps to keep that order.
        city.insert(QStringLiteral("actionList"), QJsonArray{QJsonObject{{QStringLiteral("actionName"), QStringLiteral("骑手已接单")},
                                                                         {QStringLiteral("time"), time},
                                                                         {QStringLiteral("actionTime"), QString::number(now)}},
                                                             QJsonObject{{QStringLiteral("actionName"), QStringLiteral("商家已发单，等待骑手接单")},
                                                                         {QStringLiteral("time"), time},
                                                                         {QStringLiteral("actionTime"), QString::number(now)}}});
    }
    package.insert(QStringLiteral("keyValues"), pkgCityRows(package));
    cities.insert(number, city);
}

// Three ways to choose packages meet here: sending cancelled ones again (isRecreate), sending one
// waiting package by its id, or packing and sending a whole order that has no package yet. Each
// refusal returns before the record is written, so a failed request leaves the order unchanged.
QJsonObject SandboxPackages::Private::create(const QJsonObject &param)
{
    const QJsonArray list = param.value(QStringLiteral("orderList")).toArray();
    if (list.size() != 1 || !list.first().isObject())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("请选择一个要配送的订单"));
    const QJsonValue recreateValue = param.value(QStringLiteral("isRecreate"));
    const QJsonValue selfValue = param.value(QStringLiteral("selfDelivery"));
    // Both flags have to be JSON booleans. A missing one, or 1 or "true" as text, is refused here
    // instead of being read as false, which would choose the wrong kind of delivery.
    if (!recreateValue.isBool() || !selfValue.isBool())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("缺少配送方式"));
    const bool recreate = recreateValue.toBool();
    const bool selfDelivery = selfValue.toBool();
    const QJsonObject entry = list.first().toObject();
    const QString packageId = pkgText(entry.value(QStringLiteral("deliveryOrderId")));
    // actOnOrder takes the order number from the top level of its parameters, but this request
    // carries it inside "orderList", so it is copied up. The acting "storeId" stays as sent.
    QJsonObject onOrder = param;
    onOrder.insert(QStringLiteral("orderNo"), pkgText(entry.value(QStringLiteral("orderNo"))));
    const QString acting = pkgText(param.value(QStringLiteral("storeId")));

    return orders.actOnOrder(onOrder, kPkgOrderRight, [&](QJsonObject &record) -> QJsonObject {
        if (!pkgCityOrder(record))
            return pkgError(CityCode, QStringLiteral("该订单不是同城配送订单"));
        const qint64 status = pkgNumber(record.value(QStringLiteral("orderStatus")));
        if (status != kPkgToShip && status != kPkgDelivering)
            return pkgError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
        std::lock_guard lock(mutex);
        QJsonObject company;
        if (!selfDelivery) {
            const QJsonObject own = settings.value(acting).toObject();
            const QJsonArray list = own.value(QStringLiteral("companyList")).toArray();
            if (!own.value(QStringLiteral("openThirdLogistics")).toBool() || list.isEmpty())
                return pkgError(NoServiceCode, QStringLiteral("门店未开通同城配送服务，请选择自己配送"));
            // The first company stands in when none is marked; otherwise the first one with
            // isDefault wins, wherever it is in the list.
            company = list.first().toObject();
            for (const QJsonValue &value : list) {
                if (value.toObject().value(QStringLiteral("isDefault")).toBool()) {
                    company = value.toObject();
                    break;
                }
            }
        }
        const QString orderNo = pkgText(record.value(QStringLiteral("orderNo")));
        QJsonArray packages = pkgPackages(record);
        QList<qsizetype> chosen;
        if (recreate) {
            // A named package is taken alone; without an id, all packages flagged for another
            // delivery are sent in one request, each getting a number of its own.
            if (!packageId.isEmpty()) {
                const qsizetype index = pkgIndexOf(packages, "id", packageId);
                if (index < 0)
                    return pkgError(PackageCode, QStringLiteral("包裹不存在"));
                chosen << index;
            } else {
                for (qsizetype i = 0; i < packages.size(); ++i) {
                    if (packages.at(i).toObject().value(QStringLiteral("needRepeatDelivery")).toBool())
                        chosen << i;
                }
                if (chosen.isEmpty())
                    return pkgError(CityCode, QStringLiteral("该订单没有需要重新发单的包裹"));
            }
            // Needed for a package named by its id, which has not been checked for the flag yet.
            // It runs over all chosen packages before the first is dispatched.
            for (const qsizetype index : chosen) {
                if (!packages.at(index).toObject().value(QStringLiteral("needRepeatDelivery")).toBool())
                    return pkgError(CityCode, QStringLiteral("该包裹无需重新发单"));
            }
        } else if (!packageId.isEmpty()) {
            const qsizetype index = pkgIndexOf(packages, "id", packageId);
            if (index < 0)
                return pkgError(PackageCode, QStringLiteral("包裹不存在"));
            // Only a package waiting for delivery (1) can be sent this way. One that was sent and
            // then cancelled stays at 2 and has to come with isRecreate.
            if (pkgNumber(packages.at(index).toObject().value(QStringLiteral("packageStatus"))) != 1)
                return pkgError(CityCode, pkgCycle(record) ? QStringLiteral("该期不在待配送状态") : QStringLiteral("该包裹不在待配送状态"));
            chosen << index;
        } else {
            // The whole order: possible only while no package is formed.
            if (pkgCycle(record))
                return pkgError(CityCode, QStringLiteral("请选择要配送的期数"));
            if (!packages.isEmpty())
                return pkgError(CityCode, QStringLiteral("请选择要配送的包裹"));
            // The units are counted with the same conditions by which the loop below skips lines,
            // so at least one line ends up in the package.
            if (status != kPkgToShip || pkgOwnUnitsLeft(record) == 0)
                return pkgError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
            // A copy: if a line under after-sale is met halfway, the return drops the lines
            // already changed, and the record keeps its units.
            QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
            QJsonArray packed;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QJsonObject line = lines.at(i).toObject();
                const qint64 units = pkgNumber(line.value(QStringLiteral("unDeliverySkuNum")));
                // Distribution lines and fully shipped ones are passed over before the after-sale
                // test, so an after-sale on such a line does not stop the delivery.
                if (pkgNumber(line.value(QStringLiteral("goodsSourceType"))) == 2 || units <= 0)
                    continue;
                if (pkgNumber(line.value(QStringLiteral("rightsStatus"))) != 0)
                    return pkgError(CityCode, QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
                line.insert(QStringLiteral("unDeliverySkuNum"), 0);
                // The line adds up everything shipped, while the package shows just its own units.
                // A line with 1 shipped and 2 to ship ends at 3 and 0, and its copy in the package
                // has deliverySkuNum 2.
                line.insert(QStringLiteral("deliverySkuNum"), pkgNumber(line.value(QStringLiteral("deliverySkuNum"))) + units);
                lines.replace(i, line);
                QJsonObject inPackage = line;
                inPackage.insert(QStringLiteral("deliverySkuNum"), units);
                inPackage.remove(QStringLiteral("unDeliverySkuNum"));
                packed.append(inPackage);
            }
            record.insert(QStringLiteral("itemList"), lines);
            // The list is empty at this point, so the fixed number 1 in the ids and packageNum
            // cannot clash within the order. Order 2026121800000013 gets the package id
            // "D201300001". No packageStatus is set here; dispatch() sets it to 2.
            packages.append(QJsonObject{{QStringLiteral("id"), QStringLiteral("D2%1%2").arg(orderNo.right(3)).arg(1, 5, 10, QLatin1Char('0'))},
                                        {QStringLiteral("referId"), QStringLiteral("RF2%1%2").arg(orderNo.right(3)).arg(1, 5, 10, QLatin1Char('0'))},
                                        {QStringLiteral("packageNum"), 1},
                                        {QStringLiteral("packageName"), QString()},
                                        {QStringLiteral("isSplitPackage"), false},
                                        {QStringLiteral("expectDeliveryTime"), pkgText(record.value(QStringLiteral("expectDeliveryTime")))},
                                        {QStringLiteral("itemList"), packed}});
            chosen << packages.size() - 1;
        }
        // The order within the loop matters: dispatch() sets the packageStatus that pkgSyncPeriod
        // copies to the period. The order itself is refreshed once, after all chosen packages are
        // stored.
        for (const qsizetype index : chosen) {
            QJsonObject package = packages.at(index).toObject();
            dispatch(package, orderNo, selfDelivery, param.value(QStringLiteral("remark")), company);
            packages.replace(index, package);
            pkgSetPackages(record, packages);
            pkgSyncPeriod(record, package);
        }
        refreshCityOrder(record);
        return pkgSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

QJsonObject SandboxPackages::Private::cityDetail(const QJsonObject &param)
{
    const QString number = pkgText(param.value(QStringLiteral("deliveryOrderNo")));
    if (number.isEmpty())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("缺少配送单号"));
    // The request names just the delivery, so the order is found first and then checked as in the
    // other routes. For an unknown number there is no order to act on; the store's right is then
    // tested directly, so that a missing right is still reported ahead of an unknown delivery.
    const QString orderNo = orderOfDelivery(number);
    if (orderNo.isEmpty()) {
        if (std::optional<QJsonObject> refusal = orders.refuseRight(param, kPkgOrderRight))
            return *refusal;
        return pkgError(DeliveryCode, QStringLiteral("配送单不存在"));
    }
    QJsonObject onOrder = param;
    onOrder.insert(QStringLiteral("orderNo"), orderNo);
    return orders.actOnOrder(onOrder, kPkgOrderRight, [&](QJsonObject &) -> QJsonObject {
        std::lock_guard lock(mutex);
        QJsonObject data = cities.value(number);
        data.remove(QStringLiteral("orderNo"));
        data.insert(QStringLiteral("deliveryOrderNo"), number);
        // The answer carries the list in any case, so a record without steps shows as an empty
        // history.
        if (!data.contains(QStringLiteral("actionList")))
            data.insert(QStringLiteral("actionList"), QJsonArray());
        return pkgSuccess(data);
    });
}

QJsonObject SandboxPackages::Private::operate(const QJsonObject &param)
{
    const QString number = pkgText(param.value(QStringLiteral("deliveryOrderNo")));
    const qint64 type = pkgNumber(param.value(QStringLiteral("operateType")));
    if (number.isEmpty())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("缺少配送单号"));
    // 27 cancels the delivery and 28 adds a tip. Confirming (11) and sending again (9) are
    // operations of a package too, but they do not come through this route.
    if (type != 27 && type != 28)
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("不支持的配送操作"));
    const QString orderNo = orderOfDelivery(number);
    if (orderNo.isEmpty()) {
        if (std::optional<QJsonObject> refusal = orders.refuseRight(param, kPkgOrderRight))
            return *refusal;
        return pkgError(DeliveryCode, QStringLiteral("配送单不存在"));
    }
    QJsonObject onOrder = param;
    onOrder.insert(QStringLiteral("orderNo"), orderNo);
    return orders.actOnOrder(onOrder, kPkgOrderRight, [&](QJsonObject &record) -> QJsonObject {
        QJsonArray packages = pkgPackages(record);
        // A package holds only its latest delivery number. After "CD201300101" was cancelled and
        // sent again as "CD201300102", the first number still has its record in `cities`, but no
        // package carries it, and the request is refused as outdated.
        const qsizetype index = pkgIndexOf(packages, "deliveryNo", number);
        if (index < 0)
            return pkgError(DeliveryCode, QStringLiteral("配送单已失效，请刷新后重试"));
        QJsonObject package = packages.at(index).toObject();
        if (!pkgOffers(package, type))
            return pkgError(RiderCode, type == 27 ? QStringLiteral("该配送单当前不能取消") : QStringLiteral("该配送单当前不能加小费"));
        // Checked before anything is changed. It has a value whenever the type is 28, which the
        // tip branch below relies on when it reads *tip.
        std::optional<qint64> tip;
        if (type == 28) {
            tip = pkgTipCents(param.value(QStringLiteral("tipFee")));
            if (!tip)
                return pkgError(TipCode, QStringLiteral("小费金额须大于0，最多两位小数"));
        }
        std::lock_guard lock(mutex);
        QJsonObject city = cities.value(number);
        QJsonArray steps = city.value(QStringLiteral("actionList")).toArray();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        const QString time = QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The flag set here is what create() asks for with isRecreate. Replacing the operations by
        // 9 alone removes 11, 27 and 28, so the delivery can no longer be confirmed, tipped or
        // cancelled twice. packageStatus stays 2.
        if (type == 27) {
            package.insert(QStringLiteral("needRepeatDelivery"), true);
            package.insert(QStringLiteral("logisticsStatus"), kPkgRiderCancelled);
            package.insert(QStringLiteral("logisticsMessage"), QStringLiteral("商家已取消配送，请重新发单"));
            package.insert(QStringLiteral("operationList"), QJsonArray{pkgOperation(9, QStringLiteral("重新配送"))});
            // The rider's name and phone go, because nobody is delivering any more; the other
            // fields of the record, fees included, stay.
            city.remove(QStringLiteral("deliveryStaffName"));
            city.remove(QStringLiteral("deliveryStaffPhoneNum"));
            city.insert(QStringLiteral("abnormalDesc"), QStringLiteral("商家已取消配送"));
            steps.prepend(QJsonObject{{QStringLiteral("actionName"), QStringLiteral("商家已取消配送")},
                                      {QStringLiteral("time"), time},
                                      {QStringLiteral("actionTime"), QString::number(now)}});
        } else {
            // Fees are kept in cents so that sums stay exact; the record shows yuan.
            const auto cents = [&city](const char *key) {
                // Rounding is needed because 4.35 * 100 is slightly below 435 in a double and
                // would be cut to 434. Text that is no number counts as 0, so the first tip works
                // on a record without fees.
                return qRound64(pkgText(city.value(QLatin1String(key))).toDouble() * 100);
            };
            // Tips add up over repeated requests: 4.35 already given and 2.5 now make 435 + 250 =
            // 685 cents, shown as "6.85". The lowest and highest fee are raised by the same
            // amount, but stored as numbers, not as text.
            const qint64 total = cents("tipFee") + *tip;
            city.insert(QStringLiteral("tipFee"), pkgYuan(total));
            city.insert(QStringLiteral("minTipFee"), double(cents("minTipFee") + *tip) / 100);
            city.insert(QStringLiteral("maxTipFee"), double(cents("maxTipFee") + *tip) / 100);
            steps.prepend(QJsonObject{{QStringLiteral("actionName"), QStringLiteral("商家加小费 %1 元").arg(pkgYuan(*tip))},
                                      {QStringLiteral("time"), time},
                                      {QStringLiteral("actionTime"), QString::number(now)}});
        }
        city.insert(QStringLiteral("actionList"), steps);
        cities.insert(number, city);
        // A tip leaves the package itself unchanged; it is stored again all the same, so both
        // branches share the steps that follow.
        packages.replace(index, package);
        pkgSetPackages(record, packages);
        pkgSyncPeriod(record, package);
        refreshCityOrder(record);
        return pkgSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

QJsonObject SandboxPackages::Private::update(const QJsonObject &param)
{
    const QString packageId = pkgText(param.value(QStringLiteral("id")));
    if (packageId.isEmpty())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("缺少包裹"));
    const QJsonValue needValue = param.value(QStringLiteral("isNeedLogistics"));
    // Asked for before pkgFlag, which would read a missing value as false and turn the package
    // into one without logistics.
    if (needValue.isUndefined() || needValue.isNull())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("请选择发货方式"));
    const bool needLogistics = pkgFlag(needValue);
    return orders.actOnOrder(param, kPkgOrderRight, [&](QJsonObject &record) -> QJsonObject {
        QJsonArray packages = pkgPackages(record);
        const qsizetype index = pkgIndexOf(packages, "id", packageId);
        if (index < 0)
            return pkgError(PackageCode, QStringLiteral("包裹不存在"));
        QJsonObject package = packages.at(index).toObject();
        const qint64 method = pkgNumber(package.value(QStringLiteral("deliveryMethod")));
        // Only a sent express package or one sent without logistics can be edited. This keeps out
        // city packages, whose methods are 3 and 4, and packages that have not left yet.
        if (pkgNumber(package.value(QStringLiteral("packageStatus"))) != 2 || (method != 1 && method != 2))
            return pkgError(SandboxOrders::StateChangedCode, QStringLiteral("该包裹不能修改物流"));
        // One distribution line is enough to refuse the whole package, since the waybill belongs
        // to the package and not to a line.
        for (const QJsonValue &line : package.value(QStringLiteral("itemList")).toArray()) {
            if (pkgNumber(line.toObject().value(QStringLiteral("goodsSourceType"))) == 2)
                return pkgError(LogisticsCode, QStringLiteral("分销商品的物流由供应商维护，不能修改"));
        }
        if (needLogistics) {
            const QString code = pkgText(param.value(QStringLiteral("deliveryCompanyCode"))).trimmed();
            const QString waybill = pkgText(param.value(QStringLiteral("deliveryNo"))).trimmed();
            if (code.isEmpty())
                return pkgError(LogisticsCode, QStringLiteral("请选择快递公司"));
            // An empty name after the loop means that the code is not in the fixture's list, or
            // that its entry has no name; both are refused.
            QString name;
            for (const QJsonValue &value : expressCompanies) {
                if (pkgText(value.toObject().value(QStringLiteral("companyCode"))) == code)
                    name = pkgText(value.toObject().value(QStringLiteral("companyName")));
            }
            if (name.isEmpty())
                return pkgError(LogisticsCode, QStringLiteral("快递公司不存在"));
            static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]+$"));
            if (waybill.isEmpty())
                return pkgError(LogisticsCode, QStringLiteral("请输入快递单号"));
            // Letters, digits and hyphens, 1 to 32 characters after trimming. The empty case was
            // answered above with its own message, so this one is about the form.
            if (waybill.size() > kPkgWaybillLimit || !shape.match(waybill).hasMatch())
                return pkgError(LogisticsCode, QStringLiteral("快递单号格式有误"));
            // A name in the request replaces the listed one for display, but the code must still
            // be a known one.
            if (const QString given = pkgText(param.value(QStringLiteral("deliveryCompanyName"))); !given.isEmpty())
                name = given;
            package.insert(QStringLiteral("deliveryMethod"), 1);
            package.insert(QStringLiteral("deliveryCompanyCode"), code);
            package.insert(QStringLiteral("deliveryCompanyName"), name);
            package.insert(QStringLiteral("deliveryNo"), waybill);
            package.insert(QStringLiteral("billType"), QStringLiteral("1"));
        } else {
            package.insert(QStringLiteral("deliveryMethod"), 2);
            package.insert(QStringLiteral("deliveryCompanyCode"), QString());
            package.insert(QStringLiteral("deliveryCompanyName"), QString());
            package.insert(QStringLiteral("deliveryNo"), QString());
        }
        // A new waybill (or none) ends a failed e-waybill's trouble.
        package.insert(QStringLiteral("logisticsStatus"), 1);
        package.remove(QStringLiteral("logisticsMessage"));
        // Operation 22 belongs to the failed e-waybill and is dropped with it. The other
        // operations are kept as they are, and the rows are rebuilt afterwards because they read
        // the fields set above.
        QJsonArray ops;
        for (const QJsonValue &op : package.value(QStringLiteral("operationList")).toArray()) {
            if (pkgNumber(op.toObject().value(QStringLiteral("operationType"))) != 22)
                ops.append(op);
        }
        package.insert(QStringLiteral("operationList"), ops);
        package.insert(QStringLiteral("keyValues"), pkgExpressRows(package));
        packages.replace(index, package);
        pkgSetPackages(record, packages);
        // The order's own waybill and its "查看物流" follow the first package with one.
        QString first;
        // `first` is set on each pass, so it ends as an empty text when no package has a waybill,
        // and the order's own number is then cleared. With the waybills "", "A-1" and "B-2" the
        // order gets "A-1".
        for (const QJsonValue &value : packages) {
            first = pkgText(value.toObject().value(QStringLiteral("deliveryNo")));
            if (!first.isEmpty())
                break;
        }
        record.insert(QStringLiteral("deliveryNo"), first);
        QJsonArray orderOps = record.value(QStringLiteral("operationList")).toArray();
        // Just the parameter of operation 12 is exchanged; its place in the list and the other
        // operations stay.
        for (qsizetype i = 0; i < orderOps.size(); ++i) {
            QJsonObject op = orderOps.at(i).toObject();
            if (pkgNumber(op.value(QStringLiteral("operationType"))) == 12) {
                op.insert(QStringLiteral("parameter"), QJsonObject{{QStringLiteral("deliveryNo"), first}});
                orderOps.replace(i, op);
            }
        }
        record.insert(QStringLiteral("operationList"), orderOps);
        return pkgSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

QJsonObject SandboxPackages::Private::trace(const QJsonObject &param, bool newInterface)
{
    const QString waybill = pkgText(param.value(QStringLiteral("deliveryNo"))).trimmed();
    if (waybill.isEmpty())
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("缺少物流单号"));
    // Each interface has its own spelling of the "latest only" flag; the other one is an error.
    const QString own = newInterface ? QStringLiteral("isQueryLatest") : QStringLiteral("isQueryLastest");
    const QString other = newInterface ? QStringLiteral("isQueryLastest") : QStringLiteral("isQueryLatest");
    if (!param.contains(own) || param.contains(other))
        return pkgError(SandboxOrders::BadRequestCode, QStringLiteral("查询参数有误"));
    // Locks inside the lambda, so that it works both within actOnOrder, where the order state's
    // lock is already held, and on its own below. A waybill without recorded steps is answered
    // with success and an empty list.
    const auto steps = [&]() {
        std::lock_guard lock(mutex);
        return pkgSuccess(QJsonObject{{QStringLiteral("deliveryNo"), waybill},
                                      {QStringLiteral("deliveryCompanyCode"), pkgText(param.value(QStringLiteral("deliveryCompanyCode")))},
                                      {QStringLiteral("itemList"), traces.value(waybill).toArray()}});
    };
    // With an order number the order itself is checked as well, including that the acting store
    // covers it. The old interface, and the new one without an order number, are checked for the
    // store's right alone.
    if (newInterface && !pkgText(param.value(QStringLiteral("orderNo"))).isEmpty())
        return orders.actOnOrder(param, kPkgOrderRight, [&](QJsonObject &) { return steps(); });
    if (std::optional<QJsonObject> refusal = orders.refuseRight(param, kPkgOrderRight))
        return *refusal;
    return steps();
}

SandboxPackages::SandboxPackages(SandboxOrders &orders) : d(std::make_unique<Private>(orders))
{
}

SandboxPackages::~SandboxPackages() = default;

bool SandboxPackages::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kPkgCompanyRoute, kPkgCreateRoute, kPkgCityDetailRoute, kPkgUpdateRoute,
                                      kPkgOldTraceRoute, kPkgOperateApi, kPkgTraceApi};
    return routes.contains(SandboxOrders::route(routeKey));
}

QJsonObject SandboxPackages::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (route == kPkgCompanyRoute)
        return d->companies(param);
    if (route == kPkgCreateRoute)
        return d->create(param);
    if (route == kPkgCityDetailRoute)
        return d->cityDetail(param);
    if (route == kPkgOperateApi)
        return d->operate(param);
    if (route == kPkgUpdateRoute)
        return d->update(param);
    if (route == kPkgTraceApi)
        return d->trace(param, true);
    if (route == kPkgOldTraceRoute)
        return d->trace(param, false);
    // Reached only by a key that handles() does not claim.
    return pkgError("404", QStringLiteral("no such package route"));
}

// Restores the delivery records and the counter only; the packages are part of the order records,
// which SandboxOrders::reset brings back. Resetting one without the other would leave packages and
// delivery records that do not match.
void SandboxPackages::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

QJsonObject SandboxPackages::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject cities;
    for (auto it = d->cities.cbegin(); it != d->cities.cend(); ++it)
        cities.insert(it.key(), it.value());
    // Only what requests change is saved; companies, riders, fees and traces come from the
    // fixtures again. The records keep their "orderNo", without which a restored delivery could
    // not be traced to its order.
    return {{QStringLiteral("cityDeliveries"), cities}, {QStringLiteral("deliveries"), d->deliveries}};
}

void SandboxPackages::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    const QJsonObject cities = state.value(QStringLiteral("cityDeliveries")).toObject();
    // Saved records are laid over those already held, replacing entries with the same number. A
    // value that is not an object is passed over.
    for (auto it = cities.begin(); it != cities.end(); ++it) {
        if (it.value().isObject())
            d->cities.insert(it.key(), it.value().toObject());
    }
    // Without a readable counter the current one stays. Restoring it keeps new numbers apart from
    // saved ones: after 3 saved dispatches the next ends in 00104, not in 00101 again.
    d->deliveries = int(pkgNumber(state.value(QStringLiteral("deliveries")), d->deliveries));
}
