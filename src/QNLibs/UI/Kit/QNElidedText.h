#pragma once
// A one-line label's text that may not fit: shown elided at the right with "…" at the label's
// current width, and elided again whenever the label is resized, so it is never cut mid-glyph.
// The whole text stays in the label's "qnFullText" property and its tool tip. Plain text only.
// GUI thread; the rule lives as long as the label.

#include <QString>

class QLabel;

namespace QNElidedText {
void setText(QLabel *label, const QString &text);
QString fullText(const QLabel *label);
} // namespace QNElidedText
