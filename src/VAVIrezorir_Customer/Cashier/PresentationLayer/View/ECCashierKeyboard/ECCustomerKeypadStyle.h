#pragma once
// Colours, fonts and metrics of the cashier keypad and of the account pages that take their
// figures on it (points change, consumption, recharge, coupon choice). Theme colours by their
// colour-map id; hex colours without the mark.

#include "QNStyleHelpers.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ECCustomerKeypadStyle {
using QNStyleKit::theme;
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
// The design's numeric face.
using QNStyleHelpers::numberFont;
using QNStylePalette::setBackground;
using QNStylePalette::setTextColor;

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainFourId = "kMain_four";
inline constexpr const char *kAssistSexId = "kAssist_sex";

// The keypad.
inline constexpr const char *kKeyTitleHex = "1A1A1A";
inline constexpr const char *kKeyBackgroundHex = "FAFAFA";
inline constexpr const char *kActionTitleHex = "0088FF";
inline constexpr const char *kSeparatorHex = "E1E0E6";
inline constexpr double kDigitFontSize = 26;
inline constexpr double kActionFontSize = 18;
inline constexpr double kSeparatorWidth = 0.5;
inline constexpr double kDisabledReturnAlpha = 0.5;
inline constexpr double kPressedShade = 0.15;
// How far outside a key a moving touch still shades it.
inline constexpr int kPressedShadeSlop = 60;
// The keypad's height for its width, as the hosts size it.
inline int keypadHeight(int width) { return width * 84 / 94; }

// The hosts' amount or points field and their submit button.
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr double kPlaceholderFontSize = 24;
inline constexpr const char *kCommitEnabledHex = "2589FF";
inline constexpr const char *kCommitDisabledHex = "BEDCFF";
inline constexpr const char *kTitleHex = "1A1A1A";
inline constexpr const char *kSubTitleHex = "999999";
inline constexpr const char *kBadgeHex = "FFF3E0";
inline constexpr const char *kBadgeTextHex = "B8741A";
inline constexpr int kSideMargin = 15;
inline constexpr int kCommitHeight = 44;
inline constexpr int kCommitRadius = 22;
} // namespace ECCustomerKeypadStyle
