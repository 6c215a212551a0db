/*
 * Turns tag values from JSON into shared records and back through QNModelMapper, and collects the
 * ids of the chosen ones. Parsing makes new records each time, so a list parsed again shares no
 * selection with the earlier one.
 */
#include "ECCTagsAttrValueModel.h"

#include "QNModelMapper.h"

ECCTagsAttrValueModelPtr ECCTagsAttrValueModel::fromJson(const QJsonObject &json)
{
    return std::make_shared<ECCTagsAttrValueModel>(QNModelMapper::map<ECCTagsAttrValueModel>(json));
}

ECCTagsAttrValueModelList ECCTagsAttrValueModel::listFromJson(const QJsonArray &array)
{
    ECCTagsAttrValueModelList values;
    // An upper bound: skipped elements leave the list shorter, so its indexes need not match the
    // array's.
    values.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            values.append(fromJson(element.toObject()));
    }
    return values;
}

QJsonArray ECCTagsAttrValueModel::toJsonArray(const ECCTagsAttrValueModelList &values)
{
    QJsonArray array;
    for (const ECCTagsAttrValueModelPtr &value : values) {
        // Null pointers are dropped, not written as JSON null.
        if (value)
            array.append(QNModelMapper::toJson(*value));
    }
    return array;
}

QList<qint64> ECCTagsAttrValueModel::selectedAttrIds(const ECCTagsAttrValueModelList &values)
{
    QList<qint64> ids;
    for (const ECCTagsAttrValueModelPtr &value : values) {
        // Values 5 (chosen), 6 (not chosen) and 7 (chosen) give the ids 5 and 7.
        if (value && value->isSelected)
            ids.append(value->attrId);
    }
    return ids;
}

#include "moc_ECCTagsAttrValueModel.cpp"
