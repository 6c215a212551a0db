#pragma once
// The rules of the search result list's choice, apart from the widgets: the chosen customers
// rebuilt from the rows after each tap (list order, at most 20), and the task-mode coupon
// send's message. No state; main thread (rows are shared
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

    // The task-mode send's alert message, "成功%@张，失败%@张", with the answer's texts.
    static QString appointCouponMessage(const QString &success, const QString &fail);
};
