#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The trades and commissioned goods credited to a guide (fixtures "guide_sales.json": "trades"
// and "commissionGoods" by guide wid, the filter options "orderSourceList" and "categoryList",
// the guides of each store "storeGuides"). Guide 10006 holds 25 trades (trade 2 an after-sale
// record of tradeType 2 with a negative amount, trade 4 without lines, trade 6 a consumption
// and trade 9 a recharge order, trade 3 without a nickname; categories 1–3 and sources 1–2
// alternate) and 12 commissioned goods (even ones commissionType 1, odd ones 2; goods 1 an
// after-sale record); guide 20001 of store 7020 holds 3 trades and 2 goods.
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "VAVIrezorir.guide.queryGuiderTradeListForApp" and
//   "VAVIrezorir.guide.queryCommissionGoodsListForApp" {"pageSize", "pageIndex",
//       "queryParameter": {"guiderWid", "performanceType" (category, 0 all), "orderSource"
//       (absent all), "searchValue" (a goods title, trade number or nickname containing it),
//       "tradeType" (0 all)}}: {"paginationData": {"totalCount", "pageList"},
//       "orderSourceList": [{"name", "code"}], "categoryList": [{"name", "code"}]}.
//   A page that does not read (SandboxJsonText::page) or a "queryParameter" that is no object
//   is BadRequestCode.
//
// Whose records: the guide is the session's account unless the request names another guide
// and the session holds the store statistics right at the acting store where that guide works
// ("storeGuides"); a guide named by anyone else is refused (NoRightCode), never answered as the
// session's. The acting store is judged by the statistics scope (SandboxDataScope.h).
//
// Thread-safe: the fixtures are read once and never changed.
class SandboxGuideSalesDetail : public SandboxService
{
public:
    static constexpr const char *TradeListApi = "VAVIrezorir.guide.queryGuiderTradeListForApp";
    static constexpr const char *CommissionGoodsApi = "VAVIrezorir.guide.queryCommissionGoodsListForApp";

    explicit SandboxGuideSalesDetail(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    SandboxDataScope &scope() { return m_scope; }
    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
