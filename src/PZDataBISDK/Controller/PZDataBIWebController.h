#pragma once
// Hosts one BI page full-screen. The page may call native operations through the script
// message "dispatchWebEvent", which is accepted only while this page is on screen and only
// from the configured BI host; navigation stays on the host of the page's own address, so the
// session token in that address goes nowhere else. GUI thread; owned by its navigation stack.

#include "PZDataBIAPIProtocol.h"
#include "QNBaseViewController.h"

#include <memory>

class QWebEngineView;
namespace platform {
class WebSurface;
}

class PZDataBIWebController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit PZDataBIWebController(QWidget *parent = nullptr);
    ~PZDataBIWebController() override;

    QString url;
    std::unique_ptr<PZDataBIBridgeProtocol> bridge;

    // The engine's view (complete only for code that links the engine); null without the engine.
    QWebEngineView *webView();
    QWidget *webWidget();
    bool hasWebView() const { return m_surface != nullptr; }
    bool canGoBack() const;
    void goBack();
    bool isAcceptingMessages() const { return m_acceptMessages; }

Q_SIGNALS:
    // Every script message that reached the page object, and whether it was handed on.
    void scriptMessageArrived(const QString &name, const QUrl &frameUrl, bool handedOn);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

    // A script message from the page's frame at `frameUrl`.
    void receive(const QString &name, const QJsonValue &body, const QUrl &frameUrl);

private:
    bool acceptNavigation(const QUrl &target, bool isMainFrame);
    void updateBackSwipe();

    std::unique_ptr<platform::WebSurface> m_surface;
    bool m_acceptMessages = false;
};
