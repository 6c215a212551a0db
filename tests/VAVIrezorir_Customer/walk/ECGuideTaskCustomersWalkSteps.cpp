/*
 * Walks from the guide task page to the customers of one task and back to the guide workbench. The
 * task page is opened by steps borrowed from ECGuideTaskWalkSteps, and the steps queued after them
 * rely on it being on screen. A reminder card may or may not appear over the customers, so one
 * step closes it if present and the next waits until it is gone before the picture is saved.
 */
#include "ECGuideTaskCustomersWalkSteps.h"

#include "ECGuideTaskCustomerListController.h"
#include "ECGuideTaskCustomerPageController.h"
#include "ECGuideTaskPageController.h"
#include "ECGuideTaskWalkSteps.h"
#include "QNTableView.h"
#include "QNWalk.h"

namespace {
// Back by the bar's button; where the stack keeps its bar hidden, as the stack's own back.
void gtcWalkBack(QNWalk &walk, QWidget *page)
{
    // The button may be missing or hidden, and a hidden one cannot be tapped; in both cases the
    // page is popped from its stack directly.
    QWidget *back = QNWalk::backButtonOf(page);
    if (back && back->isVisible())
        walk.tap(back);
    else
        QNWalk::pop(page);
}

ECGuideTaskPageController *gtcWalkTaskPage(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideTaskPageController>();
    // Being on top of the stack is part of the test, so a task page with the customers page pushed
    // over it does not count.
    return QNWalk::settled(page) && QNWalk::topOf(page) == page ? page : nullptr;
}

// Task 95001's row ("回访沉睡客户"), its "去完成", once a user can reach it.
QWidget *gtcWalkRevisitButton(const QNWalk &walk)
{
    // The row is found by its label and cell class, then the button within that row, because other
    // tasks' rows may carry a button with the same title.
    QWidget *row = QNWalk::rowLabelled(gtcWalkTaskPage(walk), QStringLiteral("回访沉睡客户"), "ECGuideTaskListCell");
    return row ? QNWalk::buttonTitled(row, QStringLiteral("去完成")) : nullptr;
}

ECGuideTaskCustomerPageController *gtcWalkCustomers(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideTaskCustomerPageController>();
    if (!page || !QNWalk::settled(page) || page->isLoadingShown())
        return nullptr;
    // Only the first of the page's lists is examined; it must be visible and have a cell for its
    // first row, not just a row count.
    ECGuideTaskCustomerListController *list = page->listAt(0);
    const bool loaded = list && list->isVisible() && list->tableView()->numberOfRowsInSection(0) > 0
        && list->tableView()->cellForRowAtIndexPath({0, 0});
    return loaded ? page : nullptr;
}
} // namespace

namespace ECGuideTaskCustomersWalkSteps {
void addTaskCustomers(QNWalk &walk)
{
    // Must come first: the steps below begin on the task page that these open.
    ECGuideTaskWalkSteps::addOpenTaskPage(walk);
    walk.add(QStringLiteral("the revisit task's button"), [&walk] { return gtcWalkRevisitButton(walk) != nullptr; },
             [&walk] { walk.tap(gtcWalkRevisitButton(walk)); });
    // This condition takes no notice of the card, so it passes with the card up or without it, and
    // the action then taps the card's button only if there is one.
    walk.add(QStringLiteral("the task's customers, any reminder card closed"),
             [&walk] { return gtcWalkCustomers(walk) != nullptr; },
             [&walk] {
                 // The task page's completion reminder may come up over the customers.
                 if (QWidget *close = QNWalk::buttonTitled(walk.window(), QStringLiteral("我知道了")))
                     walk.tap(close);
             });
    walk.add(QStringLiteral("the task's customers, to visit"),
             [&walk] {
                 // Asks for a visible button, so a card that is closed but still exists in the
                 // window does not hold the step back.
                 return gtcWalkCustomers(walk) != nullptr
                     && !QNWalk::visibleButtonTitled(walk.window(), QStringLiteral("我知道了"));
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-task-customers"));
                 gtcWalkBack(walk, gtcWalkCustomers(walk));
             });
    walk.add(QStringLiteral("the guide task page after the task's customers"),
             [&walk] { return gtcWalkTaskPage(walk) != nullptr && !walk.visible<ECGuideTaskCustomerPageController>(); },
             [&walk] { gtcWalkBack(walk, gtcWalkTaskPage(walk)); });
    // The task page must be gone as well as the workbench settled, which shows that the last step
    // back was carried out.
    walk.add(QStringLiteral("the guide workbench after the task's customers"),
             [&walk] {
                 QWidget *workbench = walk.visibleNamed("ECGuideWorkBenchViewController");
                 return QNWalk::settled(workbench) && !walk.visible<ECGuideTaskPageController>();
             },
             [] {});
}
} // namespace ECGuideTaskCustomersWalkSteps
