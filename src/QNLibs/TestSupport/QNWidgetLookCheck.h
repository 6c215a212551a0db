#pragma once
// What a user sees of a page, checked on its widget tree: for the screens walk and for tests.
//
// Phone widgets: no visible push button, check box, radio button or framed line edit drawn with
// the platform (desktop) style, no focus frame and no platform frame line. The application's
// style is wrapped once (install()) by a recorder that notes, for each widget, which of those
// platform parts it had drawn; a widget styled by the app (its own painting, a style sheet with
// its own border and background) never asks the platform for them. A widget marked with the
// dynamic property "qnSystemControl" (a system control the app shows as the platform does) is
// allowed.
//
// Text and cover: a visible label's text must fit its label (text that does not fit is elided
// with "…" by the page, never cut; a wrapped text folded to whole lines under the control that
// unfolds it carries the property "qnFoldedText"; markup labels are measured by their own
// document; a push button's title of several lines must fit its height), and two visible
// tappable widgets (enabled buttons a user can reach) must not
// overlap. A floating tool (a widget with the dynamic property "qnFloatingTool", which a
// developer build keeps over every page) covers no tappable button and no label's text.
//
// Fit and drawing: no label text, button or table cell runs past the window's right edge or past
// what its parents show (cut with no sign of more; a card peeking in from a list that scrolls
// sideways is that sign); no check box drawn as a character ("☑", "☐",
// "✓" as a label's or button's only text); no style sheet giving a border a fractional width
// (Qt draws "0.5px" a whole pixel: such lines are QNLine's, QNRoundedBox's); no button that is a flat grey rectangle (a grey fill to
// square corners, no border, standing out from around it; bars across the window aside); no enabled text
// under 2.5:1 of contrast (WCAG) against the coloured fill painted beneath it (grey on white
// aside, and the two pairs the design draws so: pure white on the group-buy strips' warm orange,
// #FF9C25 to #FFBF00 and #FFB025, at 1.7:1 or more, and #2589FF on #BDDBFF, the override
// login's leave button); no sheet (a full-width panel at the bottom over a dimmed page) with an empty band of
// 48 px or more above its first content.
//
// Each function paints `root` (as a grab does) and returns one line per fault naming the widget;
// empty when the page is sound. GUI thread only.

#include <QStringList>

class QWidget;

namespace QNWidgetLookCheck {

// Wraps the application's current style with the recorder (once; later calls do nothing).
void install();
// Platform-styled controls, focus frames and platform frame lines on `root`.
QStringList phoneWidgetFaults(QWidget *root);
// Labels whose text does not fit, and overlapping tappable widgets, on `root`.
QStringList textAndCoverFaults(QWidget *root);
// Cut widgets, check boxes drawn as characters, fractional sheet borders, grey rectangle buttons, low contrast, sheet bands.
QStringList fitAndDrawingFaults(QWidget *root);
// All of them.
QStringList faults(QWidget *root);

} // namespace QNWidgetLookCheck
