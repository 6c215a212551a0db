#pragma once
// The passenger-flow page's requests and answers: the indicator list
// ("ec/data/queryClientFlowIndex") and the chosen indicator's trend lines
// ("ec/data/queryClientFlowChart", with "indexId"), both with the common filter parameters.
// A newer request of a kind drops the answers of older ones: a reload's list answer is never
// overwritten by an earlier load's, and only the chart of the indicator asked for last is kept
// (a new list load drops every chart answer still in flight too). Owned by its page; main thread.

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

class ECStatisticsPassengerFlowViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // Called with no object, as the answers are kept in the view model.
    using SuccessBlock = std::function<void(QObject *none)>;
    using ErrorBlock = std::function<void(const QString &message)>;
    static constexpr const char *IndexPath = "ec/data/queryClientFlowIndex";
    static constexpr const char *ChartPath = "ec/data/queryClientFlowChart";

    Q_INVOKABLE explicit ECStatisticsPassengerFlowViewModel(QObject *parent = nullptr);
    // What an indicator list or a set of lines that cannot be read is told as.
    static QString malformedMessage();

    QList<ECStatisticsFiltrateTypeItemModelPtr> filtrateTypes;
    QVariantMap filtrateParam;
    ECStatisticsPassengerFlowIndexModelPtr indexsModel;
    ECStatisticsLinesModelPtr linesModel;

    QVariantMap appendKeyValue() const;
    void queryClientFlowDataSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void queryClientFlowChart(const ECStatisticsPassengerFlowModelPtr &model, SuccessBlock successBlock,
                              ErrorBlock errorBlock);
    // Set when an error block is called: whether the network layer already showed the failure.
    bool lastErrorShown() const { return m_lastErrorShown; }

private:
    QNLatestRequest m_indexRequests;
    QNLatestRequest m_chartRequests;
    bool m_lastErrorShown = true;
};
