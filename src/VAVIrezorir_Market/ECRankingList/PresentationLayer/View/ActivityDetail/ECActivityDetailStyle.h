#pragma once
// Colours, fonts and metrics of the activity detail page: its header (banner, ranking tabs,
// period bar) and its rank rows. Hex colours without the mark; theme colours by
// their colour-map id.

#include "ECBasicStyle.h"

namespace ECActivityDetailStyle {
using ECBasicStyle::hex;
using ECBasicStyle::theme;
using ECBasicStyle::systemFont;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;

inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kBarBackground = "F1F2F8";
inline constexpr const char *kTitleText = "191919";
inline constexpr const char *kPill = "E5E7F1";
inline constexpr const char *kPillSelected = "DFEEFF";
inline constexpr const char *kPageBackground = "E5E7F1";
inline constexpr const char *kPreheatBackground = "EEF0F6";
inline constexpr const char *kNoticeText = "8A8A8F";
inline constexpr const char *kRuleBorder = "DDDDDD";
inline constexpr const char *kShadow = "616681";
inline constexpr const char *kPlaceText = "AFAFB6";
inline constexpr const char *kTabNormal = "F1F2F8";
inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kMainBlackId = "kMain_black";

// Period bar and its strip.
inline constexpr int kBarHeight = 55;
inline constexpr int kItemWidth = 80;
inline constexpr int kItemHeight = 23;
inline constexpr int kItemSpacing = 10;
// The home-indicator strip under the own-rank line.
inline constexpr int kHomeIndicator = 34;
// Detail page.
inline constexpr int kRowHeight = 65;
inline constexpr int kSectionHeaderHeight = 30;
inline constexpr int kOwnLineHeight = 60;
inline constexpr int kTypesHeight = 45;
inline constexpr int kTabTag = 924;
} // namespace ECActivityDetailStyle
