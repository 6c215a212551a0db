/*
 * Sends list requests for a view model and lets only the newest one under a counter reach the
 * caller's blocks. Both post functions get their handlers from ecplsHandlers and differ only in
 * the ECService call they use. A good answer goes through apply, whose result is handed to
 * completeBlock as the "more" flag; a failed one goes to errorBlock.
 */
#include "ECPagedListSupport.h"

#include "ECService.h"

#include <QPointer>

namespace {
struct EcplsHandlers
{
    ECService::Success success;
    ECService::Fail fail;
};

EcplsHandlers ecplsHandlers(QNBaseViewModel *model, quint64 &generation, ECPagedListSupport::Apply apply,
                            QNBaseViewModel::CompleteBlock completeBlock, QNBaseViewModel::ErrorBlock errorBlock)
{
    // Each request takes the next number. If a first load got 1 and a refresh then got 2, the
    // answer to 1 is dropped even when it arrives last. Lists that share one counter therefore
    // supersede each other.
    const quint64 sent = ++generation;
    // The counter belongs to the model: read only after the model is known to be alive.
    quint64 *latest = &generation;
    QPointer<QNBaseViewModel> self(model);
    EcplsHandlers handlers;
    handlers.success = [self, latest, sent, apply, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
        // A dropped answer runs neither block, so whatever the caller started for it must be ended
        // by the newer request.
        if (!self || sent != *latest)
            return;
        // Data that is no object counts as a failure, and apply never sees it.
        if (!response.data.isObject()) {
            if (errorBlock)
                errorBlock();
            return;
        }
        // apply runs first, so the rows are in place when completeBlock is told. It is called
        // without a test and must be set; the two blocks may be empty.
        const bool more = apply(response.data.toObject());
        if (completeBlock)
            completeBlock(more);
    };
    handlers.fail = [self, latest, sent, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &) {
        if (!self || sent != *latest)
            return;
        if (errorBlock)
            errorBlock();
    };
    return handlers;
}
} // namespace

void ECPagedListSupport::postWithLumexorUrl(QNBaseViewModel *model, quint64 &generation, const QString &apiName,
                                           const QVariantMap &params, Apply apply,
                                           QNBaseViewModel::CompleteBlock completeBlock,
                                           QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers =
        ecplsHandlers(model, generation, std::move(apply), std::move(completeBlock), std::move(errorBlock));
    // The handlers are built before the post, so the counter already includes this request if an
    // answer comes back within the call.
    ECService::postWithLumexorUrl(apiName, model->requestVCName(), params, std::move(handlers.success),
                                  std::move(handlers.fail));
}

void ECPagedListSupport::postWithUrl(QNBaseViewModel *model, quint64 &generation, const QString &path,
                                    const QVariantMap &params, Apply apply,
                                    QNBaseViewModel::CompleteBlock completeBlock,
                                    QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers =
        ecplsHandlers(model, generation, std::move(apply), std::move(completeBlock), std::move(errorBlock));
    ECService::postWithUrl(path, model->requestVCName(), params, std::move(handlers.success),
                           std::move(handlers.fail));
}
