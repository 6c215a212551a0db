#pragma once
// Colours, fonts and measures of the goods search page.

#include "QNStyleHelpers.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECGoodsSearchStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::systemFont;
using QNStyleHelpers::theme;
inline QColor white() { return QColor(Qt::white); }
// The Window role alone: the search field and the list keep their own Base.
inline void setBackground(QWidget *view, const QColor &color)
{
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

inline constexpr const char *kMainOneId = "kMain_one";
inline constexpr int kBarHeight = 36;
inline constexpr int kBarMargin = 10;
} // namespace ECGoodsSearchStyle
