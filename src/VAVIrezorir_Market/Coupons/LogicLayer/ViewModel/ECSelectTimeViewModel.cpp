#include "ECSelectTimeViewModel.h"

#include "QNClock.h"
#include "QNSelectTimerModel.h"
#include "QNString.h"

#include <QDateTime>
#include <QStringList>

namespace {
// The local moment of a wheel's day at the given time; 0 when the parts name no day.
double selectTimeMoment(const QNSelectTimerModel &model, QTime time)
{
    bool yearOk = false;
    bool monthOk = false;
    bool dayOk = false;
    const QDate day(model.year.toInt(&yearOk), model.month.toInt(&monthOk), model.day.toInt(&dayOk));
    if (!yearOk || !monthOk || !dayOk || !day.isValid())
        return 0;
    const QDateTime moment(day, time);
    return moment.isValid() ? double(moment.toMSecsSinceEpoch()) : 0;
}

// The local date of a stamp in ms (fewer than 11 digits: seconds).
QDate selectTimeLocalDay(double timeStamp)
{
    const qint64 whole = qint64(timeStamp);
    const qint64 ms = QString::number(whole).size() >= 11 ? whole : whole * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

double selectTimeStartOf(const QDate &day)
{
    return double(QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch());
}
} // namespace

ECSelectTimeViewModel::ECSelectTimeViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

double ECSelectTimeViewModel::startTimeStampWithModel(const QNSelectTimerModel &model) const
{
    return selectTimeMoment(model, QTime(0, 0, 0));
}

double ECSelectTimeViewModel::expireTimeStampWithModel(const QNSelectTimerModel &model) const
{
    return selectTimeMoment(model, QTime(23, 59, 59));
}

QString ECSelectTimeViewModel::dateStringFromTimeStamp(double timeStamp) const
{
    const QStringList parts = QNString::dateWithTimeInterval(qint64(timeStamp), QStringLiteral("yyyy-MM-dd"))
                                  .split(QLatin1Char('-'));
    if (parts.size() < 3)
        return QString();
    return QStringLiteral("%1年%2月%3日").arg(parts.at(0), parts.at(1), parts.at(2));
}

double ECSelectTimeViewModel::dateFromTimeInterval(double timeStamp) const
{
    return selectTimeStartOf(selectTimeLocalDay(timeStamp));
}

double ECSelectTimeViewModel::dateAfterYear(double timeStamp, qint64 gapYears) const
{
    return selectTimeStartOf(selectTimeLocalDay(timeStamp).addYears(int(gapYears)));
}

double ECSelectTimeViewModel::todayTimeStamp() const
{
    return selectTimeStartOf(QNClock::now().toLocalTime().date());
}

#include "moc_ECSelectTimeViewModel.cpp"
