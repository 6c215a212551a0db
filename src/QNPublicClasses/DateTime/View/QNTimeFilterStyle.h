#pragma once
// The time filter page's colours, as six-digit hexadecimal texts. Constants only; any thread.

#include <QColor>

namespace QNTimeFilterStyle {
inline constexpr const char *kFilterPlaceholderTitleColor = "BBBBBB";
inline constexpr const char *kFilterTimeTitleColor = "595961";
inline constexpr const char *kFilterTitleColor = "333333";
inline constexpr const char *kFilterLineColor = "CACCD1";
inline constexpr const char *kFilterWarningColor = "FF4D4F";
inline constexpr const char *kFilterBorderColor = "DDDDDD";
inline constexpr QColor backdropDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace QNTimeFilterStyle
