/*
 * Keeps the consume confirm order in step with the server. An edit changes the request model
 * first; the send that follows carries the whole request, and an accepted answer replaces the
 * response model and renews the backup. When an update fails, the request returns to that backup,
 * so a refused edit does not travel with the next one. The note and the chosen customer live in
 * the response model and are carried over by hand.
 */
#include "ECConsumeSettlementViewModel.h"

#include "ECCartSession.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSVP.h"

#include <QPointer>

#include <algorithm>

namespace {

ECOBCouponListModel ecConsumeCodeOnly(const QString &code)
{
    ECOBCouponListModel coupon;
    coupon.code = code;
    return coupon;
}

// The text of an edit's value; none for an absent or null value.
QString ecConsumeEditText(const QVariant &obj)
{
    if (!obj.isValid() || obj.isNull())
        return QString();
    return QNModelMapper::textOf(obj);
}

} // namespace

ECConsumeSettlementViewModel::ECConsumeSettlementViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

void ECConsumeSettlementViewModel::requestInitConsumeConfirmOrderWithSuccess(Block success, Block failure)
{
    m_requestModel.consumeBizInfo.step = QStringLiteral("1");
    // The first request is not rolled back on failure: there is no accepted one to return to, and
    // the amounts set for it must stay for a retry.
    send(std::move(success), std::move(failure), false);
}

void ECConsumeSettlementViewModel::requestUpdateConsumeConfirmOrderWithSuccess(Block success, Block failure)
{
    m_requestModel.followResponse(m_responseModel);
    send(std::move(success), std::move(failure), true);
}

void ECConsumeSettlementViewModel::send(Block success, Block failure, bool restoreOnFailure)
{
    // Each send takes a new ticket, which makes earlier ones stale. After two quick edits the
    // first answer is dropped without either callback, and only the second decides what the page
    // shows.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECConsumeSettlementViewModel> self(this);
    auto fail = [self, failure, restoreOnFailure] {
        // Both callers have checked self by now. The rollback runs before the callback because the
        // page may redraw in it.
        if (restoreOnFailure)
            self->handleErrorRequest();
        if (failure)
            failure();
    };
    // The confirm order's only record is its own answer: a lost one is asked again as the same
    // action, which the server does once.
    ECCartSession::sendReplayedChange(
        this, ConfirmOrderApi, requestVCName(), m_requestModel.toJson().toVariantMap(),
        [self, generation, success, fail](const PZNetworkResponseModel &response, bool) {
            if (!self || !generation.isLatest())
                return; // a later call owns the page now
            // Data is mapped only after it has passed readable. An answer refused by either step
            // ends like a network failure, with a message added.
            if (!ECConsumeSettlementResponseModel::readable(response.data) || !self->handleSuccessRequest(response.data)) {
                QNSVP::showSVPWithType(2, QStringLiteral("结算数据错误"), 2, true, nullptr);
                fail();
                return;
            }
            if (success)
                success();
        },
        [self, generation, fail](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            fail();
        });
}

bool ECConsumeSettlementViewModel::handleSuccessRequest(const QJsonValue &data)
{
    std::optional<ECConsumeSettlementResponseModel> answer = ECConsumeSettlementResponseModel::fromData(data);
    if (!answer)
        return false;
    // Held on the device: whatever the server sends under these names never survives.
    answer->notes = m_responseModel.notes;
    // Read from the old response, so this must come before the move below replaces it.
    answer->customerInfo = m_responseModel.customerInfo;
    answer->requestParams = m_requestModel.cycleDeepCopy();
    // A second copy of its own: this one is what a failed update returns to.
    m_backupRequestParams = m_requestModel.cycleDeepCopy();
    m_responseModel = std::move(*answer);
    m_hasResponse = true;
    resetLastestDataWhenError = false;
    return true;
}

void ECConsumeSettlementViewModel::handleErrorRequest()
{
    // Without an accepted answer the request stays as edited. The backup is copied, not moved, so
    // it can serve several failures in a row.
    if (m_backupRequestParams)
        m_requestModel = m_backupRequestParams->cycleDeepCopy();
}

int ECConsumeSettlementViewModel::handleSubVcBackOperationParams(const QVariantMap &record)
{
    const QString type = record.value(QStringLiteral("type")).toString();
    const QVariant obj = record.value(QStringLiteral("obj"));
    ECConsumeSettlementParamsConsumeDiscountInfoModel &amounts = m_requestModel.consumeBizInfo.consumeDiscountInfo;
    ECConsumeSettlementParamsDiscountInfoModel &discounts = m_requestModel.discountInfo;
    if (type == QLatin1String("customer")) {
        applyCustomer(obj);
    } else if (type == QLatin1String("guide")) {
        applyGuide(obj.toLongLong());
    } else if (type == QLatin1String("member")) {
        amounts.useMembership = obj.toBool();
        discounts.usedPoint = ECDecimal();
        discounts.usedBalance = ECDecimal();
        resetLastestDataWhenError = true;
    } else if (type == QLatin1String("coupon")) {
        applyCoupon(ecConsumeEditText(obj));
    } else if (type == QLatin1String("code")) {
        applyCode(ecConsumeEditText(obj));
    } else if (type == QLatin1String("couponAndCode")) {
        amounts.enableUseCoupon = false;
        discounts.usedCouponList.clear();
        discounts.usedCouponCodeList.clear();
        clearPointAndBalance();
    } else if (type == QLatin1String("point")) {
        const QString text = ecConsumeEditText(obj);
        // Setting points empties the balance, but setting the balance keeps the points. Points 100
        // and then balance 5 sends both; changing the points to 50 afterwards sends 50 and no
        // balance.
        discounts.usedPoint = text.isEmpty() ? ECDecimal() : ECDecimal::fromString(text);
        discounts.usedBalance = ECDecimal();
        resetLastestDataWhenError = true;
    } else if (type == QLatin1String("balance")) {
        const QString text = ecConsumeEditText(obj);
        discounts.usedBalance = text.isEmpty() ? ECDecimal() : ECDecimal::fromString(text);
        resetLastestDataWhenError = true;
    } else if (type == QLatin1String("notes")) {
        // The note is not part of the request, so the page is only laid out again and nothing is
        // sent.
        m_responseModel.notes = ecConsumeEditText(obj);
        return Relayout;
    } else if (type == QLatin1String("checkPointAndBalance")) {
        clearPointAndBalance();
    } else if (type == QLatin1String("totalDiscount")) {
        return Relayout;
    }
    return Update;
}

void ECConsumeSettlementViewModel::applyCustomer(const QVariant &obj)
{
    std::optional<ECSettlementSelectCustomerModel> customer;
    // A value of another type, or none, means no customer: the id is removed and membership goes
    // off.
    if (obj.metaType() == QMetaType::fromType<ECSettlementSelectCustomerModel>())
        customer = obj.value<ECSettlementSelectCustomerModel>();
    m_requestModel.ecBizWid = customer ? std::optional<qint64>(customer->wid) : std::nullopt;
    m_responseModel.customerInfo = customer;
    // The customer's own guide is taken only while the last answer names none. For a customer
    // bound to guide 7, guideWidId then becomes 7.
    if (customer && !m_responseModel.guideInfo && customer->bindGuide)
        applyGuide(customer->guideWid);
    m_requestModel.discountInfo = ECConsumeSettlementParamsDiscountInfoModel();
    m_requestModel.consumeBizInfo.consumeDiscountInfo.useMembership = customer.has_value();
    m_requestModel.consumeBizInfo.consumeDiscountInfo.enableUseCoupon = true;
}

void ECConsumeSettlementViewModel::applyGuide(qint64 wid)
{
    // Zero means no guide, and toLongLong also gives 0 for a value that is not a number. 7 gives
    // id 7 and true, 0 gives no id and false.
    m_requestModel.consumeBizInfo.guideWidId = wid > 0 ? std::optional<qint64>(wid) : std::nullopt;
    m_requestModel.consumeBizInfo.isSelectGuide = wid > 0;
}

void ECConsumeSettlementViewModel::applyCoupon(const QString &code)
{
    ECConsumeSettlementParamsDiscountInfoModel &discounts = m_requestModel.discountInfo;
    m_requestModel.consumeBizInfo.consumeDiscountInfo.enableUseCoupon = !code.isEmpty();
    if (!code.isEmpty()) {
        discounts.usedCouponList = {ecConsumeCodeOnly(code)};
        discounts.usedCouponCodeList.clear();
    } else {
        const auto &valid = m_responseModel.paymentInfo.validCouponList;
        const bool anySelected =
            std::any_of(valid.begin(), valid.end(), [](const ECOBCouponListModel &coupon) { return coupon.isSelected; });
        // With no coupon selected in the last answer there is none to take off, so points and
        // balance stay.
        if (!anySelected)
            return;
        discounts.usedCouponList.clear();
    }
    clearPointAndBalance();
}

void ECConsumeSettlementViewModel::applyCode(const QString &code)
{
    ECConsumeSettlementParamsDiscountInfoModel &discounts = m_requestModel.discountInfo;
    QList<ECOBCouponListModel> codes;
    if (!code.isEmpty()) {
        codes = {ecConsumeCodeOnly(code)};
        discounts.usedCouponList.clear();
        // A typed code and a chosen coupon exclude each other: code A1 after coupon C9 leaves only
        // A1 and turns coupons off.
        m_requestModel.consumeBizInfo.consumeDiscountInfo.enableUseCoupon = false;
    } else {
        // Emptying a code that was not applied must not turn coupons back on or drop points and
        // balance.
        if (discounts.usedCouponCodeList.isEmpty())
            return;
        m_requestModel.consumeBizInfo.consumeDiscountInfo.enableUseCoupon = true;
    }
    discounts.usedCouponCodeList = codes;
    clearPointAndBalance();
}

void ECConsumeSettlementViewModel::clearPointAndBalance()
{
    m_requestModel.discountInfo.usedPoint = ECDecimal();
    m_requestModel.discountInfo.usedBalance = ECDecimal();
}

ECSettlementOrderParamsModel ECConsumeSettlementViewModel::wrapperOrderParamsModel() const
{
    ECSettlementOrderParamsModel params;
    // Amount and key come from the last accepted answer, not from the request, so an edit still
    // unanswered is not in the order.
    params.orderAmount = m_responseModel.orderAmount.toString();
    params.sceneSource = 2;
    params.bizLineType = 3;
    params.confirmOrderKey = m_responseModel.confirmOrderKey;
    params.channelType = QStringLiteral("9");
    ECSettlementOrderConsumeCommitRequestVOModel consume;
    consume.orderEntrance = 4;
    consume.comment = m_responseModel.notes;
    params.consumeBizRequest = consume;
    ECSettlementOrderCashierBizRequestModel cashier;
    // The first test guards the read: without a customer the result is false.
    cashier.isValidPointAndBalance = m_responseModel.customerInfo && m_responseModel.customerInfo->sourceType == 1;
    params.cashierBizRequest = cashier;
    params.isHiddenCancelPayment = true;
    return params;
}

#include "moc_ECConsumeSettlementViewModel.cpp"
