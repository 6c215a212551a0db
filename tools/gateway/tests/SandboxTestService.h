#pragma once
// One request handed straight to a service of the gateway, the way the gateway hands it on once
// transport, sign and session are checked, for the services' own tests. Any thread.

#include "SandboxService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace SandboxTestService {
// The store and the signed-in account the fixtures' guide acts for.
inline const QString kStoreId = QStringLiteral("7001");
inline const QString kSessionWid = QStringLiteral("10006");

// The JSON answer of `service` to a request on `route` with the body {"param": param}, made for
// the signed-in account `session`; `storeId` goes into the param unless it is empty.
inline RequestContext request(const QString &route, QJsonObject param, const QString &storeId = kStoreId,
                              const QString &session = kSessionWid)
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    return request;
}

inline QJsonObject answerOf(SandboxService &service, const RequestContext &request)
{
    return QJsonDocument::fromJson(service.answer(request).body).object();
}

inline QJsonObject ask(SandboxService &service, const QString &route, QJsonObject param,
                       const QString &storeId = kStoreId, const QString &session = kSessionWid)
{
    return answerOf(service, request(route, param, storeId, session));
}

// The same request named by its "appApiName", as the app's API calls arrive, with a gateway
// address for answers that carry links back to the gateway.
inline QJsonObject askApi(SandboxService &service, const QString &route, QJsonObject param,
                          const QString &storeId = kStoreId, const QString &session = kSessionWid)
{
    RequestContext apiRequest = request(route, param, storeId, session);
    apiRequest.isApi = true;
    apiRequest.gatewayAddress = QStringLiteral("http://127.0.0.1:1");
    return answerOf(service, apiRequest);
}

// The answer's "errcode" as text, whether the service wrote it as a number or a string.
inline QString errcode(const QJsonObject &answer)
{
    return answer.value(QStringLiteral("errcode")).toVariant().toString();
}
} // namespace SandboxTestService
