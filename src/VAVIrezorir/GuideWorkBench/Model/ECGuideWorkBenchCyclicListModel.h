#pragma once
// The guide's running cyclic tasks ("VAVIrezorir.workbench.queryGuiderCyclicQuestList") and the
// list wrapper. Value types filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECGuideWorkBenchCyclicQuestInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 beginTime MEMBER beginTime)
    Q_PROPERTY(qint64 endTime MEMBER endTime)
    Q_PROPERTY(qulonglong questType MEMBER questType)
    Q_PROPERTY(QString completionPercent MEMBER completionPercent)
    Q_PROPERTY(qulonglong customerType MEMBER customerType)
    Q_PROPERTY(QString customerDesc MEMBER customerDesc)
    Q_PROPERTY(bool isAppointCustomer MEMBER m_isAppointCustomer)

public:
    qint64 cyclicQuestId = 0;
    QString title;
    // Time stamps: milliseconds with 11 or more digits, else seconds.
    qint64 beginTime = 0;
    qint64 endTime = 0;
    // 1 customers to visit, 2 goods, 3 materials, 4 coupons.
    qulonglong questType = 0;
    QString completionPercent;
    // 1 all customers, 2 appointed customers; both show the scope tag.
    qulonglong customerType = 0;
    QString customerDesc;

    // Follows the customer type; what the server sent under this key is not trusted.
    bool isAppointCustomer() const { return customerType == 2; }
    // The end as whole seconds since 1970.
    qint64 endTimeSeconds() const;

    bool operator==(const ECGuideWorkBenchCyclicQuestInfoModel &) const = default;

private:
    bool m_isAppointCustomer = false;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchCyclicQuestInfoModel)

struct ECGuideWorkBenchCyclicListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideWorkBenchCyclicQuestInfoModel> cyclicQuestList MEMBER cyclicQuestList)

public:
    QList<ECGuideWorkBenchCyclicQuestInfoModel> cyclicQuestList;
    bool operator==(const ECGuideWorkBenchCyclicListModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchCyclicListModel)
