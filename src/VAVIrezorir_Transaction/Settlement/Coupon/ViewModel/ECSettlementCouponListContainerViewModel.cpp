/*
 * Holds the state of the coupon choice: the usable and unusable coupons, the ones in use, and the
 * last selection the server accepted. A tap changes the used list locally, then a preview request
 * sends it, and the answer replaces all the lists or a failure restores the accepted selection.
 * sourceFrom chooses between the consume and the billing flow, which build and read different
 * models. Each preview takes a ticket, and answers to anything but the latest are dropped. The
 * first request differs from later ones, so building parameters changes state.
 */
#include "ECSettlementCouponListContainerViewModel.h"
#include "ECCartSession.h"
#include "ECChangeRequest.h"

#include "ECConsumeSettlementRequestModel.h"
#include "ECConsumeSettlementResponseModel.h"
#include "ECService.h"
#include "ECOBSettlementService.h"
#include "ECOpenBillSettlementRequestModel.h"
#include "ECSettlementDeductionAmounts.h"
#include "QNModelMapper.h"
#include "QNSVP.h"
#include "QNString.h"

#include <QPointer>

ECSettlementCouponListContainerViewModel::ECSettlementCouponListContainerViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QVariant ECSettlementCouponListContainerViewModel::usedCouponListVariant() const
{
    QVariantList list;
    for (const auto &coupon : usedCouponList)
        list.append(QVariant::fromValue(coupon));
    return list;
}

void ECSettlementCouponListContainerViewModel::setUsedCouponListVariant(const QVariant &list)
{
    // Cleared first, so a null or unsuitable value ends as an empty selection.
    usedCouponList.clear();
    if (list.canConvert<QList<ECOBCouponListModel>>() && list.metaType() == QMetaType::fromType<QList<ECOBCouponListModel>>()) {
        usedCouponList = list.value<QList<ECOBCouponListModel>>();
        return;
    }
    // Records as the deduction block hands them, or their JSON objects from elsewhere.
    const QVariantList items = list.toList();
    // A list may mix records and maps; an item that is neither is skipped.
    for (const QVariant &item : items) {
        if (item.metaType() == QMetaType::fromType<ECOBCouponListModel>())
            usedCouponList.append(item.value<ECOBCouponListModel>());
        else if (item.canConvert<QVariantMap>())
            usedCouponList.append(QNModelMapper::map<ECOBCouponListModel>(item.toMap()));
    }
}

// Changes the selection locally only; the caller still has to request a preview. With a limit of 3
// and A, B, C in use, an unselected D gives Full and changes nothing, while B is taken out and
// leaves A and C. With a limit of 1, Full is never returned: a new coupon replaces the old one,
// and tapping the used one clears the list.
ECSettlementCouponListContainerViewModel::TapResult
ECSettlementCouponListContainerViewModel::tapCoupon(const ECOBCouponListModel &coupon)
{
    const int most = superposableCouponNum;
    if (usedCouponList.size() == most && most > 1 && !coupon.isSelected)
        return TapResult::Full;
    // Coupons are matched by code, since the tapped record and the used one are separate copies
    // whose other fields may differ.
    const auto sameCode = [&coupon](const ECOBCouponListModel &used) { return used.code == coupon.code; };
    if (std::any_of(usedCouponList.cbegin(), usedCouponList.cend(), sameCode)) {
        usedCouponList.removeIf(sameCode);
    } else if (most <= 1) {
        usedCouponList = {coupon};
    } else {
        usedCouponList.append(coupon);
    }
    // Renumbered after every change so that removals leave no gap: taking B out of A, B, C turns
    // C's order from 2 into 1.
    for (qsizetype i = 0; i < usedCouponList.size(); ++i)
        usedCouponList[i].order = int(i);
    return TapResult::Changed;
}

// Expects the usable and unusable lists to be filled already, as the titles count them.
void ECSettlementCouponListContainerViewModel::readyForDataSource()
{
    titlesList = {QStringLiteral("可用券(%1)").arg(validCouponList.size()),
                  QStringLiteral("不可用券(%1)").arg(invalidCouponList.size())};
    // When the answer names no used coupons, those marked as selected among the usable ones stand
    // in. They also become the accepted selection, so a later failure falls back to what is shown.
    // A list that is not empty is left alone.
    if (usedCouponList.isEmpty()) {
        QList<ECOBCouponListModel> marked;
        for (const auto &coupon : std::as_const(validCouponList)) {
            if (coupon.isSelected)
                marked.append(coupon);
        }
        if (!marked.isEmpty()) {
            usedCouponList = marked;
            preInputCouponList = marked;
        }
    }
}

QString ECSettlementCouponListContainerViewModel::getFullDiscountInfoWithCouponCount(qsizetype count,
                                                                                   double totalDiscount) const
{
    if (count <= 0)
        return QString();
    const QString sign = ECCartSession::currencySignOf(cartSession.get());
    return QStringLiteral("按顺序计算优惠金额，已选%1张，优惠%2%3")
        .arg(count)
        .arg(sign, QNString::formatAmountWithoutZero(totalDiscount));
}

// The "code" entry is the first coupon's code for a consume and the whole list of records for
// billing. With nothing selected the entry is absent, so a receiver must test for it.
QVariantMap ECSettlementCouponListContainerViewModel::confirmResult() const
{
    QVariantMap result{{QStringLiteral("type"), QStringLiteral("coupon")}};
    if (usedCouponList.isEmpty())
        return result;
    if (sourceFrom == 1)
        result.insert(QStringLiteral("code"), usedCouponList.constFirst().code);
    else
        result.insert(QStringLiteral("code"), QVariant::fromValue(usedCouponList));
    return result;
}

// Not a plain getter: it marks the first load as done and uses up the error flag, so call it once
// for each request that is really sent.
QVariantMap ECSettlementCouponListContainerViewModel::nextRequestParams()
{
    if (sourceFrom == 1)
        return nextConsumeRequestParams();
    // If the stored request cannot be read, a default one is used and the preview still goes out.
    ECOpenBillSettlementRequestModel request =
        ECOpenBillSettlementRequestModel::fromJson(QJsonObject::fromVariantMap(commonRequestModel))
            .value_or(ECOpenBillSettlementRequestModel());
    if (!isUpdateLoad) {
        // The first preview shows the page's own pricing.
        isUpdateLoad = true;
        return request.toJson().toVariantMap();
    }
    // Tells the server whether coupons are declined. With coupons in use the coupon type is taken
    // off the list. After a refusal the whole list is emptied once, and the flag is reset. With
    // none in use otherwise, the coupon type is added, but not twice.
    QList<qint64> &declined = request.unusedActivityList;
    if (!usedCouponList.isEmpty()) {
        declined.removeAll(kCouponActivityType);
    } else if (isCouponError) {
        isCouponError = false;
        declined.clear();
    } else if (!declined.contains(kCouponActivityType)) {
        declined.append(kCouponActivityType);
    }
    request.discountInfo.usedCouponList = usedCouponList;
    // The records carry the selection, so codes left from the stored request must not go along
    // with them. Points and balance are reset as well, so the stored amounts are not sent with a
    // changed selection.
    request.discountInfo.usedCouponCodeList.clear();
    request.discountInfo.usedPoint = ECDecimal();
    request.discountInfo.usedBalance = ECDecimal();
    return request.toJson().toVariantMap();
}

bool ECSettlementCouponListContainerViewModel::applyOpenBillAnswer(const ECOBSettlementTotalModel &answer,
                                                                   QString *refusal)
{
    const ECOBPaymentInfoModel &payment = answer.paymentInfo;
    const ECOBDiscountActivityValidResultModel &check = payment.discountActivityValidResult;
    // Only a failed check of type 3 counts as a coupon refusal. It empties the current and the
    // accepted selection, so there is nothing to fall back to, and leaves the usable and unusable
    // lists alone. A failed check of another type goes on as a normal answer.
    if (!check.validSuccess && check.validBizType == 3) {
        usedCouponList.clear();
        preInputCouponList.clear();
        isCouponError = true;
        if (refusal)
            *refusal = check.validBizInfoText().value_or(QStringLiteral("优惠券异常"));
        return false;
    }
    validCouponList = payment.validCouponList;
    invalidCouponList = payment.invalidCouponList;
    usedCouponList = payment.inputCouponList;
    preInputCouponList = payment.inputCouponList;
    // Must come after the lists are set and before the summary, because it may fill
    // usedCouponList, whose size the summary states.
    readyForDataSource();
    couponDiscountAmount = payment.discountInfo.couponDiscountAmount.toDouble();
    discountInfoText = getFullDiscountInfoWithCouponCount(usedCouponList.size(), couponDiscountAmount);
    const qint64 most = payment.superposableCouponNum.value_or(0);
    // A missing, zero or negative limit becomes 1, which makes a tap replace the coupon. 3 stays
    // 3, and 5000 is cut to 1000, so the number fits an int.
    superposableCouponNum = most > 0 ? int(qMin<qint64>(most, 1000)) : 1;
    return true;
}

void ECSettlementCouponListContainerViewModel::requestCouponListInfoWithCompletionBlock(
    std::function<void(bool success)> completion)
{
    // Reset only here, at the start of a round. The repeat after a refusal calls sendPreview
    // directly, so that it still finds the flag set.
    m_retriedAfterRefusal = false;
    sendPreview(std::move(completion));
}

QVariantMap ECSettlementCouponListContainerViewModel::nextConsumeRequestParams()
{
    ECConsumeSettlementRequestModel request =
        ECConsumeSettlementRequestModel::fromJson(QJsonObject::fromVariantMap(commonRequestModel))
            .value_or(ECConsumeSettlementRequestModel());
    // The first consume preview drops the stored coupon codes but leaves the rest of the request
    // as it was given, including points and balance.
    if (!isUpdateLoad) {
        isUpdateLoad = true;
        request.discountInfo.usedCouponCodeList.clear();
        return request.toJson().toVariantMap();
    }
    // A consume turns coupons off with this switch, where billing uses the list of declined
    // activities.
    request.consumeBizInfo.consumeDiscountInfo.enableUseCoupon = !usedCouponList.isEmpty();
    request.discountInfo.usedCouponList = usedCouponList;
    request.discountInfo.usedCouponCodeList.clear();
    request.discountInfo.usedPoint = ECDecimal();
    request.discountInfo.usedBalance = ECDecimal();
    return request.toJson().toVariantMap();
}

// Same order of steps as for billing, but no refusal is looked for, so this path has no second
// try.
void ECSettlementCouponListContainerViewModel::applyConsumeAnswer(const ECConsumeSettlementResponseModel &answer)
{
    const ECConsumeSettlementPaymentInfoModel &payment = answer.paymentInfo;
    validCouponList = payment.validCouponList;
    invalidCouponList = payment.invalidCouponList;
    usedCouponList = payment.inputCouponList;
    preInputCouponList = payment.inputCouponList;
    readyForDataSource();
    couponDiscountAmount = payment.discountInfo.couponDiscountAmount.toDouble();
    discountInfoText = getFullDiscountInfoWithCouponCount(usedCouponList.size(), couponDiscountAmount);
    // A consume takes one coupon.
    superposableCouponNum = 1;
}

void ECSettlementCouponListContainerViewModel::sendConsumePreview(std::function<void(bool success)> completion)
{
    const QVariantMap params = nextRequestParams();
    // Makes every earlier request out of date. The completion of a superseded request is not
    // called, so a caller must not count on one call for each request.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSettlementCouponListContainerViewModel> self(this);
    // The confirm order's only record is its own answer: a lost one is asked again as the same action.
    ECCartSession::sendReplayedChange(
        this, QNChangeRoute{"ZODud.consume.updateOrInitConsumeConfirmOrder"}, requestVCName(), params,
        [self, generation, completion](const QNResponse &response, bool) {
            if (!self || !generation.isLatest())
                return;
            const auto answer = ECConsumeSettlementResponseModel::fromData(response.data);
            if (!answer) {
                // A malformed answer keeps the last accepted selection.
                self->usedCouponList = self->preInputCouponList;
                QNSVP::showSVPWithType(2, QStringLiteral("优惠券信息异常"), 2.0, true, nullptr);
                if (completion)
                    completion(false);
                return;
            }
            self->applyConsumeAnswer(*answer);
            if (completion)
                completion(true);
        },
        [self, generation, completion](const QNResponse &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // The tap had already changed the list before sending; this returns it to the last
            // selection the server accepted.
            self->usedCouponList = self->preInputCouponList;
            if (completion)
                completion(false);
        });
}

void ECSettlementCouponListContainerViewModel::sendPreview(std::function<void(bool success)> completion)
{
    if (sourceFrom == 1) {
        sendConsumePreview(std::move(completion));
        return;
    }
    QVariantMap params = nextRequestParams();
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSettlementCouponListContainerViewModel> self(this);
    ECOBSettlementService(cartSession).updateSettlementInfoWithParams(
        params, requestVCName(),
        [self, generation, completion](const ECOBSettlementTotalModel &answer) {
            if (!self || !generation.isLatest())
                return;
            QString refusal;
            // On success the answer is already stored when the completion runs, so the caller can
            // read the lists straight away.
            if (self->applyOpenBillAnswer(answer, &refusal)) {
                if (completion)
                    completion(true);
                return;
            }
            QNSVP::showSVPWithType(2, refusal, 2.0, true, nullptr);
            // Asked again once without coupons; a second refusal of that ends the round as a
            // failure rather than asking without end.
            if (self->m_retriedAfterRefusal) {
                // Without this the next round would start with the error flag still set and send
                // an emptied list of declined activities.
                self->isCouponError = false;
                if (completion)
                    completion(false);
                return;
            }
            self->m_retriedAfterRefusal = true;
            // The refusal has left the used list empty and the error flag set, so this request
            // carries no coupons and no declined activities. It takes a new ticket and keeps the
            // same completion, which therefore runs once the repeat is settled.
            self->sendPreview(completion);
        },
        [self, generation, completion](const std::optional<QString> &message) {
            // The message needs nothing from this object, so it is shown before the checks; the
            // rollback and the completion belong to the latest request only.
            if (message)
                QNSVP::showSVPWithType(2, *message, 2.0, true, nullptr);
            if (!self || !generation.isLatest())
                return;
            self->usedCouponList = self->preInputCouponList;
            if (completion)
                completion(false);
        });
}

#include "moc_ECSettlementCouponListContainerViewModel.cpp"
