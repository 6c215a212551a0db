/*
 * Builds one task from its JSON; anything but an object yields a model with default values, never
 * null.
 */
#include "ECTaskStaticalModel.h"

#include "QNModelMapper.h"

#include <QJsonObject>

ECTaskStaticalModelPtr ECTaskStaticalModel::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECTaskStaticalModel>();
    if (json.isObject())
        QNModelMapper::mapInto(model.get(), staticMetaObject, json.toObject());
    return model;
}

#include "moc_ECTaskStaticalModel.cpp"
