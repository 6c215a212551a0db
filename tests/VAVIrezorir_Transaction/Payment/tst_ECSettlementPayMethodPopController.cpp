// The payment-method sheet as the merchant taps it, with its slides running: a row reports its
// index only once the sheet has left the screen, a tap outside reports at once while the sheet
// still slides out, and a single row is 70 points high without a bottom line.

#include "QNTestMain.h"
#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPayMethodPopController.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseViewController.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Leaving out the subtitle selects the one-line layout, where the title goes to the centre label.
// With a subtitle the row uses the top and bottom labels instead.
std::shared_ptr<ECSettlementPayMethodCellAdaptModel> pmRow(const QString &title, const QString &subTitle = QString())
{
    auto row = std::make_shared<ECSettlementPayMethodCellAdaptModel>();
    row->mainTitle = title;
    row->subTitle = subTitle;
    return row;
}
} // namespace

// The harness is shared by the tests and reset before each one. Slides run in real time here, so
// checks on a position or on a finished dismissal have to poll with QTRY macros.
class tst_ECSettlementPayMethodPopController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after the directory, so it is destroyed first, while the directory it was started
    // with still exists.
    QNPageHarness m_harness;

    // The rows are set before the sheet is shown. The result is a QPointer because the sheet may
    // be deleted once dismissed, and the tests look at it after that moment.
    QPointer<ECSettlementPayMethodPopController> present(const QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> &rows)
    {
        auto *page = m_harness.push(new QNBaseViewController);
        QPointer<ECSettlementPayMethodPopController> sheet = new ECSettlementPayMethodPopController;
        sheet->setDataSource(rows);
        sheet->showFromParentVc(page);
        return sheet;
    }

    static ECSettlementPayMethodCell *cellAt(ECSettlementPayMethodPopController *sheet, int row)
    {
        // The cast gives null when the table has no such cell or it is of another class, so
        // callers check the result or poll for it.
        return qobject_cast<ECSettlementPayMethodCell *>(sheet->tableView()->cellForRowAtIndexPath(QNIndexPath{0, row}));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_harness.start(m_dir, QNPageHarness::Session::None));
        PZAnimationClock::setInstant(false);
    }

    void cleanupTestCase()
    {
        // The clock setting is static and not tied to the harness, so it is put back explicitly.
        PZAnimationClock::setInstant(true);
        m_harness.finish();
    }

    void init() { QVERIFY(m_harness.reset()); }

    void rowReportsAfterTheSheetHasLeft()
    {
        // A list rather than a single number, so that a second report for the same tap would also
        // be noticed.
        QList<qint64> chosen;
        auto sheet = present({pmRow("现金收款"), pmRow("扫码收款", "扫描顾客的付款码")});
        QVERIFY(sheet);
        sheet->setDidSelectItemActionBlock([&chosen](qint64 index) { chosen << index; });
        bool blank = false;
        sheet->setDidTouchBlankAreaBlock([&blank] { blank = true; });
        // The sheet has arrived when the table's bottom edge meets the sheet's. Tapping earlier
        // would aim at a moving row.
        QTRY_VERIFY(sheet->tableView()->y() == sheet->height() - sheet->tableView()->height());
        ECSettlementPayMethodCell *second = cellAt(sheet, 1);
        QVERIFY(second);
        QCOMPARE(second->topTitleLabel()->text(), QStringLiteral("扫码收款"));
        QCOMPARE(second->bottomTitleLabel()->text(), QStringLiteral("扫描顾客的付款码"));
        QVERIFY(!cellAt(sheet, 0)->bgView1()->isVisible());
        QCOMPARE(cellAt(sheet, 0)->centerTitleLabel()->text(), QStringLiteral("现金收款"));
        QN_SETTLE(second);
        QN_TAP(second);
        // Still sliding out: nothing reported yet.
        QVERIFY(chosen.isEmpty());
        QTRY_COMPARE(chosen, QList<qint64>{1});
        // Either outcome is accepted, deleted or merely dismissed; the null test has to come
        // first.
        QVERIFY(!sheet || !sheet->isPresented());
        QVERIFY(!blank);
    }

    // Seventy points a row (and the home-indicator space) up to six tenths of the screen; past
    // that the rows scroll and the last one can still be chosen.
    void sheetHeightStopsAtSixTenths_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("one") << 1;
        QTest::newRow("three") << 3;
        QTest::newRow("twenty") << 20;
    }
    void sheetHeightStopsAtSixTenths()
    {
        QFETCH(int, rows);
        QList<std::shared_ptr<ECSettlementPayMethodCellAdaptModel>> list;
        for (int i = 0; i < rows; ++i)
            list << pmRow(QStringLiteral("方式%1").arg(i));
        QList<qint64> chosen;
        auto sheet = present(list);
        QVERIFY(sheet);
        sheet->setDidSelectItemActionBlock([&chosen](qint64 index) { chosen << index; });
        const double extra = PZIphoneAdaptation::isIPhoneX() ? 34 : 0;
        // For a sheet 800 points high without the extra space, the cap is 480: three rows need 210
        // and fit, while twenty need 1400 and are cut to 480.
        const double expected = qMin(rows * 70 + extra, 0.6 * sheet->height());
        // A tolerance of one point is needed because six tenths of the height may be a fraction
        // while the table's height is a whole number.
        QTRY_VERIFY(qAbs(sheet->tableView()->height() - expected) <= 1);
        QTRY_COMPARE(sheet->tableView()->y(), sheet->height() - sheet->tableView()->height());
        const bool scrolls = rows * 70 + extra > 0.6 * sheet->height();
        QCOMPARE(sheet->tableView()->verticalScrollBar()->maximum() > 0, scrolls);
        // With twenty rows the last one starts below the visible part, so it must be scrolled into
        // view before it can be tapped.
        sheet->tableView()->scrollToRowAtIndexPath(QNIndexPath{0, rows - 1});
        ECSettlementPayMethodCell *last = nullptr;
        // The assignment sits inside the condition so that each poll looks the cell up afresh
        // instead of testing a stale pointer.
        QTRY_VERIFY((last = cellAt(sheet, rows - 1)) && last->isVisible());
        QN_SETTLE(last);
        QN_TAP(last);
        QTRY_COMPARE(chosen, QList<qint64>{rows - 1});
    }

    void tapOutsideReportsAtOnce()
    {
        QList<qint64> chosen;
        auto sheet = present({pmRow("现金收款")});
        QVERIFY(sheet);
        // A counter instead of a flag: it is compared with 1 right after the tap and again after
        // the slide, which shows that the dismissal does not report a second time.
        int blank = 0;
        sheet->setDidTouchBlankAreaBlock([&blank] { ++blank; });
        sheet->setDidSelectItemActionBlock([&chosen](qint64 index) { chosen << index; });
        // One row: 70 points, and the last row has no bottom line.
        QTRY_COMPARE(sheet->tableView()->height(), 70);
        QVERIFY(cellAt(sheet, 0)->hideSeparatedLine());
        // The point is relative to the button and near its top left corner, away from the table at
        // the bottom edge.
        QN_SETTLE(sheet->blankAreaButton(), QPoint(20, 20));
        QN_TAP(sheet->blankAreaButton(), QPoint(20, 20));
        QCOMPARE(blank, 1);
        QVERIFY(sheet && sheet->isPresented()); // the slide-down has only begun
        // The slide is waited out before the last two checks, so a late row report would be caught
        // as well.
        QTRY_VERIFY(!sheet || !sheet->isPresented());
        QCOMPARE(blank, 1);
        QVERIFY(chosen.isEmpty());
    }
};

QN_TEST_MAIN(tst_ECSettlementPayMethodPopController)
#include "tst_ECSettlementPayMethodPopController.moc"
