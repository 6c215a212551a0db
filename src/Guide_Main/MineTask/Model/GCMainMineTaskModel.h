#pragma once
// The guide's open cyclic tasks as the workbench card shows them. Value types filled by
// QNModelMapper from "OSGuide.task.getWorkbenchCyclicQuestList".

#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct GCMainMineTaskCyclicQuestInfoModel : QNBaseModel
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
    enum QuestType : qulonglong { Revisit = 1, Goods = 2, Material = 3, CouponSending = 4 };

    qint64 cyclicQuestId = 0;
    QString title;
    qint64 beginTime = 0;
    // Milliseconds when written with 11 or more digits, else seconds.
    qint64 endTime = 0;
    qulonglong questType = 0;
    QString completionPercent;
    // 1 and 2 show the badge; 2 means appointed customers.
    qulonglong customerType = 0;
    QString customerDesc;

    // Derived from the customer range; the server's own flag is kept but never trusted.
    bool isAppointCustomer() const { return customerType == 2; }

    bool operator==(const GCMainMineTaskCyclicQuestInfoModel &) const = default;

private:
    bool m_isAppointCustomer = false;
};
Q_DECLARE_METATYPE(GCMainMineTaskCyclicQuestInfoModel)

struct GCMainMineTaskModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<GCMainMineTaskCyclicQuestInfoModel> cyclicQuestList MEMBER cyclicQuestList)

public:
    QList<GCMainMineTaskCyclicQuestInfoModel> cyclicQuestList;
    bool operator==(const GCMainMineTaskModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainMineTaskModel)
