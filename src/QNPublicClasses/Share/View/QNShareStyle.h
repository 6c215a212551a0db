#pragma once
// Metrics and colours of the share item grid, the share sheet and the QR share page, in design
// points.

#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <QColor>
#include <QString>

namespace QNShareStyle {
inline QColor hex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}
inline QColor theme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }

// A cell built without its own values.
inline constexpr double kDefaultIconSize = 50;
inline constexpr double kDefaultTitleHeight = 12;
inline constexpr const char *kDefaultTitleColor = "8A8A8F";
inline constexpr double kDefaultTopSpace = 20;
inline constexpr double kTitleGap = 10; // between the icon and its title
inline constexpr int kTitleFontSize = 13;

// The grid.
inline constexpr int kDefaultLineCount = 5;
inline constexpr double kDefaultRowHeight = 85;
inline constexpr const char *kHalvingLineColor = "CCCCCC";
inline constexpr double kHalvingLineHeight = 0.5;

// The sheet page.
inline constexpr double kBackdropAlpha = 0.7;
inline constexpr double kHiddenBottom = -400;
inline constexpr double kRowHeight = 85;
inline constexpr double kTopAreaHeight = 50;
inline constexpr double kBottomAreaHeight = 75;
inline constexpr double kHomeIndicator = 34;
inline constexpr double kSheetSideSpace = 8;
inline constexpr double kSheetIconSize = 40;
inline constexpr double kSheetTitleHeight = 15;
inline constexpr double kCornerRadius = 10;
inline constexpr int kSlideMs = 250;
inline constexpr const char *kSheetBackgroundId = "kMain_white";
inline constexpr const char *kSheetTitleColorId = "kMain_four";
} // namespace QNShareStyle
