/*
 * Turns an attributed string into HTML by cutting it into the longest runs of one colour and one
 * font and writing a styled span for each, which is then set as the label's text.
 */
#include "ECGuideWBRichText.h"

#include "QNMarkupLabel.h"

namespace ECGuideWBRichText {

QString html(const QNString::AttributedString &text, const QString &family, const QString &boldFamily)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = text.string.size();
    while (i < n) {
        const auto color = text.colorAt(i);
        const auto font = text.fontAt(i);
        qsizetype j = i + 1;
        while (j < n && text.colorAt(j) == color && text.fontAt(j) == font)
            ++j;
        // Without pre, rich text would collapse repeated spaces and line breaks.
        QString style = QStringLiteral("white-space:pre;");
        if (color)
            style += QStringLiteral("color:%1;").arg(color->name(QColor::HexRgb));
        if (font) {
            // Rounds to whole pixels, never below 1: 13.5 gives 14, 0.3 gives 1.
            style += QStringLiteral("font-size:%1px;").arg(qMax(1, int(font->pointSize + 0.5)));
            style += font->bold ? QStringLiteral("font-weight:700;font-family:'%1';").arg(boldFamily)
                                : QStringLiteral("font-weight:400;font-family:'%1';").arg(family);
        }
        // Both values go into one arg() call, so a "%1" inside the text is not taken for a
        // placeholder.
        out += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, text.string.mid(i, j - i).toHtmlEscaped());
        i = j;
    }
    return out;
}

void apply(QNMarkupLabel *label, const QNString::AttributedString &text, const QString &family, const QString &boldFamily)
{
    label->setText(html(text, family, boldFamily));
}

} // namespace ECGuideWBRichText
