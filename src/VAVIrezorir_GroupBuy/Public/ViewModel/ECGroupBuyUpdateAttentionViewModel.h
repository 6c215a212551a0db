#pragma once
// Sends a group leader's attention status of an activity (follow it and be reminded of its
// start, or cancel) to the server. Requests go out under the owning page's request name. A
// reply counts as done only when its data's "isSucceed" is true. Widgets-free; main thread.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"

#include <QString>

#include <functional>

class ECGroupBuyUpdateAttentionViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute AttentionApi{"VAVIrezorir.communityGroupon.updateAttentionStatus"};
    // The activity read again after a lost answer: its reminder operation tells the setting.
    static constexpr const char *DetailApi = "VAVIrezorir.communityGroupon.queryGrouponInfo";

    Q_INVOKABLE explicit ECGroupBuyUpdateAttentionViewModel(QObject *parent = nullptr);

    bool status = false;
    QString activityId;
    QString grouponId;

    // success: "设置成功，将在活动开始前3分钟提醒您" or "已经取消提醒"; error: the answer's message
    // (a general one when it has none); the caller shows it, the request service does not.
    void requestUpdateAttentionSuccessBlock(std::function<void(const QString &)> successBlock,
                                            std::function<void(const QString &)> errorBlock);
    // The body: "status" as a boolean, "activityId" and "grouponId" only when given.
    QVariantMap body() const;
    // Whether a reply's data says the change was made.
    static bool isSucceed(const QJsonValue &data);

private:
    void rereadAttention(bool following, ECChangeRequest::FoundBlock found);

    ECChangeAction m_action;
};
