#pragma once
// The answer of the new-retail filter conditions request: the conditions in server order. A
// value; main thread.

#include "ECNRGoodsFiliterListModel.h"

#include <QJsonObject>
#include <QList>

struct ECNRGoodsFiliterModel
{
    QList<ECNRGoodsFiliterListModelPtr> conditionList;

    // Missing or not a list: no conditions.
    static ECNRGoodsFiliterModel fromJson(const QJsonObject &data);
};
