// The child side of the detail page's shared scroll, on a tab standing alone in a page: a tab
// that is not enabled stays at its top under a drag and hands the scrolling on ("leaveTop"),
// an enabled one moves and gives back at its top, pulling at the top never opens its refresh
// header, pulling up past its end loads the next page, a tap still opens a row and a drag does
// not; the content cell enabling and resetting every tab; the footer spacer.

#include "QNTestMain.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECCustomerDetailContentCell.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestTable.h"

#include <QPalette>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
// Pages of rows, 20 each, up to `total`, answered at once.
class ChildTabTestViewModel : public QNBaseViewModel
{
public:
    // Three pages of 20. The loads field counts loadDatas calls of both kinds, header and next
    // page, so a test can tell whether a gesture caused a load.
    int total = 60;
    int loads = 0;
    // A header load empties the list first and a next-page load appends to it, so the row count
    // goes 20, 40, 60. The completion runs before this returns.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock) override
    {
        ++loads;
        if (isHeader)
            dataList().clear();
        for (int i = 0; i < 20 && dataList().size() < total; ++i)
            dataList().append(std::make_shared<QNBaseModel>());
        // True while rows are still missing: 20 < 60 after the first page, but 60 < 60 is false
        // after the third.
        completeBlock(dataList().size() < total);
    }
};

class ChildTabTestChild : public ECCustomerDetailChildViewController
{
public:
    // Built on first use and kept, so each call returns the same model and its load count
    // survives. The narrower return type lets tests read that count without a cast.
    ChildTabTestViewModel *viewModel() override
    {
        if (!m_model)
            m_model = QNBaseViewModel::viewModelWithVC<ChildTabTestViewModel>(this);
        return m_model.get();
    }
    QList<QNIndexPath> selected;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath) override
    {
        selected.append(indexPath);
    }

protected:
    void viewDidLoad() override
    {
        // The base class runs first, and the footer is set on the table after it.
        ECCustomerDetailChildViewController::viewDidLoad();
        tableView()->setTableFooterView(tableViewSpaceView());
    }

private:
    std::unique_ptr<ChildTabTestViewModel> m_model;
};

// A page holding one tab, as the detail page's paged view does.
class ChildTabTestHost : public QNBaseViewController
{
public:
    // Created without a parent; adding it to the layout in the constructor makes the host its
    // parent, so the host deletes it.
    ChildTabTestChild *child = new ChildTabTestChild;
    ChildTabTestHost()
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }
};
} // namespace

class tst_ECCustomerDetailChildTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    // Raised by the observer set up in initTestCase, whichever tab posts the notification.
    int m_leaveTop = 0;
    QObject m_observer;

    // Pushes a fresh page and waits for its first 20 rows, so a test starts with a filled table at
    // a known load count of one.
    ChildTabTestChild *openChild()
    {
        auto *host = m_stage.push(new ChildTabTestHost);
        ChildTabTestChild *child = host->child;
        // On a timeout the QTRY macro executes a bare return, which would not compile in a
        // function returning a pointer. The void lambda takes that return, so the failure is
        // recorded and the child is still returned.
        [&] { QTRY_COMPARE_WITH_TIMEOUT(child->tableView()->numberOfRowsInSection(0), 20, QNTestRunner::kPatienceMs); }();
        return child;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
        // Registered once for the whole run, so the count carries over between tests unless init
        // clears it.
        QNNotificationCenter::defaultCenter().addObserver(&m_observer, QStringLiteral("leaveTop"),
                                                          [this](const QNNotification &) { ++m_leaveTop; });
    }
    void init()
    {
        QVERIFY(m_stage.reset());
        // Cleared after the stage reset, so anything posted while old pages are taken down is not
        // counted.
        m_leaveTop = 0;
    }

    void dragMovesOnlyAnEnabledTab_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("expectedOffset");
        QTest::addColumn<bool>("handsOn");
        QTest::newRow("not enabled: stays at its top and hands on") << false << 0 << true;
        QTest::newRow("enabled: moves with the finger") << true << 120 << false;
    }
    void dragMovesOnlyAnEnabledTab()
    {
        QFETCH(bool, enabled);
        QFETCH(int, expectedOffset);
        QFETCH(bool, handsOn);
        ChildTabTestChild *child = openChild();
        QVERIFY(child);
        QVERIFY(!child->vcCanScroll()); // a new tab is not enabled
        child->setVcCanScroll(enabled);
        // Cleared after the switch is set, so only what the drag itself posts is counted.
        m_leaveTop = 0;
        // A negative y moves the finger up. On an enabled tab the full 120 must arrive as offset
        // 120, with nothing lost at the start of the drag.
        QN_SWIPE(child->tableView()->viewport(), QPoint(0, -120));
        QCOMPARE(child->tableView()->contentOffsetY(), expectedOffset);
        QCOMPARE(child->vcCanScroll(), enabled);
        // Only zero or more than zero matters here, since one drag may post more than once.
        QCOMPARE(m_leaveTop > 0, handsOn);
        QVERIFY(child->selected.isEmpty()); // a drag opens no row
    }

    void enabledTabGivesBackAtItsTop()
    {
        ChildTabTestChild *child = openChild();
        child->setVcCanScroll(true);
        QN_SWIPE(child->tableView()->viewport(), QPoint(0, -150));
        QCOMPARE(child->tableView()->contentOffsetY(), 150);
        QCOMPARE(m_leaveTop, 0);
        // Back down past its top: it rests at zero, disables itself and hands on.
        QN_SWIPE(child->tableView()->viewport(), QPoint(0, 200));
        QCOMPARE(child->tableView()->contentOffsetY(), 0);
        QVERIFY(!child->vcCanScroll());
        QVERIFY(m_leaveTop > 0);
        // Disabled now, the next drag up leaves it at its top.
        QN_SWIPE(child->tableView()->viewport(), QPoint(0, -100));
        QCOMPARE(child->tableView()->contentOffsetY(), 0);
    }

    void pullAtTheTopOpensNoRefreshHeader()
    {
        ChildTabTestChild *child = openChild();
        // Taken after the first page is in, so the later comparison shows that the pull started no
        // further load.
        const int loads = child->viewModel()->loads;
        child->setVcCanScroll(true);
        QN_SWIPE(child->tableView()->viewport(), QPoint(0, 300));
        QCOMPARE(child->tableView()->contentOffsetY(), 0);
        QVERIFY(m_leaveTop > 0);
        QVERIFY(!child->tableView()->refreshHeader()->isRefreshing());
        QCOMPARE(child->viewModel()->loads, loads);
        QCOMPARE(child->tableView()->numberOfRowsInSection(0), 20);
    }

    void pullUpPastTheEndLoadsTheNextPage()
    {
        ChildTabTestChild *child = openChild();
        child->setVcCanScroll(true);
        QNTableView *table = child->tableView();
        // Starting at the very end means the whole 200 of the drag goes past it.
        table->setContentOffsetY(table->verticalScrollBar()->maximum());
        QN_SWIPE(table->viewport(), QPoint(0, -200));
        QTRY_COMPARE_WITH_TIMEOUT(table->numberOfRowsInSection(0), 40, QNTestRunner::kPatienceMs);
        // One load for opening and one for the pull; a pull that fired twice would give 3.
        QCOMPARE(child->viewModel()->loads, 2);
    }

    void tapStillOpensTheRow()
    {
        ChildTabTestChild *child = openChild();
        // The tab is left disabled here, so selection must work without scrolling being enabled.
        QN_TAP_ROW(child->tableView(), {0, 2});
        QCOMPARE(child->selected, QList<QNIndexPath>({QNIndexPath{0, 2}}));
    }

    void wheelFollowsTheSameRule()
    {
        ChildTabTestChild *child = openChild();
        QN_SCROLL(child->tableView()->viewport(), QPoint(0, -120));
        QCOMPARE(child->tableView()->contentOffsetY(), 0);
        child->setVcCanScroll(true);
        QN_SCROLL(child->tableView()->viewport(), QPoint(0, -120));
        QVERIFY(child->tableView()->contentOffsetY() > 0);
        // Three times the earlier wheel step, in the opposite direction, to carry the table back
        // to its top.
        QN_SCROLL(child->tableView()->viewport(), QPoint(0, 360));
        QCOMPARE(child->tableView()->contentOffsetY(), 0);
        QVERIFY(!child->vcCanScroll());
    }

    void programOffsetAtTheTopAlsoHandsOn()
    {
        ChildTabTestChild *child = openChild();
        child->setVcCanScroll(true);
        // The table must first leave zero, so that the next call is a real change of offset.
        child->tableView()->setContentOffsetY(80);
        m_leaveTop = 0;
        child->tableView()->setContentOffsetY(0);
        // Exactly one: a single jump from 80 to 0 hands on once.
        QCOMPARE(m_leaveTop, 1);
        QVERIFY(!child->vcCanScroll());
    }

    void contentCellEnablesAndResetsEveryTab()
    {
        auto *host = m_stage.push(new ChildTabTestHost);
        QTRY_COMPARE_WITH_TIMEOUT(host->child->tableView()->numberOfRowsInSection(0), 20, QNTestRunner::kPatienceMs);
        // A second tab that was never shown.
        auto hidden = std::make_unique<ChildTabTestChild>();
        // Declared after the hidden tab and so destroyed before it; the cell is given a plain
        // pointer to a tab this test owns.
        ECCustomerDetailContentCell cell(QNTableViewCell::CellStyle::Default, QStringLiteral("cell"));
        cell.setViewControllers({host->child, hidden.get()});
        QCOMPARE(cell.viewControllers().size(), 2);

        cell.setCellCanScroll(true);
        QVERIFY(cell.cellCanScroll());
        QVERIFY(host->child->vcCanScroll());
        QVERIFY(hidden->vcCanScroll());

        // Set while the tab is enabled, so that disabling has an offset to reset: 90 must become 0
        // below.
        host->child->tableView()->setContentOffsetY(90);
        QCOMPARE(host->child->tableView()->contentOffsetY(), 90);
        cell.setCellCanScroll(false);
        QVERIFY(!cell.cellCanScroll());
        QVERIFY(!host->child->vcCanScroll());
        QVERIFY(!hidden->vcCanScroll());
        QCOMPARE(host->child->tableView()->contentOffsetY(), 0);
    }

    void footerSpacerIsANewViewEachTime()
    {
        ChildTabTestChild child;
        // The test takes ownership of both views. Both stay alive during the comparison, so a
        // reused address cannot make two separate views look like one.
        std::unique_ptr<QWidget> first(child.tableViewSpaceView());
        std::unique_ptr<QWidget> second(child.tableViewSpaceView());
        QVERIFY(first.get() != second.get());
        const int expected = PZIphoneAdaptation::isIPhoneX() ? 139 : 105;
        QCOMPARE(first->height(), expected);
        QCOMPARE(first->width(), 375);
        // The theme's "kAssist_sex" (#F5F6FA in the app's colour map).
        QCOMPARE(first->palette().color(QPalette::Window), QColor(0xF5, 0xF6, 0xFA));
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailChildTab)
#include "tst_ECCustomerDetailChildTab.moc"
