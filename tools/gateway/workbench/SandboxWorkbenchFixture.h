#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the merged workbench's services share: their fixture file ("workbench.json"), the
// envelopes they answer with and the node check. Plain functions; any thread.
namespace SandboxWorkbenchFixture {
inline constexpr const char *BadRequestCode = "1010920400001";
inline constexpr const char *RefusedCode = "1010920400003";

// "workbench.json" of the fixtures folder; empty when it is missing or broken.
QJsonObject load(const QString &fixturesDir);
QJsonObject success(const QJsonValue &data);
QJsonObject failure(const char *code, const QString &message);
// The body's business parameters ("param"); empty when they are no object.
QJsonObject param(const QJsonObject &body);
// A field as text: a number becomes its decimal text, anything else but a string is empty.
QString text(const QJsonValue &value);
// The refusal when the signed-in account `sessionWid` may not act at the body's organisation
// node: its "bosId" must be one the account works in ("accounts"."<wid>"."bosIds"; empty for
// its single store) and its "vid", when given, one of the nodes of that very organisation (the
// fixture's "bosId": the organisation its nodes belong to).
// Nothing when `sessionWid` is empty (a service asked directly by a test).
std::optional<QJsonObject> nodeRefusal(const QJsonObject &fixture, const QJsonObject &param, const QString &sessionWid);
} // namespace SandboxWorkbenchFixture
