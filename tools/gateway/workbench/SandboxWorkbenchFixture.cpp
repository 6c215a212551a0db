#include "SandboxWorkbenchFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace SandboxWorkbenchFixture {

QJsonObject load(const QString &fixturesDir)
{
    QFile file(QDir(fixturesDir).filePath(QStringLiteral("workbench.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject success(const QJsonValue &data)
{
    return {{QStringLiteral("errcode"), QStringLiteral("0")}, {QStringLiteral("errmsg"), QStringLiteral("success")},
            {QStringLiteral("data"), data}};
}

QJsonObject failure(const char *code, const QString &message)
{
    return {{QStringLiteral("errcode"), QString::fromLatin1(code)}, {QStringLiteral("errmsg"), message}};
}

QJsonObject param(const QJsonObject &body) { return body.value(QStringLiteral("param")).toObject(); }

QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(qint64(value.toDouble()));
    return {};
}

std::optional<QJsonObject> nodeRefusal(const QJsonObject &fixture, const QJsonObject &param, const QString &sessionWid)
{
    if (sessionWid.isEmpty())
        return std::nullopt;
    const QJsonObject account = fixture.value(QStringLiteral("accounts")).toObject().value(sessionWid).toObject();
    const QString bosId = text(param.value(QStringLiteral("bosId")));
    const QString vid = text(param.value(QStringLiteral("vid")));
    const QJsonObject refused = failure(RefusedCode, QStringLiteral("无权操作该组织"));
    if (account.isEmpty() || !account.value(QStringLiteral("bosIds")).toArray().contains(QJsonValue(bosId)))
        return refused;
    // An account without a chosen node works at its organisation as a whole.
    if (vid.isEmpty())
        return std::nullopt;
    // A node is its organisation's: only the organisation's own accounts reach its workbench.
    // Such an account may switch to the node from any of its places (its single store's
    // workbench offers the organisation's nodes too); an account of another organisation never.
    const QString owner = text(fixture.value(QStringLiteral("bosId")));
    if (owner.isEmpty() || !account.value(QStringLiteral("bosIds")).toArray().contains(QJsonValue(owner)))
        return refused;
    for (const QJsonValue &type : fixture.value(QStringLiteral("nodeTypes")).toArray()) {
        for (const QJsonValue &node : type.toObject().value(QStringLiteral("nodes")).toArray()) {
            if (node.toObject().value(QStringLiteral("vid")).toString() == vid)
                return std::nullopt;
        }
    }
    return refused;
}

} // namespace SandboxWorkbenchFixture
