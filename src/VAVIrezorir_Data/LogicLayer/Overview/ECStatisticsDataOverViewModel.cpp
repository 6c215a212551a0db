/*
 * Loads the data overview of one period and tells a table how to lay it out. Figures, trend lines
 * and top goods are three independent requests that share one sending path, which checks an
 * answer, stores it and only then calls the caller's block. An answer counts only while it is the
 * latest of its kind and the period has not been set again. The layout methods work from the
 * chosen period and the goods list, so sections, rows and heights change with either. Without a
 * period the table has no sections.
 */
#include "ECStatisticsDataOverViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECStatisticsDataOverTabModel.h"
#include "ECStatisticsLineModel.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>

#include <cmath>
#include <optional>

namespace {
const QString kSdovmFiguresApi = QStringLiteral("VAVIrezorir.data.queryIndexAndTradeConversionData");
const QString kSdovmTrendApi = QStringLiteral("VAVIrezorir.data.queryIndexTrendList");
const QString kSdovmGoodsApi = QStringLiteral("VAVIrezorir.data.queryGoodsTopList");
// Told when the answer's shape does not fit; the next text is what failureText is given to fall
// back on when the server refused.
const QString kSdovmMalformed = QStringLiteral("统计数据格式错误，请稍后重试");
const QString kSdovmRefused = QStringLiteral("统计数据加载失败，请稍后重试");

// A missing value or one that is no array gives an empty list, and entries that are no strings are
// dropped: ["a", 3, "b"] becomes "a" and "b".
QStringList sdovmTexts(const QJsonValue &value)
{
    QStringList texts;
    for (const QJsonValue &each : value.toArray()) {
        if (each.isString())
            texts.append(each.toString());
    }
    return texts;
}

// The answer's data object, or the message of why it cannot be read. A flag in the answer that
// says the operation failed makes a failure of a success the network layer let through; neither
// case was toasted by the service, so it is toasted here.
std::optional<QJsonObject> sdovmDataOf(const QNResponse &response, const std::function<bool(const QJsonValue &)> &readable,
                                       QString *message)
{
    // Refusal is tested first: a refused answer may well carry no usable data, and would otherwise
    // be reported as malformed instead of with its own reason.
    if (ECOrderOpReply::refused(response)) {
        *message = ECOrderOpReply::failureText(response, kSdovmRefused);
    } else if (!response.data.isObject() || !readable(response.data)) {
        *message = kSdovmMalformed;
    } else {
        return response.data.toObject();
    }
    PZToastPresenter::makeToastWithMessage(*message);
    return std::nullopt;
}
} // namespace

ECStatisticsDataOverViewModel::ECStatisticsDataOverViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void ECStatisticsDataOverViewModel::setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range)
{
    // The period must be in place before the height is worked out, because the item height depends
    // on isToday(). The range is held, not copied, so a change made inside it neither drops
    // requests nor updates the height; set it again for that.
    m_selectFillterModel = range;
    // Makes the answers still under way stale for all three kinds at once, since each request also
    // holds a ticket of this counter.
    m_rangeRequests.drop();
    // The indicators kept from an earlier period are drawn under this one until its answer comes.
    m_indicatorssCellHeight = indicatorsHeightFor(m_indicatorss.size());
}

void ECStatisticsDataOverViewModel::setIndicatorss(const QList<ECStatisticsDataOverIndicatorssModelPtr> &list)
{
    m_indicatorss = list;
    // Height and list are set together, so the first row always fits the number of indicators.
    m_indicatorssCellHeight = indicatorsHeightFor(list.size());
}

double ECStatisticsDataOverViewModel::indicatorsHeightFor(qsizetype count) const
{
    const double item = isToday() ? kTodayItemHeight : kComparisonItemHeight;
    // Rounds up to whole lines. Were there three items to a line, 7 indicators would take ceil(7 /
    // 3) = 3 lines, while integer division would give 2 and cut off the last. No indicators leave
    // just the top part.
    return kIndicatorsTop + item * std::ceil(double(count) / double(kItemsPerLine));
}

bool ECStatisticsDataOverViewModel::isToday() const
{
    // No period is not today, so callers that must tell the two apart test the period themselves.
    return m_selectFillterModel && m_selectFillterModel->dateType == 0;
}

// Without a period all three values are sent as 0, which the request cannot tell from date type 0
// with empty dates.
QVariantMap ECStatisticsDataOverViewModel::rangeParams() const
{
    const ECStatisticsDataOverFiltrateModelPtr range = m_selectFillterModel;
    return {{QStringLiteral("dateType"), range ? range->dateType : 0},
            {QStringLiteral("beginDate"), range ? range->beginDate : 0},
            {QStringLiteral("endDate"), range ? range->endDate : 0}};
}

void ECStatisticsDataOverViewModel::send(const QString &api, const QVariantMap &params, QNLatestRequest &kind,
                                         std::function<bool(const QJsonValue &data)> readable,
                                         std::function<void(const QJsonObject &data)> keep, SuccessBlock successBlock,
                                         MessageBlock errorBlock)
{
    // Taking a new ticket overtakes the earlier request of the same kind only: a second chart
    // query drops the first one's answer, while figures and goods under way still count.
    const QNLatestRequest::Ticket generation = kind.next();
    // Reads the period's ticket without advancing it; calling next() here would make the three
    // kinds cancel each other.
    const QNLatestRequest::Ticket range = m_rangeRequests.current();
    QPointer<ECStatisticsDataOverViewModel> self(this);
    // Tests the object first, as both tickets belong to its counters. This is also why the keep
    // functions may use their own pointer to the model without testing it.
    const auto current = [self, generation, range] {
        return self && generation.isLatest() && range.isLatest();
    };
    ECService::postWithLumexorUrl(
        api, requestVCName(), params,
        [current, readable, keep, successBlock, errorBlock](const QNResponse &response) {
            // A stale answer ends before it is examined, so it shows no toast and calls neither
            // block.
            if (!current())
                return;
            QString message;
            const std::optional<QJsonObject> data = sdovmDataOf(response, readable, &message);
            if (!data) {
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            // Stores first, so that the caller's block already finds the new values in the model.
            keep(*data);
            if (successBlock)
                successBlock();
        },
        [current, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (current() && errorBlock)
                errorBlock(response.message);
        });
}

void ECStatisticsDataOverViewModel::queryMerchantRealTimeDataSuccessBlock(SuccessBlock successBlock,
                                                                           MessageBlock errorBlock)
{
    QPointer<ECStatisticsDataOverViewModel> self(this);
    // Every indicator is a name and its figure, every tab a name and its kind, the funnel's
    // figures counts (the funnel is always there; tabs and indicators may be missing). The
    // explanations are the server's own rich texts.
    static const QNModelShape::Needs needs{
        {QStringLiteral("userViewNum")},
        {QStringLiteral("userViewNum"), QStringLiteral("placeOrderPeopleNum"), QStringLiteral("paymentOrderPeopleNum"),
         QStringLiteral("dataEndTime")},
        {QStringLiteral("viewPlaceRatio"), QStringLiteral("placePaymentRatio"), QStringLiteral("viewPaymentRatio")}};
    static const QNModelShape::Needs indicatorNeeds{
        {QStringLiteral("indexName"), QStringLiteral("indexValue")},
        {QStringLiteral("indexFlag"), QStringLiteral("indexStyle")},
        {QStringLiteral("indexName"), QStringLiteral("indexValue"), QStringLiteral("indexRatio")}};
    static const QNModelShape::Needs tabNeeds{
        {QStringLiteral("indexTabName"), QStringLiteral("indexTabType")},
        {QStringLiteral("indexTabType")},
        {QStringLiteral("indexTabName")}};
    // Needs no captures because the three sets of needs are static. That matters, as it runs when
    // the answer arrives, long after this method has returned.
    const auto readable = [](const QJsonValue &data) {
        const QJsonObject figures = data.toObject();
        // A missing or null list passes, but a list that is there must have both the row type's
        // shape and the needed fields. One bad row therefore rejects the whole answer, and the
        // figures on screen stay as they were.
        const auto rowsOrNone = [&figures](const char *key, const QMetaObject &row, const QNModelShape::Needs &rowNeeds) {
            const QJsonValue rows = figures.value(QLatin1String(key));
            return rows.isUndefined() || rows.isNull()
                   || (QNModelShape::rowsFit(rows, row) && QNModelShape::rowsMeet(rows, rowNeeds));
        };
        return data.isObject()
               && rowsOrNone("indexList", ECStatisticsDataOverIndicatorssModel::staticMetaObject, indicatorNeeds)
               && rowsOrNone("indexTabList", ECStatisticsDataOverTabModel::staticMetaObject, tabNeeds)
               && QNModelShape::meets(figures, needs);
    };
    send(kSdovmFiguresApi, rangeParams(), m_figuresRequests, readable, [self](const QJsonObject &data) {
        // Replaces the tabs together with their choice, which the next chart query reads.
        self->tabsModel = ECStatisticsDataOverTabsModel::modelWithJson(data.value(QStringLiteral("indexTabList")).toArray());
        QList<ECStatisticsDataOverIndicatorssModelPtr> indicators;
        for (const QJsonValue &each : data.value(QStringLiteral("indexList")).toArray()) {
            if (each.isObject())
                indicators.append(std::make_shared<ECStatisticsDataOverIndicatorssModel>(
                    QNModelMapper::map<ECStatisticsDataOverIndicatorssModel>(each.toObject())));
        }
        // Goes through the setter so that the row height follows the new count.
        self->setIndicatorss(indicators);
        self->indexDescList = sdovmTexts(data.value(QStringLiteral("indexDescList")));
        self->tradeConversionDescList = sdovmTexts(data.value(QStringLiteral("tradeConversionDescList")));
        const auto text = [&](const char *key) { return QNModelMapper::textOf(data.value(QLatin1String(key))); };
        self->placePaymentRatio = text("placePaymentRatio");
        self->viewPaymentRatio = text("viewPaymentRatio");
        self->viewPlaceRatio = text("viewPlaceRatio");
        self->userViewNum = text("userViewNum");
        self->placeOrderPeopleNum = text("placeOrderPeopleNum");
        self->paymentOrderPeopleNum = text("paymentOrderPeopleNum");
        // The period is still the one asked for, since setting another would have made this answer
        // stale. For other periods dataEndTime keeps its earlier text.
        if (self->isToday()) {
            // A stamp that is no whole number leaves the time empty rather than 1970.
            const QJsonValue end = data.value(QStringLiteral("dataEndTime"));
            QVariant stamp;
            // Zero and negative stamps count as no time as well, and also clear the text.
            if (QNModelMapper::convert(end, QMetaType::fromType<qint64>(), stamp) && stamp.toLongLong() > 0)
                self->updatedataEndTime(stamp.toLongLong());
            else
                self->dataEndTime.clear();
        }
    }, successBlock, errorBlock);
}

void ECStatisticsDataOverViewModel::queryChartSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params = rangeParams();
    // The tabs come with the figures, so a chart asked for before them, or without a chosen tab,
    // is sent with tab 0.
    const ECStatisticsDataOverTabModelPtr tab = tabsModel ? tabsModel->selectTabModel : nullptr;
    params.insert(QStringLiteral("merchantDataTab"), tab ? tab->indexTabType : 0);
    QPointer<ECStatisticsDataOverViewModel> self(this);
    // Every line is a name and its points.
    static const QNModelShape::Needs needs{
        {QStringLiteral("data"), QStringLiteral("data.name"), QStringLiteral("data.data")},
        {QStringLiteral("data.type")},
        {QStringLiteral("data.name"), QStringLiteral("data.colour")}};
    const auto readable = [](const QJsonValue &data) {
        return QNModelShape::readableRows<ECStatisticsLineModel>(data, QStringLiteral("data"), needs);
    };
    // Stores the lines only. A change of tab sends nothing by itself; the caller has to query
    // again, and the new ticket then overtakes the old tab's answer.
    send(kSdovmTrendApi, params, m_chartRequests, readable,
         [self](const QJsonObject &data) { self->linesModel = ECStatisticsLinesModel::modelWithJson(data); },
         successBlock, errorBlock);
}

void ECStatisticsDataOverViewModel::loadTopTenGoodsSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params = rangeParams();
    // The tab is read at the call. An answer for the tab shown before is overtaken by the next
    // goods query, not by the change of the field.
    params.insert(QStringLiteral("goodsTopTab"), goodsTopTab);
    QPointer<ECStatisticsDataOverViewModel> self(this);
    // Every goods row is a named goods with its figures.
    static const QNModelShape::Needs needs{
        {QStringLiteral("goodsRealTimeDataVos"), QStringLiteral("goodsRealTimeDataVos.goodsName"),
         QStringLiteral("goodsRealTimeDataVos.goodsId")},
        {QStringLiteral("goodsRealTimeDataVos.goodsId"), QStringLiteral("goodsRealTimeDataVos.saleNum"),
         QStringLiteral("goodsRealTimeDataVos.pageViewNum")},
        {QStringLiteral("goodsRealTimeDataVos.goodsName"), QStringLiteral("goodsRealTimeDataVos.paymentOrderAmount"),
         QStringLiteral("goodsRealTimeDataVos.rankDes")}};
    const auto readable = [](const QJsonValue &data) {
        return QNModelShape::readableRows<ECStatisticsDataOverGoodsModel>(data, QStringLiteral("goodsRealTimeDataVos"), needs);
    };
    send(kSdovmGoodsApi, params, m_goodsRequests, readable, [self](const QJsonObject &data) {
        QList<ECStatisticsDataOverGoodsModelPtr> goods;
        for (const QJsonValue &each : data.value(QStringLiteral("goodsRealTimeDataVos")).toArray()) {
            if (each.isObject())
                goods.append(std::make_shared<ECStatisticsDataOverGoodsModel>(
                    QNModelMapper::map<ECStatisticsDataOverGoodsModel>(each.toObject())));
        }
        // Row count, row kinds and heights of the goods section are all worked out from the size
        // of this list, so a table showing it has to be reloaded once it changes.
        self->goodsList = goods;
        self->goodsTopDescList = sdovmTexts(data.value(QStringLiteral("goodsTopDescList")));
    }, successBlock, errorBlock);
}

void ECStatisticsDataOverViewModel::updatedataEndTime(qint64 timeStamp)
{
    dataEndTime = QNString::dateWithTimeInterval(timeStamp, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

int ECStatisticsDataOverViewModel::numberOfSectionsInTableView() const
{
    if (!m_selectFillterModel)
        return 0;
    // Today has the indicators in section 0 and the goods in section 1. Other periods put the
    // funnel between them, which moves the goods to section 2.
    return isToday() ? 2 : 3;
}

int ECStatisticsDataOverViewModel::funnelSection() const
{
    // -1 stands for no funnel. It cannot match a real section, because numberOfRowsInSection()
    // turns negative sections away before comparing.
    return m_selectFillterModel && !isToday() ? 1 : -1;
}

int ECStatisticsDataOverViewModel::goodsSection() const
{
    if (!m_selectFillterModel)
        return -1;
    return isToday() ? 1 : 2;
}

int ECStatisticsDataOverViewModel::loadGoodsRows() const
{
    // Two rows are added for the heading and the closing row. Ten goods give 12 rows: 0 is the
    // heading, 1 to 10 are goods and 11 closes; an empty list still has rows 0 and 1.
    return int(goodsList.size()) + 2;
}

int ECStatisticsDataOverViewModel::numberOfRowsInSection(int section) const
{
    if (!m_selectFillterModel || section < 0 || section >= numberOfSectionsInTableView())
        return 0;
    // Date type 1 has the indicators alone; the other types add the chart as row 1.
    if (section == 0)
        return m_selectFillterModel->dateType == 1 ? 1 : 2;
    if (section == funnelSection())
        return 1;
    // Sections below 0 or past the end were sent away above, so what remains is the goods section.
    return loadGoodsRows();
}

ECStatisticsDataOverViewModel::RowKind ECStatisticsDataOverViewModel::rowKind(int section, int row) const
{
    // This also covers a wrong section or a missing period, since both have 0 rows. For date type
    // 1, row 1 of section 0 ends here and has no chart.
    if (row < 0 || row >= numberOfRowsInSection(section))
        return RowKind::None;
    if (section == 0)
        return row == 0 ? RowKind::Indicators : RowKind::Chart;
    if (section == funnelSection())
        return RowKind::Funnel;
    if (row == 0)
        return RowKind::GoodsHeading;
    return row == int(goodsList.size()) + 1 ? RowKind::GoodsClosing : RowKind::Goods;
}

// Makes no range test, so a row past the closing one would get the height of a goods row;
// loadCellHeight() calls it only after rowKind() has accepted the row. The limits here must stay
// the same as in rowKind().
double ECStatisticsDataOverViewModel::goodsSectionHeight(int row) const
{
    if (row == 0)
        return kGoodsHeadingHeight;
    return row == int(goodsList.size()) + 1 ? kGoodsClosingHeight : kGoodsRowHeight;
}

double ECStatisticsDataOverViewModel::loadCellHeight(int section, int row) const
{
    switch (rowKind(section, row)) {
    // The one height that varies with the data. It is kept up to date by the two setters instead
    // of being worked out for each layout pass.
    case RowKind::Indicators: return m_indicatorssCellHeight;
    case RowKind::Chart: return kChartRowHeight;
    case RowKind::Funnel: return kFunnelRowHeight;
    case RowKind::GoodsHeading:
    case RowKind::Goods:
    case RowKind::GoodsClosing: return goodsSectionHeight(row);
    case RowKind::None: break;
    }
    // Reached for rows that do not exist, which take no space.
    return 0;
}

#include "moc_ECStatisticsDataOverViewModel.cpp"
