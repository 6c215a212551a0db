/*
 * Answers four read-only API routes from one JSON fixture loaded at construction: the award
 * figures, the customer ranking, the goods ranking and the ledger. A request passes claims, then
 * answer settles which store it concerns and whether the account may act there, and answerFor
 * hands it to the code for its route. The three lists share one shape: check the page, gather and
 * order the rows, then cut the page, so totalCount covers the whole list and not just the page. No
 * member changes after construction, so there is no lock.
 */
#include "SandboxLeaderData.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QHash>

#include <algorithm>

namespace {
const QString kSldAward = QString::fromLatin1(SandboxLeaderData::AwardApi);
const QString kSldClients = QString::fromLatin1(SandboxLeaderData::ClientsApi);
const QString kSldGoods = QString::fromLatin1(SandboxLeaderData::GoodsApi);
const QString kSldLedger = QString::fromLatin1(SandboxLeaderData::LedgerApi);

double sldNumber(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toDouble();
    return value.toDouble();
}

// The rows of one page of `rows`.
QJsonArray sldPageOf(const QList<QJsonObject> &rows, const SandboxJsonText::Page &page)
{
    QJsonArray out;
    // Page indexes start at 1, and the callers return before this when the page is refused. With
    // 23 rows, index 3 and size 10, first is 20 and rows 20 to 22 come back; index 4 starts at 30
    // and gives an empty array, not an error.
    const qint64 first = (page.index - 1) * page.size;
    for (qint64 i = first; i < qMin<qint64>(rows.size(), first + page.size); ++i)
        out.append(rows.at(i));
    return out;
}

QJsonObject sldBadPage()
{
    return SandboxJsonText::error(SandboxLeaderData::BadRequestCode, QStringLiteral("分页参数有误"));
}
} // namespace

// The path is built from the parameter, not from m_fixturesDir, because m_fixture is declared
// first and is therefore initialised first.
SandboxLeaderData::SandboxLeaderData(const QString &fixturesDir)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("leader_data.json")))),
      m_fixturesDir(fixturesDir)
{
}

bool SandboxLeaderData::handles(const QString &routeKey) const
{
    return routeKey == kSldAward || routeKey == kSldClients || routeKey == kSldGoods || routeKey == kSldLedger;
}

bool SandboxLeaderData::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

// Splitting first makes the match cover a whole entry: "a;b#x" holds "a" and "b#x" but not "b".
// Spaces around an entry are ignored; case counts.
bool SandboxLeaderData::holdsRight(const QString &rights, const QString &code)
{
    const QStringList entries = rights.split(QLatin1Char(';'));
    return std::any_of(entries.begin(), entries.end(), [&code](const QString &entry) { return entry.trimmed() == code; });
}

SandboxAnswer SandboxLeaderData::answer(const RequestContext &request)
{
    // A community store's requests name the community ("communityId") and no store; other
    // scenes name the store. Either way the session's account must work there.
    const QString community =
        SandboxJsonText::text(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("communityId"))).trimmed();
    const QString acting = request.actingStore();
    const QString store = !community.isEmpty() && community != QLatin1String("0") ? community : acting;
    // A refusal leaves with the same 200 as a success; the envelope in the body carries the error.
    if (std::optional<QJsonObject> refused = request.changes ? request.mayDo(store) : request.actsFor(store))
        return {200, SandboxJsonText::answerBody(*refused, request.gatewayAddress)};
    // The rights are looked up for the store settled above, since the community named in the
    // request can differ from the acting store.
    const QString rights = RequestContext::judgedRights(store, SandboxJsonText::storeRights(m_fixturesDir).value(store));
    const QJsonObject envelope = answerFor(request.routeKey, request.json.value(QStringLiteral("param")).toObject(), rights);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

// The award and the ledger return before the rights check, so they need no statistics right; the
// two rankings do. A route that matches nothing earlier ends in goods, so callers must pass only
// routes that handles accepts.
QJsonObject SandboxLeaderData::answerFor(const QString &route, const QJsonObject &param, const QString &rights) const
{
    if (route == kSldAward)
        return SandboxJsonText::success(m_fixture.value(QStringLiteral("award")).toObject());
    if (route == kSldLedger)
        return ledger(param);
    if (!holdsRight(rights, QString::fromLatin1(StatisticsRight)))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("暂无社区数据权限"));
    return route == kSldClients ? clients(param) : goods(param);
}

QJsonObject SandboxLeaderData::clients(const QJsonObject &param) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return sldBadPage();
    const QString name =
        param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("bizName")).toString();
    QList<QJsonObject> rows;
    for (const QJsonValue &row : m_fixture.value(QStringLiteral("customers")).toArray()) {
        // An absent bizName is an empty string, which any nickname contains, so the filter then
        // keeps all customers.
        if (row.toObject().value(QStringLiteral("nickName")).toString().contains(name))
            rows.append(row.toObject());
    }
    // Only the first orderBy entry counts. An absent or empty array yields an empty field, which
    // leaves the fixture's order.
    const QJsonObject order = param.value(QStringLiteral("orderBy")).toArray().first().toObject();
    const QString field = order.value(QStringLiteral("field")).toString();
    if (!field.isEmpty()) {
        // Anything but exactly "asc" sorts descending, a missing "sort" included.
        const bool ascending = order.value(QStringLiteral("sort")).toString() == QLatin1String("asc");
        // A stable sort keeps equal rows in fixture order, so pages fetched one by one neither
        // repeat nor drop a row.
        std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            const double x = sldNumber(a.value(field));
            const double y = sldNumber(b.value(field));
            return ascending ? x < y : x > y;
        });
    }
    QJsonObject data{{QStringLiteral("pageList"), sldPageOf(rows, *page)}, {QStringLiteral("totalCount"), rows.size()}};
    // The options and explanation come with the first page only.
    if (page->index == 1) {
        data.insert(QStringLiteral("sortIndex"), m_fixture.value(QStringLiteral("customerOptions")));
        data.insert(QStringLiteral("myCustomDes"), m_fixture.value(QStringLiteral("myCustomDes")));
    }
    return SandboxJsonText::success(data);
}

QJsonObject SandboxLeaderData::goods(const QJsonObject &param) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return sldBadPage();
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const QString name = query.value(QStringLiteral("bizName")).toString();
    const qint64 bizType = SandboxJsonText::integer(query.value(QStringLiteral("bizType")), 1);
    // Only 2 selects the sales amount; other numbers, not just 1, rank by sales count.
    const QString figure = bizType == 2 ? QStringLiteral("salesAmount") : QStringLiteral("salesCount");
    QList<QJsonObject> ranked;
    for (const QJsonValue &row : m_fixture.value(QStringLiteral("goods")).toArray())
        ranked.append(row.toObject());
    // Ranking comes before the name filter so that sellSort is a place among all goods. If a name
    // matches only the goods ranked 2 and 5, their rows carry 2 and 5, not 1 and 2.
    std::stable_sort(ranked.begin(), ranked.end(), [&figure](const QJsonObject &a, const QJsonObject &b) {
        return sldNumber(a.value(figure)) > sldNumber(b.value(figure));
    });
    QList<QJsonObject> rows;
    for (int i = 0; i < ranked.size(); ++i) {
        if (!ranked.at(i).value(QStringLiteral("goodsName")).toString().contains(name))
            continue;
        // The row is rebuilt from chosen fields, so the sales figures behind the rank are not
        // sent.
        QJsonObject row{{QStringLiteral("goodsId"), ranked.at(i).value(QStringLiteral("goodsId"))},
                        {QStringLiteral("goodsName"), ranked.at(i).value(QStringLiteral("goodsName"))},
                        {QStringLiteral("goodsImgUrl"), ranked.at(i).value(QStringLiteral("goodsImgUrl"))},
                        {QStringLiteral("sellSort"), i + 1}};
        rows.append(row);
    }
    QJsonObject data{{QStringLiteral("pageList"), sldPageOf(rows, *page)}, {QStringLiteral("totalCount"), rows.size()}};
    if (page->index == 1)
        data.insert(QStringLiteral("sortIndex"), m_fixture.value(QStringLiteral("goodsOptions")));
    return SandboxJsonText::success(data);
}

QJsonObject SandboxLeaderData::ledger(const QJsonObject &param) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return sldBadPage();
    // The default 0 is neither list, so a request without a type is refused instead of quietly
    // getting the income list.
    const qint64 type = SandboxJsonText::integer(param.value(QStringLiteral("type")), 0);
    if (type != 1 && type != 2)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("明细类型有误"));
    const QString key = type == 1 ? QStringLiteral("income") : QStringLiteral("settlement");
    // A list absent from the fixture becomes an empty object, which gives an empty page and a
    // totalCount of 0.
    const QJsonObject list = m_fixture.value(QStringLiteral("ledger")).toObject().value(key).toObject();
    QList<QJsonObject> rows;
    for (const QJsonValue &row : list.value(QStringLiteral("orders")).toArray())
        rows.append(row.toObject());
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return sldNumber(a.value(QStringLiteral("payTime"))) > sldNumber(b.value(QStringLiteral("payTime")));
    });
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), sldPageOf(rows, *page)},
                                                {QStringLiteral("totalCount"), rows.size()},
                                                {QStringLiteral("ledgerDetials"), list.value(QStringLiteral("ledgerDetials"))}});
}
