#include "PZPPageController.h"

#include "PZPAppGlobal.h"
#include "PZPBridge.h"
#include "PZPDomainCheck.h"
#include "PZPLaunchLoading.h"
#include "PZPLoadingTitleView.h"
#include "PZPLog.h"
#include "PZPModalView.h"
#include "HeavyModules.h"
#include "PZPWebView.h"
#include "PZPWebViewReusePool.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageOpen.h"
#include "UIBarButtonItem_Extension.h"
#include "WebEngineService.h"

#include <QFileInfo>
#include <QHideEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The app's own start address (a web app): https, and http only on this machine.
bool isAllowedWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") || host == QLatin1String("::1");
}

} // namespace

PZPPageController *PZPPageController::open(QWidget *from, const Args &args) { return qnOpenPage<PZPPageController>(from, args); }

PZPPageController::PZPPageController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("PZPPageController"));
}

PZPPageController::~PZPPageController()
{
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("PZPPageController::~PZPPageController"));
    QNNotificationCenter::defaultCenter().removeObserver(this);
    if (m_bridge)
        m_bridge->abandonWaits();
    // Gone before its hide was looked at (popped and deleted at once): the app leaves now.
    if (!m_removed && m_args.removeApp)
        m_args.removeApp();
    if (m_webView) {
        PZPWebView *view = m_webView;
        if (view->surface())
            view->surface()->setHooks({});
        PZPWebViewReusePool::shareReusePool().recycleReusedWebView(view);
    }
}

PZPLaunchLoading *PZPPageController::loadingView() const { return m_loadingView.data(); }

void PZPPageController::setArgs(const Args &args)
{
    m_args = args;
    // The API handlers find this page's own mini program by it.
    setProperty("pzpAppId", m_args.app.appId);
    if (m_bridge)
        m_bridge->setAppId(m_args.app.appId);
}

void PZPPageController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    prepareUI();
}

void PZPPageController::prepareUI()
{
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("PZPPageController { background: white; }"));
    m_titleView = new PZPLoadingTitleView();
    m_titleView->setTitle(m_args.app.userInfo.value(QStringLiteral("name")).toString());
    QNNavigationViewController::setTitleView(this, m_titleView);

    QPointer<PZPPageController> self(this);
    QNBarButtonItem *back = UIBarButtonItem_Extension::itemWithImageName(
        QStringLiteral("pzp_navi_back"), QStringLiteral("pzp_navi_back"), [self](QAbstractButton *) {
            if (self)
                self->goBack();
        });
    if (back->customView())
        back->customView()->setObjectName(QStringLiteral("pzp_backButton"));
    QNNavigationViewController::setLeftBarButtonItem(this, back);
    QNNavigationViewController::setRightBarButtonItem(this, nullptr);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(this);
    layout->addWidget(m_content);
    m_content->show();

    if (PZPWebView *view = webView()) {
        if (view->surface())
            view->surface()->setBackgroundColor(Qt::white);
    }
    loadPage();
    QNNotificationCenter::defaultCenter().addObserver(this, QStringLiteral("PZPPackageDidDownloadNotification"),
                                                      [self](const QNNotification &note) {
                                                          if (self && note.userInfo.value(QStringLiteral("appId")).toString() == self->m_args.app.appId)
                                                              self->loadPage();
                                                      });
}

PZPBridge *PZPPageController::bridge()
{
    if (!m_bridge) {
        m_bridge = new PZPBridge(this);
        m_bridge->setWebController(this);
        m_bridge->setAppId(m_args.app.appId);
        QPointer<PZPPageController> self(this);
        m_bridge->setScriptRunner([self](const QString &script, std::function<void(const QVariant &)> done) {
            if (!self || !self->m_webView || !self->m_webView->surface())
                return;
            // No result to wait for: the engine then sends none back.
            if (done)
                self->m_webView->surface()->runJavaScript(script, std::move(done));
            else
                self->m_webView->surface()->runJavaScript(script);
        });
    }
    return m_bridge;
}

PZPWebView *PZPPageController::webView()
{
    if (m_webView)
        return m_webView;
    if (!m_content)
        return nullptr;
    QPointer<PZPPageController> self(this);
    PZPWebView *view = PZPWebViewReusePool::shareReusePool().getReusedWebViewWithHolder(
        m_content, m_args.app.userInfo.value(QStringLiteral("name")).toString(),
        m_args.app.userInfo.value(QStringLiteral("icon")).toString(), [self](PZPLaunchLoading *loading) {
            if (self)
                self->m_loadingView = loading;
        });
    if (!view)
        return nullptr;
    m_webView = view;

    // This page's hooks: the bridge, the navigation policy and the load ends.
    PZPBridge *pageBridge = bridge();
    platform::WebSurface::Hooks hooks;
    QPointer<PZPBridge> bridgeGuard(pageBridge);
    hooks.scriptMessage = [bridgeGuard](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
        if (bridgeGuard)
            bridgeGuard->userContentControllerDidReceiveScriptMessage(name, body.toVariant(), frameUrl);
    };
    hooks.prompt = [bridgeGuard](const QString &text, const QString &defaultText, const QUrl &origin, QString *answer) {
        return bridgeGuard ? bridgeGuard->runJavaScriptTextInputPanelWithPrompt(text, defaultText, origin, answer) : false;
    };
    hooks.acceptNavigation = [self](const QUrl &url, bool isMainFrame) {
        return self ? self->acceptNavigation(url, isMainFrame) : false;
    };
    hooks.reloadOnRendererCrash = true;
    hooks.loadStarted = [] {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("<webView> didStartProvisionalNavigation"));
    };
    hooks.urlChanged = [self] {
        if (!self)
            return;
        // The new address is the committed navigation's.
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("<webView> didCommitNavigation"));
        self->updateBackSwipe();
        // The engine's history takes the new entry after it reports the address.
        QTimer::singleShot(0, self.data(), [self] {
            if (self)
                self->updateBackSwipe();
        });
    };
    hooks.loadFinished = [self](bool ok) {
        if (!self)
            return;
        // The stand-in, if any, has had its one chance (a blank page of the pool's is not it).
        if (self->m_webView && self->m_webView->surface() && self->m_webView->surface()->url().scheme() != QLatin1String("about"))
            self->m_routeStandIn = false;
        if (PZPLog::enabled())
            PZPLog::write(ok ? QStringLiteral("<webView> didFinishNavigation") : QStringLiteral("<webView> didFailNavigation"));
        self->updateBackSwipe();
        if (self->m_loadingView)
            self->m_loadingView->hideLoding();
    };
    hooks.loadFailed = [self](const QString &error) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("<webView> didFailNavigation---%1").arg(error));
        if (self && self->m_loadingView)
            self->m_loadingView->hideLoding();
    };
    view->surface()->setHooks(std::move(hooks));
    return view;
}

bool PZPPageController::acceptNavigation(const QUrl &url, bool isMainFrame)
{
    // The package's own pages, blank frames and safe web addresses; frames of other origins
    // could reach the page's channel, so they stay out.
    if (url.scheme() == QLatin1String("about"))
        return true;
    // Once: the stand-in document loadPage set, which only opens the entry page.
    if (m_routeStandIn && isMainFrame && url.scheme() == QLatin1String("data")) {
        m_routeStandIn = false;
        return true;
    }
    if (m_bridge && m_bridge->isPackageOrigin(url))
        return true;
    // Beyond its package a page goes only where its app's domain list allows (a port of this
    // machine or an https site it does not list stays closed), or to the app's own start address.
    const bool allowed = isMainFrame
        && ((!m_startAddress.isEmpty() && url == m_startAddress)
            || PZPDomainCheck::allows(url, PZPAppGlobal::sharedPZPAppGlobal().domainList.value(m_args.app.appId),
                                      PZPDomainCheck::kRequestDomain));
    if (!allowed)
        emit navigationRefused(url);
    return allowed;
}

QString PZPPageController::htmlPath() const
{
    const QString appPath = m_args.app.appPath;
    const QStringList pieces = appPath.split(QLatin1Char('#'));
    const QString entry = pieces.size() < 2 ? appPath : pieces.first();
    return m_args.packageBaseDir + QLatin1Char('/') + entry;
}

bool PZPPageController::isPackageExist() const { return QFileInfo(htmlPath()).isFile(); }

void PZPPageController::loadPage()
{
    PZPWebView *view = webView();
    if (!view || !view->surface())
        return;
    const QString appPath = m_args.app.appPath;
    // Where the start path's route starts, when it holds a second "#".
    const qsizetype route = appPath.indexOf(QLatin1Char('#'));
    const bool secondHash = route >= 0 && appPath.indexOf(QLatin1Char('#'), route + 1) > route;
    if (appPath.toLower().startsWith(QLatin1String("http"))) {
        const QUrl address(appPath);
        if (isAllowedWebAddress(address)) {
            m_startAddress = address;
            if (secondHash) {
                // As for a package's page below: the site is opened with its route as written.
                QUrl entry = address;
                entry.setFragment(QString());
                openRouteAsWritten(entry.toString(QUrl::FullyEncoded) + QLatin1Char('#') + appPath.mid(route + 1), entry);
                return;
            }
            view->surface()->load(address);
        }
        return;
    }
    if (!isPackageExist())
        return;
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine)
        return;
    engine->servePackage(PZPWebView::profileName(), m_args.app.appId, m_args.packageBaseDir);
    // The start path with its route: what follows "#" is the address's fragment.
    const QUrl address(QStringLiteral("%1://%2/%3").arg(QLatin1String(platform::kPackageScheme), m_args.app.appId.toLower(),
                                                        appPath.startsWith(QLatin1Char('/')) ? appPath.mid(1) : appPath));
    if (!address.isValid() || !m_bridge || !m_bridge->isPackageOrigin(address))
        return;
    if (secondHash) {
        // An address keeps a second "#" of its route only as "%23"; the page is to see its
        // route as written. The page's own origin opens it from a script, whose address
        // keeps every "#" of the fragment: the stand-in document is replaced, not kept in
        // the history.
        QUrl entry = address;
        entry.setFragment(QString());
        const QString target = entry.toString(QUrl::FullyEncoded) + QLatin1Char('#') + appPath.mid(route + 1);
        // The stand-in lives at the package's root, so that opening the entry page is a new
        // document and not a move within the stand-in.
        openRouteAsWritten(target, QUrl(QStringLiteral("%1://%2/").arg(QLatin1String(platform::kPackageScheme), m_args.app.appId.toLower())));
        return;
    }
    view->surface()->load(address);
}

void PZPPageController::openRouteAsWritten(const QString &target, const QUrl &base)
{
    PZPWebView *view = webView();
    if (!view || !view->surface())
        return;
    QByteArray quoted = QJsonDocument(QJsonArray{target}).toJson(QJsonDocument::Compact);
    quoted = quoted.mid(1, quoted.size() - 2);
    // JSON text inside an inline script: "</" would let a "</script>" of the route end the
    // script, and U+2028, U+2029 end a line for older script engines.
    quoted.replace("</", "<\\/");
    quoted.replace("\xE2\x80\xA8", "\\u2028");
    quoted.replace("\xE2\x80\xA9", "\\u2029");
    m_routeStandIn = true;
    view->surface()->setContent("<!DOCTYPE html><script>location.replace(" + quoted + ");</script>", base);
}

void PZPPageController::updateBackSwipe()
{
    // A swipe pops the page only while the page's history is at its start.
    QNNavigationViewController::setInteractivePopDisabled(this, m_webView && m_webView->canGoBack());
}

void PZPPageController::goBack()
{
    if (m_webView && m_webView->canGoBack()) {
        const PZPAppGlobal &global = PZPAppGlobal::sharedPZPAppGlobal();
        if (!global.alertBeforeUnloadEnable) {
            m_webView->surface()->back();
            return;
        }
        // The page asked to be asked first; cancel only closes the question.
        QPointer<PZPPageController> self(this);
        PZPModalView *question = PZPModalView::modalViewWithFrame(rect(), global.alertMessage, QString(), [self] {
            if (self && self->m_webView && self->m_webView->surface())
                self->m_webView->surface()->back();
        }, {});
        question->show(this);
        return;
    }
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void PZPPageController::navBackAction(QWidget *, bool) { goBack(); }

void PZPPageController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    // Covered by another page: the app stays current; off the stack: it leaves.
    QPointer<PZPPageController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self || self->m_removed)
            return;
        auto *nav = QNNavigationViewController::navigationControllerOf(self);
        if (!nav || !nav->viewControllers().contains(self.data())) {
            self->m_removed = true;
            // A synchronous call of the page still waiting would hold the page's end.
            if (self->m_bridge)
                self->m_bridge->abandonWaits();
            if (self->m_args.removeApp)
                self->m_args.removeApp();
        }
    });
}

#include "moc_PZPPageController.cpp"
