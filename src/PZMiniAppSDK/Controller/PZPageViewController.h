#pragma once
// One mini-app page: a page file of the current app key's unpacked package, shown in a web view
// of its own (a new one on every load) with the bridge answering the page's "invokeHandler"
// calls. A page whose file has not arrived waits under the loading HUD for
// "PZDownFileComplete" and loads then. The back item and the back swipe go back in the page's
// history first. The package is served under its own host on the mini-apps' own profile (no
// file access, no remote access from its pages); only that origin loads and is answered. GUI thread;
// owned by the navigation stack.

#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"

#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace platform {
class WebSurface;
}
class PZMiniAppBridge;

class QWebEngineView;

class PZPageViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit PZPageViewController(QWidget *parent = nullptr);
    ~PZPageViewController() override;

    bool disableBack = false;
    QUrl indexPathUrl;
    QUrl baseUrl;

    // Loads `path` (refused when it could leave the package: "..", absolute, backslashes).
    void loadPath(const QString &path, const QVariantMap &parameter);
    void loadFileURL(const QUrl &file, const QUrl &readAccess);
    // Shows `html` in the current web view (a new one when there is none) with `baseURL` as its
    // address: a file of the package is given as the package serves it. `parameter` is unused.
    void loadHTMLString(const QString &html, const QUrl &baseURL, const QVariantMap &parameter);
    void setupViews();
    void fetchOrderListTodoCount();
    void handlerBack();
    // Whether the back swipe may pop the page (it goes back in the history instead when it can).
    bool shouldBeginBackSwipe(double dx, double dy);

    PZMiniAppBridge *bridge() const { return m_bridge; }
    QWidget *webWidget() const;
    QWebEngineView *webView() const;
    // The page's surface: scripts run in it without the engine's headers (the app's tests).
    platform::WebSurface *surface() const { return m_surface.get(); }
    bool canGoBack() const;
    void runJavaScript(const QString &script);
    // Resizes the web view as the header asks (full height when the bar is hidden).
    void setWebHeight(int height);

    // The back item: back in the page's history, else off the stack.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void receive(const QString &name, const QJsonValue &body, const QUrl &frameUrl);
    bool isPackageUrl(const QUrl &url) const;
    QUrl servedUrl(const QUrl &file) const;
    void layoutWebView();

    std::unique_ptr<platform::WebSurface> m_surface;
    PZMiniAppBridge *m_bridge = nullptr;
    bool m_waiting = false;
    int m_webHeight = 0; // 0: the page's height
    // The navigation log of the load under way: started, its content begun.
    bool m_loadStarted = false;
    bool m_loadCommitted = false;
    bool m_htmlPending = false;
};
