/*
 * Answers a guide's calls for the app catalogue, the account's chosen apps and a new choice.
 * answer() hands route, body and session to answerFor(), which returns the catalogue as loaded,
 * resolves the chosen ids through appById(), or checks a new list and stores it. Just ids are
 * kept, in m_saved, so app details come from the catalogue on each read. The catalogue and fixture
 * lists are filled in the constructor and then only read; m_lock therefore guards m_saved alone.
 */
#include "SandboxGuideApps.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QSet>

namespace {
const QString kSgaUserList = QString::fromLatin1(SandboxGuideApps::QueryUserAppListApi);
const QString kSgaCatalogue = QString::fromLatin1(SandboxGuideApps::QueryAppInfoListApi);
const QString kSgaEdit = QString::fromLatin1(SandboxGuideApps::EditUserAppApi);

// Account 12 at store 7021 gives "12@7021". state() writes these keys out as they are, so another
// format would leave restored lists unreachable.
QString sgaKey(const QString &sessionWid, const QString &storeId)
{
    return sessionWid + QLatin1Char('@') + storeId;
}

QString sgaStore(const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    // Presence decides, not content: a "storeId" under "param" hides the top-level one even when
    // it is null.
    const QJsonValue store = param.contains(QStringLiteral("storeId")) ? param.value(QStringLiteral("storeId"))
                                                                        : body.value(QStringLiteral("storeId"));
    return SandboxJsonText::text(store);
}
} // namespace

SandboxGuideApps::SandboxGuideApps(const QString &fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_apps.json")));
    m_catalogue = fixture.value(QStringLiteral("appGroupInfoList")).toArray();
    const QJsonObject saved = fixture.value(QStringLiteral("savedIds")).toObject();
    for (auto it = saved.begin(); it != saved.end(); ++it) {
        QList<qint64> ids;
        for (const QJsonValue &id : it.value().toArray())
            ids << SandboxJsonText::integer(id, 0);
        // The member named "default" serves stores without a list of their own; other names are
        // store ids.
        if (it.key() == QLatin1String("default"))
            m_defaultIds = ids;
        else
            m_storeIds.insert(it.key(), ids);
    }
}

bool SandboxGuideApps::handles(const QString &routeKey) const
{
    return routeKey == kSgaUserList || routeKey == kSgaCatalogue || routeKey == kSgaEdit;
}

bool SandboxGuideApps::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideApps::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

void SandboxGuideApps::reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_saved.clear();
}

QJsonObject SandboxGuideApps::appById(qint64 id) const
{
    for (const QJsonValue &group : m_catalogue) {
        for (const QJsonValue &app : group.toObject().value(QStringLiteral("appInfoList")).toArray()) {
            if (SandboxJsonText::integer(app.toObject().value(QStringLiteral("privilegeId")), -1) == id)
                return app.toObject();
        }
    }
    return {};
}

QList<qint64> SandboxGuideApps::savedIds(const QString &sessionWid, const QString &storeId) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    // Falls back in three steps: the account's saved list, the store's fixture list, then the
    // default. The result is a copy, so callers loop over it without the lock.
    return m_saved.value(sgaKey(sessionWid, storeId), m_storeIds.value(storeId, m_defaultIds));
}

QJsonObject SandboxGuideApps::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid)
{
    const QString store = sgaStore(body);
    if (api == kSgaCatalogue)
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("appGroupInfoList"), m_catalogue}});
    if (api == kSgaUserList) {
        QJsonArray apps;
        for (qint64 id : savedIds(sessionWid, store)) {
            const QJsonObject app = appById(id);
            // A restored id may be absent from the catalogue; it is left out of the reply, not
            // reported.
            if (!app.isEmpty())
                apps.append(app);
        }
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("userAppInfoList"), apps}});
    }
    // A name other than the two queries ends up here as an edit, so it must have passed handles()
    // before.
    const QJsonValue list = body.value(QStringLiteral("param")).toObject().value(QStringLiteral("appInfoList"));
    if (!list.isArray() || list.toArray().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请至少选择 1 个常用应用"));
    if (list.toArray().size() > kMaxApps)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("最多添加 9 个常用应用"));
    QList<qint64> ids;
    QSet<qint64> seen;
    for (const QJsonValue &entry : list.toArray()) {
        const QJsonObject item = entry.toObject();
        const qint64 id = SandboxJsonText::integer(item.value(QStringLiteral("privilegeId")), -1);
        const QJsonObject app = appById(id);
        // All entries are checked before anything is stored: with valid ids 3, 5, 3 the third is
        // refused and the earlier list stays.
        if (app.isEmpty() || seen.contains(id)
            || app.value(QStringLiteral("privilegeCode")).toString() != item.value(QStringLiteral("privilegeCode")).toString())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("应用不存在或已下线"));
        seen.insert(id);
        ids << id;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_saved.insert(sgaKey(sessionWid, store), ids);
    }
    return SandboxJsonText::success(QJsonValue(true));
}

QJsonObject SandboxGuideApps::state() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    QJsonObject saved;
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
        QJsonArray ids;
        for (qint64 id : it.value())
            ids.append(id);
        saved.insert(it.key(), ids);
    }
    return saved;
}

// Replaces the table instead of merging into it. Ids are not checked against the catalogue here;
// the query skips unknown ones.
void SandboxGuideApps::restoreState(const QJsonObject &state)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_saved.clear();
    for (auto it = state.begin(); it != state.end(); ++it) {
        QList<qint64> ids;
        for (const QJsonValue &id : it.value().toArray())
            ids << SandboxJsonText::integer(id, 0);
        m_saved.insert(it.key(), ids);
    }
}
