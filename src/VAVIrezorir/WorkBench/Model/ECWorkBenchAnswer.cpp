/*
 * Checks that a counts record can be shown, and logs and words the failure when an answer cannot
 * be read.
 */
#include "ECWorkBenchAnswer.h"

#include "QNLog.h"
#include "QNModelShape.h"

#include <QJsonObject>

bool ECWorkBenchAnswer::isReadableCounts(const QJsonValue &data, const QStringList &scalarKeys)
{
    if (!data.isObject())
        return false;
    const QJsonObject record = data.toObject();
    for (const QString &key : scalarKeys) {
        // An absent key gives an undefined value, which passes here; nested records and lists are
        // refused before the shape check.
        const QJsonValue value = record.value(key);
        if (value.isObject() || value.isArray())
            return false;
    }
    return QNModelShape::meets(record, {{}, {}, scalarKeys});
}

QString ECWorkBenchAnswer::unreadable(const QString &route)
{
    QNLog(QStringLiteral("unreadable answer of %1").arg(route));
    return QString::fromUtf8(kUnreadableMessage);
}
