#pragma once
// A two-button confirmation over a page: the cancel button answers NO, the confirm button YES.
// The alert is an overlay of the page's window. GUI thread.

#include <QString>

#include <functional>

class QWidget;

class UIViewController_ECAlertController
{
public:
    static void showAlertControllerWithTitle(QWidget *controller, const QString &title, const QString &message,
                                             const QString &cancel, const QString &confirm,
                                             std::function<void(bool confirmed)> completionBlock);
};
