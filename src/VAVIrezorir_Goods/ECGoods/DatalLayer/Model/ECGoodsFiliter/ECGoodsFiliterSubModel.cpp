/*
 * Wraps the options parsed from "subConditionList" in a value.
 */
#include "ECGoodsFiliterSubModel.h"

ECGoodsFiliterSubModel ECGoodsFiliterSubModel::fromJson(const QJsonObject &data)
{
    return {ECGoodsFiliterItemModel::listFromJson(data.value(QStringLiteral("subConditionList")))};
}
