#pragma once
// Tapping a row of a recycling table (QNTableView) by its index path through real input, as a
// user taps it: the row must exist, is brought into view when it is not (as a scroll would),
// and the tap lands on the row's centre once that point can be reached. A failure is recorded at
// the calling line; the function returns false after one.
//
//     QN_TAP_ROW(page->tableView(), {0, 2});   // in a test function (ends it on failure)
//
// Also what the table's empty view says, as a user reads it.

#include "QNIndexPath.h"

#include <QString>

class QNTableView;

namespace QNTestTable {
[[nodiscard]] bool tapRow(QNTableView *table, QNIndexPath indexPath,
                          const char *file = __builtin_FILE(), int line = __builtin_LINE());
// The first text a visible label of the table's empty view shows; empty while that view is not
// shown.
QString emptyText(const QNTableView *table);
} // namespace QNTestTable

#define QN_TAP_ROW(...) do { if (!QNTestTable::tapRow(__VA_ARGS__)) return; } while (false)
