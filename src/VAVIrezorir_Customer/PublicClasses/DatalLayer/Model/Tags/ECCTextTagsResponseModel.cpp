/*
 * Keeps a text tag's values and their ids in step and builds the marking entry from them. Setting
 * values also stores their ids, which listAttrId() returns and userTagInfo() sends.
 */
#include "ECCTextTagsResponseModel.h"

#include "QNModelMapper.h"

#include <QVariantList>

void ECCTextTagsResponseModel::setAttrInfoList(const ECCTagsAttrValueModelList &values)
{
    m_attrInfoList = values;
    // An empty list leaves the stored ids alone, so ids that came without values are kept.
    if (values.isEmpty())
        return;
    QList<qint64> ids;
    ids.reserve(values.size());
    // A null value counts as id 0 to keep the positions aligned: values 4, null, 9 give 4, 0, 9.
    for (const ECCTagsAttrValueModelPtr &value : values)
        ids.append(value ? value->attrId : 0);
    // Replaces ids set earlier; a later setListAttrId() replaces these in turn.
    m_listAttrId = ids;
}

QList<qint64> ECCTextTagsResponseModel::listAttrId() const
{
    // A stored list wins even when it is empty, and hasListAttrId() is then false.
    if (m_listAttrId)
        return *m_listAttrId;
    QList<qint64> ids;
    for (const ECCTagsAttrValueModelPtr &value : m_attrInfoList)
        ids.append(value ? value->attrId : 0);
    return ids;
}

QVariantMap ECCTextTagsResponseModel::userTagInfo() const
{
    QVariantMap entry{{QStringLiteral("tagId"), tagId}, {QStringLiteral("tagName"), tagName}};
    if (hasListAttrId()) {
        // Copied into a QVariantList, which Qt's JSON conversion writes as an array.
        QVariantList ids;
        for (qint64 id : listAttrId())
            ids.append(id);
        entry.insert(QStringLiteral("listAttrId"), ids);
    }
    return entry;
}

ECCTextTagsResponseModelPtr ECCTextTagsResponseModel::fromJson(const QJsonObject &json)
{
    return std::make_shared<ECCTextTagsResponseModel>(QNModelMapper::map<ECCTextTagsResponseModel>(json));
}

ECCTextTagsResponseModelList ECCTextTagsResponseModel::listFromJson(const QJsonArray &array)
{
    ECCTextTagsResponseModelList rows;
    rows.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            rows.append(fromJson(element.toObject()));
    }
    return rows;
}

#include "moc_ECCTextTagsResponseModel.cpp"
