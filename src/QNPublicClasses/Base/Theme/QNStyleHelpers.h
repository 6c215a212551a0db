#pragma once
// The helpers most feature style headers open with, in the form those pages use: a hex colour
// that is black when the text is no colour, the app's default face with sizes rounded to pixels,
// the theme ids, the text colour, and a fill that buttons drawn on the view take as well. A style
// header pulls them in with `using namespace QNStyleHelpers;` (or the ones it shares by name)
// and adds its own constants. Also the faces, screen measures and the fill under the app's style
// sheet that several families of pages share.

#include "QNScreen.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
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
// The CJK face, the stand-in for the design's "PingFangSC" faces, sizes rounded to pixels.
inline QFont cjkFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
// DIN Alternate bold at `size` rounded to whole pixels; a bold default face where it is missing.
inline QFont numberFont(double size)
{
    return QNStyleKit::named(QStringLiteral("DINAlternate-Bold"), size, QFont::Bold);
}
// "PingFangSC-Semibold" at `size`; a demibold face where it is missing.
inline QFont semiboldFont(double size)
{
    return QNStyleKit::named(QStringLiteral("PingFangSC-Semibold"), size, QFont::DemiBold);
}

// The main screen in points; the design's 375 × 812 while the window has no size yet.
inline double screenWidth()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}
inline double screenHeight()
{
    const double height = QNScreen::mainScreenHeight();
    return height > 0 ? height : 812.0;
}
// The app's style sheet wins over palettes: the Window colour also goes through a sheet of the
// widget's own, the colour written in `format`.
inline void paintUnderSheet(QWidget *widget, const QColor &color, QColor::NameFormat format = QColor::HexRgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name(format)));
}
} // namespace QNStyleHelpers
