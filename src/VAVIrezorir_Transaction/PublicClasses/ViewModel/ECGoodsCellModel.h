#pragma once
// The display values of one order line in a goods cell: texts, their colours, the after-sale
// flag and the row the height was last measured for. Made by ECGoodsCellViewModel; a value.

#include "ECGoodsBizTag.h"
#include "QNBaseModel.h"
#include "QNIndexPath.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

struct ECGoodsCellModel : QNBaseModel
{
    // Background scheme: 1 white, anything else the page grey.
    quint64 cellType = 0;
    // The line has an after-sale status.
    bool rightsStatus = false;
    QString imageURL;
    QString title;
    QList<ECGoodsBizTag> tags;
    QString specification; // the SKU line
    QString warehouseName; // the warehouse line
    QString skuCode;       // the code line; unset (null) when the line has no code
    QString goodsCount;
    QColor integralColor;  // unset: the cell keeps the colour it has
    QString integral;
    QString price;
    QColor priceColor;
    QString rightsStatusName;
    std::optional<QNIndexPath> indexPath;
};
