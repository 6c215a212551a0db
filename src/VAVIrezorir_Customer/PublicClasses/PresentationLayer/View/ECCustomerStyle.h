#pragma once
// The colour, palette and font helpers the customer pages' style headers share, and the theme
// ids and colours more than one of them names. Each page's style header keeps its own metrics and
// picks the face its page draws with from the ones here. Hex colours without the mark; theme
// colours by their colour-map id. Stateless; GUI thread for palettes and fonts.

#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECCustomerStyle {
// Text that is no colour gives black unless the caller names another fallback.
using QNStyleHelpers::hex;
using QNStyleHelpers::setTextColor;
using QNStyleHelpers::theme;
// A fill that leaves the buttons on the view their own colour.
using QNStylePalette::setBackground;
// The Window role alone: a page painted so leaves its fields and lists their own Base, which
// children inherit from it.
inline void paint(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

// The application's default face, sizes rounded to whole pixels.
inline QFont appFont(double size, bool bold = false) { return QNStyleHelpers::systemFont(size, bold); }
// The application's default face in the caller's whole pixels.
inline QFont appPixelFont(int pixels, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, pixels, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(bold));
}
// The system family the component library resolved.
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
// The CJK face by name, the stand-in for the design's "PingFangSC" faces.
using QNStyleHelpers::cjkFont;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kCluesDetailHex = "666666";
inline constexpr const char *kCluesTitleHex = "333333";
inline constexpr const char *kCluesTimeHex = "999999";
inline constexpr const char *kCluesLineHex = "EEEEEE";
} // namespace ECCustomerStyle
