// A counter sale end to end against the sandbox gateway, as the cashier does it: goods in the
// cart, "结算" on the mini cart, points typed on the settlement page and re-priced by the
// server, "收款" in cash, and the result page; a refused commit, a failed update and an
// external discount that the page waits for until the instruction for its own ticket arrives.

#include "ECTestStore.h"
#include "ECTestCart.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECPresentationOverlay.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPayMethodPopController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementWaittingPopController.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNNotificationCenter.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxPayments.h"
#include "SandboxSettlement.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// The gateway counts calls and keeps the last parameters under these names. The tests compare
// those counts to learn whether a re-pricing, a commit or a ticket fetch was really sent.
const QString kSaleSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
const QString kSaleCommitApi = QStringLiteral("ZODud.billing.commitOrder");
const QString kSaleTicketApi = QStringLiteral("ZODud.bill.getCashierConfirmOrderResponse");

// "¥123.45" -> 12345 cents.
qint64 saleCents(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("¥"));
    // Rounds instead of truncating because 0.29 * 100 is 28.999999999999996 in a double; a cast
    // would give 28 cents, rounding gives 29.
    return qRound64(digits.toDouble() * 100);
}
} // namespace

// The tests share one harness, gateway and window, so init() has to bring all of them back to a
// known state before each test. The helpers return null or false instead of asserting, which lets
// a test wrap them in QVERIFY and stop there.
class tst_ECSettlementCounterSale : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it, while the directory it was started with
    // still exists.
    QNPageHarness m_harness;
    // Becomes null by itself when the page is deleted, so it cannot dangle between two tests.
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }



    template<class T>
    static T *visibleChild(QWidget *root)
    {
        // Searches all descendants, not only direct children. isVisible() also requires every
        // ancestor to be visible, so a match inside a hidden parent is passed over.
        for (T *child : root->findChildren<T *>()) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    // Looks the cell up at each call and returns null while none is visible, so it can be polled
    // with QTRY_VERIFY.
    static ECSettlementReceivablesCell *amountCell(QWidget *page) { return visibleChild<ECSettlementReceivablesCell>(page); }

    // Brings a cell of the page's scroll view on screen, as the cashier scrolls to it.
    static void scrollTo(ECOpenBillSettlementViewController *page, QWidget *widget)
    {
        // The 40 is a vertical margin in pixels, which keeps the widget off the edge of the
        // viewport; the wait then lets the event loop carry out the scroll before any input is
        // sent.
        page->scrollView()->ensureWidgetVisible(widget, 0, 40);
        QTest::qWait(20);
    }

    ECSettlementPayMethodPopController *sheet() const
    {
        // A closing sheet can still be a child of the window, so being presented is not enough;
        // without the second check a row could be taken from a sheet on its way out.
        for (auto *candidate : m_harness.window()->findChildren<ECSettlementPayMethodPopController *>())
            if (candidate->isPresented() && !candidate->isClosing())
                return candidate;
        return nullptr;
    }

    // Null means either no open sheet or no such row yet, so a caller can wait for both with one
    // condition.
    ECSettlementPayMethodCell *methodRow(const QString &title) const
    {
        ECSettlementPayMethodPopController *pop = sheet();
        if (!pop)
            return nullptr;
        for (QNTableViewCell *cell : pop->tableView()->visibleCells()) {
            auto *row = qobject_cast<ECSettlementPayMethodCell *>(cell);
            // The title is compared with both labels because a row may show it in the centre or at
            // the top; cells of another class fail the cast and are skipped.
            if (row && (row->centerTitleLabel()->text() == title || row->topTitleLabel()->text() == title))
                return row;
        }
        return nullptr;
    }

    // Points typed into the deduction block and confirmed with Return; waits for the re-pricing.
    bool typePoints(ECOpenBillSettlementViewController *page, const QString &points)
    {
        ECSettlementDeductionInfoPointCell *cell = nullptr;
        for (auto *candidate : page->findChildren<ECSettlementDeductionInfoPointCell *>()) {
            // Other deduction rows may share this cell class, so the title picks the points row.
            // The loop does not stop at a match: with several, the last one wins.
            if (candidate->isVisible() && candidate->titleLabel()->text() == QStringLiteral("积分"))
                cell = candidate;
        }
        if (!cell)
            return false;
        scrollTo(page, cell);
        // Taken before any input; a count read after Return could already include the new request,
        // and the wait below would then never end in success.
        const int before = gateway()->count(kSaleSettleApi);
        if (!QNTestInput::type(cell->inputView()->textField(), points)) {
            qWarning("points field refused typing");
            return false;
        }
        if (!QNTestInput::key(cell->inputView()->textField(), Qt::Key_Return)) {
            qWarning("points field refused the key");
            return false;
        }
        // Both halves are needed: the count rises when the request arrives, possibly before its
        // answer is handled, and isRequesting() is also false before the request starts. A refused
        // update satisfies this as well, which failedUpdateDropsTheTypedPoints relies on.
        return QNTestRunner::waitFor([&] { return gateway()->count(kSaleSettleApi) > before && !page->isRequesting(); });
    }

    // "收款" then "现金收款" on the sheet; with `confirm` also "确认收款" on the amount alert.
    bool collectInCash(ECOpenBillSettlementViewController *page)
    {
        // Returns as soon as the confirming tap is delivered and does not wait for the commit;
        // callers wait for its count or for the result page.
        ECSettlementReceivablesCell *cell = amountCell(page);
        if (!cell || !QNTestInput::tap(cell->receivablesButton()))
            return false;
        if (!QNTestRunner::waitFor([&] { return methodRow(QStringLiteral("现金收款")) != nullptr; }))
            return false;
        // The row is looked up again for the tap, so no pointer from before the settling is
        // reused.
        if (!QNTestInput::settle(methodRow(QStringLiteral("现金收款")))
            || !QNTestInput::tap(methodRow(QStringLiteral("现金收款"))))
            return false;
        if (!QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }))
            return false;
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
        if (!confirm)
            return false;
        return QNTestInput::settle(confirm) && QNTestInput::tap(confirm);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // Has to come before the registrations, which use the harness's gateway. If it fails, Qt
        // Test runs none of the test functions.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Deleted at once, not with deleteLater, so that nothing left over from the previous test
        // covers the page when the harness resets.
        for (auto *overlay : m_harness.window()->findChildren<ECPresentationOverlay *>())
            delete overlay;
        for (auto *alert : m_harness.window()->findChildren<QNAlertController *>())
            delete alert;
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->service<SandboxPayments>().reset();
        // Drops refusals set by an earlier test, including one that stopped at a failed check
        // before its refusal was used up.
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        // The cart is a process-wide instance; goods kept from the previous sale would change the
        // next total.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        ECSettlementReceivablesCell::resetTapGuard();
        // Must be the sign that saleCents removes; with another one the text would not parse and
        // each amount would read as 0.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        QNSVP::dismissAll();
        QNSVP::clearRecentMessages();
        m_page = m_harness.push(new QNBaseViewController);
    }

    // 1000 points at 100 points a yuan take 10.00 off; cash then ends the sale on the result page.
    void pointsThenCashEndsOnTheResultPage()
    {
        ECOpenBillSettlementViewController *page = ECTestCart::bringToSettlement(m_page, {{80003, 800031, 2}}, 5001001);
        QVERIFY(page);
        QTRY_VERIFY(amountCell(page));
        const qint64 before = saleCents(amountCell(page)->contentLabel()->text());
        // The total has to exceed 10.00 for the deduction to leave something to pay in cash; this
        // also catches a label that parsed as 0.
        QVERIFY(before > 1000);
        QVERIFY(typePoints(page, QStringLiteral("1000")));
        // Goes through QVariant so that the value matches whether it was sent as a number or as a
        // string.
        QCOMPARE(gateway()->lastParam(kSaleSettleApi).value("discountInfo").toObject().value("usedPoint").toVariant().toInt(), 1000);
        // Here 1000 is cents, not points: 1000 points / 100 = 10.00 yuan = 1000 cents, so a total
        // of 258.00 would become 248.00.
        QTRY_COMPARE(saleCents(amountCell(page)->contentLabel()->text()), before - 1000);

        QVERIFY(collectInCash(page));
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController()), QNTestRunner::kPatienceMs);
        const QJsonObject commit = gateway()->lastParam(kSaleCommitApi);
        // Ties the commit to the latest pricing answer the page holds, the one with the points
        // taken off.
        QCOMPARE(commit.value("confirmOrderKey").toString(), page->viewModel()->responseModel().confirmOrderKey);
        QCOMPARE(commit.value("cashierBizRequest").toObject().value("isValidPointAndBalance").toBool(), true);
        auto *result = qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
    }

    // A commit the server refuses leaves the cashier on the settlement page with its message.
    void refusedCommitStaysOnTheSettlement()
    {
        ECOpenBillSettlementViewController *page = ECTestCart::bringToSettlement(m_page, {{80003, 800031, 2}}, 5001001);
        QVERIFY(page);
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50001");
        refuse.errmsg = QStringLiteral("订单已失效，请重新下单");
        gateway()->setBehaviour(kSaleCommitApi, refuse);
        QVERIFY(collectInCash(page));
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSaleCommitApi), 1, QNTestRunner::kPatienceMs);
        // The page is already on top, so a check made at once would prove little; the pause gives
        // a wrongly pushed result page time to appear.
        QTest::qWait(200);
        QCOMPARE(nav()->topViewController(), page);
    }

    // A failed update drops the typed points: the next update goes without them.
    void failedUpdateDropsTheTypedPoints()
    {
        ECOpenBillSettlementViewController *page = ECTestCart::bringToSettlement(m_page, {{80003, 800031, 2}}, 5001001);
        QVERIFY(page);
        const QString shown = amountCell(page)->contentLabel()->text();
        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50002");
        refuse.errmsg = QStringLiteral("系统繁忙");
        // One refusal only: the typed update uses it up, and the re-pricing on return can succeed.
        refuse.times = 1;
        gateway()->setBehaviour(kSaleSettleApi, refuse);
        QVERIFY(typePoints(page, QStringLiteral("500")));
        QCOMPARE(amountCell(page)->contentLabel()->text(), shown);
        // The next appearance of the page re-prices with the last good request.
        m_harness.push(new QNBaseViewController);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        // Counted while the page is covered, so the increase awaited below comes from its
        // reappearance and not from the refused update.
        const int before = gateway()->count(kSaleSettleApi);
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSaleSettleApi), before + 1, QNTestRunner::kPatienceMs);
        // The key itself must be absent; a usedPoint of 0 would fail too.
        QVERIFY(!gateway()->lastParam(kSaleSettleApi).value("discountInfo").toObject().contains("usedPoint"));
        QTRY_VERIFY(!page->isRequesting());
        QCOMPARE(amountCell(page)->contentLabel()->text(), shown);
    }

    // A customer with an external discount: the page waits; an instruction for another ticket
    // changes nothing; the instruction for its ticket brings the priced order.
    void externalDiscountWait()
    {
        // Same goods as in the other tests; only the last argument differs, and it is what brings
        // up the external discount.
        ECOpenBillSettlementViewController *page = ECTestCart::bringToSettlement(m_page, {{80003, 800031, 2}}, 5001018);
        QVERIFY(page);
        QTRY_VERIFY_WITH_TIMEOUT(page->waittingVc() && page->waittingVc()->isVisible(), QNTestRunner::kPatienceMs);
        const QStringList tickets = gateway()->service<SandboxSettlement>().pendingExternalTickets();
        QVERIFY(!tickets.isEmpty());
        // Copied now because the view model's ticket is emptied once the discount has been
        // handled.
        const QString ticket = page->viewModel()->ticket;
        QVERIFY(tickets.contains(ticket));

        // Reports success and differs only in the ticket, so the ticket comparison alone can be
        // what makes the page ignore it.
        QNNotificationCenter::defaultCenter().postNotificationName(
            QStringLiteral("TransactionExternalPass"), QVariant(),
            {{"result", true}, {"ticket", ticket + QStringLiteral("-other")}});
        QTest::qWait(100);
        QVERIFY(page->waittingVc() && page->waittingVc()->isVisible());
        QCOMPARE(gateway()->count(kSaleTicketApi), 0);

        // Empty if the sandbox produced no instruction; the check below stops the test before it
        // is dereferenced.
        std::optional<QJsonObject> instruction = gateway()->service<SandboxSettlement>().settleExternalDiscount(ticket, true);
        QVERIFY(instruction);
        // What the e-commerce router target posts for a 4004 instruction: its message.
        QNNotificationCenter::defaultCenter().postNotificationName(
            QStringLiteral("TransactionExternalPass"), QVariant(),
            instruction->value(QStringLiteral("message")).toObject().toVariantMap());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kSaleTicketApi), 1, QNTestRunner::kPatienceMs);
        // The wait may end with the controller gone or merely hidden; both count.
        QTRY_VERIFY(!page->waittingVc() || !page->waittingVc()->isVisible());
        QTRY_VERIFY(page->viewModel()->ticket.isEmpty());
        QVERIFY(!page->viewModel()->isUsedExternalPass);
        QCOMPARE(nav()->topViewController(), page);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included here, after
// the definition.
QN_TEST_MAIN(tst_ECSettlementCounterSale)
#include "tst_ECSettlementCounterSale.moc"
