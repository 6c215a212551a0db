#include "UIViewController_ECAlertController.h"

#include "QNAlertController.h"
#include "QNAlertView.h"

void UIViewController_ECAlertController::showAlertControllerWithTitle(QWidget *controller, const QString &title,
                                                                      const QString &message, const QString &cancel,
                                                                      const QString &confirm,
                                                                      std::function<void(bool)> completionBlock)
{
    Q_UNUSED(controller) // presented over the top-most page, which is the caller's
    auto *alert = new QNAlertController(title, message, QNAlertController::Style::Alert);
    alert->addAction(cancel, QNAlertController::ActionStyleCancel, [completionBlock] {
        if (completionBlock)
            completionBlock(false);
    });
    alert->addAction(confirm, QNAlertController::ActionStyleDefault, [completionBlock] {
        if (completionBlock)
            completionBlock(true);
    });
    QNAlertView::showAlertController(alert);
}
