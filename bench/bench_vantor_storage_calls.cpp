// A mini program page's asynchronous getStorage calls through the container's whole road (the
// page's message handler, the bridge's checks, the dispatch and its handler, the
// store file read, the two answers run back into the page), against the same page calling a
// method of the same QWebChannel object bare and waiting for its return. 1,000 calls each,
// sent at once and timed in the page until the last answer. Target: at most 3x.

#include <benchmark/benchmark.h>

#include "QNBenchRatio.h"

#include "HeavyModules.h"
#include "PZPApiHandlers.h"
#include "PZPAppConfig.h"
#include "PZPAppManager.h"
#include "PZPPageController.h"
#include "PZPWebView.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "WebEngineService.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int kVscCalls = 1000;
constexpr int kVscRounds = 11;

const char kVscPage[] = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>bench</title></head><body>
<script>
var ServiceJSBridge = { callbacks: {}, invokeCallbackHandler: function (id, answer) { var f = this.callbacks[id]; if (f) f(answer); } };
var benchMs = -1;
var nextId = 1;
var bare = null;
function benchConnect() {
  // A second client on the page's channel, once the message handler's own has connected: it
  // only calls and waits for returns. Its calls are numbered apart and its returns routed to it,
  // so the message handler's client keeps getting its own returns, as on a page without it.
  var transport = qt.webChannelTransport;
  var own = transport.onmessage;
  var second = new QWebChannel(transport, function (channel) {
    second.execId = 1000000000;
    bare = channel.objects.qnNative;
  });
  var secondHandler = transport.onmessage;
  transport.onmessage = function (message) {
    var data = typeof message.data === 'string' ? JSON.parse(message.data) : message.data;
    var routed = { data: data };
    if (data.type === 10) {
      if (second.execCallbacks[data.id]) secondHandler(routed); else own(routed);
      return;
    }
    own(routed);
    secondHandler(routed);
  };
}
function benchStorage(n) {
  benchMs = -1;
  var left = n;
  var start = performance.now();
  for (var i = 0; i < n; ++i) {
    var id = nextId++;
    var answers = 0;
    (function (id) {
      var seen = 0;
      ServiceJSBridge.callbacks[id] = function () {
        if (++seen === 2) {
          delete ServiceJSBridge.callbacks[id];
          if (--left === 0) benchMs = performance.now() - start;
        }
      };
    })(id);
    window.webkit.messageHandlers.invokeHandler.postMessage({event: 'getStorage', paramsString: '{"key":"k"}', callbackId: id});
  }
}
function benchBare(n) {
  benchMs = -1;
  var left = n;
  var start = performance.now();
  for (var i = 0; i < n; ++i)
    bare.postMessage('benchEcho', {key: 'k'}, function () { if (--left === 0) benchMs = performance.now() - start; });
}
</script></body></html>)HTML";

QVariant vscEvaluate(PZPPageController *page, const QString &script)
{
    QVariant value;
    bool done = false;
    page->webView()->surface()->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        done = true;
    });
    QDeadlineTimer deadline(60000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return value;
}

// One run of n calls: the page's own measure, in seconds; negative when it never finished.
double vscRun(PZPPageController *page, const char *function)
{
    page->webView()->surface()->runJavaScript(QStringLiteral("%1(%2)").arg(QLatin1String(function)).arg(kVscCalls));
    QDeadlineTimer deadline(120000);
    while (!deadline.hasExpired()) {
        const double ms = vscEvaluate(page, QStringLiteral("benchMs")).toDouble();
        if (ms >= 0)
            return ms / 1000.0;
    }
    return -1;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Web views need shared GL contexts, set before the application.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!platform::HeavyModules::webEngine()) {
        std::fprintf(stderr, "no web engine\n");
        return 1;
    }
    // The debug log is off in the field.
    PZPAppConfig::sharedConfig().setEnableLog(false);
    PZPApiHandlers::registerClasses();
    QTemporaryDir dir;
    {
        QFile page(dir.filePath(QStringLiteral("index.html")));
        if (!page.open(QIODevice::WriteOnly) || page.write(kVscPage) <= 0)
            return 1;
    }
    PZPAppInfo info;
    info.appId = QStringLiteral("benchApp");
    info.userId = QStringLiteral("1");
    info.appPath = QStringLiteral("index.html");
    PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));

    QNNavigationViewController nav(new QNBaseViewController());
    nav.resize(375, 812);
    nav.show();
    PZPPageController::Args args;
    args.app = info;
    args.packageBaseDir = dir.path();
    auto *page = new PZPPageController();
    page->setArgs(args);
    nav.pushViewController(page, false);
    page->loadViewIfNeeded();
    QDeadlineTimer ready(60000);
    while (!ready.hasExpired() && vscEvaluate(page, QStringLiteral("typeof benchStorage")).toString() != QLatin1String("function"))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // A value to read: the store as a page leaves it.
    page->webView()->surface()->runJavaScript(
        QStringLiteral("window.webkit.messageHandlers.invokeHandler.postMessage({event: 'setStorage', paramsString: '{\"key\":\"k\",\"data\":{\"n\":7}}', callbackId: 0}); benchConnect();"));
    while (!ready.hasExpired() && !vscEvaluate(page, QStringLiteral("bare !== null")).toBool())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (vscRun(page, "benchStorage") < 0 || vscRun(page, "benchBare") < 0) {
        std::fprintf(stderr, "the page did not answer\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const qnbench::RatioRun ratios =
        qnbench::interleaveRun(kVscRounds, [&] { return vscRun(page, "benchStorage"); }, [&] { return vscRun(page, "benchBare"); });
    std::printf("bench_vantor_storage_calls: %d calls a round\n", kVscCalls);
    qnbench::printRatio("1000 getStorage through the bridge vs bare channel calls", ratios, "<=", 3.0);
    const qnbench::RatioSummary summary = qnbench::summarise(ratios.ratios);
    return summary.valid && summary.median <= 3.0 ? 0 : 1;
}
