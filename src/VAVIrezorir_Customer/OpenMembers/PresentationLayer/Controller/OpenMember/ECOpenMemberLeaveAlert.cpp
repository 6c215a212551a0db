/*
 * Keeps the form's back button from dropping a loaded form unasked, with the pop left to the
 * answer's callback.
 */
#include "ECOpenMemberLeaveAlert.h"

#include "QNAlertView.h"
#include "QNNavigationViewController.h"

#include <QPointer>
#include <QWidget>

void ECOpenMemberLeaveAlert::navBack(QWidget *page, QNNavigationViewController *nav, bool ready,
                                     const QString &question, const QString &leave, const QString &stay)
{
    // Without a stack there is nothing to pop, so the question is not put either.
    if (!nav)
        return;
    if (!ready) {
        nav->popViewControllerAnimated(true);
        return;
    }
    QPointer<QWidget> self(page);
    // `leave` takes the cancel place and answers with 0; any other index keeps the form.
    QNAlertView::ask(
        [self](int index) {
            if (!self || index != 0)
                return;
            // The stack is looked up again rather than kept: it may be gone by the answer.
            if (QNNavigationViewController *stack = QNNavigationViewController::navigationControllerOf(self))
                stack->popViewControllerAnimated(true);
        },
        QString(), question, leave, {stay});
}
