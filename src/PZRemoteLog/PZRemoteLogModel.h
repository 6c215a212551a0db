#pragma once
// One recorded log line as it is uploaded. A value type.

#include <QJsonObject>
#include <QString>
#include <optional>

class PZRemoteLogModel
{
public:
    quint64 logType = 0;
    std::optional<QString> tag;
    std::optional<QString> className;
    std::optional<QString> funcName;
    std::optional<QString> content;
    std::optional<QString> time;

    // Keys are the field names; absent fields are left out.
    QJsonObject toJson() const;
    QString description() const;
};
