/*
 * Keeps a call's completion, page parameters and controller on the object, where the getters hand
 * them out until the next call overwrites them.
 */
#include "PZMiniAppApi.h"

#include <QJsonDocument>
#include <QJsonObject>

PZMiniAppApi::PZMiniAppApi(QObject *parent)
    : QObject(parent)
{
}

void PZMiniAppApi::callApiWithParams(const QVariantMap &params, PZMiniAppApiProtocol::CompletionHandler completionHandler)
{
    m_completionHandler = std::move(completionHandler);
    m_vueParams = vueParamsOf(params);
    m_currentVC = params.value(QStringLiteral("controller")).value<QObject *>();
}

QVariantMap PZMiniAppApi::vueParamsOf(const QVariantMap &params)
{
    const QVariant vue = params.value(QStringLiteral("vueParams"));
    // A valid vueParams wins even if it converts to an empty map; paramsString is parsed only
    // without it.
    if (vue.isValid())
        return vue.toMap();
    const QJsonDocument doc = QJsonDocument::fromJson(params.value(QStringLiteral("paramsString")).toString().toUtf8());
    return doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
}

#include "moc_PZMiniAppApi.cpp"
