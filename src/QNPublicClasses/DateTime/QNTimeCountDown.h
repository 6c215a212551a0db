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

    // Stores the block; with a non-zero difference and no countdown running, starts one. A
    // deadline in the past reports `over` at the first tick. Unreadable texts start nothing.
    void startTime(const QString &startTime, const QString &benchTime, CountDownBlock block);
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
