#pragma once
// The page-level forms of the loading indicator, the toast and the empty state. A page is a
// widget and acts on itself as its view. The toast ignores the page: it always goes to the key
// window. The page's empty state always uses the placement top120, and its hideEmptyView is
// queued to the next main-loop turn (the view form acts at once). GUI thread.

#include "UIView_PZ.h"

class UIViewController_PZ
{
public:
    static void showLoading(QWidget *viewController);
    static void showLoadingWithMessage(QWidget *viewController, const QString &message);
    static void hideLoading(QWidget *viewController);

    static void makeToastWithMessage(QWidget *viewController, const QString &message);
    static void makeToastWithMessage(QWidget *viewController, const QString &message, int after);

    static void showEmptyViewWithTitle(QWidget *viewController, const QString &title);
    static void showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title);
    static void showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title,
                                       const QString &subTitle);
    static void showEmptyViewWithImage(QWidget *viewController, const QImage &image, const QString &title,
                                       const QString &subTitle, const QStringList &buttonTitles,
                                       UIView_PZ::EmptyButtonAction btnAction);
    static void hideEmptyView(QWidget *viewController);
};
