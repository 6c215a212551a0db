#pragma once
// The developer builds' floating tools over the main window (the performance tab, the test-tool
// button): kept above the pages and above every overlay added after them. A phone shows them
// in its status bar's strip, over the top of the navigation bar; this window has no status bar
// and its navigation bars begin at its top edge, where the tools would cover the bars' buttons
// and titles. So the main window they float over keeps a strip of that height above its pages
// (QNMainWindow::reserveStatusStrip) and the tools start in it. The tools carry
// kFloatingToolProperty, by which the screens' checks tell them from the pages. GUI thread.

class QWidget;

namespace QNFloatingTool {

// The strip's height: the desktop window's status bar (UIScreen_PZ::statusBarFrameHeight).
inline constexpr int kStatusStripHeight = 20;
// The dynamic property a floating tool carries (true).
inline constexpr char kFloatingToolProperty[] = "qnFloatingTool";

// Marks `tool` as a floating tool, has the main window it floats over (its parent) keep the
// strip, and raises it over the parent's other children whenever a child is added, on a later
// loop turn, after whoever added it has shown and raised it.
void keepOnTop(QWidget *tool);

} // namespace QNFloatingTool
