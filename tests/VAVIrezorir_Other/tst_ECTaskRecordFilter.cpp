// The task list filter as a user meets it, against the sandbox gateway: its chips (one chosen
// at most, the left button following the last tap), confirm, cancel, close and reset with what
// each hands back, the creation-time range picked on the calendar sheet (less than six months,
// else refused with its message), a failed or unreadable type list, and the centre's filter
// button leading to a reload with the chosen criteria.

#include "QNTestMain.h"
#include "PZAnimationClock.h"
#include "CTMediator.h"
#include "ECTaskRecordCalendarController.h"
#include "ECTaskRecordCenterController.h"
#include "ECTaskRecordCenterViewModel.h"
#include "ECTaskRecordFilterController.h"
#include "ECTaskRecordFilterHook.h"
#include "ECTaskRecordFilterViews.h"
#include "ECTaskRecordSubController.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNCalendarCell.h"
#include "QNCalendarControllerCell.h"
#include "QNCalendarView.h"
#include "QNClock.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserInput.h"
#include "VAVIrezorir_OtherModule.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Used to count the type queries. Most checks want exactly one, because a kept filter page must
// not ask again.
const QString kFilterTypesApi = QStringLiteral("VAVIrezorir.commonTask.queryAllTaskType");

// Local time, with a zero milliseconds part. The filter's criteria and its results are in
// milliseconds, so tests use this for them.
qint64 filterTestMs(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s)).toMSecsSinceEpoch();
}

// The span check works in seconds, unlike the criteria handed to the filter. The division loses
// nothing, since the milliseconds part is zero: 23:59:59 stays 23:59:59.
qint64 filterTestSeconds(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return filterTestMs(y, m, d, h, min, s) / 1000;
}

// What the filter's callback last handed back. The values start at -1 because 0 is a real answer,
// the type when no chip is chosen, and calls tells "nothing handed back" from "handed back once".
struct FilterTestResult
{
    int calls = 0;
    qint64 taskType = -1;
    qint64 start = -1;
    qint64 end = -1;
};
} // namespace

// The tests share m_filter and m_result: openFilter() makes the page and its callback fills the
// result. cleanup() deletes the page after each test, so pages are reused within a test but not
// between tests.
class tst_ECTaskRecordFilter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    // Guarded pointers, since the pages can go before the test object does. When a test deletes
    // the filter itself, m_filter turns null and cleanup() has nothing left to delete.
    QPointer<QWidget> m_owner;
    QPointer<ECTaskRecordFilterController> m_filter;
    FilterTestResult m_result;

    // A filter owned by a page of the stack, shown with these criteria, its types loaded, and
    // (unless the test moves the clock itself) risen into place.
    ECTaskRecordFilterController *openFilter(qint64 start, qint64 end, int expectedChips = 5, bool inPlace = true)
    {
        // The page is made on the first call of a test and shown again by later calls. That is
        // what lets tests check that chips and loaded types survive a close.
        if (!m_filter) {
            m_owner = m_stage.navigation()->topViewController();
            // The callback adds one to the previous number of calls while replacing the other
            // three values, so a double hand-back shows up as calls = 2.
            m_filter = qobject_cast<ECTaskRecordFilterController *>(ECTaskRecordFilterHook::createFilter(
                m_owner, [this](qint64 type, qint64 s, qint64 e) { m_result = {m_result.calls + 1, type, s, e}; }));
        }
        ECTaskRecordFilterHook::showFilter(m_filter, 0, start, end);
        // With expectedChips at 0 this passes at once, so a test of a failed type list has to wait
        // for the request itself.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(m_filter->chipCells().size(), qsizetype(expectedChips), QNTestRunner::kPatienceMs); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(m_filter->isVisible(), QNTestRunner::kPatienceMs); }();
        // Taps need the page at rest, so this waits until the stack's top edge meets the content
        // area of its parent.
        if (inPlace && !QNTestRunner::waitFor([this] {
                // The window is only the starting value. The loop below runs through all the
                // parents without stopping, so the outermost navigation controller above the
                // filter wins.
                QWidget *stack = m_filter->parentWidget() ? m_filter->window() : nullptr;
                for (QWidget *w = m_filter->parentWidget(); w; w = w->parentWidget())
                    if (qobject_cast<QNNavigationViewController *>(w))
                        stack = w;
                // A top-level window has no parent, so the starting value alone never counts as
                // risen.
                return stack && stack->parentWidget() && stack->y() == stack->parentWidget()->contentsRect().top();
            }))
            return nullptr;
        return m_filter;
    }

    // Closed means hidden but still alive. A filter that was destroyed gives false, so tests
    // waiting for this also check that the page is kept.
    bool filterClosed() const { return m_filter && !m_filter->isVisible(); }

    static QString subtitleOf(ECTaskRecordFilterController *filter)
    {
        // Header 1 is the creation-time row. A hidden label gives an empty string, so text that is
        // set but not shown cannot pass for a visible range.
        QLabel *label = filter->headerView(1)->subTitleLabel();
        return label->isVisible() ? label->text() : QString();
    }

    // The day's cell on the calendar sheet, scrolled into reach by wheel turns.
    static QNCalendarCell *reachDay(ECTaskRecordCalendarController *calendar, const QDate &day)
    {
        // The limit on turns makes a day that cannot be reached end in null instead of an endless
        // loop. Callers check for that.
        for (int turn = 0; turn < 80; ++turn) {
            for (QNTableViewCell *cell : calendar->tableView()->visibleCells()) {
                auto *row = qobject_cast<QNCalendarControllerCell *>(cell);
                // A visible row may not have been given its month yet, so such rows are passed
                // over.
                if (!row || !row->calendarView()->calendarModel())
                    continue;
                const QNCalendarModelPtr month = row->calendarView()->calendarModel();
                if (month->year() != day.year() || month->month() != day.month())
                    continue;
                // The grid begins with the blanks before the 1st, so these are added to the day's
                // zero-based number. With 3 blanks, the 17th is at 17 - 1 + 3 = 19.
                QNCalendarCell *dayCell = row->calendarView()->cellAt(day.day() - 1 + month->firstDayInMonth);
                // A cell that exists may still be covered or cut off. It is returned only when it
                // can really be tapped; otherwise the wheel turns on.
                if (dayCell && QNUserInput::whyUnreachable(dayCell).isEmpty())
                    return dayCell;
            }
            // Later months are further down.
            const int shown = firstVisibleMonth(calendar);
            // The month's position comes from the calendar's own view model, which takes seconds.
            // It is compared with the row number at the top to choose the direction.
            const int wanted = int(calendar->viewModel()->getSectionWithTimeStamp(double(day.startOfDay().toSecsSinceEpoch())));
            // The month at the top may be cut by the header: its days come down by scrolling up.
            const int notch = wanted > shown ? -360 : 360;
            // A wheel turn that cannot be delivered ends the search at once, since more turns from
            // the same place would not help.
            if (!QNTestInput::scroll(calendar->tableView()->viewport(), QPoint(0, notch)))
                return nullptr;
        }
        return nullptr;
    }

    // The smallest visible row number is the month at the top. With no visible rows the result
    // stays at 1000, above any wanted month, and reachDay() then turns the wheel upwards.
    static int firstVisibleMonth(ECTaskRecordCalendarController *calendar)
    {
        int first = 1000;
        for (const QNIndexPath &path : calendar->tableView()->indexPathsForVisibleRows())
            first = qMin(first, path.row);
        return first;
    }

    // The tap goes to the whole creation-time row, not just its arrow. Null means that the row
    // could not be tapped.
    ECTaskRecordCalendarController *openCalendar(ECTaskRecordFilterController *filter)
    {
        if (!QNTestInput::tap(filter->headerView(1)))
            return nullptr;
        ECTaskRecordCalendarController *calendar = filter->calendarController();
        // The sheet slides in, and 45 is the x at which its panel rests. Days move until then, so
        // a tap sent earlier could miss its cell.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(calendar->panelX(), 45.0, QNTestRunner::kPatienceMs); }();
        return calendar;
    }

private slots:
    // The gateway can be fetched only once the stage has started. Business, theme and module
    // registration follow, before any test opens a filter.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_OtherModule::registerModule();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(m_stage.reset());
        // 16 December 2026: the default range runs from 17 June.
        QNClock::setFixed(filterTestMs(2026, 12, 16, 10));
        // The callback's count must begin at zero, since tests compare it with exact numbers.
        m_result = {};
        // filterToastShown() also looks through the recent messages, so a message left from an
        // earlier test could make a later one pass.
        PZToastPresenter::clearRecentMessages();
        // A toast still on screen would hold the next one back in the queue.
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        // The clock is set running again first. A test that failed with the clock held by hand
        // would otherwise leave the closing animation of dismiss() without time to advance.
        PZAnimationClock::setManual(false);
        if (m_filter && m_filter->isVisible())
            m_filter->dismiss();
        // Deleting a null pointer does nothing, which covers tests that made no filter or deleted
        // it. Afterwards the guarded pointer is null, so the next openFilter() builds a new page.
        delete m_filter;
        QNClock::reset();
    }

    // ---- chips

    void chipTapsAndConfirm_data()
    {
        // Taps are chip positions counted from 0, while the sandbox's types count from 1: position
        // 1 gives type 2, and {0, 2} ends on type 3.
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("leftTitle");
        QTest::addColumn<qint64>("taskType");
        QTest::newRow("no chip") << QList<int>{} << "取消" << qint64(0);
        QTest::newRow("one chip") << QList<int>{1} << "重置" << qint64(2);
        QTest::newRow("selection moves") << QList<int>{0, 2} << "重置" << qint64(3);
        // Tapping the chosen chip again leaves no choice, so the result must match the row without
        // taps, the button's title included.
        QTest::newRow("selected chip again clears") << QList<int>{1, 1} << "取消" << qint64(0);
    }

    void chipTapsAndConfirm()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QString, leftTitle);
        QFETCH(qint64, taskType);
        // The range comes from the view model under the fixed clock, while the results further
        // down are compared with written-out dates, so the default range is checked too.
        const qint64 start = ECTaskRecordCenterViewModel::initialTaskCreateStartTime();
        const qint64 end = ECTaskRecordCenterViewModel::initialTaskCreateEndTime();
        ECTaskRecordFilterController *filter = openFilter(start, end);
        QVERIFY(filter);
        QCOMPARE(filter->windowTitle(), QStringLiteral("筛选"));
        QCOMPARE(filter->chipCells().at(0)->titleLabel()->text(), QStringLiteral("批量发券"));
        QCOMPARE(filter->headerView(0)->itemLabel()->text(), QStringLiteral("任务类型"));
        QCOMPARE(filter->headerView(1)->itemLabel()->text(), QStringLiteral("创建时间"));
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        for (int chip : taps)
            QN_TAP(filter->chipCells().at(chip));
        // Counted over all the chips after the last tap, because an old choice that stayed marked
        // would not show in the type handed back.
        int selected = 0;
        for (ECTaskRecordFilterCell *cell : filter->chipCells())
            selected += cell->cellModel().isSeleter ? 1 : 0;
        QVERIFY(selected <= 1);
        QCOMPARE(filter->bottomView()->leftBtn()->text(), leftTitle);
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(filterClosed());
        QCOMPARE(m_result.calls, 1);
        QCOMPARE(m_result.taskType, taskType);
        QCOMPARE(m_result.start, filterTestMs(2026, 6, 17));
        QCOMPARE(m_result.end, filterTestMs(2026, 12, 16, 23, 59, 59));
        // Types are asked for once while the page lives.
        QCOMPARE(m_gateway->count(kFilterTypesApi), 1);
        // Read from the one request sent on the first showing.
        QCOMPARE(m_gateway->lastParam(kFilterTypesApi).value("bizType").toInteger(), 3);
    }

    void closingHandsBackNothing_data()
    {
        QTest::addColumn<bool>("viaCancel");
        QTest::newRow("cancel button") << true;
        QTest::newRow("close item") << false;
    }

    void closingHandsBackNothing()
    {
        QFETCH(bool, viaCancel);
        // The range differs from the default one on purpose, and the result must still stay
        // untouched after closing.
        ECTaskRecordFilterController *filter = openFilter(filterTestMs(2026, 11, 1), filterTestMs(2026, 11, 30, 23, 59, 59));
        QVERIFY(filter);
        // The left button cancels only while no chip is chosen; with a choice it resets and hands
        // a result back. Tapping chip 3 twice uses the chips and still ends in the cancelling
        // state.
        QN_TAP(filter->chipCells().at(3));
        QN_TAP(filter->chipCells().at(3)); // left button back to "取消"
        if (viaCancel)
            QN_TAP(filter->bottomView()->leftBtn());
        else
            QN_TAP(filter->closeButton());
        QTRY_VERIFY(filterClosed());
        // The callback must not run at all, which is stricter than handing back unchanged values.
        QCOMPARE(m_result.calls, 0);
        // The page is kept: shown again, it asks for nothing and keeps its chips.
        openFilter(filterTestMs(2026, 11, 1), filterTestMs(2026, 11, 30, 23, 59, 59));
        QCOMPARE(m_gateway->count(kFilterTypesApi), 1);
    }

    // The filter's stack rises from the bottom edge when shown and goes down again when closed,
    // each over 0.3 s, easing in and out.
    void showAndCloseAreAnimated()
    {
        // The clock is held before the page is shown, so the first frame can be checked. For the
        // same reason openFilter() is told not to wait for the page to rise, which would not
        // happen without advance().
        PZAnimationClock::setManual(true);
        ECTaskRecordFilterController *filter = openFilter(0, 0, 5, false);
        QVERIFY(filter);
        QNNavigationViewController *stack = nullptr;
        // Stops at the nearest navigation controller above the filter. The check that follows
        // makes sure that it is the filter's own stack and not the main one.
        for (QWidget *w = filter->parentWidget(); w && !stack; w = w->parentWidget())
            stack = qobject_cast<QNNavigationViewController *>(w);
        QVERIFY(stack && stack != m_stage.navigation());
        // Watches the stack's deletion after the close. The plain pointer must not be used after
        // that.
        QPointer<QNNavigationViewController> alive(stack);
        // The movement runs between the parent's height, where the stack is just out of sight, and
        // the top of its content area.
        const int bottom = stack->parentWidget()->height();
        const int top = stack->parentWidget()->contentsRect().top();
        QCOMPARE(stack->y(), bottom);
        // A quarter of the 0.3 s has passed, but the eased progress is only 0.129. With a travel
        // of 800 from top 0, the stack is at about 697, where an even movement would be at 600.
        // The 2 allows for rounding.
        PZAnimationClock::advance(0.075);
        QVERIFY2(qAbs(stack->y() - (top + (bottom - top) * (1 - 0.129))) <= 2, qPrintable(QString::number(stack->y())));
        // 0.075 + 0.225 makes the full 0.3 s, so the position must now be exact.
        PZAnimationClock::advance(0.225);
        QCOMPARE(stack->y(), top);
        QN_TAP(filter->closeButton());
        // The curve is symmetric, so half of the time is also half of the way.
        PZAnimationClock::advance(0.15);
        QVERIFY2(qAbs(stack->y() - (top + (bottom - top) * 0.5)) <= 2, qPrintable(QString::number(stack->y())));
        // The page must stay visible while it goes down and be hidden only at the end.
        QVERIFY(filter->isVisible());
        PZAnimationClock::advance(0.15);
        QTRY_VERIFY(filterClosed());
        // The stack is deleted after closing, but the filter page is not, since filterClosed()
        // needs it alive. Each showing therefore has a new stack around the same page.
        QTRY_VERIFY(!alive);
        PZAnimationClock::setManual(false);
    }

    void chipChoiceSurvivesAClose()
    {
        ECTaskRecordFilterController *filter = openFilter(0, 0);
        QVERIFY(filter);
        // Position 4 is type 5, the value handed back at the very end after two closes.
        QN_TAP(filter->chipCells().at(4));
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(filterClosed());
        openFilter(0, 0);
        QVERIFY(filter->chipCells().at(4)->cellModel().isSeleter);
        // Shown again, the page can still be closed from its bar.
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(filterClosed());
        // The third showing proves that the choice also outlives a second close, and confirming
        // without another tap hands it back.
        openFilter(0, 0);
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(filterClosed());
        QCOMPARE(m_result.taskType, 5);
    }

    void resetHandsBackTheDefaultRangeAtOnce()
    {
        ECTaskRecordFilterController *filter = openFilter(filterTestMs(2026, 11, 1), filterTestMs(2026, 11, 30, 23, 59, 59));
        QVERIFY(filter);
        // A chip has to be chosen first, because the left button offers the reset only then.
        QN_TAP(filter->chipCells().at(0));
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("重置"));
        QN_TAP(filter->bottomView()->leftBtn());
        QTRY_VERIFY(filterClosed());
        // The reset both closes the page and calls back once, with no confirm needed. It replaces
        // the November range by the default one.
        QCOMPARE(m_result.calls, 1);
        QCOMPARE(m_result.taskType, 0);
        QCOMPARE(m_result.start, filterTestMs(2026, 6, 17));
        QCOMPARE(m_result.end, filterTestMs(2026, 12, 16, 23, 59, 59));
        QCOMPARE(filter->bottomView()->leftBtn()->text(), QStringLiteral("取消"));
        for (ECTaskRecordFilterCell *cell : filter->chipCells())
            QVERIFY(!cell->cellModel().isSeleter);
        // The kept page must show the default range as well, not only hand it back.
        QCOMPARE(filter->creationTime(), QStringLiteral("2026/06/17-2026/12/16"));
    }

    void deletedWhileShownTakesItsStackAlong()
    {
        ECTaskRecordFilterController *filter = openFilter(0, 0);
        QVERIFY(filter);
        // The filter sits in a container inside its stack, hence two steps up. If that nesting
        // changes, the cast gives null and the next check fails.
        auto *stack = qobject_cast<QNNavigationViewController *>(filter->parentWidget()->parentWidget());
        QVERIFY(stack && stack != m_stage.navigation());
        QPointer<QNNavigationViewController> watched(stack);
        // Deleting the page directly skips the normal close. The stack around it must then go by
        // itself, or it would stay over the main page and block it.
        delete filter;
        QTRY_VERIFY(!watched);
        // The page below can be used again.
        QN_REACHABLE(m_stage.navigation());
    }

    // ---- creation time

    // The creation-time row in a header narrower than the screen (the page's scroll area may
    // give it less): the arrow is drawn inside the header, and a range longer than its room ends
    // in "…"; a wider header shows the whole range again.
    void rangeAndArrowFitTheHeader_data()
    {
        // The same range is laid out at both widths: 220 has no room for the full text beside
        // title and arrow, 375 has.
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("whole");
        QTest::newRow("narrow") << 220 << false;
        QTest::newRow("wide") << 375 << true;
    }

    void rangeAndArrowFitTheHeader()
    {
        QFETCH(int, width);
        QFETCH(bool, whole);
        const QString range = QStringLiteral("2026/06/17-2026/12/16");
        QWidget host;
        host.resize(width, 40);
        // The header is a child of host, which deletes it at the end of the function.
        auto *header = new ECTaskRecordFilterHeaderView(&host);
        header->setTitle(QStringLiteral("创建时间"));
        header->setShowArrow(true);
        header->setPlaceholder(QStringLiteral("请选择"));
        header->setSubTitle(range);
        header->setGeometry(0, 0, width, 40);
        host.show();
        // Visibility and label sizes can be relied on only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QLabel *arrow = header->arrowImg();
        QVERIFY(arrow->isVisible());
        QVERIFY(!arrow->pixmap().isNull());
        QVERIFY(header->rect().contains(arrow->geometry()));
        QLabel *label = header->subTitleLabel();
        // Measures the text the label holds, so a range that was merely clipped by the label's
        // edge fails here.
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        if (whole) {
            QCOMPARE(label->text(), range);
        } else {
            QVERIFY(label->text().endsWith(QChar(0x2026)));
            // With the ellipsis taken off, what remains must be the beginning of the range. A text
            // shortened at the front or in the middle would not pass.
            QVERIFY(range.startsWith(label->text().chopped(1)));
        }
    }

    // On the shown page the creation-time row's arrow sits 20 from the row's right end, 10 × 10,
    // inside the row and inside what the page shows of it (nothing covers or clips it), and the
    // window draws it: darker pixels than the white row inside its square.
    void creationTimeArrowDrawnOnThePage()
    {
        const qint64 start = ECTaskRecordCenterViewModel::initialTaskCreateStartTime();
        const qint64 end = ECTaskRecordCenterViewModel::initialTaskCreateEndTime();
        ECTaskRecordFilterController *filter = openFilter(start, end);
        // The main stack's own transition must be over too, because the picture taken below shows
        // the whole window.
        QTRY_VERIFY_WITH_TIMEOUT(!m_stage.navigation()->isTransitionRunning(), QNTestRunner::kPatienceMs);
        ECTaskRecordFilterHeaderView *row = filter->headerView(1);
        QLabel *arrow = row->arrowImg();
        QVERIFY(arrow->isVisible());
        QCOMPARE(row->width(), filter->width());
        // In a row 375 wide the arrow covers x from 355 to 365, which leaves 10 free at the right
        // end.
        QCOMPARE(arrow->geometry(), QRect(row->width() - 20, 15, 10, 10));
        QVERIFY(row->rect().contains(arrow->geometry()));
        QCOMPARE(arrow->visibleRegion().boundingRect(), arrow->rect());
        QN_REACHABLE(row);
        // Pending layout and paint work is done before the picture is taken.
        QCoreApplication::processEvents();
        QWidget *window = m_stage.window();
        const QImage shot = window->grab().toImage();
        // The arrow's square is moved into window coordinates, because the picture is of the
        // window and not of the row.
        const QRect square(arrow->mapTo(window, QPoint(0, 0)), arrow->size());
        QVERIFY(window->rect().contains(square));
        int dark = 0;
        int rightHalf = 0;
        for (int y = square.top(); y <= square.bottom(); ++y) {
            for (int x = square.left(); x <= square.right(); ++x) {
                // The row is white, so a lightness under 235 means that something was drawn there.
                // The limit is high enough to count the soft edge pixels of a thin line as well.
                if (shot.pixelColor(x, y).lightness() < 235) {
                    ++dark;
                    rightHalf += x >= square.center().x() ? 1 : 0;
                }
            }
        }
        // A chevron pointing right: its tip lies in the right half of the square.
        QVERIFY2(dark >= 8, qPrintable(QString::number(dark)));
        QVERIFY(rightHalf > 0);
    }

    void rangeText()
    {
        // A start of 0 means no start. Even with an end given, the row must show the placeholder
        // instead of half a range.
        ECTaskRecordFilterController *filter = openFilter(0, filterTestMs(2026, 12, 16, 23, 59, 59));
        QVERIFY(filter);
        QLabel *label = filter->headerView(1)->subTitleLabel();
        QCOMPARE(label->text(), QStringLiteral("请选择"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0xCA, 0xCC, 0xD1));
        QN_TAP(filter->closeButton());
        QTRY_VERIFY(filterClosed());
        // The same page is shown again with a full range, so the placeholder has to give way to
        // the dates.
        openFilter(filterTestMs(2026, 6, 17), filterTestMs(2026, 12, 16, 23, 59, 59));
        QCOMPARE(subtitleOf(filter), QStringLiteral("2026/06/17-2026/12/16"));
    }

    void rangeShorterThanSixMonths_data()
    {
        // The limit goes by calendar months, not by a number of days. 1 January to 1 July is 181
        // days apart and refused, while 17 June to 16 December is 182 days apart and accepted,
        // because six months from 17 June would be 17 December.
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("five months 29 days") << filterTestSeconds(2026, 1, 1) << filterTestSeconds(2026, 6, 30, 23, 59, 59) << true;
        QTest::newRow("six months") << filterTestSeconds(2026, 1, 1) << filterTestSeconds(2026, 7, 1, 23, 59, 59) << false;
        QTest::newRow("17 June to 16 December") << filterTestSeconds(2026, 6, 17) << filterTestSeconds(2026, 12, 16, 23, 59, 59) << true;
        QTest::newRow("across the year") << filterTestSeconds(2025, 9, 15) << filterTestSeconds(2026, 3, 15, 23, 59, 59) << false;
        // A bound of -1 stands for a missing one, and without both ends there is no span to
        // refuse.
        QTest::newRow("no bound") << qint64(-1) << filterTestSeconds(2026, 12, 1) << true;
    }

    void rangeShorterThanSixMonths()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, end);
        QFETCH(bool, accepted);
        // The check is static, so its limits can be tested without opening a page.
        QCOMPARE(ECTaskRecordFilterController::checkStartTimeStamp(start, end), accepted);
    }

    void calendarPicksARange()
    {
        ECTaskRecordFilterController *filter = openFilter(filterTestMs(2026, 6, 17), filterTestMs(2026, 12, 16, 23, 59, 59));
        QVERIFY(filter);
        ECTaskRecordCalendarController *calendar = openCalendar(filter);
        QVERIFY(calendar);
        // The range in force is marked.
        QNCalendarCell *start = reachDay(calendar, QDate(2026, 6, 17));
        QVERIFY(start);
        QCOMPARE(start->titleLabel()->text(), QStringLiteral("起始"));
        QNCalendarCell *from = reachDay(calendar, QDate(2026, 7, 20));
        QVERIFY(from);
        // The old range is complete, so this tap starts a new one and the sheet stays open for the
        // second day.
        QN_TAP(from);
        QNCalendarCell *to = reachDay(calendar, QDate(2026, 8, 5));
        QVERIFY(to);
        QN_TAP(to);
        // Complete: the sheet closes by itself and the header shows the range.
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(subtitleOf(filter), QStringLiteral("2026/07/20-2026/08/05"));
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(filterClosed());
        QCOMPARE(m_result.start, filterTestMs(2026, 7, 20));
        // The end is the last second of the picked day, so 5 August itself belongs to the range.
        QCOMPARE(m_result.end, filterTestMs(2026, 8, 5, 23, 59, 59));
    }

    void calendarRefusesSixMonths()
    {
        ECTaskRecordFilterController *filter = openFilter(filterTestMs(2026, 6, 17), filterTestMs(2026, 12, 16, 23, 59, 59));
        QVERIFY(filter);
        ECTaskRecordCalendarController *calendar = openCalendar(filter);
        QVERIFY(calendar);
        // The later day is tapped first, so that the second tap comes before the start. The
        // swapped range is exactly six months long, the shortest span that is refused.
        QNCalendarCell *late = reachDay(calendar, QDate(2026, 12, 10));
        QVERIFY(late);
        QN_TAP(late);
        // A day before the start swaps the two: 10 June to 10 December.
        QNCalendarCell *early = reachDay(calendar, QDate(2026, 6, 10));
        QVERIFY(early);
        QN_TAP(early);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("选择时间跨度超限"));
        // The refusal closes the sheet but keeps the former range, in the row as well as in the
        // result of the confirm that follows.
        QCOMPARE(subtitleOf(filter), QStringLiteral("2026/06/17-2026/12/16"));
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(filterClosed());
        QCOMPARE(m_result.start, filterTestMs(2026, 6, 17));
        QCOMPARE(m_result.end, filterTestMs(2026, 12, 16, 23, 59, 59));
    }

    void calendarClosesByTheDimmedStrip()
    {
        ECTaskRecordFilterController *filter = openFilter(filterTestMs(2026, 6, 17), filterTestMs(2026, 12, 16, 23, 59, 59));
        QVERIFY(filter);
        ECTaskRecordCalendarController *calendar = openCalendar(filter);
        QVERIFY(calendar);
        // The panel begins at x = 45, so a tap at x = 20 and half the height lands on the strip
        // beside it.
        QN_TAP(calendar->blankButton(), QPoint(20, calendar->height() / 2));
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(subtitleOf(filter), QStringLiteral("2026/06/17-2026/12/16"));
        // The page's bar is back: its close item can be reached.
        QN_SETTLE(filter->closeButton());
    }

    // ---- failures

    void typeListFailure_data()
    {
        // A row with an errcode makes the server refuse the request; a row with an empty one sends
        // rawBody as it stands. That body reports success but holds a string where the list of
        // types should be.
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QByteArray>("rawBody");
        QTest::addColumn<QString>("toast");
        // The server's own message is shown by the request layer; an unreadable answer by the page.
        QTest::newRow("server error") << "500100" << QByteArray() << "任务类型查询失败";
        QTest::newRow("unreadable types")
            << "" << QByteArray(R"({"errcode":"0","errmsg":"success","data":{"taskTypeVoList":"批量发券"}})")
            << "任务类型数据异常，请稍后重试";
    }

    // Although declared among the slots, it is not run as a test, since Qt Test takes only slots
    // without parameters that return void. It looks in two places because the two kinds of message
    // may be shown by different layers.
    bool filterToastShown(const QString &message) const
    {
        return QNSVP::lastMessage() == message || PZToastPresenter::recentMessages().contains(message);
    }

    void typeListFailure()
    {
        QFETCH(QString, errcode);
        QFETCH(QByteArray, rawBody);
        QFETCH(QString, toast);
        SandboxGateway::Behaviour behaviour;
        if (!errcode.isEmpty()) {
            behaviour.errcode = errcode;
            behaviour.errmsg = toast;
        } else {
            behaviour.rawBody = rawBody;
        }
        // Set before the filter opens, because its first showing sends the query.
        m_gateway->setBehaviour(kFilterTypesApi, behaviour);
        ECTaskRecordFilterController *filter = openFilter(0, 0, 0);
        QVERIFY(filter);
        // No chips will appear to wait for, so the request and then the message are waited for
        // instead.
        QTRY_COMPARE(m_gateway->count(kFilterTypesApi), 1);
        QTRY_VERIFY(filterToastShown(toast));
        QVERIFY(filter->chipCells().isEmpty());
        // The page must stay usable without types: confirming closes it and hands back type 0.
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(filterClosed());
        QCOMPARE(m_result.taskType, 0);
        // Never asked again while the page is kept.
        m_gateway->clearBehaviours();
        // The gateway would answer normally now, so a second request would bring chips. The
        // expected 0 chips and the unchanged count show that none was sent.
        openFilter(0, 0, 0);
        QCOMPARE(m_gateway->count(kFilterTypesApi), 1);
    }

    // ---- from the centre

    void centreReloadsWithTheChosenCriteria()
    {
        auto *nav = m_stage.navigation();
        CTMediator::sharedInstance()->performTarget(
            QStringLiteral("VAVIrezorir_Other"), QStringLiteral("TaskRecordCenter"),
            {{QStringLiteral("superController"), QVariant::fromValue<QObject *>(nav->topViewController())}}, false);
        // The assignment inside the condition is repeated on each try, so centre is set once the
        // page is on top. No lambda is needed here, because a test slot returns void.
        ECTaskRecordCenterController *centre = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((centre = qobject_cast<ECTaskRecordCenterController *>(nav->topViewController()))
                                     && !nav->isTransitionRunning(), QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!centre->subVcArr().isEmpty(), QNTestRunner::kPatienceMs);
        QN_SETTLE(centre->filterButton());
        QN_TAP(centre->filterButton());
        // This filter is created by the centre, so m_filter stays null and the page has to be
        // searched for in the window. Visibility and the 5 chips are part of the wait, since the
        // object may exist before it is ready.
        ECTaskRecordFilterController *filter = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((filter = m_stage.window()->findChild<ECTaskRecordFilterController *>())
                                     && filter->isVisible() && filter->chipCells().size() == 5, QNTestRunner::kPatienceMs);
        QCOMPARE(subtitleOf(filter), QStringLiteral("2026/06/17-2026/12/16"));
        QN_TAP(filter->chipCells().at(0));
        QN_TAP(filter->bottomView()->rightBtn());
        QTRY_VERIFY(!filter->isVisible());
        // The icon changes because a type was chosen; the range is still the default one.
        QCOMPARE(centre->filterImageName(), QStringLiteral("ECOrderMagageFilter_height"));
        const QString listApi = QStringLiteral("VAVIrezorir.commonTask.queryTaskList");
        // The tab's first load may still be the last request seen, and it has no taskType, which
        // reads as 0. Waiting for the value 1 therefore waits for the reload itself.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_gateway->lastParam(listApi).value("queryParameter").toObject().value("taskType").toInteger(), 1, QNTestRunner::kPatienceMs);
        const QJsonObject query = m_gateway->lastParam(listApi).value("queryParameter").toObject();
        QCOMPARE(query.value("taskCreateStartTime").toInteger(), filterTestMs(2026, 6, 17));
        QCOMPARE(query.value("taskCreateEndTime").toInteger(), filterTestMs(2026, 12, 16, 23, 59, 59));
    }
};

// As the class with Q_OBJECT stands in this .cpp file, its generated .moc has to be included below
// it.
QN_TEST_MAIN(tst_ECTaskRecordFilter)
#include "tst_ECTaskRecordFilter.moc"
