/*
 * Serves the goods files, page by page, and the mall description of a store's goods from a fixture
 * kept in memory. Loading fills the store id and two tables keyed by goods id, and a reset loads
 * them again. Since that can happen while requests run, the mutex guards all three. A request
 * passes the store and id checks before either table is read.
 */
#include "SandboxNewRetailArchives.h"

#include "SandboxJsonText.h"

#include <QDir>


SandboxNewRetailArchives::SandboxNewRetailArchives(const QString &fixturesDir)
    : m_fixturesDir(fixturesDir)
{
    load();
}

void SandboxNewRetailArchives::load()
{
    // The file is read before the lock is taken, so requests are held up only while the tables are
    // refilled, not during the disk access.
    const QJsonObject fixture = SandboxJsonText::readObject(QDir(m_fixturesDir).filePath(QStringLiteral("newretail_archives.json")));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_store = SandboxJsonText::text(fixture.value(QStringLiteral("store")));
    m_archives.clear();
    m_descriptions.clear();
    const QJsonObject archives = fixture.value(QStringLiteral("archives")).toObject();
    // A key that is not a number becomes 0, which lies outside the goods range and so is never
    // looked up.
    for (auto it = archives.begin(); it != archives.end(); ++it)
        m_archives.insert(it.key().toLongLong(), it.value().toArray());
    const QJsonObject descriptions = fixture.value(QStringLiteral("descriptions")).toObject();
    for (auto it = descriptions.begin(); it != descriptions.end(); ++it)
        m_descriptions.insert(it.key().toLongLong(), it.value().toString());
}

void SandboxNewRetailArchives::reset()
{
    load();
}

bool SandboxNewRetailArchives::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(ArchivesApi) || routeKey == QLatin1String(DescriptionApi);
}

SandboxAnswer SandboxNewRetailArchives::answer(const RequestContext &request)
{
    const QJsonValue param = request.json.value(QStringLiteral("param"));
    if (!param.isObject())
        return SandboxAnswer::json(SandboxJsonText::error(BadRequestCode, QStringLiteral("参数格式不正确")));
    return SandboxAnswer::json(answer(request.routeKey, param.toObject()));
}

// Treats any key other than ArchivesApi as a description request. The order of the checks decides
// the code: a foreign store asking for an id out of range gets OtherStoreCode, not NoGoodsCode.
QJsonObject SandboxNewRetailArchives::answer(const QString &routeKey, const QJsonObject &param) const
{
    const bool archives = routeKey == QLatin1String(ArchivesApi);
    const QString store = SandboxJsonText::text(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return SandboxJsonText::error(NoStoreCode, QStringLiteral("请先选择门店"));
    const QJsonValue idValue = archives ? param.value(QStringLiteral("queryParameter")).toObject().value(QStringLiteral("goodsId"))
                                        : param.value(QStringLiteral("goodsId"));
    // A missing id becomes -1 and is refused here, while 0 goes on to the range check and gets
    // NoGoodsCode.
    const qint64 goodsId = SandboxJsonText::integer(idValue, -1);
    if (goodsId < 0)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("缺少商品id"));

    // Held to the end, so that the store check and the table read see the same load.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (store != m_store)
        return SandboxJsonText::error(OtherStoreCode, QStringLiteral("无权查看其他门店的商品"));
    if (goodsId < FirstGoodsId || goodsId > LastGoodsId)
        return SandboxJsonText::error(NoGoodsCode, QStringLiteral("商品不存在"));
    if (!archives)
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("goodsDescription"), m_descriptions.value(goodsId)}});

    const qint64 pageIndex = qMax<qint64>(1, SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1));
    qint64 pageSize = SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10);
    if (pageSize < 1 || pageSize > 100)
        pageSize = 10;
    const QJsonArray all = m_archives.value(goodsId);
    QJsonArray page;
    // With 12 files and a size of 10, page 2 runs from 10 to min(12, 20) and holds two; page 3
    // would start at 20 and stays empty, with "totalCount" still 12.
    for (qint64 i = (pageIndex - 1) * pageSize; i < qMin<qint64>(all.size(), pageIndex * pageSize); ++i)
        page.append(all.at(i));
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("pageList"), page}, {QStringLiteral("totalCount"), all.size()}});
}
