// The three-wheel date picker: month lengths, opening on today, keeping the day within the
// picked month when the year or the month turns, and the bounds of the year wheel.

#include "QNTestMain.h"
#include "PZPickerView.h"
#include "QNClock.h"
#include "QNDatePicker.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
qint64 datePickerAt(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0)).toMSecsSinceEpoch();
}

// The texts of the rows showing in the selection band of each wheel.
QStringList datePickerBandTexts(QNDatePicker *picker)
{
    QStringList texts;
    for (int c = 0; c < 3; ++c) {
        auto *label = qobject_cast<QLabel *>(
            picker->picker()->viewForRowIfLoaded(picker->picker()->selectedRowInComponent(c), c));
        texts << (label ? label->text() : QString());
    }
    return texts;
}
} // namespace

class tst_QNDatePicker : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    QNDatePicker *m_picker = nullptr;
    QStringList m_reports;

    // Builds the picker on the given day and waits for it to settle on that day.
    bool openOn(int y, int m, int d)
    {
        QNClock::setFixed(datePickerAt(y, m, d));
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 300);
        m_picker = new QNDatePicker(QRect(0, 50, 375, 216), m_window.get());
        m_picker->setDateChangeBlock([this](const QString &date) { m_reports << date; });
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            return false;
        return QNTestRunner::waitFor([this] { return !m_picker->dateStr().isEmpty(); });
    }

    QWidget *wheel(int component) const { return m_picker->picker()->column(component); }

private slots:
    void cleanup()
    {
        m_window.reset();
        m_reports.clear();
        QNClock::reset();
    }

    void monthLengths_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::newRow("January") << 2023 << 1 << 31;
        QTest::newRow("December") << 2023 << 12 << 31;
        QTest::newRow("April") << 2023 << 4 << 30;
        QTest::newRow("November") << 2023 << 11 << 30;
        QTest::newRow("February 2024") << 2024 << 2 << 29;
        QTest::newRow("February 2023") << 2023 << 2 << 28;
        QTest::newRow("February 2100") << 2100 << 2 << 28;
        QTest::newRow("February 2000") << 2000 << 2 << 29;
    }

    void monthLengths()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QCOMPARE(QNDatePicker::howManyDaysInThisYear(year, month), days);
    }

    void opensOnTodayWithoutReporting()
    {
        QVERIFY(openOn(2024, 3, 9));
        QCOMPARE(m_picker->dateStr(), QStringLiteral("2024-03-09"));
        QCOMPARE(m_picker->property("dateStr").toString(), QStringLiteral("2024-03-09"));
        QCOMPARE(datePickerBandTexts(m_picker), (QStringList{"2024年", "3月", "9日"}));
        QVERIFY(m_reports.isEmpty());
    }

    void turningKeepsTheDayInTheMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("component");
        QTest::addColumn<int>("notches"); // positive turns to earlier rows
        QTest::addColumn<QString>("reported");
        QTest::addColumn<int>("dayRows");
        QTest::newRow("leap 29 Feb, year back") << QDate(2024, 2, 29) << 0 << 1 << "2023-02-28" << 28;
        QTest::newRow("31 Jan to April") << QDate(2024, 1, 31) << 1 << -3 << "2024-04-30" << 30;
        QTest::newRow("28 Feb 2023 to 2024") << QDate(2023, 2, 28) << 0 << -1 << "2024-02-28" << 29;
        QTest::newRow("day turned") << QDate(2024, 3, 9) << 2 << -2 << "2024-03-11" << 31;
    }

    void turningKeepsTheDayInTheMonth()
    {
        QFETCH(QDate, today);
        QFETCH(int, component);
        QFETCH(int, notches);
        QFETCH(QString, reported);
        QFETCH(int, dayRows);
        QVERIFY(openOn(today.year(), today.month(), today.day()));
        QN_SCROLL(wheel(component), QPoint(0, 120 * notches));
        QCOMPARE(m_reports, QStringList{reported});
        QCOMPARE(m_picker->dateStr(), reported);
        QCOMPARE(m_picker->picker()->column(2)->rowCount(), dayRows);
    }

    void tappingARowPicksIt()
    {
        QVERIFY(openOn(2024, 2, 10));
        // The row just below the band is the next day.
        QWidget *column = wheel(2);
        const QRect band = m_picker->picker()->column(2)->bandRect();
        QN_TAP(column, QPoint(column->width() / 2, band.bottom() + band.height() / 2 + 1));
        QCOMPARE(m_reports, QStringList{"2024-02-11"});
        QCOMPARE(datePickerBandTexts(m_picker), (QStringList{"2024年", "2月", "11日"}));
    }

    void yearsStayWithinTheWheel_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("notches");
        QTest::addColumn<QString>("year");
        QTest::newRow("before 1990") << QDate(1990, 6, 15) << 1 << "1990年";
        QTest::newRow("after 2189") << QDate(2189, 6, 15) << -1 << "2189年";
    }

    void yearsStayWithinTheWheel()
    {
        QFETCH(QDate, today);
        QFETCH(int, notches);
        QFETCH(QString, year);
        QVERIFY(openOn(today.year(), today.month(), today.day()));
        QCOMPARE(m_picker->picker()->column(0)->rowCount(), 200);
        QN_SCROLL(wheel(0), QPoint(0, 120 * notches));
        QCOMPARE(datePickerBandTexts(m_picker).value(0), year);
        QCOMPARE(m_picker->dateStr(), today.toString(QStringLiteral("yyyy-MM-dd")));
        QVERIFY(m_reports.isEmpty());
    }

    void codePicksChangeNothing()
    {
        QVERIFY(openOn(2024, 3, 9));
        m_picker->picker()->selectRow(0, 1, true);
        QCOMPARE(m_picker->dateStr(), QStringLiteral("2024-03-09"));
        QVERIFY(m_reports.isEmpty());
    }
};

QN_TEST_MAIN(tst_QNDatePicker)
#include "tst_QNDatePicker.moc"
