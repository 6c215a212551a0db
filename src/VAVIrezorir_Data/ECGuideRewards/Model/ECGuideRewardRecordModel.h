#pragma once
// One page of the guide's commission records. One record class carries both kinds: an income
// record has a tradeId (with its after-sale deductions), a settlement record a settleNo. Amounts
// are decimal texts that may carry a sign, times milliseconds since 1970 as text. Mapped by
// QNModelMapper; values; any thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuideRewardRecordRightInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString rightsId MEMBER rightsId)
    Q_PROPERTY(QString rightsTime MEMBER rightsTime)
    Q_PROPERTY(QString rightsAmount MEMBER rightsAmount)
    Q_PROPERTY(QString rightsDesc MEMBER rightsDesc)

public:
    QString rightsId;
    QString rightsTime;
    QString rightsAmount;
    QString rightsDesc;

    bool operator==(const ECGuideRewardRecordRightInfoModel &) const = default;
};

struct ECGuideRewardRecordInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString settleNo MEMBER settleNo)
    Q_PROPERTY(QString settleTime MEMBER settleTime)
    Q_PROPERTY(QString settleAmount MEMBER settleAmount)
    Q_PROPERTY(qint64 settleStatus MEMBER settleStatus)
    Q_PROPERTY(QString desc MEMBER desc)
    Q_PROPERTY(QString tradeId MEMBER tradeId)
    Q_PROPERTY(QString tradeTime MEMBER tradeTime)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)
    Q_PROPERTY(QList<ECGuideRewardRecordRightInfoModel> rightsList MEMBER rightsList)

public:
    QString settleNo;
    QString settleTime;
    QString settleAmount;
    qint64 settleStatus = 0; // 1 settling, 2 settled, any other failed
    QString desc;
    QString tradeId;
    QString tradeTime;
    QString amount;
    QString statusDesc;
    QList<ECGuideRewardRecordRightInfoModel> rightsList;

    bool operator==(const ECGuideRewardRecordInfoModel &) const = default;
};

struct ECGuideRewardRecordModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideRewardRecordInfoModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 pageSize MEMBER pageSize)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)
    Q_PROPERTY(qint64 pageNum MEMBER pageNum)

public:
    QList<ECGuideRewardRecordInfoModel> pageList;
    qint64 pageSize = 0;
    qint64 totalCount = 0;
    qint64 pageNum = 0;

    bool operator==(const ECGuideRewardRecordModel &) const = default;
};
