#pragma once
// The group leaderboard page's requests: the page configuration, the board tree and the ranks
// of one board, each answer replacing its record (a failure keeps the last good one). The rows
// of the current board are the view model's dataList (ECGroupActivityRankItemModel each).
//
// Only the answer to the latest request of each kind is applied: when the user switches boards
// (or refreshes) while an earlier answer is still on its way, that earlier answer is dropped and
// neither of its blocks runs, so the screen never shows the ranks of a board no longer chosen.
// A successful envelope whose "data" is neither an object nor absent is refused as a failure:
// the toast malformedMessage(), the error block with it, every record and row kept.
// Owned by its page; main thread; blocks run on the main thread.

#include "ECActivityLeaderBoardModel.h"
#include "ECStoreContext.h"
#include "ECGroupActivityModel.h"
#include "ECGroupActivityRankModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>

#include <functional>

class ECGroupActivityViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    using PageBlock = std::function<void(const ECGroupActivityModel &pageModel)>;
    using ListBlock = std::function<void(const ECActivityLeaderBoardModelPtr &leaderBoardModel)>;
    using RanksBlock = std::function<void(const ECGroupActivityRankModel &rankModel)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGroupActivityViewModel(QObject *parent = nullptr);

    static constexpr const char *PageApi = "VAVIrezorir.activity.getLeaderBoardPage";
    static constexpr const char *ListApi = "VAVIrezorir.activity.getLeaderBoardList";
    static constexpr const char *RanksApi = "VAVIrezorir.activity.getLeaderBoardListRanks";

    static QString malformedMessage();

    // Empty records until the first answer; never null.
    const ECGroupActivityModel &pageModel() const { return m_pageModel; }
    ECActivityLeaderBoardModelPtr leaderBoardModel();
    const ECGroupActivityRankModel &rankModel() const { return m_rankModel; }

    void requestActivityLeaderBoardPageActivityID(qint64 activityId, PageBlock successBlock, ErrorBlock errorBlock);
    void requestActivityLeaderBoardListActivityID(qint64 activityId, ListBlock successBlock, ErrorBlock errorBlock);
    // "guideId" is the signed-in guide's id (empty when the user is not a guide).
    void requestActivityLeaderBoardRanksleaderboardID(qint64 leaderboardId, RanksBlock successBlock,
                                                      ErrorBlock errorBlock);

private:
    static bool refuseMalformed(bool readable, const ErrorBlock &errorBlock);

    ECGroupActivityModel m_pageModel;
    ECActivityLeaderBoardModelPtr m_leaderBoardModel;
    ECGroupActivityRankModel m_rankModel;
    QNLatestRequest m_pageRequests;
    QNLatestRequest m_listRequests;
    QNLatestRequest m_ranksRequests;
};
