#pragma once
// The task page's data: its fixed tabs (in progress; ended with the chips all, not completed,
// completed), published on a later turn of the main loop, and the completion reminder asked of
// the server once per opening. Owned by the page; main thread.

#include "ECGuideTaskListPopModel.h"
#include "ECGuideTaskPageModel.h"
#include "QNBaseViewModel.h"

#include <QJsonArray>
#include <QList>
#include <QVariant>
#include <QString>

#include <functional>
#include <optional>

class ECGuideTaskPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kRemindApi = QStringLiteral("VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind");
    // How many completed tasks the reminder asks the server to name.
    static constexpr int kRemindMsgCount = 3;

    using SuccessBlock = std::function<void(const QVariant &)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECGuideTaskPageViewModel(QObject *parent = nullptr);

    QList<ECGuideTaskPageModel> tabList;
    // The last reminder answer; none before it.
    std::optional<ECGuideTaskListPopModel> popModel;

    // Builds the fixed tabs into tabList on the next turn of the main loop, then success(null).
    // Never fails.
    void requestTabSuccessBlock(SuccessBlock success, ErrorBlock error);
    // Asks for the reminder with "remindMsgCount" 3; success(null) once popModel holds the
    // answer, error(message) on a refusal (its message toasted by the service) or an answer
    // whose "data" is no object (a message of our own).
    void requestPopSuccessBlock(SuccessBlock success, ErrorBlock error);

    // The tab data as the page keeps it before mapping.
    static QJsonArray tabData();
};
