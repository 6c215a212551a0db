#pragma once
// The activities of one tab of the activity centre ("VAVIrezorir.guide.getActivityList"), paged
// by ten: ECactivityInfoModel rows in the inherited dataList. Only the answer to the latest
// request is applied; a failed answer (its message shown by the network layer) or one whose
// "data" cannot be read (a message of our own) keeps the rows. Owned by its list page; main
// thread.

#include "ECactivityInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <optional>

class ECActivityViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kListApi = QStringLiteral("VAVIrezorir.guide.getActivityList");

    Q_INVOKABLE explicit ECActivityViewModel(QObject *parent = nullptr);

    // The activity status the tab lists; absent for the tab of all activities.
    std::optional<int> status;
    // "totalCount" of the last successful answer.
    qint64 totalCount = 0;

    ECactivityInfoModelPtr activityAt(qsizetype row) const;
    // The business parameters of a refresh (page 1) or of the next page.
    QVariantMap requestParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Applies one successful answer's "data"; false (nothing changed) when it cannot be read.
    bool handleAnswer(const QJsonValue &data, bool isHeader);

    // What a user sees for an answer the page cannot read.
    static QString malformedMessage();

private:
    QNLatestRequest m_requests;
};
