// The calendar's month generator: month length and leading blanks, the day records' dates in
// any device time zone, runs of months across years, and where today's month was produced.

#include "QNTestMain.h"
#include "Date_PZ.h"
#include "PZCalendarService.h"
#include "QNClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

namespace {

// Naming UTC explicitly keeps the expected instants the same whatever zone a row installs with
// setTimeZoneForTesting.
QDateTime calendarServiceUtcMidnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::utc());
}

// Gives each month as year and two-digit month, so March 2024 reads "2024-03". A whole run can
// then be compared in one step, and a failure shows readable text.
QStringList calendarServiceMonthNames(const QList<PZCalendarMonth> &months)
{
    QStringList names;
    for (const PZCalendarMonth &m : months)
        names << QStringLiteral("%1-%2").arg(m.year).arg(m.month, 2, 10, QLatin1Char('0'));
    return names;
}

// Lists the months from the first to the last, both included: 2023, 12 to 2024, 12 gives 13 names.
// A start later than the end gives an empty list.
QStringList calendarServiceSpan(int fromYear, int fromMonth, int toYear, int toMonth)
{
    QStringList names;
    for (int y = fromYear, m = fromMonth; y < toYear || (y == toYear && m <= toMonth);) {
        names << QStringLiteral("%1-%2").arg(y).arg(m, 2, 10, QLatin1Char('0'));
        // Stepping past December moves to January of the next year, so the loop condition always
        // sees a month from 1 to 12.
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return names;
}

} // namespace

class tst_PZCalendarService : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every data row. The clock, the zone and the service's section index outlive a
    // test function, so each is put back here or the next row would start from this row's values.
    void cleanup()
    {
        QNClock::reset();
        Date_PZ::setTimeZoneForTesting(std::nullopt);
        PZCalendarService::resetdata();
    }

    // The blanks column is the weekday of the 1st counted from Sunday as 0. 1 February 2024 is a
    // Thursday, so four blanks come before it.
    void oneMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("totalDays");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("leap February, Thursday") << 2024 << 2 << 29 << 4 << QByteArray("UTC");
        QTest::newRow("plain February") << 2023 << 2 << 28 << 3 << QByteArray("UTC");
        QTest::newRow("leap century") << 2000 << 2 << 29 << 2 << QByteArray("UTC");
        // 1900 divides by 100 but not by 400, so February has 28 days, while 2000 above divides by
        // 400 and has 29.
        QTest::newRow("century without leap day") << 1900 << 2 << 28 << 4 << QByteArray("UTC");
        QTest::newRow("starts on Sunday: no blanks") << 2023 << 10 << 31 << 0 << QByteArray("UTC");
        QTest::newRow("starts on Saturday: six blanks") << 2024 << 6 << 30 << 6 << QByteArray("UTC");
        QTest::newRow("December") << 2023 << 12 << 31 << 5 << QByteArray("UTC");
        // Kiritimati is 14 hours ahead of UTC, so a date built from local midnight would fall on
        // the previous UTC day. The numbers must equal those of the first row.
        QTest::newRow("same in a zone ahead of UTC") << 2024 << 2 << 29 << 4 << QByteArray("Pacific/Kiritimati");
        QTest::newRow("same in a zone behind UTC") << 2024 << 6 << 30 << 6 << QByteArray("America/Los_Angeles");
    }
    void oneMonth()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, totalDays);
        QFETCH(int, blanks);
        QFETCH(QByteArray, zone);
        // The zone has to be in place before the month is generated, since the generation is what
        // must not depend on it.
        Date_PZ::setTimeZoneForTesting(QTimeZone(zone));

        const PZCalendarMonth m = PZCalendarService::daysAtYear(year, month);
        QCOMPARE(m.year, year);
        QCOMPARE(m.month, month);
        QCOMPARE(m.totalDays, totalDays);
        QCOMPARE(m.firstDayInWeek, blanks);
        // There is no padding after the last day: February 2024 gives 4 + 29 = 33 records, not a
        // full five weeks of 35.
        QCOMPARE(int(m.days.size()), blanks + totalDays);
        for (int i = 0; i < blanks; ++i) {
            QVERIFY(m.days.at(i).emptyDay);
            QVERIFY(!m.days.at(i).date.has_value());
            QCOMPARE(m.days.at(i).timeStamp(), 0.0);
        }
        for (int k = 1; k <= totalDays; ++k) {
            // Day k sits behind the blanks at a zero-based index, so with four blanks the 1st is
            // record 4 and the 29th is record 32.
            const PZCalendarDay &day = m.days.at(blanks + k - 1);
            QVERIFY(!day.emptyDay);
            QCOMPARE(day.day, k);
            QVERIFY(day.date.has_value());
            QCOMPARE(*day.date, calendarServiceUtcMidnight(year, month, k));
        }
    }

    void dayRecordCarriesUtcMidnight()
    {
        const PZCalendarMonth march = PZCalendarService::daysAtYear(2024, 3);
        // 1 March 2024 is a Friday, which gives five blanks. The fifth is therefore record 5 + 4 =
        // 9.
        const PZCalendarDay &fifth = march.days.at(march.firstDayInWeek + 4);
        QCOMPARE(fifth.day, 5);
        QCOMPARE(fifth.date->toMSecsSinceEpoch(), Q_INT64_C(1709596800000)); // 2024-03-05T00:00:00Z
        // The time stamp is in milliseconds since the epoch, not seconds, and is held as a double.
        QCOMPARE(fifth.timeStamp(), 1709596800000.0);
    }

    // The count includes the starting month. A starting month outside 1 to 12 is clamped to the
    // nearer end, so month 15 of 2023 begins at December 2023 and does not roll over into 2024.
    void runOfMonths_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("across the new year")
            << 2023 << 11 << 5 << QStringList{"2023-11", "2023-12", "2024-01", "2024-02", "2024-03"};
        // 36 months from March 2023 end in February 2026, one month short of the third
        // anniversary.
        QTest::newRow("three years") << 2023 << 3 << 36 << calendarServiceSpan(2023, 3, 2026, 2);
        QTest::newRow("December and a full year") << 2023 << 12 << 13 << calendarServiceSpan(2023, 12, 2024, 12);
        QTest::newRow("month below 1 starts in January") << 2023 << 0 << 2 << QStringList{"2023-01", "2023-02"};
        QTest::newRow("month above 12 starts in December") << 2023 << 15 << 2 << QStringList{"2023-12", "2024-01"};
        QTest::newRow("December alone") << 2023 << 12 << 1 << QStringList{"2023-12"};
        QTest::newRow("exactly to December") << 2023 << 1 << 12 << calendarServiceSpan(2023, 1, 2023, 12);
        QTest::newRow("no months") << 2023 << 5 << 0 << QStringList{};
        QTest::newRow("negative count: no months") << 2023 << 5 << -3 << QStringList{};
    }
    void runOfMonths()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, count);
        QFETCH(QStringList, expected);
        const QList<PZCalendarMonth> months = PZCalendarService::monthAtYear(year, month, count);
        QCOMPARE(calendarServiceMonthNames(months), expected);
        for (const PZCalendarMonth &m : months)
            QCOMPARE(int(m.days.size()), m.firstDayInWeek + m.totalDays);
    }

    // Where today's month lands; -1 means "the index kept its earlier value".
    void todaysSection_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QList<int>>("call"); // year, month, count; or year alone for a whole year
        QTest::addColumn<int>("expected");
        const QDateTime march = QDateTime(QDate(2024, 3, 15), QTime(12, 0), QTimeZone::utc());
        // Counting from zero at November 2023, December is 1, January 2, February 3 and March 2024
        // is 4.
        QTest::newRow("run through today's month") << march << QList<int>{2023, 11, 12} << 4;
        // When a run begins with today's month the index is not written, not even with 0. A
        // whole-year call differs: the January row below expects 0 to be stored.
        QTest::newRow("today's month first in the run") << march << QList<int>{2024, 3, 12} << -1;
        QTest::newRow("today's month not in the run") << march << QList<int>{2025, 1, 12} << -1;
        QTest::newRow("a year later in the run") << march << QList<int>{2022, 3, 36} << 24;
        QTest::newRow("this year") << march << QList<int>{2024} << 2;
        QTest::newRow("another year") << march << QList<int>{2023} << -1;
        QTest::newRow("this year in January")
            << QDateTime(QDate(2024, 1, 10), QTime(8, 0), QTimeZone::utc()) << QList<int>{2024} << 0;
    }
    void todaysSection()
    {
        QFETCH(QDateTime, now);
        QFETCH(QList<int>, call);
        QFETCH(int, expected);
        // Which month is today's depends on the device zone as well as on the clock, so both are
        // set before the service is called.
        Date_PZ::setTimeZoneForTesting(QTimeZone::utc());
        QNClock::setFixed(now.toMSecsSinceEpoch());
        // No row expects 9, so finding it afterwards proves that the call left the index alone.
        constexpr int earlier = 9;
        PZCalendarService::service()->setCurrendMonthAtSection(earlier);
        // The length of the list picks the overload: a lone year asks for the whole year and must
        // give 12 months.
        if (call.size() == 1)
            QCOMPARE(PZCalendarService::monthAtYear(call.at(0)).size(), 12);
        else
            PZCalendarService::monthAtYear(call.at(0), call.at(1), call.at(2));
        QCOMPARE(PZCalendarService::service()->currendMonthAtSection(), expected < 0 ? earlier : expected);
        // The reset has to overwrite whatever the call left behind, and 0 is the index a fresh
        // calendar starts from.
        PZCalendarService::resetdata();
        QCOMPARE(PZCalendarService::service()->currendMonthAtSection(), 0);
    }

    // Raw values outside an enumeration give an empty optional and are not clamped to a neighbour.
    // The first value past the end is tried for both types, and a negative one for the options.
    void enumerationsFromRawValues()
    {
        QCOMPARE(PZCalendarOptionsTypeFromRaw(0), std::optional(PZCalendarOptionsType::single));
        QCOMPARE(PZCalendarOptionsTypeFromRaw(1), std::optional(PZCalendarOptionsType::range));
        QVERIFY(!PZCalendarOptionsTypeFromRaw(2));
        QVERIFY(!PZCalendarOptionsTypeFromRaw(-1));
        QCOMPARE(PZCalendarScrollDirectionFromRaw(2), std::optional(PZCalendarScrollDirection::down));
        QVERIFY(!PZCalendarScrollDirectionFromRaw(3));
    }
};

QN_TEST_GUILESS_MAIN(tst_PZCalendarService)
#include "tst_PZCalendarService.moc"
