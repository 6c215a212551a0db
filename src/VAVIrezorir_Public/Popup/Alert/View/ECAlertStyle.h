#pragma once
// Colours and metrics of the e-commerce alert. Hex colours without the mark.

#include "QNStyleKit.h"

#include <QColor>

namespace ECAlertStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kMessageHex = "61616A";
inline constexpr const char *kMainHex = "2589FF";
inline constexpr const char *kGrayBorderHex = "CACCD1";
inline constexpr int kCardInset = 15;
inline constexpr int kCardRadius = 10;
inline constexpr int kBarHeight = 60;
inline constexpr int kButtonRadius = 20;
inline constexpr QColor kAlertMaskColor(0, 0, 0, 128);
inline constexpr QColor kLightBlueButtonColor(29, 114, 255, 26);
} // namespace ECAlertStyle
