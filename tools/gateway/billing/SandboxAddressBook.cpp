/*
 * Keeps the address books of the fixture's customers in memory and serves them through list,
 * detail and save routes, and to other code through direct queries. A request passes the session,
 * store and customer checks before its route is looked at, and a save changes the book in place,
 * so later lists, details and order queries see it. Every record goes through one normalising step
 * on its way in and is reshaped for its reader on the way out. One mutex guards the books, the
 * known customers, the zones and the id counter. State is restored on top of the loaded fixture,
 * which decides which customers exist.
 */
#include "SandboxAddressBook.h"

#include "SandboxJsonText.h"
#include "SandboxOrders.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

#include <mutex>

namespace {
// Written without a leading slash, because routes are compared after abRoute() has stripped
// theirs.
const QString kAbListRoute = QStringLiteral("ec/guideCommon/queryAddressList");
const QString kAbDetailRoute = QStringLiteral("ec/guideCommon/addressDetail");
const QString kAbSaveRoute = QStringLiteral("ec/guideCommon/saveAddressInfo");
constexpr qint64 kAbFirstNewId = 9501;
constexpr int kAbDefaultSize = 20;
constexpr int kAbMaxSize = 50;

// One list for storing and for the detail answer, so a region key added here is both kept and
// returned.
const char *const kAbRegionKeys[] = {"provinceName", "cityName", "countyName", "areaName",
                                     "provinceCode", "cityCode", "countyCode", "areaCode"};

QString abRoute(const QString &routeKey)
{
    // Both handles() and answer() compare this form, so a route accepted by the first is
    // recognised by the second, with or without leading slashes.
    QString route = SandboxOrders::route(routeKey);
    while (route.startsWith(QLatin1Char('/')))
        route.remove(0, 1);
    return route;
}

QString abText(const QJsonValue &value)
{
    return SandboxJsonText::text(value);
}

qint64 abNumber(const QJsonValue &value, qint64 fallback = 0)
{
    // Text that is no whole number gives the fallback, which lets a caller tell unreadable input
    // apart by passing a value it refuses, such as -1 for the page size.
    bool ok = false;
    const qint64 number = abText(value).toLongLong(&ok);
    return ok ? number : fallback;
}

QJsonObject abReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// The record as kept: the fixture's keys, the street under "detailAddress", the code "postCode".
QJsonObject abStored(const QJsonObject &fixture)
{
    // Takes three shapes: a fixture address, a submitted form and a record from a saved state.
    // Keys not named here are dropped, and storing a stored record again keeps its street and
    // code, since the stored key names are tried first.
    QJsonObject record;
    record.insert(QStringLiteral("id"), abText(fixture.value(QStringLiteral("id"))));
    record.insert(QStringLiteral("name"), abText(fixture.value(QStringLiteral("name"))));
    record.insert(QStringLiteral("phone"), abText(fixture.value(QStringLiteral("phone"))));
    for (const char *key : kAbRegionKeys)
        record.insert(QString::fromLatin1(key), abText(fixture.value(QString::fromLatin1(key))));
    const QJsonValue street = fixture.contains(QStringLiteral("detailAddress")) ? fixture.value(QStringLiteral("detailAddress"))
                                                                                 : fixture.value(QStringLiteral("address"));
    record.insert(QStringLiteral("detailAddress"), abText(street));
    const QJsonValue code = fixture.contains(QStringLiteral("postCode")) ? fixture.value(QStringLiteral("postCode"))
                                                                          : fixture.value(QStringLiteral("postalCode"));
    record.insert(QStringLiteral("postCode"), abText(code));
    // Both flags are true only for a JSON true; a missing flag counts as false, so an address is
    // deliverable unless marked otherwise.
    record.insert(QStringLiteral("isDefault"), fixture.value(QStringLiteral("isDefault")).toBool());
    record.insert(QStringLiteral("unservable"), fixture.value(QStringLiteral("unservable")).toBool());
    return record;
}

// Province, city, district, street and street address joined by single spaces.
QString abLine(const QJsonObject &record)
{
    // Empty parts are left out, so "A", "B", "", "" and "C" give "A B C" without doubled spaces.
    QStringList parts;
    for (const char *key : {"provinceName", "cityName", "countyName", "areaName", "detailAddress"}) {
        const QString part = record.value(QString::fromLatin1(key)).toString();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

QJsonObject abListRecord(const QJsonObject &record)
{
    // Here "address" is the whole joined line, for display; the detail answer uses the same key
    // for the street part alone.
    return {{"id", record.value(QStringLiteral("id"))},
            {"name", record.value(QStringLiteral("name"))},
            {"phone", record.value(QStringLiteral("phone"))},
            {"address", abLine(record)},
            {"postalCode", record.value(QStringLiteral("postCode"))},
            {"isDefault", record.value(QStringLiteral("isDefault"))}};
}

QJsonObject abDetailRecord(const QJsonObject &record)
{
    // The street and the region names and codes stay separate, under the keys a save reads, so an
    // edited detail can be sent back without splitting a line.
    QJsonObject detail{{"id", record.value(QStringLiteral("id"))},
                       {"name", record.value(QStringLiteral("name"))},
                       {"phone", record.value(QStringLiteral("phone"))},
                       {"address", record.value(QStringLiteral("detailAddress"))},
                       {"postalCode", record.value(QStringLiteral("postCode"))},
                       {"isDefault", record.value(QStringLiteral("isDefault"))}};
    for (const char *key : kAbRegionKeys)
        detail.insert(QString::fromLatin1(key), record.value(QString::fromLatin1(key)));
    return detail;
}

QJsonObject abOrderRecord(const QJsonObject &record)
{
    // Orders get the stored keys plus two derived ones. The line "A B C" with code "100000"
    // becomes "A B C(100000)", and the stored "unservable" is turned round into "deliverable".
    QJsonObject order = record;
    order.remove(QStringLiteral("unservable"));
    QString line = abLine(record);
    const QString code = record.value(QStringLiteral("postCode")).toString();
    if (!code.isEmpty())
        line += QStringLiteral("(%1)").arg(code);
    order.insert(QStringLiteral("fullAddress"), line);
    order.insert(QStringLiteral("deliverable"), !record.value(QStringLiteral("unservable")).toBool());
    return order;
}

QJsonObject abError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}
} // namespace

// The state behind the service. Its methods take no lock themselves: callers hold the mutex,
// except the constructor, which runs before the object can be shared.
struct SandboxAddressBook::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    void load()
    {
        // Everything is rebuilt from the files, so the same call serves the first load and a
        // reset, and addresses saved since are dropped.
        books.clear();
        known.clear();
        const QJsonObject fixture = abReadFile(QDir(fixturesDir).filePath(QStringLiteral("settlement.json")));
        for (const QJsonValue &value : fixture.value(QStringLiteral("customers")).toArray()) {
            const QJsonObject customer = value.toObject();
            const qint64 wid = abNumber(customer.value(QStringLiteral("wid")));
            // Zero stands for a missing or unreadable customer id, and answer() refuses it too, so
            // no book may be kept under it.
            if (wid == 0)
                continue;
            known.insert(wid);
            QList<QJsonObject> book;
            for (const QJsonValue &address : customer.value(QStringLiteral("addresses")).toArray())
                book.append(abStored(address.toObject()));
            // A customer listed twice keeps the later book. One without addresses still gets an
            // empty book and can save a first address.
            books.insert(wid, book);
        }
        nextId = kAbFirstNewId;
        zones.clear();
        const QJsonObject zoneFile =
            abReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getAllZones.json")));
        for (const QJsonValue &zone : zoneFile.value(QStringLiteral("data")).toArray())
            zones.append(zone.toObject());
    }

    // The rule of the phone's zone, applied to the whole text; an invalid rule never matches.
    bool phoneFits(const QString &phone) const
    {
        // The text before the first dash selects the zone: "852-12345678" looks for zone "852". A
        // phone without a dash is judged by the zone shown as "+86".
        const qsizetype dash = phone.indexOf(QLatin1Char('-'));
        const QString zoneValue = dash < 0 ? QString() : phone.left(dash);
        for (const QJsonObject &zone : zones) {
            const bool mainland = zone.value(QStringLiteral("displayName")).toString() == QLatin1String("+86");
            if (dash < 0 ? !mainland : zone.value(QStringLiteral("zone")).toString() != zoneValue)
                continue;
            // The zone's pattern must cover the phone as typed, prefix and dash included. The
            // first zone that fits decides alone; later ones are not tried.
            const QRegularExpression rule(QRegularExpression::anchoredPattern(zone.value(QStringLiteral("regexp")).toString()));
            return rule.isValid() && rule.match(phone).hasMatch();
        }
        // No zone fits, which is also the outcome when the zone file could not be read; every save
        // is then refused for its phone.
        return false;
    }

    const QString fixturesDir;
    // Mutable so that the const queries can lock it as well.
    mutable std::mutex mutex;
    QHash<qint64, QList<QJsonObject>> books;
    // Filled from the fixture alone; saving or restoring never adds a customer.
    QSet<qint64> known;
    QList<QJsonObject> zones;
    // The id the next new address gets. It only rises until a reset sets it back to the first
    // value.
    qint64 nextId = kAbFirstNewId;
};

SandboxAddressBook::SandboxAddressBook(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

// Defined here, where Private is complete, because destroying the owning pointer needs the full
// type.
SandboxAddressBook::~SandboxAddressBook() = default;

bool SandboxAddressBook::handles(const QString &routeKey) const
{
    const QString route = abRoute(routeKey);
    return route == kAbListRoute || route == kAbDetailRoute || route == kAbSaveRoute;
}

SandboxAnswer SandboxAddressBook::answer(const RequestContext &request)
{
    // The session only shows that someone is signed in; whose book is opened comes from "ecBizWid"
    // in the body.
    return SandboxAnswer::json(answer(request.routeKey, request.json, !request.sessionWid.isEmpty()));
}

QJsonObject SandboxAddressBook::answer(const QString &routeKey, const QJsonObject &body, bool hasSession)
{
    const QString route = abRoute(routeKey);
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (!hasSession)
        return abError(NoSessionCode, QStringLiteral("请先登录"));
    if (abText(param.value(QStringLiteral("storeId"))).isEmpty())
        return abError(NoStoreCode, QStringLiteral("请先选择门店"));
    const qint64 wid = abNumber(param.value(QStringLiteral("ecBizWid")));
    // Held until the answer is built, since the book below is a reference into the shared hash.
    std::lock_guard lock(d->mutex);
    // Must come before the lookup below, because operator[] would create an empty book for an
    // unknown customer.
    if (wid == 0 || !d->known.contains(wid))
        return abError(NoCustomerCode, QStringLiteral("未查询到该客户"));
    QList<QJsonObject> &book = d->books[wid];

    if (route == kAbListRoute) {
        const QJsonValue sizeValue = param.value(QStringLiteral("size"));
        // An absent or null size means the default of 20, while unreadable text becomes -1 and is
        // refused below.
        const qint64 size = sizeValue.isUndefined() || sizeValue.isNull() ? kAbDefaultSize : abNumber(sizeValue, -1);
        if (size < 1 || size > kAbMaxSize)
            return abError(BadRequestCode, QStringLiteral("参数错误"));
        qsizetype start = 0;
        const QString cursor = abText(param.value(QStringLiteral("nextStartCursorId")));
        // The cursor is the id of the first record of the wanted page; without one the list starts
        // at the top. An id not in the book is refused rather than answered from the start.
        if (!cursor.isEmpty()) {
            start = -1;
            for (qsizetype i = 0; i < book.size(); ++i) {
                if (book.at(i).value(QStringLiteral("id")).toString() == cursor)
                    start = i;
            }
            if (start < 0)
                return abError(BadRequestCode, QStringLiteral("分页游标无效，请刷新后重试"));
        }
        QJsonArray list;
        // With 45 addresses and size 20, the first page holds positions 0 to 19 and hands out the
        // id at position 20. The page starting at position 40 ends at 45 and has no next cursor.
        // Saves append or replace in place, so they do not shift a cursor already handed out.
        const qsizetype end = std::min<qsizetype>(book.size(), start + size);
        for (qsizetype i = start; i < end; ++i)
            list.append(abListRecord(book.at(i)));
        QJsonObject data{{"addressList", list}, {"hasNext", end < book.size()}};
        if (end < book.size())
            data.insert(QStringLiteral("nextStartCursorId"), book.at(end).value(QStringLiteral("id")));
        return SandboxJsonText::success(data);
    }

    if (route == kAbDetailRoute) {
        const QString id = abText(param.value(QStringLiteral("addressId")));
        for (const QJsonObject &record : book) {
            // The empty check keeps a request without an id from matching a record whose own id is
            // empty.
            if (!id.isEmpty() && record.value(QStringLiteral("id")).toString() == id)
                return SandboxJsonText::success(abDetailRecord(record));
        }
        return abError(NoAddressCode, QStringLiteral("收货地址不存在"));
    }

    // Save: add or replace.
    const QJsonValue infoValue = param.value(QStringLiteral("addressInfo"));
    QJsonObject info = infoValue.toObject();
    // The form may arrive as an object or as JSON text holding one. Text that does not parse
    // leaves it empty and is refused like a missing form.
    if (infoValue.isString())
        info = QJsonDocument::fromJson(infoValue.toString().toUtf8()).object();
    if (info.isEmpty())
        return abError(BadRequestCode, QStringLiteral("参数错误"));
    const QString phone = abText(info.value(QStringLiteral("phone")));
    // The checks run in a fixed order, so a form with several mistakes reports the phone first,
    // then the name, then the street. Nothing is stored until all have passed.
    if (!d->phoneFits(phone))
        return abError(PhoneCode, QStringLiteral("请输入正确的手机号"));
    // Trimming serves the check only; the name is stored with the spaces it was sent with.
    if (abText(info.value(QStringLiteral("name"))).trimmed().isEmpty())
        return abError(BadRequestCode, QStringLiteral("请填写收货人姓名"));
    if (abText(info.value(QStringLiteral("address"))).trimmed().isEmpty())
        return abError(BadRequestCode, QStringLiteral("请填写详细地址"));
    // An id means replace and no id means add. An id not in this customer's book is refused, never
    // added as new.
    const QString id = abText(info.value(QStringLiteral("id")));
    qsizetype at = -1;
    if (!id.isEmpty()) {
        for (qsizetype i = 0; i < book.size(); ++i) {
            if (book.at(i).value(QStringLiteral("id")).toString() == id)
                at = i;
        }
        if (at < 0)
            return abError(NoAddressCode, QStringLiteral("收货地址不存在"));
    }
    // A replaced record is built from the form alone, so a field the form leaves out is not
    // carried over from the old record, apart from the one restored below.
    QJsonObject record = abStored(info);
    if (at >= 0) {
        record.insert(QStringLiteral("id"), id);
        // Whether a place is served is the delivery side's fact, not the form's.
        record.insert(QStringLiteral("unservable"), book.at(at).value(QStringLiteral("unservable")));
        book[at] = record;
    } else {
        // The counter is shared by all customers, so two books never receive the same new id from
        // it: the first save after a load gets "9501", the next "9502", whoever they belong to.
        record.insert(QStringLiteral("id"), QString::number(d->nextId++));
        book.append(record);
    }
    return SandboxJsonText::success(QJsonObject{{"addressId", record.value(QStringLiteral("id"))}, {"status", true}});
}

void SandboxAddressBook::reset()
{
    std::lock_guard lock(d->mutex);
    // The lock is taken here because load() clears the books that other threads may be reading.
    d->load();
}

QJsonObject SandboxAddressBook::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject books;
    // JSON object keys are text, so customer ids are written as decimal strings and parsed back in
    // restoreState().
    for (auto it = d->books.constBegin(); it != d->books.constEnd(); ++it) {
        QJsonArray book;
        for (const QJsonObject &record : it.value())
            book.append(record);
        books.insert(QString::number(it.key()), book);
    }
    return {{"books", books}, {"nextId", d->nextId}};
}

void SandboxAddressBook::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    const QJsonObject books = state.value(QStringLiteral("books")).toObject();
    for (auto it = books.constBegin(); it != books.constEnd(); ++it) {
        const qint64 wid = it.key().toLongLong();
        // A customer the fixture no longer lists is skipped. Known customers missing from the
        // state keep the book they have now.
        if (!d->known.contains(wid))
            continue;
        QList<QJsonObject> book;
        // Records are normalised again, so a state with missing or extra keys still yields the
        // stored shape.
        for (const QJsonValue &record : it.value().toArray())
            book.append(abStored(record.toObject()));
        d->books.insert(wid, book);
    }
    // The counter never moves back: with 9503 here and 9501 in the state it stays 9503, so ids
    // already given out are not reused.
    d->nextId = std::max(d->nextId, abNumber(state.value(QStringLiteral("nextId")), kAbFirstNewId));
}

std::optional<QJsonObject> SandboxAddressBook::address(qint64 buyerWid, qint64 addressId) const
{
    std::lock_guard lock(d->mutex);
    const QString id = QString::number(addressId);
    // value() gives an empty book for an unknown buyer without adding one, so that case ends as
    // nothing found, like an unknown address.
    for (const QJsonObject &record : d->books.value(buyerWid)) {
        if (record.value(QStringLiteral("id")).toString() == id)
            return abOrderRecord(record);
    }
    return std::nullopt;
}

QJsonArray SandboxAddressBook::addresses(qint64 buyerWid) const
{
    std::lock_guard lock(d->mutex);
    QJsonArray list;
    // Copies in book order, in the same shape address() returns; an unknown buyer gets an empty
    // array.
    for (const QJsonObject &record : d->books.value(buyerWid))
        list.append(abOrderRecord(record));
    return list;
}
