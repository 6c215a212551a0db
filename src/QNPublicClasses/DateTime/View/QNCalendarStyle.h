#pragma once
// Metrics, colours and fonts of the range calendar's views, in design points.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace QNCalendarStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }

// The design's PingFang faces stand for the CJK font the desktop has.
inline QFont font(bool semibold, int pixelSize)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, pixelSize, QNStyleKit::Pixels::AsGiven,
                            semibold ? std::optional(QFont::DemiBold) : std::nullopt);
}

inline constexpr const char *kTodayBackground = "F8F8F8";
inline constexpr const char *kSelectedColorId = "kMain_one";
inline constexpr const char *kTitleColorId = "kMain_two";
inline constexpr double kBetweenAlpha = 0.1;
inline constexpr double kPanelLeft = 45;      // the strip of the page left visible
inline constexpr double kTitleBand = 40;      // month title above each grid
inline constexpr double kGridSideInset = 15;
inline constexpr double kHeaderBaseHeight = 100;
inline constexpr double kStatusBarHeight = 20;
inline constexpr int kSlideMs = 500;
inline constexpr int kSwipeMinDistance = 40;
} // namespace QNCalendarStyle
