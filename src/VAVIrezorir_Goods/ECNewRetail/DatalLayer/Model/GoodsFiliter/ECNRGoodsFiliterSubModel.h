#pragma once
// The answer of the new-retail sub-conditions request: one item's sub-conditions in server
// order. A value; main thread.

#include "ECNRGoodsFiliterItemModel.h"

#include <QJsonObject>
#include <QList>

struct ECNRGoodsFiliterSubModel
{
    QList<ECNRGoodsFiliterItemModelPtr> subConditionList;

    // Missing or not a list: no sub-conditions.
    static ECNRGoodsFiliterSubModel fromJson(const QJsonObject &data);
};
