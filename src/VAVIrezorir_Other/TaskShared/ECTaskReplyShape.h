#pragma once
// Shape checks of the task record centre's replies before they are mapped: a reply whose data
// has the wrong kind is refused with one message, so a page keeps what it shows instead of
// taking an empty or half-read answer for the truth.

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

namespace ECTaskReplyShape {
// Told to the user when a reply cannot be read.
inline QString malformedMessage()
{
    return QStringLiteral("数据异常，请稍后重试");
}

// An object whose listed keys, when present and not null, hold arrays.
inline bool isObjectWithLists(const QJsonValue &data, const QStringList &listKeys)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    for (const QString &key : listKeys) {
        const QJsonValue value = object.value(key);
        if (!value.isUndefined() && !value.isNull() && !value.isArray())
            return false;
    }
    return true;
}
} // namespace ECTaskReplyShape
