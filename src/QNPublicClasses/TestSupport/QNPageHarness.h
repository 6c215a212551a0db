#pragma once
// The stage every page test plays on: a 375 × 812 main window, shown and active, whose root is
// a navigation stack over a blank base page, optionally with a signed-in session on an
// in-process sandbox gateway (QNTestSession). Pages are pushed as the app pushes them and the
// user then acts through QNTestInput. reset() between cases puts the gateway and the window
// back: no fixtures, behaviours, received requests or changed accounts, no toasts, the stack
// at its root. GUI thread; the harness owns the window and the gateway.

#include "SandboxGateway.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

class QNBaseViewController;
class QNMainWindow;
class QNNavigationViewController;
class QWidget;

class QNPageHarness
{
public:
    enum class Session { None, SignedIn };

    QNPageHarness();
    ~QNPageHarness();
    QNPageHarness(const QNPageHarness &) = delete;
    QNPageHarness &operator=(const QNPageHarness &) = delete;

    // Makes the window (and with SignedIn the session and gateway, user defaults in `dir`);
    // false when the gateway did not start or the window was never exposed.
    [[nodiscard]] bool start(const QTemporaryDir &dir, Session session = Session::SignedIn);
    // Destroys the window; the gateway stays until the harness goes.
    void finish();

    SandboxGateway *gateway() const { return m_gateway.get(); }
    QNMainWindow *window() const { return m_window.get(); }
    QNNavigationViewController *navigation() const;

    // Pushes `page` without animation onto the stack and lets it load and lay out.
    template<class Page>
    Page *push(Page *page)
    {
        pushPage(page);
        return page;
    }
    // Makes `root` the window's root page (the stack of the harness goes away).
    void setRoot(QWidget *root);

    // Every test function (and every row of a data-driven one) starts on a clean stage: call
    // reset() in init() or cleanup(). A page pushed (or a root set) in a test run other than
    // the one that last used the stage, with no reset() in between, fails that test.
    //
    // Gateway state, toasts and the stack back to how start() left them (a running transition
    // ends first): every toast (shown or waiting), sheet, alert, pop-up and presented page is
    // removed and the toast histories are emptied, so the next case starts on a clean window.
    // A false answer (with a warning naming it) means a transition never ended or something
    // kept coming back over the window.
    [[nodiscard]] bool reset();
    // Only the overlays: toasts, sheets, alerts, pop-ups (false as for reset()).
    [[nodiscard]] bool clearOverlays();
    // Only the stack: back to the blank root, popped pages deleted.
    [[nodiscard]] bool popToRoot();

private:
    void pushPage(QWidget *page);
    void noteUse();
    QByteArray m_usedIn; // the test run (function and data tag) that last used the stage
    bool m_cleanSinceUse = true;
    std::unique_ptr<SandboxGateway> m_gateway;
    std::unique_ptr<QNMainWindow> m_window;
    // The app may replace the window's root (and the stack with it) by itself.
    QPointer<QNNavigationViewController> m_nav;
};
