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
    if (!url.isLocalFile() || !baseUrl.isLocalFile())
        return false;
    const QString root = QDir::cleanPath(PZFileManager::appFolder(PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey));
    const QString path = QDir::cleanPath(url.toLocalFile());
    return path.startsWith(root + QLatin1Char('/'));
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
    hooks.acceptNavigation = [this](const QUrl &url, bool) {
        return isPackageUrl(url) || url == QUrl(QStringLiteral("about:blank"));
    };
    hooks.scriptMessage = [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
        receive(name, body, frameUrl);
    };
    hooks.loadFinished = [](bool) { HBLog(QStringLiteral("加载完成")); };
    hooks.loadFailed = [](const QString &error) { HBLog(error); };
    hooks.urlChanged = [this] { QNNavigationViewController::setInteractivePopDisabled(this, disableBack || canGoBack()); };
    m_surface = engine->createSurface(this, std::move(hooks));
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
    if (m_surface && isPackageUrl(file))
        m_surface->load(file);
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
