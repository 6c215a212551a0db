#pragma once
// The local sandbox gateway's address as this run sees it. The development build settings name
// the sandbox as "http://127.0.0.1:<port>" (the port of QNDevAppHost); the environment variable
// QN_GATEWAY_PORT moves it for this run, so the app follows a gateway that scripts/run.sh
// started on another port. Only loopback addresses on the configured sandbox port change: the
// servers of a release build stay as they were built. Thread-safe; the variable is read on each call (the services ask once, while they
// configure).

#include <QString>

namespace QNGatewayAddress {
// `configured` with the sandbox port replaced by QN_GATEWAY_PORT's, when it names the sandbox
// and the variable holds a port (1-65535); otherwise `configured` as it is.
QString atRunTime(const QString &configured);
QString atRunTime(const char *configured);
// The port QN_GATEWAY_PORT names, or 0 when it is unset or not a port.
int overridePort();
} // namespace QNGatewayAddress
