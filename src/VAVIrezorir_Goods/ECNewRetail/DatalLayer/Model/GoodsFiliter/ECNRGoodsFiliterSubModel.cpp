/*
 * Wraps the parsed sub-conditions, leaving out elements that are not objects.
 */
#include "ECNRGoodsFiliterSubModel.h"

ECNRGoodsFiliterSubModel ECNRGoodsFiliterSubModel::fromJson(const QJsonObject &data)
{
    return {ECNRGoodsFiliterItemModel::listFromJson(data.value(QStringLiteral("subConditionList")))};
}
