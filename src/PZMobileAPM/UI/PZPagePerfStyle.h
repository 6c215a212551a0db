#pragma once
// The page performance panel's colours, face and metrics.

#include <QColor>
#include <QFont>
#include <QString>

namespace PZPagePerfStyle {
inline QColor background() { return QColor(0, 255, 255, 204); } // cyan at 0.8
// The figures and captions in a dark ink on the cyan: white there reads at 1.2:1 and the grey
// captions at 2.1:1, so both are drawn dark enough to be read over any page.
inline QColor rowText() { return QColor(0x1A, 0x1A, 0x1A); }
inline QColor sectionText() { return QColor(0x4A, 0x4A, 0x4A); }
inline QColor separator() { return QColor(Qt::white); }
// The monitor's round entry: black at 0.8, 60 across, radius 30.
inline QColor entryBackground() { return QColor(0, 0, 0, 204); }
inline constexpr int kEntrySize = 60;
inline constexpr int kEntryRadius = 30;
inline constexpr int kWidth = 200;
inline constexpr int kHeight = 300;
inline constexpr int kRightMargin = 20;
inline constexpr int kTop = 35;
inline constexpr int kCornerRadius = 5;
inline constexpr int kInset = 16;
inline constexpr int kRowHeight = 22;
inline constexpr int kFontPixels = 14;
// The design's PingFang faces map to the CJK font the desktop has.
inline QFont face(bool bold)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(kFontPixels);
    font.setWeight(bold ? QFont::DemiBold : QFont::Normal);
    return font;
}
} // namespace PZPagePerfStyle
