#pragma once
// Reading request values and writing answer envelopes the way the services of the sandbox
// gateway share: the gateway's clients send ids, flags and numbers as text or as JSON numbers
// alike, and every service answers in the same envelope.

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QString>

#include <optional>

namespace SandboxJsonText {
// The one text of a JSON scalar: whole numbers print every digit, other numbers with `digits`
// significant digits (the shortest text that reads back the same by default), booleans "1" or
// "0", anything else nothing.
QString text(const QJsonValue &value, int digits = QLocale::FloatingPointShortest);
// A whole number given as a JSON number or as its text; `otherwise` for anything else (a
// fraction, a flag, text that is no number, nothing).
qint64 integer(const QJsonValue &value, qint64 otherwise);
// A list request's "pageSize" (10 when absent) and "pageIndex" (1 when absent); nothing unless
// the size is 1 to 50 and the index at least 1.
struct Page
{
    qint64 size = 10;
    qint64 index = 1;
};
std::optional<Page> page(const QJsonObject &param);
// The object the JSON file at `path` holds; empty when it does not open or is no object.
QJsonObject readObject(const QString &path);
// Each store's permission text ("keys") of the permission table the fixtures in `fixturesDir`
// hold ("paths/manage/user/getWorkbenchAuthKey.json"), by store id: the rights the sandbox's
// services check a request against.
QHash<QString, QString> storeRights(const QString &fixturesDir);
// The envelope of a refusal with `code`.
QJsonObject error(const char *code, const QString &message);
// The envelope of a success carrying `data`.
QJsonObject success(const QJsonValue &data);
// An answer's body: `envelope` as compact JSON, the gateway's marker replaced by
// `gatewayAddress` (left as it is when that is empty), so picture addresses reach this gateway.
QByteArray answerBody(const QJsonObject &envelope, const QString &gatewayAddress);
} // namespace SandboxJsonText
