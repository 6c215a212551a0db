#pragma once
// The rule of the ship-quantity editor's field, judged on every change of its text: the number
// the text begins with, whether it exceeds the units still to ship, and whether it may be
// saved (1 up to the maximum). Stateless; any thread.

#include <QString>
#include <QtGlobal>

namespace ECShipQuantityRule {

struct Judgement
{
    qint64 number = 0;   // the whole number the text begins with; 0 when it begins with none
    bool over = false;   // above the maximum: the error text shows
    bool canSave = false;
};

// Leading white space is skipped and an optional sign read; then the digits up to the first
// other character ("12a" is 12). A run of digits too long for 64 bits saturates.
qint64 leadingNumber(const QString &text);

// A number of at least 1 and at most `maxCount` can be saved; above the maximum the error
// shows; zero, an empty field or a negative number only disable saving.
Judgement judge(const QString &text, qint64 maxCount);

} // namespace ECShipQuantityRule
