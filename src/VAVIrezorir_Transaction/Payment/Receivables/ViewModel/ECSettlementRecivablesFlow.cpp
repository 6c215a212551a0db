/*
 * Takes payment for one order, from the tap on collect to the result page. A run may first ask the
 * server about a payment already claimed, then queries the payment methods, shows them as a sheet,
 * commits the order with the chosen one, and opens a scan page, a send-to-customer code or the
 * result. The steps are chained by callbacks and share orderParamsModel, which the caller fills
 * before handleRecivablesAction, m_paymentMethodList, which reopens the sheet, and
 * m_recordOrderInfo, the last committed order. Commits carry a request id so that a repeated one
 * does not make a second order.
 */
#include "ECSettlementRecivablesFlow.h"
#include "ECChangeRequest.h"
#include "PZNetworkServiceManager.h"

#include "CTMediator_VAVIrezorir_Transaction.h"
#include "ECCollectionDataViewModel.h"
#include "ECOrderOpReply.h"
#include "ECService.h"
#include "ECSettlementPayStatusAnswer.h"
#include "ECSettlementJsonForm.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QPointer>

namespace {
// toVariantMap turns nested objects into nested maps, so paymentMethodInfo stays a record inside
// the body that ECChangeRequest takes.
QVariantMap ecRecivablesBody(const QJsonObject &json) { return json.toVariantMap(); }
} // namespace

ECSettlementRecivablesFlow::ECSettlementRecivablesFlow(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// The result page is chosen through this value, so a sourceType of 0 and one of 1 both reach the
// ordinary payment result, while other values pass through unchanged.
qint64 ECSettlementRecivablesFlow::effectiveSourceType() const
{
    // No caller sends 1; it stands for counter billing.
    return orderParamsModel.sourceType == 1 ? 0 : orderParamsModel.sourceType;
}

// Picks one of four ways on: finish at once, check a claimed payment, commit without a method, or
// start collecting. Membership opening is handled apart, because its quick-bind flags can say that
// the money was already paid.
void ECSettlementRecivablesFlow::handleRecivablesAction()
{
    if (orderParamsModel.sourceType == ECSettlementOrderParamsModel::MembershipOpening) {
        const QVariantMap &quick = orderParamsModel.quickBindCardParams;
        const bool freeCard =
            ECOrderOpReply::isTrue(QJsonValue::fromVariant(quick.value(QStringLiteral("isQuickBindCard"))));
        // A card taken free has nothing to collect: the form binds it at once, and the server binds
        // only a card whose way is free, so the claim cannot buy a paid card.
        if (freeCard && ECSettlementJsonForm::decimalIsZero(orderParamsModel.orderAmount)) {
            // The result is left empty because no order was committed and no status was asked; the
            // card details reach the member page through quickBindCardParams instead.
            handlePayCompletionWithResultInfo(ECSettlementPayResultModel());
            return;
        }
        // The free card with a zero amount has already returned, so a free-card flag seen here
        // comes with money due. With isQuickBindCard true and an amount of 0.01, the server is
        // asked before anything is collected.
        if (freeCard || ECOrderOpReply::isTrue(QJsonValue::fromVariant(quick.value(QStringLiteral("isPaySuccess"))))) {
            verifyClaimedPayment();
            return;
        }
        startRecivables();
        return;
    }
    // The amount is compared exactly: a tiny amount is still money to collect.
    if (ECSettlementJsonForm::decimalIsZero(orderParamsModel.orderAmount)) {
        // With nothing to pay there is no method to choose, so the sheet is skipped and the order
        // is committed with nullopt, which later steps read as no method chosen.
        commitOrderWithPaymentMethodModel(std::nullopt);
        return;
    }
    startRecivables();
}

// Ends in one of three ways: startRecivables when there is no usable order number, the server
// refuses or the trade status is 0; the result page for another readable status; a toast and
// nothing else when the status stays unknown.
void ECSettlementRecivablesFlow::verifyClaimedPayment()
{
    // The caller's flags only say a payment may have happened: the server's word on the order
    // decides. Its refusal collects as usual; no word it can read collects nothing (told), so a
    // payment made is never taken twice, and the next tap asks again.
    const std::optional<qint64> orderNo = ECSettlementJsonForm::integerValue(
        orderParamsModel.quickBindCardParams.value(QStringLiteral("orderNo")));
    // Without a positive order number there is no order to ask about, so the claim cannot be
    // checked and the normal collection runs. takeCommitAnswer writes this number under the same
    // orderNo key after a commit.
    if (!orderNo || *orderNo <= 0) {
        startRecivables();
        return;
    }
    presentLoading(true);
    const QVariantMap body{{QStringLiteral("bizLineType"), orderParamsModel.bizLineType},
                           {QStringLiteral("parentOrderNo"), *orderNo}};
    // The answer may come after the flow has been destroyed. The QPointer then reads null and the
    // callback leaves without touching members; the other asynchronous steps here use the same
    // guard.
    QPointer<ECSettlementRecivablesFlow> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.billing.getPaymentStatusInfo"), parentName(), body, false,
        [self, orderNo](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->presentLoading(false);
            // The refusal is tested before the status is read, because a refused answer sends the
            // run on to collection, while an accepted one that cannot be read must stop it.
            if (ECOrderOpReply::refused(response)) {
                self->startRecivables();
                return;
            }
            ECSettlementPayResultModel status;
            if (!ECSettlementPayStatusAnswer::takeTradeStatus(response, status)) {
                // The claim may be true: collecting now could take the money twice. The run ends
                // told, and the next tap asks again.
                self->presentToast(2, QString::fromUtf8(ECSettlementPayStatusAnswer::kUnreadableMessage));
                return;
            }
            if (status.tradeStatus() == 0) {
                self->startRecivables();
                return;
            }
            // The result page gets more than the status, so the whole data object is mapped again.
            // parentOrderNo is then set to the number that was asked about, whatever the answer
            // holds in that field.
            ECSettlementPayResultModel result = QNModelMapper::map<ECSettlementPayResultModel>(response.data.toObject());
            result.parentOrderNo = *orderNo;
            self->handlePayCompletionWithResultInfo(result);
        },
        [self](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            self->presentLoading(false);
            // Unasked, the claim may still be true: the money is not collected again on a guess.
            const QString told = response.message.isEmpty() ? error.localizedDescription : response.message;
            // The text is chosen in order: the server's message, then the network error's
            // description, then the fixed unreadable-status message, so the toast is not left
            // blank when both are empty.
            self->presentToast(2, told.isEmpty() ? QString::fromUtf8(ECSettlementPayStatusAnswer::kUnreadableMessage) : told);
        });
}

// Starts a collection run from a clean state. It can be entered again while an earlier query is
// still out, so the answer is matched to its run before a sheet is opened.
void ECSettlementRecivablesFlow::startRecivables()
{
    // Both leftovers of the last run go before the query. An old m_recordOrderInfo would otherwise
    // supply the business line for the result page and the default order for a cancel.
    m_paymentMethodList.clear();
    m_recordOrderInfo.reset();
    presentLoading(true);
    // A second tap on collect starts a new run: only the latest query opens a sheet.
    const QNLatestRequest::Ticket run = m_queryRequests.next();
    QPointer<ECSettlementRecivablesFlow> self(this);
    queryPaymentMethodsWithCompletion([self, run](const std::optional<QList<ECSettlementPaymentMethodModel>> &answer) {
        if (!self)
            return;
        // Loading ends before the check for a newer run, so an overtaken run still pairs the
        // presentLoading(true) it made and then does nothing more.
        self->presentLoading(false);
        if (!run.isLatest())
            return;
        // nullopt and an empty list are different answers: the first means the list could not be
        // read, the second that there is no method to offer. Each has its own message, and neither
        // opens a sheet.
        if (!answer) {
            self->presentToast(2, QString::fromUtf8(kUnreadableMethodsMessage));
            return;
        }
        const QList<ECSettlementPaymentMethodModel> &methods = *answer;
        // The list is kept because the question asked after the sheet closes can open it again
        // without another query.
        self->m_paymentMethodList = methods;
        if (methods.isEmpty()) {
            self->presentToast(1, QString::fromUtf8(kNoMethodEnabledMessage));
            return;
        }
        self->showPopupViewWithPaymentMethod(methods);
    });
}

// Hands its completion one of three things: the usable methods, an empty list when the server
// refuses or the request fails, or nullopt when an accepted answer lacks the needed rows. The
// completion is not called once the flow is gone.
void ECSettlementRecivablesFlow::queryPaymentMethodsWithCompletion(
    std::function<void(const std::optional<QList<ECSettlementPaymentMethodModel>> &)> completion)
{
    QVariantMap body{
        {QStringLiteral("bizLineType"), orderParamsModel.bizLineType},
        {QStringLiteral("channelType"), 9},
        {QStringLiteral("sceneSource"), 2},
    };
    // The key is left out rather than sent empty when the order has no track id.
    if (!orderParamsModel.tradeTrackId.isEmpty())
        body.insert(QStringLiteral("tradeTrackId"), orderParamsModel.tradeTrackId);
    // Read when the query is sent and captured by value, so the filter below matches the order
    // this query was made for even if orderParamsModel changes before the answer comes.
    const bool rechargeLike = orderParamsModel.isRechargeLike();
    QPointer<ECSettlementRecivablesFlow> self(this);
    ECService::postWithLumexorUrl(
        QStringLiteral("ZODud.billing.queryPaymentAbilityList"), parentName(), body,
        [self, completion, rechargeLike](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            QList<ECSettlementPaymentMethodModel> methods;
            // A method is collected by its product code and shown by its name; an answer without
            // a readable list is not "no method open".
            static const QNModelShape::Needs needs{
                {QStringLiteral("paymentAbilityList"), QStringLiteral("paymentAbilityList.paymentMethodName")},
                {QStringLiteral("paymentAbilityList.paymentType"), QStringLiteral("paymentAbilityList.productCode"),
                 QStringLiteral("paymentAbilityList.productNo"), QStringLiteral("paymentAbilityList.codeType"),
                 QStringLiteral("paymentAbilityList.paymentMethodId")},
                {QStringLiteral("paymentAbilityList.paymentMethodName"), QStringLiteral("paymentAbilityList.paymentMethodDes")}};
            // Only an accepted answer is checked for shape. A refusal need not carry a list, so it
            // passes this test, skips the mapping below and completes with an empty list.
            if (!ECOrderOpReply::refused(response)
                && !QNModelShape::readableRows<ECSettlementPaymentMethodModel>(response.data, QStringLiteral("paymentAbilityList"), needs)) {
                completion(std::nullopt);
                return;
            }
            if (!ECOrderOpReply::refused(response)) {
                methods = QNModelMapper::mapList<ECSettlementPaymentMethodModel>(
                    response.data.toObject().value(QStringLiteral("paymentAbilityList")).toArray());
            }
            // Recharge and membership opening cannot send the payment to the customer.
            if (rechargeLike)
                methods.removeIf([](const ECSettlementPaymentMethodModel &m) {
                    return m.codeType == ECSettlementPaymentMethodModel::kCodeSendCustomer;
                });
            completion(methods);
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                completion(QList<ECSettlementPaymentMethodModel>{});
        });
}

// Rows are built one for each method, in the same order and with none skipped, because the sheet
// reports only a row index and that index is used directly on the method list. Leaving a method
// out of the rows alone would make a tap pay by the wrong one.
void ECSettlementRecivablesFlow::showPopupViewWithPaymentMethod(const QList<ECSettlementPaymentMethodModel> &methods)
{
    QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> rows;
    for (const ECSettlementPaymentMethodModel &method : methods) {
        auto row = std::make_shared<ECSettlementPayMethodCellAdaptModel>();
        row->icon = method.iconUrl;
        row->mainTitle = method.paymentMethodName;
        row->subTitle = method.paymentMethodDes;
        rows.append(row);
    }
    if (rows.isEmpty()) {
        presentToast(1, QString::fromUtf8(kNoMethodMessage));
        return;
    }
    QPointer<ECSettlementRecivablesFlow> self(this);
    // The callback captures its own copy of the methods, so a tap is resolved against the list
    // that was shown even if a new run has cleared m_paymentMethodList.
    presentPaymentMethodSheet(
        rows,
        [self, methods](qint64 index) {
            if (!self || index < 0 || index >= methods.size())
                return;
            // The tap is recorded before the choice is acted on, so it counts even when the user
            // then declines the confirmation.
            self->collectionDatWithSelectedPaymentMethodIndex(index, methods);
            self->confirmSelectedPaymentMethod(methods.at(index));
        },
        [self] {
            if (self)
                self->handlePaymentListDisappeared();
        });
}

// Closing the sheet matters only for membership opening, where leaving means the phone code has to
// be verified again; for other sources it is ignored.
void ECSettlementRecivablesFlow::handlePaymentListDisappeared()
{
    if (orderParamsModel.sourceType != ECSettlementOrderParamsModel::MembershipOpening)
        return;
    QPointer<ECSettlementRecivablesFlow> self(this);
    presentQuestion(QStringLiteral("是否返回？返回后，若继续开通，需重新校验手机验证码"), QString(),
                    QStringLiteral("返回"), {QStringLiteral("继续支付")}, [self](int index) {
                        if (!self)
                            return;
                        // Index 0 is the button that goes back and tells the parent. Another index
                        // shows the sheet again from the stored list, and closing that sheet asks
                        // this question once more.
                        if (index == 0)
                            self->notifyParent(QString::fromLatin1(kReceiveBackWithPaymentListDisappeared));
                        else
                            self->showPopupViewWithPaymentMethod(self->m_paymentMethodList);
                    });
}

// Confirm and cash methods ask first, and the commit waits for the answer; other code types commit
// straight away.
void ECSettlementRecivablesFlow::confirmSelectedPaymentMethod(const ECSettlementPaymentMethodModel &method)
{
    if (method.codeType != ECSettlementPaymentMethodModel::kCodeConfirm
        && method.codeType != ECSettlementPaymentMethodModel::kCodeCash) {
        commitOrderWithPaymentMethodModel(method);
        return;
    }
    const QString amount = ECSettlementJsonForm::twoDecimals(orderParamsModel.orderAmount);
    // For a method named 现金, an amount text of 12.50 and a currency named 元, the message reads "现金
    // 12.50元".
    const QString message = QStringLiteral("%1  %2%3").arg(method.paymentMethodName, amount,
                                                          ECCartSession::currencyNameOf(cartSession.get()));
    QPointer<ECSettlementRecivablesFlow> self(this);
    presentQuestion(QString(), message, QStringLiteral("取消"), {QStringLiteral("确认收款")},
                    [self, method](int index) {
                        // Index 1 is the confirming button. Cancelling sends nothing and leaves
                        // the order parameters as they were, since the method is written into them
                        // only by the commit.
                        if (self && index == 1)
                            self->commitOrderWithPaymentMethodModel(method);
                    });
}

// Wraps the commit in the loading state. Loading is cleared only in the completion, so a new
// branch in requestCommitOrderWithPaymentMethodModel or takeCommitAnswer must call it too, or the
// page stays loading.
void ECSettlementRecivablesFlow::commitOrderWithPaymentMethodModel(
    const std::optional<ECSettlementPaymentMethodModel> &method)
{
    presentLoading(true);
    QPointer<ECSettlementRecivablesFlow> self(this);
    requestCommitOrderWithPaymentMethodModel(method, [self, method](bool success, const ECSettlementOrderModel &order) {
        if (!self)
            return;
        self->presentLoading(false);
        if (success)
            self->handleLogicCommitOrderSuccess(order, method);
    });
}

QJsonObject ECSettlementRecivablesFlow::commitRequestBody() const
{
    QJsonObject body = ECSettlementJsonForm::toJson(orderParamsModel);
    for (const char *key : {"productCode", "paymentMethodId", "paymentType"}) {
        if (body.value(QLatin1String(key)).toDouble() == 0)
            body.remove(QLatin1String(key));
    }
    return body;
}

// Writes the chosen method into orderParamsModel, builds the body from it, sends it and settles
// the answer. The writes must come before commitRequestBody, which reads the model and nothing
// else.
void ECSettlementRecivablesFlow::requestCommitOrderWithPaymentMethodModel(
    const std::optional<ECSettlementPaymentMethodModel> &method,
    std::function<void(bool success, const ECSettlementOrderModel &order)> completion)
{
    if (method) {
        orderParamsModel.productCode = method->productCode();
        orderParamsModel.paymentMethodId = method->paymentMethodId;
        orderParamsModel.paymentType = method->paymentType;
        orderParamsModel.financePaymentMode = method->financePaymentMode;
    }
    const bool rechargeLike = orderParamsModel.isRechargeLike();
    // Recharge and membership opening carry the payment choice a second time in a nested record,
    // copied from the fields just set above; other orders set the cashier's share link type
    // instead.
    if (rechargeLike) {
        ECRechargePaymentRequestVoModel info;
        info.paymentType = orderParamsModel.paymentType;
        info.paymentMethodId = orderParamsModel.paymentMethodId;
        info.productCode = orderParamsModel.productCode;
        info.financePaymentMode = orderParamsModel.financePaymentMode;
        orderParamsModel.paymentMethodInfo = info;
    } else {
        orderParamsModel.cashierBizRequest.shareLinkType = 1;
    }
    QJsonObject body = commitRequestBody();
    if (rechargeLike) {
        // The nested payment record keeps its zeros, even when all of them are.
        body.insert(QStringLiteral("paymentMethodInfo"), QNModelMapper::toJson(orderParamsModel.paymentMethodInfo));
    }
    // One action per body, whichever collection sends it: the same commit tapped again after a
    // lost answer (from this sheet or a new one) keeps its request id, so the server makes one
    // order.
    const QVariantMap sent = ecRecivablesBody(body);
    // The body is captured by value and reused for the repeat. Building it again from
    // orderParamsModel could give a different body, and the request id belongs to this one.
    QPointer<ECSettlementRecivablesFlow> self(this);
    sendCommit(rechargeLike, sent,
               [self, method, completion, rechargeLike, sent](const PZNetworkResponseModel &response) {
                   if (!self)
                       return;
                   if (response.succeed()) {
                       self->takeCommitAnswer(response, method, completion);
                       return;
                   }
                   // A lost answer: the order may be made. The same commit asked again with its
                   // id is answered with what the server did the first time, and nothing is
                   // made twice; an order found is taken as if it had been answered.
                   auto found = std::make_shared<PZNetworkResponseModel>(response);
                   // The found response is shared by the three callbacks and holds the latest
                   // answer. If the first commit is lost and the repeat succeeds, the order is
                   // read from the repeat; if the repeat is refused, its words are the ones shown.
                   ECChangeRequest::recover(
                       self, response,
                       [self, rechargeLike, sent, found](ECChangeRequest::FoundBlock block) {
                           if (!self)
                               return;
                           self->sendCommit(rechargeLike, sent, [self, found, block](const PZNetworkResponseModel &again) {
                               if (!self)
                                   return;
                               *found = again;
                               // Three outcomes are kept apart: success means the order was made,
                               // a second lost answer means it is still unknown, and an answered
                               // failure means it was not made.
                               if (again.succeed())
                                   block(ECChangeRequest::Found::Made);
                               else
                                   block(PZNetworkServiceManager::isAnswerLost(again) ? ECChangeRequest::Found::Unknown
                                                                                       : ECChangeRequest::Found::NotMade);
                           });
                       },
                       [self, found, method, completion] { self->takeCommitAnswer(*found, method, completion); },
                       [self, found, completion](const QString &lostText) {
                           // The server refused (at once, or asked again): its own words; still
                           // lost: the failure, and the commit keeps its id for the next tap.
                           const bool refused = !PZNetworkServiceManager::isAnswerLost(*found);
                           const QString told = refused ? ECOrderOpReply::failureText(*found, QStringLiteral("下单出现异常"))
                                                        : lostText;
                           // An empty text shows no toast, but the completion still runs so that
                           // loading ends.
                           if (!told.isEmpty())
                               self->presentToast(1, told);
                           completion(false, {});
                       });
               });
}

// Sends the commit under its pending request id and passes both success and failure to the same
// callback, so the caller sorts them by the response alone.
void ECSettlementRecivablesFlow::sendCommit(bool rechargeLike, const QVariantMap &body,
                                            std::function<void(const PZNetworkResponseModel &)> answered)
{
    const QNChangeRoute api = rechargeLike ? QNChangeRoute{"ZODud.recharge.commitDirectTradeConfirmOrder"}
                                           : QNChangeRoute{"ZODud.billing.commitOrder"};
    const QString scope = QString::fromLatin1(kCommitScope);
    // The id is looked up by scope, route and body, so a changed amount or method is a different
    // action, while the same body sent after a lost answer finds its earlier id.
    const QString requestId = ECChangeRequest::pendingId(scope, api, body);
    auto both = std::make_shared<std::function<void(const PZNetworkResponseModel &)>>(std::move(answered));
    // Captures no pointer to the flow, so settling the id does not depend on the flow being alive.
    // Settling comes before the callback, so a commit started from inside it counts as a new
    // action.
    const auto finish = [both, api, scope](const PZNetworkResponseModel &response) {
        // Answered by the server: the commit is over, the next one is a new action.
        if (!PZNetworkServiceManager::isAnswerLost(response))
            ECChangeRequest::settlePending(api, scope);
        if (*both)
            (*both)(response);
    };
    // The flow tells every failure itself: a refusal in the server's words, a lost answer only
    // once the commit asked again could not tell.
    ECChangeRequest::postWithLumexorUrl(
        api, parentName(), requestId, body, finish,
        [finish](const PZNetworkResponseModel &response, const PZNetworkError &) { finish(response); }, false);
}

// Turns an answered commit into an order, or tells why there is none. Each path calls the
// completion once, with true only after the order has been completed and recorded.
void ECSettlementRecivablesFlow::takeCommitAnswer(
    const PZNetworkResponseModel &response, const std::optional<ECSettlementPaymentMethodModel> &method,
    const std::function<void(bool success, const ECSettlementOrderModel &order)> &completion)
{
    if (ECOrderOpReply::refused(response) || !response.data.isObject()) {
        presentToast(1, ECOrderOpReply::failureText(response, QStringLiteral("下单出现异常")));
        completion(false, {});
        return;
    }
    ECSettlementOrderModel order = ECSettlementOrderModel::fromJson(response.data.toObject());
    if (order.hasCommitOrderSwitches && !order.commitOrderSwitches.enableCommit) {
        // The completion runs first so that loading is gone before the refusal is shown.
        completion(false, {});
        showCommitError(order.commitOrderSwitches);
        return;
    }
    // The order takes the track id, business line and hidden-cancel flag from the parameters it
    // was committed with, while the check token goes the other way: it is stored in the parameters
    // for the commit that may follow a balance check.
    ECSettlementOrderParamsModel &params = orderParamsModel;
    order.tradeTrackId = params.tradeTrackId;
    params.checkToken = order.validBizResult.validBizInfo.checkToken;
    order.isHiddenCancelPayment = params.isHiddenCancelPayment;
    order.bizLineType = params.bizLineType;
    // A commit without a method records code type 0 and an empty finance mode.
    order.currentCodeType = method ? method->codeType : 0;
    order.financePaymentMode = method ? method->financePaymentMode : QString();
    m_recordOrderInfo = order;
    // The new order number joins the quick-bind data, where verifyClaimedPayment looks for it if
    // the user returns to collect again. An empty map stays empty, so other orders gain no card
    // data.
    if (!params.quickBindCardParams.isEmpty())
        params.quickBindCardParams.insert(QStringLiteral("orderNo"), order.orderInfo.parentOrderNo);
    completion(true, order);
}

// The order of the tests matters: a failed points or balance check comes before anything else,
// then an order the server sends to its finish page, and only then is the chosen method's own page
// opened.
void ECSettlementRecivablesFlow::handleLogicCommitOrderSuccess(
    const ECSettlementOrderModel &order, const std::optional<ECSettlementPaymentMethodModel> &method)
{
    if (order.hasValidBizResult && !order.validBizResult.validSuccess) {
        checkPointAndBalanceToUseWithPaymentMethodModel(method, order);
        return;
    }
    if (order.isJumpToOrderFinishPage) {
        handleLogicIsJumpToOrderFinishPage(order);
        return;
    }
    handleSelectedPaymentMethod(method, order);
}

void ECSettlementRecivablesFlow::checkPointAndBalanceToUseWithPaymentMethodModel(
    const std::optional<ECSettlementPaymentMethodModel> &method, const ECSettlementOrderModel &order)
{
    QPointer<ECSettlementRecivablesFlow> self(this);
    presentBalanceCheck(order.validBizResult.validBizInfo, [self, method](qint64 outcome) {
        if (self)
            self->handleBalanceCheckOutcome(outcome, method);
    });
}

// Decides what follows the balance check: 0 tells the parent, 3 closes the page, and the rest
// commit again with the same method. Outcome 2 sends the token stored from the last answer; other
// values clear it first.
void ECSettlementRecivablesFlow::handleBalanceCheckOutcome(qint64 outcome,
                                                             const std::optional<ECSettlementPaymentMethodModel> &method)
{
    switch (outcome) {
    case 0:
        notifyParent(QString::fromLatin1(kCheckPointAndBalance));
        return;
    case 3:
        closeParentPage();
        return;
    case 2:
        commitOrderWithPaymentMethodModel(method);
        return;
    default:
        // A fresh check: the expired or failed token is not sent again.
        orderParamsModel.checkToken.clear();
        commitOrderWithPaymentMethodModel(method);
        return;
    }
}

// Builds the result from the commit answer itself, so no status query is made before the result
// page opens.
void ECSettlementRecivablesFlow::handleLogicIsJumpToOrderFinishPage(const ECSettlementOrderModel &order)
{
    ECSettlementPayResultModel result;
    result.orderList = QNModelMapper::toJsonArray(order.orderInfo.orderList).toVariantList();
    result.parentOrderNo = order.orderInfo.parentOrderNo;
    result.setTradeStatus(1);
    result.ecBizWid = order.ecBizWid;
    result.tradeTrackId = order.tradeTrackId;
    handlePayCompletionWithResultInfo(result);
}

// Until an order has been recorded, as when a free card finishes at once, the business line comes
// from the order parameters.
ECSettlementPaymentResultArgs ECSettlementRecivablesFlow::resultArgsWithResultInfo(const ECSettlementPayResultModel &result) const
{
    // The result page asks about the order in its own business line; the cart may hold another
    // by the time the page opens.
    return {result, m_recordOrderInfo ? m_recordOrderInfo->bizLineType : orderParamsModel.bizLineType, cartSession};
}

QVariantMap ECSettlementRecivablesFlow::paramsForPushResultWithResultInfo(const ECSettlementPayResultModel &result) const
{
    // The membership pages belong to another module: they take the mediator's parameters.
    const ECSettlementPaymentResultArgs args = resultArgsWithResultInfo(result);
    CTMediator_VAVIrezorir_Transaction::MembershipFields fields;
    fields.payInfo = QVariant::fromValue(args.payInfo);
    // A business line of 0 is treated as not set and left out of the parameters.
    if (args.bizLineType != 0)
        fields.bizLineType = args.bizLineType;
    if (orderParamsModel.sourceType == ECSettlementOrderParamsModel::MembershipOpening) {
        fields.quickBindCardParams = orderParamsModel.quickBindCardParams;
        fields.sourceType = 2;
    }
    return CTMediator_VAVIrezorir_Transaction::membershipParams(fields);
}

// Both ends of a run meet here, a payment found by the server and a commit that goes to the finish
// page. Recharge and membership opening share one call, told apart by its flag; an unlisted source
// opens nothing.
void ECSettlementRecivablesFlow::handlePayCompletionWithResultInfo(const ECSettlementPayResultModel &result)
{
    switch (effectiveSourceType()) {
    case 0:
        openPaymentResult(resultArgsWithResultInfo(result));
        break;
    case ECSettlementOrderParamsModel::Recharge:
        openMembershipResult(false, paramsForPushResultWithResultInfo(result));
        break;
    case ECSettlementOrderParamsModel::MembershipOpening:
        openMembershipResult(true, paramsForPushResultWithResultInfo(result));
        break;
    default:
        break;
    }
}

// The scan page gets its own source numbers, 1 for recharge and 2 for membership opening; for
// other orders the field keeps its default. Only membership opening adds parameters for the page
// that follows.
ECScanCollectArgs ECSettlementRecivablesFlow::argsForScanWithOrder(const ECSettlementOrderModel &order) const
{
    ECScanCollectArgs args;
    args.orderModel = order;
    args.cartSession = cartSession;
    if (orderParamsModel.sourceType == ECSettlementOrderParamsModel::Recharge) {
        args.sourceType = 1;
    } else if (orderParamsModel.sourceType == ECSettlementOrderParamsModel::MembershipOpening) {
        args.sourceType = 2;
        CTMediator_VAVIrezorir_Transaction::MembershipFields fields;
        fields.quickBindCardParams = orderParamsModel.quickBindCardParams;
        fields.sourceType = 0;
        // The result page behind the member form asks the payment status in the order's line.
        const qint64 line = order.bizLineType != 0 ? order.bizLineType : orderParamsModel.bizLineType;
        if (line != 0)
            fields.bizLineType = line;
        args.paramsForPush = CTMediator_VAVIrezorir_Transaction::membershipParams(fields);
    }
    return args;
}

void ECSettlementRecivablesFlow::handleSelectedPaymentMethod(const std::optional<ECSettlementPaymentMethodModel> &method,
                                                               const ECSettlementOrderModel &order)
{
    // A commit made without a method, as for a zero amount, has no payment page to open.
    if (!method)
        return;
    const qint64 code = method->codeType;
    if (code == ECSettlementPaymentMethodModel::kCodeSendCustomer) {
        // The links come from the payment list in the committed order, not from the method tapped
        // in the sheet. The first entry with the same product code is used, and it needs at least
        // one link that is not empty.
        const ECSettlementPaymentMethodModel *match = nullptr;
        for (const ECSettlementPaymentMethodModel &candidate : order.paymentInfo.paymentMethodList) {
            if (candidate.productCode() == method->productCode()) {
                match = &candidate;
                break;
            }
        }
        if (!match || (match->publicAccountLink.isEmpty() && match->appletLink.isEmpty())) {
            presentToast(1, QString::fromUtf8(kBindAppletMessage));
            return;
        }
        // A link the method never had is absent; one given empty still offers its tab.
        const auto link = [](const QString &text) { return text.isNull() ? std::nullopt : std::optional<QString>(text); };
        // The amount is the order's own payment amount, with the currency sign in front, for
        // example ¥12.50.
        openSendCustomerCode(
            {ECCartSession::currencySignOf(cartSession.get())
                 + ECSettlementJsonForm::twoDecimals(order.paymentInfo.paymentAmount),
             link(match->appletLink), link(match->publicAccountLink), match->iconUrl});
        return;
    }
    if (code == ECSettlementPaymentMethodModel::kCodePayCode || code == ECSettlementPaymentMethodModel::kCodePayCodeOther)
        openScanCollect(argsForScanWithOrder(order));
}

// An alert refusal closes the parent page from its callback; other show types only show the
// reason, and the page stays open for another try.
void ECSettlementRecivablesFlow::showCommitError(const ECCommitOrderResultModel &switches)
{
    if (switches.showType == ECCommitOrderResultModel::kShowTypeAlert) {
        QPointer<ECSettlementRecivablesFlow> self(this);
        presentCommitRefusal(switches.unableCommitReason, [self] {
            if (self)
                self->closeParentPage();
        });
        return;
    }
    presentToast(2, switches.unableCommitReason);
}

void ECSettlementRecivablesFlow::requestCancelOrderWithOrderModel(const std::optional<ECSettlementOrderModel> &order,
                                                                    std::function<void(bool)> completion)
{
    // The caller's order comes first; without one, the order recorded by the last successful
    // commit is cancelled.
    const std::optional<ECSettlementOrderModel> target = order ? order : m_recordOrderInfo;
    const qint64 orderNo = target ? target->orderInfo.orderList.value(0).orderNo : 0;
    QPointer<ECSettlementRecivablesFlow> self(this);
    ECChangeRequest::postWithUrl(
        QNChangeRoute{"ec/order/cancelOrder"}, parentName(), {{QStringLiteral("orderNo"), orderNo}},
        [self, completion](const PZNetworkResponseModel &response) {
            if (!self || !completion)
                return;
            // Only a true success field in the answer counts as cancelled; a missing field reports
            // false, as a failed request does.
            completion(ECOrderOpReply::isTrue(response.data.toObject().value(QStringLiteral("success"))));
        },
        [self, completion](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self && completion)
                completion(false);
        });
}

void ECSettlementRecivablesFlow::collectionDatWithSelectedPaymentMethodIndex(
    qint64 index, const QList<ECSettlementPaymentMethodModel> &list)
{
    // The index is checked here as well, so this method does not rely on its caller having done so
    // before the list is read.
    if (index < 0 || index >= list.size())
        return;
    const ECSettlementPaymentMethodModel &method = list.at(index);
    const QString element = method.productCode() == ECSettlementPaymentMethodModel::kCodeSendCustomer
        ? QStringLiteral("sendcust")
        : QStringLiteral("receivables");
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QStringLiteral("account"), element,
        QVariantMap{{QStringLiteral("index"), index}, {QStringLiteral("title"), method.paymentMethodName}});
}

#include "moc_ECSettlementRecivablesFlow.cpp"
