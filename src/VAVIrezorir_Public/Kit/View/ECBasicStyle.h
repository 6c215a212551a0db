#pragma once
// The colour and font helpers the e-commerce modules' style headers share, so each of them
// carries only its own colours and metrics: hex colours without the mark, theme colours by their
// colour-map id, the app's font in design pixels. A module's style header takes them in with
// using-declarations. GUI thread.

#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECBasicStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::theme;
using QNStyleHelpers::systemFont;
using QNStylePalette::setBackground;
using QNStyleHelpers::setTextColor;

namespace AllStates {
// Text colour in every colour group, so a disabled (locked) field keeps the colour given.
inline void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Text, color);
        palette.setColor(group, QPalette::WindowText, color);
        palette.setColor(group, QPalette::ButtonText, color);
    }
    widget->setPalette(palette);
}
} // namespace AllStates
} // namespace ECBasicStyle
