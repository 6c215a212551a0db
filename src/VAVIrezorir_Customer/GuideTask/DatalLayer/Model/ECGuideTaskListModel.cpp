#include "ECGuideTaskListModel.h"

#include "QNClock.h"

#include <QDateTime>

#include <cmath>

const QString ECGuideTaskListModel::kEndDatePattern = QStringLiteral("yyyy/MM/dd 结束");

void ECGuideTaskListModel::setEndTime(double endTime)
{
    m_endTime = endTime;
    if (!std::isfinite(endTime) || endTime <= 0) {
        // No end was given: "1970/01/01 结束" would be a made-up date.
        timeStr.clear();
        return;
    }
    const double now = double(QNClock::nowMs());
    if (endTime > now && endTime - now < double(kCountdownWindowMs)) {
        isNeedRefreshTime = true;
        timeStr = calcTimeWithTimeInterval(endTime - now);
    } else {
        timeStr = endDateText();
    }
}

qint64 ECGuideTaskListModel::cyclicQuestIdNumber() const
{
    bool ok = false;
    const qint64 id = cyclicQuestId.trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

bool ECGuideTaskListModel::refreshTimeStr()
{
    if (!isNeedRefreshTime)
        return false;
    const double now = double(QNClock::nowMs());
    if (now < m_endTime) {
        timeStr = calcTimeWithTimeInterval(m_endTime - now);
    } else {
        isNeedRefreshTime = false;
        timeStr = endDateText();
    }
    return true;
}

QString ECGuideTaskListModel::calcTimeWithTimeInterval(double remainingMs)
{
    const double seconds = remainingMs / 1000.0;
    const qint64 hours = qint64(seconds / 3600);
    const qint64 minutes = qint64((seconds - 3600.0 * double(hours)) / 60);
    return QStringLiteral("%1时%2分 后结束").arg(hours).arg(minutes);
}

QString ECGuideTaskListModel::getTimeStrWithFormatter(const QString &pattern, double timeMs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(qint64(timeMs), Qt::UTC);
    return utc.toOffsetFromUtc(QNClock::utcOffsetSeconds()).toString(pattern);
}

QString ECGuideTaskListModel::endDateText() const { return getTimeStrWithFormatter(kEndDatePattern, m_endTime); }

#include "moc_ECGuideTaskListModel.cpp"
