#include "ECSearchCustomerChoice.h"

bool ECSearchCustomerChoice::rebuild(const ECMyCustomerRows &rows, ECMyCustomerRows &chosen)
{
    bool overLimit = false;
    int counter = 0;
    for (const ECMyCustomerRow &row : rows) {
        if (!row)
            continue;
        if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen) {
            chosen.removeAll(row);
            ++counter;
            if (counter > kMaxChosen) {
                overLimit = true;
                row->selectBtnStatus = ECMyCustomerPageListModel::SelectOffered;
                continue; // the row just taken back is not appended
            }
            chosen.append(row);
        } else if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectOffered) {
            chosen.removeAll(row);
        }
    }
    return overLimit;
}

ECSearchCustomerChoice::CouponSendOutcome ECSearchCustomerChoice::couponSendOutcome(qint64 successCount,
                                                                                  qint64 failedCount, bool isAsync,
                                                                                  qint64 sendCouponErrorCode)
{
    using Outcome = CouponSendOutcome;
    Outcome outcome;
    if (sendCouponErrorCode == 2) {
        outcome.kind = Outcome::Kind::Toast;
        outcome.message = QStringLiteral("超过客户和优惠券数量上限");
        return outcome;
    }
    if (isAsync) {
        outcome.kind = Outcome::Kind::TaskAlert;
        if (sendCouponErrorCode == 1) {
            outcome.title = QStringLiteral("温馨提示");
            outcome.message = QStringLiteral("当前进行的发券任务已达上限，\n请稍后重试");
        } else if (sendCouponErrorCode == 0) {
            outcome.title = QStringLiteral("任务发起成功");
            outcome.message = QStringLiteral("当前任务数量过大\n 请稍后至任务列表查看处理结果");
        }
        outcome.confirmTitle = QStringLiteral("查看任务");
        outcome.confirmType = 2;
        outcome.next = Outcome::Next::OpenTaskRecords;
        return outcome;
    }
    outcome.kind = Outcome::Kind::DoneAlert;
    outcome.title = QStringLiteral("操作完成");
    if (failedCount > 0) {
        outcome.message = QStringLiteral("赠送优惠券成功（%1）失败（%2)").arg(successCount).arg(failedCount);
        outcome.confirmTitle = QStringLiteral("查看明细");
        outcome.confirmType = 1;
        outcome.next = Outcome::Next::OpenFailedList;
    } else {
        outcome.message = QStringLiteral("优惠券赠送成功");
        outcome.confirmTitle = QStringLiteral("确认");
        outcome.confirmType = 2;
        outcome.next = Outcome::Next::PopToRoot;
    }
    return outcome;
}

QString ECSearchCustomerChoice::appointCouponMessage(const QString &success, const QString &fail)
{
    return QStringLiteral("成功%1张，失败%2张").arg(success, fail);
}
