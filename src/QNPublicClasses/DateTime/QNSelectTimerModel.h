#pragma once
// One pick of the time picker sheet: its parts as row texts (or plain numbers after
// setTimeStamp), the picked date of the date-time mode and the display text. The time stamp is
// read from the parts in local time, an empty part standing for that part of today. Plus the
// state of the sheet's day window: where its first free slot is and what was picked.

#include <QDateTime>
#include <QString>

struct QNSelectTimerModel
{
    QString year;
    QString month;
    QString day;
    QString hour;
    QString minute;
    QString week; // not filled by the sheet
    QDateTime selectedDate;
    QString outputTime;

    // Milliseconds since 1970 of the parts in local time; 0 when they name no moment.
    double timeStamp() const;
    // Seconds, or milliseconds when the whole number has 11 or more digits.
    void setTimeStamp(double timeStamp);
};

struct QNDefaultTimerModel
{
    qint64 firstYMDIndex = 0;
    qint64 firstHourIndex = 0;
    qint64 firstMinuteIndex = 0;
    qint64 selectedHourIndex = 0;
    qint64 selectedMinuteIndex = 0;
    bool hasUsedFirstHourIndex = false;
    bool hasUsedFirstMinuteIndex = false;
    bool ymdAvailable = false;
    bool hourAvailable = false;

    // The first minute slot strictly after `now`'s minute, for `minuteSpace` and the number of
    // minute rows; rolls over into the next hour and day.
    void computeFirstSlot(const QDateTime &now, int minuteSpace, int minuteRows);
};
