#include "PZDataBIBridge.h"

#include "PZDataBIAPI.h"
#include "PZDataBIConfig.h"

#include <QJsonDocument>
#include <QJsonObject>

void PZDataBIBridge::onReceiveJSMessage(const QString &name, const QJsonValue &body)
{
    if (name.compare(QLatin1String("dispatchWebEvent"), Qt::CaseInsensitive) != 0)
        return;
    QJsonObject message;
    if (body.isString()) {
        const QJsonDocument document = QJsonDocument::fromJson(body.toString().toUtf8());
        if (!document.isObject())
            return;
        message = document.object();
    } else if (body.isObject()) {
        message = body.toObject();
    } else {
        return;
    }
    const QString eventType = message.value(QStringLiteral("eventType")).toString();
    QVariantMap params;
    const QJsonValue given = message.value(QStringLiteral("params"));
    if (given.isObject()) {
        params = given.toObject().toVariantMap();
        params.insert(QStringLiteral("webController"),
                      QVariant::fromValue(PZDataBIConfig::sharedInstance().webController.data()));
    }
    PZDataBIAPI::didRecieveHybridApiWithApi(eventType, params, [](const QVariantMap &) {});
}
