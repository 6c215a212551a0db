#pragma once
// Colours, fonts and metrics of the material promotion views. Hex colours without the mark.

#include "ECBasicStyle.h"
#include "QNStyleKit.h"

namespace ECMaterialGeneralizeStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;

// The list header band (the list's own ground shows in the 10 points below the band).
inline constexpr int kHeaderHeight = 60;
inline constexpr int kHeaderBandHeight = 50;
inline QColor headerBand() { return hex("FFFFFF"); }
inline QColor searchGround() { return hex("F5F6F8"); }
inline QColor placeholderText() { return hex("9FA0A8"); }
inline constexpr int kSearchTop = 7;
inline constexpr int kSearchLeft = 10;
inline constexpr int kSearchRightGap = 55;
inline constexpr int kSearchHeight = 32;
inline constexpr double kSearchRadius = 16;
inline constexpr int kMagnifierLeft = 7;
inline constexpr int kMagnifierSize = 20;
inline constexpr int kPlaceholderGap = 5;
inline constexpr int kPlaceholderHeight = 21;
inline constexpr double kPlaceholderFontSize = 15;
inline constexpr int kFilterSize = 32;
inline constexpr double kFilterRadius = 16;
inline constexpr int kFilterRightGap = 15;

// The filter panel: P = screen width − kPanelGap wide, chips three to a line, s = screen width
// ÷ 320 scaling the insets and spacings.
using ECBasicStyle::theme;
inline constexpr int kPanelGap = 55;
inline constexpr double kScaleBase = 320;
inline constexpr int kFirstHeaderHeight = 60;
inline constexpr int kHeaderHeight40 = 40;
inline constexpr int kFooterHeight = 40;
inline constexpr int kHeaderTitleLeft = 15;
inline constexpr int kHeaderTitleBottomGap = 6;
inline constexpr int kHeaderLabelHeight = 30;
inline constexpr int kHeaderSubTitleGap = 5;
inline constexpr double kHeaderTitleFontSize = 12;
inline constexpr double kHeaderSubTitleFontSize = 11;
inline constexpr double kSectionTop = 10;
inline constexpr double kSectionSide = 12.5;
inline constexpr double kSectionBottom = 20;
inline constexpr double kItemSpacing = 10;
inline constexpr int kChipsPerLine = 3;
inline constexpr double kChipFontSize = 12;
inline constexpr int kGroupRowHeight = 30;
inline constexpr int kGroupLabelLeft = 15;
inline constexpr int kGroupLabelRightGap = 105;
inline constexpr int kTickSize = 22;
inline constexpr int kTickRight = 15;
inline constexpr int kBottomBarHeight = 60;
inline constexpr int kBottomBarHeightWithInset = 94;
inline constexpr int kBottomButtonTop = 10;
inline constexpr int kBottomButtonHeight = 40;
inline constexpr int kBottomButtonSide = 15;
inline constexpr double kBottomButtonRadius = 20;
inline constexpr double kBottomButtonFontSize = 13;
inline QColor chipChosenGround() { return hex("DFEEFF"); }
inline QColor filterLine() { return hex("E1E0E6"); }
inline QColor confirmIdle() { return hex("BEDCFF"); }
inline QColor white() { return hex("FFFFFF"); }
inline QColor mainOne() { return theme("kMain_one"); }
inline QColor mainTwo() { return theme("kMain_two"); }
inline QColor mainThree() { return theme("kMain_three"); }
inline QColor mainFour() { return theme("kMain_four"); }
inline QColor assistSex() { return theme("kAssist_sex"); }
// The design's "PingFangSC-Regular" stands for the CJK face here.
inline QFont regularFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded);
}

// The QR poster page: the poster view's place and the content ground.
inline constexpr int kPosterLeft = 25;
inline constexpr int kNavigationBarHeight = 44;
inline constexpr int kPosterBottomGap = 125;
inline constexpr int kHomeIndicatorInset = 34;
inline QColor posterGround() { return hex("F2F2F6"); }
// The material rows (cards on the list's ground).
inline constexpr int kCardMarginH = 12;
inline constexpr int kCardMarginV = 6;
inline constexpr int kCardPadding = 10;
inline constexpr double kCardRadius = 5;
inline constexpr int kCoverSide = 90;
inline constexpr int kShopCoverSide = 80;
inline constexpr int kShareButtonSide = 30;
inline constexpr double kTitleFontSize = 14;
inline constexpr double kLineFontSize = 12;
// A material card's title and its description or group line, in the faces the design names.
inline QFont cardTitleFont() { return QNStyleKit::named(QStringLiteral("PingFangSC-Semibold"), kTitleFontSize, QFont::DemiBold); }
inline QFont cardLineFont() { return QNStyleKit::named(QStringLiteral("PingFangSC-Regular"), kLineFontSize, QFont::Normal); }
inline constexpr int kShopTextInset = 150; // the shop page's description wraps at screen width less this
inline constexpr int kActivityCoverThumb = 300;
inline constexpr int kThumbQuality = 70;
inline QColor cardGround() { return hex("FFFFFF"); }
inline QColor lineText() { return hex("9FA0A8"); }
inline QColor titleText() { return hex("333333"); }
inline QColor progressText() { return hex("FF6A00"); }
inline const char *listGroundTheme() { return "kAssist_sex"; }

// The material search pages.
inline constexpr int kSearchBarHeight = 50;
inline constexpr int kSearchFieldLeft = 15;
inline constexpr int kSearchFieldRightGap = 55;
inline constexpr int kSearchFieldHeight = 30;
inline constexpr double kSearchFieldRadius = 15;
inline constexpr int kSearchLeftViewWidth = 37;
inline constexpr int kSearchLeftViewHeight = 32;
inline constexpr int kSearchMagnifierLeft = 10;
inline constexpr int kSearchMagnifierTop = 5;
inline constexpr int kSearchMagnifierSide = 22;
inline constexpr int kSearchButtonWidth = 50;
inline constexpr int kSearchButtonHeight = 30;
inline constexpr double kSearchFontSize = 15;
inline constexpr int kSearchListOverlap = 10;
inline constexpr int kSearchListTop = 20; // a list in search mode starts this far below the page top
inline QColor searchBar() { return hex("FFFFFF"); }
inline const char *searchButtonTheme() { return "kMain_three"; }
} // namespace ECMaterialGeneralizeStyle
