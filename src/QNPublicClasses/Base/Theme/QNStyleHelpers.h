#pragma once
// The helpers most feature style headers open with, in the form those pages use: a hex colour
// that is black when the text is no colour, the app's default face with sizes rounded to pixels,
// the theme ids, the text colour, and a fill that buttons drawn on the view take as well. A style
// header pulls them in with `using namespace QNStyleHelpers;` and adds its own constants.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace QNStyleHelpers {
using QNStyleKit::theme;
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}
using QNStylePalette::setTextColor;
inline void setBackground(QWidget *view, const QColor &color)
{
    QNStylePalette::setBackground(view, color, {QPalette::Button});
}
} // namespace QNStyleHelpers
