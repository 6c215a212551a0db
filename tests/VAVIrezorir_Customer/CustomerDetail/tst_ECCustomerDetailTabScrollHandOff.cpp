// The shared scroll of the detail page's revisit, promoter and guide information tabs, with real
// drags and wheel turns: a pinned tab stays at its top (its scroll indicator off) and hands the
// scroll back ("leaveTop") on every move at its top; an enabled tab moves, shows its indicator
// and gives the scroll back when it comes back to its top; and in the detail page itself the
// outer table scrolls until the tab row docks, the tab then scrolls while the outer table stays,
// and back at the tab's top the outer table scrolls down again.

#include "QNTestMain.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailContentCell.h"
#include "ECCustomerDetailRevisitRecordController.h"
#include "ECMyCustomerDetailDistributionViewController.h"
#include "ECMyCustomerDetailOpensViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
// One of the tabs, made by its class name as the detail page makes tabs.
ECCustomerDetailChildViewController *handOffTab(const QString &className, qint64 wid)
{
    if (className == QLatin1String("ECCustomerDetailRevisitRecordController")) {
        auto *revisit = new ECCustomerDetailRevisitRecordController;
        revisit->setQueryWid(wid);
        return revisit;
    }
    if (className == QLatin1String("ECMyCustomerDetailDistributionViewController")) {
        auto *promoter = new ECMyCustomerDetailDistributionViewController;
        promoter->setQueryWid(wid);
        return promoter;
    }
    auto *guide = new ECMyCustomerDetailOpensViewController;
    guide->setQueryWid(wid);
    return guide;
}
} // namespace

class tst_ECCustomerDetailTabScrollHandOff : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QObject m_observer;
    int m_leaveTop = 0;

    ECCustomerDetailChildViewController *openTab(const QString &className)
    {
        ECCustomerDetailChildViewController *tab = handOffTab(className, 1001);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        if (!QNTestRunner::waitFor([&] {
                return tab->isVisible() && QNTestTransfers::running() == 0 && tab->tableView()->totalRows() > 0;
            }))
            return nullptr;
        return tab;
    }

    // A row of the page above the tabs whose middle shows in the outer table.
    static QWidget *handOffVisibleRow(QNTableView *outer)
    {
        const QRect shown = outer->viewport()->rect().adjusted(0, 2, 0, -2);
        for (int section = 0; section + 1 < outer->numberOfSections(); ++section) {
            for (int row = 0; row < outer->numberOfRowsInSection(section); ++row) {
                QWidget *cell = outer->cellForRowAtIndexPath({section, row});
                if (cell && cell->isVisible()
                    && shown.contains(QRect(cell->mapTo(outer->viewport(), QPoint(0, 0)), cell->size()).center()))
                    return cell;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_CustomerModule::registerModule();
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QStringLiteral("leaveTop"),
                                                          [this](const QNNotification &) { ++m_leaveTop; });
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
        m_leaveTop = 0;
    }

    // Pinned, every tab stays at its top under a drag or a wheel turn; one that moves it down
    // at the top hands the scroll back each time.
    void pinnedTabStaysAtItsTop_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<bool>("wheel");
        const QStringList tabs{"ECCustomerDetailRevisitRecordController", "ECMyCustomerDetailDistributionViewController",
                               "ECMyCustomerDetailOpensViewController"};
        for (const QString &tab : tabs) {
            QTest::newRow(qPrintable(tab + " drag")) << tab << false;
            QTest::newRow(qPrintable(tab + " wheel")) << tab << true;
        }
    }
    void pinnedTabStaysAtItsTop()
    {
        QFETCH(QString, tab);
        QFETCH(bool, wheel);
        ECCustomerDetailChildViewController *child = openTab(tab);
        QVERIFY(child);
        QVERIFY(!child->vcCanScroll());
        QNTableView *table = child->tableView();
        // Towards the end: nothing moves.
        if (wheel)
            QN_SCROLL(table->viewport(), QPoint(0, -240));
        else
            QN_SWIPE(table->viewport(), QPoint(0, -160));
        QCOMPARE(table->contentOffsetY(), 0);
        // Down at the top: still 0, and each move hands back.
        m_leaveTop = 0;
        if (wheel) {
            QN_SCROLL(table->viewport(), QPoint(0, 120));
            QN_SCROLL(table->viewport(), QPoint(0, 120));
            QCOMPARE(m_leaveTop, 2);
        } else {
            QN_SWIPE(table->viewport(), QPoint(0, 150));
            QVERIFY(m_leaveTop > 0);
        }
        QCOMPARE(table->contentOffsetY(), 0);
        QVERIFY(!child->vcCanScroll());
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // Enabled (the page's content cell lets every tab scroll), the revisit list moves with its
    // indicator and, back at its top, pins itself and hands back.
    void enabledTabGivesBackAtItsTop_data()
    {
        QTest::addColumn<bool>("wheel");
        QTest::newRow("drag") << false;
        QTest::newRow("wheel") << true;
    }
    void enabledTabGivesBackAtItsTop()
    {
        QFETCH(bool, wheel);
        ECCustomerDetailChildViewController *child = openTab(QStringLiteral("ECCustomerDetailRevisitRecordController"));
        QVERIFY(child);
        QTRY_COMPARE(child->tableView()->numberOfRowsInSection(0), 10);
        ECCustomerDetailContentCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("content"));
        cell.setViewControllers({child});
        cell.setCellCanScroll(true);
        QNTableView *table = child->tableView();
        // Enabled but not yet moved: no indicator down its edge.
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        if (wheel)
            QN_SCROLL(table->viewport(), QPoint(0, -240));
        else
            QN_SWIPE(table->viewport(), QPoint(0, -150));
        QVERIFY(table->contentOffsetY() > 0);
        QVERIFY(child->vcCanScroll());
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // At rest the indicator goes (no line left down the tab's edge); a move shows it again.
        QTRY_COMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(child->vcCanScroll());
        const int rested = table->contentOffsetY();
        QN_SCROLL(table->viewport(), QPoint(0, -120));
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        QN_SCROLL(table->viewport(), QPoint(0, 120));
        QCOMPARE(table->contentOffsetY(), rested);
        QCOMPARE(m_leaveTop, 0);
        if (wheel)
            QN_SCROLL(table->viewport(), QPoint(0, 720));
        else
            QN_SWIPE(table->viewport(), QPoint(0, 300));
        QCOMPARE(table->contentOffsetY(), 0);
        QVERIFY(!child->vcCanScroll());
        QVERIFY(m_leaveTop > 0);
        QCOMPARE(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        cell.setViewControllers({});
    }

    // In the page: the outer table scrolls until the tab row docks, the revisit tab then
    // scrolls with the outer table held, and back at the tab's top the outer table goes down.
    void handOffInTheDetailPage()
    {
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(m_stage.navigation(), 1001);
        QVERIFY(page);
        const int index = int(page->titleArr().indexOf(QStringLiteral("回访记录")));
        QVERIFY(index > 0);
        auto *revisit = qobject_cast<ECCustomerDetailRevisitRecordController *>(page->contentVCs().value(index));
        QVERIFY(revisit);
        QNPageMenuView *bar = page->titleView();
        QN_TAP(bar, bar->itemRect(index).center().toPoint());
        QTRY_VERIFY(revisit->isVisible() && revisit->tableView()->numberOfRowsInSection(0) == 10);
        QNTableView *outer = page->tableView();
        QNTableView *inner = revisit->tableView();
        QCOMPARE(outer->contentOffsetY(), 0);

        // Turn the wheel over the customer's row until the tab row docks.
        QN_SCROLL(outer->cellForRowAtIndexPath({0, 0}), QPoint(0, -1200));
        QTRY_VERIFY(revisit->vcCanScroll());
        QVERIFY(page->contentCell()->cellCanScroll());
        const int docked = outer->contentOffsetY();
        QVERIFY(docked > 0);
        QCOMPARE(inner->contentOffsetY(), 0);

        // Now the tab scrolls and the outer table stays docked.
        QN_SCROLL(inner->viewport(), QPoint(0, -240));
        QVERIFY(inner->contentOffsetY() > 0);
        QCOMPARE(outer->contentOffsetY(), docked);
        QN_SWIPE(inner->viewport(), QPoint(0, -100));
        QCOMPARE(outer->contentOffsetY(), docked);

        // Back up over the tab: it reaches its top and hands back, and the outer table moves
        // down with the same turns.
        m_leaveTop = 0;
        for (int turn = 0; turn < 60 && outer->contentOffsetY() == docked; ++turn)
            QN_SCROLL(inner->viewport(), QPoint(0, 120));
        QCOMPARE(inner->contentOffsetY(), 0);
        QVERIFY(!revisit->vcCanScroll());
        QVERIFY(m_leaveTop > 0);
        QVERIFY(page->canScroll());
        QVERIFY(outer->contentOffsetY() < docked);
        // The rest of the way over the customer's rows as they come back into view.
        for (int turn = 0; turn < 60 && outer->contentOffsetY() > 0; ++turn) {
            QWidget *target = handOffVisibleRow(outer);
            QVERIFY(target);
            QN_SCROLL(target, QPoint(0, 120));
        }
        QCOMPARE(outer->contentOffsetY(), 0);
        QCOMPARE(inner->contentOffsetY(), 0);
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailTabScrollHandOff)
#include "tst_ECCustomerDetailTabScrollHandOff.moc"
