/*
 * Answers four after-sale routes from cases held in memory, which are read from a fixture at
 * construction and changed in place by the flag and delivery routes. The page-operations route
 * names no case, so it checks just the store's right; the other three find a case, pass through
 * the order service's store check and then run a small handler on the stored record. Cases sit
 * behind one mutex, while the table of rights per store is filled once and then read without a
 * lock. Resetting, saving and restoring work on the case map alone.
 */
#include "SandboxRights.h"

#include "SandboxOrders.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QVariant>

#include <cmath>
#include <mutex>

namespace {

const QString kSrDetailRoute = QStringLiteral("/ec/rights/rightsDetail");
const QString kSrFlagRoute = QStringLiteral("/ec/rights/rightsAddFlag");
const QString kSrOperationsApi = QStringLiteral("VAVIrezorir.rights.queryPageOperations");
const QString kSrDeliveryApi = QStringLiteral("VAVIrezorir.rights.updateRightsDeliveryInfo");
const QString kSrRight = QStringLiteral("zoDud#work.rights#all");
// Internal marker inside a case record: true while the case accepts return logistics. It is stored
// and saved with the case but removed from what the routes answer.
const QString kSrOwnKey = QStringLiteral("acceptsReturnLogistics");
constexpr int kSrMaxRemark = 200;

// Gives numbers and text one form, so a storeId of 7001 and one of "7001" look up the same key.
// Null, missing values, arrays and objects become empty text, which callers treat as not given.
QString srText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // An integer is taken as 64 bits before any use of double, because a double cannot hold
        // each integer above 2^53: 9007199254740993 would come back as 9007199254740992.
        const QVariant exact = value.toVariant();
        if (exact.typeId() == QMetaType::LongLong)
            return QString::number(exact.toLongLong());
        const double d = value.toDouble();
        // Whole doubles print without exponent or fraction; the bound stays below 2^53 and keeps
        // the cast to qint64 in range.
        if (d == std::trunc(d) && std::fabs(d) < 9e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    if (value.isBool())
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return QString();
}

// A whole number given as a number or as text; none for anything else.
std::optional<qint64> srNumber(const QJsonValue &value)
{
    bool ok = false;
    // Text that is empty, fractional or outside 64 bits fails to parse, so 1.5 becomes "1.5" and
    // yields no number.
    const qint64 number = srText(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

QJsonObject srError(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject srSuccess(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")},
            {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

QJsonObject srReadJson(const QString &path)
{
    // A file that is absent, malformed or not an object at its root gives an empty object, so
    // loading then simply finds no entries.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool srIdCard(const QString &text)
{
    // Tests the shape only: 15 digits, or 17 digits followed by a digit, X or x. No check digit is
    // computed.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{15}|\\d{17}[\\dXx])$"));
    return pattern.match(text).hasMatch();
}

} // namespace

struct SandboxRights::Private
{
    explicit Private(SandboxOrders &o) : orders(o) { load(); }

    // Takes no lock because only the constructor calls it, before another thread can reach the
    // object.
    void load()
    {
        cases.clear();
        rights.clear();
        const QJsonObject fixture = srReadJson(QDir(orders.fixturesDir()).filePath(QStringLiteral("rights.json")));
        for (const QJsonValue &element : fixture.value(QStringLiteral("cases")).toArray()) {
            const QJsonObject record = element.toObject();
            // A record without a readable id is skipped, and of two records with the same id the
            // later one wins.
            if (const std::optional<qint64> id = srNumber(record.value(QStringLiteral("id"))))
                cases.insert(*id, record);
        }
        const QJsonObject auth = srReadJson(
            QDir(orders.fixturesDir()).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
        const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
        for (auto it = answers.begin(); it != answers.end(); ++it) {
            // Each answer is keyed by store id and holds its rights as one text joined by
            // semicolons: "a;;b" becomes the list a, b.
            const QString keys =
                it.value().toObject().value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString();
            rights.insert(it.key(), keys.split(QLatin1Char(';'), Qt::SkipEmptyParts));
        }
    }

    // The store's right for requests that name no case.
    std::optional<QJsonObject> refuseStore(const QJsonObject &param) const
    {
        const QString store = srText(param.value(QStringLiteral("storeId")));
        if (store.isEmpty())
            return srError(SandboxOrders::NoStoreCode, QStringLiteral("请先选择门店"));
        // An unknown store yields an empty list and is refused like a store lacking the right. The
        // list is compared by whole entries, so a longer key that merely contains this one does
        // not count.
        if (!rights.value(store).contains(kSrRight))
            return srError(SandboxOrders::NoRightCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
        return std::nullopt;
    }

    // Runs `act` on the case of `param`'s "id" once the acting store holds the right and covers
    // the case's order; `act` runs under both locks.
    QJsonObject actOnCase(const QJsonObject &param, const std::function<QJsonObject(QJsonObject &record)> &act)
    {
        // Works in two steps: the case lock is held briefly to learn the order number, then
        // released before the order service is entered. Keeping it across that call would reverse
        // the lock order and could deadlock with a request already inside.
        const std::optional<qint64> id = srNumber(param.value(QStringLiteral("id")));
        QString orderNo;
        {
            std::lock_guard lock(mutex);
            // An unreadable id takes the same path as an unknown one, so beyond this block the id
            // is known to have a value.
            const auto found = id ? cases.constFind(*id) : cases.constEnd();
            if (found == cases.constEnd())
                return srError(NoCaseCode, QStringLiteral("售后单不存在"));
            orderNo = found->value(QStringLiteral("orderNo")).toString();
        }
        QJsonObject scoped = param;
        // The case's own order number replaces whatever the request sent, so the store check
        // applies to the order the case belongs to.
        scoped.insert(QStringLiteral("orderNo"), orderNo);
        return orders.actOnOrder(scoped, kSrRight, [&](QJsonObject &) {
            std::lock_guard lock(mutex);
            // Looked up again because a reset or restore may have replaced the map between the two
            // locks. The handler receives a reference into the map, so its edits are the stored
            // state.
            auto found = cases.find(*id);
            if (found == cases.end())
                return srError(NoCaseCode, QStringLiteral("售后单不存在"));
            return act(*found);
        });
    }

    // Takes the record by value, so removing the marker leaves the stored case untouched.
    static QJsonObject answered(QJsonObject record)
    {
        record.remove(kSrOwnKey);
        return record;
    }

    // Every check comes before the first write to the record, so a refused request leaves the case
    // as it was.
    QJsonObject updateDelivery(QJsonObject &record, const QJsonObject &param) const
    {
        // A record without the marker reads as false and is refused. Success clears the marker, so
        // a second submission ends here too.
        if (!record.value(kSrOwnKey).toBool())
            return srError(StateCode, QStringLiteral("当前售后状态不能填写退货物流"));
        const QJsonObject info = param.value(QStringLiteral("deliveryInfo")).toObject();
        const std::optional<qint64> way = srNumber(info.value(QStringLiteral("refundDeliveryType")));
        if (!way || (*way != 1 && *way != 3))
            return srError(LogisticsCode, QStringLiteral("请选择退货方式"));
        // Built field by field instead of copying the request's object, so unexpected fields and
        // the buyer's certificate number stay out of the case.
        QJsonObject delivery;
        delivery.insert(QStringLiteral("refundDeliveryType"), *way);
        if (*way == 1) {
            static const QRegularExpression waybill(QStringLiteral("^[A-Za-z0-9-]{1,32}$"));
            const QString code = srText(info.value(QStringLiteral("deliveryCompanyCode")));
            const QString company = srText(info.value(QStringLiteral("deliveryCompany")));
            const QString number = srText(info.value(QStringLiteral("deliveryNo")));
            if (code.isEmpty() || company.isEmpty())
                return srError(LogisticsCode, QStringLiteral("请选择快递公司"));
            if (!waybill.match(number).hasMatch())
                return srError(LogisticsCode, QStringLiteral("请输入正确的快递单号"));
            // The certificate number is optional: empty passes, anything else must have a valid
            // shape.
            const QString certNo = srText(info.value(QStringLiteral("buyerCertNo")));
            if (!certNo.isEmpty() && !srIdCard(certNo))
                return srError(LogisticsCode, QStringLiteral("买家身份证号码不正确"));
            delivery.insert(QStringLiteral("deliveryCompany"), company);
            delivery.insert(QStringLiteral("deliveryCompanyCode"), code);
            delivery.insert(QStringLiteral("deliveryNo"), number);
            delivery.insert(QStringLiteral("deliveryType"), 1);
            delivery.insert(QStringLiteral("newDeliveryMsg"), QStringLiteral("买家已寄出退货，等待商家收货"));
        } else {
            delivery.insert(QStringLiteral("newDeliveryMsg"), QStringLiteral("买家已到店退货"));
        }
        delivery.insert(QStringLiteral("newDeliveryMsgTime"),
                        QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")));
        // The buyer's identity goes to the platform's claim only; the case never keeps it.
        record.insert(QStringLiteral("deliveryInfo"), delivery);
        record.insert(kSrOwnKey, false);
        // The two status numbers and the status name describe one state and must change together.
        record.insert(QStringLiteral("rightsStatus"), 3);
        record.insert(QStringLiteral("actualRightsStatus"), 3);
        record.insert(QStringLiteral("rightsStatusName"), QStringLiteral("待商家收货"));
        QJsonArray operations;
        for (const QJsonValue &operation : record.value(QStringLiteral("operationList")).toArray()) {
            // An entry whose type cannot be read compares unequal to 10 and is kept. Types 10 and
            // 12 leave just 12.
            if (srNumber(operation.toObject().value(QStringLiteral("operationType"))) != qint64(10))
                operations.append(operation);
        }
        record.insert(QStringLiteral("operationList"), operations);
        return srSuccess(true);
    }

    static QJsonObject addFlag(QJsonObject &record, const QJsonObject &param)
    {
        // Ranks 1 to 5 pass; 0, 6 and unreadable values are refused before anything is written.
        const std::optional<qint64> rank = srNumber(param.value(QStringLiteral("flagRank")));
        if (!rank || *rank < 1 || *rank > 5)
            return srError(FlagCode, QStringLiteral("请选择标记"));
        const QString remark = srText(param.value(QStringLiteral("flagContent")));
        // The size counts UTF-16 units, so 200 passes and 201 is refused, and a character outside
        // the basic plane counts as two.
        if (remark.size() > kSrMaxRemark)
            return srError(FlagCode, QStringLiteral("备注最多200字"));
        record.insert(QStringLiteral("flagRank"), *rank);
        // A request without a remark stores empty text, which clears an earlier one.
        record.insert(QStringLiteral("flagContent"), remark);
        return srSuccess(true);
    }

    // Held by reference, so the order service must outlive this object.
    SandboxOrders &orders;
    mutable std::mutex mutex;
    // Ordered by id, so saved state lists the cases in ascending order.
    QMap<qint64, QJsonObject> cases;   // guarded by mutex
    QHash<QString, QStringList> rights; // fixed after load
};

SandboxRights::SandboxRights(SandboxOrders &orders)
    : d(std::make_unique<Private>(orders))
{
}

SandboxRights::~SandboxRights() = default;

// Must stay in step with answer(), which treats any route it does not recognise as the detail
// read. Paths are compared in the form SandboxOrders::route returns, API names as received.
bool SandboxRights::handles(const QString &routeKey) const
{
    const QString route = SandboxOrders::route(routeKey);
    return route == kSrDetailRoute || route == kSrFlagRoute || routeKey == kSrOperationsApi
        || routeKey == kSrDeliveryApi;
}

QJsonObject SandboxRights::answer(const QString &routeKey, const QJsonObject &body)
{
    const QString route = SandboxOrders::route(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == kSrOperationsApi) {
        if (const std::optional<QJsonObject> refusal = d->refuseStore(param))
            return *refusal;
        QJsonArray operations;
        // Any other page type still succeeds, with an empty list.
        if (srText(param.value(QStringLiteral("pageType"))) == QLatin1String("updateRightsDeliveryInfo"))
            operations.append(QJsonObject{{"name", QStringLiteral("提交")},
                                          {"operationType", 13},
                                          {"permissionCode", kSrRight},
                                          {"uiType", 1}});
        return srSuccess(QJsonObject{{QStringLiteral("operations"), operations}});
    }
    if (routeKey == kSrDeliveryApi)
        return d->actOnCase(param, [&](QJsonObject &record) { return d->updateDelivery(record, param); });
    if (route == kSrFlagRoute)
        return d->actOnCase(param, [&](QJsonObject &record) { return Private::addFlag(record, param); });
    return d->actOnCase(param, [](QJsonObject &record) { return srSuccess(Private::answered(record)); });
}

void SandboxRights::reset()
{
    // The lock covers both the clearing and the refill, so no request sees a half-loaded map. The
    // rights table is left alone, as refuseStore reads it without this lock.
    std::lock_guard lock(d->mutex);
    d->cases.clear();
    const QJsonObject fixture = srReadJson(QDir(d->orders.fixturesDir()).filePath(QStringLiteral("rights.json")));
    for (const QJsonValue &element : fixture.value(QStringLiteral("cases")).toArray()) {
        const QJsonObject record = element.toObject();
        if (const std::optional<qint64> id = srNumber(record.value(QStringLiteral("id"))))
            d->cases.insert(*id, record);
    }
}

// Saves the raw records, internal marker included, so a restored case still knows whether it
// accepts return logistics.
QJsonObject SandboxRights::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray cases;
    for (const QJsonObject &record : d->cases)
        cases.append(record);
    return {{QStringLiteral("cases"), cases}};
}

void SandboxRights::restoreState(const QJsonObject &state)
{
    const QJsonArray cases = state.value(QStringLiteral("cases")).toArray();
    // An absent or empty list keeps the present cases; a filled one replaces them all.
    if (cases.isEmpty())
        return;
    std::lock_guard lock(d->mutex);
    d->cases.clear();
    for (const QJsonValue &element : cases) {
        const QJsonObject record = element.toObject();
        if (const std::optional<qint64> id = srNumber(record.value(QStringLiteral("id"))))
            d->cases.insert(*id, record);
    }
}

// Returns a copy made under the case lock and checks neither store nor right, unlike the detail
// route.
std::optional<QJsonObject> SandboxRights::rightsCase(qint64 id) const
{
    std::lock_guard lock(d->mutex);
    const auto found = d->cases.constFind(id);
    if (found == d->cases.constEnd())
        return std::nullopt;
    return Private::answered(*found);
}
