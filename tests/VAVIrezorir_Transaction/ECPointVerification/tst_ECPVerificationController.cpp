// The self-pickup verification page: how a checked record's goods lines and information rows
// make up its table (sections, rows, heights), what its charge-off sends, and, against the
// sandbox gateway through real input, a pickup code checked as the router checks it, its page
// opened by class name with "checkModel", the confirmation each after-sale case asks for and
// the verification that follows; a refused charge-off and a record that names no order.

#include "QNTestMain.h"
#include "ECPickupPageTest.h"
#include "ECPVericationGoodsCell.h"
#include "ECPVerificationCheckModel.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECPVerificationController.h"
#include "ECPVerificationListHeader.h"
#include "ECPVerificationViewModel.h"
#include "ECTestLostAnswer.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestNavigation.h"
#include "QNTestToast.h"
#include "QNTestTransfers.h"
#include "SandboxGateway.h"
#include "SandboxOrders.h"
#include "SandboxSelfPickup.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPvChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kPvNotice = QStringLiteral("VAVIrezorir.order.checkOrderRange");
// The sandbox's pickup point.
const QString kPvPickupStore = QStringLiteral("7010");

// A record as a check answers it: `goods` lines with these after-sale states and information
// rows with these top spacings.
QJsonObject pvRecordJson(const QList<int> &rightsStates, const QList<double> &spacings)
{
    QJsonArray goods;
    for (int i = 0; i < rightsStates.size(); ++i)
        goods.append(QJsonObject{{"goodsTitle", QStringLiteral("商品%1").arg(i + 1)},
                                 {"skuNum", "1"},
                                 {"price", 10},
                                 {"rightsStatus", rightsStates.at(i)}});
    QJsonArray rows;
    for (int i = 0; i < spacings.size(); ++i)
        rows.append(QJsonObject{{"key", QStringLiteral("行%1").arg(i + 1)}, {"value", "值"}, {"upSpacing", spacings.at(i)}});
    return QJsonObject{{"orderNo", "E1"},
                       {"selfPickupOrderId", "SP1"},
                       {"orderStatusName", "待核销"},
                       {"selfPickupGoodsList", goods},
                       {"keyValues", rows}};
}

ECPVerificationCheckModelPtr pvRecord(const QJsonObject &json)
{
    return std::make_shared<ECPVerificationCheckModel>(QNModelMapper::map<ECPVerificationCheckModel>(json));
}

// What each row of each section shows: "g1" the first goods line, "r2" the second information row.
QStringList pvLayout(const ECPVerificationViewModel &model)
{
    QStringList sections;
    for (int section = 0; section < model.numberOfSections(); ++section) {
        QStringList rows;
        for (int row = 0; row < model.numberOfRowsInSection(section); ++row) {
            if (const ECPVericationGoodModelPtr line = model.goodsAt({section, row}))
                rows << QStringLiteral("g") + line->goodsTitle.mid(2);
            else if (const QNCommonCellModelPtr info = model.rowAt({section, row}))
                rows << QStringLiteral("r") + info->key().mid(1);
            else
                rows << QStringLiteral("?");
        }
        sections << rows.join(QLatin1Char(','));
    }
    return sections;
}

using PvIdList = QStringList;
} // namespace

class tst_ECPVerificationController : public ECPickupPageTest
{
    Q_OBJECT

    static QNAlertController *waitAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->isVisible(); },
                              ECTestOrders::kPatienceMs);
        return alert;
    }

    // The code checked as the router checks it (batch or pickup code by its prefix).
    ECPVerificationCheckModelPtr check(const QString &code)
    {
        ECPVerificationCheckModelPtr record;
        QString failure;
        bool done = false;
        ECPVerificationCheckViewModel::checkOrderSuccessBlock(
            [&](const ECPVerificationCheckModelPtr &model) { record = model; done = true; },
            [&](const QString &message) { failure = message; done = true; }, m_start, code);
        if (!QTest::qWaitFor([&] { return done; }, ECTestOrders::kPatienceMs) || !failure.isEmpty())
            qWarning("check %s: %s", qPrintable(code), qPrintable(failure));
        return record;
    }

    // The page pushed by class name with the record, as the router and the scan page open it,
    // once its table shows the first row.
    ECPVerificationController *openPage(const ECPVerificationCheckModelPtr &record)
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECPVerificationController"), true,
                                          {{QStringLiteral("checkModel"), QVariant::fromValue(record)}});
        auto *page = QNTestNavigation::settledTop<ECPVerificationController>(*nav(), ECTestOrders::kPatienceMs);
        if (!page || !QTest::qWaitFor([page] { return page->tableView()->cellForRowAtIndexPath({0, 0}); }))
            return nullptr;
        return page;
    }

    static QAbstractButton *verifyButton(ECPVerificationController *page)
    {
        return ECTestOrders::barButton(page->footerButtons(), QStringLiteral("核销"));
    }

    // The order stocked up at the pickup point, as the stock-up page would: its packages then
    // exist, so its record names a self-pickup order.
    bool stockUp(const QString &orderNo)
    {
        const QJsonObject info = gateway().service<SandboxSelfPickup>()
                                     .answer(QStringLiteral("/zodud/ec/selfPickup/getOrderInfo"),
                                             {{"param", QJsonObject{{"storeId", kPvPickupStore}, {"orderNo", orderNo}}}})
                                     .value("data")
                                     .toObject();
        QJsonArray ids;
        QJsonArray lines;
        for (const QJsonValue &value : info.value("itemList").toArray()) {
            ids.append(value.toObject().value("id"));
            lines.append(QJsonObject{{"itemId", value.toObject().value("id")},
                                     {"deliverySkuNum", value.toObject().value("unDeliveryItemNum")}});
        }
        const QJsonObject entry{{"itemIds", ids}, {"deliveryOrderItemList", lines}, {"orderNo", orderNo}};
        const QJsonObject answer = gateway().service<SandboxOrders>().answer(
            QStringLiteral("/zodud/ec/selfPickup/batchStockUp"),
            {{"param", QJsonObject{{"storeId", kPvPickupStore}, {"orderList", QJsonArray{entry}}}}});
        if (answer.value("errcode").toString() != QStringLiteral("0"))
            qWarning() << "stock-up refused:" << answer << info;
        return answer.value("errcode").toString() == QStringLiteral("0");
    }

private slots:
    void initTestCase() { QVERIFY(ECTestOrders::startStage(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(openCase(QString(), kPvPickupStore)); }
    void cleanup() { QVERIFY(closeCase()); }

    // The goods come first; a row with a top spacing opens a section; goods rows are 80 high,
    // 2 more above a following line, 40 more for a line under after-sale.
    void tableLayout_data()
    {
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<QList<double>>("spacings");
        QTest::addColumn<QStringList>("layout");
        QTest::addColumn<QList<double>>("goodsHeights");
        QTest::newRow("after-sale on the second line, rows without spacing")
            << QList<int>{0, 1} << QList<double>{0, 0} << QStringList{"g1,g2,r1,r2"} << QList<double>{82, 120};
        QTest::newRow("the first row opens a section")
            << QList<int>{0} << QList<double>{10, 0} << QStringList{"g1", "r1,r2"} << QList<double>{80};
        QTest::newRow("a section in the middle")
            << QList<int>{0, 0} << QList<double>{0, 10, 0} << QStringList{"g1,g2,r1", "r2,r3"} << QList<double>{82, 80};
        QTest::newRow("no information rows") << QList<int>{2, 0} << QList<double>{} << QStringList{"g1,g2"}
                                             << QList<double>{122, 80};
        QTest::newRow("one row with spacing") << QList<int>{0} << QList<double>{5} << QStringList{"g1", "r1"}
                                              << QList<double>{80};
    }
    void tableLayout()
    {
        QFETCH(QList<int>, rights);
        QFETCH(QList<double>, spacings);
        QFETCH(QList<double>, goodsHeights);
        ECPVerificationViewModel model;
        model.setCheckModel(pvRecord(pvRecordJson(rights, spacings)));
        QTEST(pvLayout(model), "layout");
        for (int row = 0; row < goodsHeights.size(); ++row)
            QCOMPARE(model.heightForRowAtIndexPath({0, row}), goodsHeights.at(row));
    }

    // The page shows that layout: the header with the order number and state over the goods,
    // a 15-point space over later sections, the right view only on the line under after-sale.
    void pageShowsTheRecord()
    {
        ECPVerificationController *page = openPage(pvRecord(pvRecordJson({0, 1}, {0, 10, 0})));
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("核销订单"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 3);
        QCOMPARE(table->numberOfRowsInSection(1), 2);
        auto *header = qobject_cast<ECPVerificationListHeader *>(table->headerViewForSection(0));
        QVERIFY(header && header->isVisible());
        QCOMPARE(header->timeLabel()->text(), QStringLiteral("订单编号:E1"));
        QCOMPARE(header->stateLabel()->text(), QStringLiteral("待核销"));
        QCOMPARE(table->rectForRowAtIndexPath({0, 0}).height(), 82);
        QCOMPARE(table->rectForRowAtIndexPath({0, 1}).height(), 120);
        auto *first = qobject_cast<ECPVericationGoodsCell *>(table->cellForRowAtIndexPath({0, 0}));
        auto *second = qobject_cast<ECPVericationGoodsCell *>(table->cellForRowAtIndexPath({0, 1}));
        QVERIFY(first && second);
        QVERIFY(!first->rightView()->isVisible());
        QVERIFY(second->rightView()->isVisible());
        QCOMPARE(first->cellMoneyLabel()->text(), QStringLiteral("￥10.00"));
        QTRY_VERIFY(table->cellForRowAtIndexPath({0, 2}));
        auto *row = qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({0, 2}));
        QVERIFY(row);
        QVERIFY(table->headerViewForSection(1));
        QCOMPARE(table->headerViewForSection(1)->height(), 15);
        // The page answers none of the goods row's calls: a tap on the right view changes nothing.
        QN_TAP(second->rightView());
        QCOMPARE(nav()->topViewController(), page);
    }

    // What the charge-off sends: the batch's ids for a batch record with ids, else the record's
    // own id; a record without an order number or id cannot be verified.
    void chargeOffBody_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<bool>("batch");
        QTest::addColumn<PvIdList>("ids");
        QTest::addColumn<QString>("refusal");
        const QJsonObject base{{"orderNo", "E1"}, {"selfPickupOrderId", "SP1"}};
        QJsonObject withList = base;
        withList.insert("selfPickupOrderIdList", QJsonArray{"a", "b", "c"});
        QJsonObject noId{{"orderNo", "E1"}};
        QJsonObject noOrder{{"selfPickupOrderId", "SP1"}};
        QTest::newRow("batch with ids") << withList << true << PvIdList{"a", "b", "c"} << QString();
        QTest::newRow("batch without ids") << base << true << PvIdList{"SP1"} << QString();
        QTest::newRow("pickup code with a list") << withList << false << PvIdList{"SP1"} << QString();
        QTest::newRow("pickup code without id") << noId << false << PvIdList{""} << "未获取到自提订单信息，无法核销";
        QTest::newRow("no order number") << noOrder << false << PvIdList{"SP1"} << "未获取到自提订单信息，无法核销";
    }
    void chargeOffBody()
    {
        QFETCH(QJsonObject, record);
        QFETCH(bool, batch);
        QFETCH(PvIdList, ids);
        ECPVerificationCheckModelPtr model = pvRecord(record);
        model->isBatch = batch;
        ECPVerificationViewModel viewModel;
        viewModel.setCheckModel(model);
        const QList<ECPVerificationChargeOff::Entry> entries = viewModel.chargeOffEntries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().orderNo, record.value("orderNo").toString());
        QCOMPARE(entries.first().selfPickupOrderIdList.value_or(QStringList{"absent"}), ids);
        QTEST(viewModel.chargeOffRefusal(), "refusal");
    }

    // A pickup code checked, its order verified after the confirmation its after-sale case asks
    // for; an after-sale that may not be cancelled offers only "取消" and sends nothing.
    void pickupCodeVerified_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("orderNo");
        QTest::addColumn<QString>("question");
        QTest::addColumn<bool>("verifiable");
        QTest::newRow("no after-sale") << "ZT0202" << "2026122000000202" << "确认要核销该笔订单?核销后将不能取消。" << true;
        QTest::newRow("after-sale it may cancel")
            << "ZT0205" << "2026122000000205" << "确定要核销该笔订单?核销后将自动取消售后" << true;
        QTest::newRow("after-sale it may not cancel")
            << "ZT0206" << "2026122000000206" << "订单中有商品退款中，无法进行核销操作" << false;
    }
    void pickupCodeVerified()
    {
        QFETCH(QString, code);
        QFETCH(QString, orderNo);
        QFETCH(QString, question);
        QFETCH(bool, verifiable);
        ECPVerificationCheckModelPtr record = check(code);
        QVERIFY(record);
        QVERIFY(!record->isBatch);
        ECPVerificationController *page = openPage(record);
        QVERIFY(page);
        auto *header = qobject_cast<ECPVerificationListHeader *>(page->tableView()->headerViewForSection(0));
        QVERIFY(header);
        QCOMPARE(header->timeLabel()->text(), "订单编号:" + orderNo);
        QN_TAP(verifyButton(page));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(gateway().lastParam(kPvNotice).value("orderNo").toString(), orderNo);
        QCOMPARE(alert->title(), question);
        QVERIFY(alert->buttonWithTitle(QStringLiteral("取消")));
        if (!verifiable) {
            QVERIFY(!alert->buttonWithTitle(QStringLiteral("确认")));
            QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
            QTRY_COMPARE(QNTestTransfers::running(), 0);
            QCOMPARE(gateway().count(kPvChargeOff), 0);
            QCOMPARE(nav()->topViewController(), page);
            QCOMPARE(gatewayStatus(orderNo), qint64(25));
            return;
        }
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QVERIFY(QNTestNavigation::reachedTop(*nav(), m_start, ECTestOrders::kPatienceMs));
        const QJsonArray sent = gateway().lastParam(kPvChargeOff).value("orderList").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("orderNo").toString(), orderNo);
        QCOMPARE(sent.first().toObject().value("selfPickupOrderIdList").toArray(),
                 QJsonArray{record->selfPickupOrderId});
        QCOMPARE(gatewayStatus(orderNo), qint64(40));
    }

    // The charge-off's answer lost on its way back (held past the time-out, cut short, the
    // connection reset): the order read again is verified, so the page goes on as after the
    // answer, told "网络异常，已刷新最新状态" and no failure, and nothing is sent twice.
    void lostChargeOffAnswer_data()
    {
        QTest::addColumn<QString>("kind");
        for (const QString &kind : ECTestLostAnswer::kinds())
            QTest::newRow(qPrintable(kind)) << kind;
    }
    void lostChargeOffAnswer()
    {
        QFETCH(QString, kind);
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        ECPVerificationController *page = openPage(check(QStringLiteral("ZT0202")));
        QVERIFY(page);
        QN_TAP(verifyButton(page));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        gateway().setBehaviour(kPvChargeOff, ECTestLostAnswer::behaviour(kind));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kPvChargeOff, kind));
        QVERIFY(QNTestToast::appears(QStringLiteral("网络异常，已刷新最新状态")));
        QVERIFY(QNTestNavigation::reachedTop(*nav(), m_start, ECTestOrders::kPatienceMs));
        QCOMPARE(gatewayStatus(QStringLiteral("2026122000000202")), qint64(40));
        QCOMPARE(gateway().count(kPvChargeOff), 1);
        // No failure alert came up on the way.
        alert = QNAlertView::lastPresented();
        QVERIFY(!alert || !alert->isVisible() || !alert->message().contains(QStringLiteral("失败")));
    }

    // "取消" in the confirmation sends nothing and keeps the page.
    void cancelledConfirmationSendsNothing()
    {
        ECPVerificationController *page = openPage(check(QStringLiteral("ZT0202")));
        QVERIFY(page);
        QN_TAP(verifyButton(page));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kPvChargeOff), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    // A charge-off the server refuses (the sandbox's stopped pickup point, after a stock-up that
    // went through): its message in the one-button alert, no toast, the page stays and "核销"
    // asks again.
    void refusedChargeOffKeepsThePage()
    {
        QVERIFY(stockUp(QStringLiteral("2026122000000207")));
        ECPVerificationController *page = openPage(check(QStringLiteral("ZT0207")));
        QVERIFY(page);
        QN_TAP(verifyButton(page));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QTRY_VERIFY((alert = QNAlertView::lastPresented())
                    && alert->message() == QStringLiteral("核销失败：该自提点今日已停止核销"));
        QCOMPARE(alert->title(), QString());
        QVERIFY(!alert->buttonWithTitle(QStringLiteral("取消")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_VERIFY(!page->isLoadingShown());
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(!QNTestToast::shown());
        QN_TAP(verifyButton(page));
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->isVisible()
                    && alert->title() == QStringLiteral("确认要核销该笔订单?核销后将不能取消。"));
    }

    // A record that names no self-pickup order is never sent: the alert says why at once.
    void recordWithoutOrderIdIsRefused()
    {
        ECPVerificationController *page = openPage(pvRecord(QJsonObject{
            {"orderNo", "2026122000000202"},
            {"selfPickupGoodsList", QJsonArray{QJsonObject{{"goodsTitle", "帆布托特包"}, {"skuNum", "2"}}}}}));
        QVERIFY(page);
        QN_TAP(verifyButton(page));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->message(), QStringLiteral("未获取到自提订单信息，无法核销"));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kPvNotice), 0);
        QCOMPARE(gateway().count(kPvChargeOff), 0);
        QCOMPARE(gatewayStatus(QStringLiteral("2026122000000202")), qint64(25));
    }
};

QN_TEST_MAIN(tst_ECPVerificationController)
#include "tst_ECPVerificationController.moc"
