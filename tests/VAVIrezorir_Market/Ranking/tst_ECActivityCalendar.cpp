// The period bar and its picker on a page of the stage: the default periods and period for
// each tree shape and activity state, the reports to the host, taps on the strip, the index
// kept from a longer list, and a month chosen in the picker.

#include "QNTestMain.h"
#include "ECActivityCalendarCell.h"
#include "ECActivityCalendarController.h"
#include "ECActivityCalendarView.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNClock.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
using CalPair = QPair<qint64, int>;

// Periods from a status list, ids from `firstId`; `times` gives them time labels.
QList<ECActivityRankDayTimeModel> calPeriods(const QList<int> &statuses, qint64 firstId, qint64 day, bool times)
{
    // With `times` the day stays fixed and the labels step by two hours: three statuses give
    // 10:00, 12:00 and 14:00 on one day. Without it the day counts up and the label stays empty,
    // so days from 11 give 11, 12 and 13. Ids count up from `firstId` either way, which is how the
    // cases tell a period by its report.
    QList<ECActivityRankDayTimeModel> list;
    for (int i = 0; i < statuses.size(); ++i) {
        ECActivityRankDayTimeModel period;
        period.cycleActivityId = firstId + i;
        period.rankDay = times ? day : day + i;
        period.rankTime = times ? QStringLiteral("%1:00").arg(10 + 2 * i) : QString();
        period.status = statuses.at(i);
        list.append(period);
    }
    return list;
}

ECActivityRankMonthTimeModel calMonth(qint64 month, const QList<ECActivityRankDayTimeModel> &days)
{
    ECActivityRankMonthTimeModel model;
    model.rankMonth = month;
    model.rankDayList = days;
    return model;
}

ECActivityRankYearTimeModel calYear(qint64 year, const QList<ECActivityRankMonthTimeModel> &months)
{
    ECActivityRankYearTimeModel model;
    model.rankYear = year;
    model.rankMonthList = months;
    return model;
}

// A day split into periods.
ECActivityRankDayTimeModel calSplitDay(qint64 day, const QList<int> &statuses, qint64 firstId)
{
    // The statuses and ids belong to the periods inside the day. The day itself gets no id here,
    // so the ids the cases expect are those of its periods.
    ECActivityRankDayTimeModel model;
    model.rankDay = day;
    model.status = 1;
    model.rankTimeList = calPeriods(statuses, firstId, day, true);
    return model;
}

// The trees the cases use.
QList<ECActivityRankYearTimeModel> calTree(const QString &shape)
{
    // May's periods are days 11 to 13 with ids 511 to 513, and June's are days 1 and 2 with ids
    // 601 and 602. The fixed clock stands on 12 May 2026, the running day.
    if (shape == "days") // 2025-12 and 2026-05/06; the periods are days
        return {calYear(2025, {calMonth(12, calPeriods({3, 3}, 500, 30, false))}),
                calYear(2026, {calMonth(5, calPeriods({3, 1, 0}, 511, 11, false)), calMonth(6, calPeriods({0, 0}, 601, 1, false))})};
    // Ids run 1201 to 1203 on the 12th and 1301 to 1302 on the 13th, so a report shows the day as
    // well as the position.
    if (shape == "times") // 2026-05 with two split days
        return {calYear(2026, {calMonth(5, {calSplitDay(12, {3, 1, 0}, 1201), calSplitDay(13, {0, 0}, 1301)})})};
    if (shape == "one day")
        return {calYear(2026, {calMonth(5, {calSplitDay(12, {3, 3, 1, 0}, 1201)})})};
    if (shape == "one month")
        return {calYear(2026, {calMonth(5, calPeriods({3, 3, 1, 0}, 511, 11, false))})};
    if (shape == "ended pair")
        return {calYear(2026, {calMonth(5, calPeriods({3, 3}, 511, 11, false)), calMonth(6, calPeriods({0, 0}, 601, 1, false))})};
    if (shape == "future pair")
        return {calYear(2026, {calMonth(5, calPeriods({0, 0}, 511, 11, false)), calMonth(6, calPeriods({0, 0}, 601, 1, false))})};
    if (shape == "other year")
        return {calYear(2024, {calMonth(5, calPeriods({3, 1}, 511, 11, false))})};
    // An unknown shape gives an empty tree, so a misspelt name in a data row shows up as an empty
    // strip and not as an error here.
    return {};
}

// With the defaults the ranking has no cycle of its own (0), and the reports then hold the chosen
// period alone. Cases that need another tree replace `rankDateTimeList` afterwards and keep the
// other fields.
ECActivityRankConfigModel calRanking(const QString &shape, qint64 cycleType = 2, qint64 ownCycle = 0)
{
    ECActivityRankConfigModel ranking;
    ranking.rankType = 2;
    ranking.rewardCycleType = cycleType;
    ranking.cycleActivityId = ownCycle;
    ranking.rankDateTimeList = calTree(shape);
    return ranking;
}

// Noon in the local zone, so the calendar date the bar sees is the one asked for whatever zone the
// tests run in.
qint64 calNoon(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch();
}

// Reads the full text of the cells' labels. What is drawn may be shorter, since a long title is
// cut on the pill.
QStringList calStrip(ECActivityCalendarView *bar)
{
    QStringList titles;
    for (int i = 0; i < bar->collectionViewNumberOfItemsInSection(); ++i)
        titles.append(bar->cellAt(i)->titleLabel()->text());
    return titles;
}

// Gives the index of the marked period, -1 when there is none and -2 when a second mark turns up.
// Comparing the result with an expected index therefore also proves that the old mark was removed.
int calMarked(ECActivityCalendarView *bar)
{
    int marked = -1;
    for (int i = 0; i < bar->collectionViewNumberOfItemsInSection(); ++i) {
        if (bar->cellAt(i)->infoModel().isSelected) {
            if (marked >= 0)
                return -2; // two marks
            marked = i;
        }
    }
    return marked;
}

// The middle of a row in one of the wheel's columns, in that column's own coordinates, because the
// tap is sent to the column and not to the row's view. Section and row count from 0 and must
// exist.
QPoint calWheelPoint(ECSelectTimerPickerView *picker, int section, int row)
{
    QWidget *view = picker->itemViewsArray().at(section).at(row);
    return view->mapTo(picker->columnView(section), view->rect().center());
}
} // namespace

class tst_ECActivityCalendar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Guarded pointers: they turn null when the page or the bar is destroyed, so nothing dangling
    // is left between cases.
    QPointer<QNBaseViewController> m_page;
    QPointer<ECActivityCalendarView> m_bar;
    // The (cycle id, status) pairs the bar has handed to its host, in order. Cases clear the list
    // after the first fill when they want just the reports of a later action.
    QList<CalPair> m_reports;

    // Puts a new bar on a newly pushed page. The callback is set before a ranking is given,
    // because `setRankConfigModel` already reports the default period.
    ECActivityCalendarView *showBar()
    {
        m_page = m_stage.push(new QNBaseViewController);
        m_bar = new ECActivityCalendarView(m_page);
        m_bar->setGeometry(0, 200, 375, 55);
        m_bar->callBackCycleActivityIdBlock = [this](qint64 cycle, int status) { m_reports.append({cycle, status}); };
        m_bar->show();
        return m_bar;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(true);
    }
    void cleanupTestCase()
    {
        QNClock::reset();
        m_stage.finish();
    }
    void init()
    {
        m_reports.clear();
        // The clock is fixed before the bar is built, so today is 12 May 2026 throughout the case.
        // The default month, the default day and the picker's first selection depend on it.
        QNClock::setFixed(calNoon(2026, 5, 12));
        QVERIFY(showBar());
        QTRY_VERIFY(m_bar->isVisible());
    }
    void cleanup()
    {
        // Runs after a failed case too, so a case that stops halfway through a manual glide does
        // not leave the clock manual for the next one.
        PZAnimationClock::setManual(false);
        QNClock::reset();
        QVERIFY(m_stage.reset());
    }

    void defaultPeriods_data()
    {
        // An empty `button` means that button and arrow are hidden and the width is 0. A `chosen`
        // of -1 means that no period is marked.
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("barStatus");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<QStringList>("strip");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<CalPair>>("reports");

        // The ids follow from the position: the running period is the second, so 511 + 1 = 512,
        // reported with its own status 1.
        QTest::newRow("days of today's month, running one chosen")
            << "days" << 1 << "5月" << 40 << QStringList{"11日已结束", "12日进行中", "13日未开始"} << 1 << QList<CalPair>{{512, 1}};
        QTest::newRow("times of today, month and day titled")
            << "times" << 1 << "5月12日" << 65 << QStringList{"10:00已结束", "12:00进行中", "14:00未开始"} << 1 << QList<CalPair>{{1202, 1}};
        QTest::newRow("the only day of the only month: no button")
            << "one day" << 1 << "" << 0 << QStringList{"10:00已结束", "12:00已结束", "14:00进行中", "16:00未开始"} << 2 << QList<CalPair>{{1203, 1}};
        QTest::newRow("days of the only month: no button")
            << "one month" << 1 << "" << 0 << QStringList{"11日已结束", "12日已结束", "13日进行中", "14日未开始"} << 2 << QList<CalPair>{{513, 1}};
        // The activity's state wins over today's date here: June is shown although today is in
        // May. The report carries the period's own status, 0, and not the activity's 3.
        QTest::newRow("ended activity opens on the last period of the last month")
            << "days" << 3 << "6月" << 40 << QStringList{"1日未开始", "2日未开始"} << 1 << QList<CalPair>{{602, 0}};
        // June exists in this tree too, but a running activity stays with today's month, so the
        // last period is May's 512.
        QTest::newRow("running activity, all ended: the last")
            << "ended pair" << 1 << "5月" << 40 << QStringList{"11日已结束", "12日已结束"} << 1 << QList<CalPair>{{512, 3}};
        QTest::newRow("running activity, none started: the first")
            << "future pair" << 1 << "5月" << 40 << QStringList{"11日未开始", "12日未开始"} << 0 << QList<CalPair>{{511, 0}};
        // The tree holds 2024 alone and today is in 2026, so no month is picked.
        QTest::newRow("no year of today: nothing shown, nothing reported")
            << "other year" << 1 << "" << 0 << QStringList{} << -1 << QList<CalPair>{};
    }
    void defaultPeriods()
    {
        QFETCH(QString, shape);
        QFETCH(int, barStatus);
        QFETCH(QString, button);
        QFETCH(int, buttonWidth);
        QFETCH(QStringList, strip);
        QFETCH(int, chosen);
        QFETCH(QList<CalPair>, reports);

        // The height is 55 for each row of the table, even the one that shows nothing: a
        // per-period ranking keeps its room on the page.
        QCOMPARE(m_bar->setRankConfigModel(calRanking(shape), barStatus), 55.0);
        QCOMPARE(m_bar->showPickBtn()->isVisible(), !button.isEmpty());
        QCOMPARE(m_bar->arrowImg()->isVisible(), !button.isEmpty());
        if (!button.isEmpty()) {
            QCOMPARE(m_bar->showPickBtn()->text(), button);
            // The 15-point arrow: its left edge 5 inside the button's right edge, centred on it.
            const QRect pick = m_bar->showPickBtn()->geometry();
            const QRect arrow = m_bar->arrowImg()->geometry();
            QCOMPARE(arrow.size(), QSize(15, 15));
            QCOMPARE(arrow.x(), pick.x() + pick.width() - 5);
            QVERIFY(qAbs(arrow.center().y() - pick.center().y()) <= 1);
        }
        QCOMPARE(m_bar->showPickBtn()->width(), buttonWidth);
        QCOMPARE(calStrip(m_bar), strip);
        QCOMPARE(calMarked(m_bar), chosen);
        if (chosen >= 0) {
            ECActivityCalendarCell *cell = m_bar->cellAt(chosen);
            // The marked pill differs from the others by its fill and by a border that can be
            // seen, so both are checked.
            QCOMPARE(cell->pillColor(), QColor(0xDF, 0xEE, 0xFF));
            QVERIFY(cell->borderColor().alpha() > 0);
        }
        QCOMPARE(m_reports, reports);
    }

    // An 80-point pill holds a short title whole; a longer one keeps its start and is cut at
    // its end with "…", as a one-line label is, never clipped at both ends.
    void longPeriodTitleIsCutAtItsEnd()
    {
        // The first label is replaced by a time range to make the title too long. The second keeps
        // 12:00 and serves as the short title to compare with.
        ECActivityRankDayTimeModel day = calSplitDay(12, {3, 1}, 1201);
        day.rankTimeList[0].rankTime = QStringLiteral("08:00-12:00");
        ECActivityRankConfigModel ranking = calRanking("times");
        ranking.rankDateTimeList = {calYear(2026, {calMonth(5, {day})})};
        m_bar->setRankConfigModel(ranking, 1);
        ECActivityCalendarCell *longCell = m_bar->cellAt(0);
        ECActivityCalendarCell *shortCell = m_bar->cellAt(1);
        QVERIFY(longCell && shortCell);
        QCOMPARE(longCell->size(), QSize(80, 23));
        // The label keeps the whole title; the cut appears in `shownTitle` alone.
        QCOMPARE(longCell->titleLabel()->text(), QStringLiteral("08:00-12:00已结束"));
        const QString shown = longCell->shownTitle();
        QVERIFY2(shown.startsWith(QStringLiteral("08:00")) && shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // The cut title, ellipsis included, must fit the pill's 80 points in the label's own font.
        QVERIFY(longCell->titleLabel()->fontMetrics().horizontalAdvance(shown) <= 80);
        QCOMPARE(shortCell->shownTitle(), QStringLiteral("12:00进行中"));
    }

    void rankingOnceReportsItsOwnCycleOnly()
    {
        // The strip is filled first, so that the next ranking has something it could wrongly
        // change.
        QCOMPARE(m_bar->setRankConfigModel(calRanking("days"), 1), 55.0);
        const QStringList before = calStrip(m_bar);
        m_reports.clear();
        // Cycle type 1 takes no room (height 0) and reports the ranking's own cycle with the
        // activity's status. The strip keeps the earlier titles.
        QCOMPARE(m_bar->setRankConfigModel(calRanking("days", 1, 98101), 1), 0.0);
        QCOMPARE(m_reports, (QList<CalPair>{{98101, 1}}));
        QCOMPARE(calStrip(m_bar), before);
        // A per-period ranking with a cycle of its own reports that first, then its period.
        m_reports.clear();
        m_bar->setRankConfigModel(calRanking("days", 3, 777), 1);
        QCOMPARE(m_reports, (QList<CalPair>{{777, 1}, {512, 1}}));
    }

    void tappedPeriodIsMarkedAndReported()
    {
        // The running third period is marked by default, so the tap on the first has to move the
        // mark and not just set it.
        m_bar->setRankConfigModel(calRanking("one month"), 1);
        m_reports.clear();
        QN_TAP(m_bar->cellAt(0));
        QCOMPARE(calMarked(m_bar), 0);
        QCOMPARE(m_reports, (QList<CalPair>{{511, 3}}));
        // A period that has not started can be tapped as well: the fourth is 511 + 3 = 514 with
        // status 0.
        QN_TAP(m_bar->cellAt(3));
        QCOMPARE(calMarked(m_bar), 3);
        QCOMPARE(m_reports.last(), (CalPair{514, 0}));
        // The period tapped before goes back to the plain fill once the mark has moved on.
        QCOMPARE(m_bar->cellAt(0)->pillColor(), QColor(0xE5, 0xE7, 0xF1));
    }

    // A tapped period glides to the strip's middle (easing in and out), as far as the content
    // reaches: the last ones stop at the end.
    void tappedPeriodGlidesToTheMiddle()
    {
        ECActivityRankConfigModel many = calRanking("other year");
        // Ten days with ids 901 to 910, enough to make the strip scroll. The running one is the
        // seventh, index 6.
        many.rankDateTimeList = {calYear(2026, {calMonth(5, calPeriods({3, 3, 3, 3, 3, 3, 1, 0, 0, 0}, 901, 1, false))})};
        m_bar->setRankConfigModel(many, 1);
        QCOMPARE(calMarked(m_bar), 6);
        QScrollBar *strip = m_bar->contentView()->horizontalScrollBar();
        // The centre of index i lies at i * 90 + 40: 6 gives 580, 7 gives 670 and 8 gives 760.
        // Subtracting half the viewport gives the scroll value that puts it in the middle.
        const int viewport = m_bar->contentView()->viewport()->width();
        // Items 80 wide, 10 apart: the running seventh's centre at 580.
        QCOMPARE(strip->value(), 580 - viewport / 2);
        QTRY_VERIFY(m_bar->cellAt(7)->isVisible());
        // The clock goes manual before the tap, so the glide can be stopped at a chosen moment.
        PZAnimationClock::setManual(true);
        QN_TAP(m_bar->cellAt(7));
        const int from = strip->value();
        // The middle may lie beyond the last scroll position, so the expected end is limited to
        // it.
        const int to = std::min(670 - viewport / 2, strip->maximum());
        // Without room to move, the checks on the glide below would say nothing.
        QVERIFY(to > from);
        PZAnimationClock::advance(0.03);
        // After 0.03 seconds the strip has started, but has covered less than a tenth of the way,
        // which shows the slow start. The further 0.3 seconds bring it to the end.
        QVERIFY2(strip->value() > from && strip->value() - from < (to - from) * 0.1, qPrintable(QString::number(strip->value())));
        PZAnimationClock::advance(0.3);
        QCOMPARE(strip->value(), to);
        // The report and the mark come at once, not after the glide.
        QCOMPARE(calMarked(m_bar), 7);
        QCOMPARE(m_reports.last(), (CalPair{908, 0}));
        PZAnimationClock::setManual(false);
        // The ninth's middle lies past what the strip can show: it stops at the end.
        QVERIFY(760 - viewport / 2 > strip->maximum());
        QN_TAP(m_bar->cellAt(8));
        // The clock is no longer manual, so the end position is waited for instead of stepped to.
        QTRY_COMPARE(strip->value(), strip->maximum());
    }

    void indexFromALongerListIsClampedToTheNewOne()
    {
        // Four periods, the third running: index 2.
        m_bar->setRankConfigModel(calRanking("one month"), 1);
        QCOMPARE(calMarked(m_bar), 2);
        // Two periods that match no default rule ([ended, not started]): the kept index 2
        // lies past the list, so the first is chosen.
        m_reports.clear();
        ECActivityRankConfigModel next = calRanking("other year");
        // One ended and one not started: none is running, and they are neither all ended nor all
        // waiting, so none of the default rules picks a period and the kept index decides.
        next.rankDateTimeList = {calYear(2026, {calMonth(5, calPeriods({3, 0}, 900, 1, false)), calMonth(6, {})})};
        m_bar->setRankConfigModel(next, 1);
        QCOMPARE(calStrip(m_bar), (QStringList{"1日已结束", "2日未开始"}));
        QCOMPARE(calMarked(m_bar), 0);
        // The corrected index is the one reported: id 900 with status 3, the first period's.
        QCOMPARE(m_reports, (QList<CalPair>{{900, 3}}));
    }

    void pickerChoosesAnotherMonth()
    {
        m_bar->setRankConfigModel(calRanking("days"), 1);
        m_reports.clear();
        QN_TAP(m_bar->showPickBtn());
        // The picker goes away after a choice or a cancel. The guarded pointer turns null then,
        // which the cases use to see that it has closed.
        QPointer<ECActivityCalendarController> picker = m_bar->pickerController();
        QVERIFY(picker);
        QTRY_VERIFY(picker->isPresented());
        QN_SETTLE(picker->confirmButton());
        // Two columns, because the periods in this tree are days already. Split days add a third
        // column.
        QCOMPARE(picker->section(), 2);
        QCOMPARE(picker->titlesForPickView(), (QStringList{"年", "月"}));
        QCOMPARE(picker->yearsList(), (QStringList{"2025", "2026"}));
        // Today preselected: 2026, May.
        QCOMPARE(picker->selectedYear(), QStringLiteral("2026"));
        QCOMPARE(picker->selectedMonth(), QStringLiteral("5"));
        // The months are those of the selected year alone: December belongs to 2025 and is missing
        // here.
        QCOMPARE(picker->monthsList(), (QStringList{"5", "6"}));
        // Column 1 holds the months, and its row 1 is June.
        QN_TAP(picker->pickerView()->columnView(1), calWheelPoint(picker->pickerView(), 1, 1));
        // The selection is waited for, so that the confirm tap does not come before the wheel has
        // taken the new month.
        QTRY_COMPARE(picker->selectedMonth(), QStringLiteral("6"));
        QN_TAP(picker->confirmButton());
        QTRY_VERIFY(!picker);
        QCOMPARE(m_bar->showPickBtn()->text(), QStringLiteral("6月"));
        QCOMPARE(calStrip(m_bar), (QStringList{"1日未开始", "2日未开始"}));
        // The default rules apply to the chosen month again: the activity is running and nothing
        // in June has started, so the first period, 601, is chosen and reported.
        QCOMPARE(calMarked(m_bar), 0);
        QCOMPARE(m_reports, (QList<CalPair>{{601, 0}}));
    }

    void pickerOfAnotherYearAndSplitDays()
    {
        // An ended activity with periods split within days: three columns.
        m_bar->setRankConfigModel(calRanking("times"), 3);
        m_reports.clear();
        QN_TAP(m_bar->showPickBtn());
        QPointer<ECActivityCalendarController> picker = m_bar->pickerController();
        QTRY_VERIFY(picker && picker->isPresented());
        QCOMPARE(picker->section(), 3);
        QCOMPARE(picker->titlesForPickView(), (QStringList{"年", "月", "日"}));
        // The days offered are the two split days of May, so row 1 of the third column is the
        // 13th.
        QCOMPARE(picker->daysList(), (QStringList{"12", "13"}));
        QN_SETTLE(picker->confirmButton());
        QN_TAP(picker->pickerView()->columnView(2), calWheelPoint(picker->pickerView(), 2, 1));
        QTRY_COMPARE(picker->selectedDay(), QStringLiteral("13"));
        QN_TAP(picker->confirmButton());
        QTRY_VERIFY(!picker);
        QCOMPARE(m_bar->showPickBtn()->text(), QStringLiteral("5月13日"));
        QCOMPARE(calStrip(m_bar), (QStringList{"10:00未开始", "12:00未开始"}));
        // An ended activity chooses the last period.
        QCOMPARE(calMarked(m_bar), 1);
        // The last of the two periods of the 13th is 1301 + 1 = 1302, reported with its own status
        // 0 although the activity has ended.
        QCOMPARE(m_reports, (QList<CalPair>{{1302, 0}}));
    }

    void cancelKeepsThePeriods()
    {
        m_bar->setRankConfigModel(calRanking("days"), 1);
        m_reports.clear();
        QN_TAP(m_bar->showPickBtn());
        QPointer<ECActivityCalendarController> picker = m_bar->pickerController();
        QTRY_VERIFY(picker && picker->isPresented());
        QN_SETTLE(picker->cancelButton());
        // The wheel is moved to June first, so that the cancel has a different choice to throw
        // away.
        QN_TAP(picker->pickerView()->columnView(1), calWheelPoint(picker->pickerView(), 1, 1));
        QN_TAP(picker->cancelButton());
        QTRY_VERIFY(!picker);
        QCOMPARE(m_bar->showPickBtn()->text(), QStringLiteral("5月"));
        // The list was cleared after the first fill, so an empty list shows that neither the wheel
        // nor the cancel reported a period.
        QCOMPARE(m_reports, QList<CalPair>());
    }
};

// The include below brings in the meta-object code of the class above. It is needed because a
// class with Q_OBJECT is declared in a source file and not in a header.
QN_TEST_MAIN(tst_ECActivityCalendar)
#include "tst_ECActivityCalendar.moc"
