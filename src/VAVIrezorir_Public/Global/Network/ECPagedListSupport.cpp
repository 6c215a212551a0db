/*
 * Sends list requests for a view model and settles their answers, dropping an answer that arrives
 * after the model is gone or after a newer request was made. Each form first builds a success and
 * fail pair through ecplsHandlers, which draws the request's ticket, and then gives the pair to
 * ECService by path or by API name. The forms differ in how they settle the data: a settle
 * function changes the model and tells whether more rows follow, or returns nothing for unusable
 * data.
 */
#include "ECPagedListSupport.h"

#include "ECService.h"
#include "QNSVP.h"

#include <QPointer>

#include <optional>

namespace {
// Built as a pair so that both outcomes share one ticket and one model check.
struct EcplsHandlers
{
    ECService::Success success;
    ECService::Fail fail;
};

// Whether more rows follow, or nothing when the data cannot be taken.
using EcplsSettle = std::function<std::optional<bool>(const QJsonValue &data)>;

// An empty `malformedMessage` leaves the message of a malformed answer to the caller's errorBlock.
EcplsHandlers ecplsHandlers(QNBaseViewModel *model, QNLatestRequest &requests, EcplsSettle settle,
                            const QString &malformedMessage, QNBaseViewModel::CompleteBlock completeBlock,
                            QNBaseViewModel::ErrorBlock errorBlock)
{
    // Drawn before the request is sent, which makes earlier tickets of the same `requests`
    // outdated. If a reload follows a slow first request, the first answer is dropped even when it
    // arrives last.
    const QNLatestRequest::Ticket sent = requests.next();
    // Becomes null when the model is destroyed, which a plain pointer captured by the handlers
    // would not.
    QPointer<QNBaseViewModel> self(model);
    EcplsHandlers handlers;
    handlers.success = [self, sent, settle, malformedMessage, completeBlock,
                        errorBlock](const PZNetworkResponseModel &response) {
        // Must stay ahead of settle, which may use the model. A dropped answer runs neither block,
        // so whatever the caller is waiting on is ended by the newer request.
        if (!self || !sent.isLatest())
            return;
        const std::optional<bool> more = settle(response.data);
        // Tests whether there is a value, not the value itself: an optional holding false is a
        // good last page and goes on to completeBlock(false).
        if (!more) {
            if (!malformedMessage.isEmpty())
                QNSVP::showSVPWithType(2, malformedMessage, 2, true, nullptr);
            // Its list then shows the message only, not the empty state of an honest empty page.
            self->noteUnreadableAnswer();
            if (errorBlock)
                errorBlock();
            return;
        }
        if (completeBlock)
            completeBlock(*more);
    };
    handlers.fail = [self, sent, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
        if (!self || !sent.isLatest())
            return;
        // Passes the network error along, unlike the malformed branch, and shows no toast here.
        self->noteUnreadableAnswer(error);
        if (errorBlock)
            errorBlock();
    };
    return handlers;
}

EcplsSettle ecplsApplyObject(ECPagedListSupport::Apply apply)
{
    return [apply = std::move(apply)](const QJsonValue &data) -> std::optional<bool> {
        // Null, an array or missing data counts as malformed, so `apply` is called with a real
        // object only. Its bool then passes through as "more rows follow".
        if (!data.isObject())
            return std::nullopt;
        return apply(data.toObject());
    };
}
} // namespace

void ECPagedListSupport::postWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &apiName,
                                           const QVariantMap &params, Apply apply,
                                           QNBaseViewModel::CompleteBlock completeBlock,
                                           QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers = ecplsHandlers(model, requests, ecplsApplyObject(std::move(apply)), QString(),
                                           std::move(completeBlock), std::move(errorBlock));
    // The model is used directly while sending, so it must not be null here, although the handlers
    // cope with its later destruction.
    ECService::postWithLumexorUrl(apiName, model->requestVCName(), params, std::move(handlers.success),
                                  std::move(handlers.fail));
}

void ECPagedListSupport::postWithUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &path,
                                    const QVariantMap &params, Apply apply,
                                    QNBaseViewModel::CompleteBlock completeBlock,
                                    QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers = ecplsHandlers(model, requests, ecplsApplyObject(std::move(apply)), QString(),
                                           std::move(completeBlock), std::move(errorBlock));
    ECService::postWithUrl(path, model->requestVCName(), params, std::move(handlers.success),
                           std::move(handlers.fail));
}

// Hands settle the raw value without an object check, so data that is an array can be taken too.
// The settle function has to refuse unusable data itself by returning nothing.
void ECPagedListSupport::postSettledWithUrl(QNBaseViewModel *model, QNLatestRequest &requests, const QString &path,
                                           const QVariantMap &params, Settle settle, const QString &malformedMessage,
                                           QNBaseViewModel::CompleteBlock completeBlock,
                                           QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers = ecplsHandlers(model, requests, std::move(settle), malformedMessage,
                                           std::move(completeBlock), std::move(errorBlock));
    ECService::postWithUrl(path, model->requestVCName(), params, std::move(handlers.success),
                           std::move(handlers.fail));
}

void ECPagedListSupport::postSettledWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests,
                                                  const QString &apiName, const QVariantMap &params, Settle settle,
                                                  const QString &malformedMessage,
                                                  QNBaseViewModel::CompleteBlock completeBlock,
                                                  QNBaseViewModel::ErrorBlock errorBlock)
{
    EcplsHandlers handlers = ecplsHandlers(model, requests, std::move(settle), malformedMessage,
                                           std::move(completeBlock), std::move(errorBlock));
    ECService::postWithLumexorUrl(apiName, model->requestVCName(), params, std::move(handlers.success),
                                  std::move(handlers.fail));
}

// Works out "more rows follow" from the count: 20 rows held of a total of 45 gives true, 45 of 45
// gives false. The reference is kept until the answer arrives, so `totalCount` must live as long
// as the model, as a field of it does; a local variable would be gone by then.
void ECPagedListSupport::postCountedWithLumexorUrl(QNBaseViewModel *model, QNLatestRequest &requests,
                                                  const QString &apiName, const QVariantMap &params, Read read,
                                                  const qint64 &totalCount, const QString &malformedMessage,
                                                  QNBaseViewModel::CompleteBlock completeBlock,
                                                  QNBaseViewModel::ErrorBlock errorBlock)
{
    // The total is the model's: read only once the model is known to be alive.
    const qint64 *total = &totalCount;
    // The plain model pointer is enough, because the success handler checks that the model is
    // alive before it calls settle.
    EcplsSettle settle = [model, total, read = std::move(read)](const QJsonValue &data) -> std::optional<bool> {
        // Has to come before the comparison, as `read` is what brings in the new rows and total.
        // The total is reached through a pointer for the same reason: a copy made at sending would
        // still hold the old number.
        if (!read(data))
            return std::nullopt;
        return model->dataList().size() < *total;
    };
    EcplsHandlers handlers = ecplsHandlers(model, requests, std::move(settle), malformedMessage,
                                           std::move(completeBlock), std::move(errorBlock));
    ECService::postWithLumexorUrl(apiName, model->requestVCName(), params, std::move(handlers.success),
                                  std::move(handlers.fail));
}
