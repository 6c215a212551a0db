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
inline QJsonObject ask(SandboxService &service, const QString &route, QJsonObject param,
                       const QString &storeId = kStoreId, const QString &session = kSessionWid)
{
    if (!storeId.isEmpty())
        param.insert(QStringLiteral("storeId"), storeId);
    RequestContext request;
    request.routeKey = route;
    request.json = QJsonObject{{"param", param}};
    request.sessionWid = session;
    return QJsonDocument::fromJson(service.answer(request).body).object();
}
} // namespace SandboxTestService
