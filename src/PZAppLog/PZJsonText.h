#pragma once
// JSON texts written by hand exactly as QJsonDocument writes them: the logs lay out records
// member by member, which is much cheaper than building a document for each record.

#include <QByteArray>
#include <QJsonValue>
#include <QString>

namespace PZJsonText {
// `value` (a text, number, boolean or null) as QJsonDocument's compact writing has it.
void appendScalar(QByteArray &out, const QJsonValue &value);
// `text` as a JSON string, quoted and escaped, in UTF-8.
void appendString(QByteArray &out, const QString &text);
} // namespace PZJsonText
