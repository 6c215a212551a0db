#pragma once
// The guide's task completion reminder ("VAVIrezorir.guiderTask.getGuideCyclicQuestCompletionRemind"):
// how many tasks were completed and the first of them by title, in the forms the reminder card
// shows. Values filled by QNModelMapper from the answer's "data"; main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

struct ECGuideTaskListPopItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString questTitle READ questTitle WRITE setQuestTitle)

public:
    QString cyclicQuestId;

    // The title as the card shows it: "· " and the task's title.
    QString questTitle() const { return m_questTitle; }
    void setQuestTitle(const QString &title) { m_questTitle = QStringLiteral("· %1").arg(title); }

    bool operator==(const ECGuideTaskListPopItemModel &) const = default;

private:
    QString m_questTitle;
};
Q_DECLARE_METATYPE(ECGuideTaskListPopItemModel)

struct ECGuideTaskListPopModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideTaskListPopItemModel> completionCyclicQuests MEMBER completionCyclicQuests)
    Q_PROPERTY(qint64 totalCompletionQuestQty READ totalCompletionQuestQty WRITE setTotalCompletionQuestQty)
    Q_PROPERTY(QString showTitle READ showTitle)

public:
    QList<ECGuideTaskListPopItemModel> completionCyclicQuests;

    qint64 totalCompletionQuestQty() const { return m_total; }
    void setTotalCompletionQuestQty(qint64 total)
    {
        m_total = total;
        m_showTitle = QStringLiteral("您有%1条任务完成啦！").arg(total);
    }
    QString showTitle() const { return m_showTitle; }

    bool operator==(const ECGuideTaskListPopModel &) const = default;

private:
    qint64 m_total = 0;
    QString m_showTitle;
};
Q_DECLARE_METATYPE(ECGuideTaskListPopModel)
