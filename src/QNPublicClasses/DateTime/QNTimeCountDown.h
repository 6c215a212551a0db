#pragma once
// A countdown from a start time to a deadline (both "yyyy.MM.dd HH:mm:ss" local texts, as
// QNString::dateWithTimeInterval writes them). Once started it reports at once and then every
// second the days, hours, minutes and seconds left, and one last time zeros with `over` true,
// after which it stops. Time left is measured with QNClock from the moment it started, so tests
// move it with QNClock::advance() and tickAllForTesting(). The callback always runs on the GUI
// thread, never inside startTime(). Owned by its view; it stops when destroyed.

#include <QObject>
#include <QString>
#include <functional>

class QTimer;

class QNTimeCountDown : public QObject
{
    Q_OBJECT
public:
    using CountDownBlock = std::function<void(qint64 day, qint64 hour, qint64 minute, qint64 second, bool over)>;

    explicit QNTimeCountDown(QObject *parent = nullptr);
    ~QNTimeCountDown() override;

    // Stores the block; with no countdown running, starts one. A deadline at or before the start
    // reports `over` at the first tick (an owner waiting for "over" must hear it). Unreadable
    // texts start nothing: counting from or to 1970 would show a nonsense time.
    void startTime(const QString &startTime, const QString &benchTime, CountDownBlock block);
    // Cancels the running countdown, if any; reports nothing.
    void stop();
    // Stops, then reports the end (zeros, over) from the event loop. The flag is not read.
    void activityOver(bool over);
    // Calls the block, when set.
    void actionBlock(bool over, qint64 day, qint64 hour, qint64 minute, qint64 second);
    // Deadline minus now in whole seconds; both read as "yyyy.MM.dd HH:mm:ss" local time, an
    // unreadable text counting as 1970-01-01 00:00:00 UTC.
    static qint64 getDateDifferenceWithNowDateStr(const QString &nowStr, const QString &deadlineStr);
    bool isRunning() const { return m_running; }
    CountDownBlock countDownBlock() const { return m_block; }

    // Tests: every running countdown ticks once now (after QNClock::advance()).
    static void tickAllForTesting();

private:
    void tick();
    void finish();

    QTimer *m_timer = nullptr;
    CountDownBlock m_block;
    qint64 m_totalSeconds = 0;
    qint64 m_startedMs = 0;
    bool m_running = false;
};
