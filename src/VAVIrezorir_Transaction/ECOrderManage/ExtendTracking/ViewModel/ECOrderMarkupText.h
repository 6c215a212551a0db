#pragma once
// Server text with simple markup made safe for a rich-text label: the tags font (color, size,
// face), b, span (a style of colour, font size or weight only) and br are kept in a rebuilt,
// quoted form; every other tag, attribute, comment or stray bracket is escaped and shows as
// text, so nothing can load an image, a style sheet or a link. Entities stay as they are.
// Stateless; any thread.

#include <QString>

class ECOrderMarkupText
{
public:
    static QString sanitizedMarkup(const QString &serverText);
};
