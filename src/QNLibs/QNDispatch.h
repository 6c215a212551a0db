#pragma once
// Main-thread dispatch: "async on the main queue" and delayed calls, always bound to a context
// object so the call dies with it.

#include <QObject>
#include <functional>

namespace QNDispatch {
bool isMainThread();
// Queues fn on the main thread (also when called there: deferred to the next loop turn).
void async(const QObject *context, std::function<void()> fn);
// Runs fn on the main thread after ms milliseconds.
void after(int ms, const QObject *context, std::function<void()> fn);
} // namespace QNDispatch
