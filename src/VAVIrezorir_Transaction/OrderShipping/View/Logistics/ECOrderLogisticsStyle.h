#pragma once
// Metrics, colours and texts of the logistics form, its rows and its pickers.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECOrderLogisticsStyle {
inline constexpr const char *kMainText = "kMain_two";
inline constexpr const char *kWhite = "kMain_white";
inline constexpr const char *kLine = "kAssist_seven";
inline constexpr const char *kQuotaText = "kMain_three";
// Placeholder-grey of an empty choice and of the field's placeholder.
inline constexpr const char *kPlaceholderHex = "CACCD1";

inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor placeholderColor() { return QNStyleKit::hex(kPlaceholderHex, QColor(Qt::lightGray)); }
inline QFont rowFont(double size) { return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded); }

// Rows.
constexpr int kRowHeight = 50;
constexpr int kRowInset = 15;
constexpr int kRowTextGap = 16;
constexpr int kTitleWidth = 80;
constexpr int kFontSize = 15;
constexpr int kQuotaFontSize = 12;
constexpr int kArrowSide = 16;
constexpr int kArrowRight = 15;
constexpr int kDetailRightWithArrow = 40;
constexpr int kDetailRightWithoutArrow = 15;
// The detail wraps at the screen width less this, less its right margin.
constexpr int kDetailWrapInset = 95;
constexpr int kQuotaHeight = 17;
constexpr int kQuotaGap = 5;
constexpr int kScanButtonWidth = 22;
constexpr int kScanButtonGap = 6;

// Pickers.
constexpr int kCheckRowHeight = 60;
constexpr int kCheckTitleWrapInset = 90;
constexpr int kCheckSize = 30;
constexpr int kCheckGap = 5;
constexpr int kCheckFontSize = 14;

// Toasts.
constexpr int kToastBelowCentre = 2;
constexpr int kToastCentre = 1;
constexpr double kToastSeconds = 2.0;
} // namespace ECOrderLogisticsStyle
