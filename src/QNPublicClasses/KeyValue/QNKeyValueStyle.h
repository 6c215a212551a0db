#pragma once
// Metrics shared by the key/value rows and their cells: the phone screen width the rows are
// measured against and the system font. Widgets-free, so the row model can measure itself.

#include <QFont>
#include <QString>
#include <QColor>

namespace QNKeyValueStyle {
inline constexpr double kDefaultFontSize = 15;
inline constexpr double kDefaultMarginTop = 12;
inline constexpr double kDefaultMarginLeft = 15;
inline constexpr double kValueReserve = 30;  // right-hand reserve of the value column
inline constexpr double kKeyValueGap = 15;   // between key column and value
inline constexpr double kKeyWidthPadding = 10;
inline constexpr int kCellInset = 15;       // left and right edge of a cell's content
inline constexpr int kFoldTop = 12;         // top of a fold row's title
inline constexpr int kFoldArrowGap = 5;     // between a fold row's title and its chevron

// Logical width of the phone-sized window the rows are laid out in (375 unless a test or a
// future width-adaptive window says otherwise).
double mainScreenWidth();
void setMainScreenWidth(double width);

// The app's system font at `size` logical points (Noto Sans CJK SC).
QFont systemFont(double size);
// The named font at `size`; falls back to the system family when the name is unknown.
QFont namedFont(const QString &family, double size);
inline constexpr QColor kArrowColor(0xC7, 0xC7, 0xCC);
inline constexpr QColor kFoldArrowColor(0x99, 0x99, 0x99);
} // namespace QNKeyValueStyle
