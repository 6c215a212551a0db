// The range calendar: its 24 months, where a day stands against a range, and choosing a range
// by tapping days on the main window.

#include "QNTestMain.h"
#include "ECCalendarCollectionHeader.h"
#include "ECCalendarCollectionViewCell.h"
#include "ECCalendarHelper.h"
#include "ECCalendarView.h"
#include "ECCalendarWeekHeaderView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNLine.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestLines.h"
#include "QNUserInput.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Noon lies well away from both midnights, so the fixed "today" is plainly one calendar day in
// local time.
qint64 calendarNoonMs(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch();
}
// Midnight at the start of the day, the form in which the calendar's day items and the start of a
// chosen range are expected.
QDateTime calendarDay(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime); }
} // namespace

// Each test runs between init(), which resets the stage and fixes the clock, and cleanup(), which
// pops the pushed page. The helper tests need no page; the three widget tests build theirs through
// showCalendar().
class tst_ECCalendarView : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Puts a calendar on a fresh page and pushes that page on the stage. The calendar is created
    // on the page, so callers use the pointer only until cleanup() pops it.
    ECCalendarView *showCalendar()
    {
        auto *page = new QNBaseViewController;
        auto *calendar = new ECCalendarView(page);
        // The expected sizes further down follow from these numbers: 375 wide less 20 on both
        // sides leaves 335 for the days, and 600 high less the 40 of the week row leaves 560.
        calendar->setGeometry(0, 0, 375, 600);
        m_stage.push(page);
        calendar->show();
        // Pending layout and scroll events run here, so a caller can ask for cells straight away.
        QCoreApplication::processEvents();
        return calendar;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // With animations instant, positions can be compared right after a scroll or a push
        // without waiting.
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // The theme's colours, so a colour id is told apart from the others.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
    }
    void cleanupTestCase()
    {
        m_stage.finish();
        // init() fixes the clock again for each test, so it is released once here at the end.
        QNClock::reset();
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Every date in the widget tests hangs on this day: with 16 December 2026 as today,
        // section 0 is December 2025 and section 12 is December 2026. The clock must be fixed
        // before a calendar is built.
        QNClock::setFixed(calendarNoonMs(2026, 12, 16));
    }
    void cleanup() { QVERIFY(m_stage.popToRoot()); }

    // The span is 24 months from the same month a year earlier, so it ends eleven months after
    // today's month. The leap day is there because 29 February 2027 does not exist, yet the first
    // month must still be February 2027 and not slip into March.
    void monthsRunFromAYearBack_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::newRow("16 Dec 2026") << QDate(2026, 12, 16) << "2025年12月" << "2027年11月";
        QTest::newRow("29 Feb 2028") << QDate(2028, 2, 29) << "2027年02月" << "2029年01月";
    }
    void monthsRunFromAYearBack()
    {
        QFETCH(QDate, today);
        QFETCH(QString, first);
        QFETCH(QString, last);
        // Today is passed in, so these rows do not depend on the clock fixed in init().
        const auto months = ECCalendarHelper::dataSourceFrom(QDateTime(today, QTime(12, 0), Qt::LocalTime));
        QCOMPARE(months.size(), 24);
        QCOMPARE(months.first().sectionTitle, first);
        QCOMPARE(months.last().sectionTitle, last);
        for (int s = 0; s < months.size(); ++s) {
            const auto &items = months.at(s).itemList;
            // An item carries its own place in the grid. With no blanks, March 2026 is section 3
            // and its last item has row 30; blanks count as rows too, so August 2026 ends at row
            // 36.
            QCOMPARE(items.last().section, s);
            QCOMPARE(items.last().row, int(items.size()) - 1);
        }
    }

    // Weeks start on Sunday, so the number of blanks equals the weekday of the 1st counted from
    // Sunday as 0. The rows take both extremes, 0 and 6, and a short month.
    void blankCellsBeforeTheFirst_data()
    {
        QTest::addColumn<int>("section");
        QTest::addColumn<int>("blanks");
        QTest::addColumn<int>("days");
        // From December 2025: March 2026 starts on a Sunday, August 2026 on a Saturday,
        // February 2027 has 28 days and starts on a Monday.
        QTest::newRow("1st a Sunday") << 3 << 0 << 31;
        QTest::newRow("1st a Saturday") << 8 << 6 << 31;
        QTest::newRow("February 2027") << 14 << 1 << 28;
    }
    void blankCellsBeforeTheFirst()
    {
        QFETCH(int, section);
        QFETCH(int, blanks);
        QFETCH(int, days);
        // No date is passed here, so the section numbers in the rows hold only with the clock
        // fixed in init().
        const auto months = ECCalendarHelper::readyForCalendarDataSource();
        const auto &items = months.at(section).itemList;
        // Blanks stand only in front: August 2026 has 6 + 31 = 37 items, and the last week is not
        // filled up.
        QCOMPARE(items.size(), blanks + days);
        for (int i = 0; i < blanks; ++i) {
            QVERIFY(items.at(i).title.isEmpty());
            // A blank has no date at all, which is how it differs from a real day besides its
            // empty title.
            QVERIFY(!items.at(i).curDate);
        }
        QCOMPARE(items.at(blanks).title, QStringLiteral("1"));
        QCOMPARE(items.at(blanks).curDate->time(), QTime(0, 0));
        QCOMPARE(items.last().title, QString::number(days));
        // The first five characters are the year and its sign, such as "2026年". A missing
        // dateString becomes an empty string and fails the comparison.
        QCOMPARE(items.at(blanks).dateString.value_or(QString()).left(5), months.at(section).sectionTitle.left(5));
    }

    // The codes are -1 without a start, 0 before the start, 1 on the start day, 2 inside, 3 on the
    // end day and 4 after it. Code 4 also covers later days when the end is missing or lies before
    // the start.
    void positionOfADay_data()
    {
        QTest::addColumn<QDateTime>("day");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<int>("code");
        // The start is at 01:00 and the end at 23:59:59 on purpose: the days compared with them
        // carry other times, so the rows pass only if whole days are compared.
        const QDateTime s = calendarDay(2026, 12, 10).addSecs(3600);
        const QDateTime e = calendarDay(2026, 12, 20).addSecs(86399);
        QTest::newRow("no start") << calendarDay(2026, 12, 12) << QDateTime() << e << -1;
        QTest::newRow("before") << calendarDay(2026, 12, 9) << s << e << 0;
        // 80000 seconds is 22:13:20, long after the start's 01:00, and the day still counts as the
        // start day.
        QTest::newRow("start day") << calendarDay(2026, 12, 10).addSecs(80000) << s << e << 1;
        QTest::newRow("inside") << calendarDay(2026, 12, 15) << s << e << 2;
        // Midnight on the 20th is earlier than the end's 23:59:59, yet the answer is 3 and not 2.
        QTest::newRow("end day") << calendarDay(2026, 12, 20) << s << e << 3;
        QTest::newRow("after end") << calendarDay(2026, 12, 21) << s << e << 4;
        QTest::newRow("after open start") << calendarDay(2026, 12, 21) << s << QDateTime() << 4;
        // When both ends fall on one day the start wins, so the day gets 1 and never 3.
        QTest::newRow("start and end one day") << calendarDay(2026, 12, 10) << s << s << 1;
        QTest::newRow("end before start") << calendarDay(2026, 12, 15) << s << calendarDay(2026, 12, 5) << 4;
    }
    void positionOfADay()
    {
        QFETCH(QDateTime, day);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(int, code);
        // The table holds plain QDateTime values, so an invalid one stands for "not given" and is
        // turned into an empty optional here.
        auto opt = [](const QDateTime &d) { return d.isValid() ? std::optional<QDateTime>(d) : std::nullopt; };
        QCOMPARE(ECCalendarHelper::compareDate(opt(day), opt(start), opt(end)), code);
    }

    void startAndEndOfADay()
    {
        const QDateTime moment(QDate(2026, 12, 16), QTime(15, 42, 7), Qt::LocalTime);
        QCOMPARE(ECCalendarHelper::getStartOfDate(moment), calendarDay(2026, 12, 16));
        // The end of a day is its last whole second. The comparison includes milliseconds, so
        // 23:59:59.999 would fail.
        QCOMPARE(ECCalendarHelper::getEndOfDate(moment), QDateTime(QDate(2026, 12, 16), QTime(23, 59, 59), Qt::LocalTime));
    }

    void tapsChooseARange()
    {
        ECCalendarView *calendar = showCalendar();
        QList<QPair<QDateTime, QDateTime>> ranges;
        // The callback is expected once in this test, when a tap completes a range; the list
        // records what it was given.
        calendar->didSelectedDateBlock = [&ranges](const QDateTime &s, const QDateTime &e) { ranges.append({s, e}); };

        // Opens on today, marked "今天".
        ECCalendarCollectionViewCell *today = calendar->cellForDate(QDate(2026, 12, 16));
        QVERIFY(today);
        // Existing is not enough: the cell must be where a user could tap it, which shows that the
        // calendar scrolled to today by itself.
        QN_REACHABLE(today);
        QCOMPARE(today->noteLabel()->text(), QStringLiteral("今天"));

        // The first tap sets the start. Cells are looked up again by date after each tap, so the
        // checks do not rely on one cell object living on.
        QN_TAP(calendar->cellForDate(QDate(2026, 12, 14)));
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 14))->noteLabel()->text(), QStringLiteral("起始"));
        // The start again: nothing fires, a one-day range cannot be made.
        QN_TAP(calendar->cellForDate(QDate(2026, 12, 14)));
        QVERIFY(ranges.isEmpty());
        QVERIFY(!calendar->endDate());
        // An earlier day moves the start.
        QN_TAP(calendar->cellForDate(QDate(2026, 12, 12)));
        // The start moves from the 14th back to the 12th while the range stays open.
        QCOMPARE(calendar->startDate()->date(), QDate(2026, 12, 12));
        QVERIFY(ranges.isEmpty());
        // A later day completes the range (today inside it keeps its note).
        QN_TAP(calendar->cellForDate(QDate(2026, 12, 18)));
        QCOMPARE(ranges.size(), 1);
        // The range is handed over as full days, from midnight on the 12th to 23:59:59 on the
        // 18th.
        QCOMPARE(ranges.first().first, calendarDay(2026, 12, 12));
        QCOMPARE(ranges.first().second, QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59), Qt::LocalTime));
        ECCalendarCollectionViewCell *inside = calendar->cellForDate(QDate(2026, 12, 15));
        QColor tint = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one"));
        // rgb() leaves the alpha out, so the hue is compared here and the transparency on its own
        // below.
        QCOMPARE(inside->backgroundColor().rgb(), tint.rgb());
        // Days inside the range wear the tint at a tenth of its strength. The tolerance is needed
        // because QColor stores alpha with limited precision.
        QVERIFY(qAbs(inside->backgroundColor().alphaF() - 0.1) < 0.01);
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 16))->noteLabel()->text(), QStringLiteral("今天"));
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 18))->noteLabel()->text(), QStringLiteral("结束"));
        // The end day has the tint at full strength, unlike the days inside.
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 18))->backgroundColor(), tint);
        // A tap after a complete range starts a new one there, without a callback.
        QN_TAP(calendar->cellForDate(QDate(2026, 12, 20)));
        QCOMPARE(ranges.size(), 1);
        QCOMPARE(calendar->startDate()->date(), QDate(2026, 12, 20));
        QVERIFY(!calendar->endDate());
        // The 15th was inside the old range and must be plain white again once the new start is
        // set.
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 15))->backgroundColor(), QColor(Qt::white));
    }

    // Ranges set by the page through configStartDate() instead of by taps. They change the marks
    // but must not call didSelectedDateBlock, which is counted over all three calls.
    void handedInRanges()
    {
        ECCalendarView *calendar = showCalendar();
        int calls = 0;
        calendar->didSelectedDateBlock = [&calls](const QDateTime &, const QDateTime &) { ++calls; };
        // Start and end on one day: only the start mark.
        calendar->configStartDate(calendarDay(2026, 12, 17), calendarDay(2026, 12, 17));
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 17))->noteLabel()->text(), QStringLiteral("起始"));
        // An end before the start marks nothing.
        calendar->configStartDate(calendarDay(2026, 12, 17), calendarDay(2026, 12, 13));
        // The days 10 to 20 take in both handed dates, the 13th and the 17th, with neighbours on
        // either side.
        for (int d = 10; d <= 20; ++d) {
            ECCalendarCollectionViewCell *cell = calendar->cellForDate(QDate(2026, 12, d));
            QVERIFY(cell);
            const QString note = cell->noteLabel()->text();
            QVERIFY2(note != QStringLiteral("起始") && note != QStringLiteral("结束"), qPrintable(note));
            // A day inside a range has an alpha of about 0.1, so a nearly opaque background shows
            // that the day is not tinted as one.
            QVERIFY(cell->backgroundColor().alphaF() > 0.99);
        }
        // A start outside the shown months does not scroll.
        const int before = calendar->collectionView()->verticalScrollBar()->value();
        calendar->configStartDate(calendarDay(2020, 1, 1), calendarDay(2026, 12, 14));
        QCOMPARE(calendar->collectionView()->verticalScrollBar()->value(), before);
        // The range still applies although its start is not among the shown months: the 13th lies
        // between 2020 and the 14th and is tinted.
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 13))->backgroundColor().rgb(),
                 PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).rgb());
        QCOMPARE(calls, 0);
    }

    void monthHeadersAndScrolling()
    {
        ECCalendarView *calendar = showCalendar();
        // Margins of 20 beside the grid, 40 for the week row; seven square days of 47 a row.
        QCOMPARE(calendar->collectionView()->geometry(), QRect(20, 40, 335, 560));
        // 335 / 7 is 47.86, cut down to 47.
        QCOMPARE(calendar->cellForDate(QDate(2026, 12, 16))->size(), QSize(47, 47));
        // The day number over a 12-high note whose bottom is 4 above the cell's; 15 and 10.
        ECCalendarCollectionViewCell *day = calendar->cellForDate(QDate(2026, 12, 16));
        QCOMPARE(day->noteLabel()->geometry(), QRect(0, 47 - 4 - 12, 47, 12));
        // The number takes what is left above the note, with a gap of 2: 47 - 4 - 12 - 2 = 29
        // high, while the note starts at 31.
        QCOMPARE(day->titleLabel()->geometry(), QRect(0, 0, 47, 47 - 4 - 12 - 2));
        QCOMPARE(day->noteLabel()->font().pixelSize(), 10);
        QCOMPARE(day->titleLabel()->font().pixelSize(), 15);
        // Sunday first, bold 15, in seven equal parts of the strip 20 in from each side.
        const QList<QLabel *> &weekdays = calendar->weekHeaderView()->dayLabels();
        QStringList names;
        for (QLabel *label : weekdays)
            names << label->text();
        QCOMPARE(names, (QStringList{"日", "一", "二", "三", "四", "五", "六"}));
        QCOMPARE(weekdays.first()->x(), 20);
        QVERIFY(weekdays.first()->font().bold());
        QCOMPARE(weekdays.first()->font().pixelSize(), 15);
        // QRect::right() is one less than x plus width, hence the + 1. One pixel of slack is
        // allowed because 335 does not divide evenly by seven.
        QVERIFY(qAbs(weekdays.last()->geometry().right() + 1 - (375 - 20)) <= 1);
        QCOMPARE(calendar->weekHeaderView()->height(), 40);
        // Headers are checked in the first month, so the grid goes there first and the events run
        // before the headers are asked for.
        calendar->scrollToDate(calendarDay(2025, 12, 3));
        QCoreApplication::processEvents();
        ECCalendarCollectionHeader *first = calendar->headerForSection(0);
        QVERIFY(first);
        QCOMPARE(first->title(), QStringLiteral("2025年12月"));
        // 42 high; the title from 5 down, 13 in "191919".
        QCOMPARE(first->height(), 42);
        // The title fills the rest of the header: 42 - 5 = 37.
        QCOMPARE(first->titleLabel()->geometry(), QRect(0, 5, first->width(), 37));
        QCOMPARE(first->titleLabel()->font().pixelSize(), 13);
        QCOMPARE(first->titleLabel()->palette().color(QPalette::WindowText).name(), QStringLiteral("#191919"));
        QVERIFY(first->isHiddenSeparatorLine());
        // The second header is in view along with the first: December 2025 has 1 blank and 31
        // days, so five rows of 47, which with the 42 header is 277 of the 560 available.
        ECCalendarCollectionHeader *second = calendar->headerForSection(1);
        QVERIFY(second);
        QVERIFY(!second->isHiddenSeparatorLine());
        // The week row ends, and each later month begins, with a half-point "E1E0E6" line.
        QNLineView *weekLine = calendar->weekHeaderView()->bottomLine();
        QCOMPARE(weekLine->points(), 0.5);
        QCOMPARE(weekLine->color(), QColor(0xE1, 0xE0, 0xE6));
        QCOMPARE(weekLine->geometry().bottom(), calendar->weekHeaderView()->rect().bottom());
        QCOMPARE(weekLine->width(), 375);
        QCOMPARE(second->separatorLine()->points(), 0.5);
        QCOMPARE(second->separatorLine()->color(), QColor(0xE1, 0xE0, 0xE6));
        QCOMPARE(second->separatorLine()->y(), 0);
        // Drawn one device pixel thick at a ratio of 2, not a whole logical pixel.
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(calendar->weekHeaderView()), QColor(0xE1, 0xE0, 0xE6)), 1);
        QCOMPARE(QNTestLines::thickness(QNTestLines::drawn(second), QColor(0xE1, 0xE0, 0xE6)), 1);
        // Turning the wheel brings later months in, with only visible cells built.
        for (int i = 0; i < 6; ++i)
            QN_SCROLL(calendar->cellForDate(QDate(2025, 12, 17)) ? static_cast<QWidget *>(calendar->cellForDate(QDate(2025, 12, 17)))
                                                                  : calendar->collectionView()->viewport(),
                      QPoint(0, -360));
        QVERIFY(calendar->collectionView()->verticalScrollBar()->value() > 0);
        // A drag on the days moves the grid with the finger, and is no tap.
        QDate visible;
        // Where the wheel turns stop is not assumed. The first day with a cell that a user can
        // reach is taken; the end date is excluded because the last month is November 2027.
        for (QDate d(2025, 12, 1); d < QDate(2027, 12, 1) && !visible.isValid(); d = d.addDays(1)) {
            ECCalendarCollectionViewCell *cell = calendar->cellForDate(d);
            if (cell && QNUserInput::whyUnreachable(cell).isEmpty())
                visible = d;
        }
        QVERIFY(visible.isValid());
        const int beforeDrag = calendar->collectionView()->verticalScrollBar()->value();
        QN_SWIPE(calendar->cellForDate(visible), QPoint(0, -120));
        // Dragging up by 120 must scroll by more than 100, which leaves a little room for movement
        // that does not become scrolling.
        QVERIFY(calendar->collectionView()->verticalScrollBar()->value() > beforeDrag + 100);
        QVERIFY(!calendar->startDate());
        // Cells that have scrolled out are no longer found, so 3 December 2025 has none now.
        QVERIFY(!calendar->cellForDate(QDate(2025, 12, 3)));
        // The 24 months hold 730 days, while 560 / 47 gives about 12 rows of seven in view. A
        // bound of 120 therefore fails if the whole calendar is built.
        QVERIFY(calendar->collectionView()->viewport()->findChildren<ECCalendarCollectionViewCell *>().size() < 120);
    }
};

QN_TEST_MAIN(tst_ECCalendarView)
#include "tst_ECCalendarView.moc"
