// The one-choice filter page over the window: the mark moved before showing, a tap on another
// title reporting once and closing, the marked title, the mask and "取消" closing silently,
// three titles a line, the marked line scrolled to the top, and an empty list.

#include "QNTestMain.h"
#include "ECFiliterCollectionViewCell.h"
#include "ECFilterViewController.h"
#include "PZAnimationClock.h"
#include "PZCollectionView.h"
#include "PZThemeManager.h"
#include "QNMainWindow.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantAnimation>

// Drives the filter page over the harness's main window: a test builds a list of titles with
// makePage, presents the page with showWithSelectedIndex, then reads the cells, the data list and
// the scroll bar. Choices come back through a callback into a Reports value on the test's stack,
// so an empty one shows that the page closed silently. One window serves the whole class; init
// resets it and cleanup deletes the pages left in it, since closing does not delete them.
class tst_ECFilterViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed first and the folder outlives it.
    QNPageHarness m_stage;

    // Both lists grow by one for each callback, so their sizes count the reports. The callback
    // holds a raw pointer to this value, which must therefore outlive the page's last chance to
    // report.
    struct Reports
    {
        QStringList titles;
        QList<qint64> indexes;
    };

    // `marked` counts from 0 while the titles count from 1: packages(5, 1) marks 包裹2, and index 3
    // reads 包裹4. A position outside the list, such as -1, leaves every title unmarked.
    static QList<ECFiliterModel> packages(int count, int marked)
    {
        QList<ECFiliterModel> list;
        for (int i = 0; i < count; ++i) {
            ECFiliterModel model;
            model.title = QStringLiteral("包裹%1").arg(i + 1);
            model.isSelected = i == marked;
            list << model;
        }
        return list;
    }

    // The QPointer turns null if the page is deleted, which lets a test check that closing keeps
    // the page.
    QPointer<ECFilterViewController> makePage(int count, int marked, Reports *reports)
    {
        return ECFilterViewController::filiterViewControllerWithDataList(
            packages(count, marked),
            [reports](const QString &title, qint64 index) {
                reports->titles << title;
                reports->indexes << index;
            },
            m_stage.navigation()->topViewController());
    }

    // Reads the marks from the cells, not from the models behind them. Positions without a cell
    // are skipped, so settle the cells first or a mark may be missed.
    static QList<int> markedCells(ECFilterViewController *page)
    {
        QList<int> marked;
        for (int i = 0; i < page->dataList().size(); ++i) {
            if (page->cellAt(i) && page->cellAt(i)->isSelected())
                marked << i;
        }
        return marked;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // Needed by the colour checks in showMovesMark, which look the expected colours up by
        // their theme ids.
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        // Cleanup also runs after a failed check has left a test early, so a manual clock cannot
        // reach the next test.
        PZAnimationClock::setManual(false);
        for (auto *page : m_stage.window()->findChildren<ECFilterViewController *>())
            delete page;
    }

    void showMovesMark_data()
    {
        QTest::addColumn<int>("builtMark");
        QTest::addColumn<int>("shownIndex");
        // In the last row the list is built with 0 marked but shown with 4: the old mark has to
        // go, not just the new one appear.
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("first title current") << 0 << 0 << QList<int>{0};
        QTest::newRow("third tab current") << 2 << 2 << QList<int>{2};
        QTest::newRow("mark moves before showing") << 0 << 4 << QList<int>{4};
    }

    void showMovesMark()
    {
        QFETCH(int, builtMark);
        QFETCH(int, shownIndex);
        QFETCH(QList<int>, marked);
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(5, builtMark, &reports);
        page->showWithSelectedIndex(shownIndex);
        QTRY_VERIFY(page->isPresented());
        QN_SETTLE(page->cellAt(shownIndex));
        QCOMPARE(page->selectedIndex(), qint64(shownIndex));
        QCOMPARE(markedCells(page), marked);
        // The data list is checked as well as the cells, because a mark that is drawn but not
        // stored would pass the cell check alone.
        QList<int> modelMarks;
        for (int i = 0; i < page->dataList().size(); ++i) {
            if (page->dataList().at(i).isSelected)
                modelMarks << i;
        }
        QCOMPARE(modelMarks, marked);
        // The marked pill: white with the main colour; the others grey.
        ECFiliterCollectionViewCell *markedCell = page->cellAt(shownIndex);
        QCOMPARE(markedCell->titleLabel()->palette().color(QPalette::WindowText), PZThemeManager::tm_colorWithID("kMain_one"));
        QCOMPARE(markedCell->pillBorder(), PZThemeManager::tm_colorWithID("kMain_one"));
        QCOMPARE(markedCell->pillBackground(), QColor(Qt::white));
        ECFiliterCollectionViewCell *other = page->cellAt(shownIndex == 0 ? 1 : 0);
        QCOMPARE(other->titleLabel()->palette().color(QPalette::WindowText), PZThemeManager::tm_colorWithID("kMain_three"));
        QCOMPARE(other->pillBackground(), PZThemeManager::tm_colorWithID("kAssist_sex"));
        // QColor keeps alpha as an integer, so 0.6 does not come back exactly and needs a
        // tolerance.
        QVERIFY(qAbs(page->maskColor().alphaF() - 0.6) < 0.01);
        page->dismiss();
        // Waits for both flags, so the test ends after the closing has run out and not merely when
        // the page stops counting as presented.
        QTRY_VERIFY(!page->isPresented() && !page->isClosing());
    }

    void tapOtherTitleReportsAndCloses()
    {
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(5, 1, &reports);
        page->showWithSelectedIndex(1);
        QN_SETTLE(page->cellAt(3));
        QN_TAP(page->cellAt(3));
        QCOMPARE(reports.titles, QStringList{QStringLiteral("包裹4")});
        QCOMPARE(reports.indexes, QList<qint64>{3});
        QTRY_VERIFY(!page->isPresented() && !page->isClosing());
        QVERIFY(page); // the caller keeps it for the next showing
        // Shown again with the caller's new position, the mark is where the user left it.
        page->showWithSelectedIndex(3);
        QN_SETTLE(page->cellAt(3));
        QCOMPARE(markedCells(page), QList<int>{3});
        // Still one report: showing the page with a position is not a choice and must not run the
        // callback.
        QCOMPARE(reports.titles.size(), 1);
    }

    void markedTitleNeitherReportsNorCloses()
    {
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(4, 2, &reports);
        page->showWithSelectedIndex(2);
        QN_SETTLE(page->cellAt(2));
        QN_TAP(page->cellAt(2));
        // Nothing is expected to change, so there is no state to wait for; the pause gives a wrong
        // report or closing time to appear.
        QTest::qWait(50);
        QVERIFY(reports.titles.isEmpty());
        QVERIFY(page->isPresented());
        QCOMPARE(markedCells(page), QList<int>{2});
    }

    void closesWithoutReport_data()
    {
        QTest::addColumn<bool>("viaCancel");
        QTest::newRow("tap outside the grid") << false;
        QTest::newRow("cancel control") << true;
    }

    void closesWithoutReport()
    {
        QFETCH(bool, viaCancel);
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(4, 0, &reports);
        page->showWithSelectedIndex(0);
        QN_SETTLE(page->cellAt(0));
        if (viaCancel) {
            QN_SETTLE(page->cancelButton());
            QN_TAP(page->cancelButton());
        } else {
            QN_TAP(page->blankAreaButton(), QPoint(page->width() / 2, page->height() - 40));
        }
        QTRY_VERIFY(!page->isPresented() && !page->isClosing());
        QVERIFY(reports.titles.isEmpty());
        QCOMPARE(page->selectedIndex(), qint64(0));
    }

    void sevenTitlesFillThreeLines()
    {
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(7, 0, &reports);
        page->showWithSelectedIndex(0);
        QN_SETTLE(page->cellAt(6));
        // The third is exactly 125, so the columns start at 0, 125 and 250. Lines start at 20 and
        // are 50 high: index 6 is the third line's first title, at 20 + 2 * 50 = 120.
        const int third = 375 / 3;
        const QList<QPoint> expected{{0, 20}, {third, 20}, {2 * third, 20}, {0, 70}, {third, 70}, {2 * third, 70}, {0, 120}};
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(page->cellAt(i)->pos(), expected.at(i));
            QCOMPARE(page->cellAt(i)->size(), QSize(third, 50));
        }
        QCOMPARE(page->cellAt(6)->titleLabel()->text(), QStringLiteral("包裹7"));
    }

    void markedLineScrollsToTop()
    {
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(60, 0, &reports);
        page->showWithSelectedIndex(31); // line 11 of 20
        QTRY_COMPARE(page->scrollView()->verticalScrollBar()->value(), 20 + 10 * 50);
        QN_SETTLE(page->cellAt(31));
        QN_TAP(page->cellAt(32));
        QCOMPARE(reports.indexes, QList<qint64>{32});
    }

    // The scroll to the marked line is animated (0.3 s, easing in and out) once the page is up.
    void markedLineScrollIsAnimated()
    {
        Reports reports;
        QPointer<ECFilterViewController> page = makePage(60, 0, &reports);
        // Set before showing; with the instant clock the scroll would have no halfway position to
        // read.
        PZAnimationClock::setManual(true);
        page->showWithSelectedIndex(31);
        QScrollBar *bar = page->scrollView()->verticalScrollBar();
        QTRY_VERIFY(page->scrollView()->findChild<QVariantAnimation *>(QStringLiteral("pzScrollAnimation")));
        QCOMPARE(bar->value(), 0);
        PZAnimationClock::advance(0.075);
        // A quarter of the 0.3 s has passed, where the easing has covered about 0.129 of the way:
        // 520 * 0.129 is about 67, so values from 66 to 69 pass.
        QVERIFY2(qAbs(bar->value() - (20 + 10 * 50) * 0.129) <= 2, qPrintable(QString::number(bar->value())));
        PZAnimationClock::advance(0.225);
        QCOMPARE(bar->value(), 20 + 10 * 50);
        PZAnimationClock::setManual(false);
    }

    void emptyListShowsEmptyGrid()
    {
        Reports reports;
        // No title is marked, and the 0 passed when showing names a title the list does not have;
        // the page must come up and close all the same.
        QPointer<ECFilterViewController> page = makePage(0, -1, &reports);
        page->showWithSelectedIndex(0);
        QTRY_VERIFY(page->isPresented());
        QTest::qWait(20);
        QCOMPARE(page->scrollView()->verticalScrollBar()->value(), 0);
        QVERIFY(page->cellAt(0) == nullptr);
        QN_SETTLE(page->cancelButton());
        QN_TAP(page->cancelButton());
        QTRY_VERIFY(!page->isPresented() && !page->isClosing());
        QVERIFY(reports.titles.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECFilterViewController)
#include "tst_ECFilterViewController.moc"
