#include "QNStorageFailure.h"

#include "QNClock.h"
#include "QNDispatch.h"
#include "QNNotificationCenter.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <limits>

namespace {

struct State
{
    QMutex mutex;
    // When the user was last told (by the notice or by a page); none yet: far in the past.
    qint64 lastToldMs = std::numeric_limits<qint64>::min() / 2;
    // When each file's failure was last logged.
    QHash<QString, qint64> loggedMs;
};

State &state()
{
    static State instance;
    return instance;
}

bool quietSince(qint64 thenMs, qint64 nowMs) { return nowMs - thenMs < QNStorageFailure::kQuietMs; }

} // namespace

void QNStorageFailure::report(const char *what, const QString &path)
{
    const QString kind = QString::fromLatin1(what);
    {
        State &s = state();
        const qint64 now = QNClock::nowMs();
        QMutexLocker lock(&s.mutex);
        const auto logged = s.loggedMs.constFind(path);
        if (logged == s.loggedMs.constEnd() || !quietSince(*logged, now)) {
            s.loggedMs.insert(path, now);
            qWarning().noquote() << QStringLiteral("数据未能写入（%1）：%2").arg(kind, path);
        }
    }
    // Decided on the main thread, after the writer's caller had its chance to tell the user.
    QNDispatch::async(nullptr, [kind, path] {
        State &s = state();
        const qint64 now = QNClock::nowMs();
        {
            QMutexLocker lock(&s.mutex);
            if (quietSince(s.lastToldMs, now))
                return;
            s.lastToldMs = now;
        }
        QNNotificationCenter::defaultCenter().postNotificationName(
            QString::fromLatin1(kNotificationName), QVariant(),
            {{QString::fromLatin1(kWhatKey), kind}, {QString::fromLatin1(kPathKey), path}});
    });
}

void QNStorageFailure::toldByPage()
{
    State &s = state();
    const qint64 now = QNClock::nowMs();
    QMutexLocker lock(&s.mutex);
    s.lastToldMs = now;
}

void QNStorageFailure::resetForTesting()
{
    State &s = state();
    QMutexLocker lock(&s.mutex);
    s.lastToldMs = std::numeric_limits<qint64>::min() / 2;
    s.loggedMs.clear();
}
