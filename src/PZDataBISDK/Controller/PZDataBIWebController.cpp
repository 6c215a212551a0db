#include "PZDataBIWebController.h"

#include "HeavyModules.h"
#include "PZBILoading.h"
#include "PZDataBIBridge.h"
#include "PZDataBIConfig.h"
#include "QNNavigationViewController.h"
#include "WebEngineService.h"

#include <QShowEvent>
#include <QVBoxLayout>



PZDataBIWebController::PZDataBIWebController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

// The surface takes its view and page with it (the page before the shared profile), and calls
// none of our hooks on the way.
PZDataBIWebController::~PZDataBIWebController() = default;

QWebEngineView *PZDataBIWebController::webView()
{
    webWidget();
    return m_surface ? m_surface->view() : nullptr;
}

QWidget *PZDataBIWebController::webWidget()
{
    if (m_surface)
        return m_surface->widget();
    platform::WebEngineService *engine = platform::HeavyModules::webEngine();
    if (!engine)
        return nullptr;
    platform::WebSurface::Hooks hooks;
    hooks.acceptNavigation = [this](const QUrl &url, bool isMainFrame) { return acceptNavigation(url, isMainFrame); };
    hooks.scriptMessage = [this](const QString &name, const QJsonValue &body, const QUrl &frameUrl) {
        receive(name, body, frameUrl);
    };
    hooks.loadFailed = [](const QString &error) { PZDataBIConfig::writeDiagnostic(QStringLiteral("webView加载失败---%1").arg(error)); };
    hooks.loadFinished = [this](bool) {
        PZBILoading::hideLoading();
        updateBackSwipe();
    };
    hooks.urlChanged = [this] { updateBackSwipe(); };
    hooks.reloadOnRendererCrash = true;
    m_surface = engine->createSurface(this, std::move(hooks));
    return m_surface->widget();
}

bool PZDataBIWebController::canGoBack() const { return m_surface && m_surface->canGoBack(); }

void PZDataBIWebController::goBack()
{
    if (m_surface)
        m_surface->back();
}

void PZDataBIWebController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("PZDataBIWebController { background-color: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (QWidget *view = webWidget())
        layout->addWidget(view);
    const QUrl address(url);
    if (!url.isEmpty() && address.isValid() && m_surface)
        m_surface->load(address);
    bridge = std::make_unique<PZDataBIBridge>();
    PZBILoading::showLoading();
}

void PZDataBIWebController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (event->spontaneous())
        return;
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->setNavigationBarHidden(true);
    m_acceptMessages = true;
}

void PZDataBIWebController::hideEvent(QHideEvent *event)
{
    QNBaseViewController::hideEvent(event);
    if (event->spontaneous())
        return;
    m_acceptMessages = false;
    if (auto *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->setNavigationBarHidden(false);
}

bool PZDataBIWebController::acceptNavigation(const QUrl &target, bool isMainFrame)
{
    if (!isMainFrame)
        return true;
    // The address carries the session token: the page may move within its own host only.
    const QUrl own(url);
    return target.scheme() == own.scheme() && target.host().compare(own.host(), Qt::CaseInsensitive) == 0
        && target.port() == own.port();
}

void PZDataBIWebController::receive(const QString &name, const QJsonValue &body, const QUrl &frameUrl)
{
    const bool handOn = m_acceptMessages && bridge && PZDataBIConfig::sharedInstance().isBIHost(frameUrl)
        && name.compare(QLatin1String("dispatchWebEvent"), Qt::CaseInsensitive) == 0;
    emit scriptMessageArrived(name, frameUrl, handOn);
    if (handOn)
        bridge->onReceiveJSMessage(name, body);
}

void PZDataBIWebController::updateBackSwipe()
{
    QNNavigationViewController::setInteractivePopDisabled(this, canGoBack());
}

#include "moc_PZDataBIWebController.cpp"
