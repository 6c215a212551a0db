#pragma once
// Reading and comparing the amounts of a confirm-order answer for the deduction block and its
// pickers. The device only formats and compares what the server sent: comparisons run on the
// exact decimal text, never through a binary float, so a limit of 3000.01 is never taken for
// 3000. Stateless; any thread.

#include <QString>
#include <QVariant>

#include <optional>
#include <type_traits>

namespace ECSettlementDeductionAmounts {

// -1, 0 or 1 as the decimal number `a` is below, equal to or above `b`; none when either is no
// plain decimal number (optional sign, digits, at most one point).
std::optional<int> compareDecimalText(const QString &a, const QString &b);
// Whether `text` is a plain decimal number as compareDecimalText() reads one.
bool isDecimalText(const QString &text);
// The amount of `value` with exactly two decimals in the C locale ("0.00" when absent).
QString twoDecimals(double value);
QString twoDecimals(const std::optional<double> &value);
// The currency sign followed by two decimals.
QString currencyAmount(double value);
QString currencyAmount(const std::optional<double> &value);

template<class T>
double value(const T &amount)
{
    if constexpr (std::is_arithmetic_v<T>) {
        return double(amount);
    } else if constexpr (std::is_same_v<T, std::optional<double>> || std::is_same_v<T, std::optional<qint64>>
                         || std::is_same_v<T, std::optional<int>>) {
        return amount ? double(*amount) : 0.0;
    } else if constexpr (std::is_same_v<T, QString>) {
        bool ok = false;
        const double d = amount.toDouble(&ok);
        return ok ? d : 0.0;
    } else if constexpr (std::is_same_v<T, QVariant>) {
        bool ok = false;
        const double d = amount.toDouble(&ok);
        return ok ? d : 0.0;
    } else {
        return amount.toDouble();
    }
}

template<class T>
bool isPresent(const T &amount)
{
    if constexpr (std::is_arithmetic_v<T>) {
        Q_UNUSED(amount);
        return true;
    } else if constexpr (std::is_same_v<T, QString>) {
        return !amount.isEmpty();
    } else if constexpr (std::is_same_v<T, QVariant>) {
        return amount.isValid() && !amount.isNull();
    } else {
        return bool(amount);
    }
}

template<class T>
std::optional<double> optionalValue(const T &amount)
{
    if (!isPresent(amount))
        return std::nullopt;
    return value(amount);
}

template<class T>
qint64 optionalInt(const T &number)
{
    if constexpr (std::is_arithmetic_v<T>)
        return qint64(number);
    else
        return number ? qint64(*number) : 0;
}

} // namespace ECSettlementDeductionAmounts
