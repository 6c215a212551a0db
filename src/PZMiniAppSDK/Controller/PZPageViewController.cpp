#include "PZPageViewController.h"

#include "HeavyModules.h"
#include "PZFileManager.h"
#include "PZDownFileManager.h"
#include "PZMiniAppBridge.h"
#include "PZMiniAppConfig.h"
#include "PZMiniAppGlobal.h"
#include "PZMiniAppSDKStyle.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "WebEngineService.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QJsonValue>
#include <QPointer>

namespace {
// The mini-apps' own storage profile and the host their package is served under.
constexpr char kMiniAppProfile[] = "PZMiniApp";

// The pages' two message handlers ("invokeHandler", "publishHandler"), queued until the
// channel is up; no other name and no prompt path exist.
constexpr char kMiniAppShim[] = R"JS(
(function () {
  if (window.__pzMiniAppBridge) return;
  window.__pzMiniAppBridge = true;
  var queue = [];
  var target = null;
  function flush() {
    while (target && queue.length) {
      var m = queue.shift();
      target.postMessage(m[0], m[1]);
    }
  }
  function handler(name) {
    return { postMessage: function (body) { queue.push([name, body === undefined ? null : body]); flush(); } };
  }
  var handlers = { invokeHandler: handler('invokeHandler'), publishHandler: handler('publishHandler') };
  window.webkit = window.webkit || {};
  Object.defineProperty(window.webkit, 'messageHandlers', { value: handlers, writable: false, configurable: false });
  function connect() {
    if (typeof qt === 'undefined' || !qt.webChannelTransport) { setTimeout(connect, 5); return; }
    new QWebChannel(qt.webChannelTransport, function (channel) {
      target = channel.objects.qnNative;
      flush();
    });
  }
  connect();
})();
)JS";

QString packageHost(const QString &appKey) { return appKey.toLower(); }
} // namespace

PZPageViewController::PZPageViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

// The surface takes its view and page with it and calls none of our hooks on the way.
PZPageViewController::~PZPageViewController() = default;

void PZPageViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(PZMiniAppSDKStyle::pageSheet("PZPageViewController"));
    m_bridge = new PZMiniAppBridge(this);
}

QWidget *PZPageViewController::webWidget() const { return m_surface ? m_surface->widget() : nullptr; }

QWebEngineView *PZPageViewController::webView() const { return m_surface ? m_surface->view() : nullptr; }

bool PZPageViewController::canGoBack() const { return m_surface && m_surface->canGoBack(); }

void PZPageViewController::runJavaScript(const QString &script)
{
    if (m_surface)
        m_surface->runJavaScript(script);
}

void PZPageViewController::setWebHeight(int height)
{
    m_webHeight = height;
    layoutWebView();
}

void PZPageViewController::layoutWebView()
{
    if (QWidget *view = webWidget())
        view->setGeometry(0, 0, width(), m_webHeight > 0 ? qMin(m_webHeight, height()) : height());
}

void PZPageViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutWebView();
}

void PZPageViewController::navBackAction(QNNavigationViewController *, bool) { handlerBack(); }

bool PZPageViewController::isPackageUrl(const QUrl &url) const
{
    const QString appKey = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
    return !appKey.isEmpty() && url.scheme() == QLatin1String(platform::kPackageScheme)
        && url.host() == packageHost(appKey);
}

QUrl PZPageViewController::servedUrl(const QUrl &file) const
{
    // The package's files are served from its app folder under the app key's host: the page
    // reads nothing else of the disk, and only that origin is answered.
    const QString root = QDir::cleanPath(PZFileManager::appFolder(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey));
    const QString path = QDir::cleanPath(file.toLocalFile());
    if (!file.isLocalFile() || !path.startsWith(root + QLatin1Char('/')))
        return QUrl();
    QUrl served;
    served.setScheme(QString::fromLatin1(platform::kPackageScheme));
    served.setHost(packageHost(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey));
    served.setPath(path.mid(root.size()));
    return served;
}

void PZPageViewController::receive(const QString &name, const QJsonValue &body, const QUrl &frameUrl)
{
    // Only the package's own pages speak to the bridge.
    if (!m_bridge || !isPackageUrl(frameUrl))
        return;
    m_bridge->onReceiveJSMessage(name, body, this);
}

void PZPageViewController::setupViews()
{
    loadViewIfNeeded();
    // The old view goes with its page; the loading HUD of the page stays up for the new one.
    m_surface.reset();
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine)
        return;
    platform::WebSurface::Hooks hooks;
    // The page may move among the package's files only; anything else stays out.
    hooks.acceptNavigation = [this](const QUrl &url, bool isMainFrame) {
        // The text that loadHTMLString hands over arrives as a data address, once.
        if (m_htmlPending && isMainFrame && url.scheme() == QLatin1String("data")) {
            m_htmlPending = false;
            return true;
        }
        return isPackageUrl(url) || url == QUrl(QStringLiteral("about:blank"));
    };
    hooks.scriptMessage = [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
        receive(name, body, frameUrl);
    };
    // The navigation log: a load's start, its first content and its end.
    m_loadStarted = false;
    m_loadCommitted = false;
    hooks.loadProgress = [this](int percent) {
        if (!m_loadStarted) {
            m_loadStarted = true;
            m_loadCommitted = false;
            HBLog(QStringLiteral("开始加载"));
        }
        if (percent > 0 && !m_loadCommitted) {
            m_loadCommitted = true;
            HBLog(QStringLiteral("内容开始返回"));
        }
    };
    hooks.loadFinished = [this](bool) {
        m_loadStarted = false;
        m_loadCommitted = false;
        HBLog(QStringLiteral("加载完成"));
    };
    hooks.loadFailed = [](const QString &error) { HBLog(error); };
    hooks.urlChanged = [this] { QNNavigationViewController::setInteractivePopDisabled(this, disableBack || canGoBack()); };
    const QString appKey = PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey;
    engine->servePackage(QString::fromLatin1(kMiniAppProfile), packageHost(appKey), PZFileManager::appFolder(appKey));
    platform::ContainerSettings settings;
    settings.profileName = QString::fromLatin1(kMiniAppProfile);
    settings.script = QString::fromLatin1(kMiniAppShim);
    m_surface = engine->createContainerSurface(this, settings, std::move(hooks));
    if (!m_surface)
        return;
    m_surface->setBackgroundColor(PZMiniAppSDKStyle::pageBackground());
    m_surface->widget()->show();
    layoutWebView();
    // After the hides already on their way (the page that opened this one takes its own HUD
    // down as it pushes): the app shows one loading HUD at a time.
    QPointer<PZPageViewController> self(this);
    QMetaObject::invokeMethod(
        this, [self] {
            if (self && !self->isLoadingShown())
                self->showLoading();
        },
        Qt::QueuedConnection);
    QNNavigationViewController::setRightBarButtonItem(this, nullptr);
}

void PZPageViewController::loadPath(const QString &path, const QVariantMap &parameter)
{
    PZMiniAppGlobal &global = PZMiniAppGlobal::sharedPZMiniAppGlobal();
    const QString file = PZFileManager::pageFilePath(path);
    if (file.isEmpty()) {
        makeToastWithMessage(QStringLiteral("页面地址无效"));
        return;
    }
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    global.distFileName = slash < 0 ? QString() : path.left(slash + 1);
    indexPathUrl = QUrl::fromLocalFile(file);
    baseUrl = QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/'));
    global.businessParams = parameter;
    setupViews();
    if (QFileInfo(file).isFile()) {
        loadFileURL(indexPathUrl, baseUrl);
        QNNotificationCenter::defaultCenter().removeObserver(this);
        m_waiting = false;
        return;
    }
    if (!m_waiting) {
        m_waiting = true;
        QNNotificationCenter::defaultCenter().addObserver(this, QString::fromLatin1(PZDownFileCompleteNotification),
                                                          [this](const QNNotification &) { fetchOrderListTodoCount(); });
    }
}

void PZPageViewController::loadFileURL(const QUrl &file, const QUrl &)
{
    const QUrl served = servedUrl(file);
    if (m_surface && served.isValid())
        m_surface->load(served);
}

void PZPageViewController::loadHTMLString(const QString &html, const QUrl &baseURL, const QVariantMap &)
{
    if (!m_surface)
        setupViews();
    if (!m_surface)
        return;
    QUrl base = baseURL;
    if (baseURL.isLocalFile()) {
        // A file of the package as the package serves it; any other file gives no address.
        base = servedUrl(baseURL);
        if (base.isValid() && baseURL.path().endsWith(QLatin1Char('/')))
            base.setPath(base.path() + QLatin1Char('/'));
        if (!base.isValid())
            base = QUrl(QStringLiteral("about:blank"));
    }
    m_htmlPending = true;
    m_surface->setContent(html.toUtf8(), base);
}

void PZPageViewController::fetchOrderListTodoCount()
{
    if (QFileInfo(indexPathUrl.toLocalFile()).isFile())
        loadFileURL(indexPathUrl, baseUrl);
}

void PZPageViewController::handlerBack()
{
    if (canGoBack()) {
        m_surface->back();
        return;
    }
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

bool PZPageViewController::shouldBeginBackSwipe(double dx, double dy)
{
    if (disableBack)
        return false;
    if (dx > 0 && dy == 0 && canGoBack()) {
        m_surface->back();
        return false;
    }
    return true;
}

#include "moc_PZPageViewController.cpp"
