#pragma once
// Where the app may send a request or load a document from: TLS everywhere, plain http only to
// this machine (the development sandbox). One rule for every fetcher. Any thread.

#include <QString>
#include <QUrl>

namespace QNUrlPolicy {
// "localhost" (any case) or a loopback address (127.0.0.0/8, ::1).
bool isLoopbackHost(const QString &host);
// A valid address with a host, over https, or over http to a loopback host.
bool isHttpsOrLoopbackHttp(const QUrl &url);
} // namespace QNUrlPolicy
