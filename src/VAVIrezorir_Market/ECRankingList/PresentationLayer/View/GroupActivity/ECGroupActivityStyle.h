#pragma once
// Colours, fonts and metrics of the group leaderboard page: its header and switches, bottom
// bar, rule footer, preheat view and rank rows. Hex colours without the mark (eight digits:
// the opacity last); theme colours by their colour-map id.

#include "QNRoundedBox.h"
#include "QNStyleHelpers.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace ECGroupActivityStyle {
using QNStyleHelpers::hex;
using QNStyleHelpers::theme;
using QNStylePalette::setBackground;
using QNStyleHelpers::setTextColor;

using QNStyleHelpers::systemFont;
// The design's semibold face.
inline QFont semiboldFont(double size)
{
    return QNStyleKit::font(QNStyleKit::Family::Cjk, size, QNStyleKit::Pixels::Rounded, QFont::DemiBold);
}
// The design's numeric face.
using QNStyleHelpers::numberFont;
// A rounded, optionally bordered plate drawn by a style sheet scoped to the widget's own name.
inline void setPlate(QWidget *view, const QColor &background, double radius, const QColor &border = QColor(),
                     double borderWidth = 0)
{
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("qnPlate"));
    QString sheet = QStringLiteral("#%1 { background-color: %2; border-radius: %3px;")
                        .arg(view->objectName(), background.name(QColor::HexArgb))
                        .arg(radius);
    view->setStyleSheet(sheet + QStringLiteral(" }"));
    // The border at its width (a style sheet draws a half point as a whole pixel).
    if ((borderWidth > 0 && border.isValid()) || QNRoundedBox::of(view))
        QNRoundedBox::apply(view, {double(radius), QColor(), border.isValid() ? double(borderWidth) : 0.0, border, false});
    view->setAttribute(Qt::WA_StyledBackground, true);
}

// Page and table.
inline QColor tableBackground() { return hex("201E69"); }
inline QColor preheatBackground() { return hex("EEF0F6"); }
inline QColor warningText() { return hex("8A8A8F"); }
// Header.
inline QColor dateSwitchBackground() { return hex("282685"); }
inline QColor typeSwitchBackground() { return hex("201E69"); }
inline QColor ruleButtonBackground() { return hex("7A60E1"); }
inline QColor ruleButtonBorder() { return hex("AF9CFF"); }
// Switches.
inline QColor chosenText() { return hex("FFFFFF"); }
inline QColor otherText() { return hex("FFFFFF99"); }
inline QColor subtleText() { return hex("FFFFFF66"); }
inline QColor kindText() { return hex("C9F2FF66"); }
inline QColor kindChosenText() { return hex("C9F2FF"); }
// Rule page.
inline QColor ruleTitleText() { return hex("191919"); }
// Bottom bar.
inline QColor footBorder() { return hex("E1E0E6"); }
inline QColor rankTileBorder() { return hex("D4D6DD"); }
inline QColor figureTileBackground() { return hex("F6F7FB"); }
inline QColor highlightText() { return hex("E10404"); }
inline QColor gapText() { return hex("8A8A8F"); }
inline QColor ruleFootText() { return hex("FFFFFF80"); }
// Rank rows.
inline QColor ownRowText() { return hex("2929C2"); }

inline constexpr int kTypeButtonTag = 105;
inline constexpr int kKindButtonTag = 409;
inline constexpr int kTimeViewTag = 527;
inline constexpr int kDefaultDayDelayMs = 300;
inline constexpr double kDateSwitchHeight = 138;
inline constexpr double kTypeSwitchHeight = 92;
inline constexpr double kSubSwitchHeight = 70;
inline constexpr double kSwitchesHeight = 227;
} // namespace ECGroupActivityStyle
