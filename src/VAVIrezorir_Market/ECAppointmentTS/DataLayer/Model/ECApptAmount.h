#pragma once
// Amounts of a visit as whole cents, so the sums sent with a handled appointment are exact
// (orders of 0.1 and 0.2 spend 0.3, not 0.30000000000000004) and a typed amount keeps the two
// decimals it was entered with. Stateless; any thread.

#include <QList>
#include <QString>

#include <optional>

namespace ECApptAmount {
// The cents of a server amount (rounded to the nearest cent).
qint64 centsOfAmount(double amount);
// The amount of `cents` as the number a request carries: the nearest double to the two-decimal
// value, which JSON writes with at most two decimals.
double amountOfCents(qint64 cents);
// The cents of a typed amount: digits with at most one "." and at most two digits after it.
// Nothing for an empty text, any other character, or a third decimal.
std::optional<qint64> centsOfText(const QString &text);
// Whether the typed text has more than two digits after its point.
bool hasMoreThanTwoDecimals(const QString &text);
// The sum of server amounts, each taken to the cent first.
qint64 sumCents(const QList<double> &amounts);
} // namespace ECApptAmount
