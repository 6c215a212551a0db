#pragma once
// The container's debug log: every part of the container reports through it. A message goes
// to the debug log's stream (category "qn.vantor.log", shown when the app runs with --debug),
// framed, only while PZPAppConfig::enableLog() is on; callers whose text is
// costly to build ask enabled() first. Messages pass QNLogging's masking on the way, so a token,
// salt, secret or login record a caller put in by mistake never reaches the output.
// Main thread.

#include <QString>
#include <functional>

namespace PZPLog {
bool enabled();
void write(const QString &message);
// The framed text as it is written (without masking), for tests of the frame.
QByteArray frame(const QString &message);
// Where written frames go instead of the debug log (tests); empty: the debug log.
void setSinkForTesting(std::function<void(const QByteArray &)> sink);
} // namespace PZPLog
