// The native ends of web pages' script messages that the script-bridge target does not reach:
// the BI page (its "dispatchWebEvent" gate and the bridge that turns the body into a named
// operation), the guide page (which has no bridge and only notes a message), and the mini-app
// container's extension APIs (encrypt, decrypt, permissions, page jump) with their caller check.
// Any name, body and frame address; only the BI host's "dispatchWebEvent" is handed on, and
// only an in-house mini-app gets session data.
#include "FuzzSupport.h"

#include "GCMainWebViewController.h"
#include "PZDataBIBridge.h"
#include "PZDataBIConfig.h"
#include "PZDataBIWebController.h"
#include "PZDecryptDataApi.h"
#include "PZEncryptDataApi.h"
#include "PZGetBizPermissionApi.h"
#include "PZPageJumpApi.h"
#include "QNMiniAppCallerPolicy.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {

class WebBridgeFuzzBIPage : public PZDataBIWebController
{
public:
    using PZDataBIWebController::receive;

protected:
    // No web view: the messages are handed in as the view would hand them.
    void viewDidLoad() override {}
};

class WebBridgeFuzzGuidePage : public GCMainWebViewController
{
public:
    using GCMainWebViewController::didReceiveScriptMessage;
};

WebBridgeFuzzBIPage *webBridgeFuzzPage = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    PZDataBIConfig::sharedInstance().webBaseUrl = QStringLiteral("https://bi.example.test/bi/");
    QNMiniAppCallerPolicy::setInHouseAppKeys({QStringLiteral("inhouse-app")});
    // One BI page on screen for the whole run: it takes messages only while shown.
    webBridgeFuzzPage = new WebBridgeFuzzBIPage;
    webBridgeFuzzPage->url = QStringLiteral("https://bi.example.test/bi/index.html?token=t");
    webBridgeFuzzPage->resize(375, 812);
    webBridgeFuzzPage->show();
    QCoreApplication::processEvents();
    if (!webBridgeFuzzPage->bridge)
        webBridgeFuzzPage->bridge = std::make_unique<PZDataBIBridge>();
    PZDataBIConfig::sharedInstance().webController = webBridgeFuzzPage;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString frameAddress = QString::fromUtf8(input.chunk(96));
    const uint8_t choice = input.byte();
    const QByteArray body = input.rest();
    QString name;
    if ((choice & 3) == 0)
        name = QStringLiteral("dispatchWebEvent");
    else if ((choice & 3) == 1)
        name = QStringLiteral("DISPATCHwebEVENT");
    else
        name = QString::fromUtf8(body.left(choice >> 2));
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue value = document.isObject() ? QJsonValue(document.object())
                             : document.isArray() ? QJsonValue(document.array())
                                                  : QJsonValue(QString::fromUtf8(body));
    const QUrl frameUrl(frameAddress);

    // The BI page: handed on only from the BI host, and only "dispatchWebEvent".
    bool handedOn = false;
    const QMetaObject::Connection heard = QObject::connect(
        webBridgeFuzzPage, &PZDataBIWebController::scriptMessageArrived, webBridgeFuzzPage,
        [&handedOn](const QString &, const QUrl &, bool on) { handedOn = on; });
    webBridgeFuzzPage->receive(name, value, frameUrl);
    QObject::disconnect(heard);
    if (handedOn && (!PZDataBIConfig::sharedInstance().isBIHost(frameUrl)
                     || name.compare(QLatin1String("dispatchWebEvent"), Qt::CaseInsensitive) != 0))
        abort();
    // The bridge itself, as any BI page's bridge gets the body.
    PZDataBIBridge bridge;
    bridge.onReceiveJSMessage(name, value);

    // The guide page has no bridge.
    {
        WebBridgeFuzzGuidePage guide;
        guide.didReceiveScriptMessage(name, value, frameUrl);
        (void)GCMainWebViewController::isNavigationAllowed(frameUrl);
    }

    // The mini-app container's extension APIs: the page's values come as "vueParams".
    const QVariantMap vue = value.isObject() ? value.toObject().toVariantMap() : QVariantMap();
    QVariantMap params{{QStringLiteral("vueParams"), vue},
                       {QStringLiteral("paramsString"), QString::fromUtf8(body)}};
    const bool inHouse = choice & 0x40;
    if (inHouse)
        params.insert(QString::fromLatin1(QNMiniAppCallerPolicy::kCallerAppKey), QStringLiteral("inhouse-app"));
    else if (choice & 0x80)
        params.insert(QString::fromLatin1(QNMiniAppCallerPolicy::kCallerAppKey), name);
    const bool calledInHouse = QNMiniAppCallerPolicy::isInHouseCaller(params);
    const auto refusedUnlessInHouse = [calledInHouse](const QVariant &result, const QVariant &error) {
        if (!calledInHouse && (result.isValid() || error != QNMiniAppCallerPolicy::refusal()))
            abort();
    };
    PZDecryptDataApi decrypt;
    decrypt.extCallApiWithParams(params, refusedUnlessInHouse);
    PZEncryptDataApi encrypt;
    encrypt.extCallApiWithParams(params, refusedUnlessInHouse);
    PZGetBizPermissionApi permissions;
    permissions.extCallApiWithParams(params, [](const QVariant &, const QVariant &) {});
    PZPageJumpApi jump;
    jump.extCallApiWithParams(params, [](const QVariant &, const QVariant &) {});
    qnfuzz::drainEvents();
    return 0;
}
