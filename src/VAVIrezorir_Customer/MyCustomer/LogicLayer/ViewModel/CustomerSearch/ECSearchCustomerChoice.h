#pragma once
// The rules of the search result list's choice and of its coupon send's answer, apart from the
// widgets: the chosen customers rebuilt from the rows after each tap (list order, at most 20)
// and what the user is told about a batch coupon send. No state; main thread (rows are shared
// objects the pages hold).

#include "ECMyCustomerPageListModel.h"

#include <QString>

class ECSearchCustomerChoice
{
public:
    static constexpr int kMaxChosen = 20;

    // Rebuilds `chosen` from the loaded rows in list order: every row marked chosen, up to the
    // 20th; a marked row past the 20th goes back to unchosen. Rows in `chosen` that are marked
    // unchosen leave it; rows of no check box are left alone. True when a row had to go back,
    // so the page shows "最多选择 20 个客户".
    static bool rebuild(const ECMyCustomerRows &rows, ECMyCustomerRows &chosen);

    // What the page shows after a batch coupon send that the server accepted.
    struct CouponSendOutcome
    {
        enum class Kind {
            Toast,        // only the toast `message` (over the limits)
            TaskAlert,    // background task: the button opens the task record centre
            DoneAlert,    // sent at once
        };
        enum class Next {
            Nothing,
            OpenTaskRecords,   // "ECTaskRecordCenterController"
            PopToRoot,
            OpenFailedList,    // "ECSendCouponsFailedListController" with the failed sends
        };
        Kind kind = Kind::Toast;
        QString title;
        QString message;
        QString confirmTitle;
        qint64 confirmType = 0;
        Next next = Next::Nothing;
    };
    static CouponSendOutcome couponSendOutcome(qint64 successCount, qint64 failedCount, bool isAsync,
                                               qint64 sendCouponErrorCode);
    // The task-mode send's alert message, "成功%@张，失败%@张", with the answer's texts.
    static QString appointCouponMessage(const QString &success, const QString &fail);
};
