#pragma once
// Colours, fonts and metrics of the customer information pages (basic information, face cards,
// member detail, remarks and their input bar). Theme ids resolve through the colour map; sizes
// are in points.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECCustomerInfoStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::hex;
inline QFont fontOf(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
using QNStyleHelpers::screenWidth;
using QNStyleHelpers::screenHeight;
inline void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
inline void textColour(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

inline const char *const kTitleHex = "191919";
inline const char *const kHairlineHex = "E1E0E6";
inline const char *const kPlaceholderHex = "8A8A8F";
inline const char *const kActiveHex = "2589FF";

// Basic information.
inline constexpr double kSectionHeaderTall = 60;
inline constexpr double kSectionHeaderShort = 10;
inline constexpr double kSectionFooter = 0.001;
inline constexpr double kAddressRowHeight = 78;
inline constexpr double kPictureRowHeight = 50;
inline constexpr double kRowExtra = 7;
inline constexpr double kMinTextHeight = 19;

// Remarks.
inline constexpr int kRemarkColumns = 5;
inline constexpr double kRemarkPicture = 60;
inline constexpr double kRemarkMargin = 15;
inline constexpr double kInputMinHeight = 36;
inline constexpr double kInputMaxHeight = 100;
inline constexpr QColor kRemarksGreyVeil(0, 0, 0, 26);
} // namespace ECCustomerInfoStyle
