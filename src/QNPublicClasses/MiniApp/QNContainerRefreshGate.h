#pragma once
// Lets a caller that needs a fresh token without a request of its own (the container's user
// info) pass the network engine's one-at-a-time refresh gate: when no refresh is due and none
// runs, it answers at once; otherwise it waits for the running refresh, or has the gate start
// one, and answers when that refresh has ended. Two refreshes therefore never race. GUI thread.

#include "PZNetworkResponseModel.h"

#include <QObject>
#include <functional>

class QNContainerRefreshGate
{
public:
    using Finish = std::function<void(bool fresh, const PZNetworkResponseModel &response)>;

    // `finish` runs once, on the GUI thread, unless `context` is gone by then.
    static void passGate(QObject *context, Finish finish);
};
