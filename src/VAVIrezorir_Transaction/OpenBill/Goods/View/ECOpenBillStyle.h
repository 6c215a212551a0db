#pragma once
// Colours, fonts and metrics of counter billing's goods tab (stepper, goods rows, group bar and
// page, mini cart). Hex colours without the mark; theme colours by their colour-map id.

#include "PZThemeManager.h"
#include "QNHexColor.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECOpenBillStyle {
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
// Text as well as WindowText: inside a table's viewport children draw with the Text role.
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
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

// Stepper.
inline constexpr const char *StepperFieldBackground = "F7F7FA";
inline constexpr const char *StepperFieldReadOnly = "FFFFFF";
inline constexpr const char *StepperForbiddenText = "bbbbbb";
// Group pills (page) and titles (bar).
inline constexpr const char *PillText = "191919";
inline constexpr const char *PillFill = "F7F7FA";
inline constexpr const char *PillChosenText = "FFFFFF";
inline constexpr const char *PillChosenFill = "2589FF";
inline constexpr const char *SubPillText = "61616A";
inline constexpr const char *BarTitle = "8A8A8F";
inline constexpr const char *BarChosenTitle = "191919";
inline constexpr const char *BarSubTitle = "0D0D0D";
inline constexpr const char *SeparatorLine = "E1E0E6";
// Mini cart.
inline constexpr const char *CartText = "191919";
inline constexpr const char *CartShadow = "616681";
inline constexpr const char *White = "FFFFFF";
} // namespace ECOpenBillStyle
