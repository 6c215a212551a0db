#include "PZCurrentActiveVC.h"

#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNTabBarViewController.h"

#include <QWidget>

namespace {
// The stack shown over `page`: the front-most visible one presented from it. A stack is
// presented as an overlay child of the window, raised over what it covers.
QWidget *presentedStackOver(QWidget *page)
{
    QWidget *window = page->window();
    const QObjectList children = window ? window->children() : QObjectList();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *stack = qobject_cast<QNNavigationViewController *>(*it);
        if (stack && stack->isVisible() && stack->presentingViewController() == page)
            return stack;
    }
    return nullptr;
}
} // namespace

QWidget *PZCurrentActiveVC::getCurrentVC()
{
    if (!QNCommonTool::keyWindow())
        return nullptr;
    return recursiveFindCurrentShowViewControllerFromViewController(QNCommonTool::rootViewController());
}

QWidget *PZCurrentActiveVC::recursiveFindCurrentShowViewControllerFromViewController(QWidget *page)
{
    // Depth guard: a container that names itself must not loop forever.
    for (int depth = 0; page && depth < 64; ++depth) {
        if (auto *navigation = qobject_cast<QNNavigationViewController *>(page)) {
            page = navigation->topViewController();
            continue;
        }
        if (auto *tabs = qobject_cast<QNTabBarViewController *>(page)) {
            page = tabs->selectedViewController();
            continue;
        }
        if (QWidget *presented = presentedStackOver(page)) {
            page = presented;
            continue;
        }
        return page;
    }
    return page;
}
