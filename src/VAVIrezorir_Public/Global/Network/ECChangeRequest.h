#pragma once
// The e-commerce modules' form of the change road (QNChangeRequest): a change sent to the
// e-commerce host by path, or by gateway API name, with the e-commerce context in its business
// parameters as ECService's forms send them, carrying its action's request id. The action, the
// re-read after a lost answer and its toast "网络异常，已刷新最新状态" are QNChangeRequest's.
//
// No state of its own; main thread, completions on it.

#include "ECService.h"
#include "QNChangeRequest.h"

#include <QString>
#include <QVariantMap>

using ECChangeAction = QNChangeAction;

class ECChangeRequest : public QNChangeRequest
{
public:
    // Sends a change by path on the e-commerce host (as ECService::postWithUrl: cancelled with
    // its page, the server's refusals toasted by the engine) or by gateway API name.
    // `autoShowErrorMessage` false: the page tells every failure itself.
    static void postWithUrl(const QNChangeRoute &path, const QString &vcName, const QString &requestId,
                            const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                            bool autoShowErrorMessage = true, OnLostAnswer onLost = OnLostAnswer::Tell);
    static void postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QString &requestId,
                                   const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                   bool autoShowErrorMessage = true, OnLostAnswer onLost = OnLostAnswer::Tell);

    // The forms of ECService for a page that keeps no ECChangeAction: the action is the route
    // with these parameters from this page (QNChangeRequest::post without an id).
    static void postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QVariantMap &params,
                                   ECService::Success success, ECService::Fail fail,
                                   OnLostAnswer onLost = OnLostAnswer::Tell);
    static void postWithLumexorUrl(const QNChangeRoute &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, ECService::Success success, ECService::Fail fail);
    static void postWithUrl(const QNChangeRoute &path, const QString &vcName, const QVariantMap &params,
                            ECService::Success success, ECService::Fail fail, OnLostAnswer onLost = OnLostAnswer::Tell);
    static void postWithUrl(const QNChangeRoute &path, const QString &vcName, bool isNeedAutoRecycle,
                            bool isNeedAutoShowErrorMessage, const QVariantMap &params, ECService::Success success,
                            ECService::Fail fail);
};
