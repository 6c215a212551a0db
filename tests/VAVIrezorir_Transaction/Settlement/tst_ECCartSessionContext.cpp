/*
 * Checks which source a sale takes its store, scene and currency from: the ECCartSession it began
 * with or the app-wide singletons. One long test taps its way from settlement to the result page
 * and switches the merchant's currency on the way; the shorter ones create a session between two
 * setContext() calls and give it to a view model. Yuan has to be set before the session exists and
 * dollars after it, so that the sign in a text tells where it came from. The currency and the
 * printers are shared by the whole process, so cleanup() resets the former after each row and the
 * latter are replaced for the entire run.
 */
#include "ECCartSession.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECGlobalVariable.h"
#include "ECOBSettlementTotalModel.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECScanCollectViewController.h"
#include "ECSettlementCouponListContainerViewModel.h"
#include "ECSettlementDeductionInfoViewModel.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementResultInfoCell.h"
#include "ECSettlementTotalDiscountVC.h"
#include "ECSettlementTotalDiscountViewModel.h"
#include "ECTestCart.h"
#include "ECTestPrinter.h"
#include "ECTestStore.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNUserDefaults.h"
#include "SandboxCarts.h"
#include "SandboxPayments.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>


// A billing runs under the store, scene and currency it started with: changing them in the
// app meanwhile (another store picked, the currency refreshed) does not reach the running
// session, the settlement rows built from it, or the payment pages it hands the order to.
class tst_ECCartSessionContext : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // The receipt the result page prints goes to memory printers, never to the machine's radio.
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    // A member of the sandbox store: a sale is collected only with a customer.
    static constexpr qint64 kMember = 5001001;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // Waits until the page on top is of the wanted type and no transition is running. The pointer
    // is set anew on each try, so it is null when another kind of page was on top at the last one.
    // The result of the wait is dropped, and callers judge by the pointer.
    template<class Page>
    Page *waitForTop()
    {
        Page *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            return (page = qobject_cast<Page *>(nav()->topViewController())) && !nav()->isTransitionRunning();
        });
        return page;
    }

    // The merchant's currency as the server now answers it, fetched the way the app refreshes it.
    bool serverCurrencyBecomes(const QString &name, const QString &sign)
    {
        gateway()->setFixture(QString::fromLatin1(ECCurrencySetting::QueryApiName),
                              {{"errcode", "0"},
                               {"errmsg", "success"},
                               {"data", QJsonObject{{"currencySetting", QJsonObject{{"currencyUnit", name},
                                                                                    {"currencySign", sign}}}}}});
        bool done = false;
        ECCurrencySetting::queryDefaultCurrency([&done] { done = true; });
        // True only if the answer came and the app's own sign has really changed. Without the
        // second half the later yuan checks could pass simply because nothing had switched to
        // dollars.
        return QNTestRunner::waitFor([&done] { return done; })
            && ECCurrencySetting::sharedmanager().currencySign() == sign;
    }

    // Takes the first visible cell and skips hidden ones. While there is none it returns an empty
    // text, which lets a waiting check try again.
    static QString receivableText(QWidget *page)
    {
        for (auto *cell : page->findChildren<ECSettlementReceivablesCell *>())
            if (cell->isVisible())
                return cell->contentLabel()->text();
        return QString();
    }

    // Writes to the app-wide singletons only. A session that already exists is not touched, which
    // is what the tests here rely on.
    static void setContext(const QString &store, qint64 scene, const QString &name, const QString &sign)
    {
        QNGlobalVariable::sharedQNGlobalVariable().setStoreId(store);
        ECGlobalVariable::sharedECGlobalVariable().setSceneType(scene);
        ECCurrencySetting::sharedmanager().setCurrencyName(name);
        ECCurrencySetting::sharedmanager().setCurrencySign(sign);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(ECTestCart::startStage(m_harness, m_dir));
        // The printers are replaced once the stage is up and put back before the harness finishes.
        ECTestPrinter::install(m_centrals);
    }
    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_harness.finish();
    }
    void init() { QVERIFY(m_harness.reset()); }
    void cleanup()
    {
        // The stored name and sign are removed as well as the values in memory, so the dollars of
        // one row do not become the starting currency of the next.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECCurrencyNameKey));
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECCurrencySignKey));
        ECCurrencySetting::sharedmanager().resetForTesting();
    }

    // A counter sale started in yuan while the merchant's currency is refreshed to dollars on the
    // way: the settlement's edits, the cash question of the method sheet, the scan-to-collect
    // page and the result page all stay in yuan, the billing's currency.
    void billingKeepsItsCurrencyToTheResult_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<bool>("withFacts"); // the sandbox answers a pay-code payment without its order
        QTest::newRow("cash") << QStringLiteral("现金收款") << true;
        QTest::newRow("customer's pay code") << QStringLiteral("扫码收款") << false;
    }
    // Both rows make the same sale from the same start and part only at the payment. The amount
    // read after the discount is carried along, as the cash question and the cash result have to
    // repeat it.
    void billingKeepsItsCurrencyToTheResult()
    {
        ECTestPrinter::reset();
        m_centrals.clear();
        // Carts, payments, the billing singleton and the settle debounce outlive a row. They are
        // reset so that the second sale does not find goods or a recent settle press left by the
        // first.
        gateway()->service<SandboxCarts>().reset();
        gateway()->service<SandboxPayments>().reset();
        ECTestStore::actAsCounter(*gateway());
        QNUserDefaults::setDict({{QStringLiteral("wid"), QString::fromLatin1(ECTestStore::kWid)}},
                                QString::fromLatin1(AMUserInfoModelKey));
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        // Has to come before the sale is started, as the session takes its currency at that
        // moment.
        ECCurrencySetting::sharedmanager().setCurrencyName(QStringLiteral("元"));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("￥"));
        QPointer<QNBaseViewController> root = m_harness.push(new QNBaseViewController);

        ECOpenBillSettlementViewController *sale = ECTestCart::bringToSettlement(root, {{80003, 800031, 1}}, kMember);
        QVERIFY(sale);
        // The page must have shown its amount in yuan before the switch to dollars. Otherwise
        // there would be no running billing for the change to pass by.
        QTRY_VERIFY(receivableText(sale).startsWith(QStringLiteral("￥")));
        QVERIFY(serverCurrencyBecomes(QStringLiteral("美元"), QStringLiteral("$")));

        // The whole-order discount in amount mode: the unit is the billing's; the page re-prices.
        QN_TAP(ECTestCart::deductionRow(sale, QStringLiteral("整单优惠")));
        auto *editor = waitForTop<ECEditWholeOrderDiscountViewController>();
        QVERIFY(editor);
        QN_SETTLE(editor->reduceButton());
        QN_TAP(editor->reduceButton());
        // Tapping the reduce button changes the input from a rate to an amount. Its unit is first
        // read here, after the app has gone over to dollars.
        QTRY_COMPARE(editor->inputView()->unit(), QStringLiteral("元"));
        QCOMPARE(editor->inputView()->unitLabel()->text(), QStringLiteral("元"));
        QVERIFY(editor->maximumTipText().endsWith(QStringLiteral(" 元")));
        QN_TYPE(editor->inputView()->textField(), QStringLiteral("5"));
        QN_TAP(editor->confirmButton());
        // The same settlement page has to come back, not a new one that might have been built
        // under the new currency.
        QCOMPARE(waitForTop<ECOpenBillSettlementViewController>(), sale);
        auto *discounts = sale->findChild<ECSettlementTotalDiscountVC *>();
        QVERIFY(discounts);
        // The head row is missing until the page has been priced again, so it is tested before its
        // value is read. The 5 typed above appears as "-￥5.00".
        QTRY_VERIFY(discounts->discountViewModel()->headRow()
                    && discounts->discountViewModel()->headRow()->value == QStringLiteral("-￥5.00"));
        QTRY_VERIFY(!sale->isRequesting());
        // Read only after the requests have ended, so this is the amount with the discount taken
        // off and not the one from before it.
        const QString toCollect = receivableText(sale);
        QVERIFY2(toCollect.startsWith(QStringLiteral("￥")), qPrintable(toCollect));

        QFETCH(QString, method);
        QVERIFY(ECTestCart::collectWith(sale, method));
        if (method == QStringLiteral("现金收款")) {
            // The cash question names the amount in yuan; the result's facts are the server's.
            QTRY_VERIFY(QNAlertView::lastPresented() && QNAlertView::lastPresented()->isVisible());
            QNAlertController *question = QNAlertView::lastPresented();
            // mid(1) takes away the one-character sign, because the question puts the unit behind
            // the number: "￥95.00" would read "95.00元". The two spaces belong to the text.
            QCOMPARE(question->messageLabel()->text(), QStringLiteral("现金收款  %1元").arg(toCollect.mid(1)));
            QN_SETTLE(question->buttonWithTitle(QStringLiteral("确认收款")));
            QN_TAP(question->buttonWithTitle(QStringLiteral("确认收款")));
        } else {
            // The scan page shows the amount in yuan and takes the customer's pay code.
            auto *scan = waitForTop<ECScanCollectViewController>();
            QVERIFY(scan);
            QTRY_VERIFY(scan->amountLabel() && scan->amountLabel()->isVisible());
            const QString amount = scan->amountLabel()->text();
            // The label holds rich text in which the sign stands between two tags, hence the angle
            // brackets around it. The second half makes sure that no dollar sign appears elsewhere
            // in it.
            QVERIFY2(amount.contains(QStringLiteral(">￥<")) && !amount.contains(QLatin1Char('$')), qPrintable(amount));
            QN_SETTLE(scan->entryButton());
            QN_TAP(scan->entryButton());
            QTRY_VERIFY(scan->searchTextField() && scan->searchTextField()->isVisible());
            QN_TYPE(scan->searchTextField(), QStringLiteral("284567890123456789"));
            QN_TAP(scan->collectButton());
        }
        // The result page ends this billing, which it was handed.
        auto *result = waitForTop<ECSettlementPaymentResultViewController>();
        QVERIFY(result);
        // The result page must hold the very session of the sale. An equal one made at this point
        // would have taken the dollars.
        QCOMPARE(result->cartSession(), sale->viewModel()->cartSession());
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        QFETCH(bool, withFacts);
        if (withFacts) {
            // The rows are searched again on each call, since the result's facts arrive after the
            // page does. Until the row is there the text is empty and the comparison below goes on
            // waiting.
            const auto collectedRow = [result] {
                for (auto *row : result->findChildren<ECSettlementResultInfoCell *>())
                    if (row->isVisible() && row->leftTitleLabel()->text() == QStringLiteral("实收金额"))
                        return row->rightContentLabel()->text();
                return QString();
            };
            QTRY_COMPARE(collectedRow(), toCollect);
        }
    }

    void sessionKeepsWhatItStartedUnder()
    {
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        ECCartSession session;
        // All four values change, so a getter that reads the app's state in place of the session's
        // own copy gives itself away.
        setContext(QStringLiteral("5099"), 1, QStringLiteral("美元"), QStringLiteral("$"));

        QCOMPARE(session.storeId(), QStringLiteral("4021"));
        QCOMPARE(session.sceneType(), qint64(2));
        QCOMPARE(session.currencyName(), QStringLiteral("元"));
        QCOMPARE(session.currencySign(), QStringLiteral("￥"));

        // A session started now takes the new ones.
        ECCartSession later;
        // The second session also proves that the change took effect; without it the checks above
        // would pass even if setContext() did nothing.
        QCOMPARE(later.storeId(), QStringLiteral("5099"));
        QCOMPARE(later.sceneType(), qint64(1));
        QCOMPARE(later.currencySign(), QStringLiteral("$"));
    }

    // The exchange-card row of the deduction block shows the amount in the billing's currency.
    void deductionRowsUseTheSessionsCurrency_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("content");
        QTest::newRow("billing with its session") << true << QStringLiteral("已抵扣￥5.00");
        QTest::newRow("no session yet: the app's currency") << false << QStringLiteral("已抵扣$5.00");
    }

    void deductionRowsUseTheSessionsCurrency()
    {
        QFETCH(bool, withSession);
        QFETCH(QString, content);
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        auto session = std::make_shared<ECCartSession>();
        // Store and scene stay the same and only the currency moves, so a difference between the
        // two rows can come from nothing else.
        setContext(QStringLiteral("4021"), 2, QStringLiteral("美元"), QStringLiteral("$"));

        ECSettlementDeductionInfoViewModel model;
        // Without a session the model falls back on the app's currency, which is dollars by now.
        if (withSession)
            model.cartSession = session;
        ECOBSettlementTotalModel answer;
        answer.paymentInfo.enableGiftCard = true;
        // The amount "5" has to come out with two decimals, as "已抵扣￥5.00" or "已抵扣$5.00".
        answer.paymentInfo.discountInfo.giftCardDiscountAmount = ECDecimal::fromString(QStringLiteral("5"));
        model.setSettlementSubData(ECSettlementSubData(&answer));

        // Stays empty if the model offers no exchange-card row, and the comparison then fails
        // instead of passing unnoticed.
        QString shown;
        for (const auto &row : model.rows())
            if (row->title == QStringLiteral("兑换卡"))
                shown = row->content;
        QCOMPARE(shown, content);
    }

    // The coupon list's info line names the discount in the billing's currency.
    void couponInfoLineUsesTheSessionsCurrency_data()
    {
        QTest::addColumn<bool>("withSession");
        QTest::addColumn<QString>("line");
        QTest::newRow("billing with its session") << true << QStringLiteral("按顺序计算优惠金额，已选1张，优惠￥3");
        QTest::newRow("no session: the app's currency") << false << QStringLiteral("按顺序计算优惠金额，已选1张，优惠$3");
    }

    void couponInfoLineUsesTheSessionsCurrency()
    {
        QFETCH(bool, withSession);
        QFETCH(QString, line);
        setContext(QStringLiteral("4021"), 2, QStringLiteral("元"), QStringLiteral("￥"));
        auto session = std::make_shared<ECCartSession>();
        // The session made just above keeps yuan, while the model that gets no session finds
        // dollars.
        setContext(QStringLiteral("4021"), 2, QStringLiteral("美元"), QStringLiteral("$"));

        ECSettlementCouponListContainerViewModel model;
        if (withSession)
            model.cartSession = session;
        ECOBSettlementTotalModel answer;
        ECOBCouponListModel coupon;
        coupon.name = QStringLiteral("满100减3");
        // The one coupon is both chosen and valid, which makes the "已选1张" of the expected line.
        answer.paymentInfo.inputCouponList = {coupon};
        answer.paymentInfo.validCouponList = {coupon};
        // Unlike the deduction row, this line shows the amount without added decimals: 3 becomes
        // "￥3", not "￥3.00".
        answer.paymentInfo.discountInfo.couponDiscountAmount = ECDecimal::fromString(QStringLiteral("3"));
        QString refusal;
        // The answer has to be accepted before the line is compared, so a refusal is reported here
        // and not as a wrong text.
        QVERIFY(model.applyOpenBillAnswer(answer, &refusal));
        QCOMPARE(model.discountInfoText, line);
    }
};

QN_TEST_MAIN(tst_ECCartSessionContext)
#include "tst_ECCartSessionContext.moc"
