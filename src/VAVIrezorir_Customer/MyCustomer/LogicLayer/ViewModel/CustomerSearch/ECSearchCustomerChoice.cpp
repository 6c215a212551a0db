/*
 * Rebuilds the chosen customers from the marks on the loaded rows and builds the coupon send's
 * result text.
 */
#include "ECSearchCustomerChoice.h"

bool ECSearchCustomerChoice::rebuild(const ECMyCustomerRows &rows, ECMyCustomerRows &chosen)
{
    bool overLimit = false;
    int counter = 0;
    for (const ECMyCustomerRow &row : rows) {
        if (!row)
            continue;
        if (row->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen) {
            // Taken out first, then appended: no row stands twice and the chosen rows follow the
            // list. With 21 marked rows, the 21st is unmarked.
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

QString ECSearchCustomerChoice::appointCouponMessage(const QString &success, const QString &fail)
{
    // Both texts go in at once, so a "%2" inside the first is not replaced.
    return QStringLiteral("成功%1张，失败%2张").arg(success, fail);
}
