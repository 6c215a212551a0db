/*
 * Ships orders, re-ships exchanges, retries failed packages, and answers the reference queries for
 * companies, services, quotas and addresses. deliver() and retry() pass the request through
 * logistics(), which checks it and returns the package fields, and then write the package into the
 * order record that SandboxOrders::actOnOrder lends them. Orders live in SandboxOrders, while
 * quotas, exchange records and the waybill counter live in Private behind one mutex. That mutex is
 * taken inside the order callback and is not held when actOnOrder is called.
 */
#include "SandboxOrderShipping.h"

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
#include <optional>

namespace {

const QString kSosDetailRoute = QStringLiteral("/ec/order/queryDeliveryDetail");
const QString kSosDeliveryRoute = QStringLiteral("/ec/order/deliveryOrder");
const QString kSosCompanyRoute = QStringLiteral("/ec/basicMsg/expressCompany");
const QString kSosPackageInfoApi = QStringLiteral("VAVIrezorir.order.queryPackageInfo");
const QString kSosExchangeApi = QStringLiteral("VAVIrezorir.rights.deliveryExchange");
const QString kSosRetryApi = QStringLiteral("VAVIrezorir.order.retryExpressOrder");
const QString kSosDefaultApi = QStringLiteral("VAVIrezorir.order.queryDefaultExpress");
const QString kSosServiceApi = QStringLiteral("VAVIrezorir.order.queryExpressService");
const QString kSosQuantityApi = QStringLiteral("VAVIrezorir.order.queryExpressQuantity");
const QString kSosAddressApi = QStringLiteral("VAVIrezorir.order.queryMerchantDeliveryAddress");

const QString kSosOrderRight = QStringLiteral("zoDud#work.order#all");
constexpr qint64 kSosToShip = 20;
constexpr qint64 kSosShipped = 30;
constexpr qint64 kSosSelfPickup = 3;
constexpr int kSosWaybillLimit = 32;

QString sosText(const QJsonValue &value)
{
    return SandboxJsonText::text(value, 17);
}

// Numbers sent as text count too, so " 20 " gives 20. Text that is not a whole number, such as
// "12.5", or that overflows 64 bits gives the fallback.
qint64 sosNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = sosText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// Accepts a JSON boolean, the text "1" and "true" in any letter case; everything else is false,
// including a missing flag.
bool sosFlag(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool();
    const QString text = sosText(value).trimmed();
    return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QJsonObject sosError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

QJsonObject sosSuccess(const QJsonValue &data)
{
    return SandboxJsonText::success(data);
}

// The "parameter" key is left out when there is nothing to pass.
QJsonObject sosOperation(qint64 type, const QString &name, const QJsonObject &parameter = {})
{
    QJsonObject op{{QStringLiteral("uiType"), 1},
                   {QStringLiteral("operationType"), type},
                   {QStringLiteral("permissionCode"), kSosOrderRight},
                   {QStringLiteral("name"), name},
                   {QStringLiteral("url"), QString()}};
    if (!parameter.isEmpty())
        op.insert(QStringLiteral("parameter"), parameter);
    return op;
}

QJsonObject sosRow(const QString &key, const QString &value, qint64 style = 0, const QString &type = QString())
{
    QJsonObject row{{QStringLiteral("key"), key},
                    {QStringLiteral("value"), value},
                    {QStringLiteral("style"), style},
                    {QStringLiteral("cellHeight"), 50},
                    {QStringLiteral("showUnderLine"), true}};
    if (!type.isEmpty())
        row.insert(QStringLiteral("type"), type);
    return row;
}

// --- the order record -----------------------------------------------------------------------

bool sosSelfPickup(const QJsonObject &record)
{
    return sosNumber(record.value(QStringLiteral("deliveryType"))) == kSosSelfPickup;
}

bool sosCycle(const QJsonObject &record)
{
    // A missing promotion reads as 0, so an order without one is handled as an ordinary order.
    return sosNumber(record.value(QStringLiteral("goodsPromotionInfo")).toObject().value(QStringLiteral("promotionType"))) == 2;
}

// Packages sit in a different object for self-pickup orders (delivery type 3). Reading and writing
// both ask here, so they cannot pick different places for one order.
QString sosPackageHolder(const QJsonObject &record)
{
    return sosSelfPickup(record) ? QStringLiteral("selfPickupDetail") : QStringLiteral("logisticsDeliveryDetail");
}

// Returns a copy, and an empty array when any level is missing. Changes reach the order only
// through sosSetPackages.
QJsonArray sosPackages(const QJsonObject &record)
{
    return record.value(QStringLiteral("deliveryDetail")).toObject().value(sosPackageHolder(record)).toObject()
        .value(QStringLiteral("logisticsOrderList")).toArray();
}

// Rebuilds the nesting from the inside out, creating levels that do not exist yet and keeping the
// holder's other fields.
void sosSetPackages(QJsonObject &record, const QJsonArray &packages)
{
    QJsonObject detail = record.value(QStringLiteral("deliveryDetail")).toObject();
    QJsonObject holder = detail.value(sosPackageHolder(record)).toObject();
    holder.insert(QStringLiteral("logisticsOrderList"), packages);
    detail.insert(sosPackageHolder(record), holder);
    if (!detail.contains(QStringLiteral("deliveryType")))
        detail.insert(QStringLiteral("deliveryType"), record.value(QStringLiteral("deliveryType")));
    record.insert(QStringLiteral("deliveryDetail"), detail);
}

// The flat field wins and the nested one fills in when it is empty. A receiver change writes both,
// so either source then gives the same person.
QString sosReceiver(const QJsonObject &record, const char *key)
{
    const QString name = QString::fromLatin1(key);
    const QString flat = sosText(record.value(name));
    if (!flat.isEmpty())
        return flat;
    return sosText(record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("logisticsDeliveryDetail"))
                       .toObject().value(name));
}

// A line without a source type reads as 0 and so counts as the merchant's own.
bool sosOrdinary(const QJsonObject &line)
{
    return sosNumber(line.value(QStringLiteral("goodsSourceType"))) != 2;
}

qint64 sosUnitsLeft(const QJsonObject &line)
{
    return sosNumber(line.value(QStringLiteral("unDeliverySkuNum")));
}

// Units still to ship on the merchant's own lines (distribution lines are the supplier's).
qint64 sosOwnUnitsLeft(const QJsonObject &record)
{
    qint64 left = 0;
    for (const QJsonValue &line : record.value(QStringLiteral("itemList")).toArray()) {
        // A negative count is taken as 0 so that it cannot hide units of another line. Own lines
        // with 3 and -1 left beside a distribution line with 5 left give 3.
        if (sosOrdinary(line.toObject()))
            left += qMax<qint64>(0, sosUnitsLeft(line.toObject()));
    }
    return left;
}

// The ship detail of the order as its record now stands.
QJsonObject sosShipDetail(const QJsonObject &record, std::optional<qint64> packageStatus, bool splitAsNumber)
{
    QJsonArray lines;
    for (const QJsonValue &value : record.value(QStringLiteral("itemList")).toArray()) {
        QJsonObject line = value.toObject();
        // Lines with nothing left to ship drop out, and distribution lines with units left stay in
        // the list.
        if (sosUnitsLeft(line) <= 0)
            continue;
        line.insert(QStringLiteral("unDeliverySkuNum"), sosUnitsLeft(line));
        // Only the answer's copy gets this default; the order record is not touched.
        if (!line.contains(QStringLiteral("rightsStatus")))
            line.insert(QStringLiteral("rightsStatus"), 0);
        lines.append(line);
    }
    QJsonArray packages;
    for (const QJsonValue &value : sosPackages(record)) {
        // Without a status every package is listed. With one, a package lacking the field reads as
        // 0 and so matches a filter of 0.
        if (!packageStatus || sosNumber(value.toObject().value(QStringLiteral("packageStatus"))) == *packageStatus)
            packages.append(value);
    }
    const bool split = record.value(QStringLiteral("canSplitPackage")).toBool();
    const QString name = sosReceiver(record, "receiverName");
    const QString mobile = sosReceiver(record, "receiverMobile");
    const QString address = sosReceiver(record, "receiverAddress");
    QJsonArray rows;
    rows.append(sosRow(QStringLiteral("订单编号"), sosText(record.value(QStringLiteral("orderNo"))), 0, QStringLiteral("copy")));
    if (!name.isEmpty())
        rows.append(sosRow(QStringLiteral("收货人"), name));
    if (!mobile.isEmpty())
        rows.append(sosRow(QStringLiteral("手机号码"), mobile, 0, QStringLiteral("tel")));
    if (!address.isEmpty())
        rows.append(sosRow(QStringLiteral("收货地址"), address));
    // The two detail routes differ in the type of "canSplitPackage": a number for the package info
    // route, a boolean for the other.
    return {{QStringLiteral("orderNo"), sosText(record.value(QStringLiteral("orderNo")))},
            {QStringLiteral("orderSource"), sosNumber(record.value(QStringLiteral("orderSource")))},
            {QStringLiteral("canSplitPackage"), splitAsNumber ? QJsonValue(split ? 1 : 0) : QJsonValue(split)},
            {QStringLiteral("logisticsOrderList"), packages},
            {QStringLiteral("unDeliveryGoodsList"), lines},
            {QStringLiteral("keyValues"), rows},
            {QStringLiteral("expectDeliveryTime"), sosText(record.value(QStringLiteral("expectDeliveryTime")))},
            {QStringLiteral("receiverName"), name},
            {QStringLiteral("receiverMobile"), mobile},
            {QStringLiteral("receiverAddress"), address}};
}

// The rows of the self-pickup stock-up page.
QJsonObject sosPackageRows(const QJsonObject &record)
{
    const QJsonObject site = record.value(QStringLiteral("deliveryDetail")).toObject().value(QStringLiteral("selfPickupDetail")).toObject();
    QJsonArray rows;
    rows.append(sosRow(QStringLiteral("订单编号"), sosText(record.value(QStringLiteral("orderNo"))), 0, QStringLiteral("copy")));
    if (const QString name = sosText(site.value(QStringLiteral("selfPickupSiteName"))); !name.isEmpty())
        rows.append(sosRow(QStringLiteral("自提点"), name));
    if (const QString phone = sosText(site.value(QStringLiteral("selfPickupMobile"))); !phone.isEmpty())
        rows.append(sosRow(QStringLiteral("自提点电话"), phone, 0, QStringLiteral("tel")));
    rows.append(sosRow(QStringLiteral("备货数量"), QString(), -1));
    rows.append(sosRow(QStringLiteral("备注"), QString(), -2));
    // The rows of each package, in package order, where the packages carry their own.
    QJsonArray packageRows;
    const QJsonArray packages = sosPackages(record);
    // One package with its own rows is enough to make the list appear.
    const bool ownRows = std::any_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
        return value.toObject().contains(QStringLiteral("keyValues"));
    });
    if (ownRows) {
        // Packages without rows still get an entry with an empty array, so entry i always belongs
        // to package i.
        for (const QJsonValue &value : packages)
            packageRows.append(QJsonObject{{QStringLiteral("keyValues"), value.toObject().value(QStringLiteral("keyValues")).toArray()}});
    }
    return {{QStringLiteral("keyValues"), rows}, {QStringLiteral("logisticsOrderList"), packageRows}};
}

} // namespace

// The mutex guards everything below it except the orders reference, which must outlive this
// object. Order work takes the lock inside the actOnOrder callback, so the order comes first and
// the mutex second; new code must keep that sequence to avoid a deadlock.
struct SandboxOrderShipping::Private
{
    // Loading needs no lock here, since no other thread can reach the object during construction.
    explicit Private(SandboxOrders &o) : orders(o) { load(); }

    void load();
    QJsonObject detail(const QJsonObject &param, bool packageInfo);
    QJsonObject deliver(const QJsonObject &param);
    QJsonObject exchange(const QJsonObject &param);
    QJsonObject retry(const QJsonObject &param);
    QJsonObject companies(const QJsonObject &param) const;
    QJsonObject defaultExpress() const;
    QJsonObject service(const QJsonObject &param) const;
    QJsonObject addresses(const QJsonObject &param) const;

    // The logistics of a ship or retry, checked; on success the package fields it sets. An
    // e-waybill of bill type 2 takes one unit of its quota only when `take` is set.
    struct Logistics
    {
        QJsonObject fields;
        QString quotaKey; // the quota an e-waybill of bill type 2 uses
        QString refusal;
        // Null means accepted. Callers test this and not the message, and must ignore the fields
        // when it is set.
        const char *code = nullptr;
    };
    // Reads the quotas, so the caller must hold the mutex, and keep it until the unit is spent.
    Logistics logistics(const QJsonObject &param, const QString &orderNo) const;
    std::optional<QJsonObject> company(const QString &code, qint64 billType) const;
    bool knownCompany(const QString &code) const;
    QString nextWaybill(const QString &code);

    SandboxOrders &orders;
    mutable std::mutex mutex;
    QJsonArray companyList;
    QJsonObject services;
    QJsonObject fixtureQuotas;
    QHash<QString, int> quotas; // "channel/account" -> units left
    QJsonArray addressList;
    QJsonObject defaults;
    QHash<QString, QJsonObject> exchanges; // exchange id -> its record (with "shipped")
    // Each function may be empty, in which case exchange() falls back on the fixture's own
    // exchange records.
    ExchangeKeeper exchangeKeeper;
    // Counts the numbers issued so far and is saved with the state, so a restored sandbox goes on
    // from the last one.
    int waybills = 0;
};

// Serves both construction and reset(). A missing or broken fixture leaves every list empty, so
// shipping with a company is then refused as unknown, while shipping without logistics still
// works.
void SandboxOrderShipping::Private::load()
{
    QFile file(QDir(orders.fixturesDir()).filePath(QStringLiteral("orderShipping.json")));
    QJsonObject fixture;
    if (file.open(QIODevice::ReadOnly))
        fixture = QJsonDocument::fromJson(file.readAll()).object();
    companyList = fixture.value(QStringLiteral("expressCompanies")).toArray();
    services = fixture.value(QStringLiteral("expressServices")).toObject();
    fixtureQuotas = fixture.value(QStringLiteral("expressQuantities")).toObject();
    addressList = fixture.value(QStringLiteral("deliveryAddresses")).toArray();
    defaults = fixture.value(QStringLiteral("defaultExpress")).toObject();
    // Cleared first so that a reset brings spent quotas back to the fixture's counts and drops
    // keys added by a restore.
    quotas.clear();
    for (auto it = fixtureQuotas.begin(); it != fixtureQuotas.end(); ++it)
        quotas.insert(it.key(), int(sosNumber(it.value())));
    exchanges.clear();
    for (const QJsonValue &value : fixture.value(QStringLiteral("exchanges")).toArray()) {
        QJsonObject exchange = value.toObject();
        // Every exchange starts unshipped whatever the fixture says. If an id appears twice, the
        // later entry replaces the earlier.
        exchange.insert(QStringLiteral("shipped"), false);
        exchanges.insert(sosText(exchange.value(QStringLiteral("exchangeRightsId"))), exchange);
    }
    waybills = 0;
}

// Code and bill type must both match, because one company can be listed once for each bill type
// with different accounts. The first match wins.
std::optional<QJsonObject> SandboxOrderShipping::Private::company(const QString &code, qint64 billType) const
{
    for (const QJsonValue &value : companyList) {
        const QJsonObject entry = value.toObject();
        if (sosText(entry.value(QStringLiteral("companyCode"))) == code
            && sosNumber(entry.value(QStringLiteral("billTypeId"))) == billType)
            return entry;
    }
    return std::nullopt;
}

// The bill type does not matter here: a typed waybill number only needs a company that is on the
// list.
bool SandboxOrderShipping::Private::knownCompany(const QString &code) const
{
    return std::any_of(companyList.begin(), companyList.end(), [&code](const QJsonValue &value) {
        return sosText(value.toObject().value(QStringLiteral("companyCode"))) == code;
    });
}

// The counter rises before use, so the first number for code "ABC" is "ABC8800000001". One counter
// serves all companies. The caller must hold the mutex.
QString SandboxOrderShipping::Private::nextWaybill(const QString &code)
{
    ++waybills;
    return code + QStringLiteral("%1").arg(8800000000LL + waybills);
}

// Checks everything the request says about logistics and builds the matching package fields
// without changing any state. It can therefore be followed by further refusals in deliver()
// without a unit or a waybill number being lost.
SandboxOrderShipping::Private::Logistics SandboxOrderShipping::Private::logistics(const QJsonObject &param,
                                                                                  const QString &orderNo) const
{
    Logistics result;
    // Fields gathered before the refusal may still be in the result, so the code alone tells
    // whether they count.
    const auto refuse = [&result](const char *code, const QString &message) {
        result.code = code;
        result.refusal = message;
        return result;
    };
    // The blanks are deliberate values: laid over an existing package, they clear the company and
    // number of an earlier attempt.
    if (!sosFlag(param.value(QStringLiteral("isNeedLogistics")))) {
        result.fields = {{QStringLiteral("deliveryMethod"), 2},
                         {QStringLiteral("deliveryCompanyName"), QString()},
                         {QStringLiteral("deliveryCompanyCode"), QString()},
                         {QStringLiteral("deliveryNo"), QString()}};
        return result;
    }
    const QString code = sosText(param.value(QStringLiteral("deliveryCompanyCode"))).trimmed();
    if (code.isEmpty())
        return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("请选择快递公司"));
    if (!knownCompany(code))
        return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("快递公司不存在"));
    // The name sent by the client is used as it is. Only the e-waybill branch fills in a missing
    // one, from the company entry.
    QString name = sosText(param.value(QStringLiteral("deliveryCompanyName")));
    result.fields = {{QStringLiteral("deliveryMethod"), 1}, {QStringLiteral("deliveryCompanyCode"), code}};

    const QJsonValue extraValue = param.value(QStringLiteral("expressExtraInfo"));
    // Null means the same as a missing key. Any other value leads to the e-waybill branch, where
    // something that is not an object reads as bill type 0 and is refused.
    if (extraValue.isUndefined() || extraValue.isNull()) {
        // A typed (or scanned) waybill number.
        const QString waybill = sosText(param.value(QStringLiteral("deliveryNo"))).trimmed();
        static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]+$"));
        if (waybill.isEmpty())
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("请输入快递单号"));
        // Exactly 32 characters pass and 33 do not. "AB-123" has a valid shape, while "AB 123"
        // fails because of the space.
        if (waybill.size() > kSosWaybillLimit || !shape.match(waybill).hasMatch())
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("快递单号格式有误"));
        result.fields.insert(QStringLiteral("deliveryNo"), waybill);
        // Bill type "1" marks a typed number, which deliver() reads as a sign not to issue one.
        result.fields.insert(QStringLiteral("billType"), QStringLiteral("1"));
    } else {
        const QJsonObject extra = extraValue.toObject();
        const qint64 billType = sosNumber(extra.value(QStringLiteral("billTypeId")));
        if (billType != 2 && billType != 3)
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("面单类型有误"));
        // A company known for typed numbers, or for the other e-waybill type, is still refused
        // without an entry for this bill type.
        const std::optional<QJsonObject> entry = company(code, billType);
        if (!entry)
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("该快递公司未开通电子面单"));
        // Both sides are compared as numbers, so an account sent as "7" matches a fixture entry of
        // 7.
        if (sosNumber(extra.value(QStringLiteral("accountId"))) != sosNumber(entry->value(QStringLiteral("accountId"))))
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("电子面单账号有误"));
        // The fixture keys services by code and bill type, such as "ABC_2" for company "ABC" with
        // type 2.
        const QJsonObject serviceOf = services.value(QStringLiteral("%1_%2").arg(code).arg(billType)).toObject();
        const QJsonArray types = serviceOf.value(QStringLiteral("expressServiceTypeList")).toArray();
        const QString serviceType = sosText(extra.value(QStringLiteral("expressServiceType")));
        // A company that lists no service types needs no choice, so the check is skipped and
        // whatever was sent is kept.
        if (!types.isEmpty()) {
            const bool offered = std::any_of(types.begin(), types.end(), [&serviceType](const QJsonValue &type) {
                return sosText(type.toObject().value(QStringLiteral("expressServiceType"))) == serviceType;
            });
            if (serviceType.isEmpty())
                return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("请选择服务类型"));
            if (!offered)
                return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("服务类型不存在"));
        }
        const QJsonObject sender = extra.value(QStringLiteral("logisticsSender")).toObject();
        const QString senderId = sosText(sender.value(QStringLiteral("id")));
        std::optional<QJsonObject> address;
        // Only the id is taken from the request. The address stored on the package is the
        // merchant's own entry, and the last one wins if an id repeats.
        for (const QJsonValue &value : addressList) {
            if (sosText(value.toObject().value(QStringLiteral("id"))) == senderId)
                address = value.toObject();
        }
        if (senderId.isEmpty() || !address)
            return refuse(SandboxOrderShipping::LogisticsCode, QStringLiteral("请选择发货地址"));
        // Type 3 leaves the key empty, which is how the callers know that no quota unit is to be
        // spent.
        if (billType == 2) {
            result.quotaKey = QStringLiteral("%1/%2").arg(sosText(entry->value(QStringLiteral("channelCode"))))
                                  .arg(sosNumber(entry->value(QStringLiteral("accountId"))));
            // An unknown account reads as 0 and is refused like a used-up one. The unit is only
            // checked here; the caller takes it once nothing else can refuse.
            if (quotas.value(result.quotaKey) <= 0)
                return refuse(SandboxOrderShipping::NoQuotaCode, QStringLiteral("电子面单余量不足，请充值后再发货"));
        }
        if (name.isEmpty())
            name = sosText(entry->value(QStringLiteral("companyName")));
        result.fields.insert(QStringLiteral("billType"), QString::number(billType));
        result.fields.insert(QStringLiteral("expressServiceType"), serviceType);
        result.fields.insert(QStringLiteral("logisticsSender"), *address);
        result.fields.insert(QStringLiteral("senderAddress"), sosText(address->value(QStringLiteral("address"))));
        result.fields.insert(QStringLiteral("deliveryNo"), QString()); // issued when the package is made
    }
    result.fields.insert(QStringLiteral("deliveryCompanyName"), name);
    Q_UNUSED(orderNo)
    return result;
}

QJsonObject SandboxOrderShipping::Private::detail(const QJsonObject &param, bool packageInfo)
{
    const QJsonValue statusValue = param.value(QStringLiteral("packageStatus"));
    // An optional keeps "no filter" apart from a filter for status 0, which is a valid request.
    std::optional<qint64> status;
    if (!statusValue.isUndefined() && !statusValue.isNull() && !sosText(statusValue).isEmpty())
        status = sosNumber(statusValue);
    return orders.actOnOrder(param, kSosOrderRight, [&](QJsonObject &record) {
        QJsonObject answer = sosSuccess(sosShipDetail(record, status, packageInfo));
        // The rows go on the envelope itself, beside "data" and not within it.
        if (packageInfo)
            answer.insert(QStringLiteral("keyvalueData"), sosPackageRows(record));
        return answer;
    });
}

// Works in two stages: first every check, on local copies of packages and lines, then the writes
// to the quota, the counter and the record. A new check belongs in the first stage, or a refused
// ship would already have spent something.
QJsonObject SandboxOrderShipping::Private::deliver(const QJsonObject &param)
{
    return orders.actOnOrder(param, kSosOrderRight, [&](QJsonObject &record) -> QJsonObject {
        // Only orders at 20 pass, and self-pickup orders are turned away even there.
        if (sosNumber(record.value(QStringLiteral("orderStatus"))) != kSosToShip || sosSelfPickup(record))
            return sosError(SandboxOrders::StateChangedCode, QStringLiteral("订单状态已变更，请刷新后重试"));
        const QString orderNo = sosText(record.value(QStringLiteral("orderNo")));
        const bool needLogistics = sosFlag(param.value(QStringLiteral("isNeedLogistics")));
        if (!needLogistics && sosNumber(record.value(QStringLiteral("orderSource"))) == 201)
            return sosError(LogisticsCode, QStringLiteral("分销订单须填写物流信息"));

        // Held until the callback ends, so the quota seen by logistics() is still there when the
        // unit is taken. Two ships at once cannot both use the last one.
        std::lock_guard lock(mutex);
        Logistics sent = logistics(param, orderNo);
        if (sent.code)
            return sosError(sent.code, sent.refusal);

        QJsonArray packages = sosPackages(record);
        QJsonArray lines = record.value(QStringLiteral("itemList")).toArray();
        const bool split = sosFlag(param.value(QStringLiteral("isSplitPackage")));
        const QString packageId = sosText(param.value(QStringLiteral("deliveryOrderId")));
        // -1 means that no existing package is meant, and the ship then appends a new one.
        qsizetype packageIndex = -1;
        for (qsizetype i = 0; i < packages.size(); ++i) {
            if (!packageId.isEmpty() && sosText(packages.at(i).toObject().value(QStringLiteral("id"))) == packageId)
                packageIndex = i;
        }
        // A named package that does not exist is refused, as quietly making a new one would leave
        // the caller's package unsent.
        if (!packageId.isEmpty() && packageIndex < 0)
            return sosError(PackageCode, QStringLiteral("包裹不存在"));

        QJsonObject package;
        if (sosCycle(record)) {
            // A cycle purchase ships one period, named by its package.
            if (packageIndex < 0)
                return sosError(PackageCode, QStringLiteral("请选择要发货的期数"));
            package = packages.at(packageIndex).toObject();
            // Status 2 is what a finished ship writes below, so the same period cannot be sent
            // twice.
            if (sosNumber(package.value(QStringLiteral("packageStatus"))) >= 2)
                return sosError(PackageCode, QStringLiteral("该期已发货"));
        } else {
            // A named package of an ordinary order is one formed but not yet sent.
            if (packageIndex >= 0 && sosNumber(packages.at(packageIndex).toObject().value(QStringLiteral("packageStatus"))) >= 2)
                return sosError(PackageCode, QStringLiteral("该包裹已发货"));
            // The units this ship takes, per line index.
            QHash<qsizetype, qint64> take;
            const QJsonArray asked = param.value(QStringLiteral("deliveryOrderItemList")).toArray();
            // An empty selection means everything still open on the merchant's lines, which
            // contradicts a request to split.
            if (asked.isEmpty()) {
                if (split)
                    return sosError(BadShipCode, QStringLiteral("请选择要发货的商品"));
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const QJsonObject line = lines.at(i).toObject();
                    // Skipped before the after-sale test, so a distribution line or a fully sent
                    // line under after-sale does not block the rest.
                    if (!sosOrdinary(line) || sosUnitsLeft(line) <= 0)
                        continue;
                    // One open line under after-sale refuses the whole ship; the remaining lines
                    // are not sent without it.
                    if (sosNumber(line.value(QStringLiteral("rightsStatus"))) != 0)
                        return sosError(AfterSaleCode, QStringLiteral("订单中存在售后商品，请前往售后列表处理"));
                    take.insert(i, sosUnitsLeft(line));
                }
            }
            for (const QJsonValue &value : asked) {
                const QJsonObject item = value.toObject();
                const QString itemId = sosText(item.value(QStringLiteral("itemId")));
                const QString skuId = sosText(item.value(QStringLiteral("skuId")));
                qsizetype index = -1;
                for (qsizetype i = 0; i < lines.size(); ++i) {
                    const QJsonObject line = lines.at(i).toObject();
                    // The SKU narrows the search only when it is given. If several lines match,
                    // the last one is taken.
                    if (sosText(line.value(QStringLiteral("itemId"))) == itemId
                        && (skuId.isEmpty() || sosText(line.value(QStringLiteral("skuId"))) == skuId))
                        index = i;
                }
                if (itemId.isEmpty() || index < 0)
                    return sosError(BadShipCode, QStringLiteral("商品不在该订单中"));
                const QJsonObject line = lines.at(index).toObject();
                if (sosNumber(line.value(QStringLiteral("rightsStatus"))) != 0)
                    return sosError(AfterSaleCode, QStringLiteral("商品售后中，无法发货"));
                if (!sosOrdinary(line))
                    return sosError(BadShipCode, QStringLiteral("分销商品由供应商发货"));
                // A missing or unreadable count becomes -1 and is refused along with 0 and
                // negative counts.
                const qint64 units = sosNumber(item.value(QStringLiteral("deliverySkuNum")), -1);
                if (units <= 0)
                    return sosError(BadShipCode, QStringLiteral("发货数量有误"));
                // Entries for the same line add up before the limit is tested. With 3 units left,
                // two entries of 2 are refused at the second, where the sum reaches 4.
                take[index] += units;
                if (take.value(index) > sosUnitsLeft(line))
                    return sosError(BadShipCode, QStringLiteral("发货数量超过待发货数量"));
            }
            // Reached when the whole order was asked for but no merchant line has units left.
            if (take.isEmpty())
                return sosError(BadShipCode, QStringLiteral("没有可发货的商品"));
            qint64 taken = 0;
            for (auto it = take.cbegin(); it != take.cend(); ++it)
                taken += it.value();
            const bool mayPart = record.value(QStringLiteral("canSplitPackage")).toBool();
            // An order that may not be split has to go out whole: with 5 own units left, taking 3
            // is refused and taking 5 passes. The split flag is refused on such an order even when
            // all units are taken.
            if ((split && !mayPart) || (!mayPart && taken < sosOwnUnitsLeft(record)))
                return sosError(BadShipCode, QStringLiteral("该订单不支持拆包发货"));

            QJsonArray shipped;
            // Walks the lines and not the hash, whose order is undefined, so the package lists its
            // goods in the order's sequence.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (!take.contains(i))
                    continue;
                QJsonObject line = lines.at(i).toObject();
                const qint64 units = take.value(i);
                // With 5 units left, 1 already sent and 2 taken now, the line ends at 3 left and 3
                // sent.
                line.insert(QStringLiteral("unDeliverySkuNum"), sosUnitsLeft(line) - units);
                line.insert(QStringLiteral("deliverySkuNum"), sosNumber(line.value(QStringLiteral("deliverySkuNum"))) + units);
                // Only the local copy changes. The record keeps its old lines for now, so the
                // "isSplitPackage" test below compares the taken units with what was left before
                // this ship.
                lines.replace(i, line);
                // The package's copy shows what this parcel holds, 2 in the case above, and not
                // the line's running total of 3.
                QJsonObject inPackage = line;
                inPackage.insert(QStringLiteral("deliverySkuNum"), units);
                inPackage.remove(QStringLiteral("unDeliverySkuNum"));
                shipped.append(inPackage);
            }
            package = {{QStringLiteral("id"), QStringLiteral("D%1%2").arg(orderNo.right(6)).arg(packages.size() + 1, 3, 10, QLatin1Char('0'))},
                       {QStringLiteral("referId"), QStringLiteral("RF%1%2").arg(orderNo.right(6)).arg(packages.size() + 1, 3, 10, QLatin1Char('0'))},
                       {QStringLiteral("packageNum"), packages.size() + 1},
                       {QStringLiteral("deliveryType"), sosNumber(record.value(QStringLiteral("deliveryType")))},
                       {QStringLiteral("isSplitPackage"), split || !packages.isEmpty() || taken < sosOwnUnitsLeft(record)},
                       {QStringLiteral("itemList"), shipped},
                       {QStringLiteral("operationList"), QJsonArray()}};
            // The generated id joins the order number's last six characters and the next package
            // count: "D123456001" for the first package of an order ending in 123456. A package
            // formed earlier keeps its own id, number and name, so later calls that name it still
            // find it.
            if (packageIndex >= 0) {
                const QJsonObject formed = packages.at(packageIndex).toObject();
                for (const char *key : {"id", "referId", "packageNum", "packageName"}) {
                    if (formed.contains(QLatin1String(key)))
                        package.insert(QLatin1String(key), formed.value(QLatin1String(key)));
                }
            }
        }
        // Everything is checked: the ship happens.
        for (auto it = sent.fields.constBegin(); it != sent.fields.constEnd(); ++it)
            package.insert(it.key(), it.value());
        // The key is known to exist with at least one unit, since logistics() checked it under
        // this same lock.
        if (!sent.quotaKey.isEmpty())
            --quotas[sent.quotaKey];
        // A ship without logistics has no bill type and gets no number, and type "1" keeps the
        // typed one. Types 2 and 3 have theirs issued here.
        if (sent.fields.contains(QStringLiteral("billType")) && sent.fields.value(QStringLiteral("billType")).toString() != QLatin1String("1"))
            package.insert(QStringLiteral("deliveryNo"), nextWaybill(sosText(sent.fields.value(QStringLiteral("deliveryCompanyCode")))));
        package.insert(QStringLiteral("packageStatus"), 2);
        package.insert(QStringLiteral("logisticsStatus"), 1);
        package.insert(QStringLiteral("deliveryTime"), QString::number(QDateTime::currentSecsSinceEpoch()));
        // Replacing in place keeps the package's position, so the count used for new ids does not
        // change.
        if (packageIndex >= 0)
            packages.replace(packageIndex, package);
        else
            packages.append(package);
        sosSetPackages(record, packages);
        record.insert(QStringLiteral("itemList"), lines);

        // Has to follow the insert of the new lines, because it counts from the record.
        // Distribution units do not count, so an order can be done while the supplier's lines are
        // still open.
        bool done = sosOwnUnitsLeft(record) == 0;
        // Shipping a period leaves the item lines alone, so their units cannot tell whether the
        // order is finished. The packages decide instead and replace the value computed above.
        if (sosCycle(record)) {
            // The period moves with its package; the order is shipped once no period waits.
            QJsonObject promotion = record.value(QStringLiteral("goodsPromotionInfo")).toObject();
            QJsonObject cycle = promotion.value(QStringLiteral("cycleOrderInfo")).toObject();
            QJsonArray periods = cycle.value(QStringLiteral("cyclePackageList")).toArray();
            for (qsizetype i = 0; i < periods.size(); ++i) {
                QJsonObject period = periods.at(i).toObject();
                // A period and its package are tied by number: sending package 3 marks the period
                // whose "cycleNum" is 3.
                if (sosNumber(period.value(QStringLiteral("cycleNum"))) == sosNumber(package.value(QStringLiteral("packageNum")))) {
                    period.insert(QStringLiteral("packageStatus"), 2);
                    periods.replace(i, period);
                }
            }
            cycle.insert(QStringLiteral("cyclePackageList"), periods);
            promotion.insert(QStringLiteral("cycleOrderInfo"), cycle);
            record.insert(QStringLiteral("goodsPromotionInfo"), promotion);
            // A package without a status reads as 0 and counts as waiting.
            done = std::none_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
                return sosNumber(value.toObject().value(QStringLiteral("packageStatus"))) < 2;
            });
        }
        const QString waybill = sosText(package.value(QStringLiteral("deliveryNo")));
        // A ship without logistics leaves the number of an earlier package on the order.
        if (!waybill.isEmpty())
            record.insert(QStringLiteral("deliveryNo"), waybill);
        // After a partial ship the order stays at 20, which lets the next call pass the status
        // check and send the rest.
        if (done) {
            QJsonArray operations;
            // Without logistics there is nothing to track or cancel, so the order ends with an
            // empty list of operations.
            if (needLogistics) {
                operations.append(sosOperation(12, QStringLiteral("查看物流"), {{QStringLiteral("deliveryNo"), waybill}}));
                operations.append(sosOperation(21, QStringLiteral("取消物流")));
            }
            record.insert(QStringLiteral("orderStatus"), kSosShipped);
            record.insert(QStringLiteral("orderStatusName"), QStringLiteral("已发货"));
            record.insert(QStringLiteral("enableDelivery"), false);
            record.insert(QStringLiteral("operationList"), operations);
        }
        return sosSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

// First finds the order behind the exchange, then acts on that order. The lookup has its own scope
// so the mutex is free again before actOnOrder, whose callback locks it a second time; std::mutex
// is not recursive and would otherwise deadlock.
QJsonObject SandboxOrderShipping::Private::exchange(const QJsonObject &param)
{
    const QString id = sosText(param.value(QStringLiteral("exchangeNo")));
    QString orderNo;
    {
        std::lock_guard lock(mutex);
        if (exchangeKeeper.orderOf) {
            // An empty id is refused without asking the keeper.
            const std::optional<QString> order = id.isEmpty() ? std::nullopt : exchangeKeeper.orderOf(id);
            if (!order)
                return sosError(ExchangeCode, QStringLiteral("换货单不存在"));
            orderNo = *order;
        } else {
            const auto it = exchanges.constFind(id);
            if (id.isEmpty() || it == exchanges.cend())
                return sosError(ExchangeCode, QStringLiteral("换货单不存在"));
            orderNo = sosText(it->value(QStringLiteral("orderNo")));
        }
    }
    // The after-sale acts on its order: the same store, right and coverage checks.
    QJsonObject onOrder = param;
    // Replaces any order number in the request, so the checks run against the exchange's real
    // order.
    onOrder.insert(QStringLiteral("orderNo"), orderNo);
    return orders.actOnOrder(onOrder, kSosOrderRight, [&](QJsonObject &) -> QJsonObject {
        std::lock_guard lock(mutex);
        // Creates the entry when the id is not from the fixture. The reference stays valid because
        // nothing else is inserted while the lock is held.
        QJsonObject &record = exchanges[id];
        // Asked under the second lock and not at lookup, as another request may have shipped the
        // exchange in between.
        if (exchangeKeeper.refusal) {
            const QString refusal = exchangeKeeper.refusal(id);
            if (!refusal.isEmpty())
                return sosError(ExchangeCode, refusal);
            record.insert(QStringLiteral("exchangeRightsId"), id);
        } else if (record.value(QStringLiteral("shipped")).toBool()) {
            return sosError(ExchangeCode, QStringLiteral("该换货单已发货"));
        }
        const QString method = sosText(param.value(QStringLiteral("deliveryMethod")));
        // Method "1" needs a company and a number, "2" goes without logistics, and anything else
        // is refused.
        if (method == QLatin1String("1")) {
            const QJsonObject vo = param.value(QStringLiteral("deliveryExchangeVo")).toObject();
            const QString code = sosText(vo.value(QStringLiteral("deliveryCompanyCode")));
            const QString waybill = sosText(vo.value(QStringLiteral("deliveryNo"))).trimmed();
            if (code.isEmpty() || !knownCompany(code))
                return sosError(LogisticsCode, QStringLiteral("请选择快递公司"));
            // Here the number is checked for presence and length only; 32 characters still pass.
            if (waybill.isEmpty() || waybill.size() > kSosWaybillLimit)
                return sosError(LogisticsCode, QStringLiteral("请输入快递单号"));
            record.insert(QStringLiteral("deliveryNo"), waybill);
            record.insert(QStringLiteral("deliveryCompanyCode"), code);
        } else if (method != QLatin1String("2")) {
            return sosError(LogisticsCode, QStringLiteral("发货方式有误"));
        }
        record.insert(QStringLiteral("deliveryMethod"), method);
        record.insert(QStringLiteral("shipped"), true);
        // Told last, after every check has passed, so a refused request never marks the exchange
        // as re-shipped.
        if (exchangeKeeper.reshipped)
            exchangeKeeper.reshipped(id);
        return sosSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

// Sends an existing package again with new logistics. The goods and the order status stay as they
// are; only the package's logistics fields, the waybill number and the retry operations change.
QJsonObject SandboxOrderShipping::Private::retry(const QJsonObject &param)
{
    return orders.actOnOrder(param, kSosOrderRight, [&](QJsonObject &record) -> QJsonObject {
        const QString deliveryId = sosText(param.value(QStringLiteral("deliveryId")));
        QJsonArray packages = sosPackages(record);
        qsizetype index = -1;
        for (qsizetype i = 0; i < packages.size(); ++i) {
            if (!deliveryId.isEmpty() && sosText(packages.at(i).toObject().value(QStringLiteral("id"))) == deliveryId)
                index = i;
        }
        // An empty id matches nothing and is refused here as well.
        if (index < 0)
            return sosError(PackageCode, QStringLiteral("包裹不存在"));
        QJsonObject package = packages.at(index).toObject();
        const qint64 state = sosNumber(package.value(QStringLiteral("logisticsStatus")));
        const bool failed = state == 2 || state == 6 || state == 7;
        // A period that has already been sent may be re-sent whatever its logistics state, while
        // an ordinary package must have failed.
        const bool shippedPeriod = sosCycle(record) && sosNumber(package.value(QStringLiteral("packageStatus"))) >= 2;
        if (!failed && !shippedPeriod)
            return sosError(PackageCode, QStringLiteral("该包裹无需重新发单"));

        std::lock_guard lock(mutex);
        QJsonObject sendParam = param;
        // An e-waybill is given a fresh number, so one left in the request is dropped from the
        // copy passed on.
        if (sosFlag(param.value(QStringLiteral("isNeedLogistics")))
            && param.value(QStringLiteral("expressExtraInfo")).isObject())
            sendParam.remove(QStringLiteral("deliveryNo"));
        Logistics sent = logistics(sendParam, sosText(record.value(QStringLiteral("orderNo"))));
        if (sent.code)
            return sosError(sent.code, sent.refusal);
        // A retry with bill type 2 costs a unit just as a first ship does, and only once all
        // checks have passed.
        if (!sent.quotaKey.isEmpty())
            --quotas[sent.quotaKey];
        for (auto it = sent.fields.constBegin(); it != sent.fields.constEnd(); ++it)
            package.insert(it.key(), it.value());
        // Types 2 and 3 get a new number in place of the failed one; a typed number has already
        // been copied from the fields.
        if (sent.fields.value(QStringLiteral("billType")).toString() == QLatin1String("2")
            || sent.fields.value(QStringLiteral("billType")).toString() == QLatin1String("3"))
            package.insert(QStringLiteral("deliveryNo"), nextWaybill(sosText(sent.fields.value(QStringLiteral("deliveryCompanyCode")))));
        package.insert(QStringLiteral("logisticsStatus"), 1);
        package.remove(QStringLiteral("logisticsMessage"));
        // Operation type 22 is the retry itself. It is filtered out by type, and all other
        // operations keep their order.
        const auto withoutRetry = [](const QJsonArray &operations) {
            QJsonArray kept;
            for (const QJsonValue &op : operations) {
                if (sosNumber(op.toObject().value(QStringLiteral("operationType"))) != 22)
                    kept.append(op);
            }
            return kept;
        };
        package.insert(QStringLiteral("operationList"), withoutRetry(package.value(QStringLiteral("operationList")).toArray()));
        packages.replace(index, package);
        sosSetPackages(record, packages);
        // The order offers a retry as long as one package needs it. With two failed packages, the
        // first retry leaves the order's operation in place and the second removes it.
        const bool anyFailed = std::any_of(packages.begin(), packages.end(), [](const QJsonValue &value) {
            const qint64 s = sosNumber(value.toObject().value(QStringLiteral("logisticsStatus")));
            return s == 2 || s == 6 || s == 7;
        });
        if (!anyFailed)
            record.insert(QStringLiteral("operationList"), withoutRetry(record.value(QStringLiteral("operationList")).toArray()));
        if (const QString waybill = sosText(package.value(QStringLiteral("deliveryNo"))); !waybill.isEmpty())
            record.insert(QStringLiteral("deliveryNo"), waybill);
        return sosSuccess(QJsonObject{{QStringLiteral("success"), true}});
    });
}

namespace {

QJsonObject sosPage(const QJsonArray &all, const QJsonObject &param, const QString &listKey)
{
    // Sizes outside 1 to 100 are pulled to the nearest limit, and page numbers start at 1.
    const qint64 size = std::clamp<qint64>(sosNumber(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 index = qMax<qint64>(1, sosNumber(param.value(QStringLiteral("pageIndex")), 1));
    QJsonArray page;
    // With 25 entries, size 10 and page 3, the loop runs from 20 to 24 and returns five. A page
    // past the end is empty but still reports the total of 25.
    for (qint64 i = (index - 1) * size; i < qMin<qint64>(all.size(), index * size); ++i)
        page.append(all.at(i));
    return {{listKey, page}, {QStringLiteral("totalCount"), all.size()}};
}

} // namespace

QJsonObject SandboxOrderShipping::Private::companies(const QJsonObject &param) const
{
    return sosSuccess(sosPage(companyList, param, QStringLiteral("pageList")));
}

// The fixture names its defaults by key only. They are looked up in the current lists, and a
// default that is not found there is left out of the answer.
QJsonObject SandboxOrderShipping::Private::defaultExpress() const
{
    QJsonObject data;
    if (const std::optional<QJsonObject> entry = company(sosText(defaults.value(QStringLiteral("companyCode"))),
                                                         sosNumber(defaults.value(QStringLiteral("billTypeId")))))
        data.insert(QStringLiteral("companyInfo"), *entry);
    for (const QJsonValue &value : addressList) {
        if (sosText(value.toObject().value(QStringLiteral("id"))) == sosText(defaults.value(QStringLiteral("addressId"))))
            data.insert(QStringLiteral("addressInfo"), value);
    }
    return sosSuccess(data);
}

QJsonObject SandboxOrderShipping::Private::service(const QJsonObject &param) const
{
    const QString code = sosText(param.value(QStringLiteral("companyCode")));
    const qint64 billType = sosNumber(param.value(QStringLiteral("billTypeId")));
    QJsonObject found = services.value(QStringLiteral("%1_%2").arg(code).arg(billType)).toObject();
    // An unknown company is not an error here: it gets the same empty list of types, with an empty
    // name.
    if (found.isEmpty()) {
        // A company without e-waybill services: no service types.
        const std::optional<QJsonObject> entry = company(code, billType);
        found = {{QStringLiteral("expressCode"), code},
                 {QStringLiteral("expressName"), entry ? sosText(entry->value(QStringLiteral("companyName"))) : QString()},
                 {QStringLiteral("expressCashBizId"), QString()},
                 {QStringLiteral("expressServiceTypeList"), QJsonArray()}};
    }
    return sosSuccess(found);
}

QJsonObject SandboxOrderShipping::Private::addresses(const QJsonObject &param) const
{
    return sosSuccess(sosPage(addressList, param, QStringLiteral("merchantDeliveryAddressList")));
}

SandboxOrderShipping::SandboxOrderShipping(SandboxOrders &orders) : d(std::make_unique<Private>(orders))
{
}

// Defined here because destroying the unique_ptr needs the complete Private type, which only this
// file has.
SandboxOrderShipping::~SandboxOrderShipping() = default;

// Must list the same routes as answer(); one missing here would not be claimed by this service.
bool SandboxOrderShipping::handles(const QString &routeKey) const
{
    static const QSet<QString> routes{kSosDetailRoute, kSosDeliveryRoute, kSosCompanyRoute, kSosPackageInfoApi,
                                      kSosExchangeApi, kSosRetryApi, kSosDefaultApi, kSosServiceApi,
                                      kSosQuantityApi, kSosAddressApi};
    return routes.contains(SandboxOrders::route(routeKey));
}

QJsonObject SandboxOrderShipping::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // The order routes come before the lock below because those that need the mutex take it
    // themselves. Moving the lock above them would make the thread wait for itself.
    if (route == kSosDetailRoute)
        return d->detail(param, false);
    if (route == kSosPackageInfoApi)
        return d->detail(param, true);
    if (route == kSosDeliveryRoute)
        return d->deliver(param);
    if (route == kSosExchangeApi)
        return d->exchange(param);
    if (route == kSosRetryApi)
        return d->retry(param);
    // The companies, services, quotas and addresses are the merchant's reference data.
    std::lock_guard lock(d->mutex);
    if (route == kSosCompanyRoute)
        return d->companies(param);
    if (route == kSosDefaultApi)
        return d->defaultExpress();
    if (route == kSosServiceApi)
        return d->service(param);
    // The key must be built exactly as logistics() builds it, "channel/account". An account that
    // is not listed answers 0.
    if (route == kSosQuantityApi)
        return sosSuccess(QJsonObject{{QStringLiteral("quantity"),
                                       d->quotas.value(QStringLiteral("%1/%2").arg(sosText(param.value(QStringLiteral("channelCode"))))
                                                           .arg(sosNumber(param.value(QStringLiteral("accountId")))))}});
    if (route == kSosAddressApi)
        return d->addresses(param);
    return sosError("404", QStringLiteral("no such shipping route"));
}

// The keeper's functions are called while the mutex is held, so they must not call back into a
// method of this class that locks it.
void SandboxOrderShipping::setExchangeKeeper(ExchangeKeeper keeper)
{
    std::lock_guard lock(d->mutex);
    d->exchangeKeeper = std::move(keeper);
}

// Puts quotas, exchanges and the waybill counter back to the fixture's values. The keeper stays
// set, and orders already shipped are not touched.
void SandboxOrderShipping::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

int SandboxOrderShipping::quantity(const QString &channelCode, qint64 accountId) const
{
    std::lock_guard lock(d->mutex);
    return d->quotas.value(QStringLiteral("%1/%2").arg(channelCode).arg(accountId));
}

// Saves only what changes at run time; companies, services and addresses come from the fixture
// again. Each exchange carries its own id, so a plain array is enough.
QJsonObject SandboxOrderShipping::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject quotas;
    for (auto it = d->quotas.cbegin(); it != d->quotas.cend(); ++it)
        quotas.insert(it.key(), it.value());
    QJsonArray exchanges;
    for (const QJsonObject &exchange : d->exchanges)
        exchanges.append(exchange);
    return {{QStringLiteral("quotas"), quotas}, {QStringLiteral("exchanges"), exchanges}, {QStringLiteral("waybills"), d->waybills}};
}

// Lays the saved values over what is already loaded. Quotas missing from the state keep their
// present count.
void SandboxOrderShipping::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    const QJsonObject quotas = state.value(QStringLiteral("quotas")).toObject();
    for (auto it = quotas.begin(); it != quotas.end(); ++it)
        d->quotas.insert(it.key(), int(sosNumber(it.value())));
    for (const QJsonValue &value : state.value(QStringLiteral("exchanges")).toArray()) {
        const QJsonObject exchange = value.toObject();
        const QString id = sosText(exchange.value(QStringLiteral("exchangeRightsId")));
        // Ids not known here are ignored, so a saved state cannot bring back an exchange that the
        // fixture has dropped.
        if (d->exchanges.contains(id))
            d->exchanges.insert(id, exchange);
    }
    // A state without a counter keeps the current one, so it does not fall back to 0 and issue the
    // same numbers again.
    d->waybills = int(sosNumber(state.value(QStringLiteral("waybills")), d->waybills));
}
