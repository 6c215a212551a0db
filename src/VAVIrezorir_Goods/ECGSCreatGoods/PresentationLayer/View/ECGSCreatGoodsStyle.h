#pragma once
// Colours, fonts and metrics of the goods creation pages (create page, category page, image
// strips). Theme ids resolve through the colour map; sizes are in points.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGSCreatGoodsStyle {
using QNStyleHelpers::theme;
inline QFont font(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
using QNStyleHelpers::screenWidth;
using QNStyleHelpers::screenHeight;
// Backgrounds through a sheet of the widget's own.
inline void paint(QWidget *widget, const QColor &color) { QNStyleHelpers::paintUnderSheet(widget, color); }

inline constexpr double kCategoryTreeWidth = 110;
inline constexpr double kCategoryRowHeight = 50;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kRowHeight = 50;
inline constexpr double kStripHeight = 85;
inline constexpr double kThumbWidth = 73;
inline constexpr QColor kCropBackdropColor(0, 0, 0);
inline constexpr QColor kPopDimColor(0, 0, 0, 150);
} // namespace ECGSCreatGoodsStyle
