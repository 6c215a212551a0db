#pragma once
// What the after-sale page tests share: one temporary folder and one page stage on the sandbox
// gateway per test class, the navigation stack they look at, and the alert and bar steps a
// user takes. Test classes derive from it and keep their own slots.

#include "ECCurrencySetting.h"
#include "ECRightsDetailViewController.h"
#include "ECTestOrders.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxRights.h"

#include <QAbstractButton>
#include <QObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

    // Before each case: nothing in flight, a fresh session with `rights`, the sandbox's cases,
    // fixtures and behaviours as they started, the yuan sign, and no alert or toast left over.
    bool resetRightsStage(const QString &rights)
    {
        [&] { QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs); }();
        if (QTest::currentTestFailed() || !ECTestOrders::resetStage(m_stage, rights))
            return false;
        m_gateway->service<SandboxRights>().reset();
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        return true;
    }

    // After the last case: the currency as other test classes expect it, and the stage closed.
    void finishRightsStage()
    {
        ECCurrencySetting::sharedmanager().resetForTesting();
        m_stage.finish();
    }

    // The top page as a `Page` once it is there, the stack has settled, nothing is in flight and
    // its loading view is gone; a wait that runs out fails the running case.
    template<class Page>
    Page *settledTop()
    {
        Page *page = nullptr;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((page = qobject_cast<Page *>(nav()->topViewController())) != nullptr
                                         && stackSettled(),
                                     ECTestOrders::kPatienceMs);
            QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, ECTestOrders::kPatienceMs);
            QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), ECTestOrders::kPatienceMs);
        }();
        return page;
    }

    // Case `id`'s detail, opened by name over the top page the way a list row opens it.
    ECRightsDetailViewController *openDetail(qint64 id)
    {
        if (!QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECRightsDetailViewController"),
                                               true, {{QStringLiteral("rightsId"), QString::number(id)}}))
            return nullptr;
        return settledTop<ECRightsDetailViewController>();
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
