/*
 * Decides whether a line edit may carry out a user's edit itself or gets the regrouped text
 * written here instead.
 */
#include "ECVerificationCodeField.h"

#include "ECVerificationCodeFilter.h"

#include <QLineEdit>

namespace ECVerificationCodeField {

bool applyEdit(QLineEdit *field, qsizetype location, qsizetype length, const QString &replacement)
{
    // A deletion is the field's own, not regrouped.
    if (replacement.isEmpty())
        return true;
    const auto edit = ECVerificationCodeFilter::change(field->text(), location, length, replacement);
    // Without a result the field keeps its text and caret.
    if (edit) {
        field->setText(edit->text);
        // Comes after setText, which moves the caret to the end.
        field->setCursorPosition(int(edit->cursor));
    }
    return false;
}

} // namespace ECVerificationCodeField
