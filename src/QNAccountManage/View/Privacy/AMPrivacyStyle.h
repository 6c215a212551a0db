#pragma once
// The privacy pages' and pop-up's colours, as six-digit hexadecimal texts. Constants only; any thread.

#include <QColor>

namespace AMPrivacyStyle {
inline constexpr QColor kAlertDimColor(0, 0, 0, 128);
inline constexpr const char *kRowTitleHex = "212121";
inline constexpr const char *kRowLineHex = "F2F2F2";
inline constexpr const char *kPageBackgroundHex = "F9F9F9";
inline constexpr const char *kAlertTitleHex = "191919";
inline constexpr const char *kAlertBodyHex = "666666";
inline constexpr const char *kAlertCancelTitleHex = "999999";
} // namespace AMPrivacyStyle
