// Time-stamp texts of list rows: date with weekday, time, components, and the text relative to
// another stamp. Stamps are built from local wall-clock times, so the expected texts hold in
// any time zone.

#include "QNTestMain.h"
#include "QNString.h"

#include <QDateTime>
#include <QTest>

namespace {
// Builds a stamp in seconds, or in milliseconds when millis is set, as a double like those the
// QNString functions receive.
double timeTextsStamp(int year, int month, int day, int hour, int minute, int second = 0, bool millis = false)
{
    // Without an explicit time spec QDateTime means local time. A UTC value here would shift the
    // expected hours, and sometimes the day, on machines in other zones.
    const QDateTime local(QDate(year, month, day), QTime(hour, minute, second));
    return millis ? double(local.toMSecsSinceEpoch()) : double(local.toSecsSinceEpoch());
}
} // namespace

class tst_QNTimeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dateAndTime_data()
    {
        QTest::addColumn<double>("stamp");
        QTest::addColumn<QString>("ymd");
        QTest::addColumn<QString>("hms");
        QTest::newRow("seconds") << timeTextsStamp(2023, 11, 15, 6, 13, 20) << "2023.11.15 星期三" << "06:13:20";
        // Same moment as the row above in the other unit. No unit is passed along, so the function
        // has to tell them apart by the stamp itself.
        QTest::newRow("milliseconds") << timeTextsStamp(2023, 11, 15, 6, 13, 20, true) << "2023.11.15 星期三" << "06:13:20";
        QTest::newRow("Sunday") << timeTextsStamp(2023, 11, 19, 23, 5, 9) << "2023.11.19 星期日" << "23:05:09";
        QTest::newRow("Saturday, two-digit month") << timeTextsStamp(2024, 10, 5, 12, 0) << "2024.10.05 星期六" << "12:00:00";
    }

    void dateAndTime()
    {
        QFETCH(double, stamp);
        // QTEST fetches the expected value from the named column, which is why ymd and hms have no
        // QFETCH.
        QTEST(QNString::ymdWithTimeInterval(stamp), "ymd");
        QTEST(QNString::hmsWithTimeInterval(stamp), "hms");
    }

    void components()
    {
        // A zero stamp means no date and gives an empty result, not 1970.
        QVERIFY(!QNString::componentsWithTimeInterval(0));
        const auto c = QNString::componentsWithTimeInterval(timeTextsStamp(2023, 11, 15, 6, 13, 20, true));
        // Returns on failure, so the dereference below is not reached with an empty result.
        QVERIFY(c);
        // The 20 seconds are dropped. The extra parentheses keep the macro from splitting the
        // braces at their commas.
        QCOMPARE(*c, (QNString::DateComponents{2023, 11, 15, 6, 13}));
    }

    void relative_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("reference");
        QTest::addColumn<QString>("text");
        // Set late in the day on purpose of the calendar rule: 09:05 the next morning is only 13
        // hours 5 minutes away but must read as tomorrow, so days are counted by date, not by
        // 24-hour spans.
        const double ref = timeTextsStamp(2023, 11, 15, 20, 0);
        QTest::newRow("today") << timeTextsStamp(2023, 11, 15, 9, 5) << ref << "今天 09:05";
        QTest::newRow("tomorrow") << timeTextsStamp(2023, 11, 16, 9, 5) << ref << "明天 09:05";
        QTest::newRow("day after tomorrow, in ms") << timeTextsStamp(2023, 11, 17, 9, 5, 0, true) << ref << "后天 09:05";
        QTest::newRow("three days on") << timeTextsStamp(2023, 11, 18, 9, 5) << ref << "11/18 09:05";
        QTest::newRow("day before") << timeTextsStamp(2023, 11, 14, 9, 5) << ref << "11/14 09:05";
        // 1 December directly follows 30 November, yet the date is shown: the day words apply only
        // within one month.
        QTest::newRow("no tomorrow across a month") << timeTextsStamp(2023, 12, 1, 9, 5)
                                                    << timeTextsStamp(2023, 11, 30, 9, 0) << "12/01 09:05";
        QTest::newRow("other year") << timeTextsStamp(2024, 1, 2, 8, 0) << ref << "2024/01/02 08:00";
        // A zero on either side yields empty text, as this row and the next show.
        QTest::newRow("target 0") << 0.0 << ref << "";
        QTest::newRow("reference 0") << ref << 0.0 << "";
    }

    void relative()
    {
        QFETCH(double, target);
        QFETCH(double, reference);
        QTEST(QNString::spaceWithTimeInterval(target, reference), "text");
    }

    void twoDigits_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << qint64(5) << "05";
        QTest::newRow("0") << qint64(0) << "00";
        QTest::newRow("9") << qint64(9) << "09";
        QTest::newRow("12") << qint64(12) << "12";
        // Two digits is a minimum width; longer values are not cut.
        QTest::newRow("2024") << qint64(2024) << "2024";
    }

    void twoDigits()
    {
        QFETCH(qint64, value);
        QTEST(QNString::formatPrefixString(value), "text");
    }

    void twoDecimalsAndLeadingNumbers()
    {
        // 0.125 is exact in binary and so a true tie, which goes to the even digit: 0.12, not
        // 0.13.
        QCOMPARE(QNString::formatTwoDecimals(0.125), QStringLiteral("0.12"));
        QCOMPARE(QNString::formatTwoDecimals(1234.5), QStringLiteral("1234.50"));
        // A negative value that rounds to zero loses its sign, so "-0.00" is not shown.
        QCOMPARE(QNString::formatTwoDecimals(-0.001), QStringLiteral("0.00"));
        // Reading skips the leading space and stops at the first character that is not part of the
        // number; with no number at all the result is 0.
        QCOMPARE(QNString::leadingDoubleValue(QStringLiteral(" 12.5元")), 12.5);
        QCOMPARE(QNString::leadingDoubleValue(QStringLiteral("元")), 0.0);
    }
};

QN_TEST_GUILESS_MAIN(tst_QNTimeTexts)
#include "tst_QNTimeTexts.moc"
