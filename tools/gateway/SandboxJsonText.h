#pragma once
// Reading request values and writing answer envelopes the way the services of the sandbox
// gateway share: the gateway's clients send ids, flags and numbers as text or as JSON numbers
// alike, and every service answers in the same envelope.

#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QString>

namespace SandboxJsonText {
// The one text of a JSON scalar: whole numbers print every digit, other numbers with `digits`
// significant digits (the shortest text that reads back the same by default), booleans "1" or
// "0", anything else nothing.
QString text(const QJsonValue &value, int digits = QLocale::FloatingPointShortest);
// The envelope of a refusal with `code`.
QJsonObject error(const char *code, const QString &message);
// The envelope of a success carrying `data`.
QJsonObject success(const QJsonValue &data);
} // namespace SandboxJsonText
