// The calendar component as a user meets it: the day cells' marks, the grid opening on the
// current month, choosing a day or a bounded range by tapping days, the "确定" bar, the
// floating month label while scrolling, and the calendar in its bottom sheet. Today is fixed
// at 15 March 2024 (a Friday), 10:00 UTC, in a UTC device zone.

#include "QNTestMain.h"
#include "Date_PZ.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZCalendarCollectionView.h"
#include "PZCalendarDayCell.h"
#include "PZCalendarView.h"
#include "PZCalendarYearMonthView.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZMenuItemCell.h"
#include "PZMenuBar.h"
#include "QNClock.h"
#include "QNTestInput.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

namespace {

// Day cells are looked up by 00:00 UTC of their day, so the tests build their dates in that form
// and not from local midnight.
QDateTime calendarViewDay(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::utc());
}

QDateTime calendarViewMarch(int d) { return calendarViewDay(2024, 3, d); }

// An absent date becomes "-", which lets a report or a state with no end, such as "10,-", be
// compared as plain text.
QString calendarViewDayText(const std::optional<QDateTime> &date)
{
    return date ? QString::number(date->date().day()) : QStringLiteral("-");
}

// "start,end,count" of one report, days of the month only.
QString calendarViewReport(const std::optional<QDateTime> &start, const std::optional<QDateTime> &end, int count)
{
    return QStringLiteral("%1,%2,%3").arg(calendarViewDayText(start), calendarViewDayText(end)).arg(count);
}

// Brand fills a chosen start or end, the dark text colour is for ordinary day numbers, and grey is
// for the "今天" caption.
const QColor kCalendarViewBrand(0x1D, 0x72, 0xFF);
const QColor kCalendarViewText(0x33, 0x33, 0x33);
const QColor kCalendarViewGrey(0xA6, 0xA9, 0xAF);

} // namespace

// Drives the calendar through real taps, scrolls and drags on one window that all the tests share.
// Each test places its own view or opens a sheet, and the view's callback writes to m_reports. The
// assertions then compare three things: what was reported, what the view holds as start and end,
// and what the cells show. Bounds and limits are plain members that a test sets after placing the
// view.
class tst_PZCalendarView : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    // One entry for each callback, in order, so comparing the whole list also catches a report
    // that came twice or too early.
    QStringList m_reports;

    // A calendar on the window, as a page would place it.
    PZCalendarView *place(PZCalendarOptionsType type, bool showSure)
    {
        // The window is the parent and owns the view until cleanup() deletes it. The 375 pixel
        // width is that of the window, so the seven columns span it fully.
        auto *view = new PZCalendarView(QRect(0, 100, 375, 523), type, showSure, m_window.get());
        view->selectedActionBlock = [this](std::optional<QDateTime> s, std::optional<QDateTime> e, int n) {
            m_reports << calendarViewReport(s, e, n);
        };
        view->show();
        return view;
    }

    // Taps the cell of `day` in March 2024; false after a recorded failure.
    bool tapMarch(PZCalendarView *view, int day)
    {
        // Looked up afresh for each tap, because a cell exists only for days in view and may be
        // replaced when the grid updates.
        PZCalendarDayCell *cell = view->cellForDate(calendarViewMarch(day));
        if (!cell) {
            // QVERIFY returns without a value and so cannot be used in a function that returns
            // bool. The failure is recorded by hand, and the caller must stop when it gets false.
            QTest::qFail(qPrintable(QStringLiteral("no cell in view for March %1").arg(day)), __FILE__, __LINE__);
            return false;
        }
        return QNTestInput::tap(cell);
    }

    // The blank cell before 1 March 2024 (a Friday: five blanks).
    static PZCalendarDayCell *marchBlank(PZCalendarView *view)
    {
        // March 2024 is section 0 only while the view starts at the current month, so this does
        // not hold after a test changes dataStartYear or dataStartMonth.
        return view->collectionView()->cellForItem(0, 0);
    }

private slots:
    void initTestCase()
    {
        // Sheets come up and go at once: the tests wait for what a user sees, not for the clock.
        PZAnimationClock::setInstant(true);
        // Day cells carry 00:00 UTC of their day. With the device in UTC as well, both agree on
        // the day, and only todayIsTheDevicesDay() sets them apart.
        Date_PZ::setTimeZoneForTesting(QTimeZone::utc());
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        // Taps are delivered to the window, so no test may begin before it is really on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        // The window goes while the application object is still alive, as a widget must not
        // outlive it.
        m_window.reset();
        Date_PZ::setTimeZoneForTesting(std::nullopt);
    }

    void init()
    {
        // Set again for each row because cleanup() resets the clock. It must come before a view is
        // built, since the view picks its first month and today's mark from the current time.
        QNClock::setFixed(QDateTime(QDate(2024, 3, 15), QTime(10, 0), QTimeZone::utc()).toMSecsSinceEpoch());
        // Cleared here and not only after a test, so a sheet that is dismissed during the previous
        // cleanup() cannot leave its report in the next row's list.
        m_reports.clear();
    }

    void cleanup()
    {
        // A test that stopped at a failure may leave its sheet open, and that sheet would cover
        // the window for the tests that follow.
        for (PZAlertController *open : PZAlertController::presentedSheets())
            open->dismissSheetView();
        // Only calendars placed straight on the window are deleted here. One that sits inside a
        // sheet is not a direct child and goes with its sheet.
        for (PZCalendarView *view : m_window->findChildren<PZCalendarView *>(Qt::FindDirectChildrenOnly))
            delete view;
        // Sheets may leave the list only after events have run, so this waits for them before the
        // clock goes back to real time.
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QNClock::reset();
    }

    // ---- day cell ----------------------------------------------------------------------

    void dayCellMarks_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("minDate");
        QTest::addColumn<QDateTime>("maxDate");
        // A QDateTime column cannot hold an absent value, so an invalid date stands for one and
        // dayCellMarks() turns it into nullopt.
        QTest::addColumn<QDateTime>("start"); // invalid: absent
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("veiled");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QColor>("topColour");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QColor>("fill"); // invalid: no fill
        QTest::addColumn<QColor>("numberColour");
        QTest::addColumn<double>("radius");

        const QDateTime none;
        const QColor noFill;
        // The range tint is the colour 0060FF at a tenth of full opacity: 0.1 * 255 is 25.5, which
        // rounds to an alpha of 26.
        const QColor inRange(0x00, 0x60, 0xFF, qRound(0.1 * 255));
        // These two lie so far out that neither limits the days under test, which leaves the other
        // columns alone to decide the marks.
        const QDateTime past = calendarViewDay(1, 1, 1);
        const QDateTime future = calendarViewDay(4000, 1, 1);
        QTest::newRow("plain day") << calendarViewMarch(10) << past << future << none << none << false << ""
                                   << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
        QTest::newRow("today") << calendarViewMarch(15) << past << future << none << none << false << "今天"
                               << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
        QTest::newRow("start") << calendarViewMarch(10) << past << future << calendarViewMarch(10) << calendarViewMarch(12)
                               << false << "" << kCalendarViewGrey << "开始" << kCalendarViewBrand << QColor(Qt::white)
                               << 6.0;
        QTest::newRow("end") << calendarViewMarch(12) << past << future << calendarViewMarch(10) << calendarViewMarch(12)
                             << false << "" << kCalendarViewGrey << "结束" << kCalendarViewBrand << QColor(Qt::white) << 6.0;
        QTest::newRow("between") << calendarViewMarch(11) << past << future << calendarViewMarch(10)
                                 << calendarViewMarch(12) << false << "" << kCalendarViewGrey << "" << inRange
                                 << kCalendarViewText << 0.0;
        // One cell has to carry both words. "结束" takes the caption below the number, so "开始" moves
        // to the one above and is drawn in white.
        QTest::newRow("one-day range") << calendarViewMarch(10) << past << future << calendarViewMarch(10)
                                       << calendarViewMarch(10) << false << "开始" << QColor(Qt::white) << "结束"
                                       << kCalendarViewBrand << QColor(Qt::white) << 6.0;
        // "今天" already holds the upper caption and keeps its grey, while "开始" goes below as for
        // any other start.
        QTest::newRow("today as start keeps grey caption")
            << calendarViewMarch(15) << past << future << calendarViewMarch(15) << none << false << "今天"
            << kCalendarViewGrey << "开始" << kCalendarViewBrand << QColor(Qt::white) << 6.0;
        // Without an end there is no range, so a day after the start stays plain.
        QTest::newRow("start only: no range fill") << calendarViewMarch(11) << past << future << calendarViewMarch(10)
                                                   << none << false << "" << kCalendarViewGrey << "" << noFill
                                                   << kCalendarViewText << 0.0;
        // The 11th lies between the two dates by number, yet a start of the 12th and an end of the
        // 10th do not form a range, and nothing is filled.
        QTest::newRow("start after end: no range fill")
            << calendarViewMarch(11) << past << future << calendarViewMarch(12) << calendarViewMarch(10) << false << ""
            << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
        QTest::newRow("the minimum itself") << calendarViewMarch(10) << calendarViewMarch(10) << future << none << none
                                            << false << "" << kCalendarViewGrey << "" << noFill << kCalendarViewText
                                            << 0.0;
        // A veiled day keeps its normal number colour and fill. What sets it apart is the view
        // laid over it and the cell being disabled.
        QTest::newRow("a day before the minimum")
            << calendarViewMarch(9) << calendarViewMarch(10) << future << none << none << true << "" << kCalendarViewGrey
            << "" << noFill << kCalendarViewText << 0.0;
        // The cell's date is 00:00 and the minimum is 10:00 of the same day. Comparing the
        // instants would veil today, so the bounds have to be compared by day.
        QTest::newRow("minimum of now keeps today")
            << calendarViewMarch(15) << QDateTime(QDate(2024, 3, 15), QTime(10, 0), QTimeZone::utc()) << future << none << none << false << "今天" << kCalendarViewGrey
            << "" << noFill << kCalendarViewText << 0.0;
        // The same rule at its far end: a minimum of 23:00 on the 20th still leaves the whole 20th
        // open.
        QTest::newRow("minimum late in the day keeps that day")
            << calendarViewMarch(20) << calendarViewMarch(20).addSecs(23 * 3600) << future << none << none << false << ""
            << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
        QTest::newRow("the maximum itself")
            << calendarViewMarch(20) << past << calendarViewMarch(20).addSecs(3600) << none << none << false << ""
            << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
        // The 21st at 00:00 comes one day after the maximum, which is the first day to be veiled.
        // The 20th itself stays open in the row above.
        QTest::newRow("a day after the maximum") << calendarViewMarch(21) << past << calendarViewMarch(20) << none << none
                                                 << true << "" << kCalendarViewGrey << "" << noFill << kCalendarViewText
                                                 << 0.0;
        // An invalid date as a bound means no limit on that side, so the cell is not veiled.
        QTest::newRow("no bounds") << calendarViewMarch(21) << none << none << none << none << false << ""
                                   << kCalendarViewGrey << "" << noFill << kCalendarViewText << 0.0;
    }
    void dayCellMarks()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, minDate);
        QFETCH(QDateTime, maxDate);
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, veiled);
        QFETCH(QString, top);
        QFETCH(QColor, topColour);
        QFETCH(QString, bottom);
        QFETCH(QColor, fill);
        QFETCH(QColor, numberColour);
        QFETCH(double, radius);

        auto *cell = new PZCalendarDayCell(QRect(0, 0, 49, 54), m_window.get());
        // The cell is a child of the shared window, and cleanup() removes calendars only. The
        // unique_ptr deletes it at the end of the row, also when a comparison returns early, and
        // the window then forgets its child.
        std::unique_ptr<PZCalendarDayCell> owner(cell);
        cell->move(40, 200);
        cell->show();
        // The caller clears the top caption before every update.
        cell->todayTitleLabel()->setText(QString());
        cell->updateWithDate(date, minDate, maxDate, start.isValid() ? std::optional(start) : std::nullopt,
                             end.isValid() ? std::optional(end) : std::nullopt);

        // The number always has two digits, so the 9th reads "09".
        QCOMPARE(cell->dayTitleLabel()->text(), QStringLiteral("%1").arg(date.date().day(), 2, 10, QLatin1Char('0')));
        // The veil, the enabled state and what a user can reach must change together. A cell that
        // merely looked veiled could still be tapped.
        QCOMPARE(cell->enabledView()->isVisible(), veiled);
        QCOMPARE(cell->isEnabled(), !veiled);
        QCOMPARE(QNUserInput::whyUnreachable(cell).isEmpty(), !veiled);
        QCOMPARE(cell->todayTitleLabel()->text(), top);
        // With no caption there is nothing to see in that colour, so it is compared only where
        // text is expected.
        if (!top.isEmpty())
            QCOMPARE(cell->todayTitleLabel()->textColor(), topColour);
        QCOMPARE(cell->startEndTitleLabel()->text(), bottom);
        // The label gives an empty optional for no fill, while the table uses an invalid colour.
        // Both become a default QColor here, so the two ways of saying none compare equal.
        QCOMPARE(cell->dayTitleLabel()->backgroundColor().value_or(QColor()).rgba(), fill.rgba());
        QCOMPARE(cell->dayTitleLabel()->textColor(), numberColour);
        if (fill.isValid()) {
            // Rounded edges leave the corner pixel outside the label's mask; the square range
            // fill covers it.
            QTRY_VERIFY(!cell->dayTitleLabel()->mask().isEmpty());
            // The radius is tested only as zero or not. With 6 the pixel at 0,0 is cut away, and
            // with 0 it is part of the mask.
            QCOMPARE(cell->dayTitleLabel()->mask().contains(QPoint(0, 0)), radius == 0);
        }
    }

    // The label fills the whole 375 by 40 header and is centred, so the month name stands in the
    // middle of the calendar's width.
    void headerShowsItsText()
    {
        PZCalendarYearMonthView header(QRect(0, 0, 375, 40));
        header.updateWithText(QStringLiteral("2024年3月"));
        QCOMPARE(header.yearMonthLabel()->text(), QStringLiteral("2024年3月"));
        QCOMPARE(header.yearMonthLabel()->geometry(), QRect(0, 0, 375, 40));
        QCOMPARE(header.yearMonthLabel()->alignment(), Qt::AlignCenter);
    }

    // ---- the view as it opens --------------------------------------------------------------

    void opensOnTheCurrentMonth()
    {
        // No start month is set, so the run begins with today's month.
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        QCOMPARE(view->optionsType, PZCalendarOptionsType::range);
        QCOMPARE(view->maxSelectedDayCount, 7);
        // 36 sections counted from March 2024 end at February 2027, as the checks on the last
        // entry confirm.
        QCOMPARE(view->dataArray().size(), 36);
        QCOMPARE(view->dataArray().first().year, 2024);
        QCOMPARE(view->dataArray().first().month, 3);
        QCOMPARE(view->dataArray().last().year, 2027);
        QCOMPARE(view->dataArray().last().month, 2);
        QCOMPARE(view->yearMonthView()->text(), QStringLiteral("2024年3月"));
        QVERIFY(view->yearMonthView()->isVisible());
        QCOMPARE(view->collectionView()->contentOffset().y(), 0.0);
        // Section 0 is named by the floating label; the next by its own header.
        QVERIFY(view->collectionView()->headerForSection(0));
        // The header of section 0 exists but is left empty, otherwise the month would be named
        // twice, once there and once by the floating label.
        QCOMPARE(view->collectionView()->headerForSection(0)->text(), QString());
        QCOMPARE(view->collectionView()->headerForSection(1)->text(), QStringLiteral("2024年4月"));
        // Opening the view is not a scroll, so no direction has been recorded yet.
        QCOMPARE(view->calendarScrollDirection(), PZCalendarScrollDirection::none);
        // Every day of March is in view and today is marked.
        for (int d = 1; d <= 31; ++d)
            QN_REACHABLE(view->cellForDate(calendarViewMarch(d)));
        QCOMPARE(view->cellForDate(calendarViewMarch(15))->todayTitleLabel()->text(), QStringLiteral("今天"));
        // The neighbouring day is checked too, to show that the mark belongs to one cell and is
        // not put on more of them.
        QCOMPARE(view->cellForDate(calendarViewMarch(14))->todayTitleLabel()->text(), QString());
        QVERIFY(!view->sureBar()->isVisible());
    }

    // Today is the device's calendar day, while day cells carry 00:00 UTC of their day.
    void todayIsTheDevicesDay_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("now");
        // 03:00 UTC on the 16th is 20:00 on the 15th in Los Angeles, which is on daylight time by
        // then. A view that took the UTC day would mark the 16th.
        QTest::newRow("evening behind UTC")
            << QByteArray("America/Los_Angeles") << QDateTime(QDate(2024, 3, 16), QTime(3, 0), QTimeZone::utc());
        // Noon UTC on the 14th is 02:00 on the 15th in Kiritimati, 14 hours ahead. Here the UTC
        // day would be one too early.
        QTest::newRow("early morning ahead of UTC")
            << QByteArray("Pacific/Kiritimati") << QDateTime(QDate(2024, 3, 14), QTime(12, 0), QTimeZone::utc());
    }
    void todayIsTheDevicesDay()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, now);
        Date_PZ::setTimeZoneForTesting(QTimeZone(zone));
        QNClock::setFixed(now.toMSecsSinceEpoch());
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        // The label and the marks are collected first and compared only after the zone is back at
        // UTC. A failing comparison returns at once, and neither init() nor cleanup() restores the
        // zone.
        const QString label = view->yearMonthView()->text();
        QString marked;
        // Looks at two days on either side as well. The numbers are joined, so a second marked day
        // would show up as "1516" and not pass for "15".
        for (int d = 13; d <= 17; ++d)
            if (view->cellForDate(calendarViewMarch(d))->todayTitleLabel()->text() == QStringLiteral("今天"))
                marked += QString::number(d);
        Date_PZ::setTimeZoneForTesting(QTimeZone::utc());
        QCOMPARE(label, QStringLiteral("2024年3月"));
        QCOMPARE(marked, QStringLiteral("15"));
    }

    void opensOnTodaysMonthLaterInTheRun_data()
    {
        QTest::addColumn<int>("startYear");
        QTest::addColumn<int>("startMonth");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("firstVisibleSection");
        // From January 2023 there are 12 months to January 2024 and two more to March, which makes
        // section 14.
        QTest::newRow("today's month inside the run") << 2023 << 1 << "2024年3月" << 14;
        // A run that starts in May 2030 never reaches March 2024, so the grid stays at its first
        // section and the label names that month.
        QTest::newRow("today's month not generated") << 2030 << 5 << "2030年5月" << 0;
    }
    void opensOnTodaysMonthLaterInTheRun()
    {
        QFETCH(int, startYear);
        QFETCH(int, startMonth);
        QFETCH(QString, label);
        QFETCH(int, firstVisibleSection);
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        // Both start members have to be set before the reload, which generates the months from
        // them.
        view->dataStartYear = startYear;
        view->dataStartMonth = startMonth;
        view->reloadCalendarData();
        QCOMPARE(view->yearMonthView()->text(), label);
        QCOMPARE(view->collectionView()->displayedHeaderSections().first(), firstVisibleSection);
        // The month must be exactly at the top edge. Checking the first displayed section alone
        // would also pass with the grid stopped partway through it.
        QCOMPARE(view->collectionView()->contentOffset().y(), view->collectionView()->sectionTop(firstVisibleSection));
    }

    // The weekday row is a menu bar used as plain text. Its selected look equals its normal look
    // and its line is hidden, so a tap has no visible effect and makes no choice.
    void weekRowNamesTheDaysAndSelectsNothing()
    {
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        PZMenuBar *bar = view->weekBar();
        QCOMPARE(bar->titleItems(), (QStringList{"日", "一", "二", "三", "四", "五", "六"}));
        QCOMPARE(bar->selectedTitleFont(), bar->normalTitleFont());
        QCOMPARE(bar->selectedTitleColor(), bar->normalTitleColor());
        for (int i = 1; i < 7; ++i)
            QCOMPARE(bar->itemRect(i).width(), bar->itemRect(0).width());
        // The bar's cells may appear only after its layout has run, so the test waits for one
        // before tapping it.
        QTRY_VERIFY(bar->cellForItemAt(3));
        QVERIFY(bar->selectedLineView()->isHidden());
        QN_TAP(bar->cellForItemAt(3));
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!view->startDate);
        QVERIFY(bar->selectedLineView()->isHidden());
        // The row lines up with the grid's columns: Friday the 1st under "五".
        const QRect friday = view->cellForDate(calendarViewMarch(1))->geometry();
        // Sunday is item 0, which puts "五" at item 5. The rectangle is in the bar's own
        // coordinates and is moved by the bar's position to match the view's.
        const QRectF underFive = bar->itemRect(5).translated(bar->pos());
        // The cell's centre is mapped from the grid to the view, so both positions are measured
        // from the same origin before they are compared.
        const int fridayCentre = view->collectionView()->mapTo(view, friday.center()).x();
        QVERIFY(fridayCentre > underFive.left() && fridayCentre < underFive.right());
    }

    // ---- choosing by taps ----------------------------------------------------------------------

    void rangeByTaps_data()
    {
        // The second tap completes a range and is reported, with both ends counted. Later taps
        // adjust the range or start a new one, and an adjustment changes the state without another
        // report. This is why most of the three-tap rows still list "10,12,3" only.
        QTest::addColumn<int>("maxDays");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("reports");
        QTest::addColumn<QString>("state"); // start,end
        QTest::newRow("forward") << 7 << QList<int>{10, 12} << QStringList{"10,12,3"} << "10,12";
        // Tapping the earlier day second swaps the roles: the 10th becomes the start and the 12th
        // the end.
        QTest::newRow("backward") << 7 << QList<int>{12, 10} << QStringList{"10,12,3"} << "10,12";
        QTest::newRow("same day twice") << 7 << QList<int>{10, 10} << QStringList{"10,10,1"} << "10,10";
        // The end is cut to the longest range, 1 + 7 - 1 = 7, and the tap is not refused.
        QTest::newRow("too far forward is shortened") << 7 << QList<int>{1, 20} << QStringList{"1,7,7"} << "1,7";
        // The day tapped last becomes the start, and the end is pulled in from the 20th to the 7th
        // to keep to seven days.
        QTest::newRow("too far backward pulls the end in") << 7 << QList<int>{20, 1} << QStringList{"1,7,7"} << "1,7";
        // Both ends count, so 10 to 16 is seven days and just fits. The next row asks for eight
        // and is shortened by one.
        QTest::newRow("exactly the longest range") << 7 << QList<int>{10, 16} << QStringList{"10,16,7"} << "10,16";
        QTest::newRow("one day past the longest") << 7 << QList<int>{10, 17} << QStringList{"10,16,7"} << "10,16";
        QTest::newRow("three days at most") << 3 << QList<int>{10, 20} << QStringList{"10,12,3"} << "10,12";
        QTest::newRow("one day at most") << 1 << QList<int>{10, 11} << QStringList{"10,10,1"} << "10,10";
        // A limit of 0 is treated as 1. The 10th becomes the start, and the end falls on the same
        // day.
        QTest::newRow("no days at most counts as one") << 0 << QList<int>{12, 10} << QStringList{"10,10,1"} << "10,10";
        // With a range already chosen, a tap inside it moves the end and keeps the start, giving
        // 10 to 11.
        QTest::newRow("range, then inside") << 7 << QList<int>{10, 12, 11} << QStringList{"10,12,3"} << "10,11";
        // Tapping the end again collapses the range onto that day, whereas tapping the start in
        // the next row collapses it onto the start.
        QTest::newRow("range, then its end") << 7 << QList<int>{10, 12, 12} << QStringList{"10,12,3"} << "12,12";
        QTest::newRow("range, then its start") << 7 << QList<int>{10, 12, 10} << QStringList{"10,12,3"} << "10,10";
        QTest::newRow("range, end moves out") << 7 << QList<int>{10, 12, 16} << QStringList{"10,12,3"} << "10,16";
        // 10 to 17 would be eight days. Unlike the second tap of a new choice, this one does not
        // shorten the range but drops it and starts again at the 17th.
        QTest::newRow("range, too far after") << 7 << QList<int>{10, 12, 17} << QStringList{"10,12,3"} << "17,-";
        // 6 to 12 is exactly seven days, so the start moves back and the end stays. One day
        // earlier, in the next row, the range is dropped and the 5th becomes a lone start.
        QTest::newRow("range, grows backwards") << 7 << QList<int>{10, 12, 6} << QStringList{"10,12,3"} << "6,12";
        QTest::newRow("range, too far before") << 7 << QList<int>{10, 12, 5} << QStringList{"10,12,3"} << "5,-";
        // After the 17th has become a new start, the 19th completes a second range, and that one
        // is reported again.
        QTest::newRow("new start, then an end")
            << 7 << QList<int>{10, 12, 17, 19} << QStringList{"10,12,3", "17,19,3"} << "17,19";
    }
    void rangeByTaps()
    {
        QFETCH(int, maxDays);
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, reports);
        QFETCH(QString, state);
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        // Set after the view is built and before the first tap, as the limit is applied while
        // choosing.
        view->maxSelectedDayCount = maxDays;
        for (int day : taps)
            if (!tapMarch(view, day))
                return;
        QCOMPARE(m_reports, reports);
        // The state is compared apart from the reports, since a later tap can change the dates
        // without a callback.
        QCOMPARE(calendarViewDayText(view->startDate) + "," + calendarViewDayText(view->endDate), state);
        // The grid shows the choice.
        const QStringList edges = state.split(',');
        const int startDay = edges.at(0).toInt();
        QCOMPARE(view->cellForDate(calendarViewMarch(startDay))->dayTitleLabel()->backgroundColor(),
                 std::optional(kCalendarViewBrand));
        if (edges.at(1) != "-") {
            const int endDay = edges.at(1).toInt();
            QCOMPARE(view->cellForDate(calendarViewMarch(endDay))->startEndTitleLabel()->text(), QStringLiteral("结束"));
            // Only the days strictly between the ends carry the tint. For 10 to 11, or for a
            // one-day range, the loop does not run.
            for (int d = startDay + 1; d < endDay; ++d)
                QCOMPARE(view->cellForDate(calendarViewMarch(d))->dayTitleLabel()->backgroundColor().value_or(QColor()).rgba(),
                         QColor(0x00, 0x60, 0xFF, qRound(0.1 * 255)).rgba());
        }
        // The day before the start must have no fill at all, which shows that an earlier, wider
        // choice was cleared from the grid. The 1st has no such day in March, so it is skipped.
        if (startDay > 1)
            QCOMPARE(view->cellForDate(calendarViewMarch(startDay - 1))->dayTitleLabel()->backgroundColor(),
                     std::optional<QColor>());
    }

    void veiledDaysCannotBeChosen()
    {
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        view->canSelectedMinDate = QNClock::now(); // 15 March, 10:00
        view->canSelectedMaxDate = calendarViewMarch(20);
        // The bounds were assigned after the view was placed, so the grid is reloaded before its
        // cells are examined.
        view->collectionView()->reloadData();
        PZCalendarDayCell *before = view->cellForDate(calendarViewMarch(14));
        PZCalendarDayCell *after = view->cellForDate(calendarViewMarch(21));
        QVERIFY(before->enabledView()->isVisible());
        QVERIFY(!QNUserInput::whyUnreachable(before).isEmpty());
        QVERIFY(!QNUserInput::whyUnreachable(after).isEmpty());
        // A press where the veiled day is drawn chooses nothing.
        const QPoint where = before->mapTo(m_window.get(), before->rect().center());
        // Sent to the window at the cell's position and not through the tap helper, so Qt decides
        // which widget receives the press, as it would for a user.
        QTest::mouseClick(m_window->window()->windowHandle(), Qt::LeftButton, {}, where);
        QVERIFY(!view->startDate);
        // Today stays choosable although the minimum is later that day.
        if (!tapMarch(view, 15) || !tapMarch(view, 20))
            return;
        // 15 to 20 is six days with both ends counted, which is within the default limit of seven.
        QCOMPARE(m_reports, QStringList{"15,20,6"});
    }

    // A blank cell has no date to choose. It clears a finished range but leaves a lone start in
    // place, so a stray tap does not undo a choice that is half made.
    void blankCellTaps_data()
    {
        QTest::addColumn<QList<int>>("tapsBefore");
        QTest::addColumn<QString>("state");
        QTest::newRow("nothing chosen: still nothing") << QList<int>{} << "-,-";
        QTest::newRow("start only: the start stays") << QList<int>{10} << "10,-";
        QTest::newRow("range chosen: cleared") << QList<int>{10, 12} << "-,-";
    }
    void blankCellTaps()
    {
        QFETCH(QList<int>, tapsBefore);
        QFETCH(QString, state);
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        for (int day : tapsBefore)
            if (!tapMarch(view, day))
                return;
        // The third row has already produced one report by now, so the list is compared with this
        // copy and not with an empty one.
        const QStringList reportsBefore = m_reports;
        PZCalendarDayCell *blank = marchBlank(view);
        QVERIFY(blank);
        QCOMPARE(blank->dayTitleLabel()->text(), QString());
        QN_TAP(blank);
        QCOMPARE(m_reports, reportsBefore);
        QCOMPARE(calendarViewDayText(view->startDate) + "," + calendarViewDayText(view->endDate), state);
    }

    void sureBarReportsOnlyWhenTapped()
    {
        PZCalendarView *view = place(PZCalendarOptionsType::range, true);
        // The bar must be reachable from the start, before any day is chosen. Its button then does
        // nothing until the choice is complete.
        QN_REACHABLE(view->sureButton());
        QCOMPARE(view->sureButton()->title(), QStringLiteral("确定"));
        if (!tapMarch(view, 10))
            return;
        QN_TAP(view->sureButton()); // only a start: nothing
        QVERIFY(m_reports.isEmpty());
        if (!tapMarch(view, 12))
            return;
        // With the bar shown, completing the range no longer reports by itself. The same two taps
        // report at once in rangeByTaps(), where the bar is off.
        QVERIFY(m_reports.isEmpty());
        QN_TAP(view->sureButton());
        QCOMPARE(m_reports, QStringList{"10,12,3"});
    }

    void singleDay_data()
    {
        QTest::addColumn<bool>("showSure");
        QTest::addColumn<QStringList>("reports");
        // A single day is reported as a start with no end and a count of 1. Without the bar each
        // tap reports, while with it only the last choice is sent.
        QTest::newRow("reported at once") << false << QStringList{"10,-,1", "20,-,1", "3,-,1"};
        QTest::newRow("reported on 确定") << true << QStringList{"3,-,1"};
    }
    void singleDay()
    {
        QFETCH(bool, showSure);
        QFETCH(QStringList, reports);
        PZCalendarView *view = place(PZCalendarOptionsType::single, showSure);
        if (showSure) {
            // Confirming with nothing chosen must not send an empty report.
            QN_TAP(view->sureButton()); // nothing chosen yet
            QVERIFY(m_reports.isEmpty());
        }
        // Goes forward and then back past the first choice, to show that a later tap replaces the
        // day whatever the order. In range mode the second tap would have made a range.
        for (int day : {10, 20, 3})
            if (!tapMarch(view, day))
                return;
        if (showSure)
            QN_TAP(view->sureButton());
        QCOMPARE(m_reports, reports);
        QVERIFY(!view->endDate);
        PZCalendarDayCell *chosen = view->cellForDate(calendarViewMarch(3));
        QCOMPARE(chosen->dayTitleLabel()->backgroundColor(), std::optional(kCalendarViewBrand));
        // A single choice has the same fill as a range's start but no "开始" below it, as there is
        // no end to pair it with.
        QCOMPARE(chosen->startEndTitleLabel()->text(), QString());
        QCOMPARE(view->cellForDate(calendarViewMarch(10))->dayTitleLabel()->backgroundColor(), std::optional<QColor>());
        // A blank cell clears the single choice.
        QN_TAP(marchBlank(view));
        // In single mode a blank cell clears even a lone start, whereas blankCellTaps() shows that
        // range mode keeps it. Clearing sends no report.
        QVERIFY(!view->startDate);
        QCOMPARE(m_reports, reports);
    }

    // ---- scrolling ------------------------------------------------------------------------------

    void floatingLabelFollowsTheTopMonth()
    {
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        // Starting in December puts the change of year between the first two sections, so the
        // label has to change both year and month.
        view->dataStartYear = 2024;
        view->dataStartMonth = 12;
        view->reloadCalendarData();
        PZCalendarCollectionView *grid = view->collectionView();
        QCOMPARE(view->yearMonthView()->text(), QStringLiteral("2024年12月"));
        QCOMPARE(grid->headerForSection(1)->text(), QStringLiteral("2025年1月"));
        QN_REACHABLE(grid);
        // Towards later months until January has the top.
        for (int i = 0; i < 20 && view->yearMonthView()->text() == QStringLiteral("2024年12月"); ++i)
            QN_SCROLL(grid, QPoint(0, -30));
        // The direction is that of the content: moving on to later months pushes the grid up. The
        // loop before it stops after 20 steps, so a label that never changes fails the next check
        // and does not hang the test.
        QCOMPARE(view->calendarScrollDirection(), PZCalendarScrollDirection::up);
        QCOMPARE(view->yearMonthView()->text(), QStringLiteral("2025年1月"));
        // The label may change only once January's section has reached the top, not as soon as its
        // header comes into view.
        QVERIFY(grid->contentOffset().y() >= grid->sectionTop(1));
        // And back: December's header comes in and names its month.
        for (int i = 0; i < 20 && view->yearMonthView()->text() == QStringLiteral("2025年1月"); ++i)
            QN_SCROLL(grid, QPoint(0, 30));
        QCOMPARE(view->calendarScrollDirection(), PZCalendarScrollDirection::down);
        QCOMPARE(view->yearMonthView()->text(), QStringLiteral("2024年12月"));
    }

    void dragScrollsAndKeepsTapsWorking()
    {
        PZCalendarView *view = place(PZCalendarOptionsType::range, false);
        PZCalendarCollectionView *grid = view->collectionView();
        QN_SWIPE(grid, QPoint(0, -200));
        // The limit is set below the 200 pixels of the drag, so the test does not depend on the
        // exact distance the grid scrolls.
        QVERIFY(grid->contentOffset().y() > 150);
        QCOMPARE(view->calendarScrollDirection(), PZCalendarScrollDirection::up);
        // The drag passes over day cells, and its release must not count as a tap on one of them.
        QVERIFY(m_reports.isEmpty());
        QVERIFY(!view->startDate);
        // April's days come into view and can be chosen.
        PZCalendarDayCell *april = view->cellForDate(calendarViewDay(2024, 4, 10));
        QVERIFY(april);
        QN_TAP(april);
        // Looked up only after the first tap, since a pointer fetched earlier might not outlast
        // the grid's update.
        PZCalendarDayCell *aprilEnd = view->cellForDate(calendarViewDay(2024, 4, 11));
        QVERIFY(aprilEnd);
        QN_TAP(aprilEnd);
        QCOMPARE(m_reports, QStringList{"10,11,2"});
    }

    // ---- in a sheet -----------------------------------------------------------------------------

    void sheetReportsAfterClosing_data()
    {
        // However the sheet closes, it sends exactly one report. A finished choice sends its
        // dates, and everything else sends "-,-,0", so the caller always learns that the sheet is
        // gone.
        QTest::addColumn<bool>("showSure");
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<bool>("tapSure");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("closeBy"); // 0 the choice closes it, 1 the dimmed area, 2 the close icon
        QTest::newRow("range completes and closes") << false << QList<int>{10, 12} << false << "10,12,3" << 0;
        QTest::newRow("dimmed area before a choice") << false << QList<int>{} << false << "-,-,0" << 1;
        // A start without an end is not passed on: the report is as empty as if nothing had been
        // tapped.
        QTest::newRow("close icon with a start only") << false << QList<int>{10} << false << "-,-,0" << 2;
        QTest::newRow("with the bar, on 确定") << true << QList<int>{10, 12} << true << "10,12,3" << 0;
        // The range is complete here but was never confirmed, so it is dropped when the sheet
        // closes.
        QTest::newRow("with the bar, closed unconfirmed") << true << QList<int>{10, 12} << false << "-,-,0" << 2;
    }
    void sheetReportsAfterClosing()
    {
        QFETCH(bool, showSure);
        QFETCH(QList<int>, taps);
        QFETCH(bool, tapSure);
        QFETCH(QString, report);
        QFETCH(int, closeBy);
        // A member, not a local: a sheet left open by a failure reports after this function.
        QStringList &reports = m_reports;
        PZCalendarView *view = PZCalendarView::sheetCalendarView(
            PZCalendarOptionsType::range, showSure,
            [this](std::optional<QDateTime> s, std::optional<QDateTime> e, int n) {
                m_reports << calendarViewReport(s, e, n);
            });
        QVERIFY(view);
        // The sheet is destroyed once it has closed. The QPointer becomes null at that moment,
        // which is what the wait further down looks for, and a raw pointer would dangle.
        QPointer<PZAlertController> sheet = view->sheetController();
        QVERIFY(sheet);
        // Taps go to positions on the screen, so the sheet and its grid have to come to rest
        // before the first one.
        QN_SETTLE(view);
        QN_SETTLE(view->collectionView());
        QCOMPARE(sheet->titleLabel()->text(), QStringLiteral("选择日期"));
        QCOMPARE(view->yearMonthView()->text(), QStringLiteral("2024年3月"));
        for (int day : taps)
            if (!tapMarch(view, day))
                return;
        if (tapSure)
            QN_TAP(view->sureButton());
        if (closeBy != 0) {
            // In these rows the taps must not have closed the sheet, nor sent anything, before the
            // test closes it.
            QVERIFY(sheet && sheet->isVisible());
            QVERIFY(reports.isEmpty());
            // The two widgets have different types, and the cast gives both branches of the
            // conditional a common one.
            QN_TAP(closeBy == 1 ? sheet->tapArea() : static_cast<QWidget *>(sheet->closeButton()));
        }
        // Closing finishes only after more events have run, so the test waits for the sheet to be
        // destroyed before it reads the report.
        QTRY_VERIFY(!sheet);
        QCOMPARE(reports, QStringList{report});
    }

    // The window going away with the sheet open closes it and reports nothing chosen.
    void windowClosedWithTheSheetOpen()
    {
        QStringList &reports = m_reports;
        PZCalendarView *view = PZCalendarView::sheetCalendarView(
            PZCalendarOptionsType::range, false,
            [this](std::optional<QDateTime> s, std::optional<QDateTime> e, int n) {
                m_reports << calendarViewReport(s, e, n);
            });
        QN_SETTLE(view);
        // Leaves a lone start behind, so the empty report expected below shows that the 10th was
        // dropped and not merely that nothing was tapped.
        if (!tapMarch(view, 10))
            return;
        // Destroys the shared window while the sheet is still open. The callback writes to a
        // member of the test object, which outlives both.
        m_window.reset();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
        QCOMPARE(reports, QStringList{"-,-,0"});
        // cleanup() searches the window for calendars, and any later test needs one too, so a new
        // window takes its place before the function ends.
        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
};

QN_TEST_MAIN(tst_PZCalendarView)
#include "tst_PZCalendarView.moc"
