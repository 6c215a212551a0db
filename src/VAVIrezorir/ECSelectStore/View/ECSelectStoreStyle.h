#pragma once
// Colours, fonts and metrics of the store picker's page, sheet and rows, in design points of the
// 375-wide screen. Views use these names, never colour literals.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>

namespace ECSelectStoreStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::white)); }
using QNStyleKit::theme;
inline QFont font(double size, QFont::Weight weight = QFont::Normal)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, weight);
}

inline constexpr double kRowHeight = 50;
// A valid store's title, an invalid one's.
inline constexpr const char *kValidTitleId = "kMain_black";
inline constexpr const char *kInvalidTitleId = "kMain_four";
inline constexpr const char *kHeadStoreMarkId = "kMain_one";
inline constexpr const char *kStatusTextId = "kMain_four";
inline constexpr int kRowInset = 15;
inline constexpr int kMarkSize = 16;
inline constexpr int kHeadMarkHeight = 16;

// The sheet: panel share of the screen, header, mask.
inline constexpr double kPanelShare = 0.7;
inline constexpr int kHeaderHeight = 50;
inline constexpr const char *kHeaderTitleHex = "191919";
inline constexpr const char *kWhiteHex = "FFFFFF";
inline constexpr int kHeaderTitleLeft = 15;
inline constexpr int kHeaderTitleHeight = 22;
inline constexpr int kCloseSize = 20;
inline constexpr int kCloseRight = 10;
inline constexpr double kSheetSlideSeconds = 0.25;
} // namespace ECSelectStoreStyle
