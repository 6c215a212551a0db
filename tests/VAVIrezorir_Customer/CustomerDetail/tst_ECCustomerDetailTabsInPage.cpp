// The behaviour and booking tabs inside the customer detail page, opened by class name as the
// customer list opens it: the first tab lists the customer's visits and opens a visit's steps, and
// the booking tab, once its title is tapped, shows the customer's summary and bookings.

#include "QNTestMain.h"
#include "ECCustomerDetailBehaviorRecordCell.h"
#include "ECCustomerDetailBehaviorRecordList.h"
#include "ECCustomerDetailBehaviorRecordPopController.h"
#include "ECMyCustomerDetailBookingInfoHeader.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "ECMyCustomerDetailViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTransfers.h"
#include "VAVIrezorir_CustomerModule.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>


class tst_ECCustomerDetailTabsInPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestCustomerDetail::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        VAVIrezorir_CustomerModule::registerModule();
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
    }

    void behaviourTabListsTheCustomersVisits()
    {
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(m_stage.navigation(), 1001);
        QVERIFY(page);
        auto *behaviour = qobject_cast<ECCustomerDetailBehaviorRecordList *>(page->contentVCs().value(0));
        QVERIFY(behaviour);
        QCOMPARE(behaviour->viewModel()->customerWid, qint64(1001));
        QTRY_COMPARE_WITH_TIMEOUT(behaviour->tableView()->numberOfRowsInSection(0), 10, QNTestRunner::kPatienceMs);
        auto *cell = qobject_cast<ECCustomerDetailBehaviorRecordCell *>(behaviour->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(cell);
        QN_TAP(cell->detailBtn());
        QTRY_VERIFY_WITH_TIMEOUT(behaviour->popController() && behaviour->popController()->isPresented(),
                                 QNTestRunner::kPatienceMs);
        QCOMPARE(behaviour->popController()->tableView()->numberOfRowsInSection(0), 3);
        // The wait was shown on the detail page itself, and it goes once the list is up (its hide
        // may trail the pop-up's on a loaded machine).
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingShown(), QNTestRunner::kPatienceMs);
    }

    void bookingTabShowsTheCustomersBookings()
    {
        ECMyCustomerDetailViewController *page = ECTestCustomerDetail::openDetail(m_stage.navigation(), 1001);
        QVERIFY(page);
        const int index = int(page->titleArr().indexOf(QStringLiteral("预约信息")));
        QVERIFY(index > 0);
        auto *booking = qobject_cast<ECMyCustomerDetailBookingInfoViewController *>(page->contentVCs().value(index));
        QVERIFY(booking);
        QCOMPARE(booking->queryWid(), qint64(1001));
        QNPageMenuView *bar = page->titleView();
        QN_TAP(bar, bar->itemRect(index).center().toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(booking->isVisible() && booking->tableView()->numberOfRowsInSection(0) == 10,
                                 QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(booking->headerView()->storeMoneyLabel()->text(), QStringLiteral("￥12.50"),
                                  QNTestRunner::kPatienceMs);
        QCOMPARE(booking->headerView()->appointCountLabel()->text(), QStringLiteral("12"));
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailTabsInPage)
#include "tst_ECCustomerDetailTabsInPage.moc"
