/*
 * Checks the QNDate calendar helpers against worked local dates, from single date parts, month
 * lengths and week numbers to arithmetic, parsing and texts relative to the current time. The
 * _data slots supply rows that the test of the same name reads with QFETCH. Two pieces of
 * process-wide state are involved: the QNClock time, which is reset after each test, and the
 * default QLocale, which the week test replaces and restores. A test that depends on the current
 * time has to fix the clock before it calls QNDate.
 */
#include "QNTestMain.h"
#include <QScopeGuard>
#include <QTest>

#include "QNClock.h"
#include "QNDate.h"

namespace {
// Builds times in the machine's local zone, the same zone the expected values are written in.
// Omitted parts are zero, so a date alone means midnight.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
} // namespace

class tst_QNDateFunctions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after each test and each table row, also after a failure, so a fixed clock
    // cannot leak into the next one.
    void cleanup() { QNClock::reset(); }

    void components();
    void leapYears_data();
    void leapYears();
    void monthBoundaries_data();
    void monthBoundaries();
    void daysInMonth_data();
    void daysInMonth();
    void weeks_data();
    void weeks();
    void weekdayNames_data();
    void weekdayNames();
    void monthNames_data();
    void monthNames();
    void arithmetic();
    void offsets();
    void formatAndParse_data();
    void formatAndParse();
    void parseRejectsOtherLayouts_data();
    void parseRejectsOtherLayouts();
    void dateToTimestamp();
    void relativeToNow();
    void timeInfo_data();
    void timeInfo();
};

// The parts come back unsigned; the u suffixes give both sides of QCOMPARE the same type.
void tst_QNDateFunctions::components()
{
    const QDateTime d = local(2023, 5, 7, 9, 8, 7);
    QCOMPARE(QNDate::year(d), 2023u);
    QCOMPARE(QNDate::month(d), 5u);
    QCOMPARE(QNDate::day(d), 7u);
    QCOMPARE(QNDate::hour(d), 9u);
    QCOMPARE(QNDate::minute(d), 8u);
    QCOMPARE(QNDate::second(d), 7u);
    QCOMPARE(QNDate::formatYMD(d), QString("2023-05-07"));
    // Month and day are padded to two digits, but a year below 1000 is not padded to four.
    QCOMPARE(QNDate::formatYMD(local(999, 1, 2)), QString("999-01-02"));
    QCOMPARE(QNDate::ymdFormat(), QString("yyyy-MM-dd"));
    QCOMPARE(QNDate::hmsFormat(), QString("HH:mm:ss"));
    QCOMPARE(QNDate::ymdHmsFormat(), QString("yyyy-MM-dd HH:mm:ss"));
}

// 1900 and 2000 are the century cases: a year divisible by 100 is a leap year only if 400 divides
// it too.
void tst_QNDateFunctions::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("2024") << 2024 << true;
    QTest::newRow("2023") << 2023 << false;
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("2000") << 2000 << true;
}

void tst_QNDateFunctions::leapYears()
{
    QFETCH(int, year);
    QFETCH(bool, leap);
    const QDateTime d = local(year, 6, 1);
    QCOMPARE(QNDate::isLeapYear(d), leap);
    QCOMPARE(QNDate::daysInYear(d), leap ? 366u : 365u);
    QCOMPARE(QNDate::daysInMonth(d, 2), leap ? 29u : 28u);
}

// Both month ends keep the time of day: 15 February 2024 08:00 gives the 1st and the 29th at
// 08:00, not at midnight.
void tst_QNDateFunctions::monthBoundaries_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("last");
    QTest::newRow("31 March") << local(2023, 3, 31, 10, 15) << local(2023, 3, 1, 10, 15)
                              << local(2023, 3, 31, 10, 15);
    QTest::newRow("February of a leap year") << local(2024, 2, 15, 8) << local(2024, 2, 1, 8)
                                             << local(2024, 2, 29, 8);
    QTest::newRow("February 2023") << local(2023, 2, 1) << local(2023, 2, 1) << local(2023, 2, 28);
    QTest::newRow("December") << local(2023, 12, 9) << local(2023, 12, 1) << local(2023, 12, 31);
}

void tst_QNDateFunctions::monthBoundaries()
{
    QFETCH(QDateTime, date);
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, last);
    QCOMPARE(QNDate::begindayOfMonth(date), first);
    QCOMPARE(QNDate::lastdayOfMonth(date), last);
    QCOMPARE(QNDate::daysInMonth(date), uint(last.date().day()));
}

void tst_QNDateFunctions::daysInMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<uint>("days");
    QTest::newRow("2000 Feb") << 2000 << 2 << 29u;
    QTest::newRow("2024 Feb") << 2024 << 2 << 29u;
    QTest::newRow("1900 Feb") << 1900 << 2 << 28u;
    QTest::newRow("2023 Feb") << 2023 << 2 << 28u;
    QTest::newRow("January") << 2023 << 1 << 31u;
    QTest::newRow("August") << 2023 << 8 << 31u;
    QTest::newRow("April") << 2023 << 4 << 30u;
    // A month outside 1 to 12 is not reported as an error. 0 and 13 both yield 30, so a caller
    // cannot recognise a bad month from the result.
    QTest::newRow("month 0") << 2023 << 0 << 30u;
    QTest::newRow("month 13") << 2023 << 13 << 30u;
}

void tst_QNDateFunctions::daysInMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(uint, days);
    // The month number wins over the date's own month; only its year counts.
    QCOMPARE(QNDate::daysInMonth(local(year, 7, 15), month), days);
}

// weekOfYear follows the locale's first weekday and first-week rule, while weeksOfMonth counts the
// calendar weeks a month touches, whole or partial. February 2021 runs from Monday the 1st to
// Sunday the 28th: four Monday weeks, but five Sunday weeks, as the 28th opens a new one.
void tst_QNDateFunctions::weeks_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<uint>("weekOfYear");
    QTest::addColumn<uint>("weeksOfMonth");
    // A calendar of Monday weeks whose first week holds four days of the year.
    QTest::newRow("de: Feb 2021 starts on Monday") << "de_DE" << QDate(2021, 2, 10) << 6u << 4u;
    QTest::newRow("de: March 2024") << "de_DE" << QDate(2024, 3, 31) << 13u << 5u;
    // Its last days fall in week 1 of the next year; the count still holds.
    QTest::newRow("de: December 2024") << "de_DE" << QDate(2024, 12, 1) << 48u << 6u;
    QTest::newRow("de: 30 December 2024") << "de_DE" << QDate(2024, 12, 30) << 1u << 6u;
    // Only three days of this week, Friday to Sunday, lie in 2021. That is fewer than four, so the
    // week still belongs to 2020 as number 53.
    QTest::newRow("de: 1 January 2021, last week of 2020") << "de_DE" << QDate(2021, 1, 1) << 53u << 5u;
    QTest::newRow("de: 1 January 2024") << "de_DE" << QDate(2024, 1, 1) << 1u << 5u;
    // The Chinese calendar's weeks begin on Sunday and its first week is the one of 1 January.
    QTest::newRow("zh: Feb 2021 touches five Sunday weeks") << "zh_CN" << QDate(2021, 2, 10) << 7u << 5u;
    QTest::newRow("zh: 29 December 2024 is in week 1") << "zh_CN" << QDate(2024, 12, 29) << 1u << 5u;
    QTest::newRow("zh: 28 December 2024") << "zh_CN" << QDate(2024, 12, 28) << 52u << 5u;
    // In Sunday weeks January 2021 splits into 1-2, 3-9, 10-16, 17-23, 24-30 and 31, which makes
    // six.
    QTest::newRow("zh: 1 January 2021 (a Friday)") << "zh_CN" << QDate(2021, 1, 1) << 1u << 6u;
    QTest::newRow("us: 1 January 2023 (a Sunday)") << "en_US" << QDate(2023, 1, 1) << 1u << 5u;
    QTest::newRow("us: 7 January 2023") << "en_US" << QDate(2023, 1, 7) << 1u << 5u;
    QTest::newRow("us: 8 January 2023") << "en_US" << QDate(2023, 1, 8) << 2u << 5u;
}

void tst_QNDateFunctions::weeks()
{
    QFETCH(QString, locale);
    QFETCH(QDate, date);
    QFETCH(uint, weekOfYear);
    QFETCH(uint, weeksOfMonth);
    // A default-constructed QLocale captures the current default, so it has to be taken before
    // setDefault changes it.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // QCOMPARE returns early on failure. The guard restores the locale on that path too, so later
    // tests do not run under the wrong one.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    const QDateTime d(date, QTime(12, 0));
    QCOMPARE(QNDate::weekOfYear(d), weekOfYear);
    QCOMPARE(QNDate::weeksOfMonth(d), weeksOfMonth);
}

// Weekdays count from Sunday = 1 to Saturday = 7, unlike QDate::dayOfWeek, where Monday is 1 and
// Sunday 7. An invalid date gives 0 and an empty name.
void tst_QNDateFunctions::weekdayNames_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("name");
    QTest::newRow("Sunday") << local(2024, 3, 31) << 1 << "星期天";
    QTest::newRow("Monday") << local(2024, 4, 1) << 2 << "星期一";
    QTest::newRow("Saturday") << local(2024, 4, 6, 23, 59) << 7 << "星期六";
    QTest::newRow("no date") << QDateTime() << 0 << "";
}

void tst_QNDateFunctions::weekdayNames()
{
    QFETCH(QDateTime, date);
    QFETCH(int, weekday);
    QFETCH(QString, name);
    QCOMPARE(QNDate::weekday(date), weekday);
    QCOMPARE(QNDate::dayFromWeekday(date), name);
}

void tst_QNDateFunctions::monthNames_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "January";
    QTest::newRow("12") << 12 << "December";
    // Numbers outside 1 to 12 give an empty name; they do not wrap round to December or January.
    QTest::newRow("0") << 0 << "";
    QTest::newRow("13") << 13 << "";
}

void tst_QNDateFunctions::monthNames()
{
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(QNDate::monthWithMonthNumber(month), name);
}

// Month steps clamp to the last day of the target month: 31 January 2024 plus one month is 29
// February, and two months back is 30 November. Day steps run across month and year ends, so 31
// days back is 31 December.
void tst_QNDateFunctions::arithmetic()
{
    const QDateTime d = local(2024, 1, 31, 10);
    QCOMPARE(QNDate::dateAfterDate(d, 1), local(2024, 2, 1, 10));
    QCOMPARE(QNDate::dateAfterDay(d, -31), local(2023, 12, 31, 10));
    QCOMPARE(QNDate::dateAfterDateMonth(d, 1), local(2024, 2, 29, 10));
    QCOMPARE(QNDate::dateAfterMonth(d, -2), local(2023, 11, 30, 10));
    QCOMPARE(QNDate::dateByAddingDays(d, 2), d.addSecs(2 * 86400));
    QVERIFY(QNDate::isSameDay(local(2024, 1, 31, 0), local(2024, 1, 31, 23, 59, 59)));
    QVERIFY(!QNDate::isSameDay(local(2024, 1, 31), local(2023, 1, 31)));
    // Two invalid dates are not the same day, even though neither differs from the other.
    QVERIFY(!QNDate::isSameDay(QDateTime(), QDateTime()));
}

// These take the offset first and an optional date. A missing date and an invalid one both give
// nullopt. Years clamp like months: 29 February 2024 plus one year is 28 February 2025.
void tst_QNDateFunctions::offsets()
{
    const QDateTime march31 = local(2023, 3, 31, 9);
    QCOMPARE(QNDate::offsetMonths(-1, march31), std::optional<QDateTime>(local(2023, 2, 28, 9)));
    QCOMPARE(QNDate::offsetYears(1, local(2024, 2, 29)), std::optional<QDateTime>(local(2025, 2, 28)));
    QCOMPARE(QNDate::offsetDays(-31, march31), std::optional<QDateTime>(local(2023, 2, 28, 9)));
    QCOMPARE(QNDate::offsetHours(15, march31), std::optional<QDateTime>(march31.addSecs(15 * 3600)));
    QVERIFY(!QNDate::offsetDays(1, std::nullopt).has_value());
    QVERIFY(!QNDate::offsetYears(1, QDateTime()).has_value());
    QVERIFY(!QNDate::offsetMonths(1, std::nullopt).has_value());
    QVERIFY(!QNDate::offsetHours(1, std::nullopt).has_value());
}

// Parts that the format lacks parse as zero, so "2023-05-07" becomes midnight. Characters that are
// not format letters, such as 年, are matched literally.
void tst_QNDateFunctions::formatAndParse_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("date");
    QTest::newRow("date-time") << QNDate::ymdHmsFormat() << "2024-01-31 08:05:09"
                               << local(2024, 1, 31, 8, 5, 9);
    QTest::newRow("date") << QNDate::ymdFormat() << "2023-05-07" << local(2023, 5, 7);
    QTest::newRow("dotted") << "yyyy.MM.dd HH:mm" << "2023.12.01 23:59" << local(2023, 12, 1, 23, 59);
    QTest::newRow("chinese literals") << "yyyy年MM月dd日" << "2023年05月07日" << local(2023, 5, 7);
}

void tst_QNDateFunctions::formatAndParse()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QDateTime, date);
    QCOMPARE(QNDate::stringWithDate(date, format), text);
    QCOMPARE(QNDate::stringWithFormat(date, format), text);
    QCOMPARE(QNDate::dateWithString(text, format), std::optional<QDateTime>(date));
}

// The whole text has to fit the format. A trailing time is not ignored under a date-only format,
// and 30 February is refused, not rolled into March.
void tst_QNDateFunctions::parseRejectsOtherLayouts_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::newRow("slashes") << "yyyy-MM-dd" << "2024/01/31";
    QTest::newRow("date-time for date") << "yyyy-MM-dd" << "2024-01-31 08:00:00";
    QTest::newRow("impossible day") << "yyyy-MM-dd" << "2023-02-30";
    QTest::newRow("empty") << "yyyy-MM-dd" << "";
}

void tst_QNDateFunctions::parseRejectsOtherLayouts()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QVERIFY(!QNDate::dateWithString(text, format).has_value());
}

// Timestamps are milliseconds since the epoch as decimal text: 1500 ms stays "1500" and is not cut
// to whole seconds.
void tst_QNDateFunctions::dateToTimestamp()
{
    QCOMPARE(QNDate::dateToTimestamp(QDateTime::fromMSecsSinceEpoch(1500, Qt::UTC)),
             QString("1500"));
    QCOMPARE(QNDate::dateToTimestamp(QDateTime::fromMSecsSinceEpoch(1706659500123)),
             QString("1706659500123"));
}

// With now fixed at 5 April 2024 12:00, daysAgo counts complete days: 3 April 13:00 is 47 hours
// back and gives 1, 11:00 is 49 hours back and gives 2. isToday compares calendar days instead.
void tst_QNDateFunctions::relativeToNow()
{
    QNClock::setFixed(local(2024, 4, 5, 12).toMSecsSinceEpoch());

    QCOMPARE(QNDate::daysAgo(local(2024, 4, 3, 13)), 1u); // not yet two whole days
    QCOMPARE(QNDate::daysAgo(local(2024, 4, 3, 11)), 2u);
    QCOMPARE(QNDate::daysAgo(local(2024, 4, 5, 1)), 0u);
    // The result is unsigned, so a future date has to be held at 0; a negative difference would
    // wrap to a huge number.
    QCOMPARE(QNDate::daysAgo(local(2024, 4, 9)), 0u); // future
    QCOMPARE(QNDate::daysAgo(local(2023, 4, 5, 12)), 366u);

    QVERIFY(QNDate::isToday(local(2024, 4, 5, 0, 0, 1)));
    QVERIFY(QNDate::isToday(local(2024, 4, 5, 23, 59)));
    QVERIFY(!QNDate::isToday(local(2024, 4, 4, 23, 59))); // within a day, but yesterday
    QVERIFY(!QNDate::isToday(local(2024, 3, 5, 12)));     // same day of month, a month ago
    QVERIFY(!QNDate::isToday(QDateTime()));
}

// The unit grows with the distance: minutes, hours, 昨天 (yesterday), days, months, years. Hours are
// rounded with halves going to the even number, so 90 minutes (1.5) and 150 minutes (2.5) both
// read as 2 hours.
void tst_QNDateFunctions::timeInfo_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("expected");

    const QDateTime apr5 = local(2024, 4, 5, 12);
    QTest::newRow("59 minutes") << apr5 << "2024-04-05 11:01:00" << "59分钟前";
    QTest::newRow("20 seconds") << apr5 << "2024-04-05 11:59:40" << "0分钟前";
    QTest::newRow("future") << apr5 << "2024-04-05 12:30:00" << "1分钟前";
    QTest::newRow("90 minutes") << apr5 << "2024-04-05 10:30:00" << "2小时前";
    QTest::newRow("150 minutes rounds to even") << apr5 << "2024-04-05 09:30:00" << "2小时前";
    // 23 hours 59 minutes round up to 24 hours. The text stays in hours because the distance is
    // still under a day.
    QTest::newRow("just under a day") << apr5 << "2024-04-04 12:01:00" << "24小时前";
    QTest::newRow("30 hours") << apr5 << "2024-04-04 06:00:00" << "昨天";
    QTest::newRow("10 days same month") << local(2024, 4, 15, 12) << "2024-04-05 12:00:00" << "10天前";
    QTest::newRow("across a month") << apr5 << "2024-03-20 12:00:00" << "16天前";
    QTest::newRow("across a year") << local(2024, 1, 3, 12) << "2023-12-15 12:00:00" << "19天前";
    // The month count carries over the year change: October 2023 to February 2024 is 4, where the
    // bare month numbers would give 2 - 10 = -8.
    QTest::newRow("months across a year") << local(2024, 2, 20, 12) << "2023-10-10 12:00:00" << "4个月前";
    QTest::newRow("months same year") << apr5 << "2024-01-10 12:00:00" << "3个月前";
    QTest::newRow("December a year ago") << local(2023, 12, 20) << "2022-12-01 00:00:00" << "1年前";
    QTest::newRow("two years") << local(2023, 12, 20) << "2021-12-01 00:00:00" << "2年前";
    // Text that cannot be parsed gives the same answer as a future date, one minute ago, so a
    // caller cannot tell the two apart.
    QTest::newRow("not a date") << apr5 << "05/04/2024" << "1分钟前";
}

void tst_QNDateFunctions::timeInfo()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, date);
    QFETCH(QString, expected);

    QNClock::setFixed(now.toMSecsSinceEpoch());
    QCOMPARE(QNDate::timeInfoWithDateString(date), expected);
    // A text that does not parse yields no QDateTime, so that row checks the string version alone.
    // For the others all three functions must agree.
    if (const auto parsed = QNDate::dateWithString(date, QNDate::ymdHmsFormat())) {
        QCOMPARE(QNDate::timeInfoWithDate(*parsed), expected);
        QCOMPARE(QNDate::timeInfo(*parsed), expected);
    }
}

// Because the Q_OBJECT class lives in a .cpp file, the generated .moc has to be included after the
// class definition; without it the meta-object code would be undefined at link time.
QN_TEST_GUILESS_MAIN(tst_QNDateFunctions)
#include "tst_QNDateFunctions.moc"
