#pragma once
// Colours and metrics of the mini-app pages. Theme ids resolve through the colour map.

#include "QNStyleKit.h"

#include <QColor>
#include <QString>

namespace PZMiniAppSDKStyle {
// The page under its web view, the same grey as the pages' own background.
inline QColor pageBackground() { return QNStyleKit::theme("kAssist_eight"); }
// Text items of the header when the app sets no look for bar items.
inline QColor headItemText() { return QNStyleKit::theme("kMain_two"); }
inline QString pageSheet(const char *className)
{
    return QStringLiteral("%1 { background-color: %2; }").arg(QString::fromLatin1(className), pageBackground().name());
}
// The progress HUD: a dark box, its ring's track and the filled part and text.
inline QColor hudBackground() { return QColor(0, 0, 0, 204); }
inline QColor hudTrack() { return QColor(255, 255, 255, 77); }
inline QColor hudForeground() { return QColor(Qt::white); }
// The crop page: black behind the photo, the photo dimmed outside the crop rectangle.
inline QColor cropBackground() { return QColor(Qt::black); }
inline QColor cropMask() { return QColor(0, 0, 0, 153); }
// The tappable title's text, and the space between it and its image.
inline QColor headTitleText() { return QColor(Qt::black); }
inline constexpr int kHeadTitleImageGap = 4;
inline constexpr int kHeadItemHeight = 44;
inline constexpr int kHeadTitleWidth = 150;
inline constexpr int kHeadIconSize = 22;
inline constexpr int kHeadTitlePixelSize = 18;
} // namespace PZMiniAppSDKStyle
