/*
 * Answers at once when the manager neither runs a refresh nor reports one due; otherwise it queues
 * a record carrying only a finish block, and that block answers the caller.
 */
#include "QNContainerRefreshGate.h"

#include "PZNetworkRequestModel.h"
#include "PZNetworkServiceManager.h"

#include <QPointer>
#include <memory>

namespace {
// Travels inside the waiting record's finish block and answers its caller once.
struct Waiter
{
    QPointer<QObject> context;
    QNContainerRefreshGate::Finish finish;
    bool answered = false;

    void answer(bool fresh, const PZNetworkResponseModel &response)
    {
        if (answered)
            return;
        // Set before finish runs, so a repeated or nested call returns above. A context already
        // gone uses up the answer too.
        answered = true;
        if (context && finish)
            finish(fresh, response);
    }
};
} // namespace

void QNContainerRefreshGate::passGate(QObject *context, Finish finish)
{
    auto &manager = PZNetworkServiceManager::sharedManager();
    if (!manager.isRefreshRunning() && !manager.hooks().isExecuteRefreshToken()) {
        // This answer arrives before passGate returns, so callers must cope with finish running
        // synchronously.
        finish(true, PZNetworkResponseModel());
        return;
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->context = context;
    waiter->finish = std::move(finish);
    auto record = PZNetworkRequestModel::create();
    record->waitsForRefreshOnly = true;
    record->needAutoRecycle = false;
    record->finishBlock = [waiter](bool fresh, const PZNetworkResponseModel &response) {
        waiter->answer(fresh, response);
    };
    PZNetworkServiceManager::requestWithModel(record);
}
