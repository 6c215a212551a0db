#pragma once
// Text measurement of labels: the one-line natural size of a text in a font, each side rounded
// up to a whole point. Line breaks in the text count; wrapping does not. GUI thread.

#include <QFont>
#include <QSizeF>
#include <QString>

class QLabel;

class UILabel_PZ
{
public:
    // A null label measures the empty text in the default font.
    static QSizeF titleSize(const QLabel *label);
    static QSizeF titleSize(const QString &text, const QFont &font);
};
