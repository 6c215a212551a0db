#pragma once
// The first scene's fixed texts (the welcome page's, the development build's test-tool button)
// are drawn from cuts of the platform's CJK faces that the build writes (tools/titleface): the
// installed face's own outlines, hints and metrics for those texts' characters only, so the
// first scene maps no whole CJK face for a few dozen glyphs.

#include <QFont>

namespace QNFirstSceneFace {

enum Face
{
    Title, // the semibold face of the welcome titles
    Text,  // the regular face of the other texts
};

// `font` as asked, set in the cut of `face` where it would fall to the platform's CJK face; a
// face the design names that is installed is kept, and a character the cut lacks is drawn in the
// face it was cut from. As asked where the build could not cut the face. GUI thread.
QFont inCut(const QFont &font, Face face);

} // namespace QNFirstSceneFace
