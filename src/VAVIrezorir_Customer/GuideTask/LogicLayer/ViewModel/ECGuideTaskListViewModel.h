#pragma once
// The paged guide task list ("VAVIrezorir.guiderTask.getGuiderCyclicQuestList") that every task
// tab, chip and the task search load: pages of ten tasks of one progress status and one quest
// status (999 filters on neither), in search mode with the keyword. The rows are
// ECGuideTaskListModel records in the inherited dataList. Only the answer to the latest request
// is applied; a failed answer (its message shown by the service) or one whose "data" cannot be
// read (a message of our own) keeps the rows and `totalCount`. Owned by its list page; main
// thread.

#include "ECGuideTaskListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <optional>

class ECGuideTaskListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kListApi = QStringLiteral("VAVIrezorir.guiderTask.getGuiderCyclicQuestList");

    Q_INVOKABLE explicit ECGuideTaskListViewModel(QObject *parent = nullptr);

    // Sent as "progressStatus" and "questStatus".
    quint64 status = ECGuideTaskListModel::kStatusInProgress;
    quint64 finishedStatus = ECGuideTaskListModel::kStatusAll;
    // "totalCount" of the last successful answer; 0 before the first.
    qint64 totalCount = 0;
    bool isSearch = false;
    // Sent in search mode once set (an empty text included); unset, no "keyword" key goes out.
    std::optional<QString> keyword;

    ECGuideTaskListModelPtr taskAt(qsizetype row) const;
    // The request's business parameters for a refresh (page 1) or the next page.
    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Applies one successful answer's "data": a refresh replaces the rows, a next page appends;
    // `totalCount` follows. False (nothing changed) when the data cannot be read.
    bool handleAnswer(const QJsonValue &data, bool isHeader);

    // What a user sees for an answer the list cannot read.
    static QString malformedMessage();

private:
    QNLatestRequest m_requests;
};
