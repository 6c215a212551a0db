/*
 * Answers both goods list routes with one page of the goods in a billing fixture, after checking
 * that the acting store carries the billing right. The rights check comes first, then the page
 * limits, then the filtering, and only then is a page cut out of what remains. The two routes
 * share one path: the activity id, not the route key, decides whether the list is narrowed to a
 * gift's goods. Both fixtures are read again for every request, so no state is kept between calls.
 */
#include "SandboxActivityGoods.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace {

QJsonObject activityGoodsReadFile(const QString &path)
{
    // A file that cannot be opened or parsed gives an empty object; for the goods fixture that
    // means an empty list rather than an error.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

qint64 activityGoodsNumber(const QJsonValue &value, qint64 fallback = 0)
{
    // Ids and page values may come as JSON numbers or as text: 12 and " 12 " both give 12, while a
    // missing value or "abc" gives the fallback.
    if (value.isDouble())
        return qint64(value.toDouble());
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? number : fallback;
}

QString activityGoodsText(const QJsonValue &value)
{
    // The rights table is keyed by text, so a store sent as the number 7003 must become "7003" to
    // be found.
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}

QJsonObject activityGoodsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}, {"data", QJsonValue()}};
}

} // namespace

bool SandboxActivityGoods::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(OfflineActivityApi) || routeKey == QLatin1String(PromotionGoodsApi);
}

QJsonObject SandboxActivityGoods::answer(const QString &fixturesDir, const QString &, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QJsonObject auth =
        activityGoodsReadFile(QDir(fixturesDir).filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QString store = activityGoodsText(param.value(QStringLiteral("storeId")));
    // The signed-in account's rights there (the store's own for a service asked directly).
    const QString rights = RequestContext::judgedRights(store, auth.value(QStringLiteral("_answers"))
                                                                   .toObject()
                                                                   .value(store)
                                                                   .toObject()
                                                                   .value(QStringLiteral("data"))
                                                                   .toObject()
                                                                   .value(QStringLiteral("keys"))
                                                                   .toString());
    if (store.isEmpty() || !rights.contains(QStringLiteral("zoDud#work.openbilling")))
        return activityGoodsError("40301", QStringLiteral("您的账号无开单权限，请联系店长"));
    // Absent or unreadable page values fall back to 10 and 1, while a readable one outside the
    // limits is refused below.
    const qint64 size = activityGoodsNumber(param.value(QStringLiteral("pageSize")), 10);
    const qint64 index = activityGoodsNumber(param.value(QStringLiteral("pageIndex")), 1);
    if (size < 1 || size > 100 || index < 1)
        return activityGoodsError("40002", QStringLiteral("分页参数错误"));

    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const qint64 activityId = activityGoodsNumber(query.value(QStringLiteral("activityId")));
    const QString title = query.value(QStringLiteral("goodsTitle")).toString().trimmed();
    const QJsonObject fixture = activityGoodsReadFile(QDir(fixturesDir).filePath(QStringLiteral("billing_goods.json")));
    // Unset means that no gift activity has this id and the goods are not narrowed; a gift with an
    // empty "goodsIds" sets an empty list, which matches nothing.
    std::optional<QList<qint64>> members;
    for (const QJsonValue &value : fixture.value(QStringLiteral("giftActivities")).toArray()) {
        const QJsonObject gift = value.toObject();
        if (activityGoodsNumber(gift.value(QStringLiteral("activityId"))) != activityId)
            continue;
        QList<qint64> ids;
        for (const QJsonValue &id : gift.value(QStringLiteral("goodsIds")).toArray())
            ids.append(activityGoodsNumber(id));
        members = ids;
    }
    QJsonArray matches;
    for (const QJsonValue &value : fixture.value(QStringLiteral("goods")).toArray()) {
        QJsonObject entry = value.toObject();
        if (members && !members->contains(activityGoodsNumber(entry.value(QStringLiteral("goodsId")))))
            continue;
        // A goods without "isCanAdd" stays in; one that has the key needs a JSON true.
        if (entry.contains(QStringLiteral("isCanAdd")) && !entry.value(QStringLiteral("isCanAdd")).toBool())
            continue;
        if (!title.isEmpty() && !entry.value(QStringLiteral("title")).toString().contains(title))
            continue;
        // These keys are dropped from the copy only after the filters, which still read
        // "isCanAdd".
        for (const char *key : {"classifyIds", "skuList", "isCanAdd", "errorMsg"})
            entry.remove(QLatin1String(key));
        matches.append(entry);
    }
    QJsonArray page;
    // With 23 matches and size 10, index 3 takes positions 20 to 22 and index 4 gives an empty
    // page.
    for (qint64 i = (index - 1) * size; i < qMin<qint64>(matches.size(), index * size); ++i)
        page.append(matches.at(i));
    // The total counts the matches before paging, so it is the same on every page.
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"totalCount", matches.size()}, {"pageList", page}}}};
}
