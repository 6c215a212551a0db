#pragma once
// Colours and metrics of the shipping-address list and editor and of the identity pages, in
// design points. Colours are hex texts read through UIColor_PZ::shex.

namespace QNConsigneeStyle {
inline constexpr const char *kPageBackground = "F5F5F5";
inline constexpr const char *kRowBackground = "FFFFFF";
inline constexpr const char *kText = "212121";
inline constexpr const char *kSecondaryText = "757575";
inline constexpr const char *kPlaceholder = "C4C4C4";
inline constexpr const char *kLine = "F2F2F2";
inline constexpr const char *kVerified = "07C160";

// Identity pages.
inline constexpr double kIdentityRowHeight = 81;
inline constexpr double kIdentityInset = 14;
inline constexpr double kFormRowHeight = 54;
inline constexpr double kPhotoSectionHeight = 175;
inline constexpr double kPhotoSlotTop = 49;
inline constexpr double kPhotoSlotRatio = 0.65;
inline constexpr double kDeleteButtonSide = 28;
inline constexpr double kSwitchSide = 44;
inline constexpr double kGuideWidth = 291;
inline constexpr double kGuideHeight = 183;

// Shipping-address list.
inline constexpr double kAddressInset = 15;
inline constexpr double kAddressRowHeight = 81;
inline constexpr double kAddressTallRowHeight = 105;
inline constexpr double kAddressOneLineLimit = 40;
inline constexpr double kAddressLineSpacing = 6;

// Tags and marks shared by both lists.
inline constexpr double kTagWidth = 28;
inline constexpr double kTagHeight = 14;
inline constexpr double kMarkSide = 16;
} // namespace QNConsigneeStyle
