#pragma once
// The monitoring framework's console log: each message framed by the framework's banner on
// standard output, only while the configuration's enableLog is on (never in release or ad hoc
// builds). Bodies are masked before they are printed: secrets under their key at any depth,
// phone and ID-card numbers anywhere in a text. Any thread.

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
