/*
 * Lists a store's customer groups, merged from two fixture files and filtered by name and page.
 * The first request that gets past the checks triggers Private::load(), which builds a map by
 * store; afterwards the map is only read, so requests need no lock. answer() checks the session,
 * store and rights before it asks groupsOf() for the groups.
 */
#include "SandboxCustomerGroups.h"

#include "SandboxCustomerBook.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QMap>

#include <mutex>

namespace {
QJsonObject groupsRead(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened counts as an empty object, so either fixture may be absent and
    // the other still loads.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject groupsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

QString groupsText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Converted through an integer so that an id given as a number has the same text as one given
    // as a string: 7001 and "7001" find the same store.
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

// A whole positive number, given as a number or as its digits; 0 otherwise.
qint64 groupsPositive(const QJsonValue &value, qint64 fallback)
{
    if (value.isUndefined() || value.isNull())
        return fallback;
    bool ok = false;
    const qint64 number = value.isDouble() ? qint64(value.toDouble()) : value.toString().toLongLong(&ok);
    // The number was cut to a whole one above, so comparing it back detects fractions: 2.5 becomes
    // 2, differs, and ends as 0.
    if (value.isDouble())
        ok = value.toDouble() == double(number);
    // 0 is not a valid size or index, which lets it stand for "refuse this" in answer().
    return ok && number > 0 ? number : 0;
}
} // namespace

// Holds the folder and the merged groups. The members are mutable because loading happens on first
// use, from const methods.
struct SandboxCustomerGroups::Private
{
    explicit Private(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    mutable std::once_flag loaded;
    // Store id -> its groups by id.
    mutable QMap<QString, QMap<qint64, QJsonObject>> groups;

    void load() const
    {
        // Threads that arrive during the first load wait for it to finish, and later ones pass
        // straight through. That is what allows groups to be read without a lock.
        std::call_once(loaded, [this] {
            const QDir dir(fixturesDir);
            QMap<qint64, QJsonObject> byId;
            // Stores are kept apart from the groups until the end, because the second file may
            // still move a group to another store.
            QMap<qint64, QString> stores;
            const QJsonArray book = groupsRead(dir.filePath(QStringLiteral("customers.json"))).value(QStringLiteral("groups")).toArray();
            for (const QJsonValue &value : book) {
                const QJsonObject group = value.toObject();
                const qint64 id = qint64(group.value(QStringLiteral("crowdId")).toDouble());
                byId[id] = QJsonObject{{"crowdId", id},
                                       {"crowdName", group.value(QStringLiteral("crowdName"))},
                                       {"description", QString()},
                                       {"coverNumber", group.value(QStringLiteral("customerCount")).toInt()}};
                stores[id] = groupsText(group.value(QStringLiteral("storeId")));
            }
            const QJsonArray own = groupsRead(dir.filePath(QStringLiteral("customer_groups.json"))).value(QStringLiteral("groups")).toArray();
            for (const QJsonValue &value : own) {
                const QJsonObject extra = value.toObject();
                const qint64 id = qint64(extra.value(QStringLiteral("crowdId")).toDouble());
                // An id known from the book is extended; an unknown one starts as a new group with
                // a cover number of 0.
                QJsonObject group = byId.value(id, QJsonObject{{"crowdId", id}, {"coverNumber", 0}});
                for (const char *key : {"crowdName", "description", "coverNumber"}) {
                    // Only the keys present replace the book's. If the book has a group with
                    // "coverNumber" 30 and the second file gives just a "description", the 30 and
                    // the name stay.
                    if (extra.contains(QLatin1String(key)))
                        group.insert(QLatin1String(key), extra.value(QLatin1String(key)));
                }
                byId[id] = group;
                if (extra.contains(QStringLiteral("storeId")))
                    stores[id] = groupsText(extra.value(QStringLiteral("storeId")));
            }
            // Sorting into stores comes last, so a moved group appears under its new store alone.
            // The inner map is keyed by id, which puts the groups in ascending order of id.
            for (auto it = byId.cbegin(); it != byId.cend(); ++it)
                groups[stores.value(it.key())].insert(it.key(), it.value());
        });
    }
};

// Only the folder is stored here; the files are read on first use.
SandboxCustomerGroups::SandboxCustomerGroups(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

// Defined after Private is complete, which the owning pointer needs in order to delete it.
SandboxCustomerGroups::~SandboxCustomerGroups() = default;

bool SandboxCustomerGroups::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(GroupsApi);
}

SandboxAnswer SandboxCustomerGroups::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.json, request.sessionWid));
}

QJsonArray SandboxCustomerGroups::groupsOf(const QString &storeId) const
{
    // Has to come before groups is touched, as the map is empty until the first load.
    d->load();
    QJsonArray out;
    // value() returns an empty map for an unknown store and adds nothing, so the shared map stays
    // unchanged while other threads read it.
    for (const QJsonObject &group : d->groups.value(storeId))
        out.append(group);
    return out;
}

QJsonObject SandboxCustomerGroups::answer(const QJsonObject &body, const QString &sessionWid) const
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    if (sessionWid.isEmpty())
        return groupsError(NoSessionCode, QStringLiteral("请先登录"));
    const QString store = groupsText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return groupsError(NoStoreCode, QStringLiteral("请先选择门店"));
    // Either of the two rights will do; the store is refused when it holds neither.
    if (!SandboxCustomerBook::storeHolds(d->fixturesDir, store, QStringLiteral("zoDud#work.customermanage"))
        && !SandboxCustomerBook::storeHolds(d->fixturesDir, store, QStringLiteral("zoDud#work.mycustomer")))
        return groupsError(NoRightCode, QStringLiteral("当前账号在该门店没有查看客群的权限"));
    const qint64 pageSize = groupsPositive(param.value(QStringLiteral("pageSize")), 10);
    const qint64 pageIndex = groupsPositive(param.value(QStringLiteral("pageIndex")), 1);
    if (pageSize == 0 || pageIndex == 0)
        return groupsError(BadRequestCode, QStringLiteral("分页参数错误"));
    const QString name = groupsText(param.value(QStringLiteral("crowdName")));
    QJsonArray matching;
    for (const QJsonValue &group : groupsOf(store)) {
        // The name matches anywhere in the group's name and case matters; a left-out name keeps
        // all groups.
        if (name.isEmpty() || group.toObject().value(QStringLiteral("crowdName")).toString().contains(name))
            matching.append(group);
    }
    QJsonArray page;
    // With 12 matching groups and a size of 5, page 3 holds indexes 10 and 11, and page 4 is
    // empty.
    for (qint64 i = (pageIndex - 1) * pageSize; i < matching.size() && i < pageIndex * pageSize; ++i)
        page.append(matching.at(i));
    // The index is answered as "pageNum" although the request calls it "pageIndex". The total
    // counts the groups that match the name, before paging.
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"pageList", page},
                                 {"pageSize", pageSize},
                                 {"pageNum", pageIndex},
                                 {"totalCount", matching.size()}}}};
}
