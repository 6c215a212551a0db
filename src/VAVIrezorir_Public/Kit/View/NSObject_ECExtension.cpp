#include "NSObject_ECExtension.h"

#include "QNCommonTool.h"
#include "QNNavigationViewController.h"
#include "QNTabBarViewController.h"

#include <QWidget>

namespace {
QWidget *ecTopOfStack(QWidget *page)
{
    if (!page)
        return nullptr;
    auto *navigation = qobject_cast<QNNavigationViewController *>(page);
    if (!navigation)
        navigation = QNNavigationViewController::navigationControllerOf(page);
    if (!navigation)
        return nullptr;
    const QList<QWidget *> pages = navigation->viewControllers();
    return pages.isEmpty() ? nullptr : pages.last();
}
} // namespace

QWidget *NSObject_ECExtension::ec_topNavigationController()
{
    QWidget *page = QNCommonTool::rootViewController();
    if (auto *tabBar = qobject_cast<QNTabBarViewController *>(page))
        page = tabBar->selectedViewController();
    return ecTopOfStack(page);
}

QWidget *NSObject_ECExtension::ec_topViewController()
{
    QWidget *page = QNCommonTool::topPresentingWidget();
    if (auto *tabBar = qobject_cast<QNTabBarViewController *>(page)) {
        QWidget *selected = tabBar->selectedViewController();
        QWidget *top = ecTopOfStack(selected);
        return top ? top : selected;
    }
    if (auto *navigation = qobject_cast<QNNavigationViewController *>(page))
        return ecTopOfStack(navigation);
    return page;
}
