/*
 * Builds a share model from a JSON object by mapping its keys onto the declared properties; other
 * JSON values yield null.
 */
#include "ECMaterialGeneralizeShareModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

ECMaterialGeneralizeShareModelPtr ECMaterialGeneralizeShareModel::modelWithJson(const QJsonValue &data)
{
    if (!data.isObject())
        return nullptr;
    return std::make_shared<ECMaterialGeneralizeShareModel>(QNModelMapper::map<ECMaterialGeneralizeShareModel>(data.toObject()));
}

#include "moc_ECMaterialGeneralizeShareModel.cpp"
