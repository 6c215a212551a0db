#pragma once
// The web engine as the app sees it. QtWebEngine and QtWebChannel cost a large library load and
// helper processes, so they live in a plugin (qn_webengine_plugin) that HeavyModules loads when
// the first web page opens; nothing else in the app or its module libraries links them.
// Engine classes appear here only as incomplete types: code that needs more of the engine than
// this interface offers links it itself (tests do).

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QList>
#include <QUrl>
#include <QVariant>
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
        // A main-frame load begins.
        std::function<void()> loadStarted;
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
        // Container surfaces only: the page's script prompt (window.prompt), with the asking
        // frame's origin. Answer true with *answer set to give the page that text; false gives
        // it null. Without the hook every prompt answers null. No dialog is ever shown, and
        // alerts and confirmations of container pages are dropped (a confirmation answers false).
        std::function<bool(const QString &text, const QString &defaultText, const QUrl &origin, QString *answer)> prompt;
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
    // Runs `script` and hands its result to `done` (not called once the surface is gone).
    virtual void runJavaScript(const QString &script, std::function<void(const QVariant &result)> done) = 0;

    // Pooled views change hands: the new holder's hooks replace the old ones (the switches
    // of the first hooks — trust, windows, crash reload — stay as made).
    virtual void setHooks(Hooks hooks) = 0;
    // Readies the view for its next holder: no hook runs any more, loading stops, the
    // history is cleared, and "about:blank" loads as its only entry.
    virtual void wipe() = 0;
    // The history before the current entry, oldest first, and the current address.
    virtual QList<QUrl> backHistory() const = 0;
};

// Settings of a web container: pages of downloaded packages, served by the surface's profile
// from folders registered with servePackage() under "qnpkg://<host>/<path>", on a profile of
// their own that keeps cookies and web storage under the app data folder. Such pages cannot
// read files or reach remote addresses from local content, and open no windows.
struct ContainerSettings
{
    // The profile's storage name: one non-empty [A-Za-z0-9_-]+ segment.
    QString profileName;
    // The container's page script, injected at document creation in the main world after
    // qwebchannel.js; it reaches native code through the channel object "qnNative"
    // (postMessage(name, body), which reaches Hooks::scriptMessage). Empty: the app's
    // message-handler shim (window.webkit.messageHandlers.<name>.postMessage).
    QString script;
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

    // A surface of the container `settings` names; null for a bad profile name.
    virtual std::unique_ptr<WebSurface> createContainerSurface(QWidget *parent, const ContainerSettings &settings,
                                                               WebSurface::Hooks hooks) = 0;
    // Serves the files under `folder` as "qnpkg://<host>/…" to the container profile
    // `profileName` (hosts compare case-insensitively, as addresses lower-case them); an empty
    // folder stops serving the host. Only regular files inside the folder are served: no
    // "..", no symlink out of it, nothing else of the disk.
    virtual void servePackage(const QString &profileName, const QString &host, const QString &folder) = 0;
    // Removes the cookies, the memory cache, the session and local storage, and the IndexedDB
    // and WebSQL data of the container profile; storage still held by an open page goes once
    // its last page has closed. Reports nothing.
    virtual void wipeContainerData(const QString &profileName) = 0;
};

// The scheme container packages are served under.
inline constexpr char kPackageScheme[] = "qnpkg";

} // namespace platform

#define QN_WEBENGINE_SERVICE_IID "qn.merchant.WebEngineService/2"
Q_DECLARE_INTERFACE(platform::WebEngineService, QN_WEBENGINE_SERVICE_IID)
