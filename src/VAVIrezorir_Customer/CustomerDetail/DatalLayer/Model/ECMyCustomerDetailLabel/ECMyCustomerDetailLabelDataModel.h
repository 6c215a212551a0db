#pragma once
// The `data` of a customer's tag list: the old back end's rows in `pageList`, the tag system
// 2.0's in `userTagInfoList`; only the back end's own rows and `totalCount` are read. A value;
// main thread.

#include "ECMyCustomerDetailLabelPageListModel.h"
#include "QNBaseModel.h"

#include <QList>

struct ECMyCustomerDetailLabelDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMyCustomerDetailLabelPageListModel> pageList MEMBER pageList)
    Q_PROPERTY(QList<ECMyCustomerDetailLabelPageListModel> userTagInfoList MEMBER userTagInfoList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECMyCustomerDetailLabelPageListModel> pageList;
    QList<ECMyCustomerDetailLabelPageListModel> userTagInfoList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECMyCustomerDetailLabelDataModel &) const = default;
};
