#pragma once
// Log text of a list that writes every element as it reads on screen (Chinese texts stay
// readable instead of becoming escape sequences). Nested lists and maps follow the same rules
// without further indentation. Stateless; any thread.

#include <QLocale>
#include <QString>
#include <QVariant>

class NSArray_Log
{
public:
    // "[\n" + "<element>,\n" per element + "]", with the last comma removed.
    static QString descriptionWithLocale(const QVariantList &list, const QLocale &locale = QLocale());
    // One element's own text: texts as they are, lists and maps by these rules, null "<null>".
    static QString elementDescription(const QVariant &value);
};
