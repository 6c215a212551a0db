#pragma once
// Metrics, colours and faces of the indicator pager and of the trade and passenger-flow pages
// that own it. Theme ids resolve through the colour map; sizes in points. GUI thread.

#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QWidget>

namespace ECStatisticsFlowStyle {
// The pager: tiles two by two per page.
inline constexpr int kTileHeight = 110;
inline constexpr int kTileGap = 15;
inline constexpr int kTilesPerPage = 4;
inline constexpr int kPagerHeightOneRow = 110;
inline constexpr int kPagerHeightTwoRows = 235;
inline constexpr int kPageArrowSide = 40;
inline constexpr double kPageSlideSeconds = 0.3;
// A drag moves the pages once it has gone this far; past kPageFlipDistance it turns a page.
inline constexpr int kDragStartDistance = 8;
inline constexpr int kPageFlipDistance = 30;

// Inside a tile.
inline constexpr int kTilePadding = 12;
inline constexpr int kTileRadius = 6;
inline constexpr int kTileTitleY = 14;
inline constexpr int kTileTitleHeight = 18;
inline constexpr int kTileCountY = 36;
inline constexpr int kTileCountHeight = 38;
inline constexpr int kTileRateY = 80;
inline constexpr int kTileRateHeight = 16;
inline constexpr int kTileArrowSide = 12;
inline constexpr double kTileTitleFont = 13;
inline constexpr double kTileRateFont = 12;
inline constexpr double kTileCountFont = 30;

// The pages.
inline constexpr int kSideMargin = 15;
inline constexpr int kChartHeight = 210;
inline constexpr int kHeaderHeight = 44;
inline constexpr int kSectionHeaderHeight = 44;
inline constexpr int kChartTitleHeight = 40;
inline constexpr int kPopAnchorBelow = 40;
inline constexpr double kFunnelCountFont = 20;
inline constexpr double kFunnelRateFont = 30;
inline constexpr double kCaptionFont = 12;
inline constexpr double kTitleFont = 15;

inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
// The figures' numeric face ("DINAlternate-Bold"); a bold face where it is missing.
inline QFont numberFont(double size)
{
    QFont font(QStringLiteral("DINAlternate-Bold"));
    font.setPixelSize(qMax(1, int(size + 0.5)));
    font.setBold(true);
    return font;
}
using QNStylePalette::setTextColor;
// A filled, optionally rounded plate; the sheet names the widget itself, so its children keep
// their own backgrounds.
inline void plate(QWidget *widget, const QColor &fill, double radius = 0)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("ecFlowPlate%1").arg(quintptr(widget), 0, 16));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setStyleSheet(QStringLiteral("#%1 { background-color: %2; border-radius: %3px; }")
                              .arg(widget->objectName(), fill.name(QColor::HexArgb))
                              .arg(radius));
}
} // namespace ECStatisticsFlowStyle
