#pragma once
// The store's guides ranked by performance for one fiscal period, loaded page by page in the
// server's order, and the store setting the answer gives (which columns the rows show). Only the
// latest page request's answer is taken. Owned by its page; main thread.

#include "ECStatisticsShoppGuideResultsListModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>

class ECStatisticsShoppGuideResultsListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *PerformListPath = "ec/guideData/queryGuidePerformList";

    Q_INVOKABLE explicit ECStatisticsShoppGuideResultsListViewModel(QObject *parent = nullptr);

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;

    quint64 shoppGuideType() const { return m_shoppGuideType; }
    // Also sets both flags: 0 target and commission, 1 commission, 2 target, other neither.
    void setShoppGuideType(quint64 type);
    bool hasSalesTarget() const { return m_hasSalesTarget; }
    bool hasUnit() const { return m_hasUnit; }

    // The guides plus the column header, plus the store page's commission summary.
    int numberOfRowsInSection(int section, bool isShopper) const;
    // The loaded guide at `index`, or null.
    ECStatisticsShoppGuideResultsListModelPtr guideAt(qsizetype index) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    // Applies one page's answer; false, and nothing changed, when it does not read.
    bool applyPage(const QJsonValue &data, bool isHeader, bool *haveMore);

    quint64 m_shoppGuideType = 0;
    bool m_hasSalesTarget = true;
    bool m_hasUnit = true;
    QNLatestRequest m_requests;
};
