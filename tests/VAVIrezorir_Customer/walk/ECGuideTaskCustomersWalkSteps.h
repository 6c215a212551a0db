#pragma once
// The customers of revisit task 95001 in the screens walk, from the guide workbench
// ("ECGuideWorkBenchViewController" at rest): its task card's "更多" opens the task page, the
// task row's "去完成" opens the task's customers. The loaded to-visit tab is saved as
// "guide-task-customers"; the back buttons return to the task page and then to the guide
// workbench, where the step ends as it began.

class QNWalk;

namespace ECGuideTaskCustomersWalkSteps {
void addTaskCustomers(QNWalk &walk);
} // namespace ECGuideTaskCustomersWalkSteps
