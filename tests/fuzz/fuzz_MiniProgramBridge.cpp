// Script messages of a mini program's page through the bridges of both containers: the
// mini-program container's (the message handler and the synchronous prompt, from the page's own
// package or another frame) and the mini-app SDK's. Any name, body and frame; the calls go to
// the handlers that need no screen (storage, files, the network type, the user data, unknown
// names). Nothing crashes or leaks, and a frame of another origin is never answered.
#include "FuzzSupport.h"

#include "PZFileSystemManager.h"
#include "PZMiniAppApis.h"
#include "PZMiniAppBridge.h"
#include "PZMiniAppGlobal.h"
#include "PZPApiHandlers.h"
#include "PZPAppConfig.h"
#include "PZPAppManager.h"
#include "PZPBridge.h"
#include "PZStorageApi.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {
const char *const kBridgeFuzzEvents[] = {
    "setStorage", "setStorageSync", "getStorage", "getStorageSync", "removeStorage", "clearStorage", "getStorageInfoSync",
    "fileSystemManager.writeFile", "fileSystemManager.readFile", "fileSystemManager.appendFile", "fileSystemManager.mkdir",
    "fileSystemManager.readdir", "fileSystemManager.rmdir", "fileSystemManager.unlink", "fileSystemManager.rename",
    "fileSystemManager.copyFile", "fileSystemManager.unzip", "fileSystemManager.stat", "fileSystemManager.access",
    "fileSystemManager.truncate", "getNetworkType", "noSuchApi", "", "fileSystemManager."};
const char *const kMiniAppFuzzEvents[] = {"getUserInfo", "noSuchApi", "", "."};

QObject *bridgeFuzzPage = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    PZPAppConfig::sharedConfig().setEnableLog(false);
    PZPApiHandlers::registerClasses();
    PZMiniAppApis::registerAll();
    PZPAppInfo info;
    info.appId = QStringLiteral("fuzzApp");
    info.userId = QStringLiteral("u1");
    info.appPath = QStringLiteral("index.html");
    PZPAppManager::sharedManager().addApp(PZPApp::initWithAppInfo(info));
    PZMiniAppGlobal::sharedPZMiniAppGlobal().appKey = QStringLiteral("QNMergeWorkBench");
    bridgeFuzzPage = new QObject;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t road = input.byte();
    const uint8_t which = input.byte();
    const uint8_t frame = input.byte();
    const QByteArray idText = input.chunk(24);
    const QByteArray rest = input.rest();

    // The body: an object made of the choices, or the bytes as JSON whatever they hold.
    QJsonValue body;
    if (road & 0x80) {
        body = QJsonDocument::fromJson(rest).isObject() ? QJsonValue(QJsonDocument::fromJson(rest).object())
                                                        : QJsonValue(QString::fromUtf8(rest));
    } else {
        QJsonObject call;
        const bool miniApp = road & 1;
        const char *event = miniApp ? kMiniAppFuzzEvents[which % std::size(kMiniAppFuzzEvents)]
                                    : kBridgeFuzzEvents[which % std::size(kBridgeFuzzEvents)];
        call.insert(QStringLiteral("event"), QString::fromLatin1(event));
        const QJsonDocument id = QJsonDocument::fromJson("[" + idText + "]");
        call.insert(QStringLiteral("callbackId"), id.isArray() && !id.array().isEmpty() ? id.array().at(0) : QJsonValue(1));
        call.insert(QStringLiteral("paramsString"), QString::fromUtf8(rest));
        body = call;
    }
    QString bodyEvent = body.toObject().value(QStringLiteral("event")).toString();

    if (road & 1) {
        // The mini-app SDK's bridge: only the listed handlers may run from a raw body.
        if ((road & 0x80) && !QStringList{QStringLiteral("getUserInfo"), QStringLiteral("noSuchApi")}.contains(bodyEvent))
            return 0;
        PZMiniAppBridge bridge(nullptr);
        bridge.onReceiveJSMessage((road & 2) ? QStringLiteral("publishHandler") : QStringLiteral("invokeHandler"), body, nullptr);
        qnfuzz::drainEvents();
        return 0;
    }
    if ((road & 0x80) && !bodyEvent.isEmpty()) {
        bool listed = false;
        for (const char *event : kBridgeFuzzEvents)
            listed = listed || bodyEvent == QLatin1String(event);
        if (!listed)
            return 0;
    }
    PZPBridge bridge;
    bridge.setWebController(bridgeFuzzPage);
    bridge.setAppId(QStringLiteral("fuzzApp"));
    bool answeredForeign = false;
    const QUrl url = frame % 3 == 0 ? QUrl(QStringLiteral("qnpkg://fuzzapp/index.html"))
                   : frame % 3 == 1 ? QUrl(QStringLiteral("qnpkg://otherapp/index.html"))
                                    : QUrl(QStringLiteral("https://fuzzapp/index.html"));
    const bool own = frame % 3 == 0;
    bridge.setScriptRunner([&answeredForeign, own](const QString &, std::function<void(const QVariant &)> done) {
        answeredForeign = answeredForeign || !own;
        if (done)
            done(QVariant());
    });
    if (road & 4) {
        QString answer;
        const QString prompt = QString::fromUtf8(QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact));
        bridge.runJavaScriptTextInputPanelWithPrompt(road & 0x80 ? QString::fromUtf8(rest) : prompt, QString(), url, &answer);
        if (!own && !answer.isEmpty())
            abort();
    } else {
        bridge.userContentControllerDidReceiveScriptMessage((road & 2) ? QStringLiteral("publishHandler") : QStringLiteral("invokeHandler"),
                                                            body.toVariant(), url);
    }
    qnfuzz::drainEvents();
    PZStorageApis::waitForWrites();
    qnfuzz::drainEvents();
    if (answeredForeign)
        abort();
    return 0;
}
