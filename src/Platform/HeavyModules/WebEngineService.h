#pragma once
// The web engine as the app sees it. QtWebEngine and QtWebChannel cost a large library load and
// helper processes, so they live in a plugin (qn_webengine_plugin) that HeavyModules loads when
// the first web page opens; nothing else in the app or its module libraries links them.
// Engine classes appear here only as incomplete types: code that needs more of the engine than
// this interface offers links it itself (tests do).

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

class QColor;
class QSizeF;
class QWebEngineProfile;
class QWebEngineView;
class QWidget;

namespace platform {

// One web view with its own page on the shared profile and the native script bridge installed
// (window.webkit.messageHandlers.<name>.postMessage). The view is a child of the parent it was
// made for; deleting the surface deletes the view and then its page, and calls no hook after.
// GUI thread.
class WebSurface
{
public:
    struct Hooks
    {
        // The navigation policy; unset lets every navigation go on.
        std::function<bool(const QUrl &url, bool isMainFrame)> acceptNavigation;
        // Every script message, with the main frame's address at arrival.
        std::function<void(const QString &name, const QJsonValue &body, const QUrl &frameUrl)> scriptMessage;
        std::function<void(int percent)> loadProgress;
        std::function<void()> titleChanged;
        std::function<void()> urlChanged;
        std::function<void(bool ok)> loadFinished;
        std::function<void(const QString &error)> loadFailed;
        // The document's laid-out size, on every change (pictures arriving, a resize).
        std::function<void(const QSizeF &size)> contentsSizeChanged;
        // Load the document again when its renderer process dies.
        bool reloadOnRendererCrash = false;
        // A link or script that asks for a new window loads in this view instead (the policy
        // still decides); false: such requests open nothing.
        bool openNewWindowsInPlace = false;
        // The document is text from a server, not a page of ours: scripts off, no native
        // bridge, no access to files or to remote addresses from local content, and a link the
        // user follows (or a new window it asks for) never loads here but goes to linkActivated.
        bool untrustedContent = false;
        std::function<void(const QUrl &url)> linkActivated;
    };

    virtual ~WebSurface() = default;
    virtual QWidget *widget() const = 0;
    virtual QWebEngineView *view() const = 0;
    virtual void load(const QUrl &url) = 0;
    // Shows `html` (UTF-8) as a document with `baseUrl` as its address; no size limit.
    virtual void setContent(const QByteArray &html, const QUrl &baseUrl) = 0;
    virtual void reload() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual bool canGoBack() const = 0;
    virtual void back() = 0;
    virtual void setBackgroundColor(const QColor &color) = 0;
    virtual void runJavaScript(const QString &script) = 0;
};

class WebEngineService
{
public:
    virtual ~WebEngineService() = default;
    virtual std::unique_ptr<WebSurface> createSurface(QWidget *parent, WebSurface::Hooks hooks) = 0;
    // The one profile every web page shares (cookies and web storage in memory for the process).
    virtual QWebEngineProfile *sharedProfile() = 0;
    // The script that provides the message handlers on every document.
    virtual QString bridgeScriptSource() = 0;
};

} // namespace platform

#define QN_WEBENGINE_SERVICE_IID "qn.merchant.WebEngineService/1"
Q_DECLARE_INTERFACE(platform::WebEngineService, QN_WEBENGINE_SERVICE_IID)
