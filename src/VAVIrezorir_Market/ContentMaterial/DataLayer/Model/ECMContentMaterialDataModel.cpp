/*
 * Turns one JSON answer into a record: the mapper fills the plain property, then the three lists
 * are built item by item through each item type's own modelWithJson.
 */
#include "ECMContentMaterialDataModel.h"

#include "ECMContentMaterialJson.h"
#include "QNModelMapper.h"

ECMContentMaterialDataModelPtr ECMContentMaterialDataModel::modelWithJson(const QJsonValue &data)
{
    // The result is an empty record, not a null pointer, so callers may read it without a check.
    if (!data.isObject())
        return std::make_shared<ECMContentMaterialDataModel>();
    const QJsonObject json = data.toObject();
    auto model = std::make_shared<ECMContentMaterialDataModel>(QNModelMapper::map<ECMContentMaterialDataModel>(json));
    model->mediaList = ECMContentMaterialJson::mapList<ECMContentMaterialMediaListItemModel>(
        json.value(QStringLiteral("mediaList")), &ECMContentMaterialMediaListItemModel::modelWithJson);
    model->orderByList = ECMContentMaterialJson::mapList<ECMContentMaterialOrderByListItemModel>(
        json.value(QStringLiteral("orderByList")), &ECMContentMaterialOrderByListItemModel::modelWithJson);
    // The outer "pageList" is an object and the inner one the array of materials; when the outer
    // is no object, the list stays empty.
    const QJsonValue page = json.value(QStringLiteral("pageList"));
    if (page.isObject()) {
        model->pageList = ECMContentMaterialJson::mapList<ECMContentMaterialListItemModel>(
            page.toObject().value(QStringLiteral("pageList")), &ECMContentMaterialListItemModel::modelWithJson);
    }
    return model;
}

#include "moc_ECMContentMaterialDataModel.cpp"
