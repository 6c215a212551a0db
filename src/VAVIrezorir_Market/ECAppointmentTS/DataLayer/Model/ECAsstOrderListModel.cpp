/*
 * Turns one page of the server's answer into a model: the total is mapped through the meta-object,
 * then each order is built by ECAsstOrderListDataInfo::modelWithJson(), because the list is no
 * Q_PROPERTY.
 */
#include "ECAsstOrderListModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

ECAsstOrderListModelPtr ECAsstOrderListModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECAsstOrderListModel>();
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECAsstOrderListModel::staticMetaObject, object);
    for (const QJsonValue &order : object.value(QStringLiteral("pageList")).toArray()) {
        if (order.isObject())
            model->pageList.append(ECAsstOrderListDataInfo::modelWithJson(order));
    }
    return model;
}

#include "moc_ECAsstOrderListModel.cpp"
