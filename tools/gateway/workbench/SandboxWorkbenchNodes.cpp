/*
 * Answers the two calls that list the workbench's organisation nodes and apps, out of a fixture
 * loaded once in the constructor. Control runs from answer to answerFor, which takes the business
 * parameters, lets the node check refuse them, and then hands them to nodes or apps. Paging keeps
 * nothing between calls: the cursor itself carries the list's name and the next offset, so swnPage
 * writes it and swnOffset reads it back. The list name given to both must therefore be built the
 * same way.
 */
#include "SandboxWorkbenchNodes.h"

#include "SandboxWorkbenchFixture.h"

#include <QJsonArray>

namespace {
namespace swf = SandboxWorkbenchFixture;

const QString kSwnNodes = QString::fromLatin1(SandboxWorkbenchNodes::NodeListApi);
const QString kSwnApps = QString::fromLatin1(SandboxWorkbenchNodes::AllAppsApi);
// Prefix of a search's list name; the searched text follows it directly.
const QString kSwnSearchList = QStringLiteral("search");

// "<list>:<offset>" in URL-safe base64: the app only hands it back.
QString swnCursor(const QString &list, qsizetype offset)
{
    // List "2" at offset 10 becomes "2:10" and leaves as "MjoxMA".
    return QString::fromLatin1((list + QLatin1Char(':') + QString::number(offset)).toUtf8().toBase64(
        QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// The offset of a cursor of `list`; nothing when it is another list's or does not read.
std::optional<qsizetype> swnOffset(const QString &cursor, const QString &list)
{
    // Without the abort option the decoder skips characters it does not know, and a damaged cursor
    // could still read as some offset.
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        cursor.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QString text = QString::fromUtf8(*decoded);
    // The last colon is the separator, since a searched text may hold colons itself:
    // "searcha:b:10" is list "searcha:b", offset 10.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0 || text.left(colon) != list)
        return std::nullopt;
    bool ok = false;
    const qsizetype offset = text.mid(colon + 1).toLongLong(&ok);
    if (!ok || offset < 0)
        return std::nullopt;
    return offset;
}

struct SwnPage
{
    QJsonArray nodes;
    QString scrollId;
    bool more = false;
};

// With 25 nodes, offset 20 and size 10, end is 25: nodes 20 to 24 are returned, more is false and
// the cursor points at 25.
SwnPage swnPage(const QJsonArray &all, qsizetype offset, qsizetype size, const QString &list)
{
    SwnPage page;
    const qsizetype end = qMin(all.size(), offset + size);
    for (qsizetype i = offset; i < end; ++i) {
        QJsonObject node = all.at(i).toObject();
        // The last row of a page gets false even when further pages follow.
        node.insert(QStringLiteral("isShowUnderLine"), i + 1 < end);
        page.nodes.append(node);
    }
    page.more = end < all.size();
    page.scrollId = swnCursor(list, end);
    return page;
}

// The count is the type's whole number of nodes, not the page's, and goes out as a string.
QJsonObject swnSection(const QJsonObject &type, const SwnPage &page, qsizetype count)
{
    return {{QStringLiteral("vidType"), type.value(QStringLiteral("vidType"))},
            {QStringLiteral("vidTypeName"), type.value(QStringLiteral("vidTypeName"))},
            {QStringLiteral("count"), QString::number(count)},
            {QStringLiteral("scrollId"), page.scrollId},
            {QStringLiteral("more"), page.more},
            {QStringLiteral("vidInfoList"), page.nodes}};
}
} // namespace

SandboxWorkbenchNodes::SandboxWorkbenchNodes(const QString &fixturesDir) : m_fixture(swf::load(fixturesDir)) {}

bool SandboxWorkbenchNodes::handles(const QString &routeKey) const { return routeKey == kSwnNodes || routeKey == kSwnApps; }

bool SandboxWorkbenchNodes::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxWorkbenchNodes::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

QJsonObject SandboxWorkbenchNodes::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid) const
{
    const QJsonObject param = swf::param(body);
    // The refusal comes before the choice of route, so both routes pass the same check.
    if (std::optional<QJsonObject> refused = swf::nodeRefusal(m_fixture, param, sessionWid))
        return *refused;
    return api == kSwnApps ? apps(param) : nodes(param);
}

QJsonObject SandboxWorkbenchNodes::nodes(const QJsonObject &param) const
{
    // Text that is no number reads as 0 and so ends as 10, like 0 or 51.
    qsizetype size = swf::text(param.value(QStringLiteral("pageSize"))).toLongLong();
    if (size < 1 || size > 50)
        size = 10;
    const QJsonArray types = m_fixture.value(QStringLiteral("nodeTypes")).toArray();
    const QJsonObject badCursor = swf::failure(swf::BadRequestCode, QStringLiteral("分页参数无效"));
    const QString scrollId = swf::text(param.value(QStringLiteral("scrollId")));

    // A search wins when the request also names a type.
    if (param.contains(QStringLiteral("vidName"))) {
        const QString name = swf::text(param.value(QStringLiteral("vidName")));
        QJsonArray hits;
        for (const QJsonValue &type : types) {
            for (const QJsonValue &node : type.toObject().value(QStringLiteral("nodes")).toArray()) {
                // Every string contains the empty one, so without the first test an empty search
                // would list all nodes.
                if (!name.isEmpty() && node.toObject().value(QStringLiteral("vidName")).toString().contains(name))
                    hits.append(node);
            }
        }
        // The searched text is part of the list name, so a cursor of one search is refused by
        // another.
        const std::optional<qsizetype> offset = scrollId.isEmpty() ? 0 : swnOffset(scrollId, kSwnSearchList + name);
        if (!offset)
            return badCursor;
        const SwnPage page = swnPage(hits, *offset, size, kSwnSearchList + name);
        const QJsonObject section{{QStringLiteral("scrollId"), page.scrollId}, {QStringLiteral("more"), page.more},
                                  {QStringLiteral("vidInfoList"), page.nodes}};
        return swf::success(QJsonObject{{QStringLiteral("searchVidInfoList"), QJsonArray{section}}});
    }

    if (param.contains(QStringLiteral("selectVidType"))) {
        const QString wanted = swf::text(param.value(QStringLiteral("selectVidType")));
        for (const QJsonValue &value : types) {
            const QJsonObject type = value.toObject();
            // A JSON number gives an empty string here, so the fixture has to hold "vidType" as a
            // string to be found.
            if (type.value(QStringLiteral("vidType")).toString() != wanted)
                continue;
            const QJsonArray all = type.value(QStringLiteral("nodes")).toArray();
            const std::optional<qsizetype> offset = scrollId.isEmpty() ? 0 : swnOffset(scrollId, wanted);
            if (!offset)
                return badCursor;
            const QJsonObject section = swnSection(type, swnPage(all, *offset, size, wanted), all.size());
            return swf::success(QJsonObject{{QStringLiteral("vidInfoPageList"), QJsonArray{section}}});
        }
        return swf::failure(swf::BadRequestCode, QStringLiteral("组织类型不存在"));
    }

    QJsonArray tree;
    for (const QJsonValue &value : types) {
        const QJsonObject type = value.toObject();
        const QJsonArray all = type.value(QStringLiteral("nodes")).toArray();
        // The tree takes no cursor. Its sections name their lists by "vidType", as the single-type
        // branch does, so their cursors continue there.
        tree.append(swnSection(type, swnPage(all, 0, size, type.value(QStringLiteral("vidType")).toString()), all.size()));
    }
    return swf::success(QJsonObject{{QStringLiteral("vidInfoTreeList"), tree}});
}

QJsonObject SandboxWorkbenchNodes::apps(const QJsonObject &param) const
{
    const QJsonArray groups = m_fixture.value(QStringLiteral("apps")).toArray();
    // A present but empty name still counts as a search and finds nothing; only its absence gives
    // the product groups.
    if (!param.contains(QStringLiteral("applicationName")))
        return swf::success(QJsonObject{{QStringLiteral("applicationList"), groups}});
    const QString name = swf::text(param.value(QStringLiteral("applicationName")));
    QJsonArray hits;
    for (const QJsonValue &group : groups) {
        for (const QJsonValue &entry : group.toObject().value(QStringLiteral("menuList")).toArray()) {
            // Hits of all groups go into one flat list, in group order.
            if (!name.isEmpty() && entry.toObject().value(QStringLiteral("name")).toString().contains(name))
                hits.append(entry);
        }
    }
    return swf::success(QJsonObject{{QStringLiteral("searchMenuList"), hits}});
}
