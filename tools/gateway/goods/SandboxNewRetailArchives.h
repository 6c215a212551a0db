#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <mutex>

// The sandbox's goods files and mall descriptions of the new-retail goods (fixture
// "newretail_archives.json"; the goods belong to the new-retail store 7006).
//
//   "VAVIrezorir.goods.queryGoodsArchivesList" {"pageIndex", "pageSize", "queryParameter":
//       {"goodsId"}}: {"pageList": [{"id", "title", "content", "templateId"}], "totalCount"};
//       pages count from 1, a page size outside 1..100 is 10.
//   "VAVIrezorir.goods.getGoodsDescription" {"goodsId"}: {"goodsDescription"}; "" for goods
//       without one.
//
// Fixture goods: 560005 holds 12 files (so two pages of ten: the third file has no body, the
// fourth a picture served from "/download/"); 560001 two files, the first with a script that
// would retitle the document. Descriptions: 560001 a document with a script (it would set the
// title to "脚本已运行"), a "tel:13800000001" link and a link to an outside page, each link a
// 200-point-high block at the top; 560005 a short paragraph; every other goods none. Goods of
// the new-retail range (560001–560350) without fixture entries answer no files and no
// description.
//
// The request's "storeId" must be the new-retail store and the goods one of its range:
// another store (7002, say) is refused with OtherStoreCode, a missing store with NoStoreCode, an
// id outside the range with NoGoodsCode, a missing or non-numeric id with BadRequestCode.
// Stateless after loading; thread-safe.
class SandboxNewRetailArchives : public SandboxService
{
public:
    static constexpr const char *ArchivesApi = "VAVIrezorir.goods.queryGoodsArchivesList";
    static constexpr const char *DescriptionApi = "VAVIrezorir.goods.getGoodsDescription";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *NoStoreCode = "40003";
    static constexpr const char *OtherStoreCode = "40301";
    static constexpr const char *NoGoodsCode = "32101";
    static constexpr qint64 FirstGoodsId = 560001;
    static constexpr qint64 LastGoodsId = 560350;

    explicit SandboxNewRetailArchives(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    // The envelope for a request's {"param": {...}}.
    QJsonObject answer(const QString &routeKey, const QJsonObject &param) const;
    void reset() override;

private:
    void load();

    const QString m_fixturesDir;
    mutable std::mutex m_mutex;
    QString m_store;
    QHash<qint64, QJsonArray> m_archives;
    QHash<qint64, QString> m_descriptions;
};
