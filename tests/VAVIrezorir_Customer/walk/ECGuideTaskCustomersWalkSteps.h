#pragma once
// The customers of revisit task 95001 in the screens walk, from the guide task page
// ("ECGuideTaskPageController", loaded on its in-progress tab; when no such page is on screen
// the step pushes it by name on the current stack first, and takes it away again at the end).
// The task row's "去完成" opens the task's customers; where the task page is not part of the app
// yet (its stand-in page shows), the customers page is pushed by name with the task's title and
// id instead. The loaded to-visit tab is saved as "guide-task-customers" and left by its back
// button; the step ends on the page it began on.

class QNWalk;

namespace ECGuideTaskCustomersWalkSteps {
void addTaskCustomers(QNWalk &walk);
} // namespace ECGuideTaskCustomersWalkSteps
