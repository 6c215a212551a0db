/*
 * Picks one message for a batch result by testing its fields in turn and returning at the first
 * match, so the limit code outranks the background flag, and the flag outranks the failure count.
 * The alerts' buttons act after present() has returned, so their handlers carry a weak page
 * pointer and a copy of the failures instead of the result itself.
 */
#include "ECBatchSendCouponsResultAlert.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECAlertController.h"
#include "ECSendCouponsFailedListController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QPointer>
#include <QVariantList>
#include <QWidget>

namespace {
constexpr qint64 kResultOutlinedButton = 1;
constexpr qint64 kResultFilledButton = 2;
} // namespace

void ECBatchSendCouponsResultAlert::present(QWidget *page, const ECBatchSendCouponsDataModel &result)
{
    if (result.sendCouponErrorCode == ECBatchSendCouponsDataModel::OverLimits) {
        QNSVP::showSVPWithType(1, QStringLiteral("超过客户和优惠券数量上限"), 2, true, {});
        return;
    }
    // By the time a button is tapped the page may be destroyed; the pointer is then null and the
    // tap opens nothing.
    QPointer<QWidget> from(page);
    if (result.isAsync) {
        // This changes only the texts; the button leads to the task records either way.
        const bool full = result.sendCouponErrorCode == ECBatchSendCouponsDataModel::TooManyTasks;
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            full ? QStringLiteral("温馨提示") : QStringLiteral("任务发起成功"),
            full ? QStringLiteral("当前进行的发券任务已达上限，\n请稍后重试")
                 : QStringLiteral("当前任务数量过大\n 请稍后至任务列表查看处理结果"),
            QStringLiteral("查看任务"), kResultFilledButton, true, [from](qint64) {
                if (from)
                    CTMediator_VAVIrezorir_Customer::goToTaskRecordCenter(from);
            });
        alert->show();
        return;
    }
    if (result.failedCount > 0) {
        // Converted now, because `result` is a reference that need not outlive this call; the
        // handler keeps the finished list by value.
        QVariantList failures;
        for (const ECBatchSendCouponsFailureAsyncIssueCouponVoModel &failure : result.failureAsyncIssueCouponVoList)
            failures.append(QNModelMapper::toJson(failure).toVariantMap());
        ECAlertController *alert = ECAlertController::alertControllerWithTitle(
            QStringLiteral("操作完成"),
            QStringLiteral("赠送优惠券成功（%1）失败（%2)").arg(result.successCount).arg(result.failedCount),
            QStringLiteral("查看明细"), kResultOutlinedButton, true, [from, failures](qint64) {
                if (from)
                    ECSendCouponsFailedListController::open(from, {failures});
            });
        alert->show();
        return;
    }
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("操作完成"), QStringLiteral("优惠券赠送成功"), QStringLiteral("确认"), kResultFilledButton, true,
        [from](qint64) {
            // Without a page, or without a navigation around it, the stack stays as it is.
            if (QNNavigationViewController *navigation = from ? QNNavigationViewController::navigationControllerOf(from) : nullptr)
                navigation->popToRootViewControllerAnimated(true);
        });
    alert->show();
}
