// A sale from its first page to its printed receipt against the sandbox gateway, as the cashier
// does it with taps and typing: a counter sale (points, a coupon, a whole-order discount beyond
// the cashier's own limit authorised by the manager's SMS code, cash) and a consume from its
// workbench entry (the amount, a note, cash). Both end on the result page, which asks about the
// order in the order's own business line and prints the receipt of the sale's kind.

#include "ECTestStore.h"
#include "ECTestCart.h"
#include "ECTestPrinter.h"
#include "QNMainWindow.h"
#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "QNTestRequests.h"
#include "QNTestToast.h"
#include "SandboxPayments.h"
#include "SandboxCarts.h"
#include "BluetoothCentral.h"
#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECBluetoothManager.h"
#include "ECConsumeHomeViewController.h"
#include "ECConsumeSettlementViewController.h"
#include "ECCurrencySetting.h"
#include "ECDiscountInputView.h"
#include "ECEditGateTextField.h"
#include "ECEditWholeOrderDiscountViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillSettlementViewModel.h"
#include "ECPrintSettingModel.h"
#include "ECPresentationOverlay.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECSendVerificationCodeViewModel.h"
#include "ECSettlementBaseViewController.h"
#include "ECSettlementCouponCodeViewController.h"
#include "ECSettlementCouponListContainer.h"
#include "ECSettlementCouponListViewController.h"
#include "ECSettlementDeductionInfoPointCell.h"
#include "ECSettlementDeductionInfoVC.h"
#include "ECSettlementNotesCell.h"
#include "ECSettlementNotesVC.h"
#include "ECSettlementPayMethodCell.h"
#include "ECSettlementPayMethodPopController.h"
#include "ECSettlementPaymentResultViewController.h"
#include "ECSettlementPersonnelInfoCell.h"
#include "ECSettlementReceivablesCell.h"
#include "ECSettlementScanCouponViewController.h"
#include "ECSettlementTotalDiscountVC.h"
#include "JWBluetoothManage.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNFilterViewController.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxManagerAuth.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QStringDecoder>
#include <QTextEdit>

#include <optional>

namespace {
// The route keys are used to count requests and to read their parameters at the gateway. A growing
// count is how the steps below know that a page has really asked again.
const QString kE2eSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");
const QString kE2eConsumeApi = QStringLiteral("ZODud.consume.updateOrInitConsumeConfirmOrder");
const QString kE2eCommitApi = QStringLiteral("ZODud.billing.commitOrder");
const QString kE2eFinishInfo = QStringLiteral("/zodud/ec/guideOpenBill/queryFinishInfo");
const QString kE2eReceiptApi = QStringLiteral("ZODud.guideCommon.printReceipt");
// The sandbox files the delivered SMS code under this number, and authorisedWholeOrderDiscount
// looks it up there.
const QString kE2eManagerPhone = QStringLiteral("13900001234");
// The upper limit for the slower waits, ten seconds. The waits are on conditions, so a quick run
// does not spend this time.
constexpr int kE2eWaitMs = 10000;

const platform::BluetoothPeripheral kE2ePrinter{QStringLiteral("6F1C2D3E-0000-4000-8000-00000000E2E0"),
                                                QStringLiteral("Printer-58")};

// "¥123.45" -> 12345 cents.
qint64 e2eCents(const QString &text)
{
    QString digits = text;
    digits.remove(QStringLiteral("¥"));
    // Rounding matters because the product can fall just short: 1.15 * 100 is 114.99999999999999
    // in a double, and plain truncation would give 114. A text that does not parse as a number
    // comes out as 0.
    return qRound64(digits.toDouble() * 100);
}
} // namespace

// One test slot runs both kinds of sale. The step methods drive the pages and answer false or null
// when something expected does not appear, which the slot turns into a failure with QVERIFY. Steps
// that make a page re-price note the request count, act, then wait until the count has grown, so
// an earlier request cannot be mistaken for the new one.
class tst_ECSettlementSaleEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Started once for the class and reset before each row. m_dir is declared before it and so is
    // destroyed after it, which keeps the directory there while the harness exists.
    QNPageHarness m_harness;
    // A guarded pointer: it does not own the page and turns null when the page is deleted.
    QPointer<QNBaseViewController> m_root;
    // ECTestPrinter::install receives this list, and centrals appear in it as they are made.
    // connectPrinter powers on the first; the receipt bytes are read from the last.
    QList<platform::MemoryBluetoothCentral *> m_centrals;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    template<class T>
    static T *visibleChild(QWidget *root)
    {
        // Hidden widgets of the same type may exist in the tree, so the first visible one is
        // taken. isVisible is also false when an ancestor is hidden. Null means none is on screen.
        for (T *child : root->findChildren<T *>()) {
            if (child->isVisible())
                return child;
        }
        return nullptr;
    }

    static void scrollTo(ECSettlementBaseViewController *page, QWidget *widget)
    {
        // Input needs the widget inside the visible part of the page. The margin of 60 keeps it
        // off the upper and lower edge, and the short wait lets the scrolled layout settle before
        // a tap.
        page->scrollView()->ensureWidgetVisible(widget, 0, 60);
        QTest::qWait(20);
    }

    QList<QJsonObject> sentParams(const QString &routeKey) const
    {
        // The test takes constLast of this list as the newest request, after making sure that the
        // list is not empty.
        return QNTestRequests::params(*gateway(), routeKey);
    }

    static void clearToasts()
    {
        // A toast asked for a moment ago comes in through the event loop: let it arrive, then
        // take every toast off.
        QNTestEvents::settle();
        QNTestToast::clearAll();
    }

    bool connectPrinter()
    {
        ECBluetoothManager *manager = ECBluetoothManager::sharedshareInstance();
        // first() must not be called on an empty list, so the step fails here if no central was
        // made.
        if (m_centrals.isEmpty())
            return false;
        // The radio is reported as powered on before the connection is asked for.
        m_centrals.first()->report(platform::BluetoothCentral::PoweredOn);
        manager->connectPrinter(kE2ePrinter);
        // Both halves have to be ready: the manager must know its printer and the printing side
        // must have reached stage 2. Returning after the first alone could let the print tap come
        // too early.
        return QNTestRunner::waitFor(
            [&] { return !manager->printer().isNull() && JWBluetoothManage::sharedInstance()->stage() == 2; });
    }

    // ---- Counter sale steps


    bool typePoints(ECOpenBillSettlementViewController *page, const QString &points)
    {
        ECSettlementDeductionInfoPointCell *cell = nullptr;
        // The cell class is not specific to points, so the visible cell is picked by its title.
        for (auto *candidate : page->findChildren<ECSettlementDeductionInfoPointCell *>()) {
            if (candidate->isVisible() && candidate->titleLabel()->text() == QStringLiteral("积分"))
                cell = candidate;
        }
        if (!cell)
            return false;
        scrollTo(page, cell);
        // Counted before typing, so a request set off by the typing itself or by the Return key is
        // included.
        const int before = gateway()->count(kE2eSettleApi);
        if (!QNTestInput::type(cell->inputView()->textField(), points)
            || !QNTestInput::key(cell->inputView()->textField(), Qt::Key_Return))
            return false;
        // The count rises once the gateway has received the request, while the answer may still be
        // on its way. Waiting for isRequesting to end as well means the caller can look at the new
        // amount.
        return QNTestRunner::waitFor([&] { return gateway()->count(kE2eSettleApi) > before && !page->isRequesting(); },
                               kE2eWaitMs);
    }

    // "优惠券/码" → "优惠券" → the first coupon on offer → "确定"; the page re-prices with it.
    bool chooseFirstCoupon(ECOpenBillSettlementViewController *page)
    {
        ECSettlementPersonnelInfoCell *row = nullptr;
        // The search is limited to the deduction module, and the row is then chosen by its title
        // among the visible cells.
        if (auto *module = page->findChild<ECSettlementDeductionInfoVC *>()) {
            for (auto *cell : module->findChildren<ECSettlementPersonnelInfoCell *>())
                if (cell->isVisible() && cell->titleLabel()->text() == QStringLiteral("优惠券/码"))
                    row = cell;
        }
        if (!row)
            return false;
        scrollTo(page, row);
        if (!QNTestInput::tap(row))
            return false;
        QNFilterViewController *sheet = nullptr;
        // The sheet can be visible before its table has made its cells, so the wait also asks for
        // the first cell, which is used straight afterwards.
        if (!QNTestRunner::waitFor([&] {
                return (sheet = visibleChild<QNFilterViewController>(m_harness.window()))
                    && sheet->tableView()->cellForRowAtIndexPath({0, 0});
            }, kE2eWaitMs))
            return false;
        QNTableViewCell *first = sheet->tableView()->cellForRowAtIndexPath({0, 0});
        (void)QNTestInput::settle(first);
        if (!QNTestInput::tap(first))
            return false;
        ECSettlementCouponListContainer *coupons = nullptr;
        // Four things must hold before a tap is useful: the coupon page is on top, the transition
        // is over, no request is running and the loading display is gone.
        if (!QNTestRunner::waitFor([&] {
                return (coupons = qobject_cast<ECSettlementCouponListContainer *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning() && !coupons->isRequesting() && !coupons->isLoadingShown();
            }, kE2eWaitMs))
            return false;
        // value(0) yields null when there are no sub-controllers and the cast passes null on, so a
        // missing list ends as a missing coupon and a false result, not a crash.
        auto *list = qobject_cast<ECSettlementCouponListViewController *>(coupons->subControllers().value(0));
        QNTableViewCell *coupon = list ? list->tableView()->cellForRowAtIndexPath({0, 0}) : nullptr;
        if (!coupon)
            return false;
        (void)QNTestInput::settle(coupon);
        if (!QNTestInput::tap(coupon))
            return false;
        (void)QNTestRunner::waitFor([&] { return !coupons->isRequesting() && !coupons->isLoadingShown(); }, kE2eWaitMs);
        // Taken after the coupon page has finished with the tap on the coupon, so only a request
        // that follows the confirm button counts as the re-pricing.
        const int before = gateway()->count(kE2eSettleApi);
        (void)QNTestInput::settle(coupons->confirmButton());
        if (!QNTestInput::tap(coupons->confirmButton()))
            return false;
        // The step ends when the same settlement page is on top again and has finished the new
        // request, so its amount can be read at once.
        return QNTestRunner::waitFor([&] {
            return nav()->topViewController() == page && !nav()->isTransitionRunning()
                && gateway()->count(kE2eSettleApi) > before && !page->isRequesting();
        }, kE2eWaitMs);
    }

    // "整单优惠" → the manager's SMS code → the rate, beyond the cashier's own 9.0.
    bool authorisedWholeOrderDiscount(ECOpenBillSettlementViewController *page, const QString &rate)
    {
        auto *module = page->findChild<ECSettlementDeductionInfoVC *>();
        if (!module)
            return false;
        QNTableViewCell *row = nullptr;
        // The row is found by title in the view model, and its position there is used as the row
        // of the table's first section. This relies on the table showing the list in the same
        // order, one cell per entry.
        const auto &rows = module->viewModel()->dataList();
        for (int i = 0; i < rows.size(); ++i) {
            if (static_cast<const ECSettlementBaseSubModel *>(rows.at(i).get())->title == QStringLiteral("整单优惠"))
                row = module->tableView()->cellForRowAtIndexPath({0, i});
        }
        if (!row)
            return false;
        scrollTo(page, row);
        if (!QNTestInput::tap(row))
            return false;
        ECEditWholeOrderDiscountViewController *editor = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (editor = qobject_cast<ECEditWholeOrderDiscountViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning();
            }, kE2eWaitMs))
            return false;
        (void)QNTestInput::settle(editor->authorizedButton());
        if (!QNTestInput::tap(editor->authorizedButton()))
            return false;
        ECSendVerificationCodeViewController *sms = nullptr;
        // The SMS dialog is presented over the editor and not pushed, so it is looked up in the
        // window while the editor remains the top page.
        if (!QNTestRunner::waitFor([&] {
                return (sms = m_harness.window()->findChild<ECSendVerificationCodeViewController *>()) && sms->isPresented();
            }, kE2eWaitMs))
            return false;
        (void)QNTestInput::settle(sms->sendButton());
        // A non-empty msgId shows that the sending has been answered. Only then is there a
        // delivered code to read from the sandbox.
        if (!QNTestInput::tap(sms->sendButton())
            || !QNTestRunner::waitFor([&] { return !sms->viewModel()->msgId.isEmpty(); }, kE2eWaitMs))
            return false;
        const std::optional<QString> code = gateway()->service<SandboxManagerAuth>().deliveredCode(kE2eManagerPhone);
        // The code is typed once the sending has finished and the field is free.
        (void)QNTestInput::settle(sms->textField());
        // The check of code comes first, and the short-circuit keeps an empty optional from being
        // dereferenced. The confirm button is tapped only if the typing succeeded.
        if (!code || !QNTestInput::type(sms->textField(), *code) || !QNTestInput::tap(sms->confirmButton()))
            return false;
        // The authorisation button going disabled is the sign that the code was accepted. The rate
        // has to wait for it, since it lies beyond the cashier's own limit.
        if (!QNTestRunner::waitFor([&] { return !editor->authorizedButton()->isEnabled(); }, kE2eWaitMs))
            return false;
        (void)QNTestRunner::waitFor([&] { return !m_harness.window()->findChild<ECSendVerificationCodeViewController *>(); }, kE2eWaitMs);
        // Toasts raised during the authorisation are taken off so that they do not linger over the
        // editor during the next input.
        clearToasts();
        // A new baseline after the authorisation, so requests made up to this point are not
        // credited to the confirmed rate.
        const int before = gateway()->count(kE2eSettleApi);
        if (!QNTestInput::type(editor->inputView()->textField(), rate) || !QNTestInput::tap(editor->confirmButton()))
            return false;
        return QNTestRunner::waitFor([&] {
            return nav()->topViewController() == page && !nav()->isTransitionRunning()
                && gateway()->count(kE2eSettleApi) > before && !page->isRequesting();
        }, kE2eWaitMs);
    }

    // ---- Consume steps

    ECConsumeSettlementViewController *settleConsume(const QString &amount)
    {
        QVariantMap params;
        CTMediator_VAVIrezorir_Customer::goConsumeHome(m_root, &params);
        ECConsumeHomeViewController *home = nullptr;
        // The home page is assigned inside the condition, so once the wait succeeds the pointer is
        // the page now on top, with its transition finished.
        if (!QNTestRunner::waitFor([&] {
                return (home = qobject_cast<ECConsumeHomeViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning();
            }, kE2eWaitMs))
            return nullptr;
        if (!QNTestInput::type(home->consumeInputView()->textField(), amount) || !QNTestInput::tap(home->confirmButton()))
            return nullptr;
        ECConsumeSettlementViewController *page = nullptr;
        (void)QNTestRunner::waitFor([&] {
            // Reassigned on each poll, so a page of another type on top leaves null here and the
            // caller's QVERIFY fails.
            page = qobject_cast<ECConsumeSettlementViewController *>(nav()->topViewController());
            // No baseline count is needed here: init clears the received requests, so any consume
            // request belongs to this page. The receivables cell is awaited because the caller
            // reads its amount next.
            return page && !nav()->isTransitionRunning() && gateway()->count(kE2eConsumeApi) > 0
                && visibleChild<ECSettlementReceivablesCell>(page);
        }, kE2eWaitMs);
        return page;
    }

    // "优惠券/码" → "扫描/输入优惠券" → "手动输入" → the code typed and used; the page asks again.
    bool enterCouponCode(ECSettlementBaseViewController *page, const QString &code)
    {
        ECSettlementPersonnelInfoCell *row = nullptr;
        if (auto *module = page->findChild<ECSettlementDeductionInfoVC *>()) {
            for (auto *cell : module->findChildren<ECSettlementPersonnelInfoCell *>())
                if (cell->isVisible() && cell->titleLabel()->text() == QStringLiteral("优惠券/码"))
                    row = cell;
        }
        if (!row)
            return false;
        scrollTo(page, row);
        if (!QNTestInput::tap(row))
            return false;
        QNFilterViewController *sheet = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (sheet = visibleChild<QNFilterViewController>(m_harness.window()))
                    && sheet->tableView()->cellForRowAtIndexPath({0, 0});
            }, kE2eWaitMs))
            return false;
        // On the consume page the first entry of this sheet leads to scanning or typing a code,
        // while on the counter page chooseFirstCoupon uses the first entry to reach the coupon
        // list.
        QNTableViewCell *scanRow = sheet->tableView()->cellForRowAtIndexPath({0, 0});
        (void)QNTestInput::settle(scanRow);
        if (!QNTestInput::tap(scanRow))
            return false;
        ECSettlementScanCouponViewController *scan = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (scan = qobject_cast<ECSettlementScanCouponViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning();
            }, kE2eWaitMs))
            return false;
        (void)QNTestInput::settle(scan->manualButton());
        if (!QNTestInput::tap(scan->manualButton()))
            return false;
        ECSettlementCouponCodeViewController *typed = nullptr;
        if (!QNTestRunner::waitFor([&] {
                return (typed = qobject_cast<ECSettlementCouponCodeViewController *>(nav()->topViewController()))
                    && !nav()->isTransitionRunning();
            }, kE2eWaitMs))
            return false;
        // The baseline is taken once the typing page is open, so the requests made when the
        // consume page first loaded do not count.
        const int before = gateway()->count(kE2eConsumeApi);
        if (!QNTestInput::type(typed->inputView(), code))
            return false;
        (void)QNTestInput::settle(typed->useButton());
        if (!QNTestInput::tap(typed->useButton()))
            return false;
        // This returns when the request has reached the gateway and the settlement page is back.
        // The answer may still be in progress, so the caller waits for the notes cell before
        // reading it.
        const bool ok = QNTestRunner::waitFor([&] {
            return nav()->topViewController() == page && !nav()->isTransitionRunning()
                && gateway()->count(kE2eConsumeApi) > before;
        }, kE2eWaitMs);
        return ok;
    }

    // Types the note and leaves the field, as the cashier taps elsewhere.
    bool typeNote(ECSettlementBaseViewController *page, const QString &note)
    {
        ECSettlementNotesCell *cell = visibleChild<ECSettlementNotesCell>(page);
        if (!cell)
            return false;
        scrollTo(page, cell);
        if (!QNTestInput::tap(cell->inputView()) || !QNTestInput::type(cell->inputView(), note, false))
            return false;
        // Taking the focus away ends the editing as a tap elsewhere would, and the short wait
        // gives the page time to act on it before the next step.
        cell->inputView()->clearFocus();
        QTest::qWait(50);
        return true;
    }

    // ---- Shared: "收款" → "现金收款" → "确认收款", then the result page.
    ECSettlementPaymentResultViewController *collectInCash(QWidget *page)
    {
        ECSettlementReceivablesCell *cell = visibleChild<ECSettlementReceivablesCell>(page);
        if (!cell)
            return nullptr;
        (void)QNTestInput::settle(cell->receivablesButton());
        if (!QNTestInput::tap(cell->receivablesButton()))
            return nullptr;
        ECSettlementPayMethodCell *cash = nullptr;
        // The payment methods appear only after the tap on the collect button, so the row is
        // polled for until it turns up.
        if (!QNTestRunner::waitFor([&] { return (cash = methodRow(QStringLiteral("现金收款"))) != nullptr; }, kE2eWaitMs))
            return nullptr;
        (void)QNTestInput::settle(cash);
        // The row is looked up again because settling lets events run, and the sheet may have
        // rebuilt its rows in the meantime.
        if (!QNTestInput::tap(methodRow(QStringLiteral("现金收款"))))
            return nullptr;
        // Cash asks for confirmation in an alert, which is reached through the last presented one
        // and not through the page.
        if (!QNTestRunner::waitFor([] { return QNAlertView::lastPresented() != nullptr; }))
            return nullptr;
        QPushButton *confirm = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确认收款"));
        if (!confirm)
            return nullptr;
        (void)QNTestInput::settle(confirm);
        if (!QNTestInput::tap(confirm))
            return nullptr;
        ECSettlementPaymentResultViewController *result = nullptr;
        (void)QNTestRunner::waitFor([&] {
            // Assigned on each poll, so the method returns null if some other page is still on top
            // when the time runs out.
            result = qobject_cast<ECSettlementPaymentResultViewController *>(nav()->topViewController());
            return result && !nav()->isTransitionRunning();
        }, kE2eWaitMs);
        return result;
    }

    // Returns null while no such row is shown, which is what collectInCash polls on.
    ECSettlementPayMethodCell *methodRow(const QString &title) const
    {
        return ECTestCart::methodRow(m_harness.window(), title);
    }

private slots:
    void initTestCase()
    {
        // Animations finish at once for the whole class, which keeps the many page transitions
        // from adding to the waits.
        PZAnimationClock::setInstant(true);
        // QVERIFY leaves the function on failure, so nothing is registered on a gateway that did
        // not start.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        // The prefix is the one at the start of kE2eFinishInfo, so paths such as that one are
        // served by this business.
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("zodud"), QStringLiteral("/zodud"));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("manageapp"), QStringLiteral("/manageapp"));
        VAVIrezorir_TransactionModule::registerModule();
        ECTestPrinter::install(m_centrals);
    }
    void cleanupTestCase()
    {
        ECTestPrinter::uninstall();
        m_harness.finish();
    }
    void init()
    {
        // A row that stopped halfway can leave overlays, alerts or sheets open on the shared
        // window. They are removed first, or visibleChild and the taps of the next row could meet
        // them.
        qDeleteAll(m_harness.window()->findChildren<ECPresentationOverlay *>());
        qDeleteAll(m_harness.window()->findChildren<QNAlertController *>());
        qDeleteAll(m_harness.window()->findChildren<QNFilterViewController *>());
        QVERIFY(m_harness.reset());
        ECTestPrinter::reset();
        // The list is emptied before the manager is asked for, so a central made from here on
        // comes first in it and connectPrinter does not power on one from an earlier row.
        m_centrals.clear();
        ECBluetoothManager::sharedshareInstance();
        // A print setting saved earlier would otherwise carry over and could change the receipt
        // that this row checks.
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(ECPrintSettingModel::kStorageKey));
        gateway()->service<SandboxCarts>().reset();
        gateway()->service<SandboxPayments>().reset();
        gateway()->service<SandboxManagerAuth>().reset();
        gateway()->clearBehaviours();
        // Brings the request counts back to zero, which settleConsume depends on when it waits for
        // a count above 0.
        gateway()->clearReceived();
        ECTestStore::actAsCounter(*gateway());
        QNUserDefaults::setDict({{QStringLiteral("wid"), QStringLiteral("10006")}}, QString::fromLatin1(AMUserInfoModelKey));
        // The goods singleton, the settle debounce and the tap guard are static and outlive the
        // pages. Left as they were, they could carry goods into the next row or swallow its first
        // tap.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        ECSettlementReceivablesCell::resetTapGuard();
        // The amount checks depend on this sign: e2eCents strips exactly this character, and the
        // consume case compares with "¥150.00".
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        clearToasts();
        // The root goes in last, after the stack and the shared state have been reset. Both kinds
        // of sale start from it.
        m_root = m_harness.push(new QNBaseViewController);
    }

    // Each row names the business line the finish request must carry, the type of receipt asked
    // for and the title of the button that starts another sale. The business line is a string
    // because the check compares the sent value as text.
    void saleEndsWithItsPrintedReceipt_data()
    {
        QTest::addColumn<bool>("consume");
        QTest::addColumn<QString>("bizLine");     // as the result page's requests send it
        QTest::addColumn<int>("receiptType");
        QTest::addColumn<QString>("continueTitle");
        QTest::newRow("counter sale") << false << "6" << 1 << "继续开单";
        QTest::newRow("consume") << true << "3" << 2 << "继续消费";
    }
    void saleEndsWithItsPrintedReceipt()
    {
        QFETCH(bool, consume);
        QFETCH(QString, bizLine);
        QFETCH(int, receiptType);
        QFETCH(QString, continueTitle);
        const QString note = QStringLiteral("请开发票");

        // Holds whichever page the sale ran on, so the steps from payment to receipt are shared by
        // both kinds.
        QPointer<ECSettlementBaseViewController> page;
        if (!consume) {
            // The last number of the entry is the quantity, 2, which the receipt must later show
            // as x2.
            ECOpenBillSettlementViewController *sale = ECTestCart::bringToSettlement(m_root, {{80003, 800031, 2}}, 5001001, kE2eWaitMs);
            QVERIFY(sale);
            page = sale;
            QTRY_VERIFY(visibleChild<ECSettlementReceivablesCell>(sale));
            const qint64 full = e2eCents(visibleChild<ECSettlementReceivablesCell>(sale)->contentLabel()->text());
            QVERIFY(full >= 10000); // enough for the member's coupons

            QVERIFY(typePoints(sale, QStringLiteral("1000")));
            // 1000 points take 1000 cents, or 10.00, off the amount.
            QTRY_COMPARE(e2eCents(visibleChild<ECSettlementReceivablesCell>(sale)->contentLabel()->text()), full - 1000);

            // A chosen coupon replaces the typed points.
            QVERIFY(chooseFirstCoupon(sale));
            // The request is examined as well as the amount, since a lower price alone would not
            // prove that the points were dropped: one coupon must be listed and usedPoint must be
            // absent.
            const QJsonObject withCouponSent = gateway()->lastParam(kE2eSettleApi).value("discountInfo").toObject();
            QCOMPARE(withCouponSent.value("usedCouponList").toArray().size(), 1);
            QVERIFY(!withCouponSent.contains("usedPoint"));
            const qint64 withCoupon = e2eCents(visibleChild<ECSettlementReceivablesCell>(sale)->contentLabel()->text());
            // Compared with the full amount and not with the amount after points, because the
            // points no longer apply.
            QVERIFY(withCoupon < full);

            QVERIFY(authorisedWholeOrderDiscount(sale, QStringLiteral("8")));
            const QJsonObject used = gateway()->lastParam(kE2eSettleApi).value("discountInfo").toObject()
                                         .value("usedEntireOrderDiscountInfo").toObject();
            // Going through a variant lets the check accept the rate whether it was sent as the
            // number 8 or as the text "8".
            QCOMPARE(used.value("discount").toVariant().toString(), QStringLiteral("8"));
            // This is read from the answer, so it shows that the gateway's reply carried the
            // authorisation and not only that the page accepted the code.
            QCOMPARE(sale->viewModel()->responseModel().merchantInfo.authorizationStatus, 1);
            QTRY_VERIFY(e2eCents(visibleChild<ECSettlementReceivablesCell>(sale)->contentLabel()->text()) < withCoupon);
        } else {
            ECConsumeSettlementViewController *sale = settleConsume(QStringLiteral("150"));
            QVERIFY(sale);
            page = sale;
            // Deduction, discount summary and notes stand on the page beside the amounts.
            QVERIFY(sale->findChild<ECSettlementDeductionInfoVC *>());
            QVERIFY(sale->findChild<ECSettlementTotalDiscountVC *>());
            QVERIFY(sale->findChild<ECSettlementNotesVC *>());
            QTRY_VERIFY(visibleChild<ECSettlementNotesCell>(sale));
            // Nothing has been deducted yet, so the typed 150 must appear unchanged, with two
            // decimals.
            QCOMPARE(visibleChild<ECSettlementReceivablesCell>(sale)->contentLabel()->text(), QStringLiteral("¥150.00"));
            QVERIFY(typeNote(sale, note));
            // A coupon code typed by hand re-prices the consume; the note stays.
            QVERIFY(enterCouponCode(sale, QStringLiteral("CODE10")));
            // enterCouponCode waited for a further request, so the last parameters are those sent
            // after the code was used.
            QCOMPARE(gateway()->lastParam(kE2eConsumeApi).value("discountInfo").toObject().value("usedCouponList")
                         .toArray().at(0).toObject().value("code").toString(),
                     QStringLiteral("CODE10"));
            QTRY_VERIFY(visibleChild<ECSettlementNotesCell>(sale));
            // The page has been priced anew since the note was typed, so this catches a refresh
            // that would clear the field.
            QCOMPARE(visibleChild<ECSettlementNotesCell>(sale)->inputView()->toPlainText(), note);
        }

        // Read now because the result page takes the place of this one after payment. The receipt
        // is compared with this figure at the end.
        const qint64 toPay = e2eCents(visibleChild<ECSettlementReceivablesCell>(page)->contentLabel()->text());
        QVERIFY(connectPrinter());
        ECSettlementPaymentResultViewController *result = collectInCash(page);
        QVERIFY(result);
        const QJsonObject commit = gateway()->lastParam(kE2eCommitApi);
        // The whole commit is searched as text, so the check does not depend on where the note
        // sits in it. toJson writes Chinese characters as plain UTF-8 and not as escapes, which
        // makes the search work.
        if (consume)
            QVERIFY(QString::fromUtf8(QJsonDocument(commit).toJson()).contains(note));
        // The button titles are waited for, as they may be set only after the result page has
        // opened.
        QTRY_COMPARE(result->leftBtn()->text(), QStringLiteral("打印小票"));
        QCOMPARE(result->rightBtn()->text(), continueTitle);
        QTRY_VERIFY(gateway()->count(kE2eFinishInfo) >= 1);
        QCOMPARE(sentParams(kE2eFinishInfo).constLast().value("bizLineType").toString(), bizLine);

        QTRY_VERIFY(!result->isLoadingShown());
        // The baseline is read just before the tap, so the check below demands exactly one more
        // receipt request, whatever came earlier.
        const int printed = gateway()->count(kE2eReceiptApi);
        QN_SETTLE(result->leftBtn());
        QN_TAP(result->leftBtn());
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kE2eReceiptApi), printed + 1, kE2eWaitMs);
        const QJsonObject receipt = sentParams(kE2eReceiptApi).constLast();
        QCOMPARE(receipt.value("receiptType").toInt(), receiptType);
        // A missing or non-numeric order number reads as 0 and fails here, so the comparison below
        // cannot pass on two zeros.
        QVERIFY(receipt.value("printReceiptInfoVo").toObject().value("orderNo").toInteger() > 0);
        QCOMPARE(receipt.value("printReceiptInfoVo").toObject().value("orderNo").toInteger(),
                 gateway()->service<SandboxPayments>().lastParentOrderNo());
        // The printer takes the slices until the link has nothing left to send.
        platform::MemoryBluetoothCentral *link = m_centrals.size() > 1 ? m_centrals.last() : nullptr;
        QVERIFY(link);
        // Each poll acknowledges what was written, so that further slices can follow. Both
        // conditions are needed: an empty job queue alone would also be true before printing
        // began, and written data alone would be true after the first slice.
        QTRY_VERIFY_WITH_TIMEOUT((link->acknowledgeAll(), !link->writtenData().isEmpty()
                                  && JWBluetoothManage::sharedInstance()->pendingJobCount() == 0),
                                 kE2eWaitMs);
        // Guards the comparison of the paid amount, since e2eCents gives 0 for a text it cannot
        // read.
        QVERIFY(toPay > 0);
        // What came out of the printer is this sale: its store, its goods and what was paid.
        QStringDecoder gb18030("GB18030");
        // The bytes sent to the printer hold the Chinese text in GB18030, so they are decoded
        // before any text is searched for.
        const QString paper = gb18030(link->writtenData());
        QVERIFY2(paper.contains(QStringLiteral("测试电商门店")), qPrintable(paper));
        // The cents are padded to two digits: 15005 becomes 150.05, where plain formatting would
        // give 150.5. The receipt uses the full-width sign ￥, unlike the ¥ on the pages.
        QVERIFY2(paper.contains(QStringLiteral("实付：￥%1.%2").arg(toPay / 100).arg(toPay % 100, 2, 10, QLatin1Char('0'))),
                 qPrintable(paper));
        QVERIFY2(paper.contains(QStringLiteral("支付方式：现金收款")), qPrintable(paper));
        if (!consume) {
            QVERIFY2(paper.contains(QStringLiteral("牛津纺衬衫")), qPrintable(paper));
            QVERIFY2(paper.contains(QStringLiteral("x2")), qPrintable(paper));
            // The total is that of the goods before any deduction: two pieces at 129.00 make
            // 258.00. The coupon and the discount show only in the paid amount checked above.
            QVERIFY2(paper.contains(QStringLiteral("合计：￥258.00")), qPrintable(paper));
        }
        // The name of another shop must not appear, so a receipt headed with the wrong store fails
        // even if the right name is printed too.
        QVERIFY(!paper.contains(QStringLiteral("示例旗舰店")));
    }
};

QN_TEST_MAIN(tst_ECSettlementSaleEndToEnd)
#include "tst_ECSettlementSaleEndToEnd.moc"
