#pragma once
// Colours, fonts and metrics of the goods creation pages (create page, category page, image
// strips). Theme ids resolve through the colour map; sizes are in points.

#include "QNScreen.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGSCreatGoodsStyle {
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QFont font(double size, bool bold = false)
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
// The app's style sheet wins over palettes: backgrounds go through a sheet of the widget's own.
inline void paint(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
}

inline constexpr double kCategoryTreeWidth = 110;
inline constexpr double kCategoryRowHeight = 50;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kRowHeight = 50;
inline constexpr double kStripHeight = 85;
inline constexpr double kThumbWidth = 73;
} // namespace ECGSCreatGoodsStyle
