/*
 * Turns a task's end time into the text its row shows, with QNClock giving both the current time
 * and the UTC offset. setEndTime() chooses between countdown and date; refreshTimeStr() then moves
 * a countdown on at each call until the end passes. Both write through the same two helpers, so
 * the text has one form whichever of them set it.
 */
#include "ECGuideTaskListModel.h"

#include "QNClock.h"

#include <QDateTime>

#include <cmath>
#include <iterator>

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
    // Strict at both ends: an end exactly 24 hours ahead shows its date, as does one already
    // reached.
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
    // Overflow fails the conversion too: "12a" and "9223372036854775808" both give 0, while " 42 "
    // gives 42.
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
    // For 5430000 ms, 5430 s gives 1 hour, and the 1830 s left give 30 minutes: "1时30分 后结束".
    const qint64 hours = qint64(seconds / 3600);
    const qint64 minutes = qint64((seconds - 3600.0 * double(hours)) / 60);
    // The direct path below writes at most two digits per number, so its longest text is 10
    // characters and fits the buffer of 12.
    if (hours < 0 || hours > 99 || minutes < 0 || minutes > 59)
        return QStringLiteral("%1时%2分 后结束").arg(hours).arg(minutes);
    // A countdown row recomputes this every minute and every page maps a third of its rows
    // through it: the digits are written directly.
    char16_t text[12];
    qsizetype size = 0;
    const auto digits = [&](qint64 value) {
        if (value >= 10)
            text[size++] = char16_t(u'0' + value / 10);
        text[size++] = char16_t(u'0' + value % 10);
    };
    digits(hours);
    text[size++] = u'时';
    digits(minutes);
    // The range covers the literal's terminating zero as well, which the test leaves out.
    for (const char16_t c : u"分 后结束")
        if (c)
            text[size++] = c;
    return QString(reinterpret_cast<const QChar *>(text), size);
}

QString ECGuideTaskListModel::getTimeStrWithFormatter(const QString &pattern, double timeMs)
{
    const QDateTime utc = QDateTime::fromMSecsSinceEpoch(qint64(timeMs), Qt::UTC);
    return utc.toOffsetFromUtc(QNClock::utcOffsetSeconds()).toString(pattern);
}

QString ECGuideTaskListModel::endDateText() const
{
    // Every row of a page works its end date out: the date's digits are written directly
    // rather than through a date-time pattern, for the years whose "yyyy" is four digits.
    constexpr qint64 kDayMs = 86400000;
    constexpr qint64 kUnixEpochJulianDay = 2440588;
    constexpr double kEndOfYear9999Ms = 253402300800000.0;
    if (!(m_endTime < kEndOfYear9999Ms))
        return getTimeStrWithFormatter(kEndDatePattern, m_endTime);
    const qint64 localMs = qint64(m_endTime) + qint64(QNClock::utcOffsetSeconds()) * 1000;
    // Rounds down, where plain division would round towards zero. An end at 3600000 with an offset
    // of -5 hours is -14400000 locally: day -1, 1969/12/31, not day 0.
    const qint64 day = localMs >= 0 ? localMs / kDayMs : (localMs - kDayMs + 1) / kDayMs;
    const QDate date = QDate::fromJulianDay(day + kUnixEpochJulianDay);
    // The offset can still carry a time below the bound above into the year 10000.
    if (!date.isValid() || date.year() < 1000 || date.year() > 9999)
        return getTimeStrWithFormatter(kEndDatePattern, m_endTime);
    char16_t text[] = u"0000/00/00 结束";
    const auto put = [&text](int at, int digits, int value) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = char16_t(u'0' + value % 10);
    };
    put(0, 4, date.year());
    put(5, 2, date.month());
    put(8, 2, date.day());
    return QString(reinterpret_cast<const QChar *>(text), qsizetype(std::size(text)) - 1);
}

#include "moc_ECGuideTaskListModel.cpp"
