#include "QNContainerRefreshGate.h"

#include "PZNetworkRequestModel.h"
#include "PZNetworkServiceManager.h"

#include <QPointer>
#include <memory>

namespace {
// Travels inside the waiting record's finish block. The gate answers a held record only when
// the refresh fails; after a successful refresh it sends every held record again, and a record
// that is neither POST nor GET is dropped there without a network transfer. The record's last
// owner letting go (with no failure answered) is therefore the gate's "refresh succeeded".
struct Waiter
{
    QPointer<QObject> context;
    QNContainerRefreshGate::Finish finish;
    bool answered = false;

    void answer(bool fresh, const PZNetworkResponseModel &response)
    {
        if (answered)
            return;
        answered = true;
        if (context && finish)
            finish(fresh, response);
    }
    ~Waiter() { answer(true, PZNetworkResponseModel()); }
};
} // namespace

void QNContainerRefreshGate::passGate(QObject *context, Finish finish)
{
    auto &manager = PZNetworkServiceManager::sharedManager();
    if (!manager.isRefreshRunning() && !manager.hooks().isExecuteRefreshToken()) {
        finish(true, PZNetworkResponseModel());
        return;
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->context = context;
    waiter->finish = std::move(finish);
    auto record = PZNetworkRequestModel::create();
    record->methodType = 0; // never transferred: it only waits in the gate's queue
    record->needAutoRecycle = false;
    record->finishBlock = [waiter](bool, const PZNetworkResponseModel &response) {
        waiter->answer(false, response);
    };
    waiter.reset(); // the record owns the waiter now
    PZNetworkServiceManager::requestWithModel(record);
}
