#pragma once
// The store data overview's requests and what their answers hold: the figures of the period
// (indicators, trend tabs, funnel, update time), the trend lines of the chosen tab and the goods
// ranking of the chosen kind, plus the table layout the page draws from them. Each request
// replaces only its own fields, and an answer that is no longer the latest of its kind, or that
// belongs to a period given up since, is dropped unread. Owned by its page; main thread.

#include "ECStatisticsDataOverFiltrateModel.h"
#include "ECStatisticsDataOverGoodsModel.h"
#include "ECStatisticsDataOverIndicatorssModel.h"
#include "ECStatisticsDataOverTabsModel.h"
#include "ECStatisticsLinesModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECStatisticsDataOverViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;

    // What a row of the table shows.
    enum class RowKind { None, Indicators, Chart, Funnel, GoodsHeading, Goods, GoodsClosing };

    // The table's fixed heights; the indicator grid's item heights (three items to a line)
    // live here too, since the grid's row height is computed from them without layout.
    static constexpr double kIndicatorsTop = 15;
    static constexpr double kTodayItemHeight = 71;
    static constexpr double kComparisonItemHeight = 94;
    static constexpr int kItemsPerLine = 3;
    static constexpr double kChartRowHeight = 311;
    static constexpr double kFunnelRowHeight = 295;
    static constexpr double kGoodsHeadingHeight = 45;
    static constexpr double kGoodsRowHeight = 56;
    static constexpr double kGoodsClosingHeight = 10;
    static constexpr double kSectionHeaderHeight = 50;
    static constexpr int kDefaultGoodsTopTab = 2;

    Q_INVOKABLE explicit ECStatisticsDataOverViewModel(QObject *parent = nullptr);

    // The period in force (shared with the page); its dateType, beginDate and endDate go into
    // every request. Setting it drops the answers still on their way for the previous period.
    ECStatisticsDataOverFiltrateModelPtr selectFillterModel() const { return m_selectFillterModel; }
    void setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range);

    ECStatisticsDataOverTabsModelPtr tabsModel; // a new one with every figures answer
    const QList<ECStatisticsDataOverIndicatorssModelPtr> &indicatorss() const { return m_indicatorss; }
    // Also computes indicatorssCellHeight for the period in force.
    void setIndicatorss(const QList<ECStatisticsDataOverIndicatorssModelPtr> &list);
    double indicatorssCellHeight() const { return m_indicatorssCellHeight; }
    ECStatisticsLinesModelPtr linesModel;
    quint64 goodsTopTab = 0; // 1 sales, 2 receivable amount, 3 visitors
    QList<ECStatisticsDataOverGoodsModelPtr> goodsList;
    QStringList goodsTopDescList;
    QStringList indexDescList;
    QStringList tradeConversionDescList;
    QString placePaymentRatio;
    QString viewPaymentRatio;
    QString viewPlaceRatio;
    QString userViewNum;
    QString placeOrderPeopleNum;
    QString paymentOrderPeopleNum;
    QString dataEndTime;

    // "VAVIrezorir.data.queryIndexAndTradeConversionData": indicators, tabs, funnel, explanations
    // and, for today, the update time.
    void queryMerchantRealTimeDataSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // "VAVIrezorir.data.queryIndexTrendList" for the chosen tab (0 without one).
    void queryChartSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // "VAVIrezorir.data.queryGoodsTopList" for goodsTopTab.
    void loadTopTenGoodsSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    // dataEndTime = the stamp as "yyyy.MM.dd HH:mm:ss" (more than 10 digits: milliseconds).
    void updatedataEndTime(qint64 timeStamp);

    // The table by the period's dateType: no period no sections; today indicators with the
    // chart, then the ranking; yesterday the indicators alone, the funnel, the ranking; any
    // other period indicators with the chart, the funnel, the ranking.
    int numberOfSectionsInTableView() const;
    int numberOfRowsInSection(int section) const;
    RowKind rowKind(int section, int row) const;
    double loadCellHeight(int section, int row) const;
    // The ranking section: the heading row, one row per goods, the closing row.
    int loadGoodsRows() const;
    double goodsSectionHeight(int row) const;
    // -1 where the period has no such section.
    int funnelSection() const;
    int goodsSection() const;
    bool isToday() const;

private:
    double indicatorsHeightFor(qsizetype count) const;
    // The period's three keys, as the requests send them.
    QVariantMap rangeParams() const;
    // One request of the kind counted by `kind` (a member): its answer is dropped once a newer
    // request of the kind or another period was asked for; an answer `readable` refuses is told as
    // malformed and kept nowhere; `keep` stores a readable answer's data before `successBlock` runs.
    void send(const QString &api, const QVariantMap &params, QNLatestRequest &kind,
              std::function<bool(const QJsonValue &data)> readable, std::function<void(const QJsonObject &data)> keep,
              SuccessBlock successBlock, MessageBlock errorBlock);

    ECStatisticsDataOverFiltrateModelPtr m_selectFillterModel;
    QList<ECStatisticsDataOverIndicatorssModelPtr> m_indicatorss;
    double m_indicatorssCellHeight = 0;
    QNLatestRequest m_rangeRequests;
    QNLatestRequest m_figuresRequests;
    QNLatestRequest m_chartRequests;
    QNLatestRequest m_goodsRequests;
};
