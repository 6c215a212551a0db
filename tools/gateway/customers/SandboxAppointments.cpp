/*
 * Serves a store's appointments from a fixture: the lists of choices, a grouped and paged list,
 * one appointment's detail, its handling, and a customer's orders. A request goes from answer() to
 * answerFor(), which checks the session and the parameters, takes the lock, works out how much the
 * account may see in the acting store and passes the request on. The helpers it calls take no lock
 * themselves and rely on that one. Handling changes the working copy in m_appointments, which
 * later requests see until reset() loads the fixture again.
 */
#include "SandboxAppointments.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QTimeZone>

#include <algorithm>

namespace {
const QString kSaStatusList = QString::fromLatin1(SandboxAppointments::StatusListPath);
const QString kSaSortList = QString::fromLatin1(SandboxAppointments::SortListApi);
const QString kSaList = QString::fromLatin1(SandboxAppointments::ListPath);
const QString kSaNames = QString::fromLatin1(SandboxAppointments::NameListPath);
const QString kSaDetail = QString::fromLatin1(SandboxAppointments::DetailPath);
const QString kSaDeal = QString::fromLatin1(SandboxAppointments::DealPath);
const QString kSaRelated = QString::fromLatin1(SandboxAppointments::RelatedOrdersPath);
constexpr qint64 kSaDayMs = 24 * 3600 * 1000;
constexpr qint64 kSaZoneMs = 8 * 3600 * 1000; // the stores' days run on UTC+8
constexpr double kSaMaxAmount = 999999999;

// Brings the spellings of a route to one form: "/zodud/a/b", "/a/b" and "a/b" all give "a/b". The
// result never starts with a slash, so a route constant must not start with one either if it is to
// match.
QString saRoute(const QString &routeKey)
{
    QString key = routeKey;
    if (key.startsWith(QLatin1String("/zodud/")))
        key = key.mid(7);
    while (key.startsWith(QLatin1Char('/')))
        key = key.mid(1);
    return key;
}

// Rights are a list separated by semicolons. Whole trimmed entries are compared, so "12" is not
// found in "123; 4".
bool saHolds(const QString &rights, const char *code)
{
    const QString wanted = QString::fromLatin1(code);
    for (const QString &entry : rights.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.trimmed() == wanted)
            return true;
    }
    return false;
}

qint64 saInt(const QJsonObject &object, const char *key, qint64 otherwise = 0)
{
    return SandboxJsonText::integer(object.value(QLatin1String(key)), otherwise);
}

QString saStatusName(qint64 status)
{
    switch (status) {
    case 0: return QStringLiteral("待处理");
    case 1: return QStringLiteral("未到店");
    case 2: return QStringLiteral("已到店");
    case 3: return QStringLiteral("已取消");
    default: return QString();
    }
}

// Start of the UTC+8 day that holds the time, in epoch milliseconds. The zone is added before the
// division and taken off after it: 0 gives -28800000, which is midnight of 1970-01-01 in UTC+8.
// The division rounds toward zero, so this holds for times from that midnight on.
qint64 saDayOf(qint64 ms)
{
    return (ms + kSaZoneMs) / kSaDayMs * kSaDayMs - kSaZoneMs;
}

// The "type" key is left out altogether when no type is given, not sent as an empty text.
QJsonObject saKeyValue(const QString &key, const QString &value, double upSpacing, const QString &type = QString())
{
    QJsonObject row{{"key", key}, {"value", value}, {"upSpacing", upSpacing}};
    if (!type.isEmpty())
        row.insert(QStringLiteral("type"), type);
    return row;
}
} // namespace

// The store rights are read only here; load() does not read them again, so a later reset() keeps
// them.
SandboxAppointments::SandboxAppointments(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir), m_fixtureRights(SandboxJsonText::storeRights(fixturesDir))
{
    load();
}

// Takes no lock: the constructor calls it before the object is shared, and reset() calls it with
// the lock held. Besides the data it puts back what tests may have changed, namely switched
// rights, the failing handling and the count.
void SandboxAppointments::load()
{
    m_fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("appointments.json")));
    m_appointments.clear();
    // The appointments are copied out because deal() changes them; m_fixture itself stays as it
    // was read.
    for (const QJsonValue &value : m_fixture.value(QStringLiteral("appointments")).toArray())
        m_appointments.append(value.toObject());
    m_switched.clear();
    m_dealFails = false;
    m_dealt = 0;
}

// The key is normalised just as answer() does it. A route added here needs its own branch in
// answerFor(), because what no branch there takes is treated as the handling of an appointment.
bool SandboxAppointments::handles(const QString &routeKey) const
{
    const QString key = saRoute(routeKey);
    return key == kSaStatusList || key == kSaSortList || key == kSaList || key == kSaNames || key == kSaDetail
           || key == kSaDeal || key == kSaRelated;
}

SandboxAnswer SandboxAppointments::answer(const RequestContext &request)
{
    const QJsonObject envelope = answerFor(saRoute(request.routeKey), request.json, request.sessionWid);
    // Refusals also go out with HTTP status 200; the error code is in the body.
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

void SandboxAppointments::reset()
{
    std::lock_guard lock(m_mutex);
    load();
}

// Stays in force until it is switched back or reset() runs.
void SandboxAppointments::setDealFailure(bool fails)
{
    std::lock_guard lock(m_mutex);
    m_dealFails = fails;
}

void SandboxAppointments::setStoreRights(const QString &storeId, const QString &keys)
{
    std::lock_guard lock(m_mutex);
    m_switched.insert(storeId, keys);
}

// Counts the handlings that were stored; refused ones and those made to fail are not included.
int SandboxAppointments::dealt() const
{
    std::lock_guard lock(m_mutex);
    return m_dealt;
}

// Returns a copy, so a test can keep it while requests go on. An unknown id gives an empty object.
QJsonObject SandboxAppointments::appointment(qint64 reserveOrderId) const
{
    std::lock_guard lock(m_mutex);
    for (const QJsonObject &each : m_appointments) {
        if (saInt(each, "reserveOrderId") == reserveOrderId)
            return each;
    }
    return {};
}

// Needs the lock held, as it reads m_switched. The test is contains(), not whether the text is
// empty, so a store switched to no rights does not fall back to the fixture's.
SandboxAppointments::Scope SandboxAppointments::scopeOf(const QString &storeId) const
{
    // A store's rights switched by a test hold for everyone; else the signed-in account's own.
    const QString rights = m_switched.contains(storeId) ? m_switched.value(storeId)
                                                        : RequestContext::judgedRights(storeId, m_fixtureRights.value(storeId));
    // The store right is tested first, so an account with both rights gets the wider scope.
    if (saHolds(rights, StoreRight))
        return Scope::Store;
    if (saHolds(rights, GuideRight))
        return Scope::Guide;
    return Scope::None;
}

// An appointment of another store is out of reach in every scope. Within the store, Store scope
// reaches all of them and Guide scope only those whose guideWid is the session's own. Ids are
// compared as text, so a storeId of "007" does not match 7.
bool SandboxAppointments::reachable(const QJsonObject &appointment, const QString &storeId, Scope scope,
                                    const QString &wid) const
{
    if (QString::number(saInt(appointment, "storeId")) != storeId || scope == Scope::None)
        return false;
    return scope == Scope::Store || QString::number(saInt(appointment, "guideWid")) == wid;
}

QJsonObject SandboxAppointments::answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid)
{
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    // A missing or null "param" passes and is read as an empty object; an array, a text or a
    // number is refused.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject param = paramValue.toObject();
    const QString storeId = SandboxJsonText::text(param.value(QStringLiteral("storeId")));

    // Held until the return, so that finding an appointment, checking it and changing it in deal()
    // is one step for other threads.
    std::lock_guard lock(m_mutex);
    // The two lists of choices are answered before the scope check, so a signed-in account needs
    // no right for them.
    if (route == kSaStatusList)
        return SandboxJsonText::success(QJsonObject{{"orderStatusList", m_fixture.value(QStringLiteral("statusList"))}});
    if (route == kSaSortList)
        return SandboxJsonText::success(QJsonObject{{"reserveSortReg", m_fixture.value(QStringLiteral("sortList"))}});

    // The scope comes from the acting store's rights alone; the request's "permiss" is the
    // client's view of them and decides nothing here.
    const Scope scope = scopeOf(storeId);
    if (scope == Scope::None)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("您没有查看预约单的权限，请联系管理员"));

    if (route == kSaNames) {
        const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
        if (!page)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
        const QJsonArray items = m_fixture.value(QStringLiteral("items")).toArray();
        QJsonArray rows;
        // Page numbers start at 1. With 25 items and a size of 10, page 3 covers indexes 20 to 24,
        // and page 4 comes back empty with the same totalCount.
        for (qint64 i = (page->index - 1) * page->size; i < items.size() && i < page->index * page->size; ++i)
            rows.append(items.at(int(i)));
        return SandboxJsonText::success(QJsonObject{{"totalCount", items.size()}, {"pageList", rows}});
    }
    if (route == kSaList)
        return list(param, storeId, scope, sessionWid);
    if (route == kSaRelated)
        return relatedOrders(param, storeId);

    // One appointment: detail or handling.
    const qint64 id = saInt(param, "reserveOrderId");
    // Iterates by reference, because deal() writes into the stored appointment.
    for (QJsonObject &each : m_appointments) {
        // An appointment out of reach is skipped like one with another id, so both end in the same
        // "does not exist" answer.
        if (saInt(each, "reserveOrderId") != id || !reachable(each, storeId, scope, sessionWid))
            continue;
        if (route == kSaDetail)
            return SandboxJsonText::success(detail(each));
        // No route is tested here: with the other routes answered above, only handling is left of
        // those handles() accepts.
        return deal(each, param);
    }
    return SandboxJsonText::error(NoAppointmentCode, QStringLiteral("预约单不存在"));
}

QJsonObject SandboxAppointments::rowOf(const QJsonObject &a) const
{
    const qint64 status = saInt(a, "status");
    // The status name is worked out from the current status for each answer, so it follows a
    // change made by deal().
    return QJsonObject{{"reserveOrderId", a.value(QStringLiteral("reserveOrderId"))},
                       {"queryWid", a.value(QStringLiteral("queryWid"))},
                       {"storeId", a.value(QStringLiteral("storeId"))},
                       {"reserveTitle", a.value(QStringLiteral("reserveTitle"))},
                       {"status", status},
                       {"statusName", saStatusName(status)},
                       {"reservePeriodTime", a.value(QStringLiteral("reservePeriodTime"))},
                       {"userNickname", a.value(QStringLiteral("userNickname"))},
                       {"userPhone", a.value(QStringLiteral("userPhone"))},
                       {"reserveTime", a.value(QStringLiteral("reserveTime"))},
                       {"consumeAmount", a.value(QStringLiteral("consumeAmount"))},
                       {"guideName", a.value(QStringLiteral("guideName"))}};
}

// Works in four steps: filter, sort, count per day, then cut the page and group it by day. The
// count has to come before the cut, as it covers the matches on all pages.
QJsonObject SandboxAppointments::list(const QJsonObject &param, const QString &storeId, Scope scope,
                                      const QString &wid) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    // An order id switches the other filters off, though the appointment must still be within
    // reach.
    const bool one = param.contains(QStringLiteral("reserveOrderId"));
    const qint64 oneId = saInt(param, "reserveOrderId");
    // Status 0 is a real status (待处理), so the presence of the key turns this filter on. For
    // reserveId and rangeReserveTimeId below, 0 means no filter.
    const bool byStatus = param.contains(QStringLiteral("status"));
    const qint64 status = saInt(param, "status", -1);
    const QString phone = SandboxJsonText::text(param.value(QStringLiteral("userPhone")));
    const qint64 item = saInt(param, "reserveId");
    const qint64 range = saInt(param, "rangeReserveTimeId");

    QList<QJsonObject> matching;
    for (const QJsonObject &a : m_appointments) {
        if (!reachable(a, storeId, scope, wid))
            continue;
        if (one) {
            if (saInt(a, "reserveOrderId") == oneId)
                matching.append(a);
            continue;
        }
        if (byStatus && saInt(a, "status") != status)
            continue;
        // Part of a number is enough: "138" finds each phone that contains it.
        if (!phone.isEmpty() && !a.value(QStringLiteral("userPhone")).toString().contains(phone))
            continue;
        if (item != 0 && saInt(a, "reserveId") != item)
            continue;
        if (range != 0 && saInt(a, "rangeReserveTimeId") != range)
            continue;
        matching.append(a);
    }
    const QString sort = SandboxJsonText::text(param.value(QStringLiteral("appReserveSort")));
    // Sort "3" is by creation time and "2" by reserved time, both latest first; other values give
    // reserved time, earliest first. Ties go by ascending order id in each case, so the order
    // stays the same from request to request and pages neither repeat nor lose a row.
    std::stable_sort(matching.begin(), matching.end(), [&sort](const QJsonObject &l, const QJsonObject &r) {
        const char *key = sort == QLatin1String("3") ? "createTime" : "reserveTime";
        const qint64 a = saInt(l, key), b = saInt(r, key);
        if (a == b)
            return saInt(l, "reserveOrderId") < saInt(r, "reserveOrderId");
        return (sort == QLatin1String("2") || sort == QLatin1String("3")) ? a > b : a < b;
    });
    QHash<qint64, int> perDay;
    for (const QJsonObject &a : matching)
        ++perDay[saDayOf(saInt(a, "reserveTime"))];

    QJsonArray groups;
    QJsonObject group;
    QJsonArray rows;
    // No day start can be -1, since day starts are whole seconds, so the first row always opens a
    // group.
    qint64 groupDay = -1;
    // Finishes the group being built. The empty check covers the first call, made before there is
    // a row, and a page with no rows.
    auto close = [&] {
        if (rows.isEmpty())
            return;
        group.insert(QStringLiteral("reserveOrderList"), rows);
        groups.append(group);
        rows = QJsonArray();
    };
    for (qint64 i = (page->index - 1) * page->size; i < matching.size() && i < page->index * page->size; ++i) {
        const QJsonObject &a = matching.at(int(i));
        const qint64 day = saDayOf(saInt(a, "reserveTime"));
        // A group is a run of neighbouring rows with the same day. The old group must be closed
        // before "group" is overwritten.
        if (day != groupDay) {
            close();
            groupDay = day;
            // Noon of the day: the same date in every time zone a device may read it in.
            const QString noon = QString::number(day + kSaDayMs / 2);
            group = QJsonObject{{"date", noon},
                                {"dateTitle", QStringLiteral("预约日期")},
                                {"count", perDay.value(day)},
                                {"createTime", noon}};
        }
        rows.append(rowOf(a));
    }
    // The loop closes a group only when the next day starts, so the last one is added here.
    close();
    return SandboxJsonText::success(QJsonObject{{"totalCount", matching.size()}, {"pageList", groups}});
}

// The orders of one customer in one store, newest first; orders with equal times keep the
// fixture's order. detail(), deal() and relatedOrders() all go through here, so they agree on
// which orders belong to a customer.
QList<QJsonObject> SandboxAppointments::ordersOf(qint64 storeId, qint64 wid) const
{
    QList<QJsonObject> orders;
    for (const QJsonValue &value : m_fixture.value(QStringLiteral("relatedOrders")).toArray()) {
        const QJsonObject order = value.toObject();
        if (saInt(order, "storeId") == storeId && saInt(order, "wid") == wid)
            orders.append(order);
    }
    std::stable_sort(orders.begin(), orders.end(), [](const QJsonObject &l, const QJsonObject &r) {
        return saInt(l, "createTime") > saInt(r, "createTime");
    });
    return orders;
}

QJsonObject SandboxAppointments::detail(const QJsonObject &a) const
{
    const qint64 status = saInt(a, "status");
    // A fixed offset of 28800 seconds keeps the printed times independent of the machine's own
    // zone: 0 prints as 1970-01-01 08:00:00.
    const QDateTime reserved = QDateTime::fromMSecsSinceEpoch(saInt(a, "reserveTime"), QTimeZone(8 * 3600));
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(saInt(a, "createTime"), QTimeZone(8 * 3600));
    QJsonArray rows{saKeyValue(QStringLiteral("预约单号"), SandboxJsonText::text(a.value(QStringLiteral("reserveOrderId"))), 0),
                    saKeyValue(QStringLiteral("预约项目"), a.value(QStringLiteral("reserveTitle")).toString(), 15),
                    saKeyValue(QStringLiteral("预约日期"), reserved.toString(QStringLiteral("yyyy-MM-dd")), 0),
                    saKeyValue(QStringLiteral("预约时段"), a.value(QStringLiteral("reservePeriodTime")).toString(), 0),
                    saKeyValue(QStringLiteral("客户昵称"), a.value(QStringLiteral("userNickname")).toString(), 15),
                    saKeyValue(QStringLiteral("联系电话"), a.value(QStringLiteral("userPhone")).toString(), 0,
                               QStringLiteral("tel"))};
    // The guide and remark rows are left out when their text is empty.
    if (!a.value(QStringLiteral("guideName")).toString().isEmpty())
        rows.append(saKeyValue(QStringLiteral("预约导购"), a.value(QStringLiteral("guideName")).toString(), 0));
    if (!a.value(QStringLiteral("remark")).toString().isEmpty())
        rows.append(saKeyValue(QStringLiteral("备注"), a.value(QStringLiteral("remark")).toString(), 0));
    rows.append(saKeyValue(QStringLiteral("下单时间"), created.toString(QStringLiteral("yyyy.MM.dd HH:mm:ss")), 15));

    QJsonArray related;
    const QList<QJsonObject> orders = ordersOf(saInt(a, "storeId"), saInt(a, "queryWid"));
    // The result follows the sequence of orderNoList, not the time. A number that is not among the
    // customer's orders in this store is dropped without an error.
    for (const QJsonValue &no : a.value(QStringLiteral("orderNoList")).toArray()) {
        for (const QJsonObject &order : orders) {
            if (saInt(order, "orderNo") == SandboxJsonText::integer(no, -1))
                related.append(QJsonObject{{"orderNo", order.value(QStringLiteral("orderNo"))},
                                           {"orderAmount", order.value(QStringLiteral("orderAmount"))},
                                           {"createTime", SandboxJsonText::text(order.value(QStringLiteral("createTime")))}});
        }
    }
    return QJsonObject{{"id", a.value(QStringLiteral("reserveOrderId"))},
                       {"status", status},
                       {"statusName", saStatusName(status)},
                       {"queryWid", a.value(QStringLiteral("queryWid"))},
                       {"storeId", a.value(QStringLiteral("storeId"))},
                       {"consumeType", a.value(QStringLiteral("consumeType"))},
                       {"consumeAmount", a.value(QStringLiteral("consumeAmount"))},
                       {"keyValues", rows},
                       {"relatedOrderList", related}};
}

// Checks everything first and writes last, so a refused request leaves the appointment as it was.
// "a" refers to the stored entry, and the caller holds the lock.
QJsonObject SandboxAppointments::deal(QJsonObject &a, const QJsonObject &param)
{
    // Only a cancelled appointment is closed to handling. One already at status 1 or 2 may be
    // handled again, and the new result replaces the old one.
    if (saInt(a, "status") == 3)
        return SandboxJsonText::error(NotHandledCode, QStringLiteral("该预约单已取消，不能处理"));
    // The fallbacks -1 and 0 fit no accepted combination, so a request without a status ends in
    // the last error branch.
    const qint64 status = saInt(param, "status", -1);
    const qint64 consumeType = saInt(param, "consumeType", 0);
    QJsonArray orderNos;
    double amount = 0;
    if (status == 2 && consumeType == 3) {
        const QJsonValue value = param.value(QStringLiteral("consumeAmount"));
        // The amount may come as a number or as text; text that cannot be read becomes 0 and is
        // refused below.
        amount = value.isDouble() ? value.toDouble() : value.toString().toDouble();
        // Written as a negated test so that NaN is refused too. 0 is out, 0.01 and 999999999 are
        // in, 1000000000 is out.
        if (!(amount > 0) || amount > kSaMaxAmount)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入0-999999999的数字"));
    } else if (status == 2 && consumeType == 2) {
        const QJsonArray nos = param.value(QStringLiteral("orderNoList")).toArray();
        if (nos.isEmpty() || nos.size() > 10)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择1-10个订单"));
        // The amount is summed from the stored orders and not taken from the request: orders of
        // 120.5 and 30 give 150.5. One number that is not this customer's refuses the whole
        // request.
        const QList<QJsonObject> orders = ordersOf(saInt(a, "storeId"), saInt(a, "queryWid"));
        for (const QJsonValue &no : nos) {
            const qint64 number = SandboxJsonText::integer(no, -1);
            const auto found = std::find_if(orders.begin(), orders.end(),
                                            [number](const QJsonObject &o) { return saInt(o, "orderNo") == number; });
            if (found == orders.end())
                return SandboxJsonText::error(BadRequestCode, QStringLiteral("订单不属于该客户"));
            amount += found->value(QStringLiteral("orderAmount")).toDouble();
            orderNos.append(number);
        }
    } else if (!(status == 1 || (status == 2 && consumeType == 1))) {
        // What passes is status 1 with any consumeType, or status 2 with consumeType 1, 2 or 3.
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("处理结果有误"));
    }
    // Placed after the checks and before the first write: a bad request still gets its own error,
    // and a failed handling changes and counts nothing.
    if (m_dealFails)
        return SandboxJsonText::success(QJsonObject{{"isSucceed", false}});
    // All four fields are written each time, so nothing of an earlier handling remains. Going from
    // status 2 with orders to status 1 leaves type 0, amount 0 and an empty order list.
    a.insert(QStringLiteral("status"), status);
    a.insert(QStringLiteral("consumeType"), status == 2 ? consumeType : 0);
    a.insert(QStringLiteral("consumeAmount"), amount);
    a.insert(QStringLiteral("orderNoList"), orderNos);
    ++m_dealt;
    return SandboxJsonText::success(QJsonObject{{"isSucceed", true}});
}

// The scope is not passed in: once the account has either right, it sees the same orders.
QJsonObject SandboxAppointments::relatedOrders(const QJsonObject &param, const QString &storeId) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    // The store asked about must be the acting store, whose rights were checked; otherwise rights
    // in one store would open the orders of another.
    if (SandboxJsonText::text(param.value(QStringLiteral("queryStoreId"))) != storeId)
        return SandboxJsonText::error(NoRightCode, QStringLiteral("不能查看其他门店的订单"));
    const QList<QJsonObject> orders = ordersOf(storeId.toLongLong(), saInt(param, "queryWid"));
    QJsonArray rows;
    for (qint64 i = (page->index - 1) * page->size; i < orders.size() && i < page->index * page->size; ++i) {
        // A copy, so removing the two ids, which only serve the matching in ordersOf(), leaves the
        // fixture untouched.
        QJsonObject order = orders.at(int(i));
        order.remove(QStringLiteral("storeId"));
        order.remove(QStringLiteral("wid"));
        order.insert(QStringLiteral("createTime"), SandboxJsonText::text(order.value(QStringLiteral("createTime"))));
        rows.append(order);
    }
    return SandboxJsonText::success(QJsonObject{{"totalCount", orders.size()}, {"pageList", rows}});
}
