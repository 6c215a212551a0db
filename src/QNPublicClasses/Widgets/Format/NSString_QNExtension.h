#pragma once
// Text helpers of list rows: one part of a text picked out in its own colour and font,
// white space trimmed at both ends, part of a text masked. Stateless; any thread.

#include "QNString.h"

#include <QColor>
#include <QString>

#include <optional>

class NSString_QNExtension
{
public:
    // The whole text in colour and font (each when given), the first occurrence of rangeString
    // (case-sensitive) in its own colour and font on top; nothing for an empty text.
    static std::optional<QNString::AttributedString>
    setAttributedColor(const QString &text, const std::optional<QColor> &color,
                       const std::optional<QNString::Font> &font, const QString &rangeString,
                       const std::optional<QColor> &rangeColor, const std::optional<QNString::Font> &rangeFont);
    // White space and line breaks removed from both ends.
    static QString trimBothEndsSpaceAndNewline(const QString &text);
    // The characters of the range (UTF-16 units) replaced by the holder repeated range.length
    // times. An empty text or holder gives the text unchanged; a range reaching outside the text
    // is cut to the text.
    static QString hidePartWithStr(const QVariant &text, const QVariant &holderSingleStr, QNString::Range range);
};
