#pragma once
// Colours, fonts and metrics of the customer information pages (basic information, face cards,
// member detail, remarks and their input bar). Theme ids resolve through the colour map; sizes
// are in points.

#include "QNScreen.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECCustomerInfoStyle {
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QFont fontOf(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
inline double screenWidth()
{
    const double width = QNScreen::mainScreenWidth();
    return width > 0 ? width : 375.0;
}
inline double screenHeight()
{
    const double height = QNScreen::mainScreenHeight();
    return height > 0 ? height : 812.0;
}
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
} // namespace ECCustomerInfoStyle
