/*
 * Answers the store list and rights routes from tables the constructor reads out of two fixtures.
 * A request goes through answer(request) to the envelope overload, which picks the route after
 * storesRoute() has cut the business prefix; an empty result there sends the request on to
 * fixtureAnswer(). The list route pages what storesOf() gives, and the rights route checks
 * memberOf() before it reads rightsOf(). An account missing from m_accounts is unbound and sees
 * each listed store, so that lookup decides most outcomes. The tables are not written after
 * construction, which is why no lock is taken.
 */
#include "SandboxStores.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>
#include <QStringList>

namespace {
// The route without the e-commerce business prefix the app's path requests carry.
QString storesRoute(const QString &routeKey)
{
    static const QString zodud = QStringLiteral("/zodud");
    // The slash is part of the test so that a longer first segment is left alone:
    // "/zodud/manage/user/getWorkbenchAuthKey" becomes "/manage/user/getWorkbenchAuthKey", while
    // "/zodudx/manage" stays as it is. The cut keeps the leading slash.
    return routeKey.startsWith(zodud + QLatin1Char('/')) ? routeKey.mid(zodud.size()) : routeKey;
}

// Goes through text so that an id may come as a JSON string with blanks around it. On unreadable
// text `ok` is false and the result is 0, so callers must look at `ok` before they trust the id.
qint64 storesIdOf(const QJsonValue &value, bool *ok)
{
    const QString text = SandboxJsonText::text(value).trimmed();
    return text.toLongLong(ok);
}

// The row leaves out the scene, which the enclosing group carries.
QJsonObject storesRow(const SandboxStores::Store &store)
{
    return {{QStringLiteral("itemId"), store.id},
            {QStringLiteral("itemName"), store.name},
            {QStringLiteral("logoUrl"), store.logoUrl},
            {QStringLiteral("status"), store.status}};
}
} // namespace

SandboxStores::SandboxStores(const QString &fixturesDir)
{
    const QDir dir(fixturesDir);
    const QJsonObject fixture = SandboxJsonText::readObject(dir.filePath(QStringLiteral("stores.json")));
    const QJsonObject names = fixture.value(QStringLiteral("sceneTypeNames")).toObject();
    for (const QJsonValue &value : fixture.value(QStringLiteral("stores")).toArray()) {
        const QJsonObject row = value.toObject();
        Store store;
        store.id = SandboxJsonText::integer(row.value(QStringLiteral("itemId")), 0);
        store.name = row.value(QStringLiteral("itemName")).toString();
        store.sceneType = SandboxJsonText::integer(row.value(QStringLiteral("sceneType")), 0);
        // JSON object keys are text, so the scene number is turned into text for the lookup. A
        // scene without a name gives an empty name.
        store.sceneTypeName = names.value(QString::number(store.sceneType)).toString();
        store.status = SandboxJsonText::integer(row.value(QStringLiteral("status")), 0);
        store.logoUrl = row.value(QStringLiteral("logoUrl")).toString();
        store.siteId = SandboxJsonText::text(row.value(QStringLiteral("siteId")));
        m_stores.append(store);
    }
    const QJsonObject accounts = fixture.value(QStringLiteral("accounts")).toObject();
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        QList<qint64> ids;
        for (const QJsonValue &id : it.value().toArray())
            ids.append(SandboxJsonText::integer(id, 0));
        m_accounts.insert(it.key(), ids);
    }
    const QJsonObject table =
        SandboxJsonText::readObject(dir.filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = table.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        bool ok = false;
        // Keys that are not numbers are skipped, so they cannot land under id 0. Negative ids
        // parse too, which the head store needs.
        const qint64 id = it.key().toLongLong(&ok);
        if (ok)
            m_rights.insert(id, it.value().toObject().value(QStringLiteral("data")).toObject()
                                    .value(QStringLiteral("keys")).toString());
    }
    m_otherRights = table.value(QStringLiteral("_otherwise")).toObject().value(QStringLiteral("data")).toObject()
                        .value(QStringLiteral("keys")).toString();
}

bool SandboxStores::handles(const QString &routeKey) const
{
    const QString route = storesRoute(routeKey);
    return route == QLatin1String(SceneListPath) || route == QLatin1String(RightsPath);
}

SandboxAnswer SandboxStores::answer(const RequestContext &request)
{
    // An empty optional means "not answered here", which is different from a refusal: a refusal is
    // an envelope and is sent as it stands.
    if (const std::optional<QJsonObject> envelope = answer(request.routeKey, request.json, request.sessionWid))
        return SandboxAnswer::json(*envelope);
    return request.fixtureAnswer();
}

std::optional<QJsonObject> SandboxStores::answer(const QString &routeKey, const QJsonObject &body,
                                                 const QString &sessionWid) const
{
    const QString route = storesRoute(routeKey);
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    const QJsonObject param = paramValue.toObject();
    if (route == QLatin1String(RightsPath)) {
        if (sessionWid.isEmpty())
            return std::nullopt;
        bool ok = false;
        // For an unbound account an unreadable id is not refused: it is looked up as 0 and gets
        // the rights of that entry, or those of "_otherwise" when there is none.
        const qint64 storeId = storesIdOf(param.value(QStringLiteral("storeId")), &ok);
        // An account bound to stores gets only its own; the others keep the table's answer.
        if (m_accounts.contains(sessionWid) && (!ok || !memberOf(sessionWid, storeId)))
            return SandboxJsonText::error(NotMemberCode, QStringLiteral("您不是该门店的员工，请重新选择门店"));
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("keys"), rightsOf(storeId)}});
    }
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    // A missing or null "param" counts as an empty object and goes on to the paging defaults; a
    // "param" of another type, such as an array or a text, is refused.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    const QList<Store> own = storesOf(sessionWid);
    // One group per scene on this page, in the order the page meets them.
    QJsonArray groups;
    // Maps a scene to its index in `items`. With stores a, b, c of scenes 3, 1, 3 on the page,
    // groupOf is {3: 0, 1: 1} and items is [[a, c], [b]].
    QHash<qint64, int> groupOf;
    QList<QJsonArray> items;
    // The index counts from 1: page 2 of size 10 covers 10 to 19. The test against own.size() cuts
    // the last page short and leaves a page past the end empty.
    for (qint64 i = (page->index - 1) * page->size; i < own.size() && i < page->index * page->size; ++i) {
        const Store &store = own.at(int(i));
        if (!groupOf.contains(store.sceneType)) {
            // The size is read before the append, so it is the index the new group is about to
            // get.
            groupOf.insert(store.sceneType, int(items.size()));
            items.append(QJsonArray());
        }
        items[groupOf.value(store.sceneType)].append(storesRow(store));
    }
    // A QHash has no useful iteration order, so the map is turned round into a list by group
    // index. In the example above, order becomes [3, 1].
    QList<qint64> order(items.size());
    for (auto it = groupOf.begin(); it != groupOf.end(); ++it)
        order[it.value()] = it.key();
    for (int g = 0; g < items.size(); ++g) {
        const qint64 scene = order.at(g);
        QString name;
        for (const Store &store : own) {
            if (store.sceneType == scene) {
                name = store.sceneTypeName;
                break;
            }
        }
        groups.append(QJsonObject{{QStringLiteral("sceneType"), scene},
                                  {QStringLiteral("sceneTypeName"), name},
                                  {QStringLiteral("sceneItems"), items.at(g)}});
    }
    // The total counts the account's stores over the whole list, not the groups or the rows of
    // this page.
    return SandboxJsonText::success(
        QJsonObject{{QStringLiteral("totalCount"), qint64(own.size())}, {QStringLiteral("pageList"), groups}});
}

std::optional<SandboxStores::Store> SandboxStores::store(qint64 storeId) const
{
    for (const Store &store : m_stores) {
        if (store.id == storeId)
            return store;
    }
    return std::nullopt;
}

// Walks m_stores rather than the bound ids, which keeps list order and drops a bound id that no
// listed store has.
QList<SandboxStores::Store> SandboxStores::storesOf(const QString &wid) const
{
    const auto bound = m_accounts.constFind(wid);
    if (bound == m_accounts.constEnd())
        return m_stores;
    QList<Store> own;
    for (const Store &store : m_stores) {
        if (bound->contains(store.id))
            own.append(store);
    }
    return own;
}

bool SandboxStores::memberOf(const QString &wid, qint64 storeId) const
{
    if (wid.isEmpty())
        return false;
    const auto bound = m_accounts.constFind(wid);
    if (bound != m_accounts.constEnd())
        return bound->contains(storeId);
    // An unbound account acts for any store the sandbox knows, listed or with rights of its own.
    return store(storeId).has_value() || m_rights.contains(storeId);
}

QString SandboxStores::rightsOf(qint64 storeId) const
{
    return m_rights.value(storeId, m_otherRights);
}

bool SandboxStores::hasRight(const QString &wid, qint64 storeId, const QString &code) const
{
    if (!memberOf(wid, storeId))
        return false;
    // Splitting first makes the match a whole code: "12" is not found in "112;120", where a plain
    // text search would find it.
    return rightsOf(storeId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(code);
}
