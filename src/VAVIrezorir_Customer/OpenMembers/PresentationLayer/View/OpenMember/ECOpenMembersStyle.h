#pragma once
// Colours and metrics of the open-membership page, its card tiles, its bottom bar and the
// coupon fold-out. Hex colours without the mark; sizes in points.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECOpenMembersStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QFont systemFont(int points, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, points, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(bold));
}
inline void setTextColor(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    view->setPalette(pal);
}
inline void paint(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

inline constexpr const char *kTextHex = "191919";
inline constexpr const char *kFixedHex = "8A8A8F";
inline constexpr const char *kPlaceholderHex = "CACCD1";
inline constexpr const char *kSelectedTitleHex = "FFFFFF";
inline constexpr const char *kUnselectedTitleHex = "8A8A8F";
inline constexpr const char *kUnselectedSubTitleHex = "000000";

inline constexpr int kRowHeight = 50;
inline constexpr int kSide = 15;
inline constexpr int kTileGap = 15;
inline constexpr int kBarHeight = 60;
inline constexpr int kHomeIndicator = 34;
inline constexpr int kGiftLine = 30;
inline constexpr int kPayButtonHeight = 40;
inline constexpr int kCouponRowHeight = 70;
inline constexpr int kCouponSheetMaxRows = 5;
} // namespace ECOpenMembersStyle
