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
// The engine's fetch() serves no custom scheme (XHR does): a container page's fetch of a file
// of its own package (same origin, GET or HEAD) goes through XHR; anything else goes to the
// engine's own fetch, which refuses it as before.
const char kPackageFetch[] = R"JS(
(function () {
  if (window.__qnPackageFetch || typeof window.fetch !== 'function') return;
  window.__qnPackageFetch = true;
  var engineFetch = window.fetch;
  window.fetch = function (input, init) {
    var address = null;
    var method = 'GET';
    try {
      var text = (input && typeof input === 'object' && 'url' in input) ? input.url : String(input);
      address = new URL(text, document.baseURI);
      method = String((init && init.method) || (input && typeof input === 'object' && input.method) || 'GET').toUpperCase();
    } catch (e) {
      return engineFetch.apply(this, arguments);
    }
    if (address.protocol !== 'qnpkg:' || location.protocol !== 'qnpkg:' || address.host !== location.host
        || (method !== 'GET' && method !== 'HEAD'))
      return engineFetch.apply(this, arguments);
    var signal = (init && init.signal) || (input && typeof input === 'object' && input.signal) || null;
    return new Promise(function (resolve, reject) {
      if (signal && signal.aborted) { reject(new DOMException('The user aborted a request.', 'AbortError')); return; }
      var x = new XMLHttpRequest();
      x.open(method, address.href);
      x.responseType = 'arraybuffer';
      x.onload = function () {
        var headers = new Headers();
        var type = x.getResponseHeader('Content-Type');
        if (type) headers.set('Content-Type', type);
        var status = x.status >= 200 && x.status <= 599 ? x.status : 200;
        resolve(new Response(method === 'HEAD' ? null : x.response, {status: status, statusText: x.statusText || 'OK', headers: headers}));
      };
      x.onerror = function () { reject(new TypeError('Failed to fetch')); };
      x.onabort = function () { reject(new DOMException('The user aborted a request.', 'AbortError')); };
      if (signal) signal.addEventListener('abort', function () { x.abort(); });
      x.send();
    });
  };
})();
)JS";
} // namespace

QNWebScriptBridge::QNWebScriptBridge(QWebEnginePage *page)
    : QObject(page), m_page(page)
{
}

QString QNWebScriptBridge::shimSource(const QString &pageScript, bool packageFetch)
{
    QFile api(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    QString source;
    if (api.open(QIODevice::ReadOnly))
        source = QString::fromUtf8(api.readAll());
    source += QLatin1Char('\n') + (pageScript.isEmpty() ? QString::fromUtf8(kShim) : pageScript);
    if (packageFetch)
        source += QLatin1Char('\n') + QString::fromUtf8(kPackageFetch);
    return source;
}

QNWebScriptBridge *QNWebScriptBridge::install(QWebEnginePage *page, const QString &pageScript, bool packageFetch)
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
    script.setSourceCode(shimSource(pageScript, packageFetch));
    page->scripts().insert(script);
    return bridge;
}

void QNWebScriptBridge::postMessage(const QString &name, const QJsonValue &body)
{
    emit messageReceived(name, body, m_page->url());
}

#include "moc_QNWebScriptBridge.cpp"
