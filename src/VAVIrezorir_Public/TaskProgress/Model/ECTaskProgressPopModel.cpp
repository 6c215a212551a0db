/*
 * Builds the pop-up's model in two steps: the mapper fills the declared properties, then the two
 * lists, which are not properties, are mapped from their own keys.
 */
#include "ECTaskProgressPopModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>

ECTaskProgressPopModel ECTaskProgressPopModel::fromJson(const QJsonObject &data)
{
    ECTaskProgressPopModel model;
    QNModelMapper::mapInto(&model, staticMetaObject, data);
    // A missing key, or a value that is not an array, reaches mapList as an empty array.
    model.titleArray = QNModelMapper::mapList<ECTaskProgressPopItemModel>(data.value(QStringLiteral("cyclicQuestInfo")).toArray());
    model.subTitleArray =
        QNModelMapper::mapList<ECTaskProgressPopItemModel>(data.value(QStringLiteral("cyclicQuestContent")).toArray());
    return model;
}

#include "moc_ECTaskProgressPopModel.cpp"
