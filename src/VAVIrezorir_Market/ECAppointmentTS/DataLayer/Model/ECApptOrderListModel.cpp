#include "ECApptOrderListModel.h"

#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonObject>

qint64 ECApptOrderListModel::rowCount() const
{
    qint64 rows = 0;
    for (const ECApptOrderListDataInfoPtr &group : pageList)
        rows += group->reserveOrderList.size();
    return rows;
}

ECApptOrderListSubDataInfoPtr ECApptOrderListModel::firstRow() const
{
    if (pageList.isEmpty() || pageList.first()->reserveOrderList.isEmpty())
        return nullptr;
    return pageList.first()->reserveOrderList.first();
}

ECApptOrderListModelPtr ECApptOrderListModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECApptOrderListModel>();
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECApptOrderListModel::staticMetaObject, object);
    for (const QJsonValue &group : object.value(QStringLiteral("pageList")).toArray()) {
        if (ECApptOrderListDataInfoPtr info = ECApptOrderListDataInfo::modelWithJson(group))
            model->pageList.append(info);
    }
    return model;
}

#include "moc_ECApptOrderListModel.cpp"
