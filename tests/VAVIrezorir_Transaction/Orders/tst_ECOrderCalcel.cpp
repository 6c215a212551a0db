// The cancellation as a merchant goes through it against the sandbox gateway: nothing is sent
// without a reason; the reason list is read once, shows the chosen reason checked when opened
// again and a reason without wording as an empty row; the cancellation carries the reason and
// the explanation (an empty one too), and the order list then reads the cancelled order and
// drops it from its tab; a refusal leaves reason and text for another try; the notices follow
// the order.

#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxOrders.h"
#include "ECCancleReasonCell.h"
#include "ECOrderCalcelController.h"
#include "ECOrderCalcelReasonController.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderListController.h"
#include "ECOrderListFooterView.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNIndexPath.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNPlaceholderTextView.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTableViewCell.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kCcReasonsRoute = QStringLiteral("/zodud/ec/order/findCancelReasonList");
const QString kCcCancelRoute = QStringLiteral("/zodud/ec/order/cancelOrder");
const QString kCcInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
const QString kCcDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kCcUnpaidOrder = QStringLiteral("2026121800000011");
const QString kCcAwaitingPickup = QStringLiteral("2026121800000004"); // has a notice; not cancellable
constexpr int kCcWaitMs = QNTestRunner::kPatienceMs;
} // namespace

class tst_ECOrderCalcel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    template<class Page>
    Page *settledTop() const
    {
        if (nav()->isTransitionRunning())
            return nullptr;
        return qobject_cast<Page *>(nav()->topViewController());
    }

    static ECCancleReasonCell *reasonCell(ECOrderCalcelReasonController *page, int row)
    {
        return qobject_cast<ECCancleReasonCell *>(page->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // The detail's operations-row entry named `title`, scrolled into view with the wheel.
    static QPushButton *detailEntry(ECOrderDetailController *page, const QString &title)
    {
        QNTableView *table = page->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                if (page->viewModelDetail()->sepArray.at(section).at(row)->style != ECOrderDetailViewModel::OperationsRow)
                    continue;
                for (int turn = 0; turn < 40; ++turn) {
                    QNTableViewCell *cell = table->cellForRowAtIndexPath({section, row});
                    if (cell && cell->isVisible()
                        && table->viewport()->rect().contains(QRect(cell->mapTo(table->viewport(), QPoint(0, 0)), cell->size()))) {
                        auto *ops = qobject_cast<ECOrderDetailOpMultipleCell *>(cell);
                        if (!ops)
                            return nullptr;
                        for (QPushButton *button : ops->buttons())
                            if (button->text() == title)
                                return button;
                        return nullptr;
                    }
                    if (!QNTestInput::scroll(table->viewport(), QPoint(0, -120)))
                        return nullptr;
                    QTest::qWait(10);
                }
            }
        }
        return nullptr;
    }

    // Pushes the cancel page as the dispatcher's caller does, with a copy of the order.
    ECOrderCalcelController *openDirectly(const QString &orderNo, qint64 paymentStatus)
    {
        ECOrderModel order;
        order.orderNo = orderNo;
        QNJumpVCViewModel::viewController(m_stage.navigation()->topViewController(), QStringLiteral("ECOrderCalcelController"),
                                          {{"orderModel", QVariant::fromValue(order)},
                                           {"orderNo", orderNo},
                                           {"paymentStatus", paymentStatus},
                                           {"indexPath", QVariant::fromValue(QNIndexPath::indexPathForRow(0, 0))}});
        ECOrderCalcelController *page = nullptr;
        [&] { QTRY_VERIFY((page = settledTop<ECOrderCalcelController>())); }();
        return page;
    }

    // Opens the reason list from the cancel page and picks row `row`; the chosen reason's text.
    QString chooseReason(ECOrderCalcelController *page, int row)
    {
        if (!QNTestInput::tap(page->reasonRow()))
            return QString();
        ECOrderCalcelReasonController *reasons = nullptr;
        [&] { QTRY_VERIFY((reasons = settledTop<ECOrderCalcelReasonController>())); }();
        if (!reasons)
            return QString();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(reasonCell(reasons, row) && reasonCell(reasons, row)->isVisible(), kCcWaitMs); }();
        ECCancleReasonCell *cell = reasonCell(reasons, row);
        if (!cell)
            return QString();
        const QString text = cell->cellTitleLabel()->text();
        if (!QNTestInput::tap(cell))
            return QString();
        [&] { QTRY_COMPARE(settledTop<ECOrderCalcelController>(), page); }();
        return text;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        m_gateway = m_stage.gateway();
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all")));
        QTest::qWait(50);
        QNSVP::dismissAll();
        PZToastPresenter::clearRecentMessages();
    }

    void confirmWithoutReasonSendsNothing()
    {
        ECOrderCalcelController *page = openDirectly(kCcUnpaidOrder, 0);
        QVERIFY(page);
        QN_TAP(page->sureButton());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请选择取消理由"));
        QTest::qWait(100);
        QCOMPARE(m_gateway->count(kCcCancelRoute), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    // From the unpaid tab's "取消订单": reason, explanation (or none), and the list's row.
    void cancelFromTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("with explanation") << QStringLiteral("买家电话沟通后取消");
        QTest::newRow("without explanation") << QString();
    }

    void cancelFromTheList()
    {
        QFETCH(QString, typed);
        auto *list = new ECOrderListController;
        list->filterType = 10;
        m_stage.push(list);
        list->filtrateReloadData();
        QTRY_VERIFY_WITH_TIMEOUT(ECTestOrders::shownOrders(list).contains(kCcUnpaidOrder), kCcWaitMs);
        QN_TAP(ECTestOrders::operationButton(list, kCcUnpaidOrder, QStringLiteral("取消订单")));
        ECOrderCalcelController *page = nullptr;
        QTRY_VERIFY((page = settledTop<ECOrderCalcelController>()));
        QCOMPARE(page->windowTitle(), QStringLiteral("取消订单"));
        // Unpaid, and the server has no notice for it.
        QVERIFY(!page->noticeLabel()->isVisible());
        QTest::qWait(200);
        QVERIFY(!page->orderNoticeBGView()->isVisible());

        QCOMPARE(chooseReason(page, 1), QStringLiteral("商品缺货"));
        QCOMPARE(page->selectReasonLabel()->text(), QStringLiteral("商品缺货"));
        // Again: the choice is checked, the list not read a second time; the reason without
        // wording is an empty row.
        QN_TAP(page->reasonRow());
        ECOrderCalcelReasonController *reasons = nullptr;
        QTRY_VERIFY((reasons = settledTop<ECOrderCalcelReasonController>()));
        QCOMPARE(reasons->windowTitle(), QStringLiteral("取消理由"));
        QTRY_VERIFY(reasonCell(reasons, 3));
        QVERIFY(reasonCell(reasons, 1)->isCheck());
        QVERIFY(!reasonCell(reasons, 0)->isCheck());
        QCOMPARE(reasonCell(reasons, 3)->cellTitleLabel()->text(), QString());
        QCOMPARE(m_gateway->count(kCcReasonsRoute), 1);
        QCOMPARE(m_gateway->lastParam(kCcReasonsRoute).value("cancelType").toInt(), 2);
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(settledTop<ECOrderCalcelController>(), page);

        if (!typed.isEmpty())
            QN_TYPE(page->reasonTextView(), typed, false);
        QN_TAP(page->sureButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCcCancelRoute), 1, kCcWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kCcCancelRoute);
        QCOMPARE(sent.value("orderNo").toString(), kCcUnpaidOrder);
        QCOMPARE(sent.value("cancelReason").toString(), QStringLiteral("商品缺货"));
        QCOMPARE(sent.value("cancelReasonId").toString(), QStringLiteral("2"));
        QVERIFY(sent.contains("specificCancelReason"));
        QCOMPARE(sent.value("specificCancelReason").toString(), typed);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("已取消"));
        // Back on the list, which read the order anew: cancelled, it has left the unpaid tab.
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECOrderListController>(), list, kCcWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCcInfoRoute), 1, kCcWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains(kCcUnpaidOrder), kCcWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kCcUnpaidOrder)->value("orderStatusName").toString(), QStringLiteral("已取消"));
    }

    // From the order detail: after the cancellation the page is back on the detail, which
    // reads the order again and offers no cancellation any more.
    void cancelFromTheDetailRereadsIt()
    {
        auto *detail = new ECOrderDetailController;
        detail->orderNo = kCcUnpaidOrder;
        m_stage.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0 && !detail->isLoadingShown(), kCcWaitMs);
        const int reads = m_gateway->count(kCcDetailRoute);
        QPushButton *cancel = detailEntry(detail, QStringLiteral("取消订单"));
        QVERIFY(cancel);
        QN_TAP(cancel);
        ECOrderCalcelController *page = nullptr;
        QTRY_VERIFY((page = settledTop<ECOrderCalcelController>()));
        QCOMPARE(chooseReason(page, 1), QStringLiteral("商品缺货"));
        QN_TAP(page->sureButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCcCancelRoute), 1, kCcWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(settledTop<ECOrderDetailController>(), detail, kCcWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kCcDetailRoute) > reads, kCcWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoadingShown() && detail->viewModelDetail()->orderDetail, kCcWaitMs);
        QCOMPARE(detail->viewModelDetail()->orderDetail->orderStatusName, QStringLiteral("已取消"));
        QVERIFY(!detail->viewModelDetail()->cancelOrderOpListModel);
    }

    // The server refuses: its message shows and the page keeps reason and text for another try.
    void refusalKeepsTheInput()
    {
        ECOrderCalcelController *page = openDirectly(kCcAwaitingPickup, 1);
        QVERIFY(page);
        // Paid, and the server has a notice for this order.
        QVERIFY(page->noticeLabel()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(page->orderNoticeBGView()->isVisible(), kCcWaitMs);
        QVERIFY(!page->orderNoticeLabel()->text().isEmpty());
        QCOMPARE(chooseReason(page, 0), QStringLiteral("买家不想要了"));
        QN_TYPE(page->reasonTextView(), QStringLiteral("重复下单"), false);
        QN_TAP(page->sureButton());
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kCcCancelRoute), 1, kCcWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(PZToastPresenter::recentMessages().contains(QStringLiteral("订单状态已变更，请刷新后重试")),
                                 kCcWaitMs);
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        QCOMPARE(page->selectReasonLabel()->text(), QStringLiteral("买家不想要了"));
        QCOMPARE(page->reasonTextView()->toPlainText(), QStringLiteral("重复下单"));
        QCOMPARE(m_gateway->service<SandboxOrders>().order(kCcAwaitingPickup)->value("orderStatus").toInt(), 25);
    }

    void explanationIsCutAtTwoHundred()
    {
        ECOrderCalcelController *page = openDirectly(kCcUnpaidOrder, 0);
        QVERIFY(page);
        QGuiApplication::clipboard()->setText(QString(205, QChar(u'字')));
        QN_TAP(page->reasonTextView());
        QN_KEY(page->reasonTextView(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(page->reasonTextView()->toPlainText().size(), 200);
    }
};

QN_TEST_MAIN(tst_ECOrderCalcel)
#include "tst_ECOrderCalcel.moc"
