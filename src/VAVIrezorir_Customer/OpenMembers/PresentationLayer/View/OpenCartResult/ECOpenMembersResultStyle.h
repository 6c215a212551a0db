#pragma once
// Colours and metrics of the membership and recharge result page, its rows, its button panel
// and the key-value row the add-data form shares. Hex colours without the mark; theme colours
// by their colour-map id; sizes in points.

#include "QNStyleKit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace ECOpenMembersResultStyle {
inline QColor hex(const char *text) { return QNStyleKit::hex(text, QColor(Qt::black)); }
inline QColor theme(const char *id) { return QNStyleKit::theme(id); }
inline QColor white() { return hex("FFFFFF"); }
inline QFont systemFont(int points)
{
    return QNStyleKit::font(QNStyleKit::Family::AppDefault, points, QNStyleKit::Pixels::AsGiven,
                            QNStyleKit::boldWeight(false));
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

inline constexpr const char *kTitleHex = "191919";
inline constexpr const char *kValueHex = "8A8A8F";
inline constexpr const char *kBorderHex = "CACCD1";

// The key-value row.
inline constexpr int kInfoFont = 14;
inline constexpr int kInfoSide = 15;
inline constexpr int kInfoKeyWidth = 80;
inline constexpr int kInfoLinkInset = 30;
inline constexpr int kInfoArrow = 15;
inline constexpr int kInfoRowHeight = 40;

// The page.
inline constexpr int kEstimatedRowHeight = 50;
inline constexpr double kHairline = 0.01;
inline constexpr int kInfoFooter = 15;
inline constexpr int kBarHeight = 60;
inline constexpr int kBarHeightHomeIndicator = 94;

// The other-operations panel.
inline constexpr int kPanelFixed = 71;
inline constexpr int kPanelColumns = 3;
inline constexpr int kPanelButtonWidth = 85;
inline constexpr int kPanelButtonHeight = 30;
inline constexpr int kPanelColumnStep = 100;
inline constexpr int kPanelRowStep = 45;
inline constexpr int kPanelTop = 15;
inline constexpr int kPanelButtonFont = 15;
inline constexpr int kPanelButtonRadius = 15;
inline constexpr int kPanelTagBase = 100;

// The failure row.
inline constexpr int kErrorWrapInset = 70;
} // namespace ECOpenMembersResultStyle
