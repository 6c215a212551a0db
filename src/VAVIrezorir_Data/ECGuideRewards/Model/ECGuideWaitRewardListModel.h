/*
 * Holds one page of results in three levels: the list model carries the paging numbers and the
 * rows, each row wraps one detail object, and the detail holds a merchant's amount and withdrawal
 * state. The nesting follows the answer's shape, so the property names must match its keys.
 */
#pragma once
// One page of the guide's commission waiting for settlement, merchant by merchant, as
// "VAVIrezorir.guideData.queryAccountAssetsDetail" answers it. Mapped by QNModelMapper; values;
// any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

// Q_GADGET exposes the properties to Qt's meta-object system without making this a QObject, so it
// can still be copied and kept in a QList.
struct ECGuideWaitRewardAccountAssetsDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString merchantName MEMBER merchantName)
    Q_PROPERTY(QString unsettledAmount MEMBER unsettledAmount)
    Q_PROPERTY(qint64 showWithdrawal MEMBER showWithdrawal)
    Q_PROPERTY(QString withdrawalStoreId MEMBER withdrawalStoreId)
    Q_PROPERTY(QString merchantFid MEMBER merchantFid)

public:
    QString merchantName;
    QString unsettledAmount;
    qint64 showWithdrawal = 0; // 0 greyed, 1 withdraw, 3 hidden
    QString withdrawalStoreId;
    QString merchantFid;

    // Compares the amount as text, so "1.0" and "1.00" count as different.
    bool operator==(const ECGuideWaitRewardAccountAssetsDetailModel &) const = default;
};

struct ECGuideWaitRewardInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECGuideWaitRewardAccountAssetsDetailModel accountAssetsDetail MEMBER accountAssetsDetail)

public:
    ECGuideWaitRewardAccountAssetsDetailModel accountAssetsDetail;

    bool operator==(const ECGuideWaitRewardInfoModel &) const = default;
};

struct ECGuideWaitRewardListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideWaitRewardInfoModel> list MEMBER list)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 recordCount MEMBER recordCount)
    Q_PROPERTY(qint64 pageCount MEMBER pageCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECGuideWaitRewardInfoModel> list;
    qint64 pageSize = 0;
    qint64 recordCount = 0;
    qint64 pageCount = 0;
    qint64 pageNum = 0;

    // Covers the paging numbers too: equal rows under different pageNum values are unequal.
    bool operator==(const ECGuideWaitRewardListModel &) const = default;
};
