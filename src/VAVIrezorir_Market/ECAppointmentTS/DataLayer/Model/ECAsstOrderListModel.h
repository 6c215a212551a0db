#pragma once
// One page of the orders a visit may be linked to. Main thread.

#include "ECAsstOrderListDataInfo.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECAsstOrderListModel;
using ECAsstOrderListModelPtr = std::shared_ptr<ECAsstOrderListModel>;

struct ECAsstOrderListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(int totalCount MEMBER totalCount)

public:
    int totalCount = 0; // orders over all pages
    QList<ECAsstOrderListDataInfoPtr> pageList;

    // Anything but an object gives an empty page; elements that are not objects are skipped.
    static ECAsstOrderListModelPtr modelWithJson(const QJsonValue &data);
};
