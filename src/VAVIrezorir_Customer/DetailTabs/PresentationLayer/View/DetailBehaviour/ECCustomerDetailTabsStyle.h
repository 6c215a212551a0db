#pragma once
// Metrics, fonts and colours of the customer detail's behaviour, booking and calendar views, in
// one place.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECCustomerDetailTabsStyle {
// Visit rows and the visit's step sheet.
inline constexpr double kBehaviorRowHeight = 160;
inline constexpr int kInset = 15;
inline constexpr int kFieldGap = 10;
inline constexpr int kTitleHeight = 18;
inline constexpr int kDetailButtonWidth = 28;
inline constexpr int kDetailButtonHeight = 18;
inline constexpr double kSheetHeaderHeight = 37;
inline constexpr double kSheetFooterHeight = 60;
inline constexpr double kSheetMaxShare = 0.6;
inline constexpr double kSheetHomeIndicator = 34;
inline constexpr double kSheetSlideSeconds = 0.3;
inline constexpr int kStepContentLeft = 79;
// The step text is measured within the screen width less this.
inline constexpr int kStepMeasureInset = 94;
inline constexpr double kStepExtraHeight = 30 + 3;
// The booking summary and its rows.
inline constexpr double kBookingHeaderHeight = 75;
inline constexpr double kBookingEstimatedRowHeight = 86;
// Kind buttons of the day-grouped behaviour header.
inline constexpr double kKindButtonRadius = 11;
inline constexpr double kKindButtonBorder = 0.5;
inline constexpr const char *kKindSelectedHex = "2589FF";
inline constexpr const char *kKindTitleHex = "61616A";
inline constexpr const char *kKindBorderHex = "CACCD1";

using QNStyleKit::theme;
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor()); }

// The design's system face at `size` points.
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
} // namespace ECCustomerDetailTabsStyle
