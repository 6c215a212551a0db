#pragma once
// Reading and comparing the amounts of a confirm-order answer for the deduction block and its
// pickers. The device only formats and compares what the server sent: comparisons run on the
// exact decimal value, never through a binary float, so a limit of 3000.01 is never taken for
// 3000. Stateless; any thread.

#include "ECDecimal.h"

#include <QString>

#include <optional>

namespace ECSettlementDeductionAmounts {

// -1, 0 or 1 as the decimal number `a` is below, equal to or above `b`; none when either is no
// plain decimal number.
std::optional<int> compareDecimalText(const QString &a, const QString &b);
// Whether `text` is a plain decimal number as compareDecimalText() reads one.
bool isDecimalText(const QString &text);
// The amount with exactly two decimals, C-locale printf rounding ("0.00" when absent).
QString twoDecimals(const ECDecimal &value);
// The currency sign followed by two decimals.
QString currencyAmount(const QString &sign, const ECDecimal &value);
// Whether the server sent an amount above 0.
inline bool isPositive(const ECDecimal &value) { return value.isSet() && value.isPositive(); }
// A whole number of points as text ("3000"); fractions are cut toward zero.
QString wholeNumber(const ECDecimal &value);

} // namespace ECSettlementDeductionAmounts
