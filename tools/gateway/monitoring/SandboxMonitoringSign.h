#pragma once
// The monitoring servers' check of a request: the "sign" header must be the MD5 hex of the body
// followed by the first 10 characters of one of the build settings' monitoring app keys.

#include "SandboxService.h"

#include <optional>

namespace SandboxMonitoringSign {
inline constexpr const char *SignRefusedCode = "401";
QString expected(const QByteArray &body, const QString &appKey);
// The refusal envelope of a request whose sign is missing or wrong; nothing when it is right.
std::optional<QJsonObject> refusal(const RequestContext &request);
} // namespace SandboxMonitoringSign
