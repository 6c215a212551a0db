/*
 * Builds an industry tree: QNModelMapper fills the flat fields, then fromJson calls itself for
 * each object in "childList" and skips other entries.
 */
#include "AMIndustriesModel.h"

#include "QNModelMapper.h"

AMIndustriesModel AMIndustriesModel::fromJson(const QJsonObject &json)
{
    AMIndustriesModel model = QNModelMapper::map<AMIndustriesModel>(json);
    for (const QJsonValue &child : json.value(QStringLiteral("childList")).toArray()) {
        if (child.isObject())
            model.childList.append(fromJson(child.toObject()));
    }
    return model;
}

#include "moc_AMIndustriesModel.cpp"
