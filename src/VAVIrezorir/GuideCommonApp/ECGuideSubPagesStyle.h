#pragma once
// Colours, fonts and metrics of the guide workbench's sub-pages: the common-apps block and the
// apps tab, data management with its explanation sheet, the scan page and the plug-in page.
// Hex colours without the mark; views use these names, never colour literals.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace ECGuideSubPagesStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
using QNStyleKit::theme;
inline QString css(const QColor &color) { return color.name(QColor::HexArgb); }
inline QString cssHex(const char *text) { return css(hex(text)); }

// The design's PingFang and system faces map to the CJK font the desktop has.
inline QFont font(QFont::Weight weight, double pixelSize)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, pixelSize, QNStyleKit::Pixels::Rounded, weight);
}
inline QFont regular(double size) { return font(QFont::Normal, size); }
inline QFont semibold(double size) { return font(QFont::DemiBold, size); }
inline QFont bold(double size) { return font(QFont::Bold, size); }

// Tiles of the common-apps block and the catalogue cards.
inline constexpr const char *kGridLine = "E1E0E6";
inline constexpr const char *kPageBackground = "F7F9FD";
inline constexpr const char *kCardBorder = "E1E0E6";
// Data management.
inline constexpr const char *kFocusBackground = "EDF0F7";
inline constexpr const char *kDoneSelected = "A9D1FD";
// The "完成" pill sits this far in from the window's right edge, as a bar's own items do.
inline constexpr int kBarPillRightInset = 16;
// The explanation sheet.
inline constexpr const char *kDescCard = "F2F2F2";
inline constexpr const char *kDescTitle = "191919";
// The plug-in page.
inline constexpr const char *kPluginTitle = "191919";
inline constexpr const char *kPluginSeparator = "E1E0E6";
inline constexpr QColor kSegmentShadowColor(0, 0, 0, 26);
inline constexpr QColor kDataDescMaskColor(0, 0, 0, 77);
} // namespace ECGuideSubPagesStyle
