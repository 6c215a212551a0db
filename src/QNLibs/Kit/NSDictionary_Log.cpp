#include "NSDictionary_Log.h"

#include "NSArray_Log.h"

QString NSDictionary_Log::descriptionWithLocale(const QVariantMap &map, const QLocale &)
{
    QString text = QStringLiteral("{\n");
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        text += QStringLiteral("\t%1 = %2,\n").arg(it.key(), NSArray_Log::elementDescription(it.value()));
    text += QLatin1Char('}');
    // As for lists: the last comma of the whole text goes, even one inside a value.
    const qsizetype at = text.lastIndexOf(QLatin1Char(','));
    if (at >= 0)
        text.remove(at, 1);
    return text;
}
