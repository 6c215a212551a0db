#pragma once

#include "SandboxClock.h"
#include "SandboxDataScope.h"
#include "SandboxService.h"

#include <QJsonObject>
#include <QString>

// The sandbox's store data overview: the figures of a period (core indicators, trend tabs and
// the trade-conversion funnel), the trend lines of one indicator tab and the goods ranking, as
// the statistics back end answers them: every figure is a display text, formatted here.
//
// Routes (gateway calls by "appApiName"; business parameters under "param"):
//   "VAVIrezorir.data.queryIndexAndTradeConversionData" {"dateType", "beginDate", "endDate"}:
//       {"indexTabList": [{"indexTabName", "indexTabType"}], "indexList": [{"indexStyle",
//       "indexRatio", "indexName", "indexValue", "indexFlag"}], "indexDescList",
//       "tradeConversionDescList", "userViewNum", "placeOrderPeopleNum", "paymentOrderPeopleNum",
//       "viewPlaceRatio", "placePaymentRatio", "viewPaymentRatio"} and, for dateType 0 only,
//       "dataEndTime" (ms: the service's clock, down to the whole minute).
//   "VAVIrezorir.data.queryIndexTrendList" {"dateType", "beginDate", "endDate",
//       "merchantDataTab"}: {"data": [{"name", "innerSize", "colour", "isRate", "isDefault",
//       "data": [[label, value]]}]}.
//   "VAVIrezorir.data.queryGoodsTopList" {"goodsTopTab", "dateType", "beginDate", "endDate"}:
//       {"goodsRealTimeDataVos": [{"pid", "goodsId", "goodsUrl", "goodsName", "saleNum",
//       "paymentOrderAmount", "pageViewNum", "rankDes"}], "goodsTopDescList"}.
//   A "param" that is no object, or a "dateType", "beginDate" or "endDate" that is missing or no
//   whole number, or an end before the begin, is BadRequestCode.
//
// Scope: the shared statistics check of the data services (SandboxDataScope.h): the acting
// store's rights for the request's "bizType" (absent: the store's data); a refused request
// answers that check's refusal. A period that does not read is BadRequestCode after the check.
//
// Figures, keyed by business view and period. The unit u of a period is 1 for today (dateType
// 0), 2 for yesterday (1) and days + 2 for any other period, days = (endDate − beginDate) ÷
// 86 400 000 + 1 (whole days, the end being the last millisecond of its day). The guide's own
// view (bizType 1) shows a third of the store's counts and amounts. Store figures:
//   funnel: visitors 300u, order placers 60u, payers 45u; rates "20.00%" (visit to order),
//       "75.00%" (order to payment), "15.00%" (visit to payment) in every period;
//   indicators, in order: "支付金额" 3703.50u (as "1,234.50": two decimals, thousands
//       separators), "支付订单数" 54u, "支付人数" 45u, "客单价" "82.30", "访客数" 300u,
//       "浏览量" 1260u, "退款金额" 170.40u; indexFlag 1, 2, 0, 1, -1, 1, 2; indexRatio
//       "+12.50%" (flag 1), "-3.20%" (2 and -1), "0.00%" (0); indexStyle = position;
//   tabs: "支付金额" 1, "访客数" 2, "支付订单数" 3, "支付转化率" 4;
//   trend of tab t (1 to 4; any other t counts as 1): today and yesterday two lines by the hour
//       ("00:00" to "23:00"), "今日" ("2589FF") and "昨日" ("FF8A00"), today's value at hour h
//       t × (h + 1) × u and yesterday's t × (24 − h) × u (tab 1 adds ".5" to each: an amount);
//       any other period one line "<tab name>" ("2589FF"), labels "MM.dd" of each day (UTC+8,
//       at most 31), value t × (i + 1) × 10 at day i; rate tab 4 has isRate true;
//   goods: ten goods (pid "8800" + 01 to 10, goodsId "6600" + 01 to 10) with the pictures
//       "goods_*.png" of "/download/", base figures sales s, amount a, visitors v below, each
//       times u, ranked by sales (goodsTopTab 1 and any other value), amount (2) or visitors
//       (3), highest first:
//         01 "云南小粒咖啡" 12 / 1,280.00 / 90     06 "手作巧克力礼盒" 4 / 2,150.00 / 70
//         02 "冻干水果拼盘" 30 / 450.00 / 160    07 "纯棉条纹T恤" 18 / 1,010.00 / 40
//         03 "西湖龙井茶" 8 / 1,960.00 / 55      08 "保温随行杯" 25 / 640.00 / 120
//         04 "芒果干" 40 / 320.00 / 210         09 "羊毛围巾" 6 / 1,500.00 / 35
//         05 "燕麦拿铁" 22 / 880.00 / 140       10 "纯净水整箱" 50 / 260.00 / 300
//
// Thread-safe: the gateway's worker threads call it concurrently.
class SandboxDataOverview : public SandboxService
{
public:
    static constexpr const char *BadRequestCode = SandboxDataScope::BadRequestCode;
    static constexpr const char *FiguresApi = "VAVIrezorir.data.queryIndexAndTradeConversionData";
    static constexpr const char *TrendApi = "VAVIrezorir.data.queryIndexTrendList";
    static constexpr const char *GoodsTopApi = "VAVIrezorir.data.queryGoodsTopList";

    explicit SandboxDataOverview(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    // Only gateway calls by API name: a path of the same text is not this service's.
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;

    // The clock "dataEndTime" is read from.
    void setNow(qint64 ms);
    // The scope check this service applies (tests change a store's rights through it).
    SandboxDataScope &scope() { return m_scope; }
    // The answer envelope of an API to a request body, for the signed-in account `sessionWid`.
    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid);

private:
    SandboxDataScope m_scope;
    SandboxClock m_clock;
};
