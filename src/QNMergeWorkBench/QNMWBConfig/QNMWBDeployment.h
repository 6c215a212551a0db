#pragma once
// Deployment of what the merged workbench's entries need, one step each: statistics, message
// notice, mini-app SDK, mini-program container (with its route handlers) and the route table
// (with the pushing blocks the caller gives). Also the container's route handlers: resolving
// a mini program's path against the route table, off the main thread.
//
// Static; main thread, except prepareJumpWithPath(), which the container calls from its own
// threads and which refuses to run on the main thread.

#include "PZAppConfigRouter.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNMWBDeployment
{
public:
    // Added to the network layer's transfer time-out for the key lookup of a jump.
    static constexpr int kJumpWaitMarginMs = 2000;
    static constexpr int kMiniProgramJumpDelayMs = 300;

    static void deployAutomaticStatistics();
    static void deployMessageNotice();
    static void deployPZniAppSDK();
    static void deployVantorSDK();
    // Deploys the route table for the session's organisation and business signs, then asks for
    // the organisation's modules.
    static void deployRouter(PZAppConfigRouter::PushBlock originPush, PZAppConfigRouter::PushBlock otherPush,
                             PZAppConfigRouter::PullFinishedBlock pullFinished);
    static PZAppConfigRouter::PretreatBlock registerPretreatBlock();

    // Where the route handlers report a failure the user should see (the UI installs a toast;
    // none reports nothing). Main thread.
    static void setFailureReporter(std::function<void(const QString &message)> reporter);

    // Resolves a mini program's path against the route table and fills in the ids its key
    // stands for. Blocks the calling thread until the key lookup answers, at most the
    // transfer time-out plus kJumpWaitMarginMs; answers false at once on the main thread.
    static bool prepareJumpWithPath(const QString &path, const std::optional<QVariantMap> &extreData,
                                    PZAppConfigRouterItemPtr *returnRouterItem);
    static std::optional<QString> prepareJump(const QString &path);
    static bool prepareJumpToMiniProgram(const QString &appId, const QString &path, const QVariantMap &extraData);
};
