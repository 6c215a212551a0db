/*
 * Maps a JSON object to one page of tags by the declared properties.
 */
#include "ECCTagsDataModel.h"

#include "QNModelMapper.h"

ECCTagsDataModel ECCTagsDataModel::fromJson(const QJsonObject &json)
{
    return QNModelMapper::map<ECCTagsDataModel>(json);
}

#include "moc_ECCTagsDataModel.cpp"
