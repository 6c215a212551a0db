#include "ECApptListFiltrateModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECApptListFiltrateModelPtr ECApptListFiltrateModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECApptListFiltrateModel>();
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECApptListFiltrateModel::staticMetaObject, object);
    for (const QJsonValue &name : object.value(QStringLiteral("pageList")).toArray()) {
        if (name.isObject())
            model->pageList.append(
                std::make_shared<ECApptListFiltrateInfo>(QNModelMapper::map<ECApptListFiltrateInfo>(name.toObject())));
    }
    return model;
}

#include "moc_ECApptListFiltrateModel.cpp"
