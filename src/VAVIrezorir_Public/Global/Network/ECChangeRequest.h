#pragma once
// A user's action that changes state on the server (ship, verify a code, add or delete a remark,
// agree or refuse an after-sale case, edit a price or a stock, collect a payment), sent so that it
// is done once and told as it happened.
//
// - ECChangeAction holds the request id of one action: made on its first send, sent again
//   unchanged by every resend of the same action, dropped once the action is settled (the server
//   answered, or a re-read showed what it holds). The gateway does a change once per id.
// - postWithUrl / postWithLumexorUrl send like ECService's forms, with the id as the engine's
//   common parameter "requestId" (inside the signed body).
// - recover() is the one answer to a failed change: a refusal the server gave is passed on as
//   it is; a lost answer (PZNetworkServiceManager::isAnswerLost: time-out, reset, unreadable,
//   truncated or too large) is never reported as a failure before the page's record has been
//   read again. When the re-read finds the change made, the toast says "网络异常，已刷新最新
//   状态" and the page shows what it read; when it finds it not made (or cannot read), the page
//   tells the failure as it tells any other, and keeps the action's id for a resend.
//
// No state of its own; main thread, completions on it.

#include "ECService.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECChangeAction
{
public:
    // The action's id, made on first use; the same until settle().
    QString requestId();
    bool isPending() const { return !m_requestId.isEmpty(); }
    // The action is over (the server answered, or a re-read found it made): the next send is
    // a new action with a new id.
    void settle() { m_requestId.clear(); }

private:
    QString m_requestId;
};

class ECChangeRequest
{
public:
    // What the page's re-read of the record found about the change.
    enum class Found { Made, NotMade, Unknown };
    using FoundBlock = std::function<void(Found found)>;
    // Reads the record again and tells what it holds; the page shows what it read as it does
    // after any read, before calling the block.
    using Reread = std::function<void(FoundBlock found)>;
    // The change was not made: `lostText` is the engine's text of the lost answer (the auto toast
    // was held back for it), empty for a refusal the server gave (the engine has shown it).
    using NotMadeBlock = std::function<void(const QString &lostText)>;

    static QString lostAnswerText(); // "网络异常，已刷新最新状态"

    // Sends a change by path on the e-commerce host (as ECService::postWithUrl: cancelled with
    // its page, the server's refusals toasted by the engine) or by gateway API name.
    // `autoShowErrorMessage` false: the page tells every failure itself.
    static void postWithUrl(const QString &path, const QString &vcName, const QString &requestId,
                            const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                            bool autoShowErrorMessage = true);
    static void postWithLumexorUrl(const QString &apiName, const QString &vcName, const QString &requestId,
                                   const QVariantMap &params, ECService::Success success, ECService::Fail fail,
                                   bool autoShowErrorMessage = true);

    // The failure of a change sent above. A server's own refusal: notMade(empty) at once. A lost
    // answer: reread, then Made -> made() and the toast lostAnswerText(); NotMade or Unknown ->
    // notMade(the engine's failure text). Nothing runs after `context` is gone.
    static void recover(const QObject *context, const PZNetworkResponseModel &response, const Reread &reread,
                        std::function<void()> made, NotMadeBlock notMade);
    // The text a lost answer's failure is told with: the engine's message, or its error's.
    static QString failureText(const PZNetworkResponseModel &response);
};
