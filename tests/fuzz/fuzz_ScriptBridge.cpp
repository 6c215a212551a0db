// The web page's handler of script messages from the bridge: any message name, body and frame
// address, on a page of any address. Only "finishWebView" from the origin of the page's own
// address is accepted; everything else is dropped.
#include "FuzzSupport.h"

#include "QNBaseWebViewController.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class ScriptBridgeFuzzPage : public QNBaseWebViewController
{
public:
    using QNBaseWebViewController::didReceiveScriptMessage;
    using QNBaseWebViewController::isOwnOrigin;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString pageAddress = QString::fromUtf8(input.chunk(96));
    const QString frameAddress = QString::fromUtf8(input.chunk(96));
    const uint8_t nameChoice = input.byte();
    const QByteArray body = input.rest();
    const QString name = (nameChoice & 1) ? QStringLiteral("finishWebView") : QString::fromUtf8(body.left(nameChoice >> 2));

    ScriptBridgeFuzzPage page;
    page.setWebPath(pageAddress);
    const QString normalised = page.webPath();
    (void)QNBaseWebViewController::normalisedWebPath(pageAddress);
    bool handled = false;
    QObject::connect(&page, &QNBaseWebViewController::scriptMessageHandled, &page,
                     [&handled](const QString &, const QJsonValue &) { handled = true; });
    const QUrl frameUrl(frameAddress);
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonValue value = document.isObject() ? QJsonValue(document.object())
                             : document.isArray() ? QJsonValue(document.array())
                                                  : QJsonValue(QString::fromUtf8(body));
    page.didReceiveScriptMessage(name, value, frameUrl);
    if (handled) {
        // Accepted only from the page's own origin.
        const QUrl own(normalised);
        if (name != QStringLiteral("finishWebView") || frameUrl.host().compare(own.host(), Qt::CaseInsensitive) != 0
            || frameUrl.scheme().compare(own.scheme(), Qt::CaseInsensitive) != 0)
            abort();
    }
    return 0;
}
