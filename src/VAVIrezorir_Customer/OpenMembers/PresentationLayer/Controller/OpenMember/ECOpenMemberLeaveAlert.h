#pragma once
// The back button of a counter form (membership opening, recharge): a form not yet loaded leaves
// at once; a loaded one asks first and leaves only on the first choice. Stateless; GUI thread.

#include <QString>

class QNNavigationViewController;
class QWidget;

class ECOpenMemberLeaveAlert
{
public:
    // `page` is the form on top of `nav`; it may be gone by the time the user answers.
    static void navBack(QWidget *page, QNNavigationViewController *nav, bool ready, const QString &question,
                        const QString &leave, const QString &stay);
};
