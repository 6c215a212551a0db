#pragma once
// Colours, fonts and metrics of the guide's workbench cards, in design points.

#include "QNRoundedBox.h"
#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace GuideMainStyle {
// "RRGGBB" text; white for a text that is no colour.
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }

// The design's PingFang faces map to the CJK font the desktop has; "system" is the same face.
inline QFont font(QFont::Weight weight, int pixelSize)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, pixelSize, QNStyleKit::Pixels::AsGiven, weight);
}
inline QFont semibold(int size) { return font(QFont::DemiBold, size); }
inline QFont regular(int size) { return font(QFont::Normal, size); }
inline QFont bold(int size) { return font(QFont::Bold, size); }

inline constexpr const char *kCardBackground = "F7F9FD";
inline constexpr const char *kFaintText = "BBBBC0";     // hints, empty lines, the more tile
inline constexpr const char *kCardBorder = "E5E9ED";
inline constexpr const char *kBadgeText = "0075FF";
inline constexpr const char *kCountdownButton = "004DA8";
inline constexpr const char *kPageDotOther = "C7C7CC";   // a non-current dot: grey
inline constexpr const char *kPageDotCurrent = "FF8C00"; // the current dot: orange

inline constexpr double kCardRadius = 10;
inline constexpr double kBorderWidth = 0.5;
// A white card of the workbench: rounded 10 and clipped, its half-point border drawn one
// device pixel by the house's box (a style sheet would draw a whole pixel).
inline void cardBox(QWidget *view)
{
    QNRoundedBox::apply(view, {kCardRadius, QColor(Qt::white), kBorderWidth, hex(kCardBorder), true});
}
inline constexpr const char *kHotGoodsRankingColour = "D9A393";
inline constexpr const char *kHotGoodsTitleColour = "61616A";
inline constexpr const char *kHotGoodsShareBackground = "E7ECF2";
inline constexpr const char *kCustomerNameColour = "212121";
inline constexpr const char *kCustomerRowColour = "8A8A8F";
inline constexpr const char *kCustomerLineColour = "E1E0E6";
inline constexpr const char *kCustomerDotOther = "E5E6E9";
inline constexpr const char *kCustomerDotCurrent = "004DA8";
} // namespace GuideMainStyle
