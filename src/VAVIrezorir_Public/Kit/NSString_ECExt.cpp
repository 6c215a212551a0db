/*
 * Builds HTML for coloured text with one highlighted part, and trims strings. setAttributedColor
 * splits the raw text around the first match, escapes the pieces, and wraps them in spans whose
 * CSS comes from ecTextStyle.
 */
#include "NSString_ECExt.h"

namespace {
// CSS of the given attributes; colours as rgba(), so the text's own alpha survives.
QString ecTextStyle(const QColor &color, const std::optional<QFont> &font)
{
    QString style;
    // Red with alpha 128 becomes color:rgba(255,0,0,0.502); and an invalid colour adds nothing.
    if (color.isValid())
        style += QStringLiteral("color:rgba(%1,%2,%3,%4);")
                     .arg(color.red())
                     .arg(color.green())
                     .arg(color.blue())
                     .arg(QString::number(color.alphaF(), 'g', 3));
    if (font) {
        if (!font->family().isEmpty())
            style += QStringLiteral("font-family:'%1';").arg(font->family().toHtmlEscaped());
        // A QFont holds its size in pixels or in points and reports -1 for the other, so only one
        // size is written.
        if (font->pixelSize() > 0)
            style += QStringLiteral("font-size:%1px;").arg(font->pixelSize());
        else if (font->pointSizeF() > 0)
            style += QStringLiteral("font-size:%1pt;").arg(QString::number(font->pointSizeF(), 'g', 4));
        style += QStringLiteral("font-weight:%1;").arg(font->weight());
    }
    return style;
}

QString ecSpan(const QString &escapedText, const QString &style)
{
    // Without attributes the text stays free of a needless span.
    if (style.isEmpty())
        return escapedText;
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(style, escapedText);
}
} // namespace

std::optional<QString> NSString_ECExt::setAttributedColor(const QString &text, const QColor &color,
                                                          const std::optional<QFont> &font,
                                                          const QString &rangeString, const QColor &rangeColor,
                                                          const std::optional<QFont> &rangeFont)
{
    if (text.isEmpty())
        return std::nullopt;
    // Every part is escaped: the texts come from the server and must never become markup.
    QString inner;
    // The search runs on the unescaped text, so a part containing & still matches. An empty part
    // is excluded because indexOf would find it at 0.
    const qsizetype at = rangeString.isEmpty() ? -1 : text.indexOf(rangeString);
    if (at < 0) {
        inner = text.toHtmlEscaped();
    } else {
        // For "Total 30, 30 left" and "30", at is 6: only the first 30 gets the span, and the rest
        // continues from position 8.
        inner = text.left(at).toHtmlEscaped()
            + ecSpan(rangeString.toHtmlEscaped(), ecTextStyle(rangeColor, rangeFont))
            + text.mid(at + rangeString.size()).toHtmlEscaped();
    }
    // The highlighted span sits inside this one, so its attributes win and those it lacks are
    // inherited.
    return ecSpan(inner, ecTextStyle(color, font));
}

QString NSString_ECExt::trimBothEndsSpaceAndNewline(const QString &text)
{
    return text.trimmed();
}
