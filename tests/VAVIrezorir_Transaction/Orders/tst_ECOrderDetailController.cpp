// The order detail page against the sandbox gateway's orders, as a merchant uses it: opened by a
// tap on an order in the list, it shows the server's rows, the bottom buttons with the notice
// strip and the flag item; confirming receipt completes the order, closes the detail and has the
// list re-read that order; the receipt prints through the printer double with the receipt type
// of the order's kind; "更多" runs the entry chosen from its list; and the gateway refuses the
// detail to a store without the right or for another store's order.

#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "ECTestPrinter.h"
#include "QNTestToast.h"
#include "QNTestMain.h"
#include "QNTestRequests.h"
#include "QNTestTable.h"
#include "QNRefreshControl.h"
#include "QNTestTransfers.h"
#include "SandboxOrders.h"
#include "BluetoothCentral.h"
#include "CTMediator.h"
#include "CTMediatorParams.h"
#include "ECAlertController.h"
#include "ECBluetoothManager.h"
#include "ECFreightInsuranceListViewController.h"
#include "ECGoodsCell.h"
#include "ECOrderDetailController.h"
#include "ECRightsDetailViewController.h"
#include "ECOrderDetailSignController.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderDetailOpMultipleCell.h"
#include "ECOrderListController.h"
#include "ECPrinterManager.h"
#include "JWBluetoothManage.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIBarButtonItem_Extension.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_PublicModule.h"
#include "VAVIrezorir_TransactionModule.h"
#include "ECEditLogisticsController.h"
#include "ECOrderCalcelController.h"
#include "ECOrderEditIDCartController.h"
#include "ECOrderEditPriceController.h"
#include "ECOrderInvoiceController.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECRightsDetailViewController.h"
#include "QNBaseWebViewController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QStringDecoder>
#include <QTest>

namespace {
const QString kODCDetailRoute = QStringLiteral("/zodud/ec/order/queryOrderDetail");
const QString kODCConfirmRoute = QStringLiteral("/zodud/ec/order/merchantConfirmReceived");
const QString kODCInfoRoute = QStringLiteral("/zodud/ec/order/queryOrderListInfo");
constexpr int kODCWaitMs = QNTestRunner::kPatienceMs;
const platform::BluetoothPeripheral kODCPrinter{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000D001"),
                                                QStringLiteral("Printer-58")};

// The order number of the order a page the dispatcher opened works on, as that page keeps it.
QString odcOrderNoOf(QWidget *page)
{
    if (auto *cancel = qobject_cast<ECOrderCalcelController *>(page))
        return cancel->orderModel ? cancel->orderModel->orderNo : QString();
    if (auto *price = qobject_cast<ECOrderEditPriceController *>(page))
        return price->orderModel ? price->orderModel->orderNo : QString();
    if (auto *send = qobject_cast<ECOrderSendGoodsSingleController *>(page))
        return send->orderNo;
    if (auto *logistics = qobject_cast<ECEditLogisticsController *>(page))
        return logistics->orderNo;
    return page ? page->property("orderNo").toString() : QString();
}

QString odcClassOf(const QWidget *page)
{
    return page ? QString::fromLatin1(page->metaObject()->className()) : QString();
}

const QString kODCDelaySettingApi = QStringLiteral("VAVIrezorir.order.querySettingDelayReceivedTime");
const QString kODCDelayApi = QStringLiteral("VAVIrezorir.order.delayAutoConfirmReceivedTime");

QJsonObject odcOp(qint64 type, const QString &name)
{
    return {{"operationType", type}, {"name", name}, {"permissionCode", "zoDud#work.order#all"}};
}

// A detail answer of express order D1 with these operations and rows.
QJsonObject odcAnswer(const QJsonArray &ops, qint64 messageType = 0, qint64 flagRank = 0, const QJsonArray &rows = {})
{
    return {{"errcode", "0"},
            {"errmsg", "success"},
            {"data", QJsonObject{{"orderNo", "D1"},
                                 {"flagRank", flagRank},
                                 {"logisticsMessageType", messageType},
                                 {"logisticsMessage", "提示"},
                                 {"deliveryDetail", QJsonObject{{"deliveryType", 1}}},
                                 {"operationList", ops},
                                 {"keyValues", rows.isEmpty() ? QJsonArray{QJsonObject{{"style", 0}, {"key", "订单编号"}, {"value", "D1"}, {"upSpacing", 10}}} : rows}}}};
}
} // namespace

class tst_ECOrderDetailController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    SandboxGateway *m_gateway = nullptr;
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    static bool isRefreshing(ECOrderListController *page)
    {
        const QNRefreshHeader *header = page->tableView()->refreshHeader();
        return header && header->isRefreshing();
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

    // The row's cell once wheel turns have brought it wholly into view, as a user scrolls to it.
    static QNTableViewCell *revealRow(QNTableView *table, const QNIndexPath &path)
    {
        for (int turn = 0; turn < 40; ++turn) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath(path);
            if (cell && cell->isVisible()) {
                const QRect shown(cell->mapTo(table->viewport(), QPoint(0, 0)), cell->size());
                if (table->viewport()->rect().contains(shown))
                    return cell;
                const int step = shown.top() < 0 ? 120 : -120;
                if (!QNTestInput::scroll(table->viewport(), QPoint(0, step)))
                    return nullptr;
            } else if (!QNTestInput::scroll(table->viewport(), QPoint(0, -120))) {
                return nullptr;
            }
            QTest::qWait(10);
        }
        return nullptr;
    }

    // The entry button of the operations row, scrolled into view.
    static QPushButton *entryButton(ECOrderDetailController *page, const QString &title)
    {
        QNTableView *table = page->tableView();
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                if (page->viewModelDetail()->sepArray.at(section).at(row)->style != ECOrderDetailViewModel::OperationsRow)
                    continue;
                auto *cell = qobject_cast<ECOrderDetailOpMultipleCell *>(revealRow(table, {section, row}));
                if (!cell)
                    return nullptr;
                for (QPushButton *button : cell->buttons())
                    if (button->text() == title)
                        return button;
            }
        }
        return nullptr;
    }

    QList<QJsonObject> receiptRequests() const
    {
        return QNTestRequests::params(*m_gateway, QLatin1String(ECPrinterManager::kReceiptApi));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(ECTestOrders::startGateway(m_stage, m_dir));
        m_gateway = m_stage.gateway();
        // As the launch does: the shared pages (the web page among them) and the modules' own.
        QNMediatorRegistration::registerMediatorModule();
        VAVIrezorir_PublicModule::registerModule();
        VAVIrezorir_TransactionModule::registerModule();
        ECTestPrinter::install(m_centrals, nullptr, true);
    }

    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(ECTestOrders::resetStage(m_stage, QStringLiteral("zoDud#work.order#all,zoDud#work.order#shippingmanage")));
        PZToastPresenter::clearRecentMessages();
        QNSVP::dismissAll();
    }

    void cleanup()
    {
        m_gateway->clearFixtures();
        if (QNAlertController *alert = QNAlertView::lastPresented())
            alert->deleteLater();
        if (ECAlertController *alert = ECAlertController::lastPresented())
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
        // The page's own first load and this one may both answer: tap once the list has settled.
        QTRY_VERIFY_WITH_TIMEOUT(!isRefreshing(list) && ECTestOrders::shownOrders(list).contains("2026121800000006"),
                                 kODCWaitMs);
        const int section = int(ECTestOrders::shownOrders(list).indexOf("2026121800000006"));
        // Tapped where the row is, not through its cell: a late answer may reload the list and
        // hand the cell to another row meanwhile.
        QN_TAP_ROW(list->tableView(), {section, 0});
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
        // An error notice of an order shipped as one package: the error panel.
        auto *notice = qobject_cast<ECOrderDetailNoticeView *>(detail->noticeView());
        QVERIFY(notice);
        QVERIFY(notice->errorNoticeView()->isVisible());
        QVERIFY(!notice->defaultNoticeView()->isVisible());
        QCOMPARE(notice->errorNoticeLabel()->text(), QStringLiteral("包裹物流异常，请及时处理"));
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
        // The page's own first load and this one may both answer: tap once the list has settled.
        QTRY_VERIFY_WITH_TIMEOUT(!isRefreshing(list) && ECTestOrders::shownOrders(list).contains("2026121800000006"),
                                 kODCWaitMs);
        const int section = int(ECTestOrders::shownOrders(list).indexOf("2026121800000006"));
        QN_TAP_ROW(list->tableView(), {section, 0});
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QTRY_VERIFY_WITH_TIMEOUT(barButton(detail, "确认收货"), kODCWaitMs);
        QN_TAP(barButton(detail, "确认收货"));
        QPushButton *confirm = ECTestOrders::alertButton(QStringLiteral("确认"));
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
        QTRY_VERIFY_WITH_TIMEOUT(!ECTestOrders::shownOrders(list).contains("2026121800000006"), kODCWaitMs);
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000006")->value("orderStatus").toInt(), 40);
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
        ECTestPrinter::reset();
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
        // The printer takes the slices until the link has nothing left to send: what came out is
        // this order (its store, goods line and what it paid), not a sample receipt.
        platform::MemoryBluetoothCentral *link = m_centrals.last();
        QTRY_VERIFY_WITH_TIMEOUT((link->acknowledgeAll(), !link->writtenData().isEmpty()
                                  && JWBluetoothManage::sharedInstance()->pendingJobCount() == 0),
                                 kODCWaitMs);
        QStringDecoder gb18030("GB18030");
        const QString paper = gb18030(link->writtenData());
        for (const QString &text : {QStringLiteral("测试电商门店"), QStringLiteral("纯棉 T 恤"), QStringLiteral("x1"),
                                    QStringLiteral("￥59.90"), QStringLiteral("实付：￥119.80")})
            QVERIFY2(paper.contains(text), qPrintable(text + QStringLiteral(" not in:\n") + paper));
        QVERIFY2(!paper.contains(QStringLiteral("示例旗舰店")), qPrintable(paper));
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
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && qobject_cast<ECOrderCalcelController *>(nav()->topViewController()),
                                 kODCWaitMs);
        QCOMPARE(odcOrderNoOf(nav()->topViewController()), QStringLiteral("2026121800000001"));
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
    // Each bar button runs the operation whose name it shows, in both bar styles.
    void bottomButtonsRunTheirOperations_data()
    {
        QTest::addColumn<QJsonArray>("ops");
        QTest::addColumn<qint64>("barStyle");
        const QJsonArray two{odcOp(1, "修改价格"), odcOp(3, "发货")};
        const QJsonArray three{odcOp(1, "修改价格"), odcOp(3, "发货"), odcOp(5, "修改物流")};
        QTest::newRow("two buttons") << two << qint64(0);
        QTest::newRow("three buttons") << three << qint64(1);
    }
    void bottomButtonsRunTheirOperations()
    {
        QFETCH(QJsonArray, ops);
        QFETCH(qint64, barStyle);
        const QHash<QString, QString> pageOf{{"修改价格", "ECOrderEditPriceController"},
                                             {"发货", "ECOrderSendGoodsSingleController"},
                                             {"修改物流", "ECEditLogisticsController"}};
        m_gateway->setFixture(kODCDetailRoute, odcAnswer(ops));
        ECOrderDetailController *detail = openDetail("D1");
        QCOMPARE(detail->buttonsView()->buttonsViewStyle(), barStyle);
        for (const QJsonValue &op : ops) {
            const QString name = op.toObject().value("name").toString();
            QNButton *button = barButton(detail, name);
            QVERIFY2(button, qPrintable(name));
            QN_TAP(button);
            QTRY_VERIFY(!nav()->isTransitionRunning());
            QWidget *opened = nav()->topViewController();
            QVERIFY2(opened != detail, qPrintable(name));
            QCOMPARE(odcClassOf(opened), pageOf.value(name));
            QCOMPARE(odcOrderNoOf(opened), QStringLiteral("D1"));
            nav()->popViewControllerAnimated(false);
            QTRY_VERIFY(nav()->topViewController() == detail);
        }
    }

    // The bottom area: buttons 60 high, the notice strip 40 more; no buttons, no strip either.
    void bottomAreaHeight_data()
    {
        QTest::addColumn<QJsonArray>("ops");
        QTest::addColumn<qint64>("messageType");
        QTest::addColumn<int>("height");
        QTest::newRow("buttons only") << QJsonArray{odcOp(3, "发货")} << qint64(0) << 60;
        QTest::newRow("buttons and notice") << QJsonArray{odcOp(3, "发货")} << qint64(1) << 100;
        QTest::newRow("notice without buttons") << QJsonArray{odcOp(12, "查看物流")} << qint64(1) << 0;
    }
    void bottomAreaHeight()
    {
        QFETCH(QJsonArray, ops);
        QFETCH(qint64, messageType);
        QFETCH(int, height);
        m_gateway->setFixture(kODCDetailRoute, odcAnswer(ops, messageType));
        ECOrderDetailController *detail = openDetail("D1");
        QCOMPARE(detail->bottomBGView()->height(), height);
        QCOMPARE(detail->tableView()->height(), detail->height() - height);
        QCOMPARE(detail->noticeView() != nullptr, height == 100);
    }

    // The flag item: the rank's image for 1 to 5, the title "标记" otherwise; a tap opens the flag
    // page with the rank (0 for the title) and the remark, and its report changes the item.
    void flagItemByRank_data()
    {
        QTest::addColumn<qint64>("rank");
        QTest::addColumn<bool>("image");
        QTest::newRow("none") << qint64(0) << false;
        QTest::newRow("green") << qint64(3) << true;
        QTest::newRow("out of range") << qint64(6) << false;
    }
    void flagItemByRank()
    {
        QFETCH(qint64, rank);
        QFETCH(bool, image);
        m_gateway->setFixture(kODCDetailRoute, odcAnswer({odcOp(3, "发货")}, 0, rank));
        ECOrderDetailController *detail = openDetail("D1");
        QNBarButtonItem *item = QNNavigationViewController::rightBarButtonItem(detail);
        QVERIFY(item);
        auto *button = qobject_cast<QNButton *>(item->customView());
        QVERIFY(button);
        QCOMPARE(button->currentTitle() == QStringLiteral("标记"), !image);
        QN_TAP(button);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *flag = qobject_cast<ECOrderDetailSignController *>(nav()->topViewController());
        QVERIFY(flag);
        QCOMPARE(flag->viewModel()->orderNo, QStringLiteral("D1"));
        QCOMPARE(flag->signViewModel()->orginSignIconId, image ? rank : qint64(0));
        const int reads = m_gateway->count(kODCDetailRoute);
        // The flag page reports the saved flag to the detail below it.
        detail->orderDetailSignCallback(2, QStringLiteral("加急"));
        QCOMPARE(detail->viewModelDetail()->orderDetail->flagContent, QStringLiteral("加急"));
        QNBarButtonItem *changed = QNNavigationViewController::rightBarButtonItem(detail);
        QVERIFY(changed && changed != item);
        QCOMPARE(m_gateway->count(kODCDetailRoute), reads);
    }

    // Opened from pickup verification: no bar, no flag item, the logistics and operations rows
    // collapse, and the invoice row still opens the invoice page.
    // The rows with a grey selection turn grey while touched: images and freight insurance, the
    // invoice with the page's operations, the receiver with them and the shipping right; the
    // prescription row never.
    void touchedRowsTurnGrey()
    {
        ECOrderDetailController *detail = openDetail("2026121800000001");
        QVERIFY(detail->showOpBtns);
        QNCommonCellSection rows;
        for (int style : {-6, -24, -10, -19, -5}) {
            auto row = std::make_shared<QNCommonCellModel>();
            row->style = style;
            row->setKey(QStringLiteral("行%1").arg(style));
            row->value = QStringLiteral("值");
            rows << row;
        }
        detail->viewModelDetail()->sepArray = {rows};
        QNTableView *table = detail->tableView();
        table->reloadData();
        const bool receiverGrey = ECOrderDetailViewModel::hasOperationmanage();
        const QList<bool> grey{true, true, true, false, receiverGrey};
        for (int i = 0; i < grey.size(); ++i) {
            QNTableViewCell *cell = table->cellForRowAtIndexPath({0, i});
            QVERIFY2(cell, qPrintable(QString::number(i)));
            QCOMPARE(cell->selectionStyle() == QNTableViewCell::SelectionStyle::Gray, grey.at(i));
        }
        // A finger on the freight insurance row greys it until it is lifted.
        QNTableViewCell *freight = table->cellForRowAtIndexPath({0, 1});
        const QPoint centre = freight->mapTo(table->viewport(), freight->rect().center());
        QTest::mousePress(table->viewport(), Qt::LeftButton, {}, centre);
        QVERIFY(freight->isHighlighted());
        QTest::mouseMove(table->viewport(), centre + QPoint(0, 30));
        QVERIFY(!freight->isHighlighted());
        QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, centre + QPoint(0, 30));
    }

    void withoutOperations()
    {
        ECOrderDetailController *detail = nullptr;
        QNJumpVCViewModel::viewController(nav()->topViewController(), QStringLiteral("ECOrderDetailController"),
                                          {{"orderNo", "2026121800000001"}, {"showOpBtns", false}});
        QTRY_VERIFY((detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController())));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0 && !detail->isLoadingShown(), kODCWaitMs);
        QVERIFY(!detail->showOpBtns);
        QVERIFY(!detail->buttonsView());
        QCOMPARE(detail->bottomBGView()->height(), 0);
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(detail));
        QNTableView *table = detail->tableView();
        std::optional<QNIndexPath> invoice;
        for (int section = 0; section < table->numberOfSections(); ++section) {
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row) {
                const qint64 style = detail->viewModelDetail()->sepArray.at(section).at(row)->style;
                if (style == ECOrderDetailViewModel::OperationsRow)
                    QVERIFY(table->rectForRowAtIndexPath({section, row}).height() < 1);
                if (style == -10)
                    invoice = QNIndexPath{section, row};
            }
        }
        QVERIFY(invoice);
        QNTableViewCell *invoiceCell = revealRow(table, *invoice);
        QVERIFY(invoiceCell);
        QN_TAP(invoiceCell);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *page = qobject_cast<ECOrderInvoiceController *>(nav()->topViewController());
        QVERIFY2(page, nav()->topViewController()->metaObject()->className());
        // The invoice rows grouped: the unspaced first rows open a first section.
        const QList<QNCommonCellSection> sections = page->keyValues();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).size(), 2);
    }

    // The router's "orderDetail" opens the page with what the page declares; a number arrives as
    // its decimal text and keys the page does not declare set nothing.
    void routerOpensWithDeclaredKeysOnly()
    {
        QVariantMap params{{"orderNo", qint64(2026121800000006)},
                           {"isEnterRightsDetail", 1},
                           {"objectName", "forged"},
                           {"viewModelDetail.orderNo", "2026121800000001"}};
        CTMediatorParams::setSuperController(params, nav()->topViewController());
        // Opened over a page that hid the stack's bar (the workbench does): the detail shows it again.
        nav()->setNavigationBarHidden(true);
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Transaction"), QStringLiteral("orderDetail"),
                                                    params, false);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        auto *detail = qobject_cast<ECOrderDetailController *>(nav()->topViewController());
        QVERIFY(detail);
        QTRY_VERIFY(nav()->navigationBar()->isVisible());
        QCOMPARE(nav()->navigationBar()->title(), QStringLiteral("订单详情"));
        QCOMPARE(detail->orderNo, QStringLiteral("2026121800000006"));
        QVERIFY(detail->isEnterRightsDetail);
        QVERIFY(detail->objectName() != QStringLiteral("forged"));
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute) == 1, kODCWaitMs);
        QCOMPARE(m_gateway->lastParam(kODCDetailRoute).value("orderNo").toString(), QStringLiteral("2026121800000006"));
    }

    // An edit page's report: the goods block is measured again and the order read again.
    void editReportReloads()
    {
        ECOrderDetailController *detail = openDetail("2026121800000006");
        const int reads = m_gateway->count(kODCDetailRoute);
        QVERIFY(detail->orderGoodsDetailGoodsCell()->cellHeight() > 0);
        auto *editor = new QNBaseViewController;
        m_stage.push(editor);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        detail->orderGoodsDetailGoodsCell()->setCellHeight(12345);
        UIResponder_Callback::performOperationWithCallbackControllers(
            editor, {"ECOrderListController", "ECOrderDetailController"}, {{"orderNo", "2026121800000006"}});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute), reads + 1, kODCWaitMs);
        QTRY_VERIFY(!detail->isLoadingShown());
        QVERIFY(detail->orderGoodsDetailGoodsCell()->cellHeight() != 12345);
        QVERIFY(detail->orderGoodsDetailGoodsCell()->cellHeight() > 0);
    }

    // A success without order data is told: no order is drawn, nothing offered for it (no flag
    // item, no bar).
    void answerWithoutOrder()
    {
        m_gateway->setFixture(kODCDetailRoute, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}});
        auto *page = new ECOrderDetailController;
        page->orderNo = QStringLiteral("D1");
        m_stage.push(page);
        QTRY_VERIFY_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute) == 1 && !page->isLoadingShown(), kODCWaitMs);
        QVERIFY(QNTestToast::consume(QStringLiteral("订单详情数据有误，请稍后重试")));
        QVERIFY(!QNNavigationViewController::rightBarButtonItem(page));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QVERIFY(!page->buttonsView());
    }

    // Shipping a pre-sale order before its date asks first; "取消" opens nothing.
    void preSaleAsksBeforeShipping_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("取消") << "取消";
        QTest::newRow("确认") << "确认";
    }
    void preSaleAsksBeforeShipping()
    {
        QFETCH(QString, answer);
        ECOrderDetailController *detail = openDetail("2026121800000008");
        QNButton *ship = barButton(detail, "发货");
        QVERIFY(ship);
        QN_TAP(ship);
        QPushButton *button = ECTestOrders::alertButton(answer);
        QVERIFY(button);
        QN_SETTLE(button);
        QN_TAP(button);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTest::qWait(50);
        if (answer == QStringLiteral("取消")) {
            QCOMPARE(nav()->topViewController(), detail);
        } else {
            QTRY_VERIFY(!nav()->isTransitionRunning() && qobject_cast<ECOrderSendGoodsSingleController *>(nav()->topViewController()));
        }
    }

    // The gateway completes only a shipped order: a second confirmation is refused.
    void confirmingTwiceIsRefused()
    {
        ECOrderDetailViewModel vm;
        vm.orderNo = QStringLiteral("2026121800000006");
        QStringList outcomes;
        vm.merchantConfirmReceivedSuccessBlock([&](const QString &m) { outcomes << "ok:" + m; },
                                               [&](const QString &m) { outcomes << "no:" + m; });
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, kODCWaitMs);
        vm.merchantConfirmReceivedSuccessBlock([&](const QString &m) { outcomes << "ok:" + m; },
                                               [&](const QString &m) { outcomes << "no:" + m; });
        QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 2, kODCWaitMs);
        QCOMPARE(outcomes.at(0), QStringLiteral("ok:操作成功"));
        QVERIFY(outcomes.at(1).startsWith("no:"));
        QVERIFY(outcomes.at(1).size() > 3);
    }
    // A broken or refused re-read leaves the page as it was.
    void brokenRereadKeepsThePage_data()
    {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("malformed");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("server error") << 500 << false << QString() << false;
        QTest::newRow("not JSON") << 0 << true << QString() << false;
        QTest::newRow("refused") << 0 << false << QStringLiteral("30001") << false;
        QTest::newRow("cut short") << 0 << false << QString() << true;
    }
    void brokenRereadKeepsThePage()
    {
        QFETCH(int, httpStatus);
        QFETCH(bool, malformed);
        QFETCH(QString, errcode);
        QFETCH(bool, truncated);
        ECOrderDetailController *detail = openDetail("2026121800000006");
        const int sections = detail->tableView()->numberOfSections();
        const ECOrderModelPtr shown = detail->viewModelDetail()->orderDetail;
        SandboxGateway::Behaviour fault;
        fault.httpStatus = httpStatus;
        fault.malformedBody = malformed;
        fault.errcode = errcode;
        fault.errmsg = errcode.isEmpty() ? QString() : QStringLiteral("订单不存在");
        fault.truncateBody = truncated;
        fault.times = 1;
        m_gateway->setBehaviour(kODCDetailRoute, fault);
        const int reads = m_gateway->count(kODCDetailRoute);
        detail->operationCallback({});
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute), reads + 1, kODCWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoadingShown(), kODCWaitMs);
        QCOMPARE(detail->viewModelDetail()->orderDetail, shown);
        QCOMPARE(detail->tableView()->numberOfSections(), sections);
        QVERIFY(barButton(detail, "确认收货"));
    }

    // Of two re-reads in flight, the answer to the earlier one is dropped when it comes last.
    void olderAnswerDropped()
    {
        ECOrderDetailController *detail = openDetail("2026121800000006");
        SandboxGateway::Behaviour held;
        held.hold = true;
        held.times = 1;
        m_gateway->setBehaviour(kODCDetailRoute, held);
        const int reads = m_gateway->count(kODCDetailRoute);
        detail->loadOrderDetail(); // answered late
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->heldCount(kODCDetailRoute), 1, kODCWaitMs);
        QCOMPARE(m_gateway->count(kODCDetailRoute), reads + 1);
        const ECOrderModelPtr before = detail->viewModelDetail()->orderDetail;
        detail->loadOrderDetail(); // answered at once, from the order as it is
        QTRY_VERIFY_WITH_TIMEOUT(detail->viewModelDetail()->orderDetail != before, kODCWaitMs);
        QCOMPARE(detail->viewModelDetail()->orderDetail->orderNo, QStringLiteral("2026121800000006"));
        // The late answer would show another order.
        m_gateway->setFixture(kODCDetailRoute, odcAnswer({odcOp(3, "发货")}));
        m_gateway->release(kODCDetailRoute);
        QTRY_COMPARE(m_gateway->heldCount(kODCDetailRoute), 0);
        // The late answer has arrived and been taken or dropped.
        QTRY_COMPARE_WITH_TIMEOUT(QNTestTransfers::running(), 0, QNTestRunner::kPatienceMs);
        QCoreApplication::processEvents();
        QCOMPARE(detail->viewModelDetail()->orderDetail->orderNo, QStringLiteral("2026121800000006"));
        QVERIFY(barButton(detail, "确认收货"));
        QVERIFY(!barButton(detail, "发货"));
    }
    // Extending the receipt time: the days the setting offers are confirmed, the extension is
    // sent for the loaded order and the order read again; without days nothing is offered.
    void extendReceiptTime_data()
    {
        QTest::addColumn<QJsonValue>("days");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("confirmed") << QJsonValue(3) << true;
        QTest::newRow("cancelled") << QJsonValue("3") << false;
        QTest::newRow("no days offered") << QJsonValue() << false;
    }
    void extendReceiptTime()
    {
        QFETCH(QJsonValue, days);
        QFETCH(bool, confirm);
        QJsonObject data;
        if (!days.isNull())
            data.insert("days", days);
        m_gateway->setFixture(kODCDelaySettingApi, {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        m_gateway->setFixture(kODCDelayApi, {{"errcode", "0"}, {"errmsg", "延长收货成功"}, {"data", true}});
        ECOrderDetailController *detail = openDetail("2026121800000006");
        const int reads = m_gateway->count(kODCDetailRoute);
        QPushButton *extend = entryButton(detail, QStringLiteral("延长收货"));
        QVERIFY(extend);
        QN_TAP(extend);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCDelaySettingApi), 1, kODCWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoadingShown(), kODCWaitMs);
        if (days.isNull()) {
            QTest::qWait(50);
            QVERIFY(!ECAlertController::lastPresented() || !ECAlertController::lastPresented()->isVisible());
            QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("暂无可延长的收货时间"))
                        || QNSVP::lastMessage() == QStringLiteral("暂无可延长的收货时间"));
            QCOMPARE(m_gateway->count(kODCDelayApi), 0);
            return;
        }
        ECAlertController *alert = nullptr;
        QTRY_VERIFY((alert = ECAlertController::lastPresented()));
        QCOMPARE(alert->message(), QStringLiteral("确认将自动收货时间延长 3 天，买家将有更多时间确认收货"));
        QPushButton *button = alert->buttonWithTag(confirm ? 1 : 0);
        QVERIFY(button);
        QN_SETTLE(button);
        QN_TAP(button);
        if (!confirm) {
            QTest::qWait(100);
            QCOMPARE(m_gateway->count(kODCDelayApi), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCDelayApi), 1, kODCWaitMs);
        QCOMPARE(m_gateway->lastParam(kODCDelayApi).value("orderNo").toString(), QStringLiteral("2026121800000006"));
        QTRY_VERIFY(PZToastPresenter::recentMessages().contains(QStringLiteral("延长收货成功"))
                    || QNSVP::lastMessage() == QStringLiteral("延长收货成功"));
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(kODCDetailRoute), reads + 1, kODCWaitMs);
    }

    // The extension's answer is lost after the server made it: the order read again shows one
    // extension, "网络异常，已刷新最新状态" is told and no failure, and the order was extended once.
    void lostAnswerOfAnExtension_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostAnswerOfAnExtension()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(*m_gateway, 0);
        QNTestToast::clearAll();
        ECOrderDetailController *detail = openDetail("2026121800000006");
        QCOMPARE(ECOrderDetailViewModel::extensionsShown(detail->viewModelDetail()->orderDetail.get()), 0);
        QPushButton *extend = entryButton(detail, QStringLiteral("延长收货"));
        QVERIFY(extend);
        QN_TAP(extend);
        ECAlertController *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = ECAlertController::lastPresented()) && alert->isVisible(), kODCWaitMs);
        QPushButton *button = alert->buttonWithTag(1);
        QVERIFY(button);
        QN_SETTLE(button);
        m_gateway->setBehaviour(kODCDelayApi, ECTestLostAnswer::behaviour(kind));
        QN_TAP(button);
        QVERIFY(ECTestLostAnswer::loseAnswer(*m_gateway, kODCDelayApi, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QTRY_VERIFY_WITH_TIMEOUT(!detail->isLoadingShown()
                                     && ECOrderDetailViewModel::extensionsShown(detail->viewModelDetail()->orderDetail.get()) == 1,
                                 kODCWaitMs);
        QCOMPARE(m_gateway->count(kODCDelayApi), 1);
        QCOMPARE(m_gateway->service<SandboxOrders>().order("2026121800000006")->value("delayReceivedRecords").toArray().size(), 1);
        for (const char *text : {"请求超时，请稍后重试", "服务出错，请稍后重试", "无法连接服务器，请稍后重试", "延长收货失败，请稍后重试"})
            QVERIFY2(!QNTestToast::shown(QString::fromUtf8(text)), text);
    }

    // The receiver row opens its edit only for a user holding the shipping right, and hands it
    // the receiver's values; the row's arrow follows the same test.
    void receiverRowNeedsShippingRight_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("opens");
        QTest::newRow("held") << "zoDud#work.order#all,zoDud#work.order#shippingmanage" << true;
        QTest::newRow("not held") << "zoDud#work.order#all" << false;
    }
    void receiverRowNeedsShippingRight()
    {
        QFETCH(QString, rights);
        QFETCH(bool, opens);
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
        ECOrderDetailController *detail = openDetail("2026121800000012");
        QNTableView *table = detail->tableView();
        std::optional<QNIndexPath> receiver;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (detail->viewModelDetail()->sepArray.at(section).at(row)->style == -5)
                    receiver = QNIndexPath{section, row};
        QVERIFY(receiver);
        auto *cell = qobject_cast<QN_Title_Detail_Arrows *>(revealRow(table, *receiver));
        QVERIFY(cell);
        QCOMPARE(cell->showArrows(), opens);
        QN_TAP(cell);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTest::qWait(50);
        if (!opens) {
            QCOMPARE(nav()->topViewController(), detail);
            return;
        }
        auto *page = qobject_cast<ECOrderEditIDCartController *>(nav()->topViewController());
        QVERIFY(page);
        QCOMPARE(page->orderNo, QStringLiteral("2026121800000012"));
        QCOMPARE(page->idCardNo, QStringLiteral("330106199001011234"));
        QCOMPARE(page->receiverName, QStringLiteral("张三"));
    }

    // Rows that size themselves take their cells' heights, not a fixed 50: the 80-high picture
    // row is not cut, a compact row is as tall as its text, and a fold row grows when unfolded.
    void selfSizingRows()
    {
        const QString longText = QString(90, QChar(0x5907));
        const QJsonArray rows{
            QJsonObject{{"style", 0}, {"key", "订单编号"}, {"value", "D1"}, {"upSpacing", 10}},
            QJsonObject{{"style", -6}, {"key", "图片"}, {"value", ""}},
            QJsonObject{{"style", 1}, {"key", "备注"}, {"value", "短"}},
            QJsonObject{{"style", 1}, {"key", "说明"}, {"value", longText}},
            QJsonObject{{"style", 2},
                        {"key", "优惠"},
                        {"value", "5.00"},
                        {"content", QJsonArray{QJsonObject{{"key", "满减"}, {"value", "3.00"}},
                                               QJsonObject{{"key", "券"}, {"value", "2.00"}}}}}};
        m_gateway->setFixture(kODCDetailRoute, odcAnswer({odcOp(3, "发货")}, 0, 0, rows));
        ECOrderDetailController *detail = openDetail("D1");
        QNTableView *table = detail->tableView();
        QList<QNIndexPath> found;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (detail->viewModelDetail()->sepArray.at(section).at(row)->style != 0)
                    found.append(QNIndexPath{section, row});
        QCOMPARE(found.size(), 4);
        const QNIndexPath image = found.at(0), shortRow = found.at(1), longRow = found.at(2), fold = found.at(3);
        QCOMPARE(table->rectForRowAtIndexPath(image).height(), 80.0);
        const double shortHeight = table->rectForRowAtIndexPath(shortRow).height();
        const double longHeight = table->rectForRowAtIndexPath(longRow).height();
        QVERIFY2(longHeight > 50 && longHeight > shortHeight, qPrintable(QStringLiteral("%1 %2").arg(shortHeight).arg(longHeight)));
        // One line of 12-point text between its insets (9 to 14 above, at most 15 below): no floor of 50.
        QVERIFY2(shortHeight >= 9 + 12 && shortHeight <= 14 + 15 + 18, qPrintable(QString::number(shortHeight)));
        const double folded = table->rectForRowAtIndexPath(fold).height();
        QNTableViewCell *cell = revealRow(table, fold);
        QVERIFY(cell);
        QN_TAP(cell);
        QTRY_VERIFY(table->rectForRowAtIndexPath(fold).height() > folded);
        cell = revealRow(table, fold);
        QVERIFY(cell);
        QCOMPARE(double(cell->height()), table->rectForRowAtIndexPath(fold).height());
    }

    // The copy entry puts the order number on the clipboard.
    void copyEntry()
    {
        QGuiApplication::clipboard()->clear();
        ECOrderDetailController *detail = openDetail("2026121800000006");
        QPushButton *copy = entryButton(detail, QStringLiteral("复制订单号"));
        QVERIFY(copy);
        QN_TAP(copy);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2026121800000006"));
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("复制成功"));
    }
    // A line's after-sale button: back to the after-sale page that opened the detail, else its
    // after-sale page for a user with after-sale rights, else a refusal.
    void afterSaleButton_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("fromRights");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("merchant after-sale right") << "zoDud#work.order#all,zoDud#work.rights#all" << false << "opens";
        QTest::newRow("shop after-sale right") << "zoDud#work.order#all,dezuDuz#shop.rights#all" << false << "opens";
        QTest::newRow("no after-sale right") << "zoDud#work.order#all" << false << "refused";
        QTest::newRow("opened from the after-sale page") << "zoDud#work.order#all" << true << "back";
    }
    void afterSaleButton()
    {
        QFETCH(QString, rights);
        QFETCH(bool, fromRights);
        QFETCH(QString, outcome);
        QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
        QWidget *below = nav()->topViewController();
        auto *detail = new ECOrderDetailController;
        detail->orderNo = QStringLiteral("2026121800000004");
        detail->isEnterRightsDetail = fromRights;
        m_stage.push(detail);
        QTRY_VERIFY_WITH_TIMEOUT(detail->tableView()->numberOfSections() > 0 && !detail->isLoadingShown(), kODCWaitMs);
        QNTableView *table = detail->tableView();
        std::optional<QNIndexPath> block;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (detail->viewModelDetail()->sepArray.at(section).at(row)->style == -1)
                    block = QNIndexPath{section, row};
        QVERIFY(block);
        auto *goods = qobject_cast<ECOrderGoodsDetailGoodsCell *>(revealRow(table, *block));
        QVERIFY(goods);
        QPushButton *afterSale = nullptr;
        for (QNTableViewCell *cell : goods->tableView()->visibleCells())
            if (auto *line = qobject_cast<ECGoodsCell *>(cell); line && line->cellFooterView()->isVisible())
                afterSale = line->cellFooterView();
        QVERIFY(afterSale);
        QN_TAP(afterSale);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        if (outcome == QStringLiteral("back")) {
            QTRY_COMPARE(nav()->topViewController(), below);
        } else if (outcome == QStringLiteral("refused")) {
            QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("您没有售后管理权限"));
            QCOMPARE(nav()->topViewController(), detail);
        } else {
            auto *page = qobject_cast<ECRightsDetailViewController *>(nav()->topViewController());
            QVERIFY(page);
            QCOMPARE(page->rightsId, QStringLiteral("R2026121800000004"));
            QVERIFY(page->isEnterOrderDetail);
            QTRY_COMPARE(QNTestTransfers::running(), 0);
        }
    }
    // The freight-insurance row opens the policy's log for the order's policy number.
    void freightInsuranceRowOpensLog()
    {
        const QString api = QStringLiteral("VAVIrezorir.order.queryFreightInsuranceInfo");
        ECOrderDetailController *detail = openDetail("2026121800000001");
        QNTableView *table = detail->tableView();
        std::optional<QNIndexPath> insurance;
        for (int section = 0; section < table->numberOfSections(); ++section)
            for (int row = 0; row < table->numberOfRowsInSection(section); ++row)
                if (detail->viewModelDetail()->sepArray.at(section).at(row)->style == -24)
                    insurance = QNIndexPath{section, row};
        QVERIFY(insurance);
        QNTableViewCell *cell = revealRow(table, *insurance);
        QVERIFY(cell);
        QN_TAP(cell);
        QTRY_COMPARE_WITH_TIMEOUT(m_gateway->count(api), 1, kODCWaitMs);
        QCOMPARE(m_gateway->lastParam(api).value("insuranceNo").toString(), QStringLiteral("FI2026121800000001"));
        // The sheet is over the page; its close button takes it away.
        QPointer<ECFreightInsuranceListViewController> sheet =
            detail->window()->findChild<ECFreightInsuranceListViewController *>();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->closeBtn() && sheet->closeBtn()->isVisible());
        QN_SETTLE(sheet->closeBtn());
        QN_TAP(sheet->closeBtn());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet || !sheet->isVisible(), kODCWaitMs);
        QTRY_VERIFY(!detail->window()->findChild<QWidget *>(QStringLiteral("ECBlankAreaButton")));
    }
    // A tap on a goods line opens its preview page only over https (or this machine's http).
    void goodsPreviewOpensSecurePagesOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://shop.example.com/goods/1" << true;
        QTest::newRow("loopback http") << "http://127.0.0.1:8080/goods/1" << true;
        QTest::newRow("plain http") << "http://shop.example.com/goods/1" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("no preview") << "" << false;
    }
    void goodsPreviewOpensSecurePagesOnly()
    {
        QFETCH(QString, url);
        QFETCH(bool, opens);
        QJsonObject answer = odcAnswer({odcOp(3, "发货")}, 0, 0,
                                       {QJsonObject{{"style", -1}, {"key", "商品"}, {"upSpacing", 10}}});
        QJsonObject data = answer.value("data").toObject();
        data.insert("itemList", QJsonArray{QJsonObject{{"goodsTitle", "纯棉 T 恤"}, {"skuNum", 1}, {"price", 9.9},
                                                       {"goodsPreviewUrl", url}}});
        answer.insert("data", data);
        m_gateway->setFixture(kODCDetailRoute, answer);
        ECOrderDetailController *detail = openDetail("D1");
        auto *block = qobject_cast<ECOrderGoodsDetailGoodsCell *>(revealRow(detail->tableView(), {0, 0}));
        QVERIFY(block);
        QNTableViewCell *line = block->tableView()->cellForRowAtIndexPath({0, 0});
        QVERIFY(line);
        QN_TAP(line);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTest::qWait(50);
        if (!opens) {
            QCOMPARE(nav()->topViewController(), detail);
            return;
        }
        auto *page = qobject_cast<QNBaseWebViewController *>(nav()->topViewController());
        QVERIFY(page);
        // The address handed, with the app's flag the web page adds to every address it loads.
        QCOMPARE(page->webPath(), url + QStringLiteral("?APP=true"));
    }
};

QN_TEST_MAIN(tst_ECOrderDetailController)
#include "tst_ECOrderDetailController.moc"
