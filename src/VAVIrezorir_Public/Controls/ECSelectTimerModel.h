#pragma once
// What the date and time wheel pop-up hands back: the chosen parts as the wheels show them
// (two-digit parts with leading zeros) and the display text of the choice. A value type.

#include <QDateTime>
#include <QString>

struct ECSelectTimerModel
{
    QString year;
    QString month;
    QString day;
    QString hour;
    QString minute;
    QString week; // never filled by the pop-up
    QDateTime selectedDate;
    QString outputTime;
};
