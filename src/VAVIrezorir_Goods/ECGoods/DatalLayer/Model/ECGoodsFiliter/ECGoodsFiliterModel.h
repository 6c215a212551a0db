#pragma once
// The answer of the goods filter conditions request: the conditions in server order. A value;
// main thread.

#include "ECGoodsFiliterListModel.h"

#include <QJsonObject>
#include <QList>

struct ECGoodsFiliterModel
{
    QList<ECGoodsFiliterListModelPtr> conditionList;

    // Missing or not a list: no conditions.
    static ECGoodsFiliterModel fromJson(const QJsonObject &data);
};
