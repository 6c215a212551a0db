#pragma once
// The one road of a user's action that changes state on the server (ship, verify a code, save a
// layout, change a nickname, commit an order, collect a payment), sent so that it is done once
// and told as it happened. Every module's change goes this way: the e-commerce modules through
// ECChangeRequest, the workbench and the account centre through their services' change forms.
//
// - QNChangeRoute names a route that changes state. It is written only as a literal
//   (`QNChangeRoute{"ec/order/deliveryOrder"}`) and can be sent only by post() below: it gives
//   its key to nothing else, so a change cannot go out as a plain request. The CTest
//   check_change_routes holds every such literal against the sandbox gateway's list of changes
//   and refuses a listed route written any other way.
// - QNChangeAction holds the request id of one action: made on its first send, sent again
//   unchanged by every resend of the same action, dropped once the action is settled (the server
//   answered, or a re-read showed what it holds). The gateway does a change once per id.
// - recover() is the one answer to a failed change: a refusal the server gave is passed on as
//   it is; a lost answer (PZNetworkServiceManager::isAnswerLost: time-out, reset, unreadable,
//   truncated or too large) is never reported as a failure before the page's record has been
//   read again. When the re-read finds the change made, the toast says "网络异常，已刷新最新
//   状态" and the page shows what it read; when it finds it not made (or cannot read), the page
//   tells the failure as it tells any other, and keeps the action's id for a resend.
//
// No state of its own; main thread, completions on it.

#include "PZNetworkResponseModel.h"
#include "PZNetworkServiceManager.h"

#include <QHashFunctions>
#include <QLatin1StringView>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QNChangeRoute
{
public:
    // A gateway API name ("VAVIrezorir.goods.updatePrice") or a path ("ec/order/deliveryOrder").
    explicit constexpr QNChangeRoute(const char *key) : m_key(key) {}

    // Routes compare and hash by their key; the key itself is given to no one but post().
    friend constexpr bool operator==(const QNChangeRoute &a, const QNChangeRoute &b)
    {
        const char *x = a.m_key;
        const char *y = b.m_key;
        while (*x && *x == *y) {
            ++x;
            ++y;
        }
        return *x == *y;
    }
    friend constexpr bool operator!=(const QNChangeRoute &a, const QNChangeRoute &b) { return !(a == b); }
    friend size_t qHash(const QNChangeRoute &route, size_t seed = 0) noexcept
    {
        return ::qHash(QLatin1StringView(route.m_key), seed);
    }

private:
    friend class QNChangeRequest;
    const char *m_key;
};

class QNChangeAction
{
public:
    // The action's id, made on first use; the same until settle().
    QString requestId();
    bool isPending() const { return !m_requestId.isEmpty(); }
    // The action is over (the server answered, or a re-read found it made): the next send is
    // a new action with a new id.
    void settle() { m_requestId.clear(); }
    // The action sends `body` (its parameters, or a key naming them): another body than the one
    // sent before is a newer change on the same page, so a new action; the same body is a resend
    // of the pending one (a second tap after a lost answer) and keeps its id.
    void sendsBody(const QVariant &body)
    {
        if (body != m_body)
            settle();
        m_body = body;
    }
    // What the action sent last (empty before its first send).
    const QVariant &body() const { return m_body; }

private:
    QString m_requestId;
    QVariant m_body;
};

class QNChangeRequest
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
    // How a service's host names its routes: by path, or by API name (empty path, the name as
    // the common parameter "appApiName").
    enum class Addressing { ByPath, ByApiName };

    // What a lost answer leads to before the caller hears of it. Tell: the caller's failure
    // (it reads its record again through recover()). AskAgain, for a change no page can read
    // back (a send to customers, a nickname, a withdrawal): the same action is sent once more
    // under its id, which the gateway answers with its first answer (or does now, had it never
    // arrived), and that answer is the caller's, followed by the toast lostAnswerText() when it
    // is a success.
    // Either way no lost answer goes unsaid, whichever form sent the change: one that the caller
    // does not hand to recover() while it hears of it (a re-read then tells what it finds) is
    // told with failureText() as a toast once the caller has heard of it, when
    // `autoShowErrorMessage` (the engine holds its own toast back for a change; a caller that
    // passes false tells every failure itself).
    enum class OnLostAnswer { Tell, AskAgain };

    static QString lostAnswerText(); // "网络异常，已刷新最新状态"
    // The route's key for what names routes without sending them (the log's masking, tests).
    static QString keyForLogs(const QNChangeRoute &route) { return QString::fromLatin1(route.m_key); }

    // Sends the change as PZNetworkServiceManager::POST does, with the action's id as the common
    // parameter "requestId" (inside the signed body). `commonParams` are the service's own
    // (headers, channel); the route and the id are added to them.
    static void post(const QString &business, const QNChangeRoute &route, Addressing addressing,
                     const QString &vcName, const QString &requestId, const QVariantMap &businessParams,
                     QVariantMap commonParams, bool needAutoRecycle, bool autoShowErrorMessage,
                     PZNetworkServiceManager::FinishBlock finish, OnLostAnswer onLost = OnLostAnswer::Tell);
    // The same for a page that keeps no QNChangeAction of its own: the action is the route with
    // these very business parameters from this page (`vcName`). Its id is made on the first send
    // and kept while its answer is lost, so a second tap or a resend of the same change carries
    // it again and the server does the change once; any answer the server gave ends the action,
    // and so does another body sent on the same page and route (a newer action). A lost answer is
    // told as the form above tells it.
    static void post(const QString &business, const QNChangeRoute &route, Addressing addressing,
                     const QString &vcName, const QVariantMap &businessParams, QVariantMap commonParams,
                     bool needAutoRecycle, bool autoShowErrorMessage, PZNetworkServiceManager::FinishBlock finish,
                     OnLostAnswer onLost = OnLostAnswer::Tell);
    // Ends the pending action of that page and route (sent by the form above): a re-read found
    // the change made, so the next send is a new action.
    static void settlePending(const QNChangeRoute &route, const QString &vcName);
    // The pending id the form above uses, for a caller whose action outlives its page (the
    // counter's order commit, sent again from a new collection of the same order): `scope` in
    // place of the page's name. Ended by settlePending(route, scope).
    static QString pendingId(const QString &scope, const QNChangeRoute &route, const QVariantMap &businessParams);

    // The failure of a change sent above. A server's own refusal: notMade(empty) at once. A lost
    // answer: reread, then Made -> made() and the toast lostAnswerText(); NotMade or Unknown ->
    // notMade(the engine's failure text). Nothing runs after `context` is gone.
    static void recover(const QObject *context, const PZNetworkResponseModel &response, const Reread &reread,
                        std::function<void()> made, NotMadeBlock notMade);
    // The text a lost answer's failure is told with: the engine's message, or its error's.
    static QString failureText(const PZNetworkResponseModel &response);

private:
    // The change as it goes out, with nothing added to what its answer leads to.
    static void send(const QString &business, const QNChangeRoute &route, Addressing addressing,
                     const QString &vcName, const QString &requestId, const QVariantMap &businessParams,
                     QVariantMap commonParams, bool needAutoRecycle, bool autoShowErrorMessage,
                     PZNetworkServiceManager::FinishBlock finish);
};
