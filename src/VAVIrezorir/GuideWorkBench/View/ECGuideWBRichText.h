#pragma once
// Draws a QNString::AttributedString in a markup label: runs of equal colour and font become
// spans; the text is escaped, so server texts never act as markup. GUI thread.

#include "QNString.h"

#include <QString>

class QNMarkupLabel;

namespace ECGuideWBRichText {
// `family` is the face of runs without a font of their own; bold runs use `boldFamily`.
QString html(const QNString::AttributedString &text, const QString &family, const QString &boldFamily);
// Sets the label to show `text`.
void apply(QNMarkupLabel *label, const QNString::AttributedString &text, const QString &family, const QString &boldFamily);
} // namespace ECGuideWBRichText
