#pragma once
// Draws a QNString::AttributedString in a rich-text label: runs of equal colour and font become
// spans; the text is escaped, so server texts never act as markup. GUI thread.

#include "QNString.h"

#include <QString>

class QLabel;

namespace ECGuideWBRichText {
// `family` is the face of runs without a font of their own; bold runs use `boldFamily`.
QString html(const QNString::AttributedString &text, const QString &family, const QString &boldFamily);
// Sets the label to rich text showing `text`.
void apply(QLabel *label, const QNString::AttributedString &text, const QString &family, const QString &boldFamily);
} // namespace ECGuideWBRichText
