#pragma once
// Metrics and colours of the workbench cards, in design points.

#include "QNStyleKit.h"

#include <QColor>
#include <QString>

namespace QNMergeWorkBenchStyle {
// One of the colours below (or any "RRGGBB" text); white for a text that is no colour.
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }

inline constexpr const char *kBrandBlue = "1D72FF";
inline constexpr const char *kCardBackground = "F9F9F9";
inline constexpr const char *kMainText = "212121";
inline constexpr const char *kSecondaryText = "757575";
inline constexpr const char *kTimeText = "9E9E9E";
inline constexpr const char *kUnreadDot = "FF2E2E";
// The editor's section footers, one device pixel.
inline constexpr const char *kEditSectionFooter = "F2F2F2";
inline constexpr double kHalfBandHeight = 39;
inline constexpr int kMessageFontSize = 12;
inline constexpr double kMessageLeft = 15;
inline constexpr double kMessageTimeGap = 8;
inline constexpr double kArrowSize = 14;
inline constexpr double kArrowRight = 15;
inline constexpr double kDotSize = 6;
inline constexpr double kDotGap = 5;
inline constexpr int kEntryIconSize = 24;
inline constexpr int kEntryFontSize = 12;
} // namespace QNMergeWorkBenchStyle

namespace QNMergeWorkBenchStyle {
inline constexpr const char *kBottomBarBackground = "E8F0FF";
inline constexpr const char *kSeparator = "F2F2F2";
inline constexpr const char *kBarTopLine = "E0E0E1";       // top line of a page's bottom bar
inline constexpr const char *kImagePlaceholder = "F5F5F5"; // behind a picture still loading
inline constexpr double kNavigationBarHeight = 44;
inline constexpr int kStyleAnimationMs = 250;
inline constexpr int kBottomBarHeight = 32;
} // namespace QNMergeWorkBenchStyle

// The public header, chip bar, search row, announcements and the aggregated scan.
#include <QFont>

namespace QNMergeWorkBenchStyle {
inline constexpr const char *kSubtitleText = "9E9E9E";
inline constexpr const char *kChipBackground = "F5F5F5";
inline constexpr const char *kNoticeTimeText = "C4C4C4";
inline constexpr const char *kDisabledButton = "E0E0E0";
inline constexpr const char *kInputBackground = "F2F2F2";
inline constexpr const char *kScanTypeSelected = "2589FF";
inline constexpr const char *kScanButtonText = "191919";
inline constexpr const char *kWhite = "FFFFFF";

// The system font at a pixel size; `weight` Medium stands for the "Medium" face of the design.
inline QFont font(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    return QNStyleKit::font(QNStyleKit::Family::System, pixelSize, QNStyleKit::Pixels::AsGiven, weight);
}
// A colour of the list above for a style sheet.
inline QString css(const char *text)
{
    return hex(text).name(QColor::HexRgb);
}
// The selected chip's background: the brand blue at 10 %.
inline QString chipSelectedBackgroundCss()
{
    const QColor c = hex(kBrandBlue);
    return QStringLiteral("rgba(%1,%2,%3,0.1)").arg(c.red()).arg(c.green()).arg(c.blue());
}
inline constexpr const char *kHeaderBlueColor = "1D72FF";
inline constexpr const char *kListBackgroundColor = "F9F9F9";
inline constexpr QColor kDataPopDimColor(0, 0, 0, 153);
inline constexpr QColor kAlertDimColor(0, 0, 0, 102);
inline constexpr const char *kImitateKeyColor = "212121";
inline constexpr const char *kImitateMustColor = "FF5050";
inline constexpr const char *kImitateDescColor = "61616A";
inline constexpr QColor kImitateLineColor(0xE0, 0xE0, 0xE1);
} // namespace QNMergeWorkBenchStyle
