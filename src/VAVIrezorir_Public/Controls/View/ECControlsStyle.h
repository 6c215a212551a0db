#pragma once
// Colours and metrics of the e-commerce shared controls (calendar, wheels, amount input, search
// bars, title views, tag labels, sub-filter, long image). Hex colours without the mark; theme
// colours by their colour-map id.

#include "QNStyleHelpers.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECControlsStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::theme;
// Colour texts the controls are handed at run time, black when they are no colour.
inline QColor hex(const QString &text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kPageGreyId = "kAssist_sex";

inline constexpr const char *kLineHex = "E1E0E6";
inline constexpr const char *kMonthTitleHex = "191919";
inline constexpr const char *kTodayHex = "F8F8F8";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr const char *kBlackHex = "000000";
inline constexpr const char *kPickerLineHex = "E4E4EE";
inline constexpr const char *kSelectedRowHex = "191919";
inline constexpr const char *kPlaceholderHex = "9FA0A8";
inline constexpr const char *kFieldBoxHex = "F7F7FA";
inline constexpr const char *kFieldTextHex = "191919";
inline constexpr const char *kBannedHex = "8A8A8F";
inline constexpr const char *kSubtitleHex = "000000";
inline constexpr const char *kTagDefaultHex = "61616a";
inline constexpr const char *kTagTitleHex = "61616A";
inline constexpr const char *kEmptyPrefixHex = "111111";

// Calendar.
inline constexpr double kWeekHeaderHeight = 40;
inline constexpr double kMonthHeaderHeight = 42;
inline constexpr double kMonthBottomInset = 15;
// Wheels.
inline constexpr double kWheelRowHeight = 50;
inline constexpr double kWheelPanelHeight = 295;
inline constexpr double kWheelButtonBar = 45;
inline constexpr double kHomeIndicator = 34;
inline constexpr int kConfirmTag = 111;
// Picker sheets: wheels over a cancel / confirm bar, raised from the bottom.
inline constexpr const char *kSheetCancelHex = "5A5D5C";
inline constexpr int kSheetWheelHeight = 250;
inline constexpr int kSheetButtonHeight = 45;
inline constexpr int kSheetHomeIndicator = 34;
inline constexpr double kSheetAnimationDuration = 0.3;
// Navigation title.
inline constexpr int kNavTitleViewWidth = 200;
inline constexpr int kNavTitleViewHeight = 44;
inline constexpr QColor kClearBackdropColor(0, 0, 0, 0);
inline constexpr QColor sheetDimColor(int alpha) { return QColor(0, 0, 0, alpha); }
} // namespace ECControlsStyle
