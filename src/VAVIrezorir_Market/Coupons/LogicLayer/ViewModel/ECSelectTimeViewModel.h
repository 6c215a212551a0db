#pragma once
// Date conversions of the coupon validity page: a wheel's year, month and day to the first or
// last moment of that day, a stamp to its display text "yyyy年MM月dd日", a stamp's day at 00:00
// and that day some calendar years on. All in the device's time zone, stamps in milliseconds
// since 1970 (a stamp of fewer than 11 digits is read as seconds, as the server may send). No
// state. Main thread.

#include "QNBaseViewModel.h"

#include <QString>

struct QNSelectTimerModel;

class ECSelectTimeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSelectTimeViewModel(QObject *parent = nullptr);

    // The wheel's day at 00:00:00 (0 when the parts name no day).
    double startTimeStampWithModel(const QNSelectTimerModel &model) const;
    // The wheel's day at 23:59:59 (0 when the parts name no day).
    double expireTimeStampWithModel(const QNSelectTimerModel &model) const;
    // "yyyy年MM月dd日" of the stamp's local day; null for a stamp that names no day.
    QString dateStringFromTimeStamp(double timeStamp) const;
    // The stamp's local day at 00:00.
    double dateFromTimeInterval(double timeStamp) const;
    // dateFromTimeInterval of the stamp, `gapYears` calendar years on.
    double dateAfterYear(double timeStamp, qint64 gapYears) const;
    // Today at 00:00, from the app's clock.
    double todayTimeStamp() const;
};
