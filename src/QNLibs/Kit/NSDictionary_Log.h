#pragma once
// Log text of a map in the same plain style as NSArray_Log. Stateless; any thread.

#include <QLocale>
#include <QString>
#include <QVariant>

class NSDictionary_Log
{
public:
    // "{\n" + "\t<key> = <value>,\n" per entry (map order) + "}", with the last comma removed.
    static QString descriptionWithLocale(const QVariantMap &map, const QLocale &locale = QLocale());
};
