/*
 * Lists solitaires, returns their order summaries and confirms receipts, working on rows loaded
 * from the fixture. answer() strips the route prefix and answerFor() checks session, body,
 * community and right before it takes the lock and touches the rows. A timed row has its state
 * computed from the clock at each read, while an untimed row keeps a stored state that a confirmed
 * receipt changes. The private helpers that read or fill the rows take no lock themselves, so once
 * the object is shared their callers must hold m_mutex. state() and restoreState() carry the
 * receipts across a reload of the fixture.
 */
#include "SandboxGroupBuySolitaires.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

namespace {
const QString kSolPrefix = QStringLiteral("VAVIrezorir.communityGroupon.");
// handles() admits exactly these names. A name added here also needs its own branch in
// answerFor(), because whatever is not one of the two queries there runs on into the receipt
// confirmation.
const QStringList kSolApis{QStringLiteral("queryGrouponMyList"), QStringLiteral("grouponSigning"),
                           QStringLiteral("queryGrouponOrderInfo")};
// Groceries, as the solitaires sell (rice and grain, oil and honey, drinks).
const QStringList kSolPictures{QStringLiteral("goods_oats.png"), QStringLiteral("goods_honey.png"),
                               QStringLiteral("goods_lemon_tea.png")};
// Values of "grouponStatus". Operation types reuse some of the numbers with another meaning: 200
// is awaiting shipment here, but the detail operation in rowOf().
constexpr quint64 kSolOngoing = 100;
constexpr quint64 kSolNotStarted = 110;
constexpr quint64 kSolUnDeliver = 200;
constexpr quint64 kSolUnReceive = 210;
constexpr quint64 kSolReceived = 220;

QJsonObject solOperation(const char *name, int code)
{
    return {{QStringLiteral("name"), QString::fromUtf8(name)}, {QStringLiteral("operationType"), code}};
}

// Any value outside the four named cases, including the 0 of a fixture row without a status, gets
// the received title.
QString solTitle(quint64 status)
{
    switch (status) {
    case kSolOngoing:
        return QStringLiteral("进行中");
    case kSolNotStarted:
        return QStringLiteral("未开始");
    case kSolUnDeliver:
        return QStringLiteral("待发货");
    case kSolUnReceive:
        return QStringLiteral("待收货");
    default:
        return QStringLiteral("已收货");
    }
}
} // namespace

SandboxGroupBuySolitaires::SandboxGroupBuySolitaires(const QString &fixturesDir) : m_fixturesDir(fixturesDir)
{
    load();
}

// Rebuilds the rows from the fixture and so drops confirmed receipts. It does not lock, because
// reset() calls it with m_mutex held and a std::mutex must not be locked twice by one thread; the
// constructor needs no lock, as no other thread has the object yet.
void SandboxGroupBuySolitaires::load()
{
    m_solitaires.clear();
    const QJsonObject fixture =
        SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("groupbuy_solitaires.json")));
    for (const QJsonValue &value : fixture.value(QStringLiteral("solitaires")).toArray()) {
        const QJsonObject each = value.toObject();
        Solitaire row;
        row.grouponId = SandboxJsonText::text(each.value(QStringLiteral("grouponId")));
        row.activityId = SandboxJsonText::text(each.value(QStringLiteral("activityId")));
        row.communityId = SandboxJsonText::text(each.value(QStringLiteral("communityId")));
        row.name = each.value(QStringLiteral("activityName")).toString();
        row.status = quint64(SandboxJsonText::integer(each.value(QStringLiteral("grouponStatus")), 0));
        // The mere presence of "beginMin" makes a row timed, and its "grouponStatus" is then
        // ignored by statusOf().
        row.timed = each.contains(QStringLiteral("beginMin"));
        // The fallbacks give an untimed row plausible dates to show: a run from two days to one
        // day before the clock's anchor (-2880 and -1440 minutes), and a pickup from one to two
        // days after it.
        row.beginMin = SandboxJsonText::integer(each.value(QStringLiteral("beginMin")), -2880);
        row.endMin = SandboxJsonText::integer(each.value(QStringLiteral("endMin")), -1440);
        row.pickupBeginMin = SandboxJsonText::integer(each.value(QStringLiteral("pickupBeginMin")), 1440);
        row.pickupEndMin = SandboxJsonText::integer(each.value(QStringLiteral("pickupEndMin")), 2880);
        row.goodsCount = SandboxJsonText::integer(each.value(QStringLiteral("goodsCount")), 0);
        row.commission = SandboxJsonText::text(each.value(QStringLiteral("commission")));
        row.effective = each.value(QStringLiteral("isEffective")).toBool(true);
        row.deliveryNo = each.value(QStringLiteral("deliveryNo")).toString();
        row.deliveryCompanyCode = each.value(QStringLiteral("deliveryCompanyCode")).toString();
        row.deliveryCompanyName = each.value(QStringLiteral("deliveryCompanyName")).toString();
        row.summary = each.value(QStringLiteral("goodsDesc")).toString();
        row.noOperations = each.value(QStringLiteral("noOperations")).toBool();
        row.noDetail = each.value(QStringLiteral("noDetail")).toBool();
        m_solitaires.append(row);
    }
}

bool SandboxGroupBuySolitaires::handles(const QString &routeKey) const
{
    return routeKey.startsWith(kSolPrefix) && kSolApis.contains(routeKey.mid(kSolPrefix.size()));
}

// Taking the lock before load() keeps a concurrent request from seeing the list cleared or half
// filled.
void SandboxGroupBuySolitaires::reset()
{
    m_clock.reset();
    std::lock_guard lock(m_mutex);
    load();
}

// Counts from the anchor, not from now(): a start measured from the current time would stay the
// same distance ahead and never arrive. With an anchor of 1700000000500 and 5 minutes, the
// division drops the 500 ms, 300 seconds are added, and the result is 1700000300000.
qint64 SandboxGroupBuySolitaires::msOf(qint64 minutes) const
{
    // Whole seconds, so a start "in five minutes" falls on a second a countdown can reach.
    return (m_clock.anchor() / 1000 + minutes * 60) * 1000;
}

// The start belongs to the running period and the end does not: at exactly endMin the row is
// already awaiting shipment. The clock alone takes a timed row no further than that, so it never
// becomes awaiting receipt or received.
quint64 SandboxGroupBuySolitaires::statusOf(const Solitaire &solitaire) const
{
    if (!solitaire.timed)
        return solitaire.status;
    const qint64 now = m_clock.now();
    if (now < msOf(solitaire.beginMin))
        return kSolNotStarted;
    return now < msOf(solitaire.endMin) ? kSolOngoing : kSolUnDeliver;
}

QJsonObject SandboxGroupBuySolitaires::rowOf(const Solitaire &solitaire) const
{
    // Read once, so that the status code, its title and the operations in the row agree even if
    // the clock passes a boundary meanwhile.
    const quint64 status = statusOf(solitaire);
    const QString marker = QString::fromLatin1(SandboxGateway::GatewayAddressMarker);
    QJsonArray goods;
    // Goods are made up from the count: activity 42002 with 3 goods gives 4200201, 4200202 and
    // 4200203, the number padded to two digits. The pictures repeat in turn, so the fourth item
    // shows the first picture again.
    for (qint64 i = 0; i < solitaire.goodsCount; ++i)
        goods.append(QJsonObject{{QStringLiteral("goodsId"), QStringLiteral("%1%2").arg(solitaire.activityId).arg(i + 1, 2, 10, QLatin1Char('0'))},
                                 {QStringLiteral("imageUrl"), marker + QStringLiteral("/download/") + kSolPictures.at(int(i % kSolPictures.size()))}});
    QJsonArray operations;
    // With noOperations set, the row still carries "operationList", as an empty array.
    if (!solitaire.noOperations) {
        switch (status) {
        case kSolOngoing:
        case kSolNotStarted:
            operations = {solOperation("分享接龙", 220), solOperation("查看详情", 200)};
            break;
        case kSolUnDeliver:
            operations = {solOperation("复制晒单", 500), solOperation("查看详情", 200)};
            break;
        case kSolUnReceive:
            operations = {solOperation("查看物流", 300), solOperation("确认收货", 400), solOperation("复制晒单", 500)};
            break;
        default:
            operations = {solOperation("查看详情", 200)};
            break;
        }
    }
    // Times go out as epoch milliseconds in text. "deliveryMethod" is derived: it is true when the
    // row has a delivery number. A row marked noDetail keeps the detail key with an empty address.
    QJsonObject row{{QStringLiteral("grouponId"), solitaire.grouponId},
                    {QStringLiteral("activityId"), solitaire.activityId},
                    {QStringLiteral("grouponStatus"), qint64(status)},
                    {QStringLiteral("activityName"), solitaire.name},
                    {QStringLiteral("beginTime"), QString::number(msOf(solitaire.beginMin))},
                    {QStringLiteral("endTime"), QString::number(msOf(solitaire.endMin))},
                    {QStringLiteral("pickupBeginTime"), QString::number(msOf(solitaire.pickupBeginMin))},
                    {QStringLiteral("pickupEndTime"), QString::number(msOf(solitaire.pickupEndMin))},
                    {QStringLiteral("goodsList"), goods},
                    {QStringLiteral("operationList"), operations},
                    {QStringLiteral("isEffective"), solitaire.effective},
                    // Numbers as text, as the platform sends them.
                    {QStringLiteral("commission"), solitaire.commission},
                    {QStringLiteral("deliveryMethod"), !solitaire.deliveryNo.isEmpty()},
                    {QStringLiteral("deliveryCompanyName"), solitaire.deliveryCompanyName},
                    {QStringLiteral("deliveryCompanyCode"), solitaire.deliveryCompanyCode},
                    {QStringLiteral("deliveryNo"), solitaire.deliveryNo},
                    {QStringLiteral("systemTime"), QString::number(m_clock.now())},
                    {QStringLiteral("grouponDetailH5Url"),
                     solitaire.noDetail ? QString() : QStringLiteral("https://h5.sandbox.invalid/groupon/") + solitaire.grouponId},
                    {QStringLiteral("statusTitle"), solTitle(status)}};
    return row;
}

// Relies on handles() having matched the route, since mid() cuts the prefix by length without
// comparing it. The body is built after answerFor() has returned and released the lock.
SandboxAnswer SandboxGroupBuySolitaires::answer(const RequestContext &request)
{
    const QJsonObject envelope = answerFor(request.routeKey.mid(kSolPrefix.size()), request);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

QJsonObject SandboxGroupBuySolitaires::answerFor(const QString &api, const RequestContext &request)
{
    if (request.sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    const QJsonValue paramValue = request.json.value(QStringLiteral("param"));
    if (!paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const QJsonObject param = paramValue.toObject();
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    // The community is the session's own choice, judged against the account; a body naming
    // another community gets nothing of it.
    QString communityId = SandboxJsonText::text(param.value(QStringLiteral("communityId"))).trimmed();
    if (communityId.isEmpty())
        communityId = request.actingStore();
    if (communityId.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("缺少社区信息"));
    // Confirming a receipt is checked through mayDo() with the right; the queries go through
    // actsFor(), which is not given the right, so the test after it covers them.
    const bool change = api == QLatin1String("grouponSigning");
    if (auto refused = change ? request.mayDo(communityId, QString::fromLatin1(SolitaireRight)) : request.actsFor(communityId))
        return *refused;
    // Splitting at the semicolons compares whole rights. A plain substring search would also
    // accept a longer right that merely contains this one.
    if (request.stores
        && !request.rightsAt(communityId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(QString::fromLatin1(SolitaireRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无接龙列表权限"));

    // The checks above use only the request, so refused requests never wait for the lock. From
    // here it is held until return, which keeps the row pointers below valid, as reset() cannot
    // clear the list meanwhile.
    std::lock_guard lock(m_mutex);
    if (api == QLatin1String("queryGrouponMyList")) {
        const auto page = SandboxJsonText::page(param);
        if (!page)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
        const quint64 wanted = quint64(SandboxJsonText::integer(query.value(QStringLiteral("grouponStatus")), 0));
        const QString only = SandboxJsonText::text(query.value(QStringLiteral("grouponId"))).trimmed();
        // Collects pointers first, so that totalCount covers all matches while rowOf() runs just
        // for the requested page. With 12 matches, index 2 and size 5, positions 5 to 9 are turned
        // into rows.
        QList<const Solitaire *> matching;
        for (const Solitaire &solitaire : m_solitaires) {
            const quint64 status = statusOf(solitaire);
            // The in-progress tab also holds the solitaires about to start.
            const bool inTab = wanted == 0 || status == wanted || (wanted == kSolOngoing && status == kSolNotStarted);
            if (solitaire.communityId == communityId && inTab && (only.isEmpty() || solitaire.grouponId == only))
                matching.append(&solitaire);
        }
        QJsonArray rows;
        for (qint64 i = (page->index - 1) * page->size; i < matching.size() && i < page->index * page->size; ++i)
            rows.append(rowOf(*matching.at(i)));
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), rows},
                                                    {QStringLiteral("totalCount"), qint64(matching.size())}});
    }
    const QString grouponId = SandboxJsonText::text(param.value(QStringLiteral("grouponId"))).trimmed();
    Solitaire *solitaire = nullptr;
    // Id and community must both match, so another community's solitaire gives the same answer as
    // an id that does not exist.
    for (Solitaire &each : m_solitaires) {
        if (each.grouponId == grouponId && each.communityId == communityId)
            solitaire = &each;
    }
    if (!solitaire)
        return SandboxJsonText::error(UnknownCode, QStringLiteral("接龙不存在或不属于当前社区"));
    if (api == QLatin1String("queryGrouponOrderInfo"))
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("goodsDesc"), solitaire->summary}});
    // grouponSigning
    if (statusOf(*solitaire) != kSolUnReceive)
        return SandboxJsonText::error(StateCode, QStringLiteral("当前接龙状态不能确认收货"));
    // Only an untimed row gets here, because a timed one is never awaiting receipt, so the stored
    // status is the one statusOf() will return. A second confirmation finds 220 and is refused
    // with StateCode.
    solitaire->status = kSolReceived;
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSucceed"), true}});
}

// Saves just the ids of received rows, including those the fixture already has as received. Timed
// rows are left out, as their state follows from the clock.
QJsonObject SandboxGroupBuySolitaires::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonArray received;
    for (const Solitaire &solitaire : m_solitaires) {
        if (!solitaire.timed && solitaire.status == kSolReceived)
            received.append(solitaire.grouponId);
    }
    return {{QStringLiteral("received"), received}};
}

// Works on top of the loaded fixture and only moves rows to received: G42007, loaded as 210,
// becomes 220 if its id is listed. A row that is not listed keeps its current state, and an id
// without a row is ignored.
void SandboxGroupBuySolitaires::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    const QJsonArray received = state.value(QStringLiteral("received")).toArray();
    for (Solitaire &solitaire : m_solitaires) {
        if (!solitaire.timed && received.contains(solitaire.grouponId))
            solitaire.status = kSolReceived;
    }
}

// Gives the computed state, not the stored field, which matters for timed rows. It takes the lock
// itself, so code already holding m_mutex must call statusOf() instead.
quint64 SandboxGroupBuySolitaires::status(const QString &grouponId) const
{
    std::lock_guard lock(m_mutex);
    for (const Solitaire &solitaire : m_solitaires) {
        if (solitaire.grouponId == grouponId)
            return statusOf(solitaire);
    }
    return 0;
}
