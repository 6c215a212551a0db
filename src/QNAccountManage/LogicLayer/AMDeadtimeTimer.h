#pragma once
// The countdown behind a send-code button's "resend in N s" text: ticks once a second until a
// deadline, handing the time left (whole hours, minutes, seconds strictly before the deadline:
// 58 for a deadline 59 s away) to a callback, and nothing on the first tick at or after the
// deadline. The time comes from QNClock. Owned by its page, which stops it when it goes away;
// main thread.

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

class QTimer;

struct AMTimeLeft
{
    qint64 hour = 0;
    qint64 minute = 0;
    qint64 second = 0;
    bool operator==(const AMTimeLeft &) const = default;
};

class AMDeadtimeTimer : public QObject
{
    Q_OBJECT
public:
    using Block = std::function<void(std::optional<AMTimeLeft> timeLeft)>;

    explicit AMDeadtimeTimer(QObject *parent = nullptr);
    ~AMDeadtimeTimer() override;

    // Replaces any running countdown and ticks once at once (before returning), then every
    // second.
    void runWithDeadtime(const QDateTime &deadline, Block block);
    void stop();
    bool timerIsRuning() const { return m_running; }
    QDateTime deadTime() const { return m_deadTime; }

    // Tests drive the ticks themselves; the countdown keeps its own timer meanwhile.
    void tickForTesting() { tick(); }

private:
    void tick();

    QTimer *m_countdownTimer = nullptr;
    QDateTime m_deadTime;
    Block m_block;
    bool m_running = false;
};
