/*
 * Serves a node's workbench layout, the catalogues of entries that can be placed on it, and edits
 * to it. answerFor() settles access first, then overlays a saved module list on the fixture
 * answer, returns a catalogue, or passes the edit to save(). save() takes from the request just
 * the modules, their entries, their order and the hide flag, and rebuilds the rest from known
 * data. Saved lists live in m_saved under the key from swlNodeKey(), guarded by m_mutex; m_fixture
 * and m_layout are loaded in the constructor and then only read.
 */
#include "SandboxWorkbenchLayout.h"

#include "SandboxWorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {
namespace swf = SandboxWorkbenchFixture;

const QString kSwlApps = QString::fromLatin1(SandboxWorkbenchLayout::WorkbenchAppsApi);
const QString kSwlSave = QString::fromLatin1(SandboxWorkbenchLayout::SaveEditApi);

// Ties a catalogue call to its module type, which is also the member name under the fixture's
// "catalogues", and to the list's name in the reply, which differs between calls.
struct SwlCatalogue
{
    const char *api;
    int moduleType;
    const char *listKey;
};
const SwlCatalogue kSwlCatalogues[] = {
    {"QNMerchantCenter.workbench.getShortcutApps", 1, "modelList"},
    {"QNMerchantCenter.workbench.getDataOverviews", 2, "moduleList"},
    {"QNMerchantCenter.workbench.getCommonApps", 3, "moduleList"},
    {"QNMerchantCenter.workbench.getFunCards", 5, "moduleList"},
};

// Types without a case get 0, so a single entry is too many; save() exempts type 4 from this
// check.
int swlLimit(int moduleType)
{
    switch (moduleType) {
    case 1: return 5;
    case 2: return 6;
    case 3: return 9;
    case 5: return 10;
    default: return 0;
    }
}

// Numbers and numeric strings are equal here: 2 and "2" both give 2, while a missing value or
// "abc" gives -1.
int swlType(const QJsonValue &value)
{
    bool ok = false;
    const int type = swf::text(value).toInt(&ok);
    return ok ? type : -1;
}

// The layout's owner: the organisation and node, or for a single store (no organisation) the
// account, so two accounts' stores never share a layout.
QString swlNodeKey(const QJsonObject &param, const QString &sessionWid)
{
    const QString bosId = swf::text(param.value(QStringLiteral("bosId")));
    const QString owner = bosId.isEmpty() ? QStringLiteral("wid:") + sessionWid : bosId;
    // Node 5 of organisation 88 gives "88/5"; account 12 without organisation or node gives
    // "wid:12/".
    return owner + QLatin1Char('/') + swf::text(param.value(QStringLiteral("vid")));
}
} // namespace

SandboxWorkbenchLayout::SandboxWorkbenchLayout(const QString &fixturesDir) : m_fixture(swf::load(fixturesDir))
{
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("api/%1.json").arg(kSwlApps)));
    // If the file cannot be opened, m_layout stays empty, and a node with nothing saved then has
    // no module types that save() would accept.
    if (file.open(QIODevice::ReadOnly))
        m_layout = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toObject()
                       .value(QStringLiteral("workbenchList")).toArray();
}

bool SandboxWorkbenchLayout::handles(const QString &routeKey) const
{
    if (routeKey == kSwlApps || routeKey == kSwlSave)
        return true;
    for (const SwlCatalogue &catalogue : kSwlCatalogues) {
        if (routeKey == QLatin1String(catalogue.api))
            return true;
    }
    return false;
}

bool SandboxWorkbenchLayout::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxWorkbenchLayout::answer(const RequestContext &request)
{
    QJsonObject fixtureLayout;
    // fixtureAnswer is tested because it can be unset, and called for the layout query alone, as
    // the other calls do not use its result.
    if (request.routeKey == kSwlApps && request.fixtureAnswer)
        fixtureLayout = QJsonDocument::fromJson(request.fixtureAnswer().body).object();
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid, fixtureLayout));
}

QJsonObject SandboxWorkbenchLayout::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid,
                                              const QJsonObject &fixtureLayout)
{
    const QJsonObject param = swf::param(body);
    // An account without an organisation of its own here (the sandbox's other users) reads the
    // fixture's workbench of its single store and changes nothing; an organisation or node it
    // names is none of its own, refused below like any other.
    const bool organised = sessionWid.isEmpty() || m_fixture.value(QStringLiteral("accounts")).toObject().contains(sessionWid);
    const bool namesNode = !swf::text(param.value(QStringLiteral("bosId"))).isEmpty()
                           || !swf::text(param.value(QStringLiteral("vid"))).isEmpty();
    // Has to come before the node check, which refuses accounts missing from "accounts". Such an
    // account gets the fixture here if it names no node; its saves and catalogue calls go on and
    // are refused.
    if (api == kSwlApps && !organised && !namesNode)
        return fixtureLayout;
    if (std::optional<QJsonObject> refused = swf::nodeRefusal(m_fixture, param, sessionWid))
        return *refused;
    if (api == kSwlApps) {
        // Held until the copy is made, because the iterator points into m_saved and another
        // thread's save could invalidate it.
        std::lock_guard lock(m_mutex);
        const auto saved = m_saved.constFind(swlNodeKey(param, sessionWid));
        if (saved == m_saved.cend())
            return fixtureLayout;
        QJsonObject answer = fixtureLayout;
        QJsonObject data = answer.value(QStringLiteral("data")).toObject();
        data.insert(QStringLiteral("workbenchList"), *saved);
        answer.insert(QStringLiteral("data"), data);
        return answer;
    }
    if (api == kSwlSave)
        return save(param, sessionWid);
    const QJsonObject catalogues = m_fixture.value(QStringLiteral("catalogues")).toObject();
    for (const SwlCatalogue &catalogue : kSwlCatalogues) {
        if (api == QLatin1String(catalogue.api)) {
            const QJsonArray groups = catalogues.value(QString::number(catalogue.moduleType)).toArray();
            return swf::success(QJsonObject{{QLatin1String(catalogue.listKey), groups}});
        }
    }
    return swf::failure(swf::BadRequestCode, QStringLiteral("未知的接口"));
}

// Builds the whole new layout in a local array and stores it at the end, so a refused entry leaves
// the node as it was. The node check is not repeated here; answerFor() makes it first.
QJsonObject SandboxWorkbenchLayout::save(const QJsonObject &param, const QString &sessionWid)
{
    const QJsonValue list = param.value(QStringLiteral("moduleList"));
    if (!list.isArray())
        return swf::failure(swf::BadRequestCode, QStringLiteral("缺少模块列表"));

    // The current layout of the node: what the saved modules take their names from, and with
    // the catalogues, the entries a save may name.
    QJsonArray current;
    {
        std::lock_guard lock(m_mutex);
        current = m_saved.value(swlNodeKey(param, sessionWid));
    }
    // Nothing saved and an empty list saved look alike here; both start from the fixture's layout.
    if (current.isEmpty())
        current = m_layout;
    QHash<int, QJsonObject> modules;
    QHash<int, QJsonArray> known;
    for (const QJsonValue &value : current) {
        const QJsonObject module = value.toObject();
        const int type = swlType(module.value(QStringLiteral("moduleType")));
        modules.insert(type, module);
        // Layout entries go in ahead of the catalogues' below, and the search takes the first
        // match, so an entry found in both keeps the layout's version.
        for (const QJsonValue &item : module.value(QStringLiteral("menuList")).toArray())
            known[type].append(item);
    }
    const QJsonObject catalogues = m_fixture.value(QStringLiteral("catalogues")).toObject();
    for (auto it = catalogues.begin(); it != catalogues.end(); ++it) {
        for (const QJsonValue &group : it.value().toArray()) {
            for (const QJsonValue &item : group.toObject().value(QStringLiteral("menuList")).toArray())
                known[it.key().toInt()].append(item);
        }
    }

    QJsonArray saved;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const int type = swlType(entry.value(QStringLiteral("moduleType")));
        if (!modules.contains(type))
            return swf::failure(swf::BadRequestCode, QStringLiteral("未知的模块类型"));
        const QJsonArray items = entry.value(QStringLiteral("menuList")).toArray();
        if (type != 4 && items.size() > swlLimit(type))
            return swf::failure(swf::BadRequestCode, QStringLiteral("超出模块可添加的数量"));
        QJsonArray menuList;
        for (const QJsonValue &itemValue : items) {
            const QJsonObject item = itemValue.toObject();
            const QString field = type == 2 ? QStringLiteral("key") : QStringLiteral("menuId");
            const QString wanted = swf::text(item.value(field));
            std::optional<QJsonObject> found;
            for (const QJsonValue &candidate : known.value(type)) {
                // Without the empty test, an entry lacking the field would match a candidate
                // lacking it too.
                if (!wanted.isEmpty() && swf::text(candidate.toObject().value(field)) == wanted) {
                    found = candidate.toObject();
                    break;
                }
            }
            if (!found)
                return swf::failure(swf::BadRequestCode, QStringLiteral("应用不存在"));
            // Stores the known object, not the one sent, so a request cannot alter names or other
            // fields.
            menuList.append(*found);
        }
        QJsonObject module = modules.value(type);
        module.insert(QStringLiteral("menuList"), menuList);
        // 1 or "1" hides the module; any other value, or none, is kept as false.
        module.insert(QStringLiteral("isHide"), swf::text(entry.value(QStringLiteral("isHide"))) == QLatin1String("1"));
        saved.append(module);
    }
    std::lock_guard lock(m_mutex);
    m_saved.insert(swlNodeKey(param, sessionWid), saved);
    return swf::success(QJsonValue(true));
}

void SandboxWorkbenchLayout::reset()
{
    std::lock_guard lock(m_mutex);
    m_saved.clear();
}

QJsonObject SandboxWorkbenchLayout::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject json;
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

void SandboxWorkbenchLayout::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    m_saved.clear();
    for (auto it = state.begin(); it != state.end(); ++it) {
        // Members that are not arrays are dropped, so those nodes read the fixture's layout; array
        // contents are not checked.
        if (it.value().isArray())
            m_saved.insert(it.key(), it.value().toArray());
    }
}
