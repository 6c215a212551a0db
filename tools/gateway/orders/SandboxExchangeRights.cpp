/*
 * Keeps exchange records loaded from a fixture and answers three routes on them: list, detail and
 * cancelling the delivery. Whether a store may see or change an exchange is decided by
 * SandboxOrders through the order the exchange belongs to, so each route first finds the order
 * number and then asks actOnOrder(). The records sit behind a mutex that must not be held when the
 * orders are called, because the actions passed to them lock it themselves. Other code moves an
 * exchange on through reshipRefusal() and markReshipped(), and state() and restoreState() carry
 * the records across a save.
 */
#include "SandboxExchangeRights.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <mutex>

namespace {

const QString kExrListApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsList");
const QString kExrDetailApi = QStringLiteral("VAVIrezorir.rights.getExchangeRightsDetail");
const QString kExrCancelApi = QStringLiteral("VAVIrezorir.rights.cancelExchangeDelivery");

// The exchangeStatus values this code compares with or writes. Other values in a record pass
// through unchanged, and reshipRefusal() treats them like a shipped exchange.
constexpr qint64 kExrWaitingReship = 1;
constexpr qint64 kExrReshipped = 2;
constexpr qint64 kExrClosed = 4;
constexpr qint64 kExrDefaultPageSize = 10;

QString exrText(const QJsonValue &value)
{
    return SandboxJsonText::text(value, 17);
}

// Reads a number by way of its text, so a client may send it quoted: "12" and " 12 " both give 12.
// Text that is not a whole number, or does not fit 64 bits, gives the fallback.
qint64 exrNumber(const QJsonValue &value, qint64 fallback = 0)
{
    bool ok = false;
    const qint64 n = exrText(value).trimmed().toLongLong(&ok);
    return ok ? n : fallback;
}

// A file that cannot be opened or parsed gives an empty object, which load() turns into an empty
// list of exchanges.
QJsonObject exrReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The exchange as the list row carries it: operations under "operations".
QJsonObject exrRow(const QJsonObject &record)
{
    QJsonObject row = record;
    // The row is a copy, so the stored record keeps both keys: exrDetail() still shows
    // keyValueInfo, and cancel() still reads refuseCancelSilently, which no answer may reveal.
    row.remove(QStringLiteral("keyValueInfo"));
    row.remove(QStringLiteral("refuseCancelSilently"));
    return row;
}

// The exchange as the detail carries it: operations under "operationList".
QJsonObject exrDetail(const QJsonObject &record)
{
    QJsonObject detail = record;
    // take() removes the old key and returns its value in one go, so the operations appear under
    // the new name only.
    detail.insert(QStringLiteral("operationList"), detail.take(QStringLiteral("operations")));
    detail.remove(QStringLiteral("refuseCancelSilently"));
    return detail;
}

// Finds the key anywhere in the chosen field, with upper and lower case kept apart. Only the first
// item's title is searched, so a match in a second item is not found. A searchType outside 1 to 4,
// such as the 0 that a missing one gives, searches all four fields.
bool exrMatches(const QJsonObject &record, const QString &key, qint64 searchType)
{
    const QString title = exrText(record.value(QStringLiteral("items")).toArray().at(0).toObject().value(QStringLiteral("goodsTitle")));
    const QString id = exrText(record.value(QStringLiteral("id")));
    const QString orderNo = exrText(record.value(QStringLiteral("orderNo")));
    const QString rightsNo = exrText(record.value(QStringLiteral("rightsNo")));
    switch (searchType) {
    case 1:
        return title.contains(key);
    case 2:
        return id.contains(key);
    case 3:
        return orderNo.contains(key);
    case 4:
        return rightsNo.contains(key);
    default:
        return title.contains(key) || id.contains(key) || orderNo.contains(key) || rightsNo.contains(key);
    }
}

} // namespace

struct SandboxExchangeRights::Private
{
    explicit Private(SandboxOrders &o) : orders(o) { load(); }

    void load();
    // Whether the acting store may see the order's exchanges: the refusal of the store itself
    // (no store, no right) for the whole request, else whether the order is covered.
    std::optional<QJsonObject> storeRefusal(const QJsonObject &param, const QString &orderNo, bool *covered) const;
    QJsonObject list(const QJsonObject &param);
    QJsonObject detail(const QJsonObject &param);
    QJsonObject cancel(const QJsonObject &param);
    qsizetype indexOf(const QString &id) const;

    // Held by reference, so the orders must outlive this object.
    SandboxOrders &orders;
    // Guards exchanges. Where both are needed, the orders are entered first and this mutex is
    // taken inside their action; the opposite order could deadlock.
    mutable std::mutex mutex;
    QList<QJsonObject> exchanges; // in list order
};

// Does not lock by itself: reset() holds the mutex around it, and during construction no other
// thread can reach the object yet.
void SandboxExchangeRights::Private::load()
{
    exchanges.clear();
    const QJsonObject fixture = exrReadFile(QDir(orders.fixturesDir()).filePath(QStringLiteral("exchangeRights.json")));
    for (const QJsonValue &value : fixture.value(QStringLiteral("exchanges")).toArray())
        exchanges.append(value.toObject());
}

// The caller must hold the mutex, and the index is good only until it is released, since a reset
// may replace the list. An empty id is turned down at once, so a request without an id cannot hit
// a record that has none.
qsizetype SandboxExchangeRights::Private::indexOf(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    for (qsizetype i = 0; i < exchanges.size(); ++i) {
        if (exrText(exchanges.at(i).value(QStringLiteral("id"))) == id)
            return i;
    }
    return -1;
}

std::optional<QJsonObject> SandboxExchangeRights::Private::storeRefusal(const QJsonObject &param, const QString &orderNo,
                                                                        bool *covered) const
{
    // Only the store and the order number are passed on, so the list's filters and paging never
    // reach the orders.
    QJsonObject onOrder{{QStringLiteral("storeId"), param.value(QStringLiteral("storeId"))},
                        {QStringLiteral("orderNo"), orderNo}};
    // The action does nothing and reports success; the call is made only for the checks that
    // actOnOrder() runs before it.
    const QJsonObject answer = orders.actOnOrder(onOrder, QString::fromLatin1(Right), [](QJsonObject &) {
        return SandboxJsonText::success(QJsonObject());
    });
    const QString code = exrText(answer.value(QStringLiteral("errcode")));
    *covered = code == QLatin1String("0");
    // These codes refuse the request itself, so they end the whole list. Another failure code
    // concerns this one order: covered stays false, and list() leaves its exchanges out without an
    // error.
    if (code == QLatin1String(SandboxOrders::NoStoreCode) || code == QLatin1String(SandboxOrders::NoRightCode)
        || code == QLatin1String(SandboxOrders::BadRequestCode))
        return answer;
    return std::nullopt;
}

QJsonObject SandboxExchangeRights::Private::list(const QJsonObject &param)
{
    // The orders are asked before this state's lock is taken (the lock order).
    QList<QJsonObject> snapshot;
    {
        std::lock_guard lock(mutex);
        snapshot = exchanges;
    }
    QSet<QString> visibleOrders;
    QSet<QString> askedOrders;
    for (const QJsonObject &record : snapshot) {
        const QString orderNo = exrText(record.value(QStringLiteral("orderNo")));
        // Several exchanges may belong to one order, and the orders are asked once for each
        // number.
        if (askedOrders.contains(orderNo))
            continue;
        askedOrders.insert(orderNo);
        bool covered = false;
        if (std::optional<QJsonObject> refusal = storeRefusal(param, orderNo, &covered))
            return *refusal;
        if (covered)
            visibleOrders.insert(orderNo);
    }

    const qint64 status = exrNumber(param.value(QStringLiteral("statuses")));
    const QString key = exrText(param.value(QStringLiteral("keyWord"))).trimmed();
    const qint64 searchType = exrNumber(param.value(QStringLiteral("searchType")));
    QJsonArray matching;
    for (const QJsonObject &record : snapshot) {
        if (!visibleOrders.contains(exrText(record.value(QStringLiteral("orderNo")))))
            continue;
        // A status of 0, which is also what a missing or unreadable one gives, and -100 both
        // switch the filter off.
        if (status != 0 && status != -100 && exrNumber(record.value(QStringLiteral("exchangeStatus"))) != status)
            continue;
        if (!key.isEmpty() && !exrMatches(record, key, searchType))
            continue;
        matching.append(exrRow(record));
    }
    // Values below 1 are raised to 1, so the start index below cannot become negative through
    // them.
    const qint64 pageSize = qMax<qint64>(1, exrNumber(param.value(QStringLiteral("pageSize")), kExrDefaultPageSize));
    const qint64 pageIndex = qMax<qint64>(1, exrNumber(param.value(QStringLiteral("pageIndex")), 1));
    QJsonArray page;
    // With 23 matches and a page size of 10, page 2 takes indexes 10 to 19, page 3 takes 20 to 22,
    // and page 4 starts at 30 and stays empty. totalCount remains 23 on each of them.
    for (qint64 i = (pageIndex - 1) * pageSize; i < matching.size() && i < pageIndex * pageSize; ++i)
        page.append(matching.at(i));
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), page},
                                                {QStringLiteral("totalCount"), matching.size()}});
}

QJsonObject SandboxExchangeRights::Private::detail(const QJsonObject &param)
{
    const QString id = exrText(param.value(QStringLiteral("id"))).trimmed();
    QString orderNo;
    {
        // This first look only learns the order number. The block ends before actOnOrder() is
        // called, because the action locks the same mutex and std::mutex cannot be locked twice by
        // one thread.
        std::lock_guard lock(mutex);
        const qsizetype index = indexOf(id);
        if (index < 0)
            return SandboxJsonText::error(UnknownCode, QStringLiteral("换货单不存在"));
        orderNo = exrText(exchanges.at(index).value(QStringLiteral("orderNo")));
    }
    QJsonObject onOrder{{QStringLiteral("storeId"), param.value(QStringLiteral("storeId"))},
                        {QStringLiteral("orderNo"), orderNo}};
    return orders.actOnOrder(onOrder, QString::fromLatin1(Right), [&](QJsonObject &) {
        std::lock_guard lock(mutex);
        // Looked up again, as a reset may have replaced the list while the mutex was free; the
        // earlier index is not reused.
        const qsizetype index = indexOf(id);
        if (index < 0)
            return SandboxJsonText::error(UnknownCode, QStringLiteral("换货单不存在"));
        return SandboxJsonText::success(exrDetail(exchanges.at(index)));
    });
}

QJsonObject SandboxExchangeRights::Private::cancel(const QJsonObject &param)
{
    const QString id = exrText(param.value(QStringLiteral("exchangeNo"))).trimmed();
    const QString rightsNo = exrText(param.value(QStringLiteral("rightsNo"))).trimmed();
    QString orderNo;
    {
        std::lock_guard lock(mutex);
        const qsizetype index = indexOf(id);
        // Both numbers must fit the same record. A wrong rightsNo gets the same answer as an
        // unknown exchange, so the caller does not learn which of the two was wrong.
        if (index < 0 || exrText(exchanges.at(index).value(QStringLiteral("rightsNo"))) != rightsNo)
            return SandboxJsonText::error(UnknownCode, QStringLiteral("换货单不存在"));
        orderNo = exrText(exchanges.at(index).value(QStringLiteral("orderNo")));
    }
    QJsonObject onOrder{{QStringLiteral("storeId"), param.value(QStringLiteral("storeId"))},
                        {QStringLiteral("orderNo"), orderNo}};
    return orders.actOnOrder(onOrder, QString::fromLatin1(Right), [&](QJsonObject &) {
        std::lock_guard lock(mutex);
        const qsizetype index = indexOf(id);
        if (index < 0)
            return SandboxJsonText::error(UnknownCode, QStringLiteral("换货单不存在"));
        QJsonObject &record = exchanges[index];
        // Tested before the status, so such a record says no in whatever state it is, and stays
        // unchanged.
        if (record.value(QStringLiteral("refuseCancelSilently")).toBool()) {
            // A refusal the server gives without a reason: a successful envelope saying no.
            return QJsonObject{{QStringLiteral("errcode"), QStringLiteral("0")},
                               {QStringLiteral("data"), QJsonObject{{QStringLiteral("success"), false}}}};
        }
        // A second cancel ends here: the first one left the status at 4, and only 1 may be
        // cancelled.
        if (exrNumber(record.value(QStringLiteral("exchangeStatus"))) != kExrWaitingReship)
            return SandboxJsonText::error(ClosedCode, QStringLiteral("该换货单当前状态不可取消发货"));
        // The name and the operations are stored, not derived from the status, so the three are
        // changed together. Otherwise the next list or detail would show a closed exchange under
        // its old name, with its old operations.
        record.insert(QStringLiteral("exchangeStatus"), kExrClosed);
        record.insert(QStringLiteral("exchangeStatusName"), QStringLiteral("换货关闭"));
        record.insert(QStringLiteral("operations"), QJsonArray());
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("success"), true}});
    });
}

SandboxExchangeRights::SandboxExchangeRights(SandboxOrders &orders) : d(std::make_unique<Private>(orders))
{
}

SandboxExchangeRights::~SandboxExchangeRights() = default;

bool SandboxExchangeRights::handles(const QString &routeKey) const
{
    return routeKey == kExrListApi || routeKey == kExrDetailApi || routeKey == kExrCancelApi;
}

QJsonObject SandboxExchangeRights::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (routeKey == kExrListApi)
        return d->list(param);
    if (routeKey == kExrDetailApi)
        return d->detail(param);
    if (routeKey == kExrCancelApi)
        return d->cancel(param);
    // Reached only for a route that handles() does not accept.
    return SandboxJsonText::error("404", QStringLiteral("no such exchange route"));
}

void SandboxExchangeRights::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

QJsonObject SandboxExchangeRights::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonArray exchanges;
    // The records are saved whole, with the keys that answers leave out, because restoreState()
    // replaces the whole record.
    for (const QJsonObject &record : d->exchanges)
        exchanges.append(record);
    return {{QStringLiteral("exchanges"), exchanges}};
}

void SandboxExchangeRights::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    // Only exchanges the fixtures know come back, each as it was saved.
    for (const QJsonValue &value : state.value(QStringLiteral("exchanges")).toArray()) {
        const QJsonObject record = value.toObject();
        // An exchange that the saved state does not mention keeps its present record, and the list
        // order stays that of the fixtures.
        const qsizetype index = d->indexOf(exrText(record.value(QStringLiteral("id"))));
        if (index >= 0)
            d->exchanges[index] = record;
    }
}

std::optional<QString> SandboxExchangeRights::orderOf(const QString &id) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(id);
    if (index < 0)
        return std::nullopt;
    return exrText(d->exchanges.at(index).value(QStringLiteral("orderNo")));
}

// An empty text means the exchange may be shipped again. Status 1 gives that, 4 gives the closed
// message, and anything else, such as 2, gives the message that it has already been shipped.
QString SandboxExchangeRights::reshipRefusal(const QString &id) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(id);
    if (index < 0)
        return QStringLiteral("换货单不存在");
    const qint64 status = exrNumber(d->exchanges.at(index).value(QStringLiteral("exchangeStatus")));
    if (status == kExrWaitingReship)
        return {};
    return status == kExrClosed ? QStringLiteral("该换货单已关闭") : QStringLiteral("该换货单已发货");
}

// Sets the new status whatever the old one was, so reshipRefusal() has to be asked beforehand. An
// unknown id is ignored.
void SandboxExchangeRights::markReshipped(const QString &id)
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(id);
    if (index < 0)
        return;
    QJsonObject &record = d->exchanges[index];
    record.insert(QStringLiteral("exchangeStatus"), kExrReshipped);
    record.insert(QStringLiteral("exchangeStatusName"), QStringLiteral("待买家收货"));
    record.insert(QStringLiteral("operations"), QJsonArray());
}

std::optional<QJsonObject> SandboxExchangeRights::exchange(const QString &id) const
{
    std::lock_guard lock(d->mutex);
    const qsizetype index = d->indexOf(id);
    if (index < 0)
        return std::nullopt;
    // Gives the same form as the detail route, with the operations under "operationList", but
    // without asking the orders whether a store may see it.
    return exrDetail(d->exchanges.at(index));
}
