#pragma once
// The container's web view: one web surface of the container profile "Vantor" with the app's
// message-handler shim, wiped clean for its next holder, and whose back step skips the blank
// page the wipe leaves behind. Made by the reuse pool only; GUI thread. A view in use is a
// child of its holder's page and goes with it; an idle one belongs to the pool.

#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {
class WebSurface;
}

class PZPWebView : public QWidget
{
    Q_OBJECT
public:
    // The profile every mini program's pages share (its storage lives under the app data folder).
    static QString profileName();

    // A new view; null when the web engine is not available on this machine.
    static PZPWebView *create();
    ~PZPWebView() override;

    platform::WebSurface *surface() const { return m_surface.get(); }

    QObject *holdObject() const { return m_holdObject; }
    void setHoldObject(QObject *holder) { m_holdObject = holder; }

    void willReuse() {}
    // Readies the view for its next holder: no holder, no hook (so no bridge of the last page),
    // loading stopped, history gone, "about:blank" loaded.
    void endReuse();
    // The engine's answer, except that a back step would land on the wipe's blank page.
    bool canGoBack() const;
    // Removes the cookies and web storage of every mini program's pages (not the disk cache);
    // reports nothing.
    static void clearAllWebCache();

private:
    PZPWebView();
    std::unique_ptr<platform::WebSurface> m_surface;
    QPointer<QObject> m_holdObject;
};
