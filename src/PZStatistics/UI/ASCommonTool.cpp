/*
 * Forwards the search for the page on screen to QNCommonTool and adds an upward walk from a view
 * to the page that holds it.
 */
#include "ASCommonTool.h"

#include "PZStatisticsWidgetHooks.h"
#include "QNCommonTool.h"

#include <QWidget>

QWidget *ASCommonTool::getCurrentVC() { return QNCommonTool::getCurrentVC(); }

QWidget *ASCommonTool::recursiveFindCurrentShowViewControllerFromViewController(QWidget *viewController)
{
    return QNCommonTool::recursiveFindCurrentShowViewControllerFromViewController(viewController);
}

QWidget *ASCommonTool::viewController(QWidget *view)
{
    // A null view skips the loop and gives null.
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (PZStatisticsWidgetHooks::isPage(w))
            return w;
    }
    return nullptr;
}
