/*
 * Turns the raw stock detail into a typed value; the shared mapper only gets to see real objects.
 */
#include "ECGoodsModifyInventoryModel.h"

#include "QNModelMapper.h"

ECGoodsModifyInventoryModel ECGoodsModifyInventoryModel::fromJson(const QJsonValue &detailVo)
{
    if (!detailVo.isObject())
        return {};
    return QNModelMapper::map<ECGoodsModifyInventoryModel>(detailVo.toObject());
}

#include "moc_ECGoodsModifyInventoryModel.cpp"
