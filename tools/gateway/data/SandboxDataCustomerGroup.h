#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The customer group page's answer (fixtures "data_customer_group.json"): the customer scale,
// the new-customer and average-ticket trends, the recharge and payment distributions and the
// explanation texts, as display texts. Every request passes the statistics scope first
// (SandboxDataScope.h: rights of the acting store, the guide always the session's account).
//
// Route (path with or without the "/zodud" prefix and leading slash; a path request only):
//   "ec/data/queryClientGroupAnalyze" {"bizType" (-1, 0: the store's view; 1: the guide's),
//       "dateType", "visitorType", "channel" (the filter sheet's options, any may be absent)}:
//       {"clientNum", "fansClientRate", "memberClientRate", "perTicketSales",
//        "accumulativeCustomer", "consumptionAttribute", "consumptionLevel", "newCustomerDesc"
//        (explanation texts with <b> markup), "fansMemberChartVo", "perTicketSalesVo",
//        "clientLevelChartVo" (payment), "balanceAmountChartVo" (recharge): {"data": [{"name",
//        "memberNum", "data": [[label, value]]}]}}.
//
// Answers are keyed by the view and the chosen options: each fixture entry names the view and
// some options under "match"; of the entries whose every named option equals the request's (as
// text), the one naming the most wins (the first of equals). The store's view:
//   default (近7天 …): 12860 customers, fans 35.2 %, members 45.5 %, ticket 128.50; three
//       new-customer lines; payment 42.5/30/20/7.5 (1280 payers), recharge 40/35/25/0 (356).
//   dateType 0 (今日): 12873 customers, fans 0, members 100, no ticket lines; the recharge
//       distribution all zero (a zero sum); payment 60/40 (25 payers).
//   dateType 3 (近30天): fans 120 and members 100 (over a whole); a six-category payment.
//   channel 2 (线下): 8020 customers, fans 22.4 %.
// The guide's view: 326 customers; no recharge line at all.
//
// Thread-safe: the fixtures are read once and only read; the scope locks itself.
class SandboxDataCustomerGroup : public SandboxService
{
public:
    static constexpr const char *AnalyzePath = "ec/data/queryClientGroupAnalyze";

    explicit SandboxDataCustomerGroup(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The scope check this service applies (tests change a store's rights through it).
    SandboxDataScope &scope() { return m_scope; }
    // The answer envelope to a request body.
    QJsonObject answerFor(const QJsonObject &body, const QString &sessionWid) const;

private:
    const QJsonArray m_answers;
    SandboxDataScope m_scope;
};
