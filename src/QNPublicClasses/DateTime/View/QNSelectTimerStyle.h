/*
 * Supplies the colours and sizes that the sheet and its pickers draw with; the colours made from
 * hex text are built afresh on each call, while the rest are compile-time constants.
 */
#pragma once
// Colours and metrics of the time picker sheet and its columns.

#include "UIColor_PZ.h"

#include <QColor>

namespace QNSelectTimerStyle {
inline QColor selectedText() { return UIColor_PZ::shex(QStringLiteral("E6E6E6")); }
inline QColor nearText() { return UIColor_PZ::shex(QStringLiteral("999999")); }
inline QColor farText() { return UIColor_PZ::shex(QStringLiteral("4D4D4D")); }
// Slots outside the day window.
inline QColor disabledText() { return UIColor_PZ::shexA(QStringLiteral("FF1C66"), 0.3); }
inline QColor panelBackground() { return UIColor_PZ::shex(QStringLiteral("1E1D24")); }
inline QColor buttonText() { return UIColor_PZ::shex(QStringLiteral("E6E6E6")); }

inline constexpr double kRowHeight = 50;
inline constexpr int kVisibleRows = 5;
// Equals the button bar plus the visible rows: 45 + 5 * 50 = 295. Changing one of these means
// changing this too.
inline constexpr double kPanelHeight = 295;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kButtonBarHeight = 45;
inline constexpr double kDefaultBackgroundAlpha = 0.6;
inline constexpr double kShowSeconds = 0.15;
inline constexpr double kHideSeconds = 0.5;
// Tells the confirm button from the cancel button in the sheet's shared click handler, so it must
// differ from the cancel button's tag, 0.
inline constexpr int kConfirmTag = 111;
inline constexpr const char *kPickerTitleColor = "E6E6E6";
inline constexpr const char *kPickerSeparatorColor = "2A2933";
inline constexpr const char *kSmoothPickerSeparatorColor = "E4E4EE";
inline constexpr QColor kClearBackdropColor(0, 0, 0, 0);
inline constexpr const char *kTiledPickerSeparatorColor = "CCCCCC";
inline constexpr QColor backdropDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace QNSelectTimerStyle
