// The order list and an order's detail against load answers they cannot read: each is told,
// the list shows no rows made of it (no blank row, no order without a number) and the detail
// no order of nothing.

#include "QNTestMain.h"
#include "ECOrderDetailController.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderListController.h"
#include "ECTestOrders.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNTableView.h"
#include "QNTestBadAnswers.h"
#include "QNTestToast.h"
#include "SandboxGateway.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kOluListRoute = QStringLiteral("/zodud/ec/order/queryOrderList");
const QString kOluDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
} // namespace

class tst_ECOrderLoadsUnreadable : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    SandboxGateway &gateway() const { return *m_stage.gateway(); }

    static void addKinds(const QString &pageMessage) { QNTestBadAnswers::addRows(pageMessage); }

private slots:
    void initTestCase() { QVERIFY(ECTestOrders::startStage(m_stage, m_dir)); }
    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        QNTestToast::clearAll();
    }
    void cleanup()
    {
        gateway().clearBehaviours();
        QNTestToast::clearAll();
    }
    void cleanupTestCase() { m_stage.finish(); }

    void listLoadIsTold_data() { addKinds(QStringLiteral("订单列表数据有误，请稍后重试")); }
    void listLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kOluListRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = new ECOrderListController;
        page->filterType = 40; // a tab with orders
        m_stage.push(page);
        page->filtrateReloadData();
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(gateway().count(kOluListRoute) >= 1);
        QCOMPARE(page->tableView()->numberOfSections(), 0);
    }

    void detailLoadIsTold_data() { addKinds(QStringLiteral("订单详情数据有误，请稍后重试")); }
    void detailLoadIsTold()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        gateway().setBehaviour(kOluDetailRoute, QNTestBadAnswers::behaviour(QNTestBadAnswers::kinds().at(kind).fault));
        auto *page = new ECOrderDetailController;
        page->orderNo = QStringLiteral("2026121800000001");
        m_stage.push(page);
        QVERIFY(QNTestToast::consume(message));
        QTRY_VERIFY(!page->isLoadingShown());
        // No order of nothing: no number, no state, no goods drawn from the answer.
        QVERIFY(page->viewModelDetail()->orderDetail == nullptr || page->viewModelDetail()->orderDetail->orderNo.isEmpty());
        QCOMPARE(page->tableView()->numberOfSections(), 0);
    }
};

QN_TEST_MAIN(tst_ECOrderLoadsUnreadable)
#include "tst_ECOrderLoadsUnreadable.moc"
