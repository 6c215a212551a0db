#include "QNTestRequests.h"

#include "SandboxGateway.h"

#include <QJsonDocument>

namespace QNTestRequests {

QJsonObject lastBody(const SandboxGateway &gateway, const QString &route)
{
    const auto received = gateway.received();
    for (auto it = received.crbegin(); it != received.crend(); ++it) {
        if (route.isEmpty() || it->routeKey == route || it->path == route)
            return QJsonDocument::fromJson(it->body).object();
    }
    return {};
}

} // namespace QNTestRequests
