#pragma once

#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

#include <memory>

// The hot-selling goods ranking of the sandbox's guide stores (fixtures "hot_goods.json"):
//   "VAVIrezorir.workbench.queryGoodsSortList" {}: {"rankList": [{"name", "value"}],
//       "fiscalYearCycle"}; a store of "storesWithoutRankList" (7022) gets an empty "rankList".
//   "VAVIrezorir.workbench.queryGoodsRankList" {"pageIndex", "pageSize" (1 to 50),
//       "queryParameter": {"orderBy" (1 sales, 2 promotions, 3 commission text; absent: the
//       fixture's order), "asc" (1 ascending, else descending)}}: {"pageList", "totalCount"}
//       over 25 ranked goods.
// Stateless; thread-safe.
class SandboxGoodsRank : public SandboxService
{
public:
    static constexpr const char *SortListApi = "VAVIrezorir.workbench.queryGoodsSortList";
    static constexpr const char *RankListApi = "VAVIrezorir.workbench.queryGoodsRankList";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxGoodsRank(const QString &fixturesDir);
    ~SandboxGoodsRank() override;
    SandboxGoodsRank(const SandboxGoodsRank &) = delete;
    SandboxGoodsRank &operator=(const SandboxGoodsRank &) = delete;

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

    QJsonObject sortList(const QString &storeId) const;
    QJsonObject rankList(const QJsonObject &param) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
