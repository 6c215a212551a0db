#include "SandboxGoodsRank.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QJsonArray>

#include <algorithm>

struct SandboxGoodsRank::Private
{
    QString fiscalYearCycle;
    QJsonArray rankList;
    QJsonArray storesWithoutRankList;
    QList<QJsonObject> goods;
};

SandboxGoodsRank::SandboxGoodsRank(const QString &fixturesDir) : d(std::make_unique<Private>())
{
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("hot_goods.json")));
    d->fiscalYearCycle = fixture.value(QStringLiteral("fiscalYearCycle")).toString();
    d->rankList = fixture.value(QStringLiteral("rankList")).toArray();
    d->storesWithoutRankList = fixture.value(QStringLiteral("storesWithoutRankList")).toArray();
    for (const QJsonValue &row : fixture.value(QStringLiteral("goods")).toArray())
        d->goods.append(row.toObject());
}

SandboxGoodsRank::~SandboxGoodsRank() = default;

bool SandboxGoodsRank::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(SortListApi) || routeKey == QLatin1String(RankListApi);
}

SandboxAnswer SandboxGoodsRank::answer(const RequestContext &request)
{
    const QJsonObject param = request.json.value(QStringLiteral("param")).toObject();
    const QJsonObject envelope =
        request.routeKey == QLatin1String(SortListApi) ? sortList(request.actingStore()) : rankList(param);
    return {200, SandboxJsonText::answerBody(envelope, request.gatewayAddress)};
}

QJsonObject SandboxGoodsRank::sortList(const QString &storeId) const
{
    const bool none = d->storesWithoutRankList.contains(QJsonValue(storeId));
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("rankList"), none ? QJsonArray() : d->rankList},
                                                {QStringLiteral("fiscalYearCycle"), d->fiscalYearCycle}});
}

QJsonObject SandboxGoodsRank::rankList(const QJsonObject &param) const
{
    const std::optional<SandboxJsonText::Page> page = SandboxJsonText::page(param);
    if (!page)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("分页参数有误"));
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    QList<QJsonObject> rows = d->goods;
    const bool ascending = SandboxJsonText::integer(query.value(QStringLiteral("asc")), 0) == 1;
    if (query.contains(QStringLiteral("orderBy"))) {
        const qint64 orderBy = SandboxJsonText::integer(query.value(QStringLiteral("orderBy")), 0);
        const QString field = orderBy == 2 ? QStringLiteral("promotionTimes")
                                           : orderBy == 3 ? QStringLiteral("commissionDesc") : QStringLiteral("saleNum");
        std::stable_sort(rows.begin(), rows.end(), [&field, ascending](const QJsonObject &a, const QJsonObject &b) {
            const QJsonValue left = a.value(field);
            const QJsonValue right = b.value(field);
            const bool less = left.isString() ? left.toString() < right.toString() : left.toDouble() < right.toDouble();
            const bool more = left.isString() ? right.toString() < left.toString() : right.toDouble() < left.toDouble();
            return ascending ? less : more;
        });
    }
    QJsonArray pageList;
    const qint64 first = (page->index - 1) * page->size;
    for (qint64 i = first; i < rows.size() && i < first + page->size; ++i)
        pageList.append(rows.at(i));
    return SandboxJsonText::success(
        QJsonObject{{QStringLiteral("pageList"), pageList}, {QStringLiteral("totalCount"), qint64(rows.size())}});
}
