#include "QNWebScriptBridge.h"

#include <QFile>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {
const QString kScriptName = QStringLiteral("qn-message-handlers");

// Any handler name is offered (a Proxy), so pages need no list; native code filters names.
const char kShim[] = R"JS(
(function () {
  if (window.__qnMessageQueue) return;
  var queue = window.__qnMessageQueue = [];
  var target = null;
  function flush() {
    while (target && queue.length) {
      var m = queue.shift();
      target.postMessage(m[0], m[1]);
    }
  }
  var cache = {};
  var handlers = new Proxy({}, {
    get: function (_, name) {
      if (typeof name !== 'string') return undefined;
      if (!cache[name]) {
        cache[name] = { postMessage: function (body) {
          queue.push([name, body === undefined ? null : body]);
          flush();
        } };
      }
      return cache[name];
    }
  });
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = handlers;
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
} // namespace

QNWebScriptBridge::QNWebScriptBridge(QWebEnginePage *page)
    : QObject(page), m_page(page)
{
}

QString QNWebScriptBridge::shimSource(const QString &pageScript)
{
    QFile api(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (api.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(api.readAll());
    return source + QLatin1Char('\n') + (pageScript.isEmpty() ? QString::fromUtf8(kShim) : pageScript);
}

QNWebScriptBridge *QNWebScriptBridge::install(QWebEnginePage *page, const QString &pageScript)
{
    if (!page)
        return nullptr;
    if (auto *existing = page->findChild<QNWebScriptBridge *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    auto *bridge = new QNWebScriptBridge(page);
    // A second channel on the page would break the first one's callbacks: one per page.
    auto *channel = page->webChannel();
    if (!channel) {
        channel = new QWebChannel(page);
        page->setWebChannel(channel, QWebEngineScript::MainWorld);
    }
    channel->registerObject(QStringLiteral("qnNative"), bridge);

    QWebEngineScript script;
    script.setName(kScriptName);
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(shimSource(pageScript));
    page->scripts().insert(script);
    return bridge;
}

void QNWebScriptBridge::postMessage(const QString &name, const QJsonValue &body)
{
    emit messageReceived(name, body, m_page->url());
}

#include "moc_QNWebScriptBridge.cpp"
