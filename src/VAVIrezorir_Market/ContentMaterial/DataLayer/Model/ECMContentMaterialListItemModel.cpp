#include "ECMContentMaterialListItemModel.h"

#include "ECMContentMaterialJson.h"
#include "QNModelMapper.h"

ECMContentMaterialListItemModelPtr ECMContentMaterialListItemModel::modelWithJson(const QJsonObject &json)
{
    auto item = std::make_shared<ECMContentMaterialListItemModel>(QNModelMapper::map<ECMContentMaterialListItemModel>(json));
    item->mediaList = ECMContentMaterialJson::mapList<ECMContentMaterialItemMediaInfoModel>(
        json.value(QStringLiteral("mediaList")), &ECMContentMaterialItemMediaInfoModel::modelWithJson);
    item->linkDataList = ECMContentMaterialJson::mapList<ECMContentMaterialItemMediaInfoModel>(
        json.value(QStringLiteral("linkDataList")), &ECMContentMaterialItemMediaInfoModel::modelWithJson);
    const QJsonValue link = json.value(QStringLiteral("linkDataVo"));
    if (link.isObject())
        item->linkDataVo = ECMContentMaterialItemLinkDataVoModel::modelWithJson(link.toObject());
    return item;
}

#include "moc_ECMContentMaterialListItemModel.cpp"
