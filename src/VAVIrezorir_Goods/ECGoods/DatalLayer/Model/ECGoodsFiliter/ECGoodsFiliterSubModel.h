#pragma once
// The answer of the sub-condition request: one option's sub-conditions in server order. A value;
// main thread.

#include "ECGoodsFiliterItemModel.h"

#include <QJsonObject>
#include <QList>

struct ECGoodsFiliterSubModel
{
    QList<ECGoodsFiliterItemModelPtr> subConditionList;

    // Missing or not a list: no sub-conditions.
    static ECGoodsFiliterSubModel fromJson(const QJsonObject &data);
};
