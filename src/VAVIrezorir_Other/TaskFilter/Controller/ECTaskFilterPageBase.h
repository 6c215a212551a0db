#pragma once
// What the task record centre's two filter pages share: each is kept by the page that opens
// it and, while shown, sits alone in a navigation stack of its own presented over the key
// window's top page, with a close item ("EC_ob_close") on the left. Dismissing hides the page
// and gives it back to its owner; the stack goes. GUI thread.

#include "QNBaseViewController.h"

#include <QPointer>

class QAbstractButton;
class QNNavigationViewController;

class ECTaskFilterPageBase : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit ECTaskFilterPageBase(QWidget *parent = nullptr);
    ~ECTaskFilterPageBase() override;

    QAbstractButton *closeButton() const;
    virtual void dismiss();

    // A white, filled background for the page's own views.
    static void paintWhite(QWidget *widget);

protected:
    // Presents the page over the key window's top page; false when it is already on screen.
    bool presentOverTopPage();
    QNNavigationViewController *navigation() const;

private:
    void installCloseItem();

    QPointer<QNNavigationViewController> m_navigation;
    // The stack still going down after a close.
    QPointer<QNNavigationViewController> m_leaving;
    QPointer<QWidget> m_owner;
};
