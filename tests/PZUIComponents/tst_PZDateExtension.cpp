/*
 * Checks Date_PZ under a frozen clock and a chosen user zone. init() sets both before each test
 * and cleanup() resets them, so the results do not depend on the machine's time or zone. Most
 * inputs come from at(), which pins a wall-clock time to a given zone; the helpers then read
 * components, text and days in the user zone. Parsing differs, as it takes text as UTC.
 */
#include "QNTestMain.h"
#include <QTest>

#include "Date_PZ.h"
#include "QNClock.h"

namespace {
// Fixed offsets without daylight saving, so the distance from UTC is the same on every date.
const QTimeZone kEast(8 * 3600);
const QTimeZone kWest(-5 * 3600);
const qint64 kNow = 1700000000000; // 2023-11-14 22:13:20 UTC

// The text carries no offset, so Qt parses it as the machine's local time; only the date and time
// fields are kept and placed in the given zone. With kEast, 10:30 becomes 02:30 UTC.
QDateTime at(const QString &text, const QTimeZone &zone)
{
    const QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    return QDateTime(parsed.date(), parsed.time(), zone);
}
} // namespace

class tst_PZDateExtension : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void timestamps();
    void components_data();
    void components();
    void invalidDateFallbacks();
    void readingIsUtcFormattingIsLocal();
    void firstOfMonthDependsOnZone_data();
    void firstOfMonthDependsOnZone();
    void unreadableTextGivesNowOrNothing_data();
    void unreadableTextGivesNowOrNothing();
    void sameDay_data();
    void sameDay();
    void todayIsTheClockDayInUserZone();
};

void tst_PZDateExtension::init()
{
    QNClock::setFixed(kNow);
    Date_PZ::setTimeZoneForTesting(kEast);
}

void tst_PZDateExtension::cleanup()
{
    // Qt Test calls cleanup() after a failed test as well, so the fixed clock and zone do not leak
    // into the next one.
    QNClock::reset();
    Date_PZ::setTimeZoneForTesting(std::nullopt);
}

void tst_PZDateExtension::timestamps()
{
    const QDateTime epoch = Date_PZ::date(0);
    QCOMPARE(epoch.toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(Date_PZ::timestamp(epoch), 0.0);
    // The unit is milliseconds: 1.5 s after the epoch gives 1500.
    QCOMPARE(Date_PZ::timestamp(QDateTime::fromMSecsSinceEpoch(1500, QTimeZone::utc())), 1500.0);
    QCOMPARE(Date_PZ::timestamp(Date_PZ::date(kNow)), double(kNow));
    QVERIFY(!Date_PZ::date(std::numeric_limits<double>::quiet_NaN()).isValid());
}

void tst_PZDateExtension::components_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("weekday");
    // Weekdays run from Sunday as 1 to Saturday as 7, unlike Qt's dayOfWeek(), which starts with
    // Monday as 1. 10 February 2024 is a Saturday, hence 7.
    QTest::newRow("leap February") << at("2024-02-10T12:00:00", kEast) << 2024 << 2 << 29 << 7;
    QTest::newRow("April") << at("2023-04-30T23:00:00", kEast) << 2023 << 4 << 30 << 1;
    QTest::newRow("plain February") << at("2023-02-05T08:00:00", kEast) << 2023 << 2 << 28 << 1;
    QTest::newRow("Saturday") << at("2023-11-18T10:00:00", kEast) << 2023 << 11 << 30 << 7;
    // Read in the user's zone: 20:00 UTC on 31 Dec is already 1 Jan east of UTC.
    QTest::newRow("new year east") << at("2023-12-31T20:00:00", QTimeZone::utc()) << 2024 << 1 << 31 << 2;
}

void tst_PZDateExtension::components()
{
    QFETCH(QDateTime, date);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QFETCH(int, weekday);
    QCOMPARE(Date_PZ::year(date), year);
    QCOMPARE(Date_PZ::month(date), month);
    QCOMPARE(Date_PZ::daysOfMonth(date), days);
    QCOMPARE(Date_PZ::dayOfweek(date), weekday);
}

void tst_PZDateExtension::invalidDateFallbacks()
{
    const QDateTime invalid;
    // An invalid date gives fixed values, not an error. Weekday 0 lies outside 1 to 7 and can be
    // told apart, but 2021, 1 and 31 look like real results.
    QCOMPARE(Date_PZ::year(invalid), 2021);
    QCOMPARE(Date_PZ::month(invalid), 1);
    QCOMPARE(Date_PZ::daysOfMonth(invalid), 31);
    QCOMPARE(Date_PZ::dayOfweek(invalid), 0);
    QVERIFY(Date_PZ::dateString(invalid, "yyyy").isEmpty());
}

void tst_PZDateExtension::readingIsUtcFormattingIsLocal()
{
    const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const QDateTime date = at("2024-03-01T10:30:00", kEast);
    const QString text = Date_PZ::dateString(date, pattern);
    QCOMPARE(text, QStringLiteral("2024-03-01 10:30:00"));
    // The text says 10:30 and is taken as UTC, while the original instant was 02:30 UTC, so the
    // result lies 28,800,000 ms later. A zone west of UTC would move it earlier.
    const QDateTime back = Date_PZ::date(pattern, text);
    // Formatting used local time, reading UTC: the instant moves by the local offset.
    QCOMPARE(back.toMSecsSinceEpoch() - date.toMSecsSinceEpoch(), qint64(8 * 3600 * 1000));
    QCOMPARE(back.toUTC().time(), QTime(10, 30));
}

void tst_PZDateExtension::firstOfMonthDependsOnZone_data()
{
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    // Midnight UTC on 1 March is 08:00 on the same day at +8.
    QTest::newRow("east of UTC") << kEast << 3 << 31;
    // The same instant is 19:00 on 29 February at -5, so the month and its length are those of a
    // leap February.
    QTest::newRow("west of UTC") << kWest << 2 << 29;
}

void tst_PZDateExtension::firstOfMonthDependsOnZone()
{
    QFETCH(QTimeZone, zone);
    QFETCH(int, month);
    QFETCH(int, days);
    // Replaces the zone from init(), and must come before the components are read.
    Date_PZ::setTimeZoneForTesting(zone);
    const QDateTime first = Date_PZ::date(QStringLiteral("yyyy-MM-dd"), QStringLiteral("2024-03-01"));
    QCOMPARE(first.toUTC(), QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc()));
    QCOMPARE(Date_PZ::month(first), month);
    QCOMPARE(Date_PZ::daysOfMonth(first), days);
}

void tst_PZDateExtension::unreadableTextGivesNowOrNothing_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("day 45 of month 13") << "yyyy-MM-dd" << "2024-13-45";
    QTest::newRow("wrong layout") << "yyyy-MM-dd" << "01/02/2024";
    QTest::newRow("absent text") << "yyyy-MM-dd" << QString();
    QTest::newRow("absent pattern") << QString() << "2024-01-02";
}

void tst_PZDateExtension::unreadableTextGivesNowOrNothing()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    // An exact match is possible only because the clock is fixed. date() hides the failure behind
    // the current time; a caller that must notice unreadable text needs readDate().
    QCOMPARE(Date_PZ::date(pattern, text).toMSecsSinceEpoch(), kNow);
    QVERIFY(!Date_PZ::readDate(pattern, text));
}

void tst_PZDateExtension::sameDay_data()
{
    QTest::addColumn<QDateTime>("a");
    QTest::addColumn<QDateTime>("b");
    QTest::addColumn<bool>("same");
    // Two minutes apart, but the calendar day decides, not the time between them.
    QTest::newRow("23:59 and 00:01 next day") << at("2024-05-01T23:59:00", kEast) << at("2024-05-02T00:01:00", kEast)
                                              << false;
    QTest::newRow("00:00 and 23:59") << at("2024-05-01T00:00:00", kEast) << at("2024-05-01T23:59:00", kEast) << true;
    // 16:30 UTC is 00:30 on 2 May at +8, the day of the second date.
    QTest::newRow("same day in user's zone only")
        << at("2024-05-01T16:30:00", QTimeZone::utc()) << at("2024-05-02T09:00:00", kEast) << true;
    QTest::newRow("same day a year apart") << at("2023-05-01T10:00:00", kEast) << at("2024-05-01T10:00:00", kEast)
                                           << false;
    QTest::newRow("absent other") << at("2024-05-01T10:00:00", kEast) << QDateTime() << false;
}

void tst_PZDateExtension::sameDay()
{
    QFETCH(QDateTime, a);
    QFETCH(QDateTime, b);
    QFETCH(bool, same);
    QCOMPARE(Date_PZ::isSameDay(a, b), same);
    // The swapped order also puts the invalid date of the last row first.
    QCOMPARE(Date_PZ::isSameDay(b, a), same);
}

void tst_PZDateExtension::todayIsTheClockDayInUserZone()
{
    // Now is 2023-11-15 06:13 east of UTC.
    QVERIFY(Date_PZ::isToday(at("2023-11-15T00:00:00", kEast)));
    QVERIFY(!Date_PZ::isToday(at("2023-11-14T23:59:00", kEast)));
    // With one argument the comparison is with the clock's day; 23:59 is later than now but still
    // the 15th.
    QVERIFY(Date_PZ::isSameDay(at("2023-11-15T23:59:00", kEast)));
    Date_PZ::setTimeZoneForTesting(kWest);
    // At -5 the fixed instant is 17:13 on 14 November, so today becomes the 14th.
    QVERIFY(Date_PZ::isToday(at("2023-11-14T12:00:00", kWest)));
}

QN_TEST_MAIN(tst_PZDateExtension)
#include "tst_PZDateExtension.moc"
