#pragma once
// The monitoring framework's console log: each message framed by the framework's banner in the
// debug log ("qn.apm.console", off unless the debug log is asked for; never standard output),
// only while the configuration's enableLog is on (never in release or ad hoc builds). Every
// line goes through the app's one masking (QNLogging) by key and by value, on top of the
// framework's own secret keys. Any thread.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace PZAPMLog {
void print(const QString &message);
// `value` with every secret masked, as compact JSON text (UTF-8).
QByteArray maskedJson(const QJsonValue &value);
// JSON text (or any text) with its secrets masked; text that is not JSON keeps only the
// number masks.
QString maskedText(const QByteArray &bytes);
// The banner-framed text print() writes.
QByteArray framed(const QString &message);
} // namespace PZAPMLog
