#pragma once
// One return visit of the customer's revisit tab, as "ZODud.guideCustomer.queryGuideVisitRecordList"
// pages them: when, by which guide, in which way, and the tasks it served. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECMyCustomerDetailRevisitRecordModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString visitTime MEMBER visitTime)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString visitTypeDesc MEMBER visitTypeDesc)
    Q_PROPERTY(QStringList visitList READ getVisitList WRITE setVisitList)

public:
    // Shown as sent.
    QString visitTime;
    QString guiderName;
    QString visitTypeDesc;

    QStringList getVisitList() const { return visitList; }
    // Also builds taskContent: "· item" lines joined by new lines (empty for no items).
    void setVisitList(const QStringList &list);
    QString taskContent() const { return m_taskContent; }

    bool operator==(const ECMyCustomerDetailRevisitRecordModel &) const = default;

private:
    QStringList visitList;
    QString m_taskContent;
};

// The answer's data: one page of visits and how many there are in all.
struct ECMyCustomerDetailRevisitRecordDataModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECMyCustomerDetailRevisitRecordModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECMyCustomerDetailRevisitRecordModel> pageList;
    qint64 totalCount = 0;

    bool operator==(const ECMyCustomerDetailRevisitRecordDataModel &) const = default;
};
