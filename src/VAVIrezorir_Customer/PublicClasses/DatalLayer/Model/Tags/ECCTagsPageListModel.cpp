/*
 * Turns tags from JSON into shared records and back; the nested values take the same way through
 * the tagAttrValues property.
 */
#include "ECCTagsPageListModel.h"

#include "QNModelMapper.h"

ECCTagsPageListModelPtr ECCTagsPageListModel::fromJson(const QJsonObject &json)
{
    // A new record on each call: parsing the same tag twice gives two records whose choices are
    // independent.
    return std::make_shared<ECCTagsPageListModel>(QNModelMapper::map<ECCTagsPageListModel>(json));
}

ECCTagsPageListModelList ECCTagsPageListModel::listFromJson(const QJsonArray &array)
{
    ECCTagsPageListModelList tags;
    tags.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            tags.append(fromJson(element.toObject()));
    }
    return tags;
}

QJsonArray ECCTagsPageListModel::toJsonArray(const ECCTagsPageListModelList &tags)
{
    QJsonArray array;
    for (const ECCTagsPageListModelPtr &tag : tags) {
        // A null entry is left out, so the array may be shorter than the list.
        if (tag)
            array.append(QNModelMapper::toJson(*tag));
    }
    return array;
}

#include "moc_ECCTagsPageListModel.cpp"
