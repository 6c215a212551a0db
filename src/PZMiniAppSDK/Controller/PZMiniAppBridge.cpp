/*
 * Routes a page's script message by name and turns "invokeHandler" into one dispatched API call.
 * The completion given to the dispatch builds the answer script and runs it through callJS. The
 * page controller is shared state here: it is the call's owner and also where the answer goes.
 */
#include "PZMiniAppBridge.h"

#include "PZMiniAppConfig.h"
#include "PZMiniAppDispatch.h"
#include "PZPageViewController.h"

#include <QJsonDocument>
#include <QJsonObject>

PZMiniAppBridge::PZMiniAppBridge(PZPageViewController *controller)
    : QObject(controller)
    , m_controller(controller)
{
}

void PZMiniAppBridge::onReceiveJSMessage(const QString &name, const QJsonValue &body, PZPageViewController *controller)
{
    // Set before routing, because invokeHandler passes this member on as the call's owner.
    m_controller = controller;
    if (!body.isObject()) {
        HBLog(QStringLiteral("页面消息格式错误，已忽略"));
        return;
    }
    if (name == QLatin1String("invokeHandler"))
        invokeHandler(body.toObject().toVariantMap());
    else if (name == QLatin1String("publishHandler"))
        publishHandler(body.toObject().toVariantMap());
}

void PZMiniAppBridge::invokeHandler(const QVariantMap &body)
{
    HBLog(QStringLiteral("<page> invokeHandler: %1")
              .arg(QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(body)).toJson(QJsonDocument::Compact))));
    const QString event = body.value(QStringLiteral("event")).toString();
    // The id goes unquoted into the answer script, so only digits pass: 12.0 becomes "12", while
    // 1.5 or "abc" ends the call here.
    const std::optional<QString> callbackId = PZMiniAppDispatch::callbackIdText(body.value(QStringLiteral("callbackId")));
    if (event.isEmpty() || !callbackId) {
        HBLog(QStringLiteral("接口调用参数错误，已忽略"));
        return;
    }
    QVariantMap params = body;
    // Inserted after the copy, so it replaces any "controller" key the page sent itself.
    params.insert(QStringLiteral("controller"), QVariant::fromValue<QObject *>(m_controller.data()));
    // An answer may arrive after the bridge is gone; it is then dropped.
    QPointer<PZMiniAppBridge> weak(this);
    const QString id = *callbackId;
    PZMiniAppDispatch::didRecieveHybridApiWithApi(event, params, m_controller, [weak, id](const QVariant &answer, const QVariant &) {
        if (!weak)
            return;
        if (const std::optional<QString> script = PZMiniAppDispatch::answerScript(id, answer))
            weak->callJS(*script, weak->m_controller);
    });
}

void PZMiniAppBridge::publishHandler(const QVariantMap &body)
{
    HBLog(QStringLiteral("<page> publishHandler: %1").arg(body.value(QStringLiteral("event")).toString()));
}

void PZMiniAppBridge::callJS(const QString &script, PZPageViewController *controller)
{
    if (!controller)
        return;
    HBLog(QStringLiteral("<page> 执行: %1").arg(script));
    controller->runJavaScript(script);
}

#include "moc_PZMiniAppBridge.cpp"
