/*
 * Prices a recharge on the server before it is paid and keeps two copies of the request: the live
 * one, which edits from the page change, and the last accepted one, to which a refusal returns. An
 * edit changes the live request and goes through sendWithLoading to send(), where
 * handleSuccessRequest or handleErrorRequest settles the state before the callers' completions
 * run. Edits made while m_inFlight is set gather in m_waiting and go out together as one request.
 * Customer and guide have to be set before requestModel() is first used, because it copies them
 * into the live request only when it creates it.
 */
#include "ECRechargeViewModel.h"
#include "ECChangeRequest.h"

#include "ECRechargePageHooks.h"
#include "ECService.h"
#include "PZNetworkResponseModel.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QJsonValue>

namespace {
// The offer is at least its order details, its amounts numbers: anything less, or no data, is
// no offer to show or to collect for (no "0.00" balance or amount made of it).
const QNModelShape::Needs &rcOrderNeeds()
{
    // Built once and shared by the first answer and the repeated read, so both are held to the
    // same shape. The groups are positional: the object that must be there, then the amounts, then
    // the two keys.
    static const QNModelShape::Needs needs{
        {QStringLiteral("confirmOrderBizInfo")},
        {QStringLiteral("confirmOrderBizInfo.currentBalance"), QStringLiteral("confirmOrderBizInfo.minRechargeBalance"),
         QStringLiteral("confirmOrderBizInfo.maxRechargeBalance"),
         QStringLiteral("confirmOrderBizInfo.fixedAmountList.fixedAmount")},
        {QStringLiteral("confirmOrderKey"), QStringLiteral("tradeTrackId")}};
    return needs;
}

constexpr QNChangeRoute kRcOrderApi{"ZODud.recharge.updateOrInitRechargeConfirmOrder"};
constexpr double kRcOrderToastSeconds = 2;

// Reads a record that reaches a property as a QVariant, either as the type itself, as a JSON
// object or as a variant map. The comparison is on the exact stored type, so nothing is converted
// on the way; another type gives nullopt.
template<class T>
std::optional<T> rcOrderRecord(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<T>())
        return value.value<T>();
    if (value.metaType() == QMetaType::fromType<QJsonObject>())
        return QNModelMapper::map<T>(value.toJsonObject());
    if (value.metaType() == QMetaType::fromType<QVariantMap>()) {
        const QVariantMap map = value.toMap();
        // An empty map means no record. Mapping it would give a default-filled T that callers
        // could not tell from a real one.
        if (map.isEmpty())
            return std::nullopt;
        return QNModelMapper::map<T>(map);
    }
    return std::nullopt;
}

// The amount as the plain decimal text a number prints as ("100.50" -> "100.5"), or null when
// the text is no amount (digits, optionally one point and further digits).
QString rcOrderPlainAmount(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Blank text is turned away before validation, so a null result covers both "nothing typed"
    // and "not a number". Callers test only isEmpty().
    if (trimmed.isEmpty() || !QNString::validateNumber(trimmed))
        return QString();
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        return QString();
    // Going through a JSON number gives one spelling per amount: " 100.50 " is trimmed, read as
    // 100.5 and returned as "100.5", and "0100" comes back as "100".
    return QNModelMapper::textOf(QJsonValue(value));
}

QVariantMap rcOrderJsonMap(const QJsonObject &json)
{
    return json.toVariantMap();
}

void rcOrderToast(const QString &text)
{
    QNSVP::showSVPWithType(1, text, kRcOrderToastSeconds, true, nullptr);
}

} // namespace

ECRechargeViewModel::ECRechargeViewModel(QObject *parent) : QNBaseViewModel(parent) {}

ECRechargeViewModel::~ECRechargeViewModel() = default;

std::unique_ptr<ECRechargeViewModel> ECRechargeViewModel::viewModelWithVC(QObject *page)
{
    // The base class template is named in full because this class has a static of the same name,
    // which hides it.
    auto model = QNBaseViewModel::viewModelWithVC<ECRechargeViewModel>(page);
    model->currentVc = page;
    return model;
}

ECRechargePageHooks *ECRechargeViewModel::hooks() const
{
    // currentVc is a plain QObject pointer, so the hooks are found by a cross cast. The result is
    // null when the page is gone or does not implement them; callers check it on each use and do
    // not store it.
    return dynamic_cast<ECRechargePageHooks *>(currentVc.data());
}

ECRechargeRequestModel &ECRechargeViewModel::requestModel()
{
    // Only a missing request is filled from customerModel and guideInfo. Once it exists, setting
    // those members no longer reaches it; after handleErrorRequest has dropped it, the next call
    // reads them again.
    if (!m_request) {
        m_request.emplace();
        m_request->ecBizWid = customerModel ? customerModel->wid : 0;
        // Guide 0 means none, and then no business info is created here: rechargeBizInfo stays
        // empty until an amount or a guide is set.
        if (guideInfo.guideWid() != 0) {
            ECRechargeRequestBizInfoModel &info = m_request->bizInfo();
            info.guideWidId = guideInfo.guideWid();
            info.isSelectGuide = true;
        }
    }
    return *m_request;
}

bool ECRechargeViewModel::isOpenGuide() const
{
    return responseModel && responseModel->confirmOrderBizInfo.isOpenGuide;
}

void ECRechargeViewModel::requestUpdateRechargeWithCompletionBlock(Completion completion)
{
    // The change itself is already in the live request, so only the completion has to be queued.
    // Two edits made during one request are therefore sent as a single request with two
    // completions.
    if (m_inFlight) {
        m_waiting.append(std::move(completion));
        return;
    }
    send({std::move(completion)});
}

void ECRechargeViewModel::send(QList<Completion> completions)
{
    // A copy is kept, because the live request may be edited before the answer arrives.
    // handleSuccessRequest reads the amount and guide that were priced from this copy.
    m_sent = requestModel();
    const QVariantMap body = rcOrderJsonMap(m_sent->toJson());
    const QNLatestRequest::Ticket generation = m_requests.next();
    m_inFlight = true;
    // The callbacks can outlive the view model, which goes with its page, so each of them tests
    // this pointer before touching a member.
    QPointer<ECRechargeViewModel> self(this);
    // Runs the answer's completions, then sends the change that waited for it (after a refusal
    // the rollback took that change back too, so it is told so instead).
    auto finish = [self, completions](bool success) {
        if (!self)
            return;
        // The flag is cleared and the queue emptied before any completion runs. A completion thus
        // sees isRepricing() as false, and a change it makes is not mixed with those that were
        // already waiting.
        self->m_inFlight = false;
        QList<Completion> waiting;
        waiting.swap(self->m_waiting);
        for (const Completion &completion : completions) {
            if (completion)
                completion(success);
        }
        // Tested again because a completion may have closed the page and destroyed the view model
        // with it.
        if (!self || waiting.isEmpty())
            return;
        // The waiting edits are still in the live request after a success, so one send covers them
        // all. After a refusal they were rolled back with it, and sending would only repeat the
        // accepted request.
        if (success) {
            self->send(waiting);
            return;
        }
        for (const Completion &completion : std::as_const(waiting)) {
            if (completion)
                completion(false);
        }
    };
    // The id is taken once for this body and captured below, so that the repeated read goes out
    // under the same id and with the same body.
    const QString requestId = m_order.idFor(body);
    ECChangeRequest::postWithLumexorUrl(
        kRcOrderApi, requestVCName(), requestId, body,
        [self, generation, finish](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Reported before the check for the latest ticket, so the id bookkeeping hears of this
            // answer even when the page no longer uses it.
            self->m_order.answered(response);
            if (!generation.isLatest())
                return;
            // An answer that arrived but lacks the needed fields counts as a refusal: the request
            // is rolled back before finish(false) runs the completions, so they already see the
            // restored state.
            if (!QNModelShape::readable<ECRechargeResponseModel>(response.data, rcOrderNeeds())) {
                rcOrderToast(QStringLiteral("充值信息读取失败，请稍后重试"));
                self->handleErrorRequest();
                finish(false);
                return;
            }
            self->handleSuccessRequest(response.data.toObject());
            finish(true);
        },
        [self, generation, finish, body, requestId](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_order.answered(response);
            // Past this point m_inFlight stays set until finish runs. Edits made during the
            // recovery therefore keep waiting, and payment stays refused.
            if (!generation.isLatest())
                return;
            // The confirm order has no read of its own but this very request: read again, it is
            // the same request under the kept id, which the server answers with the order as the
            // lost request left it, making nothing a second time.
            ECChangeRequest::recover(
                self, response,
                [self, generation, body, requestId](ECChangeRequest::FoundBlock found) {
                    if (!self)
                        return;
                    ECChangeRequest::postWithLumexorUrl(
                        kRcOrderApi, self->requestVCName(), requestId, body,
                        [self, generation, found](const PZNetworkResponseModel &again) {
                            if (!self || !generation.isLatest())
                                return;
                            self->m_order.answered(again);
                            // An unreadable second answer proves nothing about the order, so it is
                            // reported as Unknown and leaves the shown state as it was.
                            if (!QNModelShape::readable<ECRechargeResponseModel>(again.data, rcOrderNeeds())) {
                                found(ECChangeRequest::Found::Unknown);
                                return;
                            }
                            // The state is updated before the result is reported, because the
                            // success path of the recovery only calls finish(true) and does not
                            // see the data.
                            self->handleSuccessRequest(again.data.toObject());
                            found(ECChangeRequest::Found::Made);
                        },
                        [found](const PZNetworkResponseModel &, const PZNetworkError &) {
                            found(ECChangeRequest::Found::Unknown);
                        });
                },
                [finish] { finish(true); },
                [self, finish](const QString &lostText) {
                    // An empty text means there is nothing to show here; the rollback and the
                    // false result follow in either case.
                    if (!lostText.isEmpty())
                        rcOrderToast(lostText);
                    self->handleErrorRequest();
                    finish(false);
                });
        });
}

// Turns an accepted answer into the state the page shows, then brings the live request and the
// rollback copy up to date. The display fields come first, since they describe the request that
// was sent; the guide and key handling after them decides what the next request carries.
void ECRechargeViewModel::handleSuccessRequest(const QJsonObject &data)
{
    responseModel = QNModelMapper::map<ECRechargeResponseModel>(data);
    ECRechargeConfirmOrderBizInfoModel &offer = responseModel->confirmOrderBizInfo;
    // The answer prices the request that went out (the live one when called directly).
    ECRechargeRequestModel sent = m_sent.value_or(requestModel());
    // Cleared so that a later direct call does not take its amount from an old request.
    m_sent.reset();
    const std::optional<ECRechargeRequestBizInfoModel> &biz = sent.rechargeBizInfo;

    QList<ECRechargeFixAmountInfoModel> amounts = offer.fixedAmountList;
    // With amounts 100 and 200 and own amounts allowed, the list becomes own, 100, 200. The own
    // entry is marked selected, and carries the amount, only when the priced request was user
    // defined; otherwise it stays blank.
    if (!amounts.isEmpty() && offer.isOpenCustomAmount) {
        rechargeAmountType = CustomThenFixed;
        ECRechargeFixAmountInfoModel own;
        own.isSelected = biz && biz->isUserDefined;
        if (own.isSelected)
            own.fixedAmount = biz->rechargeBalance;
        amounts.insert(0, own);
        offer.fixedAmountList = amounts;
    } else if (!amounts.isEmpty()) {
        rechargeAmountType = FixedOnly;
    } else {
        rechargeAmountType = CustomOnly;
    }

    rechargeValue = biz ? rcOrderPlainAmount(biz->rechargeBalance) : QString();
    // The reward record gets the amount before it is copied to rewardInfo below, because the
    // bottom bar reads the amount from there.
    offer.rewardInfo.rechargeValue = rechargeValue;
    fixAmountList = offer.fixedAmountList;
    minimumRechargeValue = QNString::decimalNumberWithDouble(offer.minRechargeBalance);
    maximumRechargeValue = QNString::decimalNumberWithDouble(offer.maxRechargeBalance);
    currentBalance = QNString::decimalNumberWithDouble(offer.currentBalance);
    activityList = offer.availableRechargeActivityList;
    rewardInfo = offer.rewardInfo;
    guideInfo = offer.guideInfo;
    // The request follows the guide the server put on the order and carries the order's key;
    // the accepted copy is the request as sent, so a change still waiting is not in it. A guide
    // chosen while this answer was on its way is such a change: the answer's guide is the one
    // before it and must not take its place in the request that goes out next.
    const qint64 guideWid = guideInfo.guideWid();
    // Example: guide 5 was sent and the live request still has 5, so an answer with guide 6 puts 6
    // in it. Had the user picked 7 meanwhile, live 7 differs from sent 5 and is kept for the next
    // request.
    const qint64 sentGuide = sent.rechargeBizInfo ? sent.rechargeBizInfo->guideWidId : 0;
    const qint64 liveGuide = requestModel().rechargeBizInfo ? requestModel().rechargeBizInfo->guideWidId : 0;
    if (liveGuide == sentGuide)
        settingRequestWithGuideInfo(guideInfo);
    requestModel().confirmOrderKey = responseModel->confirmOrderKey;
    // The rollback copy follows the answer's guide whatever the user has picked since, so a later
    // refusal returns to the guide the server has on the order.
    if (guideWid != sentGuide) {
        ECRechargeRequestBizInfoModel &info = sent.bizInfo();
        info.guideWidId = guideWid;
        info.isSelectGuide = guideWid != 0;
    }
    sent.confirmOrderKey = responseModel->confirmOrderKey;
    // Copied deeply, as handleErrorRequest does on the way back, so that edits to the live request
    // cannot reach the rollback copy.
    backupRequestParams = sent.cycleDeepCopy();
}

void ECRechargeViewModel::handleErrorRequest()
{
    // Before the first acceptance there is nothing to go back to: the next use starts afresh.
    if (backupRequestParams)
        m_request = backupRequestParams->cycleDeepCopy();
    else
        m_request.reset();
}

void ECRechargeViewModel::settingRequestWithGuideInfo(const std::optional<ECSettlementGuideInfoModel> &guide)
{
    const qint64 wid = guide ? guide->guideWid() : 0;
    ECRechargeRequestModel &request = requestModel();
    const qint64 current = request.rechargeBizInfo ? request.rechargeBizInfo->guideWidId : 0;
    // Leaving early also avoids creating an empty business info when there was no guide and none
    // is set.
    if (wid == current)
        return;
    ECRechargeRequestBizInfoModel &info = request.bizInfo();
    info.guideWidId = wid;
    info.isSelectGuide = wid != 0;
}

void ECRechargeViewModel::sendWithLoading(std::function<void(bool success)> finished)
{
    if (ECRechargePageHooks *page = hooks())
        page->showLoading();
    QPointer<ECRechargeViewModel> self(this);
    requestUpdateRechargeWithCompletionBlock([self, finished](bool success) {
        if (!self)
            return;
        // The indicator goes before finished runs, so a refresh or a message from it does not
        // appear beneath the loading state. A change that had to wait hides it only when its own
        // result is known.
        if (ECRechargePageHooks *page = self->hooks())
            page->hideLoading();
        if (finished)
            finished(success);
    });
}

void ECRechargeViewModel::updateRechargeAmount(const QString &amount, bool isUserDefined)
{
    const QString plain = rcOrderPlainAmount(amount);
    if (plain.isEmpty()) {
        // Nothing (or no amount) chosen: the cells show the last accepted choice again.
        if (ECRechargePageHooks *page = hooks())
            page->refreshUI();
        return;
    }
    ECRechargeRequestBizInfoModel &info = requestModel().bizInfo();
    info.rechargeBalance = plain;
    info.isUserDefined = isUserDefined;
    QPointer<ECRechargeViewModel> self(this);
    // Refreshes after a refusal too: the cells may still show the amount just picked and have to
    // return to the accepted one.
    sendWithLoading([self](bool) {
        if (ECRechargePageHooks *page = self ? self->hooks() : nullptr)
            page->refreshUI();
    });
}

void ECRechargeViewModel::updateCustomerInfo(const std::optional<ECSettlementSelectCustomerModel> &customer,
                                             const std::optional<ECSettlementGuideInfoModel> &guide)
{
    ECRechargeRequestModel &request = requestModel();
    // Only the request changes here. customerModel, which the page shows and payment uses, is left
    // alone until the server has accepted the customer.
    request.ecBizWid = customer ? customer->wid : 0;
    // A customer without a bound guide leaves the guide already in the request as it is; it does
    // not clear it.
    if (guide && guide->guideWid() != 0) {
        ECRechargeRequestBizInfoModel &info = request.bizInfo();
        info.guideWidId = guide->guideWid();
        info.isSelectGuide = true;
    }
    QPointer<ECRechargeViewModel> self(this);
    // The customer is captured by value, one per change. If A and then B are chosen while a
    // request runs, both completions run in that order after the shared request, and B remains.
    sendWithLoading([self, customer](bool success) {
        if (!self || !success)
            return;
        self->customerModel = customer;
        if (ECRechargePageHooks *page = self->hooks())
            page->refreshUI();
    });
}

void ECRechargeViewModel::updateGuideInfo(const std::optional<ECSettlementGuideInfoModel> &guide)
{
    // Without a guide, or with guide 0, this sets the id to 0 and isSelectGuide to false. An
    // unchanged guide alters nothing, but the request is still sent.
    settingRequestWithGuideInfo(guide);
    QPointer<ECRechargeViewModel> self(this);
    sendWithLoading([self](bool success) {
        if (!self || !success)
            return;
        if (ECRechargePageHooks *page = self->hooks())
            page->refreshUI();
    });
}

bool ECRechargeViewModel::checkParamstBeforeRecivables() const
{
    // A price on its way may still change (or refuse) the amount: pay only what was accepted.
    if (isRepricing()) {
        rcOrderToast(QStringLiteral("充值金额确认中，请稍候"));
        return false;
    }
    // rechargeValue is filled from an accepted answer, so an amount that was typed but refused
    // does not pass here.
    if (rechargeValue.trimmed().isEmpty()) {
        rcOrderToast(QStringLiteral("请先选择或输入充值金额"));
        return false;
    }
    if (!customerModel || customerModel->wid == 0) {
        rcOrderToast(QStringLiteral("客户不能为空"));
        return false;
    }
    return true;
}

QVariantMap ECRechargeViewModel::wrapperOrderParamsModel() const
{
    QVariantMap order;
    // The amount the server last accepted, as exact text: the collection module reads decimal
    // text, so no binary fraction reaches the commit.
    const std::optional<ECRechargeRequestModel> &accepted = backupRequestParams;
    // Taken from the rollback copy and not from the live request, which may hold an edit that is
    // not priced yet. Without an accepted amount the key is left out.
    if (accepted && accepted->rechargeBizInfo && !accepted->rechargeBizInfo->rechargeBalance.isEmpty())
        order.insert(QStringLiteral("orderAmount"), accepted->rechargeBizInfo->rechargeBalance);
    order.insert(QStringLiteral("sceneSource"), 2);
    order.insert(QStringLiteral("bizLineType"), 2);
    order.insert(QStringLiteral("channelType"), QStringLiteral("9"));
    order.insert(QStringLiteral("entryType"), QStringLiteral("3"));
    order.insert(QStringLiteral("confirmOrderKey"), responseModel ? responseModel->confirmOrderKey : QStringLiteral(""));
    if (customerModel)
        order.insert(QStringLiteral("buyerInfo"), rcOrderJsonMap(QNModelMapper::toJson(*customerModel)));
    order.insert(QStringLiteral("guideInfo"), rcOrderJsonMap(QNModelMapper::toJson(guideInfo)));
    if (responseModel)
        order.insert(QStringLiteral("merchantInfo"), rcOrderJsonMap(QNModelMapper::toJson(responseModel->merchantInfo)));
    // The reward is read from the accepted answer, where handleSuccessRequest has already put the
    // plain amount; the member serves only when there is no answer.
    const ECRechargeRewardInfoModel reward = responseModel ? responseModel->confirmOrderBizInfo.rewardInfo : rewardInfo;
    order.insert(QStringLiteral("rechargeInfo"),
                 QVariantMap{{QStringLiteral("rewardInfo"), rcOrderJsonMap(QNModelMapper::toJson(reward))},
                             {QStringLiteral("comment"), notes}});
    order.insert(QStringLiteral("isHiddenCancelPayment"), false);
    order.insert(QStringLiteral("sourceType"), 2);
    return order;
}

QVariant ECRechargeViewModel::customerModelValue() const
{
    // No customer is given as an invalid QVariant, not as an empty record, so a reader can tell
    // the two apart.
    return customerModel ? QVariant::fromValue(*customerModel) : QVariant();
}

void ECRechargeViewModel::setCustomerModelValue(const QVariant &value)
{
    // A value of an unknown type clears the customer. An existing live request keeps the old one,
    // since it is filled only on creation.
    customerModel = rcOrderRecord<ECSettlementSelectCustomerModel>(value);
}

QVariant ECRechargeViewModel::guideInfoValue() const
{
    return QVariant::fromValue(guideInfo);
}

void ECRechargeViewModel::setGuideInfoValue(const QVariant &value)
{
    // The guide is not optional, so an unreadable value becomes a default guide.
    guideInfo = rcOrderRecord<ECSettlementGuideInfoModel>(value).value_or(ECSettlementGuideInfoModel());
}

#include "moc_ECRechargeViewModel.cpp"
