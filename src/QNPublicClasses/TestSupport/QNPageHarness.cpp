#include "QNPageHarness.h"

#include "PZToastOverlay.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNTestSession.h"

#include <QTest>

QNPageHarness::QNPageHarness() = default;

QNPageHarness::~QNPageHarness()
{
    finish();
}

bool QNPageHarness::start(const QTemporaryDir &dir, Session session)
{
    if (session == Session::SignedIn) {
        m_gateway = QNTestSession::start(dir);
        if (!m_gateway)
            return false;
    }
    m_window = std::make_unique<QNMainWindow>();
    m_nav = new QNNavigationViewController(new QNBaseViewController);
    m_window->setRootPage(m_nav);
    m_window->resize(375, 812);
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowExposed(m_window.get());
}

void QNPageHarness::finish()
{
    m_nav = nullptr;
    m_window.reset();
}

void QNPageHarness::setRoot(QWidget *root)
{
    m_nav = qobject_cast<QNNavigationViewController *>(root);
    m_window->setRootPage(root);
    QCoreApplication::processEvents();
}

void QNPageHarness::pushPage(QWidget *page)
{
    m_nav->pushViewController(page, false);
    if (auto *base = qobject_cast<QNBaseViewController *>(page))
        base->loadViewIfNeeded();
    QCoreApplication::processEvents();
}

bool QNPageHarness::popToRoot()
{
    if (!m_nav)
        return true;
    const bool settled =
        QTest::qWaitFor([this] { return !m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress(); });
    m_nav->popToRootViewControllerAnimated(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return settled;
}

bool QNPageHarness::reset()
{
    if (m_gateway) {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->resetAccounts();
    }
    if (m_window)
        PZToastOverlay::removeAll(m_window.get());
    return popToRoot();
}
