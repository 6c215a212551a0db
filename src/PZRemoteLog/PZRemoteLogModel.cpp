/*
 * Renders one log record in two forms, JSON for the upload and a readable text, without changing
 * it.
 */
#include "PZRemoteLogModel.h"

QJsonObject PZRemoteLogModel::toJson() const
{
    QJsonObject json{{QStringLiteral("logType"), qint64(logType)}};
    auto put = [&json](const char *key, const std::optional<QString> &value) {
        // Tests presence, not content: an empty tag is still written as "", while an absent one
        // gets no key.
        if (value)
            json.insert(QString::fromLatin1(key), *value);
    };
    put("tag", tag);
    put("className", className);
    put("funcName", funcName);
    put("content", content);
    put("time", time);
    return json;
}

QString PZRemoteLogModel::description() const
{
    auto text = [](const std::optional<QString> &value) { return value ? *value : QStringLiteral("(null)"); };
    // Each piece fills its own %1 before the pieces are joined, so a "%1" inside the content
    // survives unchanged.
    return QStringLiteral("PZRemoteLogModel:{\n") + QStringLiteral("\tlogType : %1,\n").arg(logType)
        + QStringLiteral("\tclassName : %1,\n").arg(text(className)) + QStringLiteral("\tfuncName : %1,\n").arg(text(funcName))
        + QStringLiteral("\ttag : %1,\n").arg(text(tag)) + QStringLiteral("\tcontent : %1,\n").arg(text(content))
        + QStringLiteral("\ttime : %1,\n").arg(text(time)) + QStringLiteral("}");
}
