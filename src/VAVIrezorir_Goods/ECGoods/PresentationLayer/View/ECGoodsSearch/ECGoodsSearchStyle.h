#pragma once
// Colours, fonts and measures of the goods search page and its empty state.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGoodsSearchStyle {
using QNStyleKit::theme;
inline QColor hex(const char *text, const QColor &fallback = QColor(Qt::black))
{
    return QNStyleKit::hex(text, fallback);
}
inline QFont systemFont(double size, bool bold = false)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, size, QNStyleKit::Pixels::Rounded, QNStyleKit::boldWeight(bold));
}
inline QColor white() { return QColor(Qt::white); }
inline void setBackground(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr const char *kEmptyPrefixHex = "111111";
inline constexpr int kEmptyFontSize = 13;
inline constexpr int kBarHeight = 36;
inline constexpr int kBarMargin = 10;
} // namespace ECGoodsSearchStyle
