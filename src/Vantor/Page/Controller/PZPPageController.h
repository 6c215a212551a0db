#pragma once
// The screen of a running mini program: a web view from the pool showing the entry page of
// the app's package (served as "qnpkg://<appId>/<appPath>"), the page's bridge, the app's name
// as its loading title, and a back button that walks back through the page's history before
// it leaves the mini program. Leaving the navigation stack takes the app off the running-app
// stack; when the page goes, its web view goes back to the pool.
// GUI thread; owned by its navigation stack.

#include "PZPAppInfo.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <QUrl>

#include <functional>

class PZPBridge;
class PZPLaunchLoading;
class PZPLoadingTitleView;
class PZPWebView;

class PZPPageController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        PZPAppInfo app;
        // The app's package folder (its unpacked files).
        QString packageBaseDir;
        // Takes the app off the running-app stack once the page has left its navigation stack.
        std::function<void()> removeApp;
    };
    // Pushes a new page for `args` on the navigation stack of `from`.
    static PZPPageController *open(QWidget *from, const Args &args);

    explicit PZPPageController(QWidget *parent = nullptr);
    ~PZPPageController() override;
    void setArgs(const Args &args);
    const PZPAppInfo &app() const { return m_args.app; }

    PZPWebView *webView();
    PZPBridge *bridge();
    PZPLoadingTitleView *titleView() const { return m_titleView; }
    PZPLaunchLoading *loadingView() const;

    // (Re)loads the entry page; waits for the package when its entry page is not on disk.
    void loadPage();
    void goBack();
    // The entry page's file (the start path before any "#"), and whether it is on disk.
    QString htmlPath() const;
    bool isPackageExist() const;

    // The navigation stack's back item and edge swipe ask the page first.
    Q_INVOKABLE void navBackAction(QWidget *navigationController, bool isPresenPush);

Q_SIGNALS:
    // A navigation the page asked for and did not get (for tests and the log).
    void navigationRefused(const QUrl &url);

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;

private:
    void prepareUI();
    void updateBackSwipe();
    bool acceptNavigation(const QUrl &url, bool isMainFrame);
    // Opens `target` (an address whose route keeps every "#") from a stand-in document at `base`.
    void openRouteAsWritten(const QString &target, const QUrl &base);

    Args m_args;
    QPointer<PZPWebView> m_webView;
    PZPBridge *m_bridge = nullptr;
    PZPLoadingTitleView *m_titleView = nullptr;
    QPointer<PZPLaunchLoading> m_loadingView;
    // The app's own web start address, when its start path is one.
    QUrl m_startAddress;
    QWidget *m_content = nullptr;
    bool m_removed = false;
    // The next main-frame document is the stand-in that opens a route with a second "#".
    bool m_routeStandIn = false;
};
