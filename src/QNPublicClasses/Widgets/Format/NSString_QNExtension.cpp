/*
 * Builds styled, trimmed or masked copies of a text; the inputs stay unchanged. Styles are kept
 * apart from the characters as attributes with a location and a length.
 */
#include "NSString_QNExtension.h"

std::optional<QNString::AttributedString>
NSString_QNExtension::setAttributedColor(const QString &text, const std::optional<QColor> &color,
                                         const std::optional<QNString::Font> &font, const QString &rangeString,
                                         const std::optional<QColor> &rangeColor,
                                         const std::optional<QNString::Font> &rangeFont)
{
    if (text.isEmpty())
        return std::nullopt;
    QNString::AttributedString result;
    result.string = text;
    if (color || font) {
        QNString::Attribute whole;
        whole.length = text.size();
        whole.color = color;
        whole.font = font;
        result.attributes.append(whole);
    }
    // An empty search text would be found at position 0, so it counts as not found and no empty
    // attribute is added.
    const qsizetype at = rangeString.isEmpty() ? -1 : text.indexOf(rangeString, 0, Qt::CaseSensitive);
    if (at >= 0 && (rangeColor || rangeFont)) {
        QNString::Attribute part;
        part.location = at;
        part.length = rangeString.size();
        part.color = rangeColor;
        part.font = rangeFont;
        // Appended after the attribute of the whole text, so the more specific style comes later
        // in the list.
        result.attributes.append(part);
    }
    return result;
}

QString NSString_QNExtension::trimBothEndsSpaceAndNewline(const QString &text)
{
    return text.trimmed();
}

QString NSString_QNExtension::hidePartWithStr(const QVariant &text, const QVariant &holderSingleStr,
                                              QNString::Range range)
{
    if (QNString::isEmpty(text) || QNString::isEmpty(holderSingleStr))
        return text.toString();
    const QString string = text.toString();
    // Outside the text nothing is there to mask: the range is cut to the text.
    const qsizetype location = qBound<qsizetype>(0, range.location, string.size());
    // Relies on the location already being cut, which keeps the upper bound from going negative.
    // Masking "abcdef" with "*" from 4 for 5 characters cuts the length to 2 and gives "abcd**".
    const qsizetype length = qBound<qsizetype>(0, range.length, string.size() - location);
    QString result = string;
    return result.replace(location, length, holderSingleStr.toString().repeated(length));
}
