#pragma once
// Colours, fonts and metrics of the statistics filter pages: the filter sheet sliding in from the
// right (groups of option chips, bottom bar, back bar), the date-range sheet with its preset
// buttons and custom row, and its range calendar. Hex colours without the mark.

#include "ECBasicStyle.h"

namespace ECStatisticsFiltrateStyle {
using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;

// Theme colour ids.
inline constexpr const char *kChipTextId = "kMain_three";
inline constexpr const char *kChipGroundId = "kAssist_sex";
inline constexpr const char *kChosenId = "kMain_one";
inline QColor chipDisabledText() { return hex("CACCD1"); }
inline QColor white() { return hex("FFFFFF"); }
inline QColor titleText() { return hex("1F1F26"); }

// The sliding panel: it rests kPanelLeft from the window's left edge and is parked one screen
// width to the right while hidden; the backdrop darkens to kDimAlpha.
inline constexpr double kPanelLeft = 45;
inline constexpr double kSlideSeconds = 0.6;
inline constexpr double kDimAlpha = 0.6;
inline constexpr double kNotchedStatusBar = 44;
inline constexpr double kPlainStatusBar = 20;
inline constexpr double kBackBarHeight = 44;
inline constexpr double kBottomBarHeight = 50;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kSwipeMinDistance = 40;

// Sections: a 50 high title band, an empty 0.01 footer; option rows measured by the group.
inline constexpr double kHeaderHeight = 50;
inline constexpr double kFooterHeight = 0.01;
inline constexpr int kHeaderTitleLeft = 15;
inline constexpr double kHeaderTitleFontSize = 15;
inline constexpr double kHeaderDetailFontSize = 12;
inline constexpr int kHeaderDetailRight = 15;

// The chip grid: three 30 high chips a row, 15 apart and 15 from the sides, 15 below the rows.
inline constexpr int kChipsPerRow = 3;
inline constexpr double kChipHeight = 30;
inline constexpr double kChipSpacing = 15;
inline constexpr double kChipSideInset = 15;
inline constexpr double kChipGridSideTotal = 60;
inline constexpr double kChipRadius = 15;
inline constexpr double kChipBorderWidth = 0.5;
inline constexpr double kChipFontSize = 12;

// Bottom bar and back bar.
inline constexpr int kBottomButtonInset = 15;
inline constexpr int kBottomButtonTop = 5;
inline constexpr int kBottomButtonHeight = 40;
inline constexpr double kBottomButtonFontSize = 15;
inline constexpr int kBottomConfirmTag = 1;
inline constexpr int kBackButtonWidth = 44;
inline constexpr double kBackTitleFontSize = 16;

// The date-range sheet: four preset buttons a row, 10 apart, 12 from the sides, 30 high, 10 below
// the area's top; 40 per row of area height; tags 10 + index, the custom row 666.
inline constexpr int kPresetsPerRow = 4;
inline constexpr double kPresetSideMargin = 12;
inline constexpr double kPresetSpacing = 10;
inline constexpr double kPresetHeight = 30;
inline constexpr double kPresetTop = 10;
inline constexpr double kPresetRowHeight = 40;
inline constexpr double kPresetFontSize = 12;
inline constexpr double kPresetRadius = 15;
inline constexpr int kPresetTagBase = 10;
inline constexpr int kCustomTag = 666;
inline constexpr double kChosenGroundAlpha = 0.15;
// The sheet rises from the bottom in 0.3 s, as a presented page does.
inline constexpr double kSheetSlideSeconds = 0.3;
inline constexpr int kSheetTitleHeight = 50;
inline constexpr double kSheetTitleFontSize = 16;
inline constexpr int kSheetCloseSize = 44;
inline constexpr int kCustomRowTop = 15;
inline constexpr int kCustomRowHeight = 40;
inline constexpr double kCustomRowRadius = 20;
inline constexpr double kCustomFontSize = 13;
inline constexpr int kCustomImageSize = 16;
inline constexpr int kCustomTextLeft = 15;
inline constexpr const char *kCustomImage = "EC_StatisticsData_right";
inline constexpr const char *kCustomImageChosen = "EC_StatisticsData_right_blue";
inline constexpr const char *kCloseImage = "EC_StatisticsData_close";

// The range calendar beside the sheet slides in 0.3 s; a custom range is at most 31 days.
inline constexpr double kCalendarSlideSeconds = 0.3;
inline constexpr qint64 kCalendarMaxDays = 31;
inline constexpr int kToastBelowCentre = 2;
inline constexpr int kToastCentred = 1;
inline constexpr double kToastSeconds = 2.0;
} // namespace ECStatisticsFiltrateStyle
