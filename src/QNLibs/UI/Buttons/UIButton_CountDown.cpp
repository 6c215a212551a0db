/*
 * Counts down in a button's title and ignores the mouse meanwhile. Each start creates a Countdown
 * that ticks at once and then from its own one-second timer, until it restores the title, runs the
 * completion and deletes itself. A shared list of running countdowns lets tests tick them by hand
 * instead.
 */
#include "UIButton_CountDown.h"

#include "QNButton.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QTimer>

namespace {
// Read only when a countdown starts; one already started keeps its timer.
bool g_manualTicks = false;

class Countdown;
QList<Countdown *> &running()
{
    static QList<Countdown *> list;
    return list;
}

void setNormalTitle(QAbstractButton *button, const QString &title)
{
    // A QNButton keeps a title per state, so its normal title is set instead of the plain button
    // text.
    if (auto *b = qobject_cast<QNButton *>(button))
        b->setTitle(title, QNControlState::Normal);
    else
        button->setText(title);
}

// Lives as long as it counts; parented to nothing so it outlives nothing but itself.
class Countdown : public QObject
{
public:
    Countdown(QAbstractButton *button, qint64 seconds, QString title, QString waitTitle, bool plainCount,
              std::function<void()> completion)
        : m_button(button)
        , m_remaining(seconds)
        , m_title(std::move(title))
        , m_waitTitle(std::move(waitTitle))
        , m_plainCount(plainCount)
        , m_completion(std::move(completion))
    {
        running().append(this);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1000);
        connect(&m_timer, &QTimer::timeout, this, &Countdown::tick);
    }
    ~Countdown() override { running().removeAll(this); }

    void start()
    {
        if (!g_manualTicks)
            m_timer.start();
        // With 3 seconds the title shows 3 now, then 2 and 1, and is restored three seconds after
        // the start. With zero or less, the completion runs before startTime returns.
        tick(); // the first tick comes at once
    }

    void tick()
    {
        // The completion is skipped in this case.
        if (!m_button) { // the button is gone: nothing left to count for
            finish(false);
            return;
        }
        if (m_remaining > 0) {
            // With 5 left the plain form shows 5 and the other 05; with 60 left they show 60 and
            // 00.
            const qint64 shown = m_plainCount ? m_remaining % 61 : m_remaining % 60;
            const QString count = m_plainCount ? QString::number(shown)
                                               : QStringLiteral("%1").arg(shown, 2, 10, QLatin1Char('0'));
            setNormalTitle(m_button, count + m_waitTitle);
            m_button->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            --m_remaining;
            return;
        }
        setNormalTitle(m_button, m_title);
        m_button->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        finish(true);
    }

private:
    void finish(bool runCompletion)
    {
        m_timer.stop();
        // Leaves the list before the completion runs, so the completion can start a new countdown
        // without this one still being counted.
        running().removeAll(this);
        if (runCompletion && m_completion)
            m_completion();
        // Deferred because this usually runs inside the timeout of m_timer, a member that an
        // immediate delete would destroy during its own signal.
        deleteLater();
    }

    QPointer<QAbstractButton> m_button;
    qint64 m_remaining;
    QString m_title;
    QString m_waitTitle;
    bool m_plainCount;
    std::function<void()> m_completion;
    QTimer m_timer;
};
} // namespace

void UIButton_CountDown::startTime(QAbstractButton *button, qint64 seconds, const QString &title, const QString &waitTittle)
{
    if (!button)
        return;
    (new Countdown(button, seconds, title, waitTittle, false, {}))->start();
}

void UIButton_CountDown::startTime(QAbstractButton *button, qint64 seconds, const QString &title, const QString &waitTittle,
                                   std::function<void()> completion)
{
    if (!button)
        return;
    (new Countdown(button, seconds, title, waitTittle, true, std::move(completion)))->start();
}

void UIButton_CountDown::setManualTicksForTesting(bool manual)
{
    g_manualTicks = manual;
}

int UIButton_CountDown::tickAllForTesting()
{
    // Ticks change the list, so a copy is walked and entries that have left meanwhile are skipped.
    // The result counts those running at the start, including any that finish in this pass.
    const QList<Countdown *> now = running();
    for (Countdown *c : now)
        if (running().contains(c))
            c->tick();
    return now.size();
}

int UIButton_CountDown::runningCountdowns()
{
    return running().size();
}
