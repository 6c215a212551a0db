#pragma once
// The guide's task page in the screens walk: from the guide workbench ("ECGuideWorkBenchViewController",
// shown and at rest, wherever it is scrolled) the page is turned back to the my-tasks card and
// its strip to the "更多" tile, which opens the task page; a completion reminder card, when the
// server sends one, is closed; the loaded in-progress tab is saved as "guide-tasks", and the back
// button returns to the guide workbench, where the walk ends as it began.

class QNWalk;

namespace ECGuideTaskWalkSteps {
// From the guide workbench to the task page, loaded on its in-progress tab with no reminder
// over it (the first steps of addGuideTasks); the caller goes on from there.
void addOpenTaskPage(QNWalk &walk);
void addGuideTasks(QNWalk &walk);
} // namespace ECGuideTaskWalkSteps
