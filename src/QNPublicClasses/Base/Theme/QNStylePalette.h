#pragma once
// The palette settings the pages' style helpers share: a view's text colour and its filled
// background. GUI thread.

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

namespace QNStylePalette {
// Text as well as WindowText and ButtonText: inside a table's viewport children draw with the
// Text role. Nothing for no view or an invalid colour.
inline void setTextColor(QWidget *view, const QColor &color)
{
    if (!view || !color.isValid())
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::ButtonText, color);
    view->setPalette(pal);
}

// `view` filled with `color`: its Window and Base roles and those in `also`.
inline void setBackground(QWidget *view, const QColor &color, std::initializer_list<QPalette::ColorRole> also = {})
{
    if (!view)
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    for (QPalette::ColorRole role : also)
        pal.setColor(role, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}
} // namespace QNStylePalette
