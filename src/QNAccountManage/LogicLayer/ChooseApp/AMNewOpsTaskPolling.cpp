#include "AMNewOpsTaskPolling.h"

#include "QNModelMapper.h"

#include <QTimer>

namespace AMNewOpsTaskPolling {
namespace {
DelayScheduler &held()
{
    static DelayScheduler scheduler;
    return scheduler;
}

void timerSchedule(int ms, QObject *context, std::function<void()> call)
{
    QTimer::singleShot(ms, context, std::move(call));
}
} // namespace

void setDelayScheduler(DelayScheduler scheduler)
{
    held() = std::move(scheduler);
}

DelayScheduler delayScheduler()
{
    return held() ? held() : DelayScheduler(timerSchedule);
}

qint64 integerValue(const QJsonValue &value)
{
    if (value.isDouble())
        return qint64(value.toDouble());
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isString()) {
        bool ok = false;
        const QString text = value.toString().trimmed();
        const qint64 number = text.toLongLong(&ok);
        if (ok)
            return number;
        const double fraction = text.toDouble(&ok);
        return ok ? qint64(fraction) : 0;
    }
    return 0;
}

qint64 countFromCreation(const QJsonObject &data)
{
    const QJsonValue count = data.value(QStringLiteral("count"));
    if (count.isNull())
        return kDefaultStatusCount;
    if (count.isUndefined())
        return 0;
    return integerValue(count);
}

QString taskIdFromCreation(const QJsonObject &data)
{
    const QJsonValue taskId = data.value(QStringLiteral("taskId"));
    return QNModelMapper::textOf(taskId);
}
} // namespace AMNewOpsTaskPolling
