#pragma once
// One store's stock of a single product: the store (compared with the store the user works in),
// its name and phone (may be empty), and the available and physical stock as the server words
// them. A value; shared by pointer as a list row.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

struct ECInventoryDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 storeId MEMBER storeId)
    Q_PROPERTY(qint64 productId MEMBER productId)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString storeTel MEMBER storeTel)
    Q_PROPERTY(QString availableStockNum MEMBER availableStockNum)
    Q_PROPERTY(QString realStockNum MEMBER realStockNum)
public:
    qint64 storeId = 0;
    qint64 productId = 0;
    QString storeName;
    QString storeTel;
    QString availableStockNum;
    QString realStockNum;

    bool operator==(const ECInventoryDetailModel &) const = default;
};

Q_DECLARE_METATYPE(ECInventoryDetailModel)
