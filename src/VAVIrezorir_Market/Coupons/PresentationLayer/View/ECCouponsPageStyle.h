#pragma once
// Colours, fonts and sizes of the coupon pages (dark pages: text input, validity dates, style
// picker, navigation items). Hex colours without the mark; theme colours by colour-map id.

#include "ECBasicStyle.h"

namespace ECCouponsPageStyle {
using ECBasicStyle::theme;
using ECBasicStyle::hex;
using ECBasicStyle::systemFont;
using ECBasicStyle::setTextColor;

// Navigation items.
inline constexpr const char *kNavTextHex = "D8D8D8";  // back title, page title
inline constexpr const char *kNavActionHex = "686ADB"; // right title, web back and close
inline constexpr int kNavItemHeight = 44;
inline constexpr int kNavMinTextWidth = 44;
// A right title keeps this far off the screen's edge, as the back arrow does on the left.
inline constexpr int kNavTitleSideMargin = 14;
inline constexpr int kNavMinImageWidth = 30;
inline constexpr int kNavMaxButtonWidth = 150;

// Dark pages.
inline constexpr const char *kPageBackgroundHex = "161922";
inline constexpr const char *kBoxBackgroundHex = "262730";
inline constexpr const char *kEditableTextHex = "E6E6E6";
inline constexpr const char *kBrightTextHex = "FFFFFF";
inline constexpr const char *kLockedTextHex = "666666";
inline constexpr const char *kPlaceholderHex = "4D4D4D";
inline constexpr const char *kCursorHex = "6769D9";
inline constexpr const char *kDialogBoxHex = "1B1F2B";
inline constexpr const char *kUnchosenButtonHex = "3D424D";
inline constexpr const char *kCaptionHex = "8A8A8F";
} // namespace ECCouponsPageStyle
