#pragma once
// One quick option of the time-range filter and the filter's day rules: the range a quick
// option stands for, how many days before today a chosen range reaches, the order and the
// missing side of a chosen range, and which quick option a range matches. Dates are
// "yyyy-MM-dd" texts compared as calendar days. Any thread.

#include "QNBaseModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantMap>

struct QNTimeFilterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 spanType MEMBER spanType)
    Q_PROPERTY(qint64 spanVaule MEMBER spanVaule)

public:
    QString title;
    // 0 days counted back from today, 1 the current month; any other value: no dates.
    qint64 spanType = 0;
    // Type 0: 0 today, -1 yesterday, -n the last n days up to today, n > 0 the day n days ago.
    qint64 spanVaule = 0;

    bool operator==(const QNTimeFilterModel &) const = default;

    static QList<QNTimeFilterModel> modelsFrom(const QVariantList &dictionaries);
    static QVariantList defaultDataSource();
};

struct QNTimeFilterRange
{
    QString start;
    QString end;
    bool operator==(const QNTimeFilterRange &) const = default;
};

namespace QNTimeFilterRules {
QString text(const QDate &date);
// Null for anything but a valid "yyyy-MM-dd" day.
QDate date(const QString &text);
// The range of a quick option on `today`; with `canChooseToday` false it ends a day earlier.
QNTimeFilterRange quickRange(const QNTimeFilterModel &model, const QDate &today, bool canChooseToday);
// How many days before today the earliest present date lies (0 when none lies before today).
qint64 spanDays(const QNTimeFilterRange &range, const QDate &today);
// A missing side takes the other; a start after the end swaps them.
QNTimeFilterRange completed(QNTimeFilterRange range);
// The quick button (by index among `count`) the range matches: the last for this whole month,
// 0 for today alone, 1 for yesterday alone; -1 for none.
int matchingQuickIndex(const QNTimeFilterRange &range, const QDate &today, int count);
} // namespace QNTimeFilterRules
