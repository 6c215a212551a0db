#pragma once
// Metrics and colours of the goods module's wheel pop-up.

#include "PZThemeManager.h"

#include <QColor>
#include <QString>

namespace ECGoodsFillterPickerStyle {
inline constexpr const char *kAccent = "kMain_one";
// Hex colours, without their hash.
inline constexpr const char *kCancelHex = "999999";
inline constexpr const char *kTextHex = "191919";
inline constexpr const char *kBarLineHex = "E1E0E6";
inline constexpr const char *kSelectionLineHex = "E4E4EE"; // the wheel's selection lines

inline QColor pickerHex(const char *hex) { return QColor(QStringLiteral("#") + QString::fromLatin1(hex)); }
inline QColor pickerTheme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }

// The panel's share of the screen height.
constexpr int kPanelHeightPart = 265;
constexpr int kPanelHeightWhole = 668;
constexpr int kBarHeight = 50;
constexpr int kButtonSize = 50;
constexpr int kCancelLeft = 15;
constexpr int kConfirmFromRight = 65;
constexpr int kButtonFontPixels = 15;
constexpr int kRowFontPixels = 16;
// The smallest a row's text shrinks to when its value is wider than the wheel.
constexpr int kRowMinFontPixels = 8;
constexpr double kRowHeight = 35;
constexpr double kBackdropOpacity = 0.6;
constexpr double kSlideSeconds = 0.4;
} // namespace ECGoodsFillterPickerStyle

namespace NRPickerStyle = ECGoodsFillterPickerStyle;
