#pragma once
// One single product of the inventory lookup as the product list answers it: id (handed to the
// stock-by-store page), picture, name, code and the one stock figure the row shows. A value;
// shared by pointer as a list row.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECInventoryListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 singleProductId MEMBER singleProductId)
    Q_PROPERTY(QString defaultImg MEMBER defaultImg)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString productCode MEMBER productCode)
    Q_PROPERTY(QString availableStockNum MEMBER availableStockNum)
public:
    qint64 singleProductId = 0;
    QString defaultImg;
    QString title;
    QString productCode;
    QString availableStockNum;

    bool operator==(const ECInventoryListModel &) const = default;
};

Q_DECLARE_METATYPE(ECInventoryListModel)
