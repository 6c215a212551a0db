#pragma once
// One store offered by the order search's store lookup, as the store list answer gives it.
// Only ID and storeName are read; the rest is kept as it comes. A plain value; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECOrderSearchRetrievalModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.ID", "id")
    Q_PROPERTY(QString ID MEMBER ID)
    Q_PROPERTY(QString areaName MEMBER areaName)
    Q_PROPERTY(qint64 storeStatus MEMBER storeStatus)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(qint64 storeNumber MEMBER storeNumber)
    Q_PROPERTY(qint64 isHeadStore MEMBER isHeadStore)

public:
    QString ID;
    QString areaName;
    qint64 storeStatus = 0;
    QString storeName;
    qint64 storeNumber = 0;
    qint64 isHeadStore = 0;

    bool operator==(const ECOrderSearchRetrievalModel &) const = default;
};
