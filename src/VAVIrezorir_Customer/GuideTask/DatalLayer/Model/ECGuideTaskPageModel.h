#pragma once
// The task page's tabs: a top tab (in progress, ended) with the number of tasks of its unfiltered
// list and its chip tabs (all, not completed, completed), as the page builds them. Values filled
// by QNModelMapper from the page's fixed tab data; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECGuideTaskPageTabModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qulonglong status MEMBER status)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    // The quest status code of the chip's list.
    quint64 status = 0;
    QString statusDesc;
    bool isSelected = false;

    bool operator==(const ECGuideTaskPageTabModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideTaskPageTabModel)

struct ECGuideTaskPageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qulonglong status MEMBER status)
    Q_PROPERTY(QString statusDesc MEMBER statusDesc)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QList<ECGuideTaskPageTabModel> subStatusList READ subStatusList WRITE setSubStatusList)
    Q_PROPERTY(QString tabTitle READ tabTitle)

public:
    // The progress status code of the tab's lists.
    quint64 status = 0;
    QString statusDesc;
    // Tasks of the tab's unfiltered list; 0 until that list reports.
    qint64 count = 0;

    QList<ECGuideTaskPageTabModel> subStatusList() const { return m_subStatusList; }
    // A non-empty list starts with its first chip selected.
    void setSubStatusList(const QList<ECGuideTaskPageTabModel> &list)
    {
        m_subStatusList = list;
        if (!m_subStatusList.isEmpty())
            m_subStatusList.first().isSelected = true;
    }
    // The name alone while the count is 0, else "name(count)".
    QString tabTitle() const
    {
        return count == 0 ? statusDesc : QStringLiteral("%1(%2)").arg(statusDesc).arg(count);
    }

    bool operator==(const ECGuideTaskPageModel &) const = default;

private:
    QList<ECGuideTaskPageTabModel> m_subStatusList;
};
Q_DECLARE_METATYPE(ECGuideTaskPageModel)
