#include "ECApptOrderDetailModel.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>

QString ECApptOrderDetailModel::consumeText(const QString &currencySign) const
{
    if (status != kStatusCame)
        return QString();
    if (consumeType == kConsumeNothing)
        return QStringLiteral("未消费");
    if (consumeType == kConsumeAmount)
        return currencySign + QNString::decimalNumberWithDouble(consumeAmount);
    return QString();
}

ECApptOrderDetailModelPtr ECApptOrderDetailModel::modelWithJson(const QJsonValue &data)
{
    auto model = std::make_shared<ECApptOrderDetailModel>();
    if (!data.isObject())
        return model;
    const QJsonObject object = data.toObject();
    QNModelMapper::mapInto(model.get(), ECApptOrderDetailModel::staticMetaObject, object);
    for (const QJsonValue &row : object.value(QStringLiteral("keyValues")).toArray()) {
        if (row.isObject())
            model->keyValues.append(QNCommonCellModel::fromVariant(row.toObject().toVariantMap()));
    }
    for (const QJsonValue &order : object.value(QStringLiteral("relatedOrderList")).toArray()) {
        if (order.isObject())
            model->relatedOrderList.append(
                std::make_shared<ECApptRelatedOrderInfo>(QNModelMapper::map<ECApptRelatedOrderInfo>(order.toObject())));
    }
    return model;
}

#include "moc_ECApptOrderDetailModel.cpp"
