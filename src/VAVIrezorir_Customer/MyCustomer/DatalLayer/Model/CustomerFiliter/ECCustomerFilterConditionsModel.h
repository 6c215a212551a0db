#pragma once
// One condition of the tag filter of the tag system 2.0: a tag (its id and kind) with the chosen
// values, or with a date or number range on the tag's first value. Handed back to the filter
// page as JSON ({"tagType", "tagId", "tagAttr": [{"attrId", "startValue"?, "endValue"?}]}),
// numbers as numbers and unset range ends left out. Values; main thread.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct ECCustomerFilterConditionsAttrModel
{
    qint64 attrId = 0;
    std::optional<QString> startValue; // range ends; unset for listed values
    std::optional<QString> endValue;

    QJsonObject toJson() const;
    bool operator==(const ECCustomerFilterConditionsAttrModel &) const = default;
};

struct ECCustomerFilterConditionsModel
{
    quint64 tagType = 0;
    qint64 tagId = 0;
    QList<ECCustomerFilterConditionsAttrModel> tagAttr;

    QJsonObject toJson() const;
    bool operator==(const ECCustomerFilterConditionsModel &) const = default;
};
