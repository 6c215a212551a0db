#pragma once
// Metrics, colours and pictures of the logistics trace pages: the step rows with their time
// line, the delivery rows and the waybill-number row.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECLogisticsStyle {
// The first step's text, time and dot.
inline constexpr const char *kLatestStepHex = "19BB54";
inline constexpr const char *kStepText = "kMain_four";
inline constexpr const char *kRowText = "kMain_three";
inline constexpr const char *kTimeLine = "kAssist_seven";
inline constexpr const char *kCellBackground = "kMain_white";

inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor latestStepColor() { return QNStyleKit::hex(kLatestStepHex, QColor(Qt::darkGreen)); }
inline QFont font(double size) { return QNStyleKit::font(QNStyleKit::Family::System, size, QNStyleKit::Pixels::Rounded); }

// Pictures.
inline constexpr const char *kLatestDotImage = "ECOrder_LogisticsFlow_First";
inline constexpr const char *kDotImage = "ECOrder_LogisticsFlow";
inline constexpr const char *kArrowImage = "ECOrder_LogisticsFlow_Arrow";

// Step rows: the text starts 45 points in and wraps 60 points before the screen's width (27
// more with the arrow).
constexpr int kStepTextLeft = 45;
constexpr int kStepTextRight = 15;
constexpr int kStepTextRightWithArrow = 42;
constexpr int kStepWrapInset = 60;
constexpr int kArrowWrapInset = 27;
constexpr int kStepTop = 12;
constexpr int kStepBottom = 12;
constexpr int kStepTimeGap = 6;
constexpr int kDotSide = 15;
constexpr double kDotRadius = 7.5;
constexpr int kDotLeft = 15;
constexpr int kDotTop = 13;
constexpr int kLineWidth = 1;
constexpr int kArrowSide = 16;
constexpr int kArrowRight = 15;
constexpr int kStepFontSize = 14;
constexpr int kTimeFontSize = 12;

// Delivery rows.
constexpr double kWaybillRowHeight = 50;
constexpr int kRowFontSize = 14;
// The waybill-number cell: space under its text with and without its separator.
constexpr int kNumberBottomWithLine = 10;
constexpr int kNumberBottomWithoutLine = 3;

// Sections.
constexpr double kSectionSpacer = 15;
constexpr double kNoneSpacer = 0.01;

// Toasts.
constexpr int kToastType = 2;
constexpr double kToastSeconds = 2.0;
} // namespace ECLogisticsStyle

namespace ECLogisticsStyle {
// The waybill-number cell's parts.
constexpr int kNumberInset = 15;
constexpr int kNumberTop = 12;
constexpr int kCopyButtonWidth = 44;
constexpr int kCopyButtonHeight = 24;
constexpr int kCopyButtonGap = 10;
constexpr int kCopyFontSize = 12;
inline constexpr const char *kCopyTitle = "kMain_one";
inline constexpr const char *kSeparator = "kAssist_seven";
} // namespace ECLogisticsStyle
