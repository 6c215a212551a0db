#pragma once
// Metrics and colours of the account centre's Bluetooth device page and its rows (hex as
// UIColor_PZ::shex reads it; the brand colour comes from the theme).

namespace QNDeviceManagerStyle {
inline constexpr const char *kPageBackgroundHex = "F9F9F9";
inline constexpr const char *kSecondaryTextHex = "757575";
inline constexpr const char *kLineHex = "F2F2F2";

inline constexpr double kRowDesignHeight = 54;
inline constexpr double kHeaderHeight = 40;
inline constexpr double kFooterHeight = 10;
inline constexpr double kHeaderSideInset = 14;
inline constexpr double kHeaderItemWidth = 70;
inline constexpr int kHeaderFontSize = 12;
inline constexpr double kCornerRadius = 8;

inline constexpr double kIconLeft = 17.5;
inline constexpr double kIconWidth = 11;
inline constexpr double kIconHeight = 16;
inline constexpr double kNameGap = 11.5;
inline constexpr double kNameRightInset = 14;
inline constexpr double kLineInset = 14;

// The search indicator goes after 3 s; a connection attempt gives up after 10 s.
inline constexpr int kScanIndicatorMs = 3000;
inline constexpr int kConnectBoundMs = 10000;
} // namespace QNDeviceManagerStyle
