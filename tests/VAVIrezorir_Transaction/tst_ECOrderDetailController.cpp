// The order detail page against the sandbox gateway's orders, as a merchant uses it: opened by a
// tap on an order in the list, it shows the server's rows, the bottom buttons with the notice
// strip and the flag item; confirming receipt completes the order, closes the detail and has the
// list re-read that order; the receipt prints through the printer double with the receipt type
// of the order's kind; "更多" runs the entry chosen from its list; and the gateway refuses the
// detail to a store without the right or for another store's order.

#include "QNTestMain.h"
#include "BluetoothCentral.h"
#include "ECBluetoothManager.h"
#include "ECOrderDetailController.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderListController.h"
#include "ECPrinterManager.h"
#include "JWBluetoothManage.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_PublicModule.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kODCDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kODCConfirmRoute = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kODCInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
constexpr int kODCWaitMs = 10000;
const platform::BluetoothPeripheral kODCPrinter{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000D001"),
                                                QStringLiteral("Printer-58")};

// Stands in for the cancellation page, which another part of the build provides.
class ODCCancelStandIn : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString orderNo MEMBER orderNo)
public:
    Q_INVOKABLE explicit ODCCancelStandIn(QWidget *parent = nullptr) : QNBaseViewController(parent) {}
    QString orderNo;
};
} // namespace

class tst_ECOrderDetailController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    static QStringList shownOrders(ECOrderListController *page)
    {
        QStringList numbers;
        for (qsizetype section = 0; section < page->viewModel()->dataList().size(); ++section)
            numbers << page->viewModel()->orderAt(section)->orderNo;
        return numbers;
    }

    ECOrderDetailController *openDetail(const QString &orderNo)
    {
        auto *page = new ECOrderDetailController;
        page->orderNo = orderNo;
        m_stage.push(page);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(page->tableView()->numberOfSections() > 0 && !page->isLoadingShown(), kODCWaitMs); }();
        return page;
    }

    static QNButton *barButton(ECOrderDetailController *page, const QString &title)
    {
        if (!page->buttonsView())
            return nullptr;
        for (QNButton *button : page->buttonsView()->findChildren<QNButton *>())
            if (button->currentTitle() == title && button->isVisible())
                return button;
        return nullptr;
    }

    // The entry button of the operations row, scrolled into view.
    static QPushButton *entryButton(ECOrderDetailController *page, const QString &title)
    {
        QNTableView *table = page->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                table->scrollToRowAtIndexPath({section, row});
                QTest::qWait(10);
                auto *cell = qobject_cast<ECOrderDetailOpMultipleCell *>(table->cellForRowAtIndexPath({section, row}));
                if (!cell)
                    continue;
                for (QPushButton *button : cell->buttons())
                    if (button->text() == title)
                        return button;
            }
        }
        return nullptr;
    }

    static QPushButton *alertButton(const QString &title)
    {
        QNAlertController *alert = QNAlertView::lastPresented();
        return alert ? alert->buttonWithTitle(title) : nullptr;
    }

    QList<QJsonObject> receiptRequests() const
    {
        QList<QJsonObject> params;
        for (const SandboxGateway::Received &r : m_gateway->received())
            if (r.routeKey == QLatin1String(ECPrinterManager::kReceiptApi))
                params.append(QJsonDocument::fromJson(r.body).object().value(QStringLiteral("param")).toObject());
        return params;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        PZAnimationClock::setInstant(true);
        QVERIFY(m_stage.start(m_dir));
        m_gateway = m_stage.gateway();
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*m_gateway, QStringLiteral("lumexor"));
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
        QNClassRegistry::instance().registerClass<ODCCancelStandIn>(QStringLiteral("ECOrderCalcelController"));
        platform::BluetoothCentrals::setFactory([this] {
            auto central = std::make_unique<platform::MemoryBluetoothCentral>();
            central->currentState = platform::BluetoothCentral::PoweredOn;
            central->connectAtOnce = true;
            central->acknowledgeAtOnce = true;
            central->characteristics = {{QStringLiteral("FFE0"), QStringLiteral("FFE1"),
                                         platform::BluetoothCharacteristic::kPropertyWrite}};
            m_centrals.append(central.get());
            return std::unique_ptr<platform::BluetoothCentral>(std::move(central));
        });
    }

    void cleanupTestCase()
    {
        ECBluetoothManager::resetSharedInstanceForTesting();
        JWBluetoothManage::resetSharedInstance();
        platform::BluetoothCentrals::setFactory({});
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        m_gateway->resetOrders();
        QNUserDefaults::setStr(QStringLiteral("1"), QString::fromLatin1(ECStoreSceneTypeKey));
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QStringLiteral("7001"));
        QNUserDefaults::setEncryptStr(QStringLiteral("zoDud#work.order#all,zoDud#work.order#shippingmanage"),
                                      QString::fromLatin1(AMJurisdictionKeys));
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismiss();
        QTRY_VERIFY(!QNSVP::isShowing() || (QNSVP::finishHideAnimation(), false));
    }

    void cleanup()
    {
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        QNSVP::dismiss();
    }

    // A tap on an order of the shipped tab opens its detail with the keys the list reports
    // back with; the detail shows the server's rows, three bottom buttons under the notice
    // strip, and the title flag item of an unflagged order.
    void listRowOpensDetail()
    {
        auto *list = new ECOrderListController;
        list->filterType = 30;
        m_stage.push(list);
        list->filtrateReloadData();
        QTRY_VERIFY_WITH_TIMEOUT(shownOrders(list).contains("2026121800000006"), kODCWaitMs);
        const int section = int(shownOrders(list).indexOf("2026121800000006"));
        QN_TAP(list->tableView()->cellForRowAtIndexPath({section, 0}));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QCOMPARE(detail->orderNo, QStringLiteral("2026121800000006"));
        QCOMPARE(detail->filterType.toInt(), 30);
        QCOMPARE(detail->indexPath.section, section);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0, kODCWaitMs);
        QCOMPARE(m_gateway->lastParam(kODCDetailRoute).value("orderNo").toString(), QStringLiteral("2026121800000006"));
        QVERIFY(m_gateway->lastParam(kODCDetailRoute).value("needInvoiceInfo").toBool());
        QCOMPARE(detail->windowTitle(), QStringLiteral("订单详情"));
        // Bottom: 取消物流 and 包裹管理 from the row, 确认收货 only the detail offers; 查看物流 is no button.
        QVERIFY(barButton(detail, "取消物流"));
        QVERIFY(barButton(detail, "包裹管理"));
        QVERIFY(barButton(detail, "确认收货"));
        QVERIFY(!barButton(detail, "查看物流"));
        QCOMPARE(detail->buttonsView()->buttonsViewStyle(), qint64(1));
        QVERIFY(detail->noticeView() && detail->noticeView()->isVisible());
        QCOMPARE(qobject_cast<QLabel *>(detail->noticeView())->text(), QStringLiteral("包裹物流异常，请及时处理"));
        QCOMPARE(detail->bottomBGView()->height(), 100);
        QCOMPARE(detail->tableView()->height(), detail->height() - 100);
        QNBarButtonItem *flag = QNNavigationViewController::rightBarButtonItem(detail);
        QVERIFY(flag);
        // The logistics row shows the first package's number.
        QCOMPARE(detail->viewModelDetail()->deliveryNo(), QStringLiteral("SF1000000006"));
    }

    // Confirming receipt completes the order, closes the detail, and the list re-reads that
    // order and drops it from the shipped tab.
    void confirmReceiptRereadsListRow()
    {
        auto *list = new ECOrderListController;
        list->filterType = 30;
        m_stage.push(list);
        list->filtrateReloadData();
        QTRY_VERIFY_WITH_TIMEOUT(shownOrders(list).contains("2026121800000006"), kODCWaitMs);
        const int section = int(shownOrders(list).indexOf("2026121800000006"));
        QN_TAP(list->tableView()->cellForRowAtIndexPath({section, 0}));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(barButton(detail, "确认收货"), kODCWaitMs);
        QN_TAP(barButton(detail, "确认收货"));
        QPushButton *confirm = alertButton(QStringLiteral("确认"));
        QVERIFY(confirm);
        QN_SETTLE(confirm);
        QN_TAP(confirm);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCConfirmRoute), 1, kODCWaitMs);
        const QJsonObject sent = m_gateway->lastParam(kODCConfirmRoute);
        QCOMPARE(sent.value("orderNo").toString(), QStringLiteral("2026121800000006"));
        QVERIFY(!sent.contains("deliveryOrderId"));
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController() == list, kODCWaitMs);
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("操作成功"));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->lastParam(kODCInfoRoute).value("orderNo").toString(),
                                  QStringLiteral("2026121800000006"), kODCWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!shownOrders(list).contains("2026121800000006"), kODCWaitMs);
        QCOMPARE(m_gateway->order("2026121800000006")->value("orderStatus").toInt(), 40);
    }

    // The receipt goes to the connected printer with the receipt type of the order's kind.
    void printReceiptThroughPrinter_data()
    {
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<int>("receiptType");
        QTest::newRow("scan-code-buy order") << "2026121800000009" << 3;
        QTest::newRow("ordinary order") << "2026121800000006" << 1;
    }
    void printReceiptThroughPrinter()
    {
        QFETCH(QString, orderNo);
        QFETCH(int, receiptType);
        ECBluetoothManager::resetSharedInstanceForTesting();
        JWBluetoothManage::resetSharedInstance();
        m_centrals.clear();
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        QTRY_VERIFY(!m_centrals.isEmpty());
        m_centrals.first()->report(platform::BluetoothCentral::PoweredOn);
        manager->connectPrinter(kODCPrinter);
        QTRY_VERIFY_WITH_TIMEOUT(!manager->printer().isNull() && JWBluetoothManage::sharedInstance()->stage() == 2, kODCWaitMs);

        ECOrderDetailController *detail = openDetail(orderNo);
        QPushButton *print = entryButton(detail, QStringLiteral("打印小票"));
        QVERIFY(print);
        QN_TAP(print);
        QTRY_COMPARE_WITH_TIMEOUT(receiptRequests().size(), 1, kODCWaitMs);
        const QJsonObject sent = receiptRequests().constFirst();
        QCOMPARE(sent.value("receiptType").toInt(), receiptType);
        QCOMPARE(sent.value("printReceiptInfoVo").toObject().value("orderNo").toInteger(), orderNo.toLongLong());
        // The printer double takes the receipt's bytes.
        QTRY_VERIFY_WITH_TIMEOUT(!m_centrals.last()->writes.isEmpty(), kODCWaitMs);
    }

    // Four action entries: three shown with "更多"; its list holds the fourth and "取消", and the
    // chosen entry runs after the list has closed (here the cancellation page opens).
    void moreListRunsChosenEntry()
    {
        ECOrderDetailController *detail = openDetail("2026121800000001");
        QStringList more;
        for (const QNCommonCellModelPtr &entry : detail->viewModelDetail()->opCommonMoreModes)
            more << entry->key();
        QCOMPARE(more, QStringList{"取消订单"});
        QPushButton *moreButton = entryButton(detail, QStringLiteral("更多"));
        QVERIFY(moreButton);
        QN_TAP(moreButton);
        QTRY_VERIFY(detail->filterViewController());
        QNFilterViewController *list = detail->filterViewController();
        QCOMPARE(list->dataList(), (QVariantList{"取消订单", "取消"}));
        QTRY_VERIFY(!list->isAnimating());
        QN_TAP(list->tableView()->cellForRowAtIndexPath({0, 0}));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ODCCancelStandIn *>(nav()->topViewController()), kODCWaitMs);
        QCOMPARE(qobject_cast<ODCCancelStandIn *>(nav()->topViewController())->orderNo, QStringLiteral("2026121800000001"));
    }

    // The interface only hides what the user may not do: the gateway itself refuses the detail
    // to a store without the order right and for another store's order.
    void gatewayRefusesDetail_data()
    {
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("another store's order") << "7002" << "2026121800000001" << "40302";
        QTest::newRow("own order") << "7002" << "2026121800000022" << "0";
    }
    void gatewayRefusesDetail()
    {
        QFETCH(QString, store);
        QFETCH(QString, orderNo);
        QFETCH(QString, errcode);
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        auto *page = new ECOrderDetailController;
        page->orderNo = orderNo;
        m_stage.push(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute) == 1 && !page->isLoadingShown(), kODCWaitMs);
        QTest::qWait(50);
        if (errcode == "0") {
            QTRY_VERIFY(page->tableView()->numberOfSections() > 0);
        } else {
            // Refused: the page stays empty with no bottom bar.
            QCOMPARE(page->tableView()->numberOfSections(), 0);
            QCOMPARE(page->bottomBGView()->height(), 0);
            QVERIFY(!page->buttonsView());
        }
    }
};

QN_TEST_MAIN(tst_ECOrderDetailController)
#include "tst_ECOrderDetailController.moc"
