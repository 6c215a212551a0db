/*
 * Serialises a tag condition, nesting each value's object in the "tagAttr" array, which is written
 * even when empty.
 */
#include "ECCustomerFilterConditionsModel.h"

#include <QJsonArray>

QJsonObject ECCustomerFilterConditionsAttrModel::toJson() const
{
    QJsonObject json{{QStringLiteral("attrId"), attrId}};
    // Tests presence, not content: a set but empty text is still written.
    if (startValue)
        json.insert(QStringLiteral("startValue"), *startValue);
    if (endValue)
        json.insert(QStringLiteral("endValue"), *endValue);
    return json;
}

QJsonObject ECCustomerFilterConditionsModel::toJson() const
{
    QJsonArray attrs;
    for (const ECCustomerFilterConditionsAttrModel &attr : tagAttr)
        attrs.append(attr.toJson());
    // QJsonValue has no unsigned 64-bit constructor, hence the cast.
    return {{QStringLiteral("tagType"), qint64(tagType)}, {QStringLiteral("tagId"), tagId}, {QStringLiteral("tagAttr"), attrs}};
}
