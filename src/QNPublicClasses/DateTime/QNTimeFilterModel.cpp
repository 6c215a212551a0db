/*
 * Turns quick options into pairs of date texts and finds the button a given range belongs to. The
 * rules keep no state and take today from the caller, so the same arguments give the same answer.
 * Texts are parsed back into QDate before they are compared, and an unreadable one counts as no
 * date.
 */
#include "QNTimeFilterModel.h"

#include "QNModelMapper.h"

namespace {
const QString kTimeFilterFormat = QStringLiteral("yyyy-MM-dd");
}

QList<QNTimeFilterModel> QNTimeFilterModel::modelsFrom(const QVariantList &dictionaries)
{
    QList<QNTimeFilterModel> models;
    for (const QVariant &entry : dictionaries)
        models << QNModelMapper::map<QNTimeFilterModel>(entry.toMap());
    return models;
}

// matchingQuickIndex() relies on this order: today first, yesterday second, the whole month last.
// The keys carry the property names of QNTimeFilterModel, spelling included.
QVariantList QNTimeFilterModel::defaultDataSource()
{
    return {
        QVariantMap{{"title", QStringLiteral("今天")}, {"spanType", 0}, {"spanVaule", 0}},
        QVariantMap{{"title", QStringLiteral("昨天")}, {"spanType", 0}, {"spanVaule", -1}},
        QVariantMap{{"title", QStringLiteral("整月")}, {"spanType", 1}, {"spanVaule", 0}},
    };
}

namespace QNTimeFilterRules {

QString text(const QDate &date)
{
    return date.isValid() ? date.toString(kTimeFilterFormat) : QString();
}

QDate date(const QString &text)
{
    return QDate::fromString(text, kTimeFilterFormat);
}

QNTimeFilterRange quickRange(const QNTimeFilterModel &model, const QDate &today, bool canChooseToday)
{
    QNTimeFilterRange range;
    if (model.spanType == 0) {
        const qint64 v = model.spanVaule;
        // n is how many days back the range starts. For the last 7 days v is -7 and n is 6, as
        // today is one of the seven; -1 gives 1 and 3 gives 3.
        qint64 n = v < -1 ? -v - 1 : (v < 0 ? -v : v);
        if (!canChooseToday)
            ++n;
        // Calendar days, so a day with a clock change still counts as one.
        const QDate start = today.addDays(-n);
        range.start = text(start);
        // Only v below -1 spans several days. With v -7 and today not choosable, n has become 7,
        // so the range runs from 7 days ago to yesterday, still seven days.
        range.end = v < -1 ? text(canChooseToday ? today : today.addDays(-1)) : range.start;
    } else if (model.spanType == 1) {
        range.start = text(QDate(today.year(), today.month(), 1));
        range.end = text(QDate(today.year(), today.month(), today.daysInMonth()));
    }
    return range;
}

qint64 spanDays(const QNTimeFilterRange &range, const QDate &today)
{
    qint64 span = 0;
    for (const QString &side : {range.start, range.end}) {
        const QDate day = date(side);
        if (day.isValid())
            span = qMax(span, day.daysTo(today));
    }
    return span;
}

QNTimeFilterRange completed(QNTimeFilterRange range)
{
    if (range.start.isEmpty())
        range.start = range.end;
    else if (range.end.isEmpty())
        range.end = range.start;
    const QDate start = date(range.start);
    const QDate end = date(range.end);
    // Swaps only when both sides can be read; two empty sides stay empty.
    if (start.isValid() && end.isValid() && start > end)
        std::swap(range.start, range.end);
    return range;
}

int matchingQuickIndex(const QNTimeFilterRange &range, const QDate &today, int count)
{
    const QDate start = date(range.start);
    const QDate end = date(range.end);
    if (!start.isValid() || !end.isValid() || count <= 0)
        return -1;
    const bool sameMonth = start.year() == today.year() && start.month() == today.month()
                           && end.year() == today.year() && end.month() == today.month();
    // The end must be the month's last day even while that lies ahead, just as quickRange() writes
    // it.
    if (sameMonth && start.day() == 1 && end.day() == today.daysInMonth())
        return count - 1;
    if (start == end) {
        if (start == today)
            return 0;
        if (start == today.addDays(-1) && count >= 2)
            return 1;
    }
    return -1;
}

} // namespace QNTimeFilterRules

#include "moc_QNTimeFilterModel.cpp"
