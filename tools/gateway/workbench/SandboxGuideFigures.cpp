/*
 * Reports which figures a guide follows and replaces that choice on request. answerFor() settles
 * the owner first, for queries and updates alike, then builds the reply from the fixture's groups
 * or validates the new codes and stores them. m_saved holds a code list per account;
 * followedCodes() supplies the fixture's list until one is saved. m_lock guards that table, while
 * the fixture members are set in the constructor and only read later.
 */
#include "SandboxGuideFigures.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QSet>

namespace {
const QString kSgfQuery = QString::fromLatin1(SandboxGuideFigures::QueryApi);
const QString kSgfUpdate = QString::fromLatin1(SandboxGuideFigures::UpdateApi);
} // namespace

SandboxGuideFigures::SandboxGuideFigures(const QString &fixturesDir)
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_figures.json")));
    m_dictList = fixture.value(QStringLiteral("dictList")).toArray();
    m_dataDescList = fixture.value(QStringLiteral("dataDescList")).toArray();
    m_settingId = SandboxJsonText::integer(fixture.value(QStringLiteral("settingId")), 0);
    for (const QJsonValue &code : fixture.value(QStringLiteral("followed")).toArray())
        m_defaultCodes << code.toString();
    for (const QJsonValue &code : fixture.value(QStringLiteral("sentUnmarked")).toArray())
        m_unmarked << code.toString();
}

bool SandboxGuideFigures::handles(const QString &routeKey) const
{
    return routeKey == kSgfQuery || routeKey == kSgfUpdate;
}

bool SandboxGuideFigures::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideFigures::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid));
}

void SandboxGuideFigures::reset()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_saved.clear();
}

// The first group holding the code supplies the name. An empty result means unknown to the update
// branch, so a catalogue item without a name cannot be chosen either.
QString SandboxGuideFigures::nameOf(const QString &code) const
{
    for (const QJsonValue &group : m_dictList) {
        for (const QJsonValue &item : group.toObject().value(QStringLiteral("itemList")).toArray()) {
            if (item.toObject().value(QStringLiteral("code")).toString() == code)
                return item.toObject().value(QStringLiteral("name")).toString();
        }
    }
    return {};
}

QStringList SandboxGuideFigures::followedCodes(const QString &sessionWid) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_saved.value(sessionWid, m_defaultCodes);
}

QJsonObject SandboxGuideFigures::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString guide = SandboxJsonText::text(param.value(QStringLiteral("guiderWid")));
    // The figures are the signed-in guide's own; naming another guide is refused.
    if (!sessionWid.isEmpty() && guide != sessionWid)
        return SandboxJsonText::error(RefusedCode, QStringLiteral("只能管理自己的数据"));
    // Without a session the body's guide becomes the owner, so a direct call still reads and saves
    // under that guide's key.
    const QString owner = sessionWid.isEmpty() ? guide : sessionWid;
    if (api == kSgfQuery) {
        const QStringList followed = followedCodes(owner);
        // Compares codes and their order, not whether something was saved: storing the fixture's
        // list unchanged still counts as its choice, a reordered one does not.
        const bool fixtureChoice = followed == m_defaultCodes;
        QJsonArray settingList;
        for (const QString &code : followed) {
            // The fixture's choice carries the server's unmarked figure as the real server sends it.
            const bool marked = !(fixtureChoice && m_unmarked.contains(code));
            settingList.append(QJsonObject{{QStringLiteral("name"), nameOf(code)},
                                           {QStringLiteral("code"), code},
                                           {QStringLiteral("isSelected"), marked}});
        }
        QJsonArray dictList;
        for (const QJsonValue &groupValue : m_dictList) {
            QJsonObject group = groupValue.toObject();
            QJsonArray items;
            for (const QJsonValue &itemValue : group.value(QStringLiteral("itemList")).toArray()) {
                QJsonObject item = itemValue.toObject();
                // Uses the followed list alone, without m_unmarked: under the fixture's choice
                // c10004 is false in "settingList" but true here. A code listed in two groups is
                // marked in both.
                item.insert(QStringLiteral("isSelected"), followed.contains(item.value(QStringLiteral("code")).toString()));
                items.append(item);
            }
            // group and item are copies, so they have to be put back; m_dictList itself stays as
            // loaded.
            group.insert(QStringLiteral("itemList"), items);
            dictList.append(group);
        }
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("settingId"), m_settingId},
                                                    {QStringLiteral("settingList"), settingList},
                                                    {QStringLiteral("dictList"), dictList},
                                                    {QStringLiteral("dataDescList"), m_dataDescList}});
    }
    // The page must send back the "settingId" a query gave it. This is tested before the list, so
    // a mismatch is reported even when the list is empty too.
    if (SandboxJsonText::integer(param.value(QStringLiteral("settingId")), -1) != m_settingId)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("数据设置已变化，请刷新后重试"));
    const QJsonArray list = param.value(QStringLiteral("dataCodeList")).toArray();
    if (list.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("最少选择 1 个数据"));
    // Six entries pass, seven do not; repeats count, as duplicates are looked for later.
    if (list.size() > kMaxFigures)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("最多添加 6 个数据"));
    QStringList codes;
    for (const QJsonValue &entry : list) {
        const QString code = entry.toObject().value(QStringLiteral("code")).toString();
        // One bad entry returns before the insert below, so the former choice survives whole.
        if (nameOf(code).isEmpty() || codes.contains(code))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("数据项不存在"));
        codes << code;
    }
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_saved.insert(owner, codes);
    }
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("result"), true}});
}

// Accounts still on the fixture's choice are not written, so they follow the fixture after a
// restore as well.
QJsonObject SandboxGuideFigures::state() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    QJsonObject saved;
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        saved.insert(it.key(), QJsonArray::fromStringList(it.value()));
    return saved;
}

void SandboxGuideFigures::restoreState(const QJsonObject &state)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_saved.clear();
    for (auto it = state.begin(); it != state.end(); ++it) {
        QStringList codes;
        for (const QJsonValue &code : it.value().toArray())
            codes << code.toString();
        // Codes are taken unchecked; one the catalogue lacks would be listed with an empty name.
        m_saved.insert(it.key(), codes);
    }
}
