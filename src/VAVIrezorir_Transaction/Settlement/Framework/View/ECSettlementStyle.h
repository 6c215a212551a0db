#pragma once
// Colours, fonts and metrics of the settlement pages and their modules. Hex colours without the
// mark; theme colours by their colour-map id.

#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECSettlementStyle {
inline QColor hex(const char *text)
{
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::black));
}
inline QColor theme(const char *id) { return PZThemeManager::tm_colorWithID(QString::fromLatin1(id)); }
inline QFont systemFont(double size, bool bold = false)
{
    QFont font;
    font.setPixelSize(qMax(1, int(size + 0.5)));
    font.setBold(bold);
    return font;
}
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
inline void setBackground(QWidget *view, const QColor &color)
{
    if (!view)
        return;
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    pal.setColor(QPalette::Base, color);
    pal.setColor(QPalette::Button, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

// Start-price warning strip.
inline constexpr const char *kStartPriceBackground = "FFDCDC";
inline constexpr const char *kStartPriceText = "FF5050";
inline constexpr const char *kWhite = "FFFFFF";
inline constexpr const char *kMainColorId = "kMain_one";
inline constexpr const char *kMainTwoId = "kMain_two";
inline constexpr const char *kMainThreeId = "kMain_three";
inline constexpr const char *kDimBackground = "000000";
} // namespace ECSettlementStyle
