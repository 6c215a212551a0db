#pragma once
// Stand-in until the ranking activity's countdown lands: the row "距离活动开始" and the start it
// counts down to. Replaced by the real view on merge.

#include <QLabel>
#include <QWidget>

class ECActivityPreheatCountdownView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityPreheatCountdownView(QWidget *parent = nullptr) : QWidget(parent)
    {
        m_countdownTitle = new QLabel(QStringLiteral("距离活动开始"), this);
    }
    qint64 activityStartTime() const { return m_activityStartTime; }
    void setActivityStartTime(qint64 start) { m_activityStartTime = start; }
    QLabel *countdownTitle() const { return m_countdownTitle; }

private:
    QLabel *m_countdownTitle = nullptr;
    qint64 m_activityStartTime = 0;
};
