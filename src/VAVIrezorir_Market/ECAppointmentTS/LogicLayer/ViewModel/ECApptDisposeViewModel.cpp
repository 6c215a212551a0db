/*
 * Turns each outcome of a visit into a parameter map, adds the appointment's id in post() and
 * sends it through postDealWithBook(). That call keeps one request id per pending outcome, so a
 * repeat can be told from a new action. When the answer is lost, rereadAppointment() fetches the
 * appointment and compares it with what was sent, and the verdict ends in the caller's success or
 * fail block. The guard object is checked on every asynchronous return, and once it is gone no
 * block runs.
 */
#include "ECApptDisposeViewModel.h"

#include "QNMoney.h"
#include "ECService.h"
#include "QNModelShape.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"

#include <QJsonObject>
#include <QMetaType>
#include <QPointer>

ECApptDisposeViewModel::ECApptDisposeViewModel(QObject *parent) : QNBaseViewModel(parent)
{
}

namespace {

// The detail's number as the server gave it (a number or its text); -1 when it holds none.
qint64 detailNumber(const QJsonObject &detail, const char *key)
{
    QVariant number;
    // convert() reports failure by its result, so an unreadable value becomes -1 and cannot pass
    // for a real 0.
    return QNModelMapper::convert(detail.value(QLatin1String(key)), QMetaType::fromType<qint64>(), number)
        ? number.toLongLong()
        : -1;
}

} // namespace

void ECApptDisposeViewModel::postDealWithBook(const QString &vcName, const QVariantMap &params, const QObject *guard,
                                              Block successBlock, Block failBlock)
{
    // The callbacks hold only this weak pointer: they may run after the page is destroyed, and a
    // raw pointer could not tell them so.
    QPointer<const QObject> alive(guard);
    // The same outcome sent again (a second tap after a lost answer) is the same action.
    const QString requestId = ECChangeRequest::pendingId(vcName, kDealWithBookPath, params);
    ECChangeRequest::postWithUrl(
        kDealWithBookPath, vcName, requestId, params,
        [alive, vcName, successBlock, failBlock](const PZNetworkResponseModel &response) {
            // Settled before the guard is looked at, so the pending id does not outlive an
            // answered request when the page has closed meanwhile. This also covers an answer that
            // says nothing was saved: the next try is then a new action.
            ECChangeRequest::settlePending(kDealWithBookPath, vcName);
            if (!alive)
                return;
            // Only a data object saying so counts as saved: an answer without it, or with it
            // false, saved nothing.
            QVariant saved(false);
            // A non-object answer or an unconvertible flag leaves `read` false, which leads to the
            // fail block just as an explicit false does.
            const bool read = response.data.isObject()
                && QNModelMapper::convert(response.data.toObject().value(QStringLiteral("isSucceed")),
                                          QMetaType::fromType<bool>(), saved);
            if (read && saved.toBool()) {
                if (successBlock)
                    successBlock();
            } else if (failBlock) {
                failBlock();
            }
        },
        [alive, vcName, params, successBlock, failBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // An answer that did arrive ends the action. A lost one leaves the outcome open, so
            // the id stays pending and a retry of the same params carries it again.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(kDealWithBookPath, vcName);
            if (!alive)
                return;
            // A lost answer is judged by the appointment read again: holding the outcome sent,
            // it was saved.
            ECChangeRequest::recover(
                alive, response,
                [alive, vcName, params](ECChangeRequest::FoundBlock found) {
                    // Checked again because recovery may ask for the reread after the page has
                    // gone; `found` is then never called and neither block runs.
                    if (alive)
                        rereadAppointment(vcName, params, alive, std::move(found));
                },
                [vcName, successBlock] {
                    // The id was left pending when the answer was lost. The reread now shows the
                    // outcome saved, so it is settled here before success is told.
                    ECChangeRequest::settlePending(kDealWithBookPath, vcName);
                    if (successBlock)
                        successBlock();
                },
                [failBlock](const QString &) {
                    // The sheet tells the failure in its own words.
                    if (failBlock)
                        failBlock();
                });
        });
}

// Answers through `found` with Made, NotMade or Unknown, and stays silent once the guard is gone.
// Unknown covers a failed request as well as a detail that cannot be read, so neither is mistaken
// for proof that nothing was saved.
void ECApptDisposeViewModel::rereadAppointment(const QString &vcName, const QVariantMap &params, const QObject *guard,
                                               ECChangeRequest::FoundBlock found)
{
    QPointer<const QObject> alive(guard);
    const qint64 wantedStatus = params.value(QStringLiteral("status")).toLongLong();
    // Params without a way of spending, as for a visit that did not come, give -1, which switches
    // off that half of the comparison below.
    const qint64 wantedConsume = params.value(QStringLiteral("consumeType"), -1).toLongLong();
    ECService::postWithUrl(
        QString::fromLatin1(kBookDetailPath), vcName, true, false,
        {{QStringLiteral("reserveOrderId"), params.value(QStringLiteral("reserveOrderId"))}},
        [alive, wantedStatus, wantedConsume, found](const PZNetworkResponseModel &response) {
            if (!alive)
                return;
            // Only a status (and way of spending) read as numbers can say whether the outcome was kept.
            static const QNModelShape::Needs needs{{QStringLiteral("status")},
                                                   {QStringLiteral("status"), QStringLiteral("consumeType")},
                                                   {}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const QJsonObject detail = response.data.toObject();
            const qint64 status = detailNumber(detail, "status");
            // A missing or unconvertible status also arrives here as -1, and is no evidence either
            // way.
            if (status < 0) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // The way of spending counts only for status 2. Having sent status 2 with consumeType
            // 3, a detail of 2 and 3 is Made, while 2 and 1 is NotMade; having sent status 1, a
            // detail of status 1 is Made whatever its consumeType.
            const bool asSent = status == wantedStatus
                && (wantedStatus != 2 || wantedConsume < 0 || detailNumber(detail, "consumeType") == wantedConsume);
            found(asSent ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade);
        },
        [alive, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (alive)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECApptDisposeViewModel::post(QVariantMap params, Block successBlock, Block failBlock)
{
    // `params` is this call's own copy. The id is inserted here so that each outcome method names
    // only its status and spending, and it is read at the time of the tap, not when the view model
    // was made.
    params.insert(QStringLiteral("reserveOrderId"), reserveOrderId);
    postDealWithBook(requestVCName(), params, this, std::move(successBlock), std::move(failBlock));
}

void ECApptDisposeViewModel::notTSSuccessBlock(Block successBlock, Block failBlock)
{
    post({{QStringLiteral("status"), 1}}, std::move(successBlock), std::move(failBlock));
}

void ECApptDisposeViewModel::allreadyTSNotSpendSuccessBlock(Block successBlock, Block failBlock)
{
    post({{QStringLiteral("status"), 2}, {QStringLiteral("consumeType"), 1}}, std::move(successBlock),
         std::move(failBlock));
}

void ECApptDisposeViewModel::allreadyTSSpendingAmount(const QString &amount, Block successBlock, Block failBlock)
{
    // Parsed before anything is sent, so text that is no amount ends in the fail block
    // synchronously, with no pending request id created.
    const std::optional<QNMoney> money = QNMoney::fromText(amount);
    if (!money) {
        if (failBlock)
            failBlock();
        return;
    }
    post({{QStringLiteral("status"), 2},
          {QStringLiteral("consumeType"), 3},
          {QStringLiteral("consumeAmount"), money->toAmount()}},
         std::move(successBlock), std::move(failBlock));
}

#include "moc_ECApptDisposeViewModel.cpp"
