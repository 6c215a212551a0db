#pragma once
// Two container utilities for request parameters and parsed JSON. Stateless; any thread.

#include <QVariant>
#include <QVariantMap>

class NSMutableDictionary_Sort
{
public:
    // "&key=value" for every key in ascending (case-sensitive) order; maps and lists as their
    // compact JSON text. Nothing is escaped. Empty for an empty dictionary.
    static QString dictionarySortGetStr(const QVariantMap &dictionary);
};

class NSObject_QNExtension
{
public:
    // A copy of a parsed JSON value with every null removed at every level (map entries and list
    // elements). A null answers an invalid QVariant (absent); other leaves come back unchanged.
    static QVariant qn_removeNullFrom(const QVariant &object);
};
