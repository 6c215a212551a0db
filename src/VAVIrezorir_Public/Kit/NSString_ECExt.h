#pragma once
// Two text tools of the e-commerce pages: a rich text (for a QNMarkupLabel) with attributes
// over the whole text and over the first occurrence of a part, and trimming of white space and
// line breaks at both ends. Stateless; any thread.

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class NSString_ECExt
{
public:
    // None for an empty text. Otherwise the whole text (escaped) with the colour and font, each
    // only when given (a valid colour, a non-empty font family), and the first occurrence of
    // `rangeString` with the range colour and font over it, each only when given.
    static std::optional<QString> setAttributedColor(const QString &text, const QColor &color,
                                                     const std::optional<QFont> &font, const QString &rangeString,
                                                     const QColor &rangeColor,
                                                     const std::optional<QFont> &rangeFont);
    static QString trimBothEndsSpaceAndNewline(const QString &text);
};
