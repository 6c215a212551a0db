/*
 * Builds an order from its JSON and turns its raw time stamp and status code into display text.
 * The plain fields are mapped through the meta-object, the goods lines by hand, and the two texts
 * are computed from the stored fields at each call.
 */
#include "ECAsstOrderListDataInfo.h"

#include "QNModelMapper.h"
#include "QNString.h"

#include <QJsonArray>
#include <QJsonObject>

#include <iterator>

QString ECAsstOrderListDataInfo::createTimeStr() const
{
    return QNString::dateWithTimeIntervalString(createTime, QStringLiteral("yyyy.MM.dd HH:mm:ss"));
}

QString ECAsstOrderListDataInfo::orderStatusName() const
{
    // The position is the status code: 0 gives 未支付, 2 gives 已支付, 9 gives 取消. An entry inserted
    // midway would shift every later status.
    static const char *const names[] = {"未支付", "部分支付", "已支付", "可发货", "部分发货",
                                        "已发货", "部分确认发货", "确认收货", "完成", "取消"};
    if (orderStatus < 0 || orderStatus >= qint64(std::size(names)))
        return QString();
    return QString::fromUtf8(names[orderStatus]);
}

ECAsstOrderListDataInfoPtr ECAsstOrderListDataInfo::modelWithJson(const QJsonValue &json)
{
    auto model = std::make_shared<ECAsstOrderListDataInfo>();
    if (!json.isObject())
        return model;
    const QJsonObject object = json.toObject();
    QNModelMapper::mapInto(model.get(), ECAsstOrderListDataInfo::staticMetaObject, object);
    // The lines are no Q_PROPERTY, so mapInto() cannot fill them. A missing or non-array value
    // reads as an empty array.
    for (const QJsonValue &line : object.value(QStringLiteral("goodsInfoVOList")).toArray()) {
        if (line.isObject())
            model->goodsInfoVOList.append(
                std::make_shared<ECAsstOrderGoodsInfo>(QNModelMapper::map<ECAsstOrderGoodsInfo>(line.toObject())));
    }
    return model;
}

#include "moc_ECAsstOrderListDataInfo.cpp"
