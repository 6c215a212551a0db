#pragma once
// Metrics, colours and faces of the indicator pager and of the trade and passenger-flow pages
// that own it. Theme ids resolve through the colour map; sizes in points. GUI thread.

#include "ECBasicStyle.h"
#include "QNStyleHelpers.h"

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
inline constexpr int kTileCountMinFont = 12;

// The pages: a header or section header, the pager's container, then the chart panel (its
// title row over the chart). The design's content height is the pages' with an empty pager.
inline constexpr int kSideMargin = 15;
inline constexpr int kChartHeight = 210;
inline constexpr int kHeaderHeight = 44;
inline constexpr int kChartTitleHeight = 40;
inline constexpr int kChartBottomMargin = 15;
inline constexpr int kPopAnchorBelow = 40;
inline constexpr double kTitleFont = 16;
inline constexpr double kChartTitleFont = 14;
// Passenger flow: the pager sits 20 below the header; the content grows by a fixed 220 with
// the first indicators, whatever the pager's height.
inline constexpr int kFlowPagerTop = 20;
inline constexpr int kFlowContentGrowth = 220;
inline constexpr int kFlowDesignContentHeight = kHeaderHeight + kFlowPagerTop + kChartTitleHeight + kChartHeight + kChartBottomMargin;
// Trade analysis: the funnel section, then the indicators' header and container (the pager's
// height plus a gap), then the chart panel.
inline constexpr int kFunnelRowHeight = 60;
inline constexpr int kFunnelSectionHeight = kHeaderHeight + 3 * kFunnelRowHeight + 10;
inline constexpr int kTradeIndexGap = 15;
inline constexpr int kTradeDesignContentHeight =
    kFunnelSectionHeight + kHeaderHeight + kChartTitleHeight + kChartHeight + kChartBottomMargin;
inline constexpr double kFunnelCountFont = 20;
inline constexpr double kFunnelRateFont = 30;
inline constexpr double kCaptionFont = 12;

using ECBasicStyle::hex;
using ECBasicStyle::setBackground;
using ECBasicStyle::setTextColor;
using ECBasicStyle::systemFont;
using ECBasicStyle::theme;
inline QColor white() { return hex("FFFFFF"); }
inline QColor captionColour() { return theme("kMain_four"); }
inline QColor figureColour() { return hex("191919"); }
// The design's numeric face.
using QNStyleHelpers::numberFont;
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
inline constexpr const char *kHeaderBackground = "FFFFFF";
} // namespace ECStatisticsFlowStyle
