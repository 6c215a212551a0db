// The detail page's booking information tab against the sandbox gateway, as a user meets it: the
// summary reads zeros until its answer arrives and keeps them when it fails; with figures it
// shows the counts and the amount with two decimals; ten bookings, then the rest; a booking
// without a store; a customer without bookings shows the empty state under the summary; paging
// reloads the bookings and never the summary; the server decides which customers are seen.

#include "QNTestMain.h"
#include "ECMyCustomerDetailBookingInfoCell.h"
#include "ECMyCustomerDetailBookingInfoHeader.h"
#include "ECMyCustomerDetailBookingInfoViewController.h"
#include "ECTestCustomerDetail.h"
#include "ECTestStore.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestTable.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"

#include <QJsonObject>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {
const QString kBookingListRoute = QStringLiteral("/ec/book/queryCustomerBookInfoList");
const QString kBookingSummaryRoute = QStringLiteral("/ec/book/queryCustomerBookGeneralInfo");

QStringList bookingFigures(ECMyCustomerDetailBookingInfoHeader *header)
{
    if (!header)
        return {};
    return {header->appointCountLabel()->text(), header->storeCountLabel()->text(), header->storeMoneyLabel()->text()};
}
} // namespace

class tst_ECCustomerDetailBookingTab : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    static int rowsOf(ECMyCustomerDetailBookingInfoViewController *tab) { return tab->tableView()->numberOfRowsInSection(0); }
    // The summary view the table shows now.
    static ECMyCustomerDetailBookingInfoHeader *shownHeader(ECMyCustomerDetailBookingInfoViewController *tab)
    {
        return qobject_cast<ECMyCustomerDetailBookingInfoHeader *>(tab->tableView()->headerViewForSection(0));
    }

    ECMyCustomerDetailBookingInfoViewController *openTab(qint64 wid)
    {
        auto *tab = new ECMyCustomerDetailBookingInfoViewController;
        tab->setQueryWid(wid);
        ECTestCustomerDetail::pushTab(m_stage, tab);
        return tab;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init()
    {
        QVERIFY(m_stage.reset());
        ECTestStore::actAsCounter(*m_gateway);
    }

    void summaryReadsZerosUntilItsAnswer()
    {
        SandboxGateway::Behaviour hold;
        hold.hold = true;
        m_gateway->setBehaviour(kBookingSummaryRoute, hold);
        ECMyCustomerDetailBookingInfoViewController *tab = openTab(1001);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kBookingSummaryRoute), 1, QNTestRunner::kPatienceMs);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), 10, QNTestRunner::kPatienceMs);
        QVERIFY(tab->isLoadingShown());
        QCOMPARE(bookingFigures(shownHeader(tab)), (QStringList{"0", "0", "￥0"}));
        QCOMPARE(m_gateway->lastParam(kBookingSummaryRoute).value("queryWid").toInteger(), 1001);
        m_gateway->release(kBookingSummaryRoute);
        QTRY_COMPARE_WITH_TIMEOUT(bookingFigures(shownHeader(tab)), (QStringList{"12", "6", "￥12.50"}), QNTestRunner::kPatienceMs);
        // The loading view goes once the page has taken the answer in; a user waits for that.
        QTRY_VERIFY_WITH_TIMEOUT(!tab->isLoadingShown(), QNTestRunner::kPatienceMs);
        QCOMPARE(tab->tableView()->headerViewForSection(0)->height(), 75);
        QCOMPARE(tab->tableView()->tableFooterView()->height(), 105);
    }

    void summaryFigures_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<int>("rows");
        QTest::newRow("bookings and an amount") << qint64(1001) << QString() << QStringList{"12", "6", "￥12.50"} << 10;
        QTest::newRow("zero figures, no bookings") << qint64(1002) << QString() << QStringList{"0", "0", "￥0.00"} << 0;
        QTest::newRow("figures sent as text") << qint64(1003) << QString() << QStringList{"3", "1", "￥1234.12"} << 1;
        QTest::newRow("the summary fails") << qint64(1001) << "50001" << QStringList{"0", "0", "￥0"} << 10;
    }
    void summaryFigures()
    {
        QFETCH(qint64, wid);
        QFETCH(QString, errcode);
        QFETCH(QStringList, figures);
        QFETCH(int, rows);
        if (!errcode.isEmpty()) {
            SandboxGateway::Behaviour fail;
            fail.errcode = errcode;
            fail.errmsg = QStringLiteral("系统繁忙");
            m_gateway->setBehaviour(kBookingSummaryRoute, fail);
        }
        ECMyCustomerDetailBookingInfoViewController *tab = openTab(wid);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kBookingSummaryRoute), 1, QNTestRunner::kPatienceMs);
        // Both answers in: the list's request may leave after the summary's on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kBookingListRoute) >= 1, QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0 && !tab->isLoadingShown(), QNTestRunner::kPatienceMs);
        if (!errcode.isEmpty())
            QVERIFY(QNTestToast::appears(QStringLiteral("系统繁忙")));
        QCOMPARE(bookingFigures(shownHeader(tab)), figures);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), rows, QNTestRunner::kPatienceMs);
        if (rows == 0)
            QTRY_VERIFY_WITH_TIMEOUT(tab->tableView()->isEmptyDataSetVisible(), QNTestRunner::kPatienceMs);
    }

    void bookingsPageAndShowTheirTexts()
    {
        ECMyCustomerDetailBookingInfoViewController *tab = openTab(1001);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), 10, QNTestRunner::kPatienceMs);
        QJsonObject param = m_gateway->lastParam(kBookingListRoute);
        QCOMPARE(param.value("queryWid").toInteger(), 1001);
        QCOMPARE(param.value("pageIndex").toInteger(), 1);
        QCOMPARE(param.value("pageSize").toInteger(), 10);
        auto *first = qobject_cast<ECMyCustomerDetailBookingInfoCell *>(tab->tableView()->cellForRowAtIndexPath({0, 0}));
        QVERIFY(first);
        QCOMPARE(first->titleLabel()->text(), QStringLiteral("到店试衣预约1"));
        QCOMPARE(first->shopLabel()->text(), QStringLiteral("门店：旗舰店"));
        QCOMPARE(first->typeLabel()->text(), QStringLiteral("已到店"));
        QCOMPARE(first->timeLabel()->text(), QStringLiteral("预约时间：2026-12-01 10:00-11:00"));
        auto *second = qobject_cast<ECMyCustomerDetailBookingInfoCell *>(tab->tableView()->cellForRowAtIndexPath({0, 1}));
        QVERIFY(second);
        QCOMPARE(second->shopLabel()->text(), QStringLiteral("门店："));
        // Rows size to their text: taller than the title alone, measured once.
        QVERIFY(tab->tableView()->rectForRowAtIndexPath({0, 0}).height() > 40);
        QVERIFY(tab->viewModel()->rowAt(0)->cellHeight > 0);

        // Paging on reloads the bookings and leaves the summary as it was.
        tab->setVcCanScroll(true);
        QNTableView *table = tab->tableView();
        table->setContentOffsetY(table->verticalScrollBar()->maximum());
        QN_SWIPE(table->viewport(), QPoint(0, -200));
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), 12, QNTestRunner::kPatienceMs);
        QCOMPARE(m_gateway->lastParam(kBookingListRoute).value("pageIndex").toInteger(), 2);
        QVERIFY(!tab->haveMoreDatas());
        QCOMPARE(m_gateway->count(kBookingSummaryRoute), 1);
        // Tapping a booking does nothing: no page, no request.
        const int lists = m_gateway->count(kBookingListRoute);
        table->setContentOffsetY(0);
        QN_TAP_ROW(table, {0, 0});
        QCoreApplication::processEvents();
        QCOMPARE(m_stage.navigation()->topViewController(), tab->parentViewController());
        QCOMPARE(m_gateway->count(kBookingListRoute), lists);
    }

    void theServerDecidesWhoIsSeen_data()
    {
        QTest::addColumn<qint64>("wid");
        QTest::addColumn<QStringList>("figures");
        QTest::addColumn<int>("rows");
        QTest::newRow("the guide's own customer") << qint64(2001) << QStringList{"1", "0", "￥88.80"} << 1;
        QTest::newRow("another guide's customer") << qint64(2013) << QStringList{"0", "0", "￥0"} << 0;
    }
    void theServerDecidesWhoIsSeen()
    {
        QFETCH(qint64, wid);
        QFETCH(QStringList, figures);
        QFETCH(int, rows);
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        ECMyCustomerDetailBookingInfoViewController *tab = openTab(wid);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kBookingSummaryRoute) == 1 && m_gateway->count(kBookingListRoute) >= 1,
                                 QNTestRunner::kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(QNTestTransfers::running() == 0 && !tab->isLoadingShown(), QNTestRunner::kPatienceMs);
        if (rows == 0)
            QVERIFY(QNTestToast::appears(QStringLiteral("无权查看该客户的信息")));
        QCOMPARE(bookingFigures(shownHeader(tab)), figures);
        QTRY_COMPARE_WITH_TIMEOUT(rowsOf(tab), rows, QNTestRunner::kPatienceMs);
    }
};

QN_TEST_MAIN(tst_ECCustomerDetailBookingTab)
#include "tst_ECCustomerDetailBookingTab.moc"
