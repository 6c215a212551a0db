#pragma once
// The trade analysis page's requests and answers: the conversion funnel
// ("ec/data/queryTradeTransform"), the indicator list ("ec/data/queryTradeAnalyzeIndex") and the
// chosen indicator's trend lines ("ec/data/queryTradeAnalyzeChart", with "indexId"), all with
// the common filter parameters. A newer request of a kind drops the answers of older ones, so
// only the chart of the indicator asked for last is kept (a new list load drops every chart
// answer still in flight too). Owned by its page; main thread.

#include "ECStatisticsBusinessTradeTransformModel.h"
#include "ECStatisticsFiltrateTypeItemModel.h"
#include "ECStatisticsFlowRequest.h"
#include "ECStatisticsLinesModel.h"
#include "ECStatisticsPassengerFlowIndexModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECStatisticsBusinessViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(QObject *none)>;
    using ErrorBlock = std::function<void(const QString &message)>;
    static constexpr const char *TransformPath = "ec/data/queryTradeTransform";
    static constexpr const char *IndexPath = "ec/data/queryTradeAnalyzeIndex";
    static constexpr const char *ChartPath = "ec/data/queryTradeAnalyzeChart";

    Q_INVOKABLE explicit ECStatisticsBusinessViewModel(QObject *parent = nullptr);
    // Told for an answer the page cannot read.
    static QString malformedMessage();

    QList<ECStatisticsFiltrateTypeItemModelPtr> filtrateTypes;
    QVariantMap filtrateParam;
    ECStatisticsBusinessTradeTransformModelPtr transformModel;
    ECStatisticsPassengerFlowIndexModelPtr indexsModel;
    ECStatisticsLinesModelPtr linesModel;

    QVariantMap appendKeyValue() const;
    void queryTradeTransformSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void queryTradeAnalyzeIndexSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void queryTradeAnalyzeChart(const ECStatisticsPassengerFlowModelPtr &model, SuccessBlock successBlock,
                                ErrorBlock errorBlock);
    bool lastErrorShown() const { return m_lastErrorShown; }

private:
    QNLatestRequest m_transformRequests;
    QNLatestRequest m_indexRequests;
    QNLatestRequest m_chartRequests;
    bool m_lastErrorShown = true;
};
