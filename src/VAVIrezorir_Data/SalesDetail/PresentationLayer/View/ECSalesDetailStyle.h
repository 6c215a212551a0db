#pragma once
// Colours, fonts and metrics of the performance order list, its filter sheet and search. Hex
// colours without the mark.

#include "ECBasicStyle.h"

namespace ECSalesDetailStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

inline constexpr const char *kMainOneId = "kMain_one";

// Rows, section header and footer.
inline constexpr int kHeaderHeight = 50;
inline constexpr int kFooterHeight = 60;
inline constexpr int kRowHeight = 100;
inline constexpr int kRowGap = 5;
inline constexpr int kImageSide = 70;
inline constexpr int kSideInset = 15;
inline QColor cardGround() { return hex("FFFFFF"); }
inline QColor pageGround() { return hex("F7F7FA"); }
inline QColor titleText() { return hex("191919"); }
inline QColor detailText() { return hex("A6A9AF"); }
inline QColor rowGround() { return hex("F7F7FA"); }

// Empty state of a search: "未搜索到" and the key.
inline QColor emptyLeadText() { return hex("111111"); }
inline constexpr double kEmptyFontSize = 13;

// Filter sheet.
inline constexpr double kTagFontSize = 12;
inline constexpr double kGroupFontSize = 13;
inline constexpr double kBarFontSize = 16;
inline constexpr int kBarHeight = 50;
inline constexpr int kBarBottom = 34;
inline constexpr int kGroupHeaderHeight = 50;
inline QColor tagMarkedText() { return hex("2589FF"); }
inline QColor tagMarkedGround() { return hex("DFEEFF"); }
inline QColor tagText() { return hex("61616a"); }
inline QColor tagGround() { return hex("F7F7FA"); }
inline QColor groupText() { return hex("191919"); }
inline QColor lineColour() { return hex("E1E0E6"); }
inline QColor barLeftText() { return hex("191919"); }
inline QColor barRightText() { return hex("FFFFFF"); }
inline QColor white() { return hex("FFFFFF"); }
} // namespace ECSalesDetailStyle
