#pragma once
// One answer of the appointment list ("ec/book/queryBookList"): the number of orders matching
// the query over all pages and this page's orders grouped by booking day, in server order.
// Main thread.

#include "ECApptOrderListDataInfo.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>

#include <memory>

struct ECApptOrderListModel;
using ECApptOrderListModelPtr = std::shared_ptr<ECApptOrderListModel>;

struct ECApptOrderListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(int totalCount MEMBER totalCount)

public:
    int totalCount = 0;
    QList<ECApptOrderListDataInfoPtr> pageList;

    // The number of rows over every group of the page.
    qint64 rowCount() const;
    // The first row of the first group that has one; null when the page holds none.
    ECApptOrderListSubDataInfoPtr firstRow() const;

    // Never null: anything but an object gives an empty page.
    static ECApptOrderListModelPtr modelWithJson(const QJsonValue &data);
};
