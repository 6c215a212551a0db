#pragma once
// The explanation paragraphs as the sheet shows them. The server's text is markup: its "<b>"
// and "</b>" become the emphasised part (a font tag of the condensed bold face in colour 61616a
// around bold), and the rest reaches the label as it is, where the explanations' rules (the
// simple colour-and-weight tags plus italic and underline) keep what they allow and show every
// other tag as the characters it is. The measuring form leaves out the colour, which does not
// change the size. Stateless; any thread.

#include "QNMarkup.h"

#include <QString>

namespace ECGuideDataDescText {
QString displayText(const QString &value);
QString measuringText(const QString &value);
// What a paragraph's label lets through.
QNMarkup::Rules rules();
} // namespace ECGuideDataDescText
