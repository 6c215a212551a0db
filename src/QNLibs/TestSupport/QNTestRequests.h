#pragma once
// What the app sent the in-process sandbox gateway, read back for checks. GUI or test thread.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class SandboxGateway;

namespace QNTestRequests {
// The JSON body of the latest request the gateway received; with `route`, of the latest on that
// route (the gateway's route key — a gateway call's API name — or the URL path). Empty when
// there is none or the body is not a JSON object.
QJsonObject lastBody(const SandboxGateway &gateway, const QString &route = QString());
// The "param" object of every request received on `route` (matched as lastBody matches it),
// oldest first; a body that is not JSON gives an empty object in its place.
QList<QJsonObject> params(const SandboxGateway &gateway, const QString &route);
// The top-level "requestId" of every request received on `route`, oldest first (empty text
// where a body carries none): a change's resends are told apart from new actions by it.
QStringList requestIds(const SandboxGateway &gateway, const QString &route);
} // namespace QNTestRequests
