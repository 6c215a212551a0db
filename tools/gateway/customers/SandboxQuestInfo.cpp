/*
 * Answers the task information query from a table read once from the fixture. The route's answer()
 * wraps the JSON built by the overload that takes the body, which tells a malformed id from an
 * unknown one before it returns any rows. Nothing writes m_quests after the constructor, so the
 * lookups take no lock.
 */
#include "SandboxQuestInfo.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonObject>

namespace {
// A task id given as a whole number or its decimal text; 0 for anything else.
qint64 questInfoId(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Only whole numbers pass: 95001.0 gives 95001, while 95001.5 is cut to 95001, no longer
        // equals the input and gives 0.
        return number == double(qint64(number)) ? qint64(number) : 0;
    }
    if (value.isString()) {
        bool ok = false;
        const qint64 id = value.toString().trimmed().toLongLong(&ok);
        return ok ? id : 0;
    }
    return 0;
}
} // namespace

SandboxQuestInfo::SandboxQuestInfo(const QString &fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("quest_info.json")));
    const QJsonObject quests = fixture.value(QStringLiteral("quests")).toObject();
    for (auto it = quests.begin(); it != quests.end(); ++it)
        m_quests.insert(it.key().toLongLong(), it.value().toArray());
}

bool SandboxQuestInfo::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(QuestInfoApi);
}

SandboxAnswer SandboxQuestInfo::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.json));
}

QJsonArray SandboxQuestInfo::info(qint64 cyclicQuestId) const
{
    return m_quests.value(cyclicQuestId);
}

QJsonObject SandboxQuestInfo::answer(const QJsonObject &body) const
{
    const qint64 id = questInfoId(body.value(QStringLiteral("param")).toObject().value(QStringLiteral("cyclicQuestId")));
    // Zero is questInfoId()'s mark for an unreadable id, so it is refused here together with
    // negative ids.
    if (id <= 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("任务编号错误"));
    if (!m_quests.contains(id))
        return SandboxJsonText::error(UnknownQuestCode, QStringLiteral("任务不存在或已删除"));
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("info"), m_quests.value(id)}});
}
