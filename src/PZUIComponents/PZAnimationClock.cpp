#include "PZAnimationClock.h"

#include "QNEasing.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {
bool g_pzAnimationInstant = false;

// Drives Qt's animations from manual time: nothing moves until `step`.
class PZManualAnimationDriver : public QAnimationDriver
{
public:
    qint64 elapsed() const override { return m_elapsed; }
    void advance() override {}
    void step(qint64 ms)
    {
        if (!isRunning())
            return;
        m_elapsed += ms;
        advanceAnimation();
    }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

struct PZWaitingStep
{
    qint64 due = 0;
    quint64 order = 0;
    bool hasContext = false;
    QPointer<QObject> context;
    std::function<void()> work;
};

struct PZManualClock
{
    std::unique_ptr<PZManualAnimationDriver> driver;
    // Runs for as long as time is manual, so Qt's animation timer never stops and starts again:
    // a timer that starts reads the wall clock once, and that reading would reach the next
    // animation as time it never waited.
    std::unique_ptr<QVariantAnimation> keeper;
    qint64 now = 0;
    quint64 nextOrder = 0;
    bool wasInstant = false;
    std::vector<PZWaitingStep> waiting;
};

std::unique_ptr<PZManualClock> g_pzManual;

// Lets animations started by the work just done register with the animation timer (Qt starts
// them through queued calls) before time moves on.
void pzSettleStarts()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}
} // namespace

bool PZAnimationClock::isInstant() { return g_pzAnimationInstant; }

void PZAnimationClock::setInstant(bool instant)
{
    g_pzAnimationInstant = instant;
    if (instant)
        setManual(false);
}

int PZAnimationClock::milliseconds(double seconds)
{
    if (g_pzAnimationInstant || !(seconds > 0))
        return 0;
    return int(std::lround(seconds * 1000.0));
}

void PZAnimationClock::after(double seconds, const QObject *context, std::function<void()> work)
{
    if (!work)
        return;
    const int ms = milliseconds(seconds);
    if (g_pzManual && ms > 0) {
        PZWaitingStep waiting;
        waiting.due = g_pzManual->now + ms;
        waiting.order = g_pzManual->nextOrder++;
        waiting.hasContext = context != nullptr;
        waiting.context = const_cast<QObject *>(context);
        waiting.work = std::move(work);
        g_pzManual->waiting.push_back(std::move(waiting));
        return;
    }
    QTimer::singleShot(ms, context, std::move(work));
}

QEasingCurve PZAnimationClock::easeInOut() { return QNEasing::inOut(); }

QEasingCurve PZAnimationClock::easeIn() { return QNEasing::in(); }

bool PZAnimationClock::isManual() { return g_pzManual != nullptr; }

void PZAnimationClock::setManual(bool manual)
{
    if (manual == isManual())
        return;
    if (!manual) {
        auto clock = std::move(g_pzManual);
        clock->keeper.reset();
        clock->driver->uninstall();
        g_pzAnimationInstant = g_pzAnimationInstant || clock->wasInstant;
        // What still waits runs on the wall clock for the time it had left.
        for (PZWaitingStep &step : clock->waiting) {
            if (step.hasContext && !step.context)
                continue;
            const int left = g_pzAnimationInstant ? 0 : int(step.due - clock->now);
            if (step.hasContext)
                QTimer::singleShot(left, step.context.data(), std::move(step.work));
            else
                QTimer::singleShot(left, std::move(step.work));
        }
        return;
    }
    g_pzManual = std::make_unique<PZManualClock>();
    g_pzManual->wasInstant = g_pzAnimationInstant;
    g_pzAnimationInstant = false;
    g_pzManual->driver = std::make_unique<PZManualAnimationDriver>();
    g_pzManual->driver->install();
    g_pzManual->keeper = std::make_unique<QVariantAnimation>();
    // Moves nothing: it only keeps the driver ticking.
    g_pzManual->keeper->setEasingCurve(QEasingCurve::Linear);
    g_pzManual->keeper->setStartValue(0);
    g_pzManual->keeper->setEndValue(1);
    g_pzManual->keeper->setDuration(1000);
    g_pzManual->keeper->setLoopCount(-1);
    g_pzManual->keeper->start();
    pzSettleStarts();
    // What the timer read of the wall clock on starting goes to the keeper alone.
    g_pzManual->driver->step(0);
}

void PZAnimationClock::advance(double seconds)
{
    if (!g_pzManual)
        return;
    const qint64 end = g_pzManual->now + std::max<qint64>(0, std::llround(seconds * 1000.0));
    pzSettleStarts();
    do {
        PZManualClock *clock = g_pzManual.get();
        const qint64 frameEnd = std::min(end, clock->now + 16);
        clock->driver->step(frameEnd - clock->now);
        clock->now = frameEnd;
        // Steps due by now, earliest first; a step may add others or switch the clock off.
        for (;;) {
            clock = g_pzManual.get();
            if (!clock)
                return;
            auto next = std::min_element(clock->waiting.begin(), clock->waiting.end(),
                                         [](const PZWaitingStep &a, const PZWaitingStep &b) {
                                             return a.due != b.due ? a.due < b.due : a.order < b.order;
                                         });
            if (next == clock->waiting.end() || next->due > clock->now)
                break;
            PZWaitingStep step = std::move(*next);
            clock->waiting.erase(next);
            if (!step.hasContext || step.context)
                step.work();
        }
        pzSettleStarts();
    } while (g_pzManual && g_pzManual->now < end);
}
