/*
 * Keeps a day range over a list of month grids and changes it tap by tap. dataHandleWithSection is
 * the state machine: the first tap opens a range, the second completes it in either direction, and
 * a third clears it and opens a new one. A range set from outside goes through the same method as
 * two taps, after its stamps are turned into a section and a cell index. Positions, stamps and the
 * marks on the day cells describe the same selection, so they must change together. prepareData
 * has to fill the list first.
 */
#include "QNCalendarViewModel.h"

#include "QNClock.h"

#include <QDateTime>
#include <QLocale>

namespace {
constexpr qint64 kCalendarDaySeconds = 86400;
// Added to an end day's midnight to get its end stamp, and subtracted again wherever that midnight
// is needed.
constexpr qint64 kCalendarLastSecond = kCalendarDaySeconds - 1;
constexpr qint64 kCalendarMonths = 24;
constexpr qint64 kCalendarCurrentMonthRow = 12;

QDate calendarToday()
{
    return QNClock::now().toLocalTime().date();
}
} // namespace

bool QNCalendarViewModel::isShownDay(qint64 section, qint64 timeStamp) const
{
    // The section is found by month number alone; a day of another year would land on the
    // same day of the wrong month.
    const QNCalendarModelPtr month = monthAt(section);
    const QDate date = QNCalendarHelper::dateOfTimeStamp(double(timeStamp));
    // With today in June 2024, a stamp in June 2025 maps to section 0, which shows June 2023; the
    // year comparison rejects it.
    return month && month->year() == date.year() && month->month() == date.month();
}

QNCalendarViewModel::QNCalendarViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

QNCalendarModelPtr QNCalendarViewModel::monthAt(qint64 section) const
{
    if (section < 0 || section >= dataList().size())
        return nullptr;
    // The cast is unchecked, so the list must hold nothing but QNCalendarModel entries, as
    // prepareData fills it.
    return std::static_pointer_cast<QNCalendarModel>(dataList().at(section));
}

QNCalendarDayModelPtr QNCalendarViewModel::dayAt(qint64 section, qint64 itemIndex) const
{
    const QNCalendarModelPtr month = monthAt(section);
    if (!month || itemIndex < 0 || itemIndex >= month->dayList.size())
        return nullptr;
    return month->dayList.at(itemIndex);
}

void QNCalendarViewModel::prepareData()
{
    const QDate today = calendarToday();
    const int first = today.month();
    const int year = today.year();
    // From the current month a year ago, 24 months on.
    for (qint64 i = 0; i < kCalendarMonths; ++i) {
        // Months counted from January of last year. For June, i = 0 gives 5, June of last year; i
        // = 7 gives 12, January of this year; i = 23 gives 28, May of next year. Entries are
        // appended without clearing, so a second call would add the 24 months again.
        const int index = first - 1 + int(i);
        auto model = std::make_shared<QNCalendarModel>();
        // The year goes first because setMonth builds the grid from it at once.
        model->setYear(year - 1 + index / 12);
        model->setMonth(index % 12 + 1);
        dataList().append(model);
    }
}

qint64 QNCalendarViewModel::getScrollToRowNum() const
{
    return m_hasStart ? m_startSection : kCalendarCurrentMonthRow;
}

void QNCalendarViewModel::markStart(qint64 section, qint64 itemIndex)
{
    // The cell is used without a null check, so callers must pass a position that dayAt has
    // already accepted.
    const QNCalendarDayModelPtr day = dayAt(section, itemIndex);
    m_hasStart = true;
    m_startSection = section;
    m_startItemIndex = itemIndex;
    m_startTimeStamp = qint64(day->timeStamp);
    day->setSelectedType(1);
    day->isStart = true;
}

void QNCalendarViewModel::clearStart()
{
    if (const QNCalendarDayModelPtr day = dayAt(m_startSection, m_startItemIndex)) {
        day->setSelectedType(0);
        day->isStart = false;
    }
    m_hasStart = false;
    // With -1 as position dayAt returns null, so clearing again touches no cell.
    m_startSection = m_startItemIndex = -1;
    m_startTimeStamp = -1;
}

void QNCalendarViewModel::clearEnd()
{
    if (const QNCalendarDayModelPtr day = dayAt(m_endSection, m_endItemIndex)) {
        day->setSelectedType(0);
        day->isEnd = false;
    }
    m_hasEnd = false;
    m_endSection = m_endItemIndex = -1;
    m_endTimeStamp = -1;
}

QList<qint64> QNCalendarViewModel::dataHandleWithSection(qint64 section, qint64 itemIndex)
{
    const QNCalendarDayModelPtr tapped = dayAt(section, itemIndex);
    // Taps reach only day cells; anything else changes nothing.
    if (!tapped || tapped->day == 0)
        return {};
    const qint64 tappedRow = section;

    if (!m_hasStart && !m_hasEnd) {
        markStart(section, itemIndex);
        return {tappedRow};
    }
    if (m_hasStart && !m_hasEnd) {
        // Equality counts as an end, so tapping the start day again completes a one-day range.
        if (qint64(tapped->timeStamp) >= m_startTimeStamp) {
            m_hasEnd = true;
            m_endSection = section;
            m_endItemIndex = itemIndex;
            m_endTimeStamp = qint64(tapped->timeStamp) + kCalendarLastSecond;
            tapped->setSelectedType(1);
            tapped->isEnd = true;
            if (section == m_startSection && itemIndex == m_startItemIndex)
                tapped->isStart = false; // a one-day range shows only the end mark
        } else {
            // Tapped before the start: the old start becomes the end.
            const QNCalendarDayModelPtr oldStart = dayAt(m_startSection, m_startItemIndex);
            oldStart->isStart = false;
            oldStart->isEnd = true;
            // The old start's position and stamp must be copied to the end before markStart
            // overwrites them. Its cell keeps selected type 1, which serves both ends.
            m_hasEnd = true;
            m_endSection = m_startSection;
            m_endItemIndex = m_startItemIndex;
            m_endTimeStamp = m_startTimeStamp + kCalendarLastSecond;
            markStart(section, itemIndex);
        }
        return setIncludeStatus(true);
    }
    if (m_hasStart && m_hasEnd) {
        // The days between are unmarked while both ends are still known; after the two clears
        // setIncludeStatus would return without touching a cell. The new start is marked last,
        // because the tapped day may be an old end whose marks are being wiped. Its month can
        // appear twice in the returned rows.
        QList<qint64> rows = setIncludeStatus(false);
        clearStart();
        clearEnd();
        markStart(section, itemIndex);
        rows.append(tappedRow);
        return rows;
    }
    return {};
}

QList<qint64> QNCalendarViewModel::setIncludeStatus(bool include)
{
    const qint64 type = include ? 2 : 0;
    const double start = double(m_startTimeStamp);
    const double endMidnight = double(m_endTimeStamp - kCalendarLastSecond);
    QList<qint64> rows;
    if (m_startSection < 0 || m_endSection < 0)
        return rows;
    for (qint64 s = m_startSection; s <= m_endSection; ++s) {
        const QNCalendarModelPtr month = monthAt(s);
        if (!month)
            continue;
        for (const QNCalendarDayModelPtr &day : month->dayList) {
            if (day->day == 0)
                continue;
            // Stamps matter only in the first and last month; every day of a month in between
            // qualifies. The strict comparisons leave both ends at type 1: from 30 January to 2
            // February, 31 January and 1 February get type 2.
            const bool afterStart = s != m_startSection || day->timeStamp > start;
            const bool beforeEnd = s != m_endSection || day->timeStamp < endMidnight;
            if (afterStart && beforeEnd)
                day->setSelectedType(type);
        }
        rows.append(s);
    }
    return rows;
}

bool QNCalendarViewModel::isResetDataListWithStartTimeStamp(qint64 startTimeStamp, qint64 endTimeStamp)
{
    if (dataList().isEmpty())
        return false;
    // The caller's end is compared as a midnight, so the stored last second is taken back to the
    // start of its day first.
    if (startTimeStamp == m_startTimeStamp && endTimeStamp == m_endTimeStamp - kCalendarLastSecond)
        return false;
    if (m_hasStart && m_hasEnd)
        setIncludeStatus(false);
    if (m_hasStart)
        clearStart();
    if (m_hasEnd)
        clearEnd();
    if (startTimeStamp > 0 && endTimeStamp > 0) {
        // A day outside the 24 months has no cell: the selection then stays cleared.
        const qint64 startSection = getSectionWithTimeStamp(double(startTimeStamp));
        const qint64 endSection = getSectionWithTimeStamp(double(endTimeStamp));
        const qint64 startItem = getItemIndexWithTimeStamp(double(startTimeStamp));
        const qint64 endItem = getItemIndexWithTimeStamp(double(endTimeStamp));
        if (isShownDay(startSection, startTimeStamp) && isShownDay(endSection, endTimeStamp)
            && dayAt(startSection, startItem) && dayAt(endSection, endItem)) {
            // Replayed as two taps on a cleared selection, so days given in reverse order are
            // swapped and equal days make a one-day range.
            dataHandleWithSection(startSection, startItem);
            dataHandleWithSection(endSection, endItem);
        }
    }
    return true;
}

qint64 QNCalendarViewModel::gapToTappedDay(qint64 section, qint64 itemIndex) const
{
    if (m_startTimeStamp == -1 || !m_hasStart || m_hasEnd)
        return -1;
    const QNCalendarDayModelPtr tapped = dayAt(section, itemIndex);
    if (!tapped || tapped->day == 0)
        return -1;
    const QString start = getTimeStr(double(m_startTimeStamp));
    const QString end = getTimeStr(double(qint64(tapped->timeStamp + double(kCalendarLastSecond))));
    // The sign is dropped, so a tap three days before the start gives 3, just like one three days
    // after it.
    return qAbs(compareDate(start, end));
}

bool QNCalendarViewModel::beyondMaxDays(qint64 section, qint64 itemIndex) const
{
    if (maxDays < 0)
        return false;
    const qint64 gap = gapToTappedDay(section, itemIndex);
    // The gap leaves out one of the two end days, hence >=. With maxDays 7 and a start on the 1st,
    // the 7th has gap 6 and passes, while the 8th has gap 7 and does not.
    return gap >= 0 && gap >= maxDays;
}

void QNCalendarViewModel::checkSelectionDay(qint64 section, qint64 itemIndex,
                                            const std::function<void(qint64)> &checkResultBlock) const
{
    qint64 result = 0;
    if (maxDays >= 0) {
        const qint64 gap = gapToTappedDay(section, itemIndex);
        if (gap >= 0) {
            if (gap >= maxDays)
                result = 2;
            else if (gap < minDays)
                result = 1;
        }
    }
    if (checkResultBlock)
        checkResultBlock(result);
}

qint64 QNCalendarViewModel::compareDate(const QString &startStr, const QString &endStr)
{
    const QString pattern = QStringLiteral("yyyy/MM/dd");
    const QDate start = QDate::fromString(startStr, pattern);
    const QDate end = QDate::fromString(endStr, pattern);
    if (!start.isValid() || !end.isValid())
        return 0;
    return start.daysTo(end);
}

qint64 QNCalendarViewModel::getSectionWithTimeStamp(double timeStamp) const
{
    const QDate date = QNCalendarHelper::dateOfTimeStamp(timeStamp);
    const QDate today = calendarToday();
    const qint64 m = date.month();
    const qint64 y = date.year();
    const qint64 M = today.month();
    const qint64 Y = today.year();
    // With today in June 2024: September 2024 gives 12 + 3 = 15 and September 2023 gives 3; March
    // 2024 gives 12 - 3 = 9 and March 2025 gives 24 - 3 = 21. Years outside the window are not
    // noticed here, so callers must check the result with isShownDay.
    if (m > M)
        return (y == Y ? 12 : 0) + (m - M);
    if (m < M)
        return (y == Y ? 12 : 24) - (M - m);
    return y == Y ? 12 : 0;
}

qint64 QNCalendarViewModel::getItemIndexWithTimeStamp(double timeStamp) const
{
    const QDate date = QNCalendarHelper::dateOfTimeStamp(timeStamp);
    // Skips the filler cells: in a month starting on Wednesday (3), the 1st is at index 3 and the
    // 15th at 17.
    return date.day() + QNCalendarHelper::convertDateToFirstWeekDay(date) - 1;
}

QString QNCalendarViewModel::getDateStr() const
{
    const QString start = getTimeStr(double(m_startTimeStamp));
    const QString end = getTimeStr(double(m_endTimeStamp));
    if (start == end)
        return start;
    return start + QLatin1Char('-') + end;
}

QString QNCalendarViewModel::getTimeStr(double timeStamp)
{
    // compareDate parses this text, so both patterns must stay equal; otherwise parsing fails and
    // each gap reads as 0.
    return QNCalendarHelper::dateOfTimeStamp(timeStamp).toString(QStringLiteral("yyyy/MM/dd"));
}

#include "moc_QNCalendarViewModel.cpp"
