#pragma once
// Colours and metrics of the cart page's rows and of the gift strip above its bar. Hex colours
// without the mark (read through ECOpenBillStyle::hex); theme colours by their colour-map id.

namespace ECOpenBillCartStyle {
inline constexpr const char *TitleText = "191919";
inline constexpr const char *PhoneText = "8A8A8F";
inline constexpr const char *CustomerRowFill = "CACCD1";
inline constexpr double CustomerRowFillAlpha = 0.15;
inline constexpr const char *HeaderRightText = "61616A";
inline constexpr const char *InvalidHeaderRightText = "FFB025";
inline constexpr const char *GiftRightText = "212121";
inline constexpr const char *GiftSummaryTitle = "61616A";
inline constexpr const char *GiftLineTitle = "8A8A8F";
inline constexpr const char *TagText = "212121";

inline constexpr int kRowHeight = 40;
inline constexpr int kGoodsRowHeight = 90;
inline constexpr int kGiftStripRowHeight = 35;
inline constexpr int kGiftStripToggleHeight = 24;
inline constexpr int kGiftStripMaxListHeight = 400;
inline constexpr const char *kCollectBillsTipFill = "EAF4FF";
inline constexpr const char *kCollectBillsBackBorder = "CACCD1";
inline constexpr const char *kGiftsTitleHex = "212121";
inline constexpr const char *kGiftsGiveHex = "2589FF";
inline constexpr const char *kGiftsNoGiveBorderHex = "e1e0e6";
inline constexpr const char *kGiftsCellCountHex = "9E9E9E";
} // namespace ECOpenBillCartStyle
