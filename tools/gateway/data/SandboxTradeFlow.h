#pragma once

#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The store statistics of the trade analysis and passenger-flow pages (fixtures
// "statistics_trade_flow.json"): the conversion funnel, the two indicator lists and the trend
// lines of each indicator, as display texts.
//
// Routes (paths with or without the "/zodud" prefix and leading slash):
//   "ec/data/queryTradeTransform": {userViewNumStr, placeOrderPeopleNumStr, paymentPeopleNumStr,
//       orderTransFormRateStr, orderPaymentRateStr, visitorPaymentRateStr, description}.
//   "ec/data/queryTradeAnalyzeIndex", "ec/data/queryClientFlowIndex": {indexDataList: [{id, name,
//       value, rate, flag, explain}], description}.
//   "ec/data/queryTradeAnalyzeChart", "ec/data/queryClientFlowChart" {"indexId", …}: {data: [{name,
//       isRate, colour, type, data: [[label, value]]}]}.
// Answers are keyed by the request's parameters: of a route's fixture entries
// {"when": {key: text}, "data"}, those whose every "when" key equals the request's parameter of
// that name (as text) qualify, and the one with most keys answers (the first of equals). The
// business view is always part of the key: an entry without "bizType" is the store's (0; -1
// reads as 0), one with "bizType" "1" the guide's own. None: an empty answer (no indicators, no
// lines, an empty funnel).
//
// Fixture figures (store 7020 and the other statistics stores alike): the store's view with
// "dateType" 0 or 1 (today, yesterday) or none: seven flow indicators (two
// pages of tiles: uv 访客数 "1,280" falling "-3.2%", pv, newUv, oldUv, avgPv, bounceRate 跳失率 — a
// rate line, stayTime), five trade indicators (payAmount 成交金额 "¥128,400.50", payOrders,
// payPeople, unitPrice, refundAmount) and the funnel 1,280 / 160 / 128 with 12.50% / 80.00% /
// 10.00%; each indicator has the line of one day (labels "0时" … "24时", every four hours). With the option
// "dateType" "2" (week): five flow and two trade indicators, another funnel and four-week lines
// for uv and payAmount. The guide's own view (bizType 1): two flow indicators (uv "96", pv
// "402"), the guide's funnel, and the guide's uv line. With "dateType" "3" (30 days): three flow
// indicators (uv, pv, newUv) and three trade ones (payAmount, payOrders, payPeople), lines for
// newUv and payPeople.
//
// Identity and rights: the statistics scope check every data service makes (SandboxDataScope.h)
// answers first: the session, the acting store's statistics right for the business view, the
// guide taken from the session. A route of another service, or a "param" that is no object, is
// BadRequestCode.
//
// Stateless apart from the fixture read at construction and the scope's rights switch;
// thread-safe.
class SandboxTradeFlow : public SandboxService
{
public:
    static constexpr const char *TradeTransformPath = "ec/data/queryTradeTransform";
    static constexpr const char *TradeIndexPath = "ec/data/queryTradeAnalyzeIndex";
    static constexpr const char *TradeChartPath = "ec/data/queryTradeAnalyzeChart";
    static constexpr const char *FlowIndexPath = "ec/data/queryClientFlowIndex";
    static constexpr const char *FlowChartPath = "ec/data/queryClientFlowChart";
    explicit SandboxTradeFlow(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    // The statistics scope this service checks with (rights switch for tests).
    SandboxDataScope &scope();
    // The answer envelope of a route (without the "/zodud" prefix) to a request body.
    QJsonObject answerFor(const QString &route, const QJsonObject &body, const QString &sessionWid) const;

private:
    QJsonObject m_fixture;
    SandboxDataScope m_scope;
};
