// The two ways a clerk hands a self-pickup code over, against the sandbox gateway through real
// input: the manual entry (the code field's grouping, a code or phone searched and where it
// leads, the phone check, the texts for nothing found) and the scan page (a batch code "HB…"
// opens its verification page and is verified, any other code is searched, failures show the
// one-button alert "我知道了" and scanning starts again); the two pages open each other.

#include "QNTestMain.h"
#include "ECPickupPageTest.h"
#include "ECAlertController.h"
#include "ECEditGateTextField.h"
#include "ECPVerificationCheckModel.h"
#include "ECPVerificationController.h"
#include "ECPVerificationManualController.h"
#include "ECPVerificationScanController.h"
#include "ECTestOrders.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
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
#include "QNGeneralButtonsView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kPeSearch = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderList");
const QString kPeBatch = QStringLiteral("VAVIrezorir.order.querySelfPickupOrderDetailByBatchCode");
const QString kPeChargeOff = QStringLiteral("/zodud/ec/selfPickup/batchChargeOff");
const QString kPeOrderPage = QStringLiteral("ECVerificationOrderPageController");
const QString kPePickupStore = QStringLiteral("7010");

} // namespace

class tst_ECPVerificationEntry : public ECPickupPageTest
{
    Q_OBJECT

    // The customer order page once it is on top: the page and the parameters it was given.
    struct OrderPage
    {
        QWidget *page = nullptr;
        QString code;
        QString phone;
        bool searchPhone = false;
    };
    OrderPage orderPageOnTop()
    {
        const QMetaObject *meta = QNClassRegistry::instance().metaObject(kPeOrderPage);
        QWidget *top = nullptr;
        (void)QTest::qWaitFor(
            [&] {
                top = QNTestNavigation::atRest(*nav()) ? nav()->topViewController() : nullptr;
                return top && top->metaObject() == meta && top->isVisible();
            },
            ECTestOrders::kPatienceMs);
        if (!top || top->metaObject() != meta)
            return {};
        return {top, top->property("code").toString(), top->property("phone").toString(),
                top->property("searchPhone").toBool()};
    }

    static ECAlertController *waitEcAlert()
    {
        ECAlertController *alert = nullptr;
        (void)QTest::qWaitFor([&] { return (alert = ECAlertController::lastPresented()) && alert->isVisible(); },
                              ECTestOrders::kPatienceMs);
        return alert;
    }

    // The manual entry as the router pushes it, by class name, with the keyboard on its field.
    ECPVerificationManualController *openManual(const QVariantMap &params = {})
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECPVerificationManualController"), true, params);
        auto *manual = settledTop<ECPVerificationManualController>();
        return manual && QTest::qWaitFor([manual] { return manual->textField()->hasFocus(); }) ? manual : nullptr;
    }

    // The scan page as the router pushes it, scanning.
    ECPVerificationScanController *openScan()
    {
        QNJumpVCViewModel::viewController(m_start, QStringLiteral("ECPVerificationScanController"), true, {});
        auto *scan = settledTop<ECPVerificationScanController>();
        return scan && QTest::qWaitFor([scan] { return scan->isScanning(); }, ECTestOrders::kPatienceMs) ? scan : nullptr;
    }

    // The body's "param" of the first request on `route` since the last clear: the entry's own
    // search, before the page it opened searches again.
    QJsonObject firstParam(const QString &route)
    {
        for (const SandboxGateway::Received &each : gateway().received()) {
            if (each.routeKey == route)
                return QJsonDocument::fromJson(each.body).object().value("param").toObject();
        }
        return {};
    }

    // The navigation bar's back button of the page on top.
    QWidget *backButton() const
    {
        for (QWidget *button : nav()->window()->findChildren<QWidget *>(QStringLiteral("qn_backButton"))) {
            if (button->isVisible())
                return button;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(ECTestOrders::startStage(m_stage, m_dir));
        // The customer order page as the module registers it.
        QVERIFY(QNClassRegistry::instance().contains(kPeOrderPage));
    }
    void cleanupTestCase() { m_stage.finish(); }
    void init() { QVERIFY(openCase(QString(), kPePickupStore)); }
    void cleanup() { QVERIFY(closeCase()); }

    // Every insertion is regrouped into blocks of four where it is made; the field holds 25 code
    // characters at most; a deletion is left as made.
    void codeFieldGroupsAsTyped_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("shown");
        QTest::newRow("eight characters") << QStringList{"type:ZT020100"} << "ZT02 0100";
        QTest::newRow("a ninth opens a third group") << QStringList{"type:ZT0201009"} << "ZT02 0100 9";
        QTest::newRow("twenty-five at most")
            << QStringList{"type:ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"} << "ABCD EFGH IJKL MNOP QRST UVWX Y";
        QTest::newRow("deleting the last group's only character keeps the space")
            << QStringList{"type:ZT0201", "key:Backspace", "key:Backspace"} << "ZT02 ";
        QTest::newRow("typing then regroups") << QStringList{"type:ZT0201", "key:Backspace", "type:9"} << "ZT02 09";
        QTest::newRow("typed at the caret") << QStringList{"type:T0201", "key:Home", "type:Z"} << "ZT02 01";
        QTest::newRow("pasted after some") << QStringList{"type:ZT", "paste:0201 0"} << "ZT02 010";
    }
    void codeFieldGroupsAsTyped()
    {
        QFETCH(QStringList, steps);
        ECPVerificationManualController *manual = openManual();
        QVERIFY(manual);
        QCOMPARE(manual->windowTitle(), QStringLiteral("手动核销"));
        ECEditGateTextField *field = manual->textField();
        for (const QString &step : steps) {
            const QString arg = step.section(QLatin1Char(':'), 1);
            if (step.startsWith(QLatin1String("type:"))) {
                QTest::keyClicks(field, arg);
            } else if (step.startsWith(QLatin1String("paste:"))) {
                QGuiApplication::clipboard()->setText(arg);
                QN_KEY(field, Qt::Key_V, Qt::ControlModifier);
            } else if (arg == QLatin1String("Home")) {
                QN_KEY(field, Qt::Key_Home);
            } else if (arg == QLatin1String("Backspace")) {
                QN_KEY(field, Qt::Key_Backspace);
            }
        }
        QTEST(field->text(), "shown");
    }

    // What a typed text leads to: orders found open the customer order page with the text
    // without spaces, the first order's phone and the kind of search; otherwise the alert says
    // what to check. A text starting with "HB" is searched like any code.
    void typedTextLeads_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("sentCode");  // "selfPickupCode" or "selfPickupMobile" sent; none: no search
        QTest::addColumn<QString>("pagePhone"); // the customer order page's phone; empty: no page
        QTest::addColumn<QString>("message");   // the alert's text when no page opens
        QTest::newRow("pickup code") << "ZT0201" << false << "ZT0201" << "13900000201" << QString();
        QTest::newRow("another person's code") << "ZT0301" << false << "ZT0301" << "13900000301" << QString();
        QTest::newRow("phone") << "13900000401" << true << "13900000401" << "13900000401" << QString();
        QTest::newRow("code not found") << "ZT9999" << false << "ZT9999" << QString()
                                        << "未查询到订单信息，请确认提货码是否正确";
        QTest::newRow("batch code searched as a code") << "HB2026122000401" << false << "HB2026122000401" << QString()
                                                       << "未查询到订单信息，请确认提货码是否正确";
        QTest::newRow("phone not found, second digit 2") << "12900000201" << true << "12900000201" << QString()
                                                         << "未查询到订单信息，请确认提货手机号是否正确";
        QTest::newRow("phone with second digit 0") << "10900000201" << true << QString() << QString() << "提货手机号输入错误";
        QTest::newRow("phone of ten digits") << "1390000020" << true << QString() << QString() << "提货手机号输入错误";
        QTest::newRow("a code as phone") << "ZT0201" << true << QString() << QString() << "提货手机号输入错误";
    }
    void typedTextLeads()
    {
        QFETCH(QString, typed);
        QFETCH(bool, phone);
        QFETCH(QString, sentCode);
        QFETCH(QString, pagePhone);
        QFETCH(QString, message);
        ECPVerificationManualController *manual = openManual();
        QVERIFY(manual);
        QN_TYPE(manual->textField(), typed);
        const QString shown = manual->textField()->text();
        QN_TAP(phone ? manual->phoneButton() : manual->codeButton());
        if (!pagePhone.isEmpty()) {
            const OrderPage page = orderPageOnTop();
            QVERIFY(page.page);
            QCOMPARE(page.code, typed);
            QCOMPARE(page.phone, pagePhone);
            QCOMPARE(page.searchPhone, phone);
        } else {
            ECAlertController *alert = waitEcAlert();
            QVERIFY(alert);
            QCOMPARE(alert->titleText(), QString());
            QCOMPARE(alert->message(), message);
            QCOMPARE(alert->confirmButtonTitle(), QStringLiteral("我知道了"));
            QN_TAP(alert->buttonWithTag(1));
            QTRY_VERIFY(!alert || !alert->isVisible());
            QCOMPARE(nav()->topViewController(), manual);
            QCOMPARE(manual->textField()->text(), shown);
        }
        QTRY_COMPARE(QNTestTransfers::running(), 0);
        // The customer order page repeats the clerk's search when it loads.
        QCOMPARE(gateway().count(kPeSearch), sentCode.isEmpty() ? 0 : (pagePhone.isEmpty() ? 1 : 2));
        QCOMPARE(gateway().count(kPeBatch), 0);
        if (!sentCode.isEmpty()) {
            const QJsonObject sent = firstParam(kPeSearch);
            QCOMPARE(sent.value(phone ? "selfPickupMobile" : "selfPickupCode").toString(), sentCode);
            QCOMPARE(sent.value("searchType").toString(), phone ? QStringLiteral("6") : QStringLiteral("9"));
        }
    }

    // An empty field searches with an empty code; the server's refusal shows in the alert.
    void emptyCodeIsSearched()
    {
        ECPVerificationManualController *manual = openManual();
        QVERIFY(manual);
        // Empty, the placeholder in the regular system font 18; typed, the entry in bold 18.
        QCOMPARE(manual->textField()->font().pixelSize(), 18);
        QVERIFY(!manual->textField()->font().bold());
        QN_TYPE(manual->textField(), QStringLiteral("1"));
        QCOMPARE(manual->textField()->font().pixelSize(), 18);
        QVERIFY(manual->textField()->font().bold());
        QTest::keyClick(manual->textField(), Qt::Key_Backspace);
        QVERIFY(!manual->textField()->font().bold());
        QN_TAP(manual->codeButton());
        ECAlertController *alert = waitEcAlert();
        QVERIFY(alert);
        QVERIFY(!alert->message().isEmpty());
        QCOMPARE(gateway().count(kPeSearch), 1);
        QCOMPARE(gateway().lastParam(kPeSearch).value("selfPickupCode").toString(), QString());
    }

    // A scanned batch code is checked with the batch request and opens its verification page;
    // verifying it charges off every package it stands for, and the scan page scans again.
    void scannedBatchCodeVerified()
    {
        ECPVerificationScanController *scan = openScan();
        QVERIFY(scan);
        QCOMPARE(scan->title(), QStringLiteral("自提核销"));
        QCOMPARE(scan->scanHint(), QStringLiteral("扫描客户的自提订单二维码"));
        scan->stopScan();
        scan->scanResultWithCode(QStringLiteral("HB2026122000401"));
        auto *page = settledTop<ECPVerificationController>();
        QVERIFY(page);
        QCOMPARE(gateway().lastParam(kPeBatch).value("batchCode").toString(), QStringLiteral("HB2026122000401"));
        QCOMPARE(gateway().count(kPeSearch), 0);
        QVERIFY(page->checkModel() && page->checkModel()->isBatch);
        QTRY_VERIFY(page->tableView()->cellForRowAtIndexPath({0, 0}));
        QN_TAP(ECTestOrders::barButton(page->footerButtons(), QStringLiteral("核销")));
        QVERIFY(ECTestOrders::answerAlert(QStringLiteral("确认要核销该笔订单?核销后将不能取消。"), QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        QCOMPARE(settledTop<ECPVerificationScanController>(), scan);
        QTRY_VERIFY(scan->isScanning());
        const QJsonArray sent = gateway().lastParam(kPeChargeOff).value("orderList").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("orderNo").toString(), QStringLiteral("2026122000000401"));
        QCOMPARE(sent.first().toObject().value("selfPickupOrderIdList").toArray(),
                 (QJsonArray{"SP2026122000000401-1", "SP2026122000000401-2", "SP2026122000000401-3"}));
        QCOMPARE(gatewayStatus(QStringLiteral("2026122000000401")), qint64(40));
    }

    // Any other scanned code is searched as read: orders found open the customer order page;
    // nothing found or a failed check shows the alert, after which scanning starts again.
    void scannedCodeLeads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pagePhone"); // empty: an alert instead of the page
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("batch");
        QTest::newRow("pickup code") << "ZT0205" << "13900000201" << QString() << false;
        QTest::newRow("not found") << "ZT9999" << QString() << "未查询到订单信息，请确认二维码是否正确" << false;
        QTest::newRow("lower-case hb is no batch code")
            << "hb2026122000401" << QString() << "未查询到订单信息，请确认二维码是否正确" << false;
        QTest::newRow("unknown batch code") << "HB0000" << QString() << "*" << true;
    }
    void scannedCodeLeads()
    {
        QFETCH(QString, code);
        QFETCH(QString, pagePhone);
        QFETCH(QString, message);
        QFETCH(bool, batch);
        ECPVerificationScanController *scan = openScan();
        QVERIFY(scan);
        scan->stopScan();
        scan->scanResultWithCode(code);
        QCOMPARE(gateway().count(batch ? kPeSearch : kPeBatch), 0);
        if (!pagePhone.isEmpty()) {
            const OrderPage page = orderPageOnTop();
            QVERIFY(page.page);
            QCOMPARE(page.code, code);
            QCOMPARE(page.phone, pagePhone);
            QCOMPARE(page.searchPhone, false);
            QCOMPARE(firstParam(kPeSearch).value("selfPickupCode").toString(), code);
            QN_TAP(backButton());
            QCOMPARE(settledTop<ECPVerificationScanController>(), scan);
            QTRY_VERIFY(scan->isScanning());
            return;
        }
        QPushButton *button = nullptr;
        if (batch) {
            // The batch check's own alert, over the network layer's toast of the same message.
            QNAlertController *alert = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT((alert = QNAlertView::lastPresented()) && alert->isVisible(), ECTestOrders::kPatienceMs);
            QVERIFY(!alert->message().isEmpty());
            QVERIFY(QNTestToast::appears(alert->message()));
            QCOMPARE(gateway().lastParam(kPeBatch).value("batchCode").toString(), code);
            button = alert->buttonWithTitle(QStringLiteral("我知道了"));
        } else {
            ECAlertController *alert = waitEcAlert();
            QVERIFY(alert);
            QCOMPARE(alert->message(), message);
            QCOMPARE(gateway().lastParam(kPeSearch).value("selfPickupCode").toString(), code);
            button = alert->buttonWithTag(1);
            QCOMPARE(button->text(), QStringLiteral("我知道了"));
        }
        QVERIFY(!scan->isScanning());
        QN_TAP(button);
        QTRY_VERIFY(scan->isScanning());
        QCOMPARE(nav()->topViewController(), scan);
    }

    // The scan page opened from a manual page goes back to it on "手动核销"; opened by the router
    // it pushes a new manual page, whose scan button pushes another scan page.
    void scanAndManualOpenEachOther()
    {
        ECPVerificationManualController *manual = openManual();
        QVERIFY(manual);
        const qsizetype depth = nav()->viewControllers().size();
        QN_TAP(manual->scanButton());
        auto *scan = settledTop<ECPVerificationScanController>();
        QVERIFY(scan);
        QCOMPARE(nav()->viewControllers().size(), depth + 1);
        QN_TAP(scan->rightNavcBarBtn);
        QCOMPARE(settledTop<ECPVerificationManualController>(), manual);
        QCOMPARE(nav()->viewControllers().size(), depth);
    }
    void scanFromTheRouterPushesAManualPage()
    {
        ECPVerificationScanController *scan = openScan();
        QVERIFY(scan);
        QCOMPARE(scan->rightNavcBarBtn->text(), QStringLiteral("手动核销"));
        const qsizetype depth = nav()->viewControllers().size();
        QN_TAP(scan->rightNavcBarBtn);
        QVERIFY(settledTop<ECPVerificationManualController>());
        QCOMPARE(nav()->viewControllers().size(), depth + 1);
    }

    // Opened from the aggregated scan, the manual page gives its place to the scan page.
    void aggregationReplacesTheManualPage()
    {
        ECPVerificationManualController *manual = openManual({{QStringLiteral("aggregation"), true}});
        QVERIFY(manual);
        QVERIFY(manual->aggregation());
        QN_TAP(manual->scanButton());
        QVERIFY(settledTop<ECPVerificationScanController>());
        const QList<QWidget *> pages = nav()->viewControllers();
        QCOMPARE(pages.at(pages.size() - 2), m_start.data());
    }
};

QN_TEST_MAIN(tst_ECPVerificationEntry)
#include "tst_ECPVerificationEntry.moc"
