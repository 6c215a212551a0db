// Scan-code-buy verification against the sandbox gateway, through real input: the leave-the-store
// code typed (grouped as typed) or scanned, the order it finds with its goods summary and rows,
// verified after the confirmation, after which the order has left the store; lookups and
// verifications that fail show the one-button alert "我知道了" (the scan page then scans again);
// an order that is not waiting shows no button; the scan and manual pages open each other.

#include "QNTestMain.h"
#include "ECPickupPageTest.h"
#include "ECCurrencySetting.h"
#include "ECEditGateTextField.h"
#include "ECOrderGoodsModel.h"
#include "ECSweepCodeBuyMacualController.h"
#include "ECSweepCodeBuyScanController.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECStoreContext.h"
#include "ECSweepCodeDetailFootView.h"
#include "ECSweepCodeVerificationController.h"
#include "ECTestOrders.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNCommonFoldCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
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

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kScbLookup = QStringLiteral("VAVIrezorir.trading.querySweepCodeOrderDetail");
const QString kScbVerify = QStringLiteral("VAVIrezorir.trading.checkOrderRangeSweepCode");
// The sandbox's scan-code-buy orders: one that verifies, one whose verification the server refuses.
const QString kScbOrder = QStringLiteral("2026121800000009");
const QString kScbRefusedOrder = QStringLiteral("2026121800000010");

// The lookup's answer for one of the sandbox's scan-code-buy orders, as the server sends it.
QJsonObject scbOrderAnswer(const QString &orderNo, int status = 2)
{
    const QJsonArray items{QJsonObject{{"goodsTitle", "纯棉 T 恤"}, {"skuName", "默认规格"}, {"skuAmount", 10.5},
                                       {"price", 10.5}, {"skuNum", "2"}, {"id", "800000000001"}},
                           QJsonObject{{"goodsTitle", "帆布袋"}, {"skuName", "白色"}, {"skuAmount", 3},
                                       {"price", 3}, {"skuNum", "1"}, {"id", "800000000002"}}};
    const QJsonArray rows{
        QJsonObject{{"key", "订单编号"}, {"value", orderNo}, {"style", 0}},
        QJsonObject{{"key", "商品金额"}, {"value", "24.00"}, {"style", 1}},
        QJsonObject{{"key", "实付金额"},
                    {"value", "￥24.00"},
                    {"style", 2},
                    {"content", QJsonArray{QJsonObject{{"key", "优惠"}, {"value", "0.00"}}}}}};
    return QJsonObject{{"errcode", "0"},
                       {"errmsg", "success"},
                       {"data", QJsonObject{{"orderNo", orderNo},
                                            {"deliveryNo", "SM" + orderNo},
                                            {"deliveryOrderId", "D" + orderNo},
                                            {"orderStatus", status},
                                            {"orderStatusName", "待核销"},
                                            {"itemList", items},
                                            {"keyValues", rows}}}};
}

QJsonObject scbError(const QString &message)
{
    return QJsonObject{{"errcode", "30001"}, {"errmsg", message}};
}

ECOrderGoodsModel scbLine(double amount, const QString &count)
{
    ECOrderGoodsModel line;
    line.skuAmount = amount;
    line.skuNum = count;
    return line;
}
} // namespace

using ScbLines = QList<ECOrderGoodsModel>;

class tst_ECSweepCodeBuyPages : public ECPickupPageTest
{
    Q_OBJECT

    static QNAlertController *waitAlert()
    {
        QNAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = QNAlertView::lastPresented()) && alert->isVisible(); },
                              ECTestOrders::kPatienceMs);
        return alert;
    }

    // The scan page as the router pushes it, by class name.
    ECSweepCodeBuyScanController *openScan()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECSweepCodeBuyScanController"), true, {});
        auto *scan = settledTop<ECSweepCodeBuyScanController>();
        if (!scan || !QTest::qWaitFor([scan] { return scan->isScanning(); }, ECTestOrders::kPatienceMs))
            return nullptr;
        return scan;
    }

    // The manual page reached from the scan page's "手动核销".
    ECSweepCodeBuyMacualController *openManual()
    {
        ECSweepCodeBuyScanController *scan = openScan();
        if (!scan || !QNTestInput::tap(scan->handVerificationBtn()))
            return nullptr;
        auto *manual = settledTop<ECSweepCodeBuyMacualController>();
        return manual && QTest::qWaitFor([manual] { return manual->textField()->hasFocus(); }) ? manual : nullptr;
    }

    // The order's goods block, summary and rows, once the verification page is on top.
    ECSweepCodeVerificationController *verificationPage()
    {
        auto *page = settledTop<ECSweepCodeVerificationController>();
        if (!page || !QTest::qWaitFor([page] { return page->tableView()->cellForRowAtIndexPath({0, 0}); }))
            return nullptr;
        return page;
    }

    // The page's "核销" tapped and confirmed.
    static bool confirmVerification(ECSweepCodeVerificationController *page)
    {
        QAbstractButton *button = ECTestOrders::barButton(page->footerButtons(), QStringLiteral("核销"));
        if (!button || !QNTestInput::tap(button))
            return false;
        QNAlertController *alert = waitAlert();
        return alert && alert->title() == QStringLiteral("确认要核销该笔订单?")
               && QNTestInput::tap(alert->buttonWithTitle(QStringLiteral("确认")));
    }

private slots:
    void initTestCase() { QVERIFY(ECTestOrders::startStage(m_stage, m_dir)); }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(openCase(QStringLiteral("zoDud#work.order#all"))); }
    void cleanup() { QVERIFY(closeCase()); }

    // The summary under the goods: the total quantity and the amount of quantity times line
    // amount, after the currency sign; a quantity that is no number counts nothing.
    void goodsSummary_data()
    {
        QTest::addColumn<ScbLines>("lines");
        QTest::addColumn<QString>("text");
        QTest::newRow("two lines") << ScbLines{scbLine(10.5, "2"), scbLine(3, "1")} << "共3件,￥24.00";
        QTest::newRow("quantity 0 adds nothing") << ScbLines{scbLine(10.5, "0"), scbLine(3, "1")} << "共1件,￥3.00";
        QTest::newRow("no goods") << ScbLines{} << "共0件,￥0.00";
        QTest::newRow("cents add up exactly") << ScbLines{scbLine(0.1, "3"), scbLine(0.2, "1")} << "共4件,￥0.50";
        QTest::newRow("quantity not a number") << ScbLines{scbLine(5, "两"), scbLine(2.5, "2")} << "共2件,￥5.00";
    }
    void goodsSummary()
    {
        QFETCH(ScbLines, lines);
        QTEST(ECSweepCodeDetailFootView::summaryText(lines, ECStoreContext::current().currencySign), "text");
    }

    // Amounts of style 1 carry the sign and a space in front, of style 2 the sign alone; applied
    // twice the text stays.
    void amountRowsNormalised_data()
    {
        QTest::addColumn<qint64>("style");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fold, sign behind") << qint64(2) << "24.00￥" << "￥24.00";
        QTest::newRow("fold, sign in front") << qint64(2) << "￥24.00" << "￥24.00";
        QTest::newRow("amount without sign") << qint64(1) << "24.00" << "￥ 24.00";
        QTest::newRow("fold without sign") << qint64(2) << "24.00" << "￥24.00";
        QTest::newRow("amount, already in front") << qint64(1) << "￥ 24.00" << "￥ 24.00";
        QTest::newRow("plain row untouched") << qint64(0) << "24.00" << "24.00";
    }
    void amountRowsNormalised()
    {
        QFETCH(qint64, style);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        const QString sign = QStringLiteral("￥");
        const QString once = ECSweepCodeVerificationController::normalisedValue(style, value, sign);
        QCOMPARE(once, shown);
        QCOMPARE(ECSweepCodeVerificationController::normalisedValue(style, once, sign), shown);
    }

    // The code field regroups every insertion into blocks of four, holds 25 code characters at
    // most, and "确定" follows whether the field holds text.
    void codeFieldGroupsAsTyped_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("ten digits") << QStringList{"type:1234567890"} << "1234 5678 90" << true;
        QTest::newRow("twenty-five at most")
            << QStringList{"type:ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"} << "ABCD EFGH IJKL MNOP QRST UVWX Y" << true;
        QTest::newRow("ten pasted after eight")
            << QStringList{"type:12345678", "paste:ABCDEFGHIJ"} << "1234 5678 ABCD EFGH IJ" << true;
        QTest::newRow("deleted to one and then none")
            << QStringList{"type:12", "key:Backspace", "key:Backspace"} << "" << false;
        QTest::newRow("all selected and deleted")
            << QStringList{"type:123456", "key:SelectAll", "key:Backspace"} << "" << false;
    }
    void codeFieldGroupsAsTyped()
    {
        QFETCH(QStringList, steps);
        ECSweepCodeBuyMacualController *manual = openManual();
        QVERIFY(manual);
        ECEditGateTextField *field = manual->textField();
        QVERIFY(!manual->searchBtn()->isEnabled());
        QCOMPARE(field->placeholderText(), QStringLiteral("请输入出店核销码"));
        QCOMPARE(manual->desTitle()->text(), QStringLiteral("核销说明"));
        QCOMPARE(manual->desContent()->text(),
                 QStringLiteral("1. 核销属扫码购场景的扫码购订单\n2. 输入正确的出店码，可查看该订单的详细内容\n"
                                "3. 完成出店码核销后，订单变为已出店核销状态"));
        for (const QString &step : steps) {
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("type:"))) {
                QTest::keyClicks(field, arg);
            } else if (step.startsWith(QLatin1String("paste:"))) {
                QGuiApplication::clipboard()->setText(arg);
                QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
            } else if (arg == QLatin1String("SelectAll")) {
                QN_KEY(field, Qt::Key_A, Qt::ControlModifier);
            } else if (arg == QLatin1String("Backspace")) {
                QN_KEY(field, Qt::Key_Backspace);
            }
        }
        QTEST(field->text(), "shown");
        QTEST(manual->searchBtn()->isEnabled(), "enabled");
    }

    // Typed with its group spaces, looked up without them; the order's goods, summary and rows
    // shown; verified after the confirmation, back on the manual page, and the order has left.
    void typedCodeVerified()
    {
        gateway().setFixture(kScbLookup, scbOrderAnswer(kScbOrder));
        ECSweepCodeBuyMacualController *manual = openManual();
        QVERIFY(manual);
        QN_TYPE(manual->textField(), QStringLiteral("SM2026121800"));
        QCOMPARE(manual->textField()->text(), QStringLiteral("SM20 2612 1800"));
        QN_TAP(manual->searchBtn());
        ECSweepCodeVerificationController *page = verificationPage();
        QVERIFY(page);
        QCOMPARE(gateway().lastParam(kScbLookup).value("orderNo").toString(), QStringLiteral("SM2026121800"));
        QCOMPARE(page->windowTitle(), QStringLiteral("核销订单"));
        QNTableView *table = page->tableView();
        QCOMPARE(table->numberOfSections(), 2);
        QCOMPARE(table->numberOfRowsInSection(0), 1);
        auto *summary = qobject_cast<ECSweepCodeDetailFootView *>(table->footerViewForSection(0));
        QVERIFY(summary && summary->isVisible());
        QCOMPARE(summary->contentLabel()->text(), QStringLiteral("共3件,￥24.00"));
        QCOMPARE(table->numberOfRowsInSection(1), 3);
        QTRY_VERIFY(table->cellForRowAtIndexPath({1, 2}));
        QVERIFY(qobject_cast<QNCommonCell *>(table->cellForRowAtIndexPath({1, 0})));
        QVERIFY(qobject_cast<QNCommonFoldCell *>(table->cellForRowAtIndexPath({1, 2})));
        QCOMPARE(page->datasource().at(1)->value, QStringLiteral("￥ 24.00"));
        QCOMPARE(page->datasource().at(2)->value, QStringLiteral("￥24.00"));
        // The goods block shows no state of the order.
        QCOMPARE(page->checkModel()->orderStatusName, QString());

        QVERIFY(confirmVerification(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(settledTop<ECSweepCodeBuyMacualController>(), manual);
        const QJsonObject sent = gateway().lastParam(kScbVerify);
        QCOMPARE(sent.value("orderNo").toString(), kScbOrder);
        QCOMPARE(sent.value("deliveryNo").toString(), "SM" + kScbOrder);
        QCOMPARE(sent.value("deliveryOrderId").toString(), "D" + kScbOrder);
        QCOMPARE(gatewayStatus(kScbOrder), qint64(40));
    }

    // Scanned: looked up exactly as read, verified, back on the scan page, which scans again.
    void scannedCodeVerified()
    {
        gateway().setFixture(kScbLookup, scbOrderAnswer(kScbOrder));
        ECSweepCodeBuyScanController *scan = openScan();
        QVERIFY(scan);
        QCOMPARE(scan->title(), QStringLiteral("扫码购核销"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描客户出示的核销二维码"));
        scan->stopScan();
        scan->scanResultWithCode(QStringLiteral("SM 2026 1218"));
        ECSweepCodeVerificationController *page = verificationPage();
        QVERIFY(page);
        QCOMPARE(gateway().lastParam(kScbLookup).value("orderNo").toString(), QStringLiteral("SM 2026 1218"));
        QVERIFY(confirmVerification(page));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(settledTop<ECSweepCodeBuyScanController>(), scan);
        QTRY_VERIFY(scan->isScanning());
        QCOMPARE(gatewayStatus(kScbOrder), qint64(40));
    }

    // A lookup that fails: the server's message in the one-button alert; the scan page scans
    // again once it is closed, the manual page gives the field the keyboard again.
    void failedLookup_data()
    {
        QTest::addColumn<bool>("scanned");
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("message");
        // No answer set: the sandbox's own refusal of a code it does not know.
        QTest::newRow("scanned, unknown") << true << QJsonObject() << "出店码无效，未查询到订单";
        QTest::newRow("typed, unknown") << false << QJsonObject() << "出店码无效，未查询到订单";
        QTest::newRow("typed, refused") << false << scbError("核销码已过期") << "核销码已过期";
        QTest::newRow("scanned, success false")
            << true << QJsonObject{{"errcode", "0"}, {"errmsg", "核销码已失效"}, {"success", false}} << "核销码已失效";
        QTest::newRow("typed, answer without an order")
            << false << QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", "SM0000"}} << "订单数据有误，请稍后重试";
    }
    void failedLookup()
    {
        QFETCH(bool, scanned);
        QFETCH(QJsonObject, answer);
        QFETCH(QString, message);
        if (!answer.isEmpty())
            gateway().setFixture(kScbLookup, answer);
        QPointer<QWidget> from;
        if (scanned) {
            ECSweepCodeBuyScanController *scan = openScan();
            QVERIFY(scan);
            from = scan;
            scan->stopScan();
            scan->scanResultWithCode(QStringLiteral("SM0000"));
        } else {
            ECSweepCodeBuyMacualController *manual = openManual();
            QVERIFY(manual);
            from = manual;
            QN_TYPE(manual->textField(), QStringLiteral("SM0000"));
            QN_KEY(manual->textField(), Qt::Key_Return);
        }
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QCOMPARE(alert->title(), QString());
        QCOMPARE(alert->message(), message);
        QVERIFY(QNTestToast::appears(message));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QCOMPARE(nav()->topViewController(), from.data());
        if (auto *scan = qobject_cast<ECSweepCodeBuyScanController *>(from.data()))
            QTRY_VERIFY(scan->isScanning());
        else
            QTRY_VERIFY(qobject_cast<ECSweepCodeBuyMacualController *>(from.data())->textField()->hasFocus());
    }

    // A verification the server refuses: its reason as a toast, "扫码购核销失败" in the alert,
    // the page and the order as they were.
    void refusedVerificationKeepsThePage()
    {
        gateway().setFixture(kScbLookup, scbOrderAnswer(kScbRefusedOrder));
        ECSweepCodeBuyScanController *scan = openScan();
        QVERIFY(scan);
        scan->stopScan();
        scan->scanResultWithCode(kScbRefusedOrder);
        ECSweepCodeVerificationController *page = verificationPage();
        QVERIFY(page);
        QVERIFY(confirmVerification(page));
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->message() == QStringLiteral("扫码购核销失败"));
        QVERIFY(QNTestToast::appears(QStringLiteral("商品未出库，无法核销")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("我知道了")));
        QCOMPARE(nav()->topViewController(), page);
        QVERIFY(!page->isLoadingShown());
        QCOMPARE(gatewayStatus(kScbRefusedOrder), qint64(20));
    }

    // "取消" in the confirmation sends nothing.
    void cancelledConfirmationSendsNothing()
    {
        gateway().setFixture(kScbLookup, scbOrderAnswer(kScbOrder));
        ECSweepCodeBuyScanController *scan = openScan();
        QVERIFY(scan);
        scan->stopScan();
        scan->scanResultWithCode(kScbOrder);
        ECSweepCodeVerificationController *page = verificationPage();
        QVERIFY(page);
        QN_TAP(ECTestOrders::barButton(page->footerButtons(), QStringLiteral("核销")));
        QNAlertController *alert = waitAlert();
        QVERIFY(alert);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("取消")));
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        QCOMPARE(gateway().count(kScbVerify), 0);
        QCOMPARE(nav()->topViewController(), page);
    }

    // Only an order waiting to leave the store (status 2) can be verified; one without rows shows
    // only its goods and summary.
    void onlyAWaitingOrderHasTheButton()
    {
        QJsonObject answer = scbOrderAnswer(kScbOrder, 3);
        QJsonObject data = answer.value("data").toObject();
        data.remove("keyValues");
        answer.insert("data", data);
        gateway().setFixture(kScbLookup, answer);
        ECSweepCodeBuyScanController *scan = openScan();
        QVERIFY(scan);
        scan->stopScan();
        scan->scanResultWithCode(kScbOrder);
        ECSweepCodeVerificationController *page = verificationPage();
        QVERIFY(page);
        QVERIFY(!page->footerButtons());
        QVERIFY(!ECTestOrders::barButton(page, QStringLiteral("核销")));
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 1);
    }

    // The scan page opened from a manual page goes back to it on "手动核销"; opened by the router
    // it pushes a new manual page.
    void scanAndManualOpenEachOther()
    {
        ECSweepCodeBuyMacualController *manual = openManual();
        QVERIFY(manual);
        const qsizetype depth = nav()->viewControllers().size(); // root, start, scan, manual
        QN_TAP(manual->scanBtn());
        auto *scan = settledTop<ECSweepCodeBuyScanController>();
        QVERIFY(scan);
        QCOMPARE(nav()->viewControllers().size(), depth + 1);
        QN_TAP(scan->handVerificationBtn());
        QCOMPARE(settledTop<ECSweepCodeBuyMacualController>(), manual);
        QCOMPARE(nav()->viewControllers().size(), depth);
    }
};

QN_TEST_MAIN(tst_ECSweepCodeBuyPages)
#include "tst_ECSweepCodeBuyPages.moc"
