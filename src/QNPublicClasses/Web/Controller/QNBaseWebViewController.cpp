#include "QNBaseWebViewController.h"

#include "HeavyModules.h"
#include "PZThemeManager.h"
#include "QNCallManagerVC.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageOpen.h"
#include "QNUrlPolicy.h"
#include "UIBarButtonItem_Extension.h"
#include "WebEngineService.h"

#include <QDesktopServices>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
const QString kMarker = QStringLiteral("APP=true");
const QString kFinishWebView = QStringLiteral("finishWebView");

} // namespace

QNBaseWebViewController::QNBaseWebViewController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

QNBaseWebViewController::~QNBaseWebViewController()
{
    if (m_progressLayer && !m_progressLayer->parent())
        delete m_progressLayer;
    // The surface takes its view and page with it (the page before the shared profile), and
    // calls none of our hooks on the way.
    m_surface.reset();
}

QString QNBaseWebViewController::normalisedWebPath(const QString &address)
{
    if (address.isEmpty())
        return QString();
    // The marker belongs to the query, so it goes in front of any fragment.
    QString head = address;
    QString fragment;
    const qsizetype hash = head.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        fragment = head.mid(hash);
        head.truncate(hash);
    }
    head += (head.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + kMarker;
    QString result = head + fragment;
    // An address without a web scheme is a server address: https, never plain http.
    if (!result.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !result.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        result.prepend(QStringLiteral("https://"));
    return result;
}

QString QNBaseWebViewController::webPath()
{
    if (!m_webPathNormalised) {
        m_webPath = normalisedWebPath(m_webPath);
        m_webPathNormalised = true;
    }
    return m_webPath;
}

void QNBaseWebViewController::setWebPath(const QString &webPath)
{
    m_webPath = webPath;
    m_webPathNormalised = false;
}

QWebEngineView *QNBaseWebViewController::webView()
{
    webWidget();
    return m_surface ? m_surface->view() : nullptr;
}

QWidget *QNBaseWebViewController::webWidget()
{
    if (m_surface)
        return m_surface->widget();
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine)
        return nullptr;
    platform::WebSurface::Hooks hooks;
    hooks.acceptNavigation = [this](const QUrl &url, bool isMainFrame) {
        if (!isTransportAllowed(url, isMainFrame)) {
            QNLog(QStringLiteral("refused navigation to %1").arg(url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo).left(200)));
            emit navigationRefused(url);
            return false;
        }
        return decidePolicyForNavigation(url);
    };
    hooks.openNewWindowsInPlace = opensNewWindowsInPlace();
    if (showsUntrustedContent()) {
        hooks.untrustedContent = true;
        hooks.linkActivated = [](const QUrl &url) { openLinkOutside(url); };
    }
    hooks.scriptMessage = [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
        emit scriptMessageArrived(name, frameUrl);
        didReceiveScriptMessage(name, body, frameUrl);
    };
    hooks.loadProgress = [this](int percent) {
        if (m_showProgress)
            observeEstimatedProgress(percent / 100.0);
    };
    const auto applyTitle = [this] {
        // Without a <title> the engine reports the address (with or without its scheme); that is
        // no document title.
        if (!m_surface || m_surface->url().isEmpty())
            return;
        // The document's title replaces the page's, an empty one too. Server text shown as a page
        // is no document of its own: without a title it leaves the page's title as it is.
        const QString title = m_surface->title();
        const QUrl url = m_surface->url();
        const bool untitled = title == url.toString() || title == url.toString(QUrl::RemoveScheme).mid(2);
        if (untitled && showsUntrustedContent())
            return;
        setWindowTitle(untitled ? QString() : title);
    };
    hooks.titleChanged = applyTitle;
    hooks.urlChanged = [this] { updateBackSwipe(); };
    // A document restored from the history reports no title change of its own.
    hooks.loadFinished = [this, applyTitle](bool) {
        updateBackSwipe();
        applyTitle();
    };
    m_surface = engine->createSurface(this, std::move(hooks));
    m_surface->setBackgroundColor(Qt::white);
    QWidget *view = m_surface->widget();
    view->setGeometry(rect());

    m_progressLayer = new QWidget(view);
    m_progressLayer->setObjectName(QStringLiteral("qn_webProgressLayer"));
    m_progressLayer->setAttribute(Qt::WA_StyledBackground, true);
    m_progressLayer->setStyleSheet(QStringLiteral("background-color: %1;")
                                       .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(QColor::HexArgb)));
    m_progressLayer->setGeometry(0, 0, 0, kProgressHeight);
    m_progressLayer->hide();
    return view;
}

void QNBaseWebViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setShowProgress(true);
    bessicSetting();
    loadDatas();
}

void QNBaseWebViewController::bessicSetting()
{
    QWidget *view = webWidget();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (view)
        layout->addWidget(view);
    if (m_progressLayer)
        m_progressLayer->raise();

    QPointer<QNBaseWebViewController> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("qn_navigtionbar_backBlack"), QStringLiteral("qn_navigtionbar_backBlack"),
        QNEdgeInsets{0, -20, 0, 0}, [self](QAbstractButton *) {
            if (self)
                self->backPopAction();
        });
    QNNavigationViewController::setLeftBarButtonItem(this, item);
}

void QNBaseWebViewController::loadDatas()
{
    const QString address = webPath();
    if (address.isEmpty())
        return;
    QUrl url(address);
    // Server pages travel over https; plain http is kept only for loopback development hosts.
    if (url.scheme() == QLatin1String("http") && !QNUrlPolicy::isLoopbackHost(url.host()))
        url.setScheme(QStringLiteral("https"));
    if (url.isValid() && webWidget())
        m_surface->load(url);
}

namespace {
std::function<void(const QUrl &)> &externalLinkOpener()
{
    static std::function<void(const QUrl &)> opener;
    return opener;
}
} // namespace

void QNBaseWebViewController::loadUntrustedHTML(const QString &html)
{
    if (!showsUntrustedContent() || !webWidget())
        return;
    // The engine shows set content through a data address of its own making: that one load is ours.
    m_contentPending = true;
    m_surface->setContent(html.toUtf8(), untrustedContentBaseUrl());
}

bool QNBaseWebViewController::isTransportAllowed(const QUrl &url, bool isMainFrame)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob")) {
        // A document made in the page itself has no server behind it to trust: never the page.
        if (!isMainFrame)
            return true;
        if (scheme == QLatin1String("data") && m_contentPending) {
            m_contentPending = false;
            return true;
        }
        return false;
    }
    if (isMainFrame)
        m_contentPending = false;
    // Every later navigation and redirect keeps to the first load's rule: https, or http to a
    // loopback host; other schemes (about:, tel:) are the page policy's to judge.
    if (scheme == QLatin1String("http"))
        return QNUrlPolicy::isLoopbackHost(url.host());
    return true;
}

void QNBaseWebViewController::setExternalLinkOpener(std::function<void(const QUrl &)> opener)
{
    externalLinkOpener() = std::move(opener);
}

void QNBaseWebViewController::openLinkOutside(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return; // file:, javascript: and the like never leave a server document
    if (externalLinkOpener())
        externalLinkOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

void QNBaseWebViewController::setShowProgress(bool showProgress)
{
    m_showProgress = showProgress;
    if (!showProgress && m_progressLayer) {
        m_progressLayer->hide();
        m_progressLayer->setParent(nullptr);
    } else if (showProgress && m_progressLayer && m_surface && m_progressLayer->parent() != m_surface->widget()) {
        m_progressLayer->setParent(m_surface->widget());
        m_progressLayer->raise();
    }
}

void QNBaseWebViewController::observeEstimatedProgress(double progress)
{
    if (!m_showProgress || !m_progressLayer)
        return;
    m_progressOpacity = 1;
    m_progressLayer->setGeometry(0, 0, int(width() * progress), kProgressHeight);
    m_progressLayer->show();
    m_progressLayer->raise();
    if (progress == 1.0) {
        QPointer<QWidget> bar(m_progressLayer);
        QTimer::singleShot(kProgressFadeMs, this, [this, bar] {
            m_progressOpacity = 0;
            if (bar)
                bar->hide();
        });
        QTimer::singleShot(kProgressCollapseMs, this, [bar] {
            if (bar)
                bar->setGeometry(0, 0, 0, kProgressHeight);
        });
    }
}

void QNBaseWebViewController::setNavigationBarHidden(bool hidden)
{
    m_navigationBarHidden = hidden;
    QNNavigationViewController::setPrefersNavigationBarHidden(this, hidden);
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->setNavigationBarHidden(hidden);
}

bool QNBaseWebViewController::canGoBack() const
{
    return m_surface && m_surface->canGoBack();
}

void QNBaseWebViewController::updateBackSwipe()
{
    // The swipe belongs to the document while it has somewhere to go back to.
    QNNavigationViewController::setInteractivePopDisabled(this, canGoBack());
}

void QNBaseWebViewController::backPopAction()
{
    if (canGoBack()) {
        m_surface->back();
        return;
    }
    auto *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav || nav->viewControllers().size() < 2)
        dismissSelf();
    else
        nav->popViewControllerAnimated(true);
}

void QNBaseWebViewController::navBackAction(QWidget *, bool)
{
    backPopAction();
}

void QNBaseWebViewController::dismissSelf()
{
    auto *nav = QNNavigationViewController::navigationControllerOf(this);
    if (nav && nav->presenPushPopManage())
        nav->pushDismiss();
    else if (!nav && isWindow())
        close();
}

void QNBaseWebViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (event->spontaneous())
        return;
    m_disappearingPosted = false;
    // A push over the page or its own pop starts with the new top page: the page is about to
    // disappear then, while it still slides out.
    auto *nav = QNNavigationViewController::navigationControllerOf(this);
    if (nav && m_watchedNavigation != nav) {
        if (m_watchedNavigation)
            disconnect(m_watchedNavigation, nullptr, this, nullptr);
        m_watchedNavigation = nav;
        connect(nav, &QNNavigationViewController::topViewControllerChanged, this, [this](QWidget *top) {
            if (top != this && isVisible())
                postDisappearing();
        });
    }
}

void QNBaseWebViewController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    // Leaving the screen any other way (a page presented over it, its tab left).
    if (!event->spontaneous())
        postDisappearing();
}

void QNBaseWebViewController::postDisappearing()
{
    if (m_disappearingPosted)
        return;
    m_disappearingPosted = true;
    QNNotificationCenter::defaultCenter().postNotificationName(QStringLiteral("WEBCONTROLLER_POP_NOTIFICATIONNAME"),
                                                               webPath());
}

void QNBaseWebViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_surface && !layout())
        m_surface->widget()->setGeometry(rect());
}

bool QNBaseWebViewController::isOwnOrigin(const QUrl &frameUrl)
{
    const QUrl own(webPath());
    return own.isValid() && frameUrl.scheme() == own.scheme() && frameUrl.host() == own.host()
        && frameUrl.port(own.scheme() == QLatin1String("https") ? 443 : 80)
        == own.port(own.scheme() == QLatin1String("https") ? 443 : 80);
}

void QNBaseWebViewController::didReceiveScriptMessage(const QString &name, const QJsonValue &body, const QUrl &frameUrl)
{
    if (name != kFinishWebView || !isOwnOrigin(frameUrl))
        return;
    emit scriptMessageHandled(name, body);
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

bool QNBaseWebViewController::decidePolicyForNavigation(const QUrl &url)
{
    if (url.scheme().compare(QLatin1String("tel"), Qt::CaseInsensitive) == 0) {
        QPointer<QNBaseWebViewController> self(this);
        const QString number = url.path();
        QMetaObject::invokeMethod(
            this, [self, number] { QNCallManagerVC::call(number, self, [] {}); }, Qt::QueuedConnection);
        // The call routine has the number; letting the engine go on would hand "tel:" to the
        // desktop a second time.
        return false;
    }
    // Other schemes the engine does not load itself would go to the desktop's handlers.
    static const QStringList webSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("about"),
                                        QStringLiteral("data"), QStringLiteral("blob")};
    return webSchemes.contains(url.scheme().toLower());
}

QNBaseWebViewController *QNBaseWebViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNBaseWebViewController>(from, args, animated);
}

QNBaseWebViewController::Args QNBaseWebViewController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("webPath", args.webPath);
    map.take("title", args.title);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList QNBaseWebViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void QNBaseWebViewController::setArgs(const Args &args)
{
    if (args.webPath)
        setWebPath(*args.webPath);
    if (args.title)
        setWindowTitle(*args.title);
}

#include "moc_QNBaseWebViewController.cpp"
