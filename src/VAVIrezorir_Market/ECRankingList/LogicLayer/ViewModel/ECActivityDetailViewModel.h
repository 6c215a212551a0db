#pragma once
// One activity's configuration ("VAVIrezorir.guide.getActivityConfigInfo") and the rank list of
// one ranking and period ("VAVIrezorir.guide.queryActivityRankList", paged by ten) with the
// signed-in guide's own record. Rows are ECactivityRankInfoModel in the inherited dataList.
//
// Only the answer to the latest rank list request is applied: switching ranking or period while
// an earlier list is on its way drops that earlier answer, whichever comes last. A failed answer
// (message shown by the network layer) or one whose "data" cannot be read (a message of our own)
// keeps the rows and the own record. Owned by the detail page; main thread.

#include "ECActivityDetailModel.h"
#include "ECactivityRankListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECActivityDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kConfigApi = QStringLiteral("VAVIrezorir.guide.getActivityConfigInfo");
    static inline const QString kRankListApi = QStringLiteral("VAVIrezorir.guide.queryActivityRankList");

    // The record, or null when the answer had no data.
    using DetailSuccessBlock = std::function<void(const ECActivityDetailModelPtr &detail)>;
    using MessageErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECActivityDetailViewModel(QObject *parent = nullptr);

    // Set by the detail page: the activity, the chosen ranking's type and the chosen period's (or
    // the ranking's own) cycle id.
    std::optional<qint64> activityId;
    std::optional<qint64> rankType;
    std::optional<qint64> cycleActivityId;
    // "totalCount" of the last successful rank list answer's page data.
    qint64 totalCount = 0;

    // The last configuration; an empty record is made on the first read when none was loaded.
    ECActivityDetailModelPtr detailModel();
    // The own record of the last rank list answer; an empty record when it had none.
    ECactivityRankPersonalModelPtr personalModel();
    ECactivityRankInfoModelPtr rankAt(qsizetype row) const;

    QVariantMap configParams() const;
    QVariantMap rankListParams(bool isHeader) const;

    void requestActivityDetailConfigSuccessBlock(DetailSuccessBlock successBlock, MessageErrorBlock errorBlock);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Applies one successful rank list answer's "data"; false (nothing changed) when it cannot
    // be read.
    bool handleRankListAnswer(const QJsonValue &data, bool isHeader);

    static QString malformedMessage();

private:
    ECActivityDetailModelPtr m_detailModel;
    ECactivityRankPersonalModelPtr m_personalModel;
    QNLatestRequest m_listRequests;
    QNLatestRequest m_configRequests;
};
