// The dark pop list: rows from the caller's callbacks, a row tap or "取消" reporting once and
// closing, the prepared cell kept when the filler returns none, and the sheet's height
// following the rows up to the screen's height, a longer list scrolling.

#include "QNTestMain.h"
#include "ECPopListCell.h"
#include "ECPopListViewController.h"
#include "PZAnimationClock.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNMainWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Titles for rows 0 to 2. The filler reads them through value() with a default, so a longer list
// needs no further entries: row 1 gets "从相册选择", row 19 gets "更多".
const QStringList kPopListTitles{QStringLiteral("拍照"), QStringLiteral("从相册选择"), QStringLiteral("保存图片")};
} // namespace

class tst_ECPopListViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    // Filled by the blocks that listOf() installs. Lists and a counter rather than flags, so a
    // second report for one tap would show up as a wrong value.
    struct Reports
    {
        QList<int> selected;
        QStringList selectedTitles;
        int cancels = 0;
    };

    // Builds a list, installs its blocks and shows it from the top page. The blocks keep the bare
    // reports pointer, so the caller's Reports must live for as long as the list can still report.
    // With fill false no cell block is set at all.
    ECPopListViewController *listOf(int rows, Reports *reports, bool fill = true)
    {
        auto *list = new ECPopListViewController;
        list->numberOfRowsInSectionBlock = [rows](int) { return rows; };
        if (fill) {
            list->cellForRowAtIndexPathBlock = [](ECPopListCell *cell, const QNIndexPath &indexPath) -> QNTableViewCell * {
                cell->titleLabel()->setText(kPopListTitles.value(indexPath.row, QStringLiteral("更多")));
                return nullptr;
            };
        }
        list->didSelectRowAtIndexPathBlock = [reports](QNTableViewCell *cell, const QNIndexPath &indexPath) {
            reports->selected << indexPath.row;
            if (auto *row = qobject_cast<ECPopListCell *>(cell))
                reports->selectedTitles << row->titleLabel()->text();
        };
        list->onClickCancelBlock = [reports] { ++reports->cancels; };
        list->showFromParentVC(m_stage.navigation()->topViewController());
        return list;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        // findChildren() returns its own list, so dismissing a pop-up inside the loop does not
        // disturb the iteration.
        for (auto *list : m_stage.window()->findChildren<ECPopListViewController *>(Qt::FindDirectChildrenOnly))
            list->dismiss();
        // Closing ends in the event loop, so the next test may start only once the window has no
        // list left as a direct child.
        QTRY_VERIFY(m_stage.window()->findChildren<ECPopListViewController *>(Qt::FindDirectChildrenOnly).isEmpty());
    }

    void rowTapReportsAndCloses()
    {
        Reports reports;
        // QPointer turns null when the list is destroyed, which is how the closing is checked
        // further down.
        QPointer<ECPopListViewController> list = listOf(3, &reports);
        QTRY_COMPARE(list->tableView()->visibleCells().size(), 3);
        auto *second = qobject_cast<ECPopListCell *>(list->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QCOMPARE(second->titleLabel()->text(), QStringLiteral("从相册选择"));
        QN_SETTLE(second);
        QN_TAP(second);
        // Compared without waiting: the report has to be in when the tap returns, while the
        // destruction of the list is given time.
        QCOMPARE(reports.selected, QList<int>{1});
        QCOMPARE(reports.selectedTitles, QStringList{QStringLiteral("从相册选择")});
        QTRY_VERIFY(!list);
        QCOMPARE(reports.cancels, 0);
    }

    void cancelReportsAndCloses()
    {
        Reports reports;
        QPointer<ECPopListViewController> list = listOf(2, &reports);
        QN_SETTLE(list->cancelBtn());
        QCOMPARE(list->cancelBtn()->text(), QStringLiteral("取消"));
        QCOMPARE(list->cancelBtn()->height(), 65);
        QN_TAP(list->cancelBtn());
        QCOMPARE(reports.cancels, 1);
        QTRY_VERIFY(!list);
        QVERIFY(reports.selected.isEmpty());
    }

    void heightFollowsRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("countBlock");
        QTest::addColumn<int>("listHeight");
        // The row count of 3 is never handed to the list here, so the list is 0 high and the sheet
        // is 24 + 0 + 10 + 65 = 99.
        QTest::newRow("no count callback") << 3 << false << 0;
        QTest::newRow("three rows") << 3 << true << 3 * 55;
        // 812 high screen: the sheet stops at its top (24 header, 10 band, 65 button).
        QTest::newRow("taller than the screen") << 20 << true << 812 - 24 - 10 - 65;
    }

    void heightFollowsRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, countBlock);
        QFETCH(int, listHeight);
        Reports reports;
        auto *list = new ECPopListViewController;
        if (countBlock)
            list->numberOfRowsInSectionBlock = [rows](int) { return rows; };
        list->show();
        QCOMPARE(list->tableView()->height(), listHeight);
        const int sheet = list->popView()->height();
        // Sheet header, the list, the band and "取消".
        QCOMPARE(sheet, 24 + listHeight + 10 + 65);
        // Three rows give a sheet of 24 + 165 + 10 + 65 = 264, resting at 812 - 264 = 548. Twenty
        // rows give 812, so the sheet rests at 0, the lowest value the next check accepts.
        QTRY_COMPARE(list->popView()->y(), 812 - sheet);
        QVERIFY(list->popView()->y() >= 0);
        if (!countBlock)
            QN_REACHABLE(list->cancelBtn());
    }

    // A list longer than the screen keeps its sheet on screen; its last row is reached by
    // scrolling and answers a tap.
    void longListScrollsToItsLastRow()
    {
        Reports reports;
        QPointer<ECPopListViewController> list = listOf(20, &reports);
        QN_SETTLE(list->cancelBtn());
        QTRY_VERIFY(list->popView()->y() >= 0);
        // No cell exists yet for the last row: 20 rows of 55 need 1100 points and the list shows
        // 713, about 13 rows.
        QVERIFY(!list->tableView()->cellForRowAtIndexPath({0, 19}));
        // 1100 - 713 leaves 387 points to scroll, two steps if each moves its full 240. The limit
        // of 10 ends the loop when the list does not move.
        for (int i = 0; i < 10 && !list->tableView()->cellForRowAtIndexPath({0, 19}); ++i)
            QN_SCROLL(list->tableView(), QPoint(0, -240));
        QNTableViewCell *last = nullptr;
        // The assignment sits inside the condition so that each retry looks the cell up again.
        QTRY_VERIFY((last = list->tableView()->cellForRowAtIndexPath({0, 19})));
        QN_SETTLE(last);
        QN_TAP(last);
        QCOMPARE(reports.selected, QList<int>{19});
        QTRY_VERIFY(!list);
    }

    void preparedCellKept()
    {
        Reports reports;
        ECPopListViewController *list = listOf(2, &reports, false);
        QTRY_COMPARE(list->tableView()->visibleCells().size(), 2);
        auto *cell = qobject_cast<ECPopListCell *>(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        // An empty title proves that nothing but the list itself prepared the cell.
        QVERIFY(cell->titleLabel()->text().isEmpty());
    }
};

QN_TEST_MAIN(tst_ECPopListViewController)
#include "tst_ECPopListViewController.moc"
