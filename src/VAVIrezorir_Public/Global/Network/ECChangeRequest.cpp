/*
 * Maps the sending forms of an e-commerce change onto the inherited post: path forms go out under
 * ZodudBusiness with ByPath, API-name forms under LumexorBusiness with ByApiName. Each form passes
 * its parameters through ECService::paramsExtent and folds the caller's two callbacks into the
 * single completion that post takes. The business and the addressing have to be changed together,
 * since each pair describes one kind of route.
 */
#include "ECChangeRequest.h"

#include "PZNetworkServiceManager.h"

namespace {

// Splits one completion back into success and fail. The bool argument is ignored: the response
// alone decides the branch, and its own error is what fail receives. Either callback may be empty,
// and that outcome then passes without a call.
PZNetworkServiceManager::FinishBlock ecChangeCompletion(ECService::Success success, ECService::Fail fail)
{
    return [success = std::move(success), fail = std::move(fail)](bool, const PZNetworkResponseModel &response) {
        if (response.succeed()) {
            if (success)
                success(response);
        } else if (fail) {
            fail(response, response.error);
        }
    };
}

} // namespace

void ECChangeRequest::postWithUrl(const QNChangeRoute &path, const QString &vcName, const QString &requestId,
                                  const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                  bool autoShowErrorMessage, OnLostAnswer onLost)
{
    // The literal true stands where the last overload passes isNeedAutoRecycle, so this form fixes
    // it on and leaves just the error display to the caller.
    post(QString::fromLatin1(ECService::ZodudBusiness), path, Addressing::ByPath, vcName, requestId,
         ECService::paramsExtent(params), QVariantMap(), true, autoShowErrorMessage,
         ecChangeCompletion(std::move(success), std::move(fail)), onLost);
}

void ECChangeRequest::postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QString &requestId,
                                         const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                         bool autoShowErrorMessage, OnLostAnswer onLost)
{
    post(QString::fromLatin1(ECService::LumexorBusiness), apiName, Addressing::ByApiName, vcName, requestId,
         ECService::paramsExtent(params), QVariantMap(), true, autoShowErrorMessage,
         ecChangeCompletion(std::move(success), std::move(fail)), onLost);
}

// Leaves out the request id and fixes both flags to true. A page that shows failures itself needs
// the overload with isNeedAutoShowErrorMessage.
void ECChangeRequest::postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QVariantMap &params,
                                         ECService::Success success, ECService::Fail fail, OnLostAnswer onLost)
{
    post(QString::fromLatin1(ECService::LumexorBusiness), apiName, Addressing::ByApiName, vcName,
         ECService::paramsExtent(params), QVariantMap(), true, true,
         ecChangeCompletion(std::move(success), std::move(fail)), onLost);
}

// Takes no OnLostAnswer and passes none, so the default of post applies.
void ECChangeRequest::postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QVariantMap &params,
                                         bool isNeedAutoShowErrorMessage, ECService::Success success,
                                         ECService::Fail fail)
{
    post(QString::fromLatin1(ECService::LumexorBusiness), apiName, Addressing::ByApiName, vcName,
         ECService::paramsExtent(params), QVariantMap(), true, isNeedAutoShowErrorMessage,
         ecChangeCompletion(std::move(success), std::move(fail)));
}

void ECChangeRequest::postWithUrl(const QNChangeRoute &path, const QString &vcName, const QVariantMap &params,
                                  ECService::Success success, ECService::Fail fail, OnLostAnswer onLost)
{
    post(QString::fromLatin1(ECService::ZodudBusiness), path, Addressing::ByPath, vcName,
         ECService::paramsExtent(params), QVariantMap(), true, true,
         ecChangeCompletion(std::move(success), std::move(fail)), onLost);
}

// The one form that lets the caller choose isNeedAutoRecycle; the others pass true for it.
void ECChangeRequest::postWithUrl(const QNChangeRoute &path, const QString &vcName, bool isNeedAutoRecycle,
                                  bool isNeedAutoShowErrorMessage, const QVariantMap &params,
                                  ECService::Success success, ECService::Fail fail)
{
    post(QString::fromLatin1(ECService::ZodudBusiness), path, Addressing::ByPath, vcName,
         ECService::paramsExtent(params), QVariantMap(), isNeedAutoRecycle, isNeedAutoShowErrorMessage,
         ecChangeCompletion(std::move(success), std::move(fail)));
}
