#include "QNChangeRequest.h"

#include "PZNetworkResponseModel.h"
#include "PZToastPresenter.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>

namespace {

// The ids of the actions whose answer was lost, one per page and route: a resend of the same
// body is the same action; another body on that page and route is a newer action, which
// replaces it (so going back to the first body later is an action of its own). A few at a time.
struct PendingChanges
{
    static constexpr qsizetype kMax = 64;
    struct Pending
    {
        QString body;
        QString id;
    };
    QHash<QString, Pending> byRoute;
    QStringList order;

    QString idFor(const QString &route, const QString &body)
    {
        if (const auto it = byRoute.constFind(route); it != byRoute.cend() && it->body == body)
            return it->id;
        const QString id = PZNetworkServiceManager::makeRequestId();
        if (!byRoute.contains(route))
            order.append(route);
        byRoute.insert(route, Pending{body, id});
        while (order.size() > kMax)
            byRoute.remove(order.takeFirst());
        return id;
    }
    void settleAny(const QString &route)
    {
        byRoute.remove(route);
        order.removeOne(route);
    }
    void settle(const QString &route, const QString &id)
    {
        // Only the action that was answered: a newer one sent meanwhile keeps its id.
        if (const auto it = byRoute.constFind(route); it != byRoute.cend() && it->id == id) {
            byRoute.remove(route);
            order.removeOne(route);
        }
    }
};

PendingChanges &pendingChanges()
{
    static PendingChanges pending;
    return pending;
}

class LostAnswerHandOff;

// The lost answer of a change being handed to its caller right now. A recover() meanwhile takes
// the telling over (its re-read tells what it finds, or its caller tells the failure); without
// one the road tells the lost answer itself once the caller has heard of it.
LostAnswerHandOff *&currentHandOff()
{
    static LostAnswerHandOff *current = nullptr;
    return current;
}

class LostAnswerHandOff
{
public:
    LostAnswerHandOff() : m_outer(currentHandOff()) { currentHandOff() = this; }
    ~LostAnswerHandOff() { currentHandOff() = m_outer; }
    LostAnswerHandOff(const LostAnswerHandOff &) = delete;
    LostAnswerHandOff &operator=(const LostAnswerHandOff &) = delete;
    bool isReadBack() const { return m_readBack; }
    // The caller handed the answer on to recover().
    static void readBack()
    {
        if (LostAnswerHandOff *current = currentHandOff())
            current->m_readBack = true;
    }

private:
    LostAnswerHandOff *m_outer;
    bool m_readBack = false;
};

} // namespace

QString QNChangeAction::requestId()
{
    if (m_requestId.isEmpty())
        m_requestId = PZNetworkServiceManager::makeRequestId();
    return m_requestId;
}

QString QNChangeRequest::lostAnswerText()
{
    return QStringLiteral("网络异常，已刷新最新状态");
}

void QNChangeRequest::send(const QString &business, const QNChangeRoute &route, Addressing addressing,
                           const QString &vcName, const QString &requestId, const QVariantMap &businessParams,
                           QVariantMap commonParams, bool needAutoRecycle, bool autoShowErrorMessage,
                           PZNetworkServiceManager::FinishBlock finish)
{
    const QString key = QString::fromLatin1(route.m_key);
    if (!requestId.isEmpty())
        commonParams.insert(QString::fromLatin1(PZNetworkServiceManager::kRequestIdKey), requestId);
    // An API call's path is empty, never null, as the services' own forms send it.
    QString path(QLatin1String(""));
    if (addressing == Addressing::ByApiName)
        commonParams.insert(QStringLiteral("appApiName"), key);
    else
        path = key;
    PZNetworkServiceManager::POST(business, path, vcName, businessParams, commonParams, needAutoRecycle,
                                  autoShowErrorMessage, 0, std::move(finish));
}

void QNChangeRequest::post(const QString &business, const QNChangeRoute &route, Addressing addressing,
                           const QString &vcName, const QString &requestId, const QVariantMap &businessParams,
                           QVariantMap commonParams, bool needAutoRecycle, bool autoShowErrorMessage,
                           PZNetworkServiceManager::FinishBlock finish, OnLostAnswer onLost)
{
    // The engine holds its own toast back for a lost change, so the road answers for it: a lost
    // answer the caller does not read back through recover() while it hears of it is told here.
    finish = [autoShowErrorMessage, finish = std::move(finish)](bool ok, const PZNetworkResponseModel &response) {
        if (!PZNetworkServiceManager::isAnswerLost(response) || response.error.code == PZNetworkErrors::kCancelled) {
            if (finish)
                finish(ok, response);
            return;
        }
        LostAnswerHandOff handOff;
        if (finish)
            finish(ok, response);
        if (!handOff.isReadBack() && autoShowErrorMessage)
            PZToastPresenter::makeToastWithMessage(failureText(response));
    };
    if (onLost == OnLostAnswer::AskAgain && !requestId.isEmpty()) {
        // Asked once more under the same id: the gateway does a change once per id and keeps
        // its answer, so this is the read-back of a change no page can read. What that second
        // answer brings is the caller's (and, lost too, told as above).
        finish = [=, finish = std::move(finish)](bool ok, const PZNetworkResponseModel &response) {
            if (!PZNetworkServiceManager::isAnswerLost(response) || response.error.code == PZNetworkErrors::kCancelled) {
                if (finish)
                    finish(ok, response);
                return;
            }
            send(business, route, addressing, vcName, requestId, businessParams, commonParams, needAutoRecycle,
                 autoShowErrorMessage, [finish](bool again, const PZNetworkResponseModel &answer) {
                     if (finish)
                         finish(again, answer);
                     // Said last, over whatever the page shows for the answer.
                     if (answer.succeed())
                         PZToastPresenter::makeToastWithMessage(lostAnswerText());
                 });
        };
    }
    send(business, route, addressing, vcName, requestId, businessParams, std::move(commonParams), needAutoRecycle,
         autoShowErrorMessage, std::move(finish));
}

void QNChangeRequest::post(const QString &business, const QNChangeRoute &route, Addressing addressing,
                           const QString &vcName, const QVariantMap &businessParams, QVariantMap commonParams,
                           bool needAutoRecycle, bool autoShowErrorMessage,
                           PZNetworkServiceManager::FinishBlock finish, OnLostAnswer onLost)
{
    const QString key = vcName + QLatin1Char('\n') + QString::fromLatin1(route.m_key);
    const QString requestId = pendingId(vcName, route, businessParams);
    post(business, route, addressing, vcName, requestId, businessParams, std::move(commonParams), needAutoRecycle,
         autoShowErrorMessage,
         [key, requestId, finish = std::move(finish)](bool ok, const PZNetworkResponseModel &response) {
             if (!PZNetworkServiceManager::isAnswerLost(response))
                 pendingChanges().settle(key, requestId);
             if (finish)
                 finish(ok, response);
         },
         onLost);
}

QString QNChangeRequest::pendingId(const QString &scope, const QNChangeRoute &route, const QVariantMap &businessParams)
{
    const QString body =
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(businessParams)).toJson(QJsonDocument::Compact));
    return pendingChanges().idFor(scope + QLatin1Char('\n') + QString::fromLatin1(route.m_key), body);
}

void QNChangeRequest::settlePending(const QNChangeRoute &route, const QString &vcName)
{
    pendingChanges().settleAny(vcName + QLatin1Char('\n') + QString::fromLatin1(route.m_key));
}

QString QNChangeRequest::failureText(const PZNetworkResponseModel &response)
{
    if (!response.message.isEmpty())
        return response.message;
    if (!response.error.localizedDescription.isEmpty())
        return response.error.localizedDescription;
    return PZNetworkErrors::serviceErrorText();
}

void QNChangeRequest::recover(const QObject *context, const PZNetworkResponseModel &response, const Reread &reread,
                              std::function<void()> made, NotMadeBlock notMade)
{
    if (!PZNetworkServiceManager::isAnswerLost(response)) {
        if (notMade)
            notMade(QString());
        return;
    }
    LostAnswerHandOff::readBack();
    const QString failure = failureText(response);
    if (!reread) {
        // Nothing to read again: the failure is told, never left unsaid.
        if (notMade)
            notMade(failure);
        return;
    }
    QPointer<const QObject> guard(context);
    reread([guard, failure, made = std::move(made), notMade = std::move(notMade)](Found found) {
        if (!guard)
            return;
        if (found == Found::Made) {
            // The page first shows what it read (and may leave); the toast tells why last, so
            // no success text of the page covers it.
            if (made)
                made();
            PZToastPresenter::makeToastWithMessage(lostAnswerText());
            return;
        }
        if (notMade)
            notMade(failure);
    });
}
