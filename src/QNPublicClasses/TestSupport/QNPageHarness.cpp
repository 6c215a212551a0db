#include "QNPageHarness.h"

#include "PZThemeManager.h"
#include "SandboxAccountServer.h"

#include "PZAlertController.h"
#include "PZToastOverlay.h"
#include "PZToastPresenter.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNTestSession.h"
#include "QNUserInput.h"

#include <QPointer>
#include <QTest>

namespace {
// As long as a user would wait for a page to come round on a loaded machine.
constexpr int kHarnessPatienceMs = 30000;

// What sits over the window's root page: toasts, sheets, alerts, pop-ups and presented pages,
// all overlays the window holds directly.
QList<QWidget *> harnessOverlays(QNMainWindow *window)
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child != window->rootPage() && !child->isHidden())
            found << child;
    }
    return found;
}
} // namespace

QNPageHarness::QNPageHarness() = default;

QNPageHarness::~QNPageHarness()
{
    finish();
}

bool QNPageHarness::start(const QTemporaryDir &dir, Session session)
{
    // The launch loads the colour map before any page; without it every theme colour is
    // black and a test comparing colours proves nothing.
    if (!PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap"))) {
        QTest::qFail("QNPageHarness: the colour map QNColorsMap could not be loaded", __FILE__, __LINE__);
        return false;
    }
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

QNNavigationViewController *QNPageHarness::navigation() const
{
    return m_nav;
}

void QNPageHarness::noteUse()
{
    const char *function = QTest::currentTestFunction();
    // What the class sets up once for all its tests is no leftover.
    if (!function || qstrcmp(function, "initTestCase") == 0)
        return;
    const char *tag = QTest::currentDataTag();
    const QByteArray run = QByteArray(function) + '/' + QByteArray(tag ? tag : "");
    if (!m_cleanSinceUse && !m_usedIn.isEmpty() && m_usedIn != run) {
        const QByteArray message = "QNPageHarness: the stage was not reset() after " + m_usedIn
            + "; call reset() in init() or cleanup() so every test starts clean";
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    }
    m_usedIn = run;
    m_cleanSinceUse = false;
}

void QNPageHarness::setRoot(QWidget *root)
{
    noteUse();
    m_nav = qobject_cast<QNNavigationViewController *>(root);
    m_window->setRootPage(root);
    QCoreApplication::processEvents();
}

void QNPageHarness::pushPage(QWidget *page)
{
    noteUse();
    m_nav->pushViewController(page, false);
    if (auto *base = qobject_cast<QNBaseViewController *>(page))
        base->loadViewIfNeeded();
    QCoreApplication::processEvents();
}

bool QNPageHarness::popToRoot()
{
    if (!m_nav)
        return true;
    const bool settled = QTest::qWaitFor(
        [this] { return !m_nav->isTransitionRunning() && !m_nav->viewTransitionInProgress(); }, kHarnessPatienceMs);
    m_nav->popToRootViewControllerAnimated(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return settled;
}

bool QNPageHarness::clearOverlays()
{
    QNSVP::dismissAll();
    PZToastPresenter::clearRecentMessages();
    QNSVP::clearRecentMessages();
    if (!m_window)
        return true;
    // Sheets are closed the way a user closes them, so their callers hear of it; they slide
    // out on the animation clock.
    for (PZAlertController *sheet : PZAlertController::presentedSheets())
        sheet->dismissSheetView();
    (void)QTest::qWaitFor([] { return PZAlertController::presentedSheets().isEmpty(); }, kHarnessPatienceMs);
    // A few rounds: what the last case asked for a moment ago (a sheet about to slide in, a
    // toast queued from a worker) turns up once the loop has run, and goes too.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        QNSVP::dismissAll();
        const QList<QWidget *> overlays = harnessOverlays(m_window.get());
        if (overlays.isEmpty() && PZAlertController::presentedSheets().isEmpty())
            return true;
        for (QWidget *overlay : overlays) {
            overlay->hide();
            overlay->deleteLater();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList left;
    for (QWidget *overlay : harnessOverlays(m_window.get()))
        left << QNUserInput::describe(overlay);
    for (PZAlertController *sheet : PZAlertController::presentedSheets())
        left << QNUserInput::describe(sheet);
    qWarning("QNPageHarness: still on the window after clean-up: %s", qPrintable(left.join(QStringLiteral(", "))));
    return false;
}

bool QNPageHarness::reset()
{
    if (m_gateway) {
        m_gateway->clearFixtures();
        m_gateway->clearBehaviours();
        m_gateway->clearReceived();
        m_gateway->service<SandboxAccountServer>().resetAccounts();
    }
    if (m_window)
        PZToastOverlay::removeAll(m_window.get());
    const bool popped = popToRoot();
    const bool cleared = clearOverlays();
    if (!popped)
        qWarning("QNPageHarness: a page transition never ended");
    m_cleanSinceUse = true;
    return popped && cleared;
}
