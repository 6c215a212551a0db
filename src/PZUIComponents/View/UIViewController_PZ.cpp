/*
 * Forwards page-level calls to the loading view, the toast overlay and the view-level empty state,
 * and keeps no state of its own. The shorter empty-state forms fill in a null image, empty texts,
 * no buttons and no action, and all end in the longest overload, which is the one place where the
 * page's placement is chosen.
 */
#include "UIViewController_PZ.h"

#include "PZLoadingView.h"
#include "PZToastOverlay.h"
#include "QNDispatch.h"

#include <QPointer>
#include <QWidget>

void UIViewController_PZ::showLoading(QWidget *viewController) { PZLoadingView::showLoading(viewController); }

void UIViewController_PZ::showLoadingWithMessage(QWidget *viewController, const QString &message)
{
    PZLoadingView::showLoadingWithMessage(viewController, message);
}

void UIViewController_PZ::hideLoading(QWidget *viewController) { PZLoadingView::hideLoading(viewController); }

void UIViewController_PZ::makeToastWithMessage(QWidget *viewController, const QString &message)
{
    makeToastWithMessage(viewController, message, 2);
}

void UIViewController_PZ::makeToastWithMessage(QWidget *, const QString &message, int after)
{
    PZToastOverlay::makeToast(message, after);
}

void UIViewController_PZ::showEmptyViewWithTitle(QWidget *viewController, const QString &title)
{
    // The empty action is allowed: the view-level code tests it before calling it.
    showEmptyViewWithImage(viewController, QImage(), title, QString(), QStringList(), {});
}

void UIViewController_PZ::showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title)
{
    showEmptyViewWithImage(viewController, image, title, QString(), QStringList(), {});
}

void UIViewController_PZ::showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title,
                                                 const QString &subTitle)
{
    showEmptyViewWithImage(viewController, image, title, subTitle, QStringList(), {});
}

void UIViewController_PZ::showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title,
                                                 const QString &subTitle, const QStringList &buttonTitles,
                                                 UIView_PZ::EmptyButtonAction btnAction)
{
    UIView_PZ::showEmptyViewWithImage(viewController, image, title, subTitle, buttonTitles,
                                      PZEmptyStatusToTop::top120, std::move(btnAction));
}

void UIViewController_PZ::hideEmptyView(QWidget *viewController)
{
    QPointer<QWidget> page(viewController);
    if (!viewController)
        return;
    // Showing is queued too, so a hide done at once right after a show would find no empty view to
    // remove. The QPointer covers a page destroyed before the block runs.
    QNDispatch::async(viewController, [page] {
        if (page)
            UIView_PZ::hideEmptyView(page);
    });
}
