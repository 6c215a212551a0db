#pragma once
// The code field of the manual verification entries, as a field answers one user edit: the
// edit regrouped by ECVerificationCodeFilter and written into the field, caret after the
// inserted text. Used by the coupon, pickup and leave-the-store entries alike. GUI thread.

#include <QString>

class QLineEdit;

namespace ECVerificationCodeField {
// For a field's edit gate: whether `field` may make the edit itself. A deletion it makes as is;
// an insertion is regrouped into `field` here (or refused when nothing fits), so it answers no.
[[nodiscard]] bool applyEdit(QLineEdit *field, qsizetype location, qsizetype length, const QString &replacement);
} // namespace ECVerificationCodeField
