#pragma once
// Base of every page that shows a web document: owns one web view (made on first use, since a
// view costs a renderer process; the engine itself is a plugin loaded with the first view), draws a thin loading bar, takes the page title from the
// document, lets the document's history take the back button and the back swipe while it can
// go back, lets the document close the page with the script message "finishWebView" (only
// from the origin of the page's own address), hands "tel:" links to the phone-call routine,
// and marks every address with the query parameter APP=true. Its first load is upgraded to
// https unless it goes to a loopback host; every later navigation and redirect must keep to that
// rule (https, or http to loopback) and is refused otherwise, as is any data: or blob: document
// in the page itself (in frames they stay allowed).
// GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QWebEngineView;
namespace platform {
class WebSurface;
}

class QNBaseWebViewController : public QNBaseViewController
{
    Q_OBJECT
    // Pages open it by class name with {"webPath": address} and maybe {"title": text}, the
    // page's title until the document brings its own.
    Q_PROPERTY(QString webPath READ webPath WRITE setWebPath)
    Q_PROPERTY(QString title READ windowTitle WRITE setWindowTitle)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> webPath;
        std::optional<QString> title; // shown until the document brings its own
    };
    // Pushes the page on `from`'s stack with `args`, as a page opened by name is pushed.
    static QNBaseWebViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr int kProgressHeight = 3;
    static constexpr int kProgressFadeMs = 200;
    static constexpr int kProgressCollapseMs = 800;

    Q_INVOKABLE explicit QNBaseWebViewController(QWidget *parent = nullptr);
    ~QNBaseWebViewController() override;

    // The normalised address: "APP=true" added to the query (before any fragment) and
    // "https://" put in front of an address without a web scheme; worked out once per set.
    QString webPath();
    void setWebPath(const QString &webPath);
    static QString normalisedWebPath(const QString &address);

    // The engine's view (complete only for code that links the engine); null without the engine.
    QWebEngineView *webView();
    // The same view as a widget.
    QWidget *webWidget();
    bool hasWebView() const { return m_surface != nullptr; }
    QWidget *progressLayer() const { return m_progressLayer; }
    double progressOpacity() const { return m_progressOpacity; }

    bool showProgress() const { return m_showProgress; }
    void setShowProgress(bool showProgress);
    bool navigationBarHidden() const { return m_navigationBarHidden; }
    void setNavigationBarHidden(bool hidden);

    virtual void loadDatas();
    // Shows server HTML in a page whose showsUntrustedContent() is true (nothing otherwise):
    // the document gets a neutral address, so relative references reach no file of ours.
    void loadUntrustedHTML(const QString &html);
    static QUrl untrustedContentBaseUrl() { return QUrl(QStringLiteral("about:blank")); }
    // Where links followed in untrusted documents go: http(s) to the desktop's browser by
    // default, other schemes nowhere. Tests replace it; empty restores the default.
    static void setExternalLinkOpener(std::function<void(const QUrl &)> opener);
    static void openLinkOutside(const QUrl &url);
    virtual void bessicSetting();
    Q_INVOKABLE void backPopAction();
    // The navigation stack's back item asks the page first.
    Q_INVOKABLE void navBackAction(QWidget *navigationController, bool isPresenPush);

    // Load progress 0..1 of the page's own view.
    void observeEstimatedProgress(double progress);
    // Whether the document's history can take a back step.
    bool canGoBack() const;

Q_SIGNALS:
    // A script message that was accepted (name and body).
    void scriptMessageHandled(const QString &name, const QJsonValue &body);
    // Every script message that arrived, accepted or not.
    void scriptMessageArrived(const QString &name, const QUrl &frameUrl);
    // A navigation or redirect refused for its scheme or host, before any request went out.
    void navigationRefused(const QUrl &url);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Subclasses extend the accepted messages; the base handles "finishWebView".
    virtual void didReceiveScriptMessage(const QString &name, const QJsonValue &body, const QUrl &frameUrl);
    // Whether `frameUrl` is of the origin of the page's own address.
    bool isOwnOrigin(const QUrl &frameUrl);
    // The navigation policy; true lets the navigation go on.
    virtual bool decidePolicyForNavigation(const QUrl &url);
    // Whether a request for a new window loads in this page's view (read when the view is made).
    virtual bool opensNewWindowsInPlace() const { return false; }
    // Whether the page shows text from a server rather than a page of ours (read when the view
    // is made): scripts off, no bridge, no file access, links opened outside.
    virtual bool showsUntrustedContent() const { return false; }

private:
    bool isTransportAllowed(const QUrl &url, bool isMainFrame);
    void updateBackSwipe();
    void dismissSelf();
    // "WEBCONTROLLER_POP_NOTIFICATIONNAME" once for each time the page leaves the screen.
    void postDisappearing();

    QString m_webPath;
    bool m_webPathNormalised = false;
    std::unique_ptr<platform::WebSurface> m_surface;
    QPointer<QObject> m_watchedNavigation;
    bool m_disappearingPosted = false;
    QPointer<QWidget> m_progressLayer;
    double m_progressOpacity = 0;
    bool m_showProgress = false;
    bool m_navigationBarHidden = false;
    bool m_contentPending = false;
};
