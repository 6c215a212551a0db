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
inline constexpr int kHeadItemHeight = 44;
inline constexpr int kHeadTitleWidth = 150;
inline constexpr int kHeadIconSize = 22;
inline constexpr int kHeadTitlePixelSize = 18;
} // namespace PZMiniAppSDKStyle
