#pragma once
// One customer of a revisit guide task, as the task's customer list sends it: who to contact,
// when they were last visited, the titles of the tasks they belong to (at most three kept) and
// whether the guide may visit them now, with the row button that follows from it. Filled by the
// model mapper through fromJson(); a value type, any thread.

#include "QNBaseModel.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

struct ECGuideTaskCustomerListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 customerWid MEMBER customerWid)
    Q_PROPERTY(QString headUrl MEMBER headUrl)
    Q_PROPERTY(QString customerNick MEMBER customerNick)
    Q_PROPERTY(QString customerPhone MEMBER customerPhone)
    Q_PROPERTY(QString lastRevisitTime READ lastRevisitTime WRITE setLastRevisitTime)
    Q_PROPERTY(qint64 customerGender MEMBER customerGender)
    Q_PROPERTY(QStringList relateCyclicQuest READ relateCyclicQuest WRITE setRelateCyclicQuest)
    Q_PROPERTY(bool moreCyclicQuest MEMBER moreCyclicQuest)
    Q_PROPERTY(quint64 visitStatus MEMBER visitStatus)
    Q_PROPERTY(bool canVisit READ canVisit WRITE setCanVisit)

public:
    static constexpr int kMaxRelatedTasks = 3;

    qint64 customerWid = 0;
    QString headUrl;
    QString customerNick;
    QString customerPhone;
    qint64 customerGender = 0;
    bool moreCyclicQuest = false;
    quint64 visitStatus = 0;

    // Derived from canVisit, always together with it.
    QString buttonTitle = QStringLiteral("已回访");
    // A theme colour id ("kMain_one") or a hex colour without '#' ("CACCD1").
    QString buttonColor = QStringLiteral("CACCD1");
    bool buttonCanUse = false;

    // A record of the answer's "pageList". Unlike the mapper's rule for null fields, a null
    // "lastRevisitTime" still shows the label alone.
    static ECGuideTaskCustomerListModel fromJson(const QJsonObject &json);

    QString lastRevisitTime() const { return m_lastRevisitTime; }
    void setLastRevisitTime(const QString &time);
    QStringList relateCyclicQuest() const { return m_relateCyclicQuest; }
    void setRelateCyclicQuest(const QStringList &titles);
    bool canVisit() const { return m_canVisit; }
    void setCanVisit(bool canVisit);

    // The row's height in points: measured on first read from the kept related tasks, then
    // returned unchanged (85.5 plus 23 for each related task).
    double rowHeight();

    bool operator==(const ECGuideTaskCustomerListModel &) const = default;

private:
    QString m_lastRevisitTime;
    QStringList m_relateCyclicQuest;
    bool m_canVisit = false;
    double m_rowHeight = 0;
};
using ECGuideTaskCustomerRow = std::shared_ptr<ECGuideTaskCustomerListModel>;
