/*
 * Answers three statistics APIs (key figures, trend lines and a goods ranking) with numbers
 * computed from constants in the code and the requested period. answerFor() checks the scope,
 * reads the period, then picks the builder by API name. The builders are free functions without
 * state that return only the data part. answer() serialises the envelope and puts the caller's
 * gateway address where the goods builder left a marker. The scope and the clock are the state
 * kept between requests, and reset() resets both.
 */
#include "SandboxDataOverview.h"

#include "SandboxGateway.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <optional>

namespace {
const QString kSdoFigures = QString::fromLatin1(SandboxDataOverview::FiguresApi);
const QString kSdoTrend = QString::fromLatin1(SandboxDataOverview::TrendApi);
const QString kSdoGoods = QString::fromLatin1(SandboxDataOverview::GoodsTopApi);
constexpr qint64 kSdoDayMs = 24 * 3600 * 1000;
constexpr int kSdoMaxDays = 31;

// The requested period once parsed, passed to all three builders; days counts both ends, and unit
// is the factor that makes longer periods show larger figures.
struct SdoPeriod
{
    qint64 dateType = 0;
    qint64 beginDate = 0;
    qint64 endDate = 0;
    qint64 days = 1;
    qint64 unit = 1;
    bool guideView = false; // the guide's own figures: a third of the store's
};

struct SdoGoods
{
    const char *name;
    const char *picture;
    qint64 sales;
    qint64 amountCents;
    qint64 visitors;
};

// Row position matters: it gives the goods their ids (row 1 becomes pid 880001 and goodsId
// 660001), so inserting a row in the middle renumbers those after it.
const SdoGoods kSdoGoodsTable[] = {
    {"云南小粒咖啡", "goods_coffee.png", 12, 128000, 90},   {"冻干水果拼盘", "goods_snack.png", 30, 45000, 160},
    {"西湖龙井茶", "goods_tea.png", 8, 196000, 55},         {"芒果干", "goods_mango.png", 40, 32000, 210},
    {"燕麦拿铁", "goods_latte.png", 22, 88000, 140},        {"手作巧克力礼盒", "goods_chocolate.png", 4, 215000, 70},
    {"纯棉条纹T恤", "goods_stripe_tee.png", 18, 101000, 40}, {"保温随行杯", "goods_tumbler.png", 25, 64000, 120},
    {"羊毛围巾", "goods_scarf.png", 6, 150000, 35},         {"纯净水整箱", "goods_water.png", 50, 26000, 300},
};

struct SdoTab
{
    const char *name;
    qint64 type;
};
const SdoTab kSdoTabs[] = {{"支付金额", 1}, {"访客数", 2}, {"支付订单数", 3}, {"支付转化率", 4}};

QString sdoText(const char *text) { return QString::fromUtf8(text); }

// Cents as the statistics back end writes money: two decimals, thousands separators.
QString sdoMoney(qint64 cents)
{
    // The sign is split off first because / and % would both carry it: -5 cents must read "-0.05",
    // and the whole part alone would lose the minus.
    const bool negative = cents < 0;
    const qint64 whole = (negative ? -cents : cents) / 100;
    const qint64 fraction = (negative ? -cents : cents) % 100;
    QString digits = QString::number(whole);
    // Working from the right keeps the remaining positions valid after each insert: 1234567
    // becomes 1234,567 and then 1,234,567.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + digits + QLatin1Char('.')
           + QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
}

// The guide's third is cut to a whole number, so callers multiply by the unit before calling: 8
// sales at unit 2 give 16 / 3 = 5, where dividing first would give 4.
qint64 sdoScaled(qint64 storeValue, const SdoPeriod &period)
{
    return period.guideView ? storeValue / 3 : storeValue;
}

std::optional<qint64> sdoWhole(const QJsonObject &param, const char *key)
{
    const QJsonValue value = param.value(QLatin1String(key));
    // The smallest qint64 serves as the fallback that marks an unreadable value, which keeps 0
    // usable as a real dateType.
    constexpr qint64 kMissing = std::numeric_limits<qint64>::min();
    const qint64 read = SandboxJsonText::integer(value, kMissing);
    if (read == kMissing)
        return std::nullopt;
    return read;
}

std::optional<SdoPeriod> sdoPeriodOf(const QJsonObject &param)
{
    const std::optional<qint64> dateType = sdoWhole(param, "dateType");
    const std::optional<qint64> begin = sdoWhole(param, "beginDate");
    const std::optional<qint64> end = sdoWhole(param, "endDate");
    // All three values are required; equal begin and end are accepted and count as one day.
    if (!dateType || !begin || !end || *end < *begin)
        return std::nullopt;
    SdoPeriod period;
    period.dateType = *dateType;
    period.beginDate = *begin;
    period.endDate = *end;
    // Whole days between the two ends plus one: from midnight to 23:59:59.999 six days later gives
    // 6 + 1 = 7.
    period.days = (*end - *begin) / kSdoDayMs + 1;
    // Today counts 1, yesterday 2 and any other type at least 3, so the three kinds of period
    // differ in their figures; seven days give 9.
    period.unit = *dateType == 0 ? 1 : *dateType == 1 ? 2 : period.days + 2;
    return period;
}

QJsonObject sdoFigures(const SdoPeriod &p, qint64 nowMs)
{
    const qint64 u = p.unit;
    const auto count = [&](qint64 perUnit) { return QString::number(sdoScaled(perUnit * u, p)); };
    const auto money = [&](qint64 centsPerUnit) { return sdoMoney(sdoScaled(centsPerUnit * u, p)); };
    struct Indicator
    {
        const char *name;
        QString value;
        qint64 flag;
    };
    // The fixed 82.30 agrees with the scaled rows: 370350 cents / 45 payers = 8230 cents. Both
    // numbers divide by 3, so it holds in the guide's view too; change one of the three and the
    // others must follow.
    const Indicator indicators[] = {
        {"支付金额", money(370350), 1},  {"支付订单数", count(54), 2}, {"支付人数", count(45), 0},
        {"客单价", QStringLiteral("82.30"), 1}, {"访客数", count(300), -1}, {"浏览量", count(1260), 1},
        {"退款金额", money(17040), 2},
    };
    QJsonArray indexList;
    int position = 0;
    for (const Indicator &each : indicators) {
        // Flags 2 and -1 share the falling ratio; only 1 and 0 have their own.
        const QString ratio = each.flag == 1 ? QStringLiteral("+12.50%")
                              : each.flag == 0 ? QStringLiteral("0.00%")
                                               : QStringLiteral("-3.20%");
        indexList.append(QJsonObject{{"indexStyle", position++},
                                     {"indexRatio", ratio},
                                     {"indexName", sdoText(each.name)},
                                     {"indexValue", each.value},
                                     {"indexFlag", each.flag}});
    }
    QJsonArray tabs;
    for (const SdoTab &tab : kSdoTabs)
        tabs.append(QJsonObject{{"indexTabName", sdoText(tab.name)}, {"indexTabType", tab.type}});
    // The three ratios below are fixed texts that match the counts 300, 60 and 45 (60 / 300 = 20
    // %, 45 / 60 = 75 %, 45 / 300 = 15 %), in either view and at any unit.
    QJsonObject data{
        {"indexTabList", tabs},
        {"indexList", indexList},
        {"indexDescList", QJsonArray{QStringLiteral("<b>支付金额</b>：统计时间内买家实际支付的金额"),
                                     QStringLiteral("<b>访客数</b>：统计时间内访问店铺的去重人数")}},
        {"tradeConversionDescList", QJsonArray{QStringLiteral("<b>下单转化率</b>：下单人数 / 访客数"),
                                               QStringLiteral("<b>支付转化率</b>：支付人数 / 下单人数")}},
        {"userViewNum", count(300)},
        {"placeOrderPeopleNum", count(60)},
        {"paymentOrderPeopleNum", count(45)},
        {"viewPlaceRatio", QStringLiteral("20.00%")},
        {"placePaymentRatio", QStringLiteral("75.00%")},
        {"viewPaymentRatio", QStringLiteral("15.00%")},
    };
    // Only today's figures carry an end time, cut down to the full minute: 90500 ms becomes 60000.
    if (p.dateType == 0)
        data.insert(QStringLiteral("dataEndTime"), nowMs / 60000 * 60000);
    return data;
}

QJsonObject sdoTrend(const SdoPeriod &p, qint64 tabType)
{
    // The first tab stands in for a type not in the table, such as the 0 passed when the request
    // names none.
    const SdoTab *tab = &kSdoTabs[0];
    for (const SdoTab &each : kSdoTabs) {
        if (each.type == tabType)
            tab = &each;
    }
    const qint64 t = tab->type;
    const bool isRate = t == 4;
    // An amount tab carries cents, so its values are decimal numbers as the back end sends them.
    const auto value = [&](qint64 whole) -> QJsonValue {
        if (t == 1)
            return double(whole) + 0.5;
        return whole;
    };
    // The tab type goes out as text here, while sdoFigures() sends it as a number in indexTabType.
    const auto line = [&](const QString &name, const char *colour, const QJsonArray &points) {
        return QJsonObject{{"name", name},           {"innerSize", name}, {"colour", QString::fromLatin1(colour)},
                           {"isRate", isRate},       {"isDefault", true}, {"type", QString::number(t)},
                           {"data", points}};
    };
    QJsonArray lines;
    // Both single-day types get the same pair of hourly lines, one rising and one falling. For tab
    // 2 at unit 2 the first runs from 4 to 96 and the second from 96 to 4.
    if (p.dateType == 0 || p.dateType == 1) {
        QJsonArray today;
        QJsonArray yesterday;
        for (int h = 0; h < 24; ++h) {
            const QString label = QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
            today.append(QJsonArray{label, value(t * (h + 1) * p.unit)});
            yesterday.append(QJsonArray{label, value(t * (24 - h) * p.unit)});
        }
        lines.append(line(QStringLiteral("今日"), "2589FF", today));
        lines.append(line(QStringLiteral("昨日"), "FF8A00", yesterday));
    } else {
        QJsonArray points;
        // A fixed offset of eight hours keeps the day labels independent of the host's time zone,
        // and without clock changes a step of kSdoDayMs always lands on the next date.
        const QTimeZone zone(8 * 3600);
        // A longer period is cut at its end: 90 days give the first 31 points, counted from
        // beginDate.
        const qint64 days = std::min<qint64>(p.days, kSdoMaxDays);
        for (qint64 i = 0; i < days; ++i) {
            const QString label = QDateTime::fromMSecsSinceEpoch(p.beginDate + i * kSdoDayMs, zone)
                                      .toString(QStringLiteral("MM.dd"));
            points.append(QJsonArray{label, value(t * (i + 1) * 10)});
        }
        lines.append(line(sdoText(tab->name), "2589FF", points));
    }
    return QJsonObject{{"data", lines}};
}

QJsonObject sdoGoodsTop(const SdoPeriod &p, qint64 kind, const QString &gatewayAddress)
{
    // Indexes are sorted instead of rows, because the original position is still needed for the
    // ids after sorting.
    QList<int> order;
    for (int i = 0; i < int(std::size(kSdoGoodsTable)); ++i)
        order.append(i);
    const auto figure = [kind](const SdoGoods &g) {
        return kind == 2 ? g.amountCents : kind == 3 ? g.visitors : g.sales;
    };
    // Compares the unscaled table figures, so the ranking is the same for each period and view; a
    // stable sort leaves rows with equal figures in table order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return figure(kSdoGoodsTable[a]) > figure(kSdoGoodsTable[b]);
    });
    QJsonArray goods;
    int rank = 0;
    for (int i : order) {
        const SdoGoods &g = kSdoGoodsTable[i];
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        goods.append(QJsonObject{
            {"pid", QStringLiteral("8800") + number},
            {"goodsId", QStringLiteral("6600") + number},
            {"goodsUrl", gatewayAddress + QLatin1String(SandboxGateway::DownloadPrefix) + QString::fromLatin1(g.picture)},
            {"goodsName", sdoText(g.name)},
            {"saleNum", QString::number(sdoScaled(g.sales * p.unit, p))},
            {"paymentOrderAmount", sdoMoney(sdoScaled(g.amountCents * p.unit, p))},
            {"pageViewNum", QString::number(sdoScaled(g.visitors * p.unit, p))},
            {"rankDes", QStringLiteral("第%1名").arg(++rank)},
        });
    }
    return QJsonObject{{"goodsRealTimeDataVos", goods},
                       {"goodsTopDescList", QJsonArray{QStringLiteral("<b>商品排行</b>：按所选指标取前十名商品")}}};
}
} // namespace

SandboxDataOverview::SandboxDataOverview(const QString &fixturesDir) : m_scope(fixturesDir) {}

bool SandboxDataOverview::handles(const QString &routeKey) const
{
    return routeKey == kSdoFigures || routeKey == kSdoTrend || routeKey == kSdoGoods;
}

bool SandboxDataOverview::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxDataOverview::answer(const RequestContext &request)
{
    const QJsonObject envelope = answerFor(request.routeKey, request.json, request.sessionWid);
    // The marker is replaced in the serialised bytes, which saves walking the JSON; without a
    // gateway address it stays in the answer.
    QByteArray bytes = QJsonDocument(envelope).toJson(QJsonDocument::Compact);
    if (!request.gatewayAddress.isEmpty())
        bytes.replace(SandboxGateway::GatewayAddressMarker, request.gatewayAddress.toUtf8());
    // A refusal also goes out with status 200, its error being inside the envelope.
    return {200, bytes};
}

void SandboxDataOverview::reset()
{
    m_scope.reset();
    m_clock.reset();
}

// The time set here reaches only dataEndTime in today's figures; the period itself comes from the
// request's dates.
void SandboxDataOverview::setNow(qint64 ms)
{
    m_clock.setNow(ms);
}

QJsonObject SandboxDataOverview::answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid)
{
    // Checked before the dates, so a refused account gets the scope's refusal even when its period
    // is malformed.
    const SandboxDataScope::Scope scope = m_scope.check(body, sessionWid);
    if (!scope.allowed)
        return scope.refusal;
    std::optional<SdoPeriod> period = sdoPeriodOf(scope.param);
    const QJsonObject &param = scope.param;
    // sdoPeriodOf() sees only the dates, so the view is added here, before a builder scales
    // anything.
    if (period)
        period->guideView = scope.bizType == 1;
    if (!period)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("统计时间参数错误"));
    if (api == kSdoFigures)
        return SandboxJsonText::success(sdoFigures(*period, m_clock.now()));
    if (api == kSdoTrend)
        return SandboxJsonText::success(sdoTrend(*period, SandboxJsonText::integer(param.value(QStringLiteral("merchantDataTab")), 0)));
    // Reached for any API name other than the two above, so callers should pass only keys that
    // handles() accepts.
    return SandboxJsonText::success(sdoGoodsTop(*period, SandboxJsonText::integer(param.value(QStringLiteral("goodsTopTab")), 0),
                                                QString::fromLatin1(SandboxGateway::GatewayAddressMarker)));
}
