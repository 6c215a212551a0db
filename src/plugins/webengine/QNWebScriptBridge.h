#pragma once
// The one way a web page talks to native code: a single QWebChannel on the page and a script
// injected at document creation (main world) that carries qwebchannel.js and provides
// window.webkit.messageHandlers.<name>.postMessage(body). Messages posted before the channel
// is up are queued in the page and delivered once it is. Every message arrives here with the
// main frame's address at arrival; the receiver decides which names and origins it accepts.
// Owned by (a child of) the page it serves; GUI thread.

#include <QJsonValue>
#include <QObject>
#include <QUrl>

class QWebEnginePage;

class QNWebScriptBridge : public QObject
{
    Q_OBJECT
public:
    // Installs the channel and the script on `page`; the bridge becomes a child of the page.
    // `pageScript` replaces the message-handler shim after qwebchannel.js (a container's own).
    // With `packageFetch` (container pages) fetch() of the page's own package files works, as
    // XHR does.
    static QNWebScriptBridge *install(QWebEnginePage *page, const QString &pageScript = QString(), bool packageFetch = false);
    static QString shimSource(const QString &pageScript = QString(), bool packageFetch = false);

    // Called by the page's script through the channel.
    Q_INVOKABLE void postMessage(const QString &name, const QJsonValue &body);

Q_SIGNALS:
    void messageReceived(const QString &name, const QJsonValue &body, const QUrl &frameUrl);

private:
    explicit QNWebScriptBridge(QWebEnginePage *page);
    QWebEnginePage *m_page;
};
