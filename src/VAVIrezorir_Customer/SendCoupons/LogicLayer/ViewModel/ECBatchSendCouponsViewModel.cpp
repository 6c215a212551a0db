/*
 * Keeps the user's choice of coupons within its limits and turns it into three requests. Both
 * sends read couponList, a copy that fillCouponList makes, and share m_sending, so one blocks the
 * other until its answer arrives. The QR code request reads the chosen rows directly and goes by
 * its own tickets instead, where a newer request replaces an older one. Callbacks hold a QPointer
 * and do nothing once the view model is gone.
 */
#include "ECBatchSendCouponsViewModel.h"
#include "ECChangeRequest.h"

#include "AMUserInfoModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
constexpr QNChangeRoute kBatchSendCouponApi{"VAVIrezorir.customer.batchSendCoupon"};
constexpr QNChangeRoute kAppointSendApi{"ZODud.guideTask.sendAppointCustomerMsgNew"};
const QString kFaceSendQrCodePath = QStringLiteral("ec/guideCoupon/getGuideSendCouponsQrCode");
constexpr int kFaceSendOperationSource = 3;
const QString kBatchSendUnreadable = QStringLiteral("赠送结果无法识别，请到任务记录中查看");
constexpr int kAppointCouponMsgType = 3;
} // namespace

ECBatchSendCouponsViewModel::ECBatchSendCouponsViewModel(QObject *parent) : QNBaseViewModel(parent) {}

qint64 ECBatchSendCouponsViewModel::couponsNum() const
{
    qint64 total = 0;
    for (const ECSendCouponsRow &coupon : m_selectCouponsMArr) {
        // Null entries are tolerated in the chosen list and count for nothing here.
        if (coupon)
            total += coupon->checkNumber;
    }
    return total;
}

qint64 ECBatchSendCouponsViewModel::couponsClassNum() const
{
    return m_selectCouponsMArr.size();
}

// Expects the row to hold its new count already. Rows are matched as shared objects, not by
// template id, so the caller must pass the same object each time. False leaves the chosen list
// unchanged, but the row still holds the refused count.
bool ECBatchSendCouponsViewModel::changeCouponsNumEventWithModel(const ECSendCouponsRow &model)
{
    if (!model)
        return false;
    const bool chosen = m_selectCouponsMArr.contains(model);
    if (model->isAddCoupons) {
        // A chosen coupon's new count is already part of the total.
        const qint64 limit = chosen ? kMaxCoupons + 1 : kMaxCoupons;
        // The total must end at 100 at most. A chosen coupon raised so that the sum reads 100
        // passes, and 101 is refused. A coupon not yet chosen is missing from the sum, so 99 lets
        // it in with a count of 1 and 100 refuses it.
        if (couponsNum() >= limit) {
            QNSVP::showSVPWithType(2, QStringLiteral("最多选择100张优惠券"), 2, true, nullptr);
            return false;
        }
        // Only a new kind can break this limit: with 10 kinds chosen, raising one of them still
        // passes.
        if (m_selectCouponsMArr.size() >= kMaxCouponKinds && !chosen) {
            QNSVP::showSVPWithType(2, QStringLiteral("最多选择10个优惠券"), 2, true, nullptr);
            return false;
        }
        if (!chosen)
            m_selectCouponsMArr.append(model);
    } else if (model->checkNumber <= 0 && chosen) {
        // A decrease is never refused; the coupon leaves the choice only when its count reaches 0.
        m_selectCouponsMArr.removeAll(model);
    }
    return true;
}

// Replaces the list with the counts as they are now. Later stepper changes do not reach
// couponList, so it has to be filled again before each send.
void ECBatchSendCouponsViewModel::fillCouponList(const ECSendCouponsRows &coupons)
{
    couponList.clear();
    for (const ECSendCouponsRow &coupon : coupons) {
        if (!coupon || coupon->checkNumber <= 0)
            continue;
        couponList.append(QVariantMap{{QStringLiteral("cardTemplateId"), coupon->couponTemplateId},
                                      {QStringLiteral("number"), coupon->checkNumber}});
    }
}

// An explicit bizType wins over the user's role: 1 gives 945 even for a guide, and another nonzero
// value such as 2 gives 944. Only 0 falls back to store.isGuide.
int ECBatchSendCouponsViewModel::acquireChannel() const
{
    if (bizType == 1)
        return kStoreChannel;
    if (bizType != 0)
        return kGuideChannel;
    return store.isGuide ? kGuideChannel : kStoreChannel;
}

void ECBatchSendCouponsViewModel::batchIssueCouponSuccessBlock(BatchSuccessBlock successBlock, ErrorBlock errorBlock)
{
    // A dropped call runs neither block, so a caller must not wait for one; isSending tells
    // beforehand.
    if (m_sending)
        return;
    QVariantList wids;
    for (qint64 wid : std::as_const(widList))
        wids.append(wid);
    QVariantList coupons;
    for (const QVariantMap &coupon : std::as_const(couponList))
        coupons.append(coupon);
    QVariantMap params{{QStringLiteral("couponBatchIssueNumVoList"), coupons},
                       {QStringLiteral("issueWidList"), wids},
                       {QStringLiteral("acquireChannel"), acquireChannel()}};
    // Zero stands for no guide and, below, no task; the key is then left out rather than sent as
    // 0.
    if (guidewid != 0)
        params.insert(QStringLiteral("gwid"), guidewid);
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    // Set before the post and cleared in both callbacks. A new way out of either callback must
    // clear it too, or every later send of this view model is dropped.
    m_sending = true;
    QPointer<ECBatchSendCouponsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kBatchSendCouponApi, requestVCName(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Cleared before the blocks run, so a block may start the next send at once.
            self->m_sending = false;
            // A result that is no object cannot say what was sent: never shown as a success.
            if (!response.data.isObject()) {
                PZToastPresenter::makeToastWithMessage(kBatchSendUnreadable);
                if (errorBlock)
                    errorBlock(kBatchSendUnreadable);
                return;
            }
            const auto result = QNModelMapper::map<ECBatchSendCouponsDataModel>(response.data.toObject());
            if (successBlock)
                successBlock(result);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_sending = false;
            if (errorBlock)
                errorBlock(response.message);
        },
        // No page reads a send back: a lost answer is asked for again under its id.
        ECChangeRequest::OnLostAnswer::AskAgain);
}

// Carries no customer list, so widList, guidewid and bizType have no effect here. A task is named
// only by cyclicQuestId.
void ECBatchSendCouponsViewModel::batchIssueCouponForAppointCustomerSuccessBlock(AppointSuccessBlock successBlock,
                                                                                ErrorBlock errorBlock)
{
    if (m_sending)
        return;
    QVariantList coupons;
    for (const QVariantMap &coupon : std::as_const(couponList)) {
        // Same coupons under this request's own key names: cardTemplateId 7 with number 2 becomes
        // couponId 7 with couponNum 2.
        coupons.append(QVariantMap{{QStringLiteral("couponId"), coupon.value(QStringLiteral("cardTemplateId"))},
                                   {QStringLiteral("couponNum"), coupon.value(QStringLiteral("number"))}});
    }
    // The guide is the signed-in user, not guidewid; without a stored user the key is still sent,
    // with empty text.
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    QVariantMap params{{QStringLiteral("guiderWid"), user ? user->wid : QString()},
                       {QStringLiteral("msgType"), kAppointCouponMsgType},
                       {QStringLiteral("dataId"), QString()},
                       {QStringLiteral("couponList"), coupons}};
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    m_sending = true;
    QPointer<ECBatchSendCouponsViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        kAppointSendApi, requestVCName(), params,
        [self, successBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_sending = false;
            // The response is passed on without a look at its data, so the page has to check
            // whatever it reads from it.
            if (successBlock)
                successBlock(response);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            self->m_sending = false;
            if (errorBlock)
                errorBlock(response.message);
        },
        // No page reads a send back: a lost answer is asked for again under its id.
        ECChangeRequest::OnLostAnswer::AskAgain);
}

// Works from the chosen rows as they stand, so fillCouponList need not run first, and a send on
// its way does not hold it back.
void ECBatchSendCouponsViewModel::getGuideSendCouponsQrCodeCycliQuestID(qint64 questId, qint64 tapType,
                                                                        std::function<void(bool)> successBlock,
                                                                        ErrorBlock errorBlock)
{
    QVariantList coupons;
    for (const ECSendCouponsRow &coupon : std::as_const(m_selectCouponsMArr)) {
        if (!coupon)
            continue;
        coupons.append(QVariantMap{{QStringLiteral("cardTemplateId"), coupon->couponTemplateId},
                                   {QStringLiteral("number"), coupon->checkNumber}});
    }
    QVariantMap params{{QStringLiteral("couponBatchIssueNumVoList"), coupons},
                       {QStringLiteral("operationSource"), kFaceSendOperationSource}};
    bool isNumber = false;
    // guideWid is text while the request takes a number; text that does not convert leaves the key
    // out.
    const qint64 guide = store.guideWid.toLongLong(&isNumber);
    if (isNumber)
        params.insert(QStringLiteral("guiderWid"), guide);
    if (questId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), questId);
    if (tapType != 0)
        params.insert(QStringLiteral("tabType"), tapType);
    // Each call makes earlier tickets stale. When a second request follows a first, the first
    // one's answer runs neither block, whichever arrives first.
    const QNLatestRequest::Ticket generation = m_qrRequests.next();
    QPointer<ECBatchSendCouponsViewModel> self(this);
    ECService::postWithUrl(
        kFaceSendQrCodePath, requestVCName(), params,
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The codes of their kinds; anything else is told and no code is shown.
            if (!QNModelShape::readable<ECFaceSendDataModel>(response.data)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("二维码数据有误，请稍后重试"));
                return;
            }
            // Assigned only after the shape check, so a failed request leaves the earlier codes in
            // place.
            self->qrCodes = QNModelMapper::map<ECFaceSendDataModel>(response.data.toObject()).qrCodes;
            if (successBlock)
                successBlock(true);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECBatchSendCouponsViewModel.cpp"
