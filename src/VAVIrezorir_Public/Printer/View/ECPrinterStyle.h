/*
 * Gives the printing views one shared set of sizes in pixels, colour ids and picture names. The
 * ids are plain strings that the views turn into colours through the theme manager, while the
 * picture names go to the image loader.
 */
#pragma once
// Metrics, theme colour ids and picture names of the printing pages.

#include "QNImageAsset.h"

namespace ECPrinterStyle {
// Row and marker sizes work together: a 22-pixel marker in a 50-pixel row leaves 14 above and
// below.
inline constexpr int kHeaderHeight = 42;
inline constexpr int kRowHeight = 50;
inline constexpr int kSideInset = 15;
inline constexpr int kTextPixels = 15;
inline constexpr int kSmallTextPixels = 13;
inline constexpr int kMarkerSide = 22;
inline constexpr int kBottomHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kKindViewHeight = 80;
inline constexpr const char *kMainColorId = "kMain_one";
inline constexpr const char *kTextColorId = "kMain_two";
inline constexpr const char *kSecondaryColorId = "kMain_three";
inline constexpr const char *kHintColorId = "kMain_four";
inline constexpr const char *kPageColorId = "kAssist_sex";
// Picture names are returned as fresh QString values, hence functions, whereas the ids above can
// be constexpr pointers.
inline QString markerOn() { return QN_PICTURE("ec_print_marker_sel"); }
inline QString markerOff() { return QN_PICTURE("ec_print_marker_nor"); }
inline QString switchOn() { return QN_PICTURE("ec_print_switch_on"); }
inline QString switchOff() { return QN_PICTURE("ec_print_switch_off"); }
inline QString formatOn() { return QN_PICTURE("ec_print_format_sel"); }
inline QString formatOff() { return QN_PICTURE("ec_print_format_nor"); }
inline QString minusIcon() { return QN_PICTURE("ec_print_minus"); }
inline QString plusIcon() { return QN_PICTURE("ec_print_plus"); }
inline QString receiptIcon() { return QN_PICTURE("ec_print_receipt"); }
} // namespace ECPrinterStyle
