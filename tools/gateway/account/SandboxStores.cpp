/*
 * Loads merchants, stores, accounts and rights from fixture files once, in the constructor, and
 * from these tables answers the store list and rights routes and decides what a session's account
 * may do. A request is judged through RequestContext::refusal(), which collects the places its
 * body names and passes each to SandboxStores::refusal(); that in turn rests on memberOf(),
 * merchantsOfAccount() and mayChange(). In both, an empty optional means that nothing is refused.
 * The tables stay as loaded. A thread-local pointer tells code further down which request its
 * thread is answering.
 */
#include "SandboxStores.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>
#include <QSet>
#include <QStringList>

namespace {
// The route without the e-commerce business prefix the app's path requests carry.
QString storesRoute(const QString &routeKey)
{
    // The slash belongs to the test, so "/zodudx/a" stays as it is, while "/zodud/a" becomes "/a"
    // with its leading slash kept.
    static const QString zodud = QStringLiteral("/zodud");
    return routeKey.startsWith(zodud + QLatin1Char('/')) ? routeKey.mid(zodud.size()) : routeKey;
}

// Failure also returns 0, so callers have to look at ok rather than at the number.
qint64 storesIdOf(const QJsonValue &value, bool *ok)
{
    const QString text = SandboxJsonText::text(value).trimmed();
    return text.toLongLong(ok);
}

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
        store.sceneTypeName = names.value(QString::number(store.sceneType)).toString();
        store.status = SandboxJsonText::integer(row.value(QStringLiteral("status")), 0);
        store.logoUrl = row.value(QStringLiteral("logoUrl")).toString();
        store.siteId = SandboxJsonText::text(row.value(QStringLiteral("siteId")));
        m_stores.append(store);
    }
    const QJsonObject accounts = fixture.value(QStringLiteral("accounts")).toObject();
    // An account with an empty list is entered too. memberOf() then finds it here and refuses it
    // at every store instead of going on to the viewers and owners.
    for (auto it = accounts.begin(); it != accounts.end(); ++it) {
        QList<qint64> ids;
        for (const QJsonValue &id : it.value().toArray())
            ids.append(SandboxJsonText::integer(id, 0));
        m_accounts.insert(it.key(), ids);
    }
    // A merchant without a store list owns every store no other merchant lists.
    QSet<qint64> listed;
    for (const QJsonValue &value : fixture.value(QStringLiteral("merchants")).toArray()) {
        const QJsonObject merchant = value.toObject();
        const QString id = SandboxJsonText::text(merchant.value(QStringLiteral("merchantId")));
        // What counts is that the key is absent: a merchant with an empty array owns no store. If
        // several merchants lack the key, the last one becomes the default.
        if (!merchant.contains(QStringLiteral("stores")))
            m_defaultMerchant = id;
        for (const QJsonValue &store : merchant.value(QStringLiteral("stores")).toArray()) {
            const qint64 storeId = SandboxJsonText::integer(store, 0);
            m_storeMerchant.insert(storeId, id);
            listed.insert(storeId);
        }
        for (const QJsonValue &owner : merchant.value(QStringLiteral("owners")).toArray())
            m_owners.insert(SandboxJsonText::text(owner), id);
    }
    const QJsonObject viewers = fixture.value(QStringLiteral("viewers")).toObject();
    for (auto it = viewers.begin(); it != viewers.end(); ++it) {
        const QJsonObject at = it.value().toObject();
        QHash<qint64, QString> rights;
        for (auto store = at.begin(); store != at.end(); ++store)
            rights.insert(store.key().toLongLong(), store.value().toString());
        m_viewers.insert(it.key(), rights);
    }
    // The rights route's own fixture doubles as the table of rights: "_answers" is keyed by store
    // id, and keys that are no number are passed over.
    const QJsonObject table =
        SandboxJsonText::readObject(dir.filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = table.value(QStringLiteral("_answers")).toObject();
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        bool ok = false;
        const qint64 id = it.key().toLongLong(&ok);
        if (ok)
            m_rights.insert(id, it.value().toObject().value(QStringLiteral("data")).toObject()
                                    .value(QStringLiteral("keys")).toString());
    }
    // Has to wait until every merchant's list is in listed. If merchant A lists 1 and 2 and B has
    // no list, store 3 goes to B.
    if (!m_defaultMerchant.isEmpty()) {
        for (const Store &store : std::as_const(m_stores)) {
            if (!listed.contains(store.id))
                m_storeMerchant.insert(store.id, m_defaultMerchant);
        }
        // An id that has rights but no store row gets a merchant as well, so its owner is a member
        // there although storesOf() does not list it.
        for (auto it = m_rights.cbegin(); it != m_rights.cend(); ++it) {
            if (!listed.contains(it.key()))
                m_storeMerchant.insert(it.key(), m_defaultMerchant);
        }
    }
    // Stands in for stores without an entry of their own, and answers an owner who names no store.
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
    // The rights route without a session account gives no envelope and is left to the fixture.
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
        // A storeId that is sent but unreadable does not count as asking for no store and is
        // refused below.
        bool ok = false;
        const qint64 storeId = storesIdOf(param.value(QStringLiteral("storeId")), &ok);
        // A merchant's owner asking for no store gets the rights it holds outside any store.
        if (!ok && m_owners.contains(sessionWid) && !param.contains(QStringLiteral("storeId")))
            return SandboxJsonText::success(QJsonObject{{QStringLiteral("keys"), m_otherRights}});
        // An account gets the rights of its own stores only.
        if (!ok || !memberOf(sessionWid, storeId))
            return SandboxJsonText::error(NotMemberCode, QStringLiteral("您不是该门店的员工，请重新选择门店"));
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("keys"), rightsOf(sessionWid, storeId)}});
    }
    if (sessionWid.isEmpty())
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    // A missing or null param reads as an empty object; a text, number or array in its place is an
    // error.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("参数错误"));
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数错误"));
    const QList<Store> own = storesOf(sessionWid);
    // One group per scene on this page, in the order the page meets them.
    QJsonArray groups;
    // groupOf holds each scene's position in items. Stores of scenes 1, 3, 1 give {1: 0, 3: 1},
    // with two rows in the first group and one in the second.
    QHash<qint64, int> groupOf;
    QList<QJsonArray> items;
    // Pages count from 1: index 2 with size 10 covers positions 10 to 19, and a page past the end
    // stays empty.
    for (qint64 i = (page->index - 1) * page->size; i < own.size() && i < page->index * page->size; ++i) {
        const Store &store = own.at(int(i));
        if (!groupOf.contains(store.sceneType)) {
            groupOf.insert(store.sceneType, int(items.size()));
            items.append(QJsonArray());
        }
        items[groupOf.value(store.sceneType)].append(storesRow(store));
    }
    // Turns groupOf round into scene by position, since a QHash is walked in no set order.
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
    // The count is of the account's stores, not of the groups or the rows on this page.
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

QList<SandboxStores::Store> SandboxStores::storesOf(const QString &wid) const
{
    QList<Store> own;
    for (const Store &store : m_stores) {
        if (memberOf(wid, store.id))
            own.append(store);
    }
    return own;
}

bool SandboxStores::memberOf(const QString &wid, qint64 storeId) const
{
    if (wid.isEmpty())
        return false;
    // The first table that knows the account decides alone: with a store list of its own, an
    // account gets nothing more from being a viewer or an owner.
    if (const auto bound = m_accounts.constFind(wid); bound != m_accounts.constEnd())
        return bound->contains(storeId);
    if (const auto viewer = m_viewers.constFind(wid); viewer != m_viewers.constEnd())
        return viewer->contains(storeId);
    // An owner works in every store of its merchant.
    const auto owner = m_owners.constFind(wid);
    // An unknown store has an empty merchant, which would equal an owner entry with an empty id;
    // the isEmpty() test rules that match out.
    return owner != m_owners.constEnd() && !owner->isEmpty() && m_storeMerchant.value(storeId) == *owner;
}

bool SandboxStores::knowsAccount(const QString &wid) const
{
    if (wid.isEmpty())
        return false;
    if (m_accounts.contains(wid) || m_viewers.contains(wid) || m_owners.contains(wid))
        return true;
    return m_accountSource && m_accountSource(wid);
}

QString SandboxStores::merchantOf(qint64 storeId) const
{
    return m_storeMerchant.value(storeId);
}

QStringList SandboxStores::merchantsOfAccount(const QString &wid) const
{
    QStringList merchants;
    const auto add = [&merchants](const QString &merchant) {
        if (!merchant.isEmpty() && !merchants.contains(merchant))
            merchants.append(merchant);
    };
    if (const auto owner = m_owners.constFind(wid); owner != m_owners.constEnd())
        add(*owner);
    for (const qint64 id : m_accounts.value(wid))
        add(merchantOf(id));
    const QHash<qint64, QString> viewed = m_viewers.value(wid);
    for (auto it = viewed.cbegin(); it != viewed.cend(); ++it)
        add(merchantOf(it.key()));
    return merchants;
}

QString SandboxStores::rightsOf(const QString &wid, qint64 storeId) const
{
    if (!memberOf(wid, storeId))
        return {};
    if (const auto viewer = m_viewers.constFind(wid); viewer != m_viewers.constEnd())
        return viewer->value(storeId);
    return rightsOf(storeId);
}

bool SandboxStores::mayChange(const QString &wid, qint64 storeId) const
{
    // An entry among the viewers bars changes at every store, not just at those it names.
    return memberOf(wid, storeId) && !m_viewers.contains(wid);
}

// The checks run from the broad to the narrow, and the first that fails picks the error code:
// session, account, the store's merchant, membership, change, single right.
std::optional<QJsonObject> SandboxStores::refusal(const QString &wid, const QString &storeText, bool changes,
                                                  const QString &needRight) const
{
    if (wid.isEmpty()) {
        if (!changes)
            return std::nullopt; // a read the service answers (or refuses) without a session
        return SandboxJsonText::error(NoSessionCode, QStringLiteral("登录已失效，请重新登录"));
    }
    if (!knowsAccount(wid))
        return SandboxJsonText::error(UnknownAccountCode, QStringLiteral("账号无权访问，请重新登录"));
    const QString text = storeText.trimmed();
    if (text.isEmpty()) {
        if (!changes)
            return std::nullopt;
        // A change that names no store is made where the account may change something at all.
        for (const Store &store : m_stores) {
            if (mayChange(wid, store.id))
                return std::nullopt;
        }
        return SandboxJsonText::error(ViewOnlyCode, QStringLiteral("当前账号在该门店只能查看，没有操作权限"));
    }
    bool ok = false;
    const qint64 storeId = text.toLongLong(&ok);
    // Text that is no number leaves the merchant empty, skips the next test and is refused as not
    // a member.
    const QString merchant = ok ? merchantOf(storeId) : QString();
    // Comes before the membership test, which would also fail here and hide that the store is
    // another merchant's.
    if (!merchant.isEmpty() && !merchantsOfAccount(wid).contains(merchant))
        return SandboxJsonText::error(OtherMerchantCode, QStringLiteral("该门店不属于当前商家，请重新选择门店"));
    if (!ok || !memberOf(wid, storeId))
        return SandboxJsonText::error(NotMemberCode, QStringLiteral("您不是该门店的员工，请重新选择门店"));
    if (changes && !mayChange(wid, storeId))
        return SandboxJsonText::error(ViewOnlyCode, QStringLiteral("当前账号在该门店只能查看，没有操作权限"));
    // Codes are compared whole after the split, so "12" in the list does not grant "1".
    if (!needRight.isEmpty() && !rightsOf(wid, storeId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(needRight))
        return SandboxJsonText::error(ViewOnlyCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
    return std::nullopt;
}

namespace {
// A body's value of `key`: from its "param" first, then from the body itself.
QString sandboxStoresBodyValue(const QJsonObject &json, const char *key)
{
    // Only a missing or null value falls through to the body; an empty text in param counts as
    // given.
    const QJsonValue inParam = json.value(QStringLiteral("param")).toObject().value(QLatin1String(key));
    if (!inParam.isUndefined() && !inParam.isNull())
        return SandboxJsonText::text(inParam).trimmed();
    return SandboxJsonText::text(json.value(QLatin1String(key))).trimmed();
}
} // namespace

// What a request may do, judged by the session's account: the one check every store service
// goes through (SandboxGateway::handle asks refusal() before the service answers).
QString RequestContext::actingStore() const
{
    const auto valueOf = [this](const char *key) { return sandboxStoresBodyValue(json, key); };
    // The app fills the place a request acts for by its scene: a community request carries
    // storeId "0" beside its community, a site request its site (and the same id as storeId).
    const int scene = valueOf("sceneType").toInt();
    if (scene == 4) {
        const QString community = valueOf("communityId");
        if (!community.isEmpty())
            return community;
    } else if (scene == 3) {
        const QString site = valueOf("siteId");
        if (!site.isEmpty())
            return site;
    }
    return valueOf("storeId");
}

QStringList RequestContext::namedPlaces() const
{
    // The first entry may be empty but is there in every case, so refusal() checks the session and
    // account even when no place is named.
    QStringList places{actingStore()};
    // Services act on the store or community a body names whatever its scene says, so a place
    // named beside the scene's own is judged as well; "0" is a community request's "no store".
    for (const char *key : {"storeId", "communityId"}) {
        const QString named = sandboxStoresBodyValue(json, key);
        // Scene 4 with community "77" and storeId "12" gives both, and each is judged; with
        // storeId "0" just "77" remains.
        if (!named.isEmpty() && named != QLatin1String("0") && !places.contains(named))
            places.append(named);
    }
    return places;
}

std::optional<QJsonObject> RequestContext::actsFor(const QString &storeId) const
{
    if (!stores)
        return std::nullopt;
    // SandboxStores::refusal() lets a read that names no store pass, so a blank is refused here
    // first.
    if (storeId.trimmed().isEmpty())
        return SandboxJsonText::error(SandboxStores::NotMemberCode, QStringLiteral("您不是该门店的员工，请重新选择门店"));
    return stores->refusal(sessionWid, storeId, false);
}

std::optional<QJsonObject> RequestContext::mayDo(const QString &storeId, const QString &right) const
{
    if (!stores)
        return std::nullopt;
    // A blank would be let through for an account that may change some store, without a look at
    // the right.
    if (storeId.trimmed().isEmpty())
        return SandboxJsonText::error(SandboxStores::NotMemberCode, QStringLiteral("您不是该门店的员工，请重新选择门店"));
    return stores->refusal(sessionWid, storeId, true, right);
}

QString RequestContext::rightsAt(const QString &storeId) const
{
    if (!stores)
        return {};
    bool ok = false;
    const qint64 id = storeId.trimmed().toLongLong(&ok);
    return ok ? stores->rightsOf(sessionWid, id) : QString();
}

std::optional<QJsonObject> RequestContext::refusal() const
{
    if (!stores)
        return std::nullopt;
    const QStringList places = namedPlaces();
    for (const QString &place : places) {
        if (std::optional<QJsonObject> refused = stores->refusal(sessionWid, place, changes))
            return refused;
    }
    // A guide the body names is a choice among the store's own: an account the sandbox knows
    // that does not work there is refused. (Guides of the fixtures that are no account are the
    // services' to judge; they act for the session's guide.)
    const QJsonObject param = json.value(QStringLiteral("param")).toObject();
    for (const char *key : {"guiderWid", "guideWid", "gwid"}) {
        const QString guide = SandboxJsonText::text(param.value(QLatin1String(key))).trimmed();
        if (guide.isEmpty() || guide == sessionWid || !stores->knowsAccount(guide))
            continue;
        // The guide must fit each place too. An account that has signed up but belongs to no
        // merchant is known and therefore refused.
        for (const QString &place : places) {
            bool ok = false;
            const qint64 storeId = place.toLongLong(&ok);
            bool theirs = false;
            if (ok) {
                theirs = stores->memberOf(guide, storeId);
            } else {
                // No store named: a guide of one of the account's merchants.
                const QStringList own = stores->merchantsOfAccount(sessionWid);
                for (const QString &merchant : stores->merchantsOfAccount(guide))
                    theirs = theirs || own.contains(merchant);
            }
            if (!theirs)
                return SandboxJsonText::error(SandboxStores::NotMemberCode, QStringLiteral("该导购不是本门店的员工"));
        }
    }
    return std::nullopt;
}

namespace {
// One pointer per thread, so worker threads answering at the same time do not see each other's
// request.
thread_local const RequestContext *storesAnswering = nullptr;
} // namespace

const RequestContext *RequestContext::answering()
{
    return storesAnswering;
}

QString RequestContext::judgedRights(const QString &storeId, const QString &alone)
{
    // Outside a request, or where no stores are attached, the caller's own value is used.
    const RequestContext *request = storesAnswering;
    if (!request || !request->stores)
        return alone;
    return request->rightsAt(storeId);
}

// The old pointer is read before the body sets the new one, so a nested request hands back to the
// outer one when it ends. Just the address is kept: the context has to outlive this object.
RequestContext::Answering::Answering(const RequestContext &context) : m_previous(storesAnswering)
{
    storesAnswering = &context;
}

RequestContext::Answering::~Answering()
{
    // Must run on the thread that built the object, innermost first, or another request's pointer
    // is overwritten.
    storesAnswering = m_previous;
}

QString SandboxStores::rightsOf(qint64 storeId) const
{
    // A store with an entry keeps it even if that is empty; only an id without one gets the
    // general rights.
    return m_rights.value(storeId, m_otherRights);
}

bool SandboxStores::hasRight(const QString &wid, qint64 storeId, const QString &code) const
{
    if (!memberOf(wid, storeId))
        return false;
    return rightsOf(storeId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(code);
}
