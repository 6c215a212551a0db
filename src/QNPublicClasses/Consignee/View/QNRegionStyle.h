#pragma once
// Metrics and colours of the region picker's views, in design points.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace QNRegionStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }

inline QFont font(int pixelSize)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, pixelSize, QNStyleKit::Pixels::AsGiven);
}

inline constexpr const char *kChosenRowColor = "007AFF";
inline constexpr const char *kRowColor = "000000";
inline constexpr double kRowHeight = 44;
inline constexpr double kRowInset = 15;
inline constexpr int kRowFontSize = 15;
inline constexpr int kButtonFontSize = 18;
inline constexpr double kSheetHeightShare = 0.6;
inline constexpr double kSheetMotionSeconds = 0.5;
inline constexpr double kSheetDimAlpha = 0.6;
} // namespace QNRegionStyle

// The add-address page's recognition box and address suggestions.
namespace QNAddressStyle {
inline constexpr const char *kText = "212121";
inline constexpr const char *kMutedText = "9E9E9E";
inline constexpr const char *kPanel = "F5F5F5";
inline constexpr int kSide = 14;
inline constexpr int kRecognitionTextHeight = 87;
inline constexpr int kRecognitionInset = 10;
inline constexpr int kRecognitionRadius = 5;
inline constexpr int kRecognitionButtonWidth = 60;
inline constexpr int kRecognitionButtonHeight = 24;
inline constexpr int kSearchRowHeight = 54;
inline constexpr int kSearchHeaderHeight = 55;
} // namespace QNAddressStyle
