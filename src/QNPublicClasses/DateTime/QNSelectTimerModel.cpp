/*
 * Converts between picker parts and a time stamp, and finds the first free slot for the sheet.
 */
#include "QNSelectTimerModel.h"

#include "QNClock.h"

namespace {
bool selectTimerEmpty(const QString &text)
{
    return text.isEmpty() || text == QLatin1String("<null>") || text == QLatin1String("null")
           || text == QLatin1String("(null)");
}
} // namespace

double QNSelectTimerModel::timeStamp() const
{
    // Read once, so parts filled in from today belong to one moment. With just hour "8" and minute
    // "30" set, the result is today at 08:30.
    const QDateTime now = QNClock::now().toLocalTime();
    const int y = selectTimerEmpty(year) ? now.date().year() : year.toInt();
    const int mo = selectTimerEmpty(month) ? now.date().month() : month.toInt();
    const int d = selectTimerEmpty(day) ? now.date().day() : day.toInt();
    const int h = selectTimerEmpty(hour) ? now.time().hour() : hour.toInt();
    const int mi = selectTimerEmpty(minute) ? now.time().minute() : minute.toInt();
    const QDateTime moment(QDate(y, mo, d), QTime(h, mi));
    return moment.isValid() ? double(moment.toMSecsSinceEpoch()) : 0.0;
}

void QNSelectTimerModel::setTimeStamp(double timeStamp)
{
    const qint64 whole = qint64(timeStamp);
    // Decides the unit by length: 1700000000 has 10 digits and is taken as seconds, 1700000000000
    // has 13 and is taken as milliseconds.
    const bool millis = QString::number(whole).size() >= 11;
    const QDateTime moment =
        QDateTime::fromMSecsSinceEpoch(millis ? whole : whole * 1000).toLocalTime();
    year = QString::number(moment.date().year());
    month = QString::number(moment.date().month());
    day = QString::number(moment.date().day());
    hour = QString::number(moment.time().hour());
    minute = QString::number(moment.time().minute());
}

void QNDefaultTimerModel::computeFirstSlot(const QDateTime &now, int minuteSpace, int minuteRows)
{
    const int step = minuteSpace > 0 ? minuteSpace : 1;
    firstYMDIndex = 0;
    firstHourIndex = now.time().hour();
    const int m = now.time().minute();
    if (m == 0)
        firstMinuteIndex = 1;
    else
        firstMinuteIndex = (m + step - 1) / step + (m % step == 0 ? 1 : 0);
    // With 4 rows of 15 minutes, 23:50 gives slot 4, which becomes slot 0 of hour 0 on the next
    // day.
    if (firstMinuteIndex >= minuteRows) {
        firstMinuteIndex = 0;
        ++firstHourIndex;
        if (firstHourIndex > 23) {
            firstHourIndex = 0;
            firstYMDIndex = 1;
        }
    }
}
