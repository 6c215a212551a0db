#pragma once
// Colours, fonts and drawing helpers of the ranking activity views: the activity centre's cards,
// the preheat cards, the rank list header and the guide's own line. Theme ids resolve through the
// colour map, hex texts through the style kit; sizes in points. GUI thread.

#include "QNRoundedBox.h"
#include "QNStyleHelpers.h"
#include "QNStylePalette.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace ECRankingViewStyle {
using QNStyleHelpers::theme;
using QNStyleHelpers::hex;
// The design's system face.
inline QFont systemFont(double size, bool bold = false) { return QNStyleHelpers::cjkFont(size, bold); }
// The design's numeric face.
using QNStyleHelpers::numberFont;
// The titles' semibold face ("PingFangSC-Semibold").
inline QFont semiboldFont(double size)
{
    QFont font = systemFont(size);
    font.setWeight(QFont::DemiBold);
    return font;
}
using QNStylePalette::setTextColor;

// A filled, optionally rounded and bordered plate. The sheet names the widget itself, so the
// plate's children keep their own backgrounds.
inline void plate(QWidget *widget, const QColor &fill, double radius = 0, double borderWidth = 0,
                  const QColor &border = QColor())
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("ecRankPlate%1").arg(quintptr(widget), 0, 16));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    QString sheet = QStringLiteral("#%1 { background-color: %2; border-radius: %3px;")
                        .arg(widget->objectName(), fill.name(QColor::HexArgb))
                        .arg(radius);
    widget->setStyleSheet(sheet + QStringLiteral(" }"));
    // The border at its width (a style sheet draws a half point as a whole pixel).
    if ((borderWidth > 0 && border.isValid()) || QNRoundedBox::of(widget))
        QNRoundedBox::apply(widget, {double(radius), QColor(), border.isValid() ? double(borderWidth) : 0.0, border, false});
}

// Markup for a QNMarkupLabel (composed rules): the whole text in `color` and `font`, the first
// occurrence of `range` in `rangeColor` and `rangeFont`; line breaks kept. Every text part is
// escaped, so server text never becomes markup.
inline QString markupStyle(const QColor &color, const QFont &font)
{
    QString style = QStringLiteral("color:%1;").arg(color.name());
    if (!font.family().isEmpty())
        style += QStringLiteral("font-family:'%1';").arg(font.family());
    if (font.pixelSize() > 0)
        style += QStringLiteral("font-size:%1px;").arg(font.pixelSize());
    style += QStringLiteral("font-weight:%1").arg(font.bold() ? 700 : 400);
    return style;
}
inline QString markupText(const QString &text, const QColor &color, const QFont &font, const QString &range,
                          const QColor &rangeColor, const QFont &rangeFont)
{
    if (text.isEmpty())
        return QString();
    const auto part = [](const QString &piece, const QString &style) {
        return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, piece.toHtmlEscaped());
    };
    const qsizetype at = range.isEmpty() ? -1 : text.indexOf(range);
    QString inner = at < 0 ? text.toHtmlEscaped()
                           : text.left(at).toHtmlEscaped() + part(range, markupStyle(rangeColor, rangeFont))
            + text.mid(at + range.size()).toHtmlEscaped();
    inner.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    // Blanks are part of the design's texts ("成交金额 " before the figure): kept as typed.
    return QStringLiteral("<span style=\"%1;white-space:pre-wrap\">%2</span>").arg(markupStyle(color, font), inner);
}

// Activity cards.
inline constexpr const char *kPageBackground = "kAssist_sex";
inline constexpr const char *kTitleTheme = "kMain_two";
inline constexpr const char *kTextTheme = "kMain_three";
inline constexpr const char *kGreyTheme = "kMain_four";
inline constexpr const char *kBlackTheme = "kMain_black";
inline constexpr const char *kAccentTheme = "kAssist_one";
inline constexpr const char *kPreheatBadge = "FE9E9E";
inline constexpr const char *kEndedBadgeText = "8A8A8F";
inline constexpr const char *kEndedBadge = "F7F7F7";
// Countdowns and figures.
inline constexpr const char *kCountdownRed = "E10404";
// Rules card.
inline constexpr const char *kRulesTitle = "191919";
inline constexpr const char *kRulesText = "61616A";
inline constexpr const char *kPreheatBackground = "EEF0F6";
// Rank list header and own line.
inline constexpr const char *kHeaderBackground = "F1F2F8";
inline constexpr const char *kHeaderStrip = "E5E7F1";
inline constexpr const char *kOwnLineBorder = "E1E0E6";
inline constexpr const char *kRankBoxBorder = "D4D6DD";
inline constexpr const char *kFigureBox = "F6F7FB";
} // namespace ECRankingViewStyle
