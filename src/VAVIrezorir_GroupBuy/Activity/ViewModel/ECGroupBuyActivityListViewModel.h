#pragma once
// The service of one tab of the activity list: pages of ten activities of the state `type`
// (230 in progress, 100 not started, 300 ended) of the community the store context names, kept
// in the inherited dataList (ECGroupBuyActivityListModelPtr); and the one-row re-read of an
// activity after an operation, found again by its id. Only the answer to the latest page
// request is applied. Requests go out under the page's request name. Widgets-free; main thread.

#include "ECGroupBuyActivityListModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <optional>

class ECGroupBuyActivityListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.communityGroupon.queryActivityList";
    // The tabs' states.
    static constexpr quint64 kOngoing = 230;
    static constexpr quint64 kNotStarted = 100;
    static constexpr quint64 kEnded = 300;

    Q_INVOKABLE explicit ECGroupBuyActivityListViewModel(QObject *parent = nullptr);
    ~ECGroupBuyActivityListViewModel() override;

    ECStoreContext store;
    qint32 loadTotalCount = 0;
    quint64 type = 0;
    QString activityId;
    // The row the last single-row request brought; none when the activity left this state.
    ECGroupBuyActivityListModelPtr activityModel;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // Re-reads `activityId` alone; success stores the row (or none) in activityModel.
    void loadSingleActiveityInfoSuccessBlock(std::function<void()> successBlock,
                                            std::function<void(const QString &)> failBlock);
    // The list's tap events under the page name "grouppurchaselisting".
    static void collectionDatElementid(const QString &elementid);

    // The body of a page request and of a single-row request.
    QVariantMap listBody(bool isHeader) const;
    QVariantMap singleBody() const;

    ECGroupBuyActivityListModelPtr activityAt(qsizetype row) const;
    // The row of the activity with this id; -1 when it is not listed.
    qsizetype rowOfActivity(const QString &id) const;
    // Puts a re-read row in place of the row of its activity (or drops that row when none came
    // back); false when the activity is no longer listed.
    bool replaceActivity(const QString &id, const ECGroupBuyActivityListModelPtr &row);

private:
    QVariantMap queryParameter() const;

    QNLatestRequest m_requests;
};
