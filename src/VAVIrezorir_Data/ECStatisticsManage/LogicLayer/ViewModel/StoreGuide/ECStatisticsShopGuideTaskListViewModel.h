#pragma once
// The store's guides ranked by completed tasks, then by completion rate, for one fiscal period,
// loaded page by page. Only the latest page request's answer is taken. Owned by its page; main
// thread.

#include "ECShoppGuideTaskListModel.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

class ECStatisticsShopGuideTaskListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *AssessGuideListApi = "ZODud.guideTaskStatistical.queryAppGuideAssessGuideList";

    Q_INVOKABLE explicit ECStatisticsShopGuideTaskListViewModel(QObject *parent = nullptr);

    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    QString storeId;
    // "ASC" or "DESC"; "ASC" when empty.
    QString sortFinishNum;
    QString sortFinishRate;

    // The loaded guides plus the heading row.
    int numberOfRowsInSection(int section) const;
    ECShoppGuideTaskListModelPtr guideAt(qsizetype index) const;

    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    // Applies one page's answer; false, and nothing changed, when it does not read.
    bool applyPage(const QJsonValue &data, bool isHeader, bool *haveMore);

    QNLatestRequest m_requests;
};
