/*
 * Reads the gateway's received requests back as JSON, picking them by one shared route test and
 * parsing bodies anew on each call.
 */
#include "QNTestRequests.h"

#include "SandboxGateway.h"

#include <QJsonDocument>

namespace QNTestRequests {

namespace {
bool testRequestOn(const SandboxGateway::Received &request, const QString &route)
{
    // An empty route matches every request; otherwise the match is exact, so "/a" does not match
    // "/a/b".
    return route.isEmpty() || request.routeKey == route || request.path == route;
}
} // namespace

QJsonObject lastBody(const SandboxGateway &gateway, const QString &route)
{
    // Held once, as both iterators below must come from the same list.
    const auto received = gateway.received();
    for (auto it = received.crbegin(); it != received.crend(); ++it) {
        // The newest match ends the search even when its body does not parse.
        if (testRequestOn(*it, route))
            return QJsonDocument::fromJson(it->body).object();
    }
    return {};
}

QList<QJsonObject> params(const SandboxGateway &gateway, const QString &route)
{
    QList<QJsonObject> params;
    for (const SandboxGateway::Received &request : gateway.received()) {
        // A match without "param" still adds an entry, keeping indexes in step with requestIds.
        if (testRequestOn(request, route))
            params.append(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("param")).toObject());
    }
    return params;
}

QStringList requestIds(const SandboxGateway &gateway, const QString &route)
{
    QStringList ids;
    for (const SandboxGateway::Received &request : gateway.received()) {
        // A numeric id such as 17 gives empty text: toString does not convert.
        if (testRequestOn(request, route))
            ids.append(QJsonDocument::fromJson(request.body).object().value(QStringLiteral("requestId")).toString());
    }
    return ids;
}

} // namespace QNTestRequests
