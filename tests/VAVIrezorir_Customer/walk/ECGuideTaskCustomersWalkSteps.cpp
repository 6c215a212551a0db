#include "ECGuideTaskCustomersWalkSteps.h"

#include "ECGuideTaskCustomerListController.h"
#include "ECGuideTaskCustomerPageController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "QNWalk.h"

#include <QPointer>

#include <memory>

namespace {
struct GtcWalkState
{
    QPointer<QWidget> start;    // the page the step began on
    QPointer<QWidget> taskPage; // the task page (or its stand-in) the customers open from
    bool pushedTaskPage = false;
};

QWidget *gtcWalkTop(const QNWalk &walk)
{
    auto *nav = walk.visible<QNNavigationViewController>();
    return nav ? nav->topViewController() : nullptr;
}

// Back by the bar's button; where the stack keeps its bar hidden, as the stack's own back.
void gtcWalkBack(QNWalk &walk, QWidget *page)
{
    QWidget *back = QNWalk::backButtonOf(page);
    if (back && back->isVisible())
        walk.tap(back);
    else
        QNWalk::pop(page);
}

ECGuideTaskCustomerPageController *gtcWalkCustomers(const QNWalk &walk)
{
    auto *page = walk.visible<ECGuideTaskCustomerPageController>();
    if (!page || !QNWalk::settled(page) || page->isLoadingShown())
        return nullptr;
    ECGuideTaskCustomerListController *list = page->listAt(0);
    const bool loaded = list && list->isVisible() && list->tableView()->numberOfRowsInSection(0) > 0
        && list->tableView()->cellForRowAtIndexPath({0, 0});
    return loaded ? page : nullptr;
}
} // namespace

namespace ECGuideTaskCustomersWalkSteps {
void addTaskCustomers(QNWalk &walk)
{
    auto state = std::make_shared<GtcWalkState>();
    walk.add(QStringLiteral("the guide task page, towards a revisit task's customers"),
             [&walk] { return gtcWalkTop(walk) && QNWalk::settled(gtcWalkTop(walk)); },
             [&walk, state] {
                 QWidget *top = gtcWalkTop(walk);
                 state->start = top;
                 if (qstrcmp(top->metaObject()->className(), "ECGuideTaskPageController") == 0) {
                     state->taskPage = top;
                     return;
                 }
                 state->pushedTaskPage = true;
                 state->taskPage = QNJumpVCViewModel::viewController(top, QStringLiteral("ECGuideTaskPageController"), false, {});
             });
    walk.add(QStringLiteral("the revisit task's button"),
             [&walk, state] {
                 QWidget *top = gtcWalkTop(walk);
                 // A task page pushed here is on top once its push has ended.
                 return top && QNWalk::settled(top) && (!state->pushedTaskPage || top != state->start.data());
             },
             [&walk, state] {
                 QWidget *top = gtcWalkTop(walk);
                 state->taskPage = top;
                 // Task 95001's row ("回访沉睡客户"), its "去完成".
                 QWidget *row = QNWalk::rowLabelled(top, QStringLiteral("回访沉睡客户"), "ECGuideTaskListCell");
                 if (QWidget *button = row ? QNWalk::buttonTitled(row, QStringLiteral("去完成")) : nullptr) {
                     walk.tap(button);
                     return;
                 }
                 // No task page in the app yet: its stand-in shows; open the task's customers as
                 // the task row would.
                 QNJumpVCViewModel::viewController(top, QStringLiteral("ECGuideTaskCustomerPageController"), false,
                                                   {{QStringLiteral("title"), QStringLiteral("回访沉睡客户")},
                                                    {QStringLiteral("viewModel.cyclicQuestId"), QStringLiteral("95001")}});
             });
    walk.add(QStringLiteral("the task's customers, any reminder card closed"),
             [&walk] { return gtcWalkCustomers(walk) != nullptr; },
             [&walk] {
                 // The task page's completion reminder may come up over the customers.
                 if (QWidget *close = QNWalk::buttonTitled(walk.window(), QStringLiteral("我知道了")))
                     walk.tap(close);
             });
    walk.add(QStringLiteral("the task's customers, to visit"),
             [&walk] {
                 return gtcWalkCustomers(walk) != nullptr
                     && !QNWalk::visibleButtonTitled(walk.window(), QStringLiteral("我知道了"));
             },
             [&walk] {
                 walk.save(QStringLiteral("guide-task-customers"));
                 gtcWalkBack(walk, gtcWalkCustomers(walk));
             });
    walk.add(QStringLiteral("the guide task page after the task's customers"),
             [&walk, state] {
                 QWidget *top = gtcWalkTop(walk);
                 return top && top == state->taskPage.data() && QNWalk::settled(top);
             },
             [&walk, state] {
                 if (state->pushedTaskPage)
                     gtcWalkBack(walk, state->taskPage);
             });
    walk.add(QStringLiteral("back where the task customers began"),
             [&walk, state] {
                 QWidget *top = gtcWalkTop(walk);
                 return top && top == state->start.data() && QNWalk::settled(top);
             },
             [] {});
}
} // namespace ECGuideTaskCustomersWalkSteps
