#pragma once
// The rows of the task statistics page: the session guide's tasks in the page's store on one
// day (the chosen one, else yesterday by the app's clock), ended (status 1) or in progress (2),
// ten a page, with the explanation lines of the last good answer. Only the latest request's
// answer is applied. Owned by its page; main thread.

#include "ECTaskStaticalModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QStringList>
#include <QVariantMap>

class ECTaskStatisticalViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *TaskAnalyzeApi = "ZODud.guideTaskStatistical.queryAppTaskAnalyzeList";

    using QNBaseViewModel::QNBaseViewModel;

    quint64 taskStatus = 1; // 1 ended, 2 in progress
    QString filterTime;     // "yyyy-MM-dd" once a day was chosen
    QString storeId;        // the store the page works for
    QStringList statiaTaskAwardDes;

    // Yesterday (now − 86 400 s, local time) as "yyyy-MM-dd" and as "MM月dd日".
    static QString yesterDay();
    static QString lastDay();

    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // One good answer's data; false when it does not read.
    bool applyPage(const QJsonValue &data, bool isHeader, bool *haveMore);

    ECTaskStaticalModelPtr taskAt(int row) const;

private:
    QNLatestRequest m_requests;
};
