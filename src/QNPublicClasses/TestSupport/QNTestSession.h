#pragma once
// Test fixture: a signed-in session talking to an in-process sandbox gateway on loopback.
// Points the user defaults at `dir`, installs the memory secure store and the app's request
// hooks, registers the business "gw" on the gateway and signs in user "9" on both sides.

#include "QNBuildSettings.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <memory>

namespace QNTestSession {
inline constexpr const char *kClientKey = "CLIENTKEY0123456";
// The code the sandbox gateway accepts for every SMS verification.
inline const QString kSmsCode = QString::fromLatin1(QNBuildSettings::QNSandboxSmsCode);
// Nullptr when the gateway could not start.
std::unique_ptr<SandboxGateway> start(const QTemporaryDir &dir);
// Points `business` at the gateway (plus `basePath`) in every environment, e.g. the account
// server: registerBusiness(*gateway, "manageapp", "/manageapp").
void registerBusiness(const SandboxGateway &gateway, const QString &business, const QString &basePath = QString());
// Signs account `wid` in on both sides with the session's token, as of the app's clock.
void signInAs(SandboxGateway &gateway, const QString &wid);
} // namespace QNTestSession
