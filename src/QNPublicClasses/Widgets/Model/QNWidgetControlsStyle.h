#pragma once
// Colours and metrics of the small shared controls (stepper, number keyboard, title views, tag
// label, badge, title arrow). The controls are drawn the same on every page that places them,
// so their colours are fixed here rather than taken from the colour map. Widgets-free.

#include "QNStyleKit.h"
#include <QColor>
#include <QFont>
#include <QString>

namespace QNWidgetControlsStyle {

// Stepper
inline QColor stepperBorderColor() { return QColor::fromRgbF(0.88f, 0.88f, 0.88f); }
inline QColor stepperTextColor() { return QColor::fromRgbF(0.2f, 0.2f, 0.2f); }
inline constexpr double kStepperButtonWidth = 28;
inline constexpr double kStepperFieldWidth = 50;
inline constexpr int kStepperGap = 10;
inline constexpr double kStepperFontSize = 15;

// Number keyboard
inline QColor keyHighlightColor() { return QColor(0xEE, 0xEE, 0xEE); }
inline QColor keyBottomLeftHighlightColor() { return QColor(0xD3, 0xD5, 0xDA); }
inline QColor deleteKeyPressedColor() { return QColor(0xD3, 0xD5, 0xDA); }
inline QColor deleteKeyRestColor() { return QColor(0xEC, 0xEE, 0xF3); }
inline QColor keyboardBackgroundColor() { return QColor(0xD1, 0xD5, 0xDB); }
inline constexpr double kKeyboardHeight = 260; // on a 375-point-wide screen
inline constexpr double kKeyboardDesignWidth = 375;
inline constexpr int kKeyGap = 1;              // hairline between the keys
inline constexpr double kDigitFontSize = 24;
inline constexpr double kDecimalPointFontSize = 32;

// Title views and badges
inline QColor titleSelectedColor() { return QColor(0x25, 0x89, 0xFF); }
inline QColor badgeColor() { return QColor(0xFF, 0x50, 0x50); }
inline constexpr double kTitleRowHeight = 44;
inline constexpr double kCompactTitleRowWidth = 216;
inline constexpr double kTitleFontSize = 17;
inline constexpr double kIndicatorWidth = 20;
inline constexpr double kIndicatorHeight = 3;
inline constexpr double kIndicatorGap = 6.5;
inline constexpr double kTabBadgeHeight = 15;
inline constexpr double kTabBadgeFontSize = 12;
inline constexpr int kIndicatorSlideMs = 250;
inline constexpr int kArrowTurnMs = 200;

// The app's stand-in for the platform's system font, at `size` logical points.
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded,
                            QNStyleKit::boldWeight(bold));
}

inline constexpr const char *kLabelDefaultTextColor = "000000";
} // namespace QNWidgetControlsStyle
