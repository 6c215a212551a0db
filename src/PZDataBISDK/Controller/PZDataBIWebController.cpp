#include "PZDataBIWebController.h"

#include "CustomProcessPool.h"
#include "PZBILoading.h"
#include "PZDataBIBridge.h"
#include "PZDataBIConfig.h"
#include "QNNavigationViewController.h"
#include "QNWebScriptBridge.h"

#include <QShowEvent>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>

#include <cstdio>

namespace {
void diagnostic(const QString &line)
{
    std::fprintf(stderr, "=====BISDK版本%s日志输出=====\n%s\n", PZDataBIConfig::getSDKVersion().toUtf8().constData(),
                 line.toUtf8().constData());
}
} // namespace

class PZDataBIWebPage : public QWebEnginePage
{
public:
    PZDataBIWebPage(QWebEngineProfile *profile, PZDataBIWebController *controller)
        : QWebEnginePage(profile, controller), m_controller(controller)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override
    {
        return m_controller && m_controller->acceptNavigation(url, isMainFrame);
    }

private:
    QPointer<PZDataBIWebController> m_controller;
};

PZDataBIWebController::PZDataBIWebController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

PZDataBIWebController::~PZDataBIWebController()
{
    if (m_webView) {
        QWebEnginePage *page = m_webView->page();
        delete m_webView;
        delete page;
    }
}

QWebEngineView *PZDataBIWebController::webView()
{
    if (m_webView)
        return m_webView;
    auto *view = new QWebEngineView(this);
    auto *page = new PZDataBIWebPage(CustomProcessPool::shareInstance(), this);
    view->setPage(page);
    m_webView = view;
    QNWebScriptBridge *scripts = QNWebScriptBridge::install(page);
    connect(scripts, &QNWebScriptBridge::messageReceived, this, &PZDataBIWebController::receive);
    connect(page, &QWebEnginePage::loadingChanged, this, [](const QWebEngineLoadingInfo &info) {
        if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            diagnostic(QStringLiteral("webView加载失败---%1").arg(info.errorString()));
    });
    connect(view, &QWebEngineView::loadFinished, this, [this] {
        PZBILoading::hideLoading();
        updateBackSwipe();
    });
    connect(view, &QWebEngineView::urlChanged, this, [this] { updateBackSwipe(); });
    connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
        if (m_webView)
            m_webView->reload();
    });
    return view;
}

void PZDataBIWebController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("PZDataBIWebController { background-color: white; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(webView());
    const QUrl address(url);
    if (!url.isEmpty() && address.isValid())
        webView()->load(address);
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
    QNNavigationViewController::setInteractivePopDisabled(this, m_webView && m_webView->history()->canGoBack());
}
