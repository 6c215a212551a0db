#pragma once
// Colours and metrics of the coupon form and its sections: a dark page where bright text is
// what can be changed and grey text what cannot.

#include "ECBasicStyle.h"
#include "QNCaret.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace ECUpdateCouponsStyle {
inline QColor pageBackground() { return QColor(0x16, 0x19, 0x22); }
inline QColor sectionBackground() { return QColor(0x1B, 0x1F, 0x2B); }
inline QColor editableText() { return QColor(0xE6, 0xE6, 0xE6); }
inline QColor brightText() { return QColor(0xFF, 0xFF, 0xFF); }
inline QColor lockedText() { return QColor(0x66, 0x66, 0x66); }
inline QColor placeholder() { return QColor(0x4D, 0x4D, 0x4D); }
inline QColor cursor() { return QColor(0x67, 0x69, 0xD9); }
inline QColor line() { return QColor(0x2E, 0x30, 0x3C); }
inline QColor timeTitle() { return QColor(0xD8, 0xD8, 0xD8); }
inline QColor caption() { return QColor(0x99, 0x99, 0x99); }

constexpr int kRowHeight = 50;
constexpr int kMargin = 15;
constexpr int kLabelWidth = 90;
constexpr int kPlaceholderFontPx = 14;

// Text colour in every state (a locked field is disabled and keeps the colour given).
using ECBasicStyle::AllStates::setTextColor;

// The placeholder look of the form's fields, and the cursor colour.
inline void setPlaceholder(QLineEdit *field, const QString &text)
{
    field->setPlaceholderText(text);
    QPalette palette = field->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::PlaceholderText, placeholder());
        palette.setColor(group, QPalette::Base, QColor(Qt::transparent));
    }
    field->setPalette(palette);
    QNCaret::setColor(field, cursor());
    QFont font = field->font();
    font.setPixelSize(kPlaceholderFontPx);
    field->setFont(font);
}
} // namespace ECUpdateCouponsStyle
