#pragma once
// The text cursor's own colour for a one-line field or a text area. Qt draws a field's caret with the text
// colour, and the palette's Highlight colours only the selection, so a design's cursor colour
// (a phone's tint) cannot be set through the palette. Here the field's own caret is hidden and
// one of the given colour is drawn in its place, blinking at the platform's rate while the field
// has the focus, is editable and has nothing selected. The helper is a child of the field and
// lives as long as it; GUI thread.

#include <QColor>

class QLineEdit;
class QPlainTextEdit;

namespace QNCaret {

void setColor(QLineEdit *field, const QColor &color);
void setColor(QPlainTextEdit *area, const QColor &color);
// The colour given to `field`; invalid when it draws the platform's caret.
QColor color(const QLineEdit *field);
QColor color(const QPlainTextEdit *area);

} // namespace QNCaret
