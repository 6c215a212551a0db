/*
 * Gives the shared views one place for their colour texts, so that a view names a constant instead
 * of repeating digits. Being inline constexpr, the constants can be included in many source files
 * without clashing at link time.
 */
#pragma once
// The shared views' colours, as six-digit hexadecimal texts (UIColor_PZ::shex reads them). Constants only; any thread.

#include <QColor>

namespace PZUIComponentsStyle {
// The texts hold red, green and blue without a leading # and without opacity; a view that needs
// transparency passes it separately, as PZToastOverlay does with 0.8.
inline constexpr const char *kAlbumPlaceholderColor = "424242";
inline constexpr const char *kAlertDimColor = "000000";
inline constexpr const char *kAlertFieldTextColor = "212121";
inline constexpr const char *kAlertSeparatorColor = "EEEEEE";
inline constexpr const char *kAlertCancelTitleColor = "999999";
inline constexpr const char *kSheetGapColor = "f9f9f9";
inline constexpr const char *kSheetCancelTitleColor = "333333";
inline constexpr const char *kButtonPressedTintColor = "000000";
// The two gradient ends differ in green alone: 0x89 is 137 here and 0x6B is 107 at the end, with
// red 37 and blue 255 in both.
inline constexpr const char *kButtonGradientStartColor = "2589FF";
inline constexpr const char *kButtonGradientEndColor = "256BFF";
inline constexpr const char *kButtonDisabledVeilColor = "ffffff";
inline constexpr const char *kButtonDisabledFillColor = "E0E0E0";
inline constexpr const char *kButtonGreyBorderColor = "C4C4C4";
inline constexpr const char *kButtonGreyTitleColor = "757575";
inline constexpr const char *kCalendarDayTextColor = "333333";
inline constexpr const char *kCalendarDisabledVeilColor = "ffffff";
inline constexpr const char *kCalendarTodayTitleColor = "A6A9AF";
inline constexpr const char *kCalendarSelectedTintColor = "0060FF";
inline constexpr const char *kCalendarYearMonthColor = "333333";
inline constexpr const char *kAlbumBarColor = "212121";
inline constexpr const char *kEmptyTitleColor = "757575";
inline constexpr const char *kEmptySubtitleColor = "C4C4C4";
inline constexpr const char *kFoldLineColor = "EFEFEF";
inline constexpr const char *kFoldUnfoldItemTextColor = "333333";
inline constexpr const char *kFoldFoldItemTextColor = "999999";
inline constexpr const char *kCycleImagePageBadgeColor = "212121";
// Equal values are still separate constants: changing this one leaves the toast's 212121 as it
// was.
inline constexpr const char *kLoadingBezelColor = "212121";
inline constexpr const char *kMenuNormalTitleColor = "666666";
// The tab row's animated scroll after a selection, as a platform scroll view takes it.
inline constexpr double kMenuBarScrollSeconds = 0.25;
inline constexpr const char *kPickerLineColor = "E5E5E5";
inline constexpr const char *kPickerRowTitleColor = "212112";
inline constexpr const char *kPickerCaptionColor = "212121";
inline constexpr const char *kSearchIconColor = "BDBDBD";
inline constexpr const char *kSearchBarBackground = "F2F2F2";
inline constexpr const char *kSearchTextColor = "212121";
inline constexpr const char *kSheetItemDarkGrey = "333333";
inline constexpr const char *kSheetItemMidGrey = "666666";
inline constexpr const char *kSwitchOffTintColor = "CFCFCF";
// PZToastView writes the same colour into its style sheet as 33,33,33 (0x21 is 33), so a new toast
// colour has to be set there too.
inline constexpr const char *kToastBezelColor = "212121";
// The progress view's constructor fills its track with this.
inline constexpr const char *kProgressTrackColor = "F5F5F5";
inline constexpr const char *kSliderCellBackground = "FAFAFA";
} // namespace PZUIComponentsStyle
