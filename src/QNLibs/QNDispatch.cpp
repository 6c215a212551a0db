#include "QNDispatch.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcDispatch, "qn.dispatch", QtInfoMsg)

namespace QNDispatch {

namespace {

QObject *mainObject()
{
    return QCoreApplication::instance();
}

// Queues `fn` to run on the main thread unless `context` has been destroyed by then.
void queueOnMain(const QObject *context, std::function<void()> fn)
{
    QObject *app = mainObject();
    if (!app) {
        qCWarning(lcDispatch) << "no application object; call dropped";
        return;
    }
    QObject *target = context ? const_cast<QObject *>(context) : app;
    if (target->thread() == app->thread()) {
        // Posted to the context itself: Qt drops the call if the context dies first.
        QMetaObject::invokeMethod(target, std::move(fn), Qt::QueuedConnection);
        return;
    }
    // A context living on another thread would run fn there; run it on the main thread and
    // only check the context is still alive.
    QPointer<QObject> guard(target);
    QMetaObject::invokeMethod(
        app,
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

} // namespace

bool isMainThread()
{
    const QObject *app = mainObject();
    return app && QThread::currentThread() == app->thread();
}

void async(const QObject *context, std::function<void()> fn)
{
    if (fn)
        queueOnMain(context, std::move(fn));
}

void after(int ms, const QObject *context, std::function<void()> fn)
{
    if (!fn)
        return;
    QObject *app = mainObject();
    if (!app) {
        qCWarning(lcDispatch) << "no application object; call dropped";
        return;
    }
    QObject *target = context ? const_cast<QObject *>(context) : app;
    if (isMainThread() && target->thread() == app->thread()) {
        QTimer::singleShot(ms, target, std::move(fn));
        return;
    }
    // Timers belong to the thread that starts them: start this one on the main thread.
    QPointer<QObject> guard(target);
    queueOnMain(context, [ms, guard, app, fn = std::move(fn)]() mutable {
        if (!guard)
            return;
        QObject *receiver = guard->thread() == app->thread() ? guard.data() : app;
        QTimer::singleShot(ms, receiver, [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        });
    });
}

} // namespace QNDispatch
