#pragma once
// The two configurations the workbench entry and the activity centre ask for: the ranking
// activity's notice ("VAVIrezorir.guide.getActivityNoticeInfo") and the group leaderboard event's
// entry ("VAVIrezorir.activity.getOrderRank"). Stores nothing; each answer goes to its block; one
// it cannot read (no data among them) is told with malformedMessage() and goes to the error
// block. The completions do not need the view model, so an
// entry made for one call may be dropped once it has asked. Main thread.

#include "ECActivityEntryModel.h"
#include "ECGroupActivityEntryModel.h"
#include "QNBaseViewModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECActivityEntryViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kNoticeApi = QStringLiteral("VAVIrezorir.guide.getActivityNoticeInfo");
    static inline const QString kGroupApi = QStringLiteral("VAVIrezorir.activity.getOrderRank");

    using EntrySuccessBlock = std::function<void(const ECActivityEntryModelPtr &entry)>;
    using GroupSuccessBlock = std::function<void(const ECGroupActivityEntryModelPtr &entry)>;
    using MessageErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECActivityEntryViewModel(QObject *parent = nullptr);

    // {"merchantNo": the session's merchant, "storeNo": the chosen store}. The gateway acts for
    // the session's own merchant and store whatever these say.
    static QVariantMap groupParams();

    void requestActivityConfigSuccessBlock(EntrySuccessBlock successBlock, MessageErrorBlock errorBlock);
    void requestGroupActivityConfigSuccessBlock(GroupSuccessBlock successBlock, MessageErrorBlock errorBlock);

    static QString malformedMessage();
};
