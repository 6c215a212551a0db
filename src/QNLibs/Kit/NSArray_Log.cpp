#include "NSArray_Log.h"

#include "NSDictionary_Log.h"

namespace {
QString dropLastComma(QString text)
{
    const qsizetype at = text.lastIndexOf(QLatin1Char(','));
    if (at >= 0)
        text.remove(at, 1);
    return text;
}
} // namespace

QString NSArray_Log::elementDescription(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QStringLiteral("<null>");
    switch (value.metaType().id()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return descriptionWithLocale(value.toList());
    case QMetaType::QVariantMap:
        return NSDictionary_Log::descriptionWithLocale(value.toMap());
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.begin(); it != hash.end(); ++it)
            map.insert(it.key(), it.value());
        return NSDictionary_Log::descriptionWithLocale(map);
    }
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return value.toString();
    }
}

QString NSArray_Log::descriptionWithLocale(const QVariantList &list, const QLocale &)
{
    QString text = QStringLiteral("[\n");
    for (const QVariant &element : list)
        text += elementDescription(element) + QStringLiteral(",\n");
    text += QLatin1Char(']');
    return dropLastComma(text);
}
