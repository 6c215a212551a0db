#pragma once
// The preheat countdown row: "距离活动开始", the days left and three boxes with the hours,
// minutes and seconds, counted down on the view's own QNTimeCountDown (the app's clock, one
// report a second). The owner gives it its place and plate. Owns its labels and its countdown,
// which stops with the view. GUI thread.

#include <QWidget>

class QLabel;
class QNTimeCountDown;

class ECActivityPreheatCountdownView : public QWidget
{
    Q_OBJECT
public:
    explicit ECActivityPreheatCountdownView(QWidget *parent = nullptr);
    ~ECActivityPreheatCountdownView() override;

    QLabel *countdownTitle() const { return m_countdownTitle; }
    QLabel *dayLabel() const { return m_dayLabel; }
    QLabel *hLabel() const { return m_hLabel; }
    QLabel *mLabel() const { return m_mLabel; }
    QLabel *sLabel() const { return m_sLabel; }
    QLabel *leftSpace() const { return m_leftSpace; }
    QLabel *rightSpace() const { return m_rightSpace; }
    QNTimeCountDown *timeCountDown();

    qint64 activityStartTime() const { return m_activityStartTime; }
    // The start as a time stamp in seconds, or milliseconds when it has 11 or more digits.
    // Starts the countdown to it; while one runs, a further start leaves it running unchanged.
    void setActivityStartTime(qint64 activityStartTime);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutRow();
    void showLeft(qint64 day, qint64 hour, qint64 minute, qint64 second);

    QLabel *m_countdownTitle = nullptr;
    QLabel *m_dayLabel = nullptr;
    QLabel *m_hLabel = nullptr;
    QLabel *m_mLabel = nullptr;
    QLabel *m_sLabel = nullptr;
    QLabel *m_leftSpace = nullptr;
    QLabel *m_rightSpace = nullptr;
    QNTimeCountDown *m_timeCountDown = nullptr;
    qint64 m_activityStartTime = 0;
};
