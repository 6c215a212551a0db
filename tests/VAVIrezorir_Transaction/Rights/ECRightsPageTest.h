#pragma once
// What the after-sale page tests share: one temporary folder and one page stage on the sandbox
// gateway per test class, the navigation stack they look at, and the alert and bar steps a
// user takes. Test classes derive from it and keep their own slots.

#include "ECTestOrders.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QAbstractButton>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>

class ECRightsPageTest : public QObject
{
protected:
    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    // Starts the stage in the temporary folder (which must exist) and keeps its gateway.
    bool startStage()
    {
        if (!m_dir.isValid() || !ECTestOrders::startStage(m_stage, m_dir))
            return false;
        m_gateway = m_stage.gateway();
        return true;
    }

    QNNavigationViewController *nav() const { return m_stage.navigation(); }
    QWidget *top() const { return nav()->viewControllers().constLast(); }
    bool stackSettled() const { return !nav()->viewTransitionInProgress() && !nav()->isTransitionRunning(); }

    // The visible button titled `title` in a bar of operations, if any.
    static QAbstractButton *barButtonTitled(QNGeneralButtonsView *bar, const QString &title)
    {
        if (!bar)
            return nullptr;
        for (QAbstractButton *button : bar->findChildren<QAbstractButton *>())
            if (button->text() == title && button->isVisible())
                return button;
        return nullptr;
    }

    // Waits for the alert asking `question` and taps its `button`.
    bool answerAlert(const QString &question, const QString &button)
    {
        if (!QNTestRunner::waitFor([&] { return ECTestOrders::alertShows(question); }))
            return false;
        QPushButton *choice = ECTestOrders::alertButton(button);
        return choice && QNTestInput::settle(choice) && QNTestInput::tap(choice);
    }
};
