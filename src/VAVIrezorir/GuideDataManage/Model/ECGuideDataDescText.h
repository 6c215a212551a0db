#pragma once
// The explanation paragraphs as the sheet shows them. The server's text is shown as text: it is
// escaped first, and only its "<b>" … "</b>" become the emphasised part (a font tag of the
// condensed bold face in colour 61616a around bold); every other tag is shown as the characters it is. The measuring form leaves out
// the colour, which does not change the size. Stateless; any thread.

#include <QString>

namespace ECGuideDataDescText {
QString displayText(const QString &value);
QString measuringText(const QString &value);
} // namespace ECGuideDataDescText
