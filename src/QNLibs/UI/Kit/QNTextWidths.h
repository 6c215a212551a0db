#pragma once
// Text measures kept for all callers by what they depend on: the width a line of text takes in
// a font, exactly as QFontMetrics(font).horizontalAdvance(text) gives it (on the default
// screen's resolution, as QFontMetrics of a font alone measures). Rows built again on every
// answer measure the same texts over and over (a value shrunk to fit, its row resized several
// times while it is placed); each text is shaped once. GUI thread only; bounded, least
// recently used first out.

#include <QFont>
#include <QString>

namespace QNTextWidths {
int advance(const QFont &font, const QString &text);
// Drops every kept measure (they are taken again as needed).
void forget();
} // namespace QNTextWidths
