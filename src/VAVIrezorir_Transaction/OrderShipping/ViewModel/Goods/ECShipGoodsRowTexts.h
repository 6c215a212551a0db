#pragma once
// What a row of the ship goods list shows for one line, worked out without its widgets: the
// texts of its labels and the states of its check mark, quantity box and after-sale mask.
// Values; any thread.

#include "ECOrderGoodsModel.h"

#include <QString>

struct ECShipGoodsRowTexts
{
    QString specification; // skuName
    QString orderedCount;  // "x<skuNum>"
    QString warehouse;     // "仓库：<name>", or empty without a name to show
    QString unitPrice;     // "单价：" with two decimals
    QString quantity;      // "发货数量：<units to ship>"
    QString statusName;    // the after-sale state's name
    bool showsMask = false;     // any after-sale state: the mask and state name, no quantity box
    bool canEdit = false;       // the quantity box takes taps (chosen, not in after-sale)
    bool checkEnabled = true;   // a distribution line's check mark is disabled
    bool checkSelected = false; // the check mark shows the line chosen

    // bisSignType: the business line of the store the page works for (the warehouse shows for
    // new retail only).
    static ECShipGoodsRowTexts of(const ECOrderGoodsModel &line, qint64 bisSignType);
};
