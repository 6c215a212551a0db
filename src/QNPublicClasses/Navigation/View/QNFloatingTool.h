#pragma once
// The developer builds' floating tools over the main window (the performance tab, the test-tool
// button): kept above the pages and above every overlay added after them, and kept off the
// navigation bars. A phone puts them in its status bar, above the bars; this window has no
// status bar and its navigation bars begin at its top edge, so the tools begin under the bar
// and no drag takes them into it. The tools carry kFloatingToolProperty, by which the screens'
// checks tell them from the page they float over. GUI thread.

class QWidget;

namespace QNFloatingTool {

// The smallest y of a tool's top edge in the window: under the navigation bar.
int topLimit();
// The dynamic property a floating tool carries (true).
inline constexpr char kFloatingToolProperty[] = "qnFloatingTool";

// Marks `tool` as a floating tool and raises it over its parent's other children whenever a
// child is added, on a later loop turn, after whoever added it has shown and raised it.
void keepOnTop(QWidget *tool);

} // namespace QNFloatingTool
