// The pickup point's workbench as the running app wires it, against the sandbox gateway's
// self-pickup orders of store 7010: its counters open "自提订单" on the tab they name, with the
// order counts in the tab titles; the "核销" button (only with "zoDud#work.ztdestroy") leads to
// the code scan, a batch code to the verification page, and the verified order leaves
// "待核销" once the list is pulled again, its count read anew.

#include "ECWorkbenchTestStage.h"
#include "QNTestMain.h"
#include "ECPVerificationController.h"
#include "ECPVerificationListController.h"
#include "ECPVerificationListPageController.h"
#include "ECPVerificationManualController.h"
#include "ECEditGateTextField.h"
#include "ECVerificationOrderBottomView.h"
#include "ECVerificationOrderListController.h"
#include "ECVerificationOrderPageController.h"
#include "ECAlertController.h"
#include "QNBarButtonItem.h"
#include "ECPVerificationScanController.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "QNGlobalVariable.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPageMenuView.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestToast.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int kPickupWaitMs = QNTestRunner::kPatienceMs;
const QString kPickupListRoute = QStringLiteral("/zodud/ec/selfPickup/queryOrderList");
// The batch code is what gets scanned; the order number is what the verification page must show
// and what the list must lose.
const QString kPickupBatch = QStringLiteral("HB2026122000401");
const QString kPickupBatchOrder = QStringLiteral("2026122000000401");
} // namespace

namespace WTS = ECWorkbenchTestStage;

// Two of the cases verify orders, which changes what the lists and counts show afterwards. Qt Test
// runs the slots in the order they are declared, so a new case that verifies an order must be
// placed with the counts of the later ones in mind.
class tst_ECWorkbenchPickupOrders : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;
    QStringList m_calls;

    QNNavigationViewController *nav() const { return m_stage.navigation(); }

    // Null while a transition runs and also when the top page is of another type. Callers poll it
    // inside a QTRY macro until it yields the page, so they never act on one that is still
    // sliding.
    template<class Page>
    Page *settledTop() const
    {
        return nav()->isTransitionRunning() ? nullptr : qobject_cast<Page *>(nav()->topViewController());
    }

    // The button of the counters header that covers the counter titled `title`.
    static QPushButton *counterButton(QWidget *page, const QString &title)
    {
        QWidget *header = nullptr;
        for (QWidget *w : page->findChildren<QWidget *>())
            if (QLatin1String(w->metaObject()->className()) == QLatin1String("ECWorkBenchBusinessHeaderController"))
                header = w;
        if (!header)
            return nullptr;
        // Hidden labels with the same title are passed over, so the page must be on screen for a
        // counter to be found. Of several visible matches the last is kept.
        QLabel *label = nullptr;
        for (QLabel *l : header->findChildren<QLabel *>())
            if (l->text() == title && l->isVisible())
                label = l;
        if (!label)
            return nullptr;
        // The label's centre is mapped into the header and looked up among the button geometries,
        // which are relative to each button's parent; both must therefore use the header's
        // coordinates.
        const QPoint centre = label->mapTo(header, label->rect().center());
        for (QPushButton *button : header->findChildren<QPushButton *>())
            if (button->geometry().contains(centre))
                return button;
        return nullptr;
    }

    // Null when the index is out of range or the page there is of another class; tabLoaded()
    // accepts that null.
    static ECPVerificationListController *tab(ECPVerificationListPageController *page, int index)
    {
        return qobject_cast<ECPVerificationListController *>(page->subControllers().value(index));
    }

    // A tab counts as loaded when it has at least one section. A tab whose answer holds no orders
    // would never pass, and a wait on it would run into its timeout.
    static bool tabLoaded(ECPVerificationListController *list)
    {
        return list && list->isVisible() && !list->tableView()->refreshHeader()->isRefreshing()
               && list->tableView()->numberOfSections() > 0;
    }

    // Each order is a section of its own, so the section number is the index handed to orderAt().
    static QStringList ordersOf(ECPVerificationListController *list)
    {
        QStringList numbers;
        for (int s = 0; s < list->tableView()->numberOfSections(); ++s)
            numbers << list->viewModel()->orderAt(s)->orderNo;
        return numbers;
    }

    // The workbench's counter titled `title` tapped; the page it opened, settled.
    ECPVerificationListPageController *openFromCounter(const QString &title)
    {
        // The pickup point chosen in the store picker the workbench opens without a store.
        QWidget *workbench = WTS::pushWorkbenchChoosingStore(m_stage, 7010);
        if (!workbench)
            return nullptr;
        QPushButton *counter = nullptr;
        // On a timeout the QTRY macros execute a bare return, which does not compile in a function
        // that returns a pointer. Inside the lambda it leaves the lambda alone; the failure is
        // still recorded, and the null check below ends the helper.
        [&] { QTRY_VERIFY_WITH_TIMEOUT((counter = counterButton(workbench, title)), kPickupWaitMs); }();
        if (!counter || !QNTestInput::tap(counter))
            return nullptr;
        ECPVerificationListPageController *page = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((page = settledTop<ECPVerificationListPageController>()), kPickupWaitMs); }();
        return page;
    }

    // Null when the page has no left bar item; the caller checks for that before tapping.
    static QWidget *backButtonOf(QWidget *page)
    {
        QNBarButtonItem *item = QNNavigationViewController::leftBarButtonItem(page);
        return item ? item->customView() : nullptr;
    }

    // Pulls the "待核销" tab again and waits for its answer.
    bool pullAwaiting(ECPVerificationListController *awaiting)
    {
        // Emptied before the swipe, so that a request counted below belongs to this pull and not
        // to the first load.
        m_stage.gateway()->clearReceived();
        if (!QNTestInput::swipe(awaiting->tableView()->viewport(), QPoint(0, 200)))
            return false;
        // Stays false when the wait times out, because the macro's return skips the assignment at
        // the end of the lambda.
        bool done = false;
        [&] {
            // Both halves are needed. Just after the swipe the old rows are still there and the
            // header may not be refreshing yet, so tabLoaded() alone could be true before anything
            // was asked.
            QTRY_VERIFY_WITH_TIMEOUT(m_stage.gateway()->count(kPickupListRoute) >= 1 && tabLoaded(awaiting), kPickupWaitMs);
            done = true;
        }();
        return done;
    }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(WTS::start(m_stage, m_dir, QStringLiteral("3005"), QStringLiteral("5005"), m_calls));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { WTS::finish(m_stage); }
    void init()
    {
        QVERIFY(m_stage.reset());
        m_calls.clear();
        // Two cases wait for the same "核销成功" toast; one left from the first must not satisfy the
        // second.
        QNTestToast::clearAll();
    }

    void counterOpensItsTab_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("title");
        // The pickup point's fixture orders: eight awaiting verification.
        QTest::newRow("awaiting verification") << "待核销订单" << 1 << "待核销(8)";
        // This tab's title carries no count, so the plain text is expected.
        QTest::newRow("verified") << "已核销订单" << 2 << "已核销";
    }
    void counterOpensItsTab()
    {
        QFETCH(QString, counter);
        QFETCH(int, selected);
        QFETCH(QString, title);
        ECPVerificationListPageController *page = openFromCounter(counter);
        QVERIFY(page);
        QVERIFY(m_calls.contains(QStringLiteral("VAVIrezorir_Transaction/verificationManage")));
        QCOMPARE(page->windowTitle(), QStringLiteral("自提订单"));
        QCOMPARE(page->selectedIndex(), selected);
        ECPVerificationListController *list = tab(page, selected);
        // tabLoaded() is false for null, so once this wait has passed, list can be used without a
        // check of its own.
        QTRY_VERIFY_WITH_TIMEOUT(tabLoaded(list), kPickupWaitMs);
        // Polled separately: tabLoaded() says nothing about the menu, whose count may still be on
        // its way when the rows are there.
        QTRY_COMPARE(page->menuView()->titles().value(selected), title);
        // The status expected is the tab index plus one: 2 on tab 1, 3 on tab 2. The wait above
        // guarantees at least one section, so the loop does check something.
        for (int s = 0; s < list->tableView()->numberOfSections(); ++s)
            QCOMPARE(list->viewModel()->orderAt(s)->orderStatus, qint64(selected + 1));
    }

    // From the counter to a verified batch: the row leaves "待核销" and its count drops.
    void verifiesABatchFromTheList()
    {
        ECPVerificationListPageController *page = openFromCounter(QStringLiteral("待核销订单"));
        QVERIFY(page);
        ECPVerificationListController *awaiting = tab(page, 1);
        QTRY_VERIFY_WITH_TIMEOUT(tabLoaded(awaiting), kPickupWaitMs);
        // The exact 8 holds while no earlier case has verified an order; counterOpensItsTab() just
        // reads them.
        QTRY_COMPARE(page->menuView()->titles().value(1), QStringLiteral("待核销(8)"));
        // Without this the order's absence at the end would prove nothing.
        QVERIFY(ordersOf(awaiting).contains(kPickupBatchOrder));

        QVERIFY(page->verifyButton());
        QN_TAP(page->verifyButton());
        ECPVerificationScanController *scan = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((scan = settledTop<ECPVerificationScanController>()), kPickupWaitMs);
        // What the camera decodes from the customer's batch QR code.
        scan->scanResultWithCode(kPickupBatch);
        ECPVerificationController *verify = nullptr;
        // The loading state must be gone too, as the order number read next comes with the answer.
        QTRY_VERIFY_WITH_TIMEOUT((verify = settledTop<ECPVerificationController>()) && !verify->isLoadingShown(),
                                 kPickupWaitMs);
        QCOMPARE(verify->checkModel()->orderNo, kPickupBatchOrder);
        QAbstractButton *confirm = nullptr;
        for (QAbstractButton *button : verify->footerButtons()->findChildren<QAbstractButton *>())
            if (button->text() == QStringLiteral("核销"))
                confirm = button;
        QVERIFY(confirm);
        QN_TAP(confirm);
        QNAlertController *alert = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((alert = QNAlertView::lastPresented()) && alert->buttonWithTitle(QStringLiteral("确认")),
                                 kPickupWaitMs);
        QN_TAP(alert->buttonWithTitle(QStringLiteral("确认")));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));
        // Compared with the pointer from before: the clerk must land on the same scan page, not on
        // a new one.
        QTRY_VERIFY_WITH_TIMEOUT(settledTop<ECPVerificationScanController>() == scan, kPickupWaitMs);
        QN_TAP(scan->findChild<QPushButton *>(QStringLiteral("scanBackButton")));
        QTRY_VERIFY_WITH_TIMEOUT(settledTop<ECPVerificationListPageController>() == page, kPickupWaitMs);

        // The list is as it was until it is pulled again.
        QVERIFY(ordersOf(awaiting).contains(kPickupBatchOrder));
        QVERIFY(pullAwaiting(awaiting));
        // The pull has been answered by now; 8 less the verified order gives the 7 in the title
        // below.
        QTRY_VERIFY(!ordersOf(awaiting).contains(kPickupBatchOrder));
        QTRY_COMPARE(page->menuView()->titles().value(1), QStringLiteral("待核销(7)"));
        QVERIFY(m_stage.popToRoot());
    }

    // A pickup code typed on the entry page: the person's only order awaiting verification is
    // verified on the customer order page and leaves the list.
    void verifiesATypedPickupCode()
    {
        const QString order = QStringLiteral("2026122000000301");
        ECPVerificationListPageController *page = openFromCounter(QStringLiteral("待核销订单"));
        QVERIFY(page);
        ECPVerificationListController *awaiting = tab(page, 1);
        QTRY_VERIFY_WITH_TIMEOUT(tabLoaded(awaiting), kPickupWaitMs);
        // The bracket is awaited first, because the count is cut out of the title next and a title
        // without one would not parse.
        QTRY_VERIFY(page->menuView()->titles().value(1).startsWith(QStringLiteral("待核销(")));
        const QString before = page->menuView()->titles().value(1);
        // The four characters of "待核销(" are skipped and the closing bracket dropped. "待核销(8)" has
        // 6 characters, so mid(4, 1) gives 8; "待核销(12)" has 7, so mid(4, 2) gives 12. Reading the
        // number keeps this case independent of how many orders were verified before it.
        const int count = before.mid(4, before.size() - 5).toInt();
        QVERIFY(ordersOf(awaiting).contains(order));

        QN_TAP(page->verifyButton());
        ECPVerificationScanController *scan = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((scan = settledTop<ECPVerificationScanController>()), kPickupWaitMs);
        QN_TAP(scan->rightNavcBarBtn);
        ECPVerificationManualController *manual = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((manual = settledTop<ECPVerificationManualController>()), kPickupWaitMs);
        QN_TYPE(manual->textField(), QStringLiteral("ZT0301"));
        QN_TAP(manual->codeButton());
        ECVerificationOrderPageController *orders = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((orders = settledTop<ECVerificationOrderPageController>()), kPickupWaitMs);
        ECVerificationOrderListController *verify = nullptr;
        // The button's own text must read one order before it is tapped; until then the page's
        // list may not have its answer.
        QTRY_VERIFY_WITH_TIMEOUT((verify = orders->subViewControllerArray().value(0)) && verify->bottomView()->isVisible()
                                     && verify->bottomView()->verificationBtn()->text() == QStringLiteral("核销(1)"),
                                 kPickupWaitMs);
        QN_TAP(verify->bottomView()->verificationBtn());
        ECAlertController *confirm = nullptr;
        // This page asks through ECAlertController, unlike the batch page with its
        // QNAlertController, and the button is picked by tag.
        QTRY_VERIFY_WITH_TIMEOUT((confirm = ECAlertController::lastPresented()) && confirm->buttonWithTag(1), kPickupWaitMs);
        QN_SETTLE(confirm->buttonWithTag(1));
        QN_TAP(confirm->buttonWithTag(1));
        QVERIFY(QNTestToast::appears(QStringLiteral("核销成功")));

        // Back from wherever the customer page left the clerk, to the list.
        QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && !nav()->viewControllers().contains(orders), kPickupWaitMs);
        // One page is left per round. A failed check returns from the test, so the loop cannot
        // spin on a page that refuses to go.
        while (settledTop<QWidget>() != page) {
            QWidget *top = nav()->topViewController();
            // The scan page has a back button of its own, found by object name; other pages have
            // theirs in the navigation bar.
            QWidget *back = top == scan ? scan->findChild<QPushButton *>(QStringLiteral("scanBackButton")) : backButtonOf(top);
            QVERIFY(back);
            QN_TAP(back);
            // Waiting for a different top page keeps the next round from tapping back on the page
            // just left.
            QTRY_VERIFY_WITH_TIMEOUT(!nav()->isTransitionRunning() && nav()->topViewController() != top, kPickupWaitMs);
        }
        QVERIFY(pullAwaiting(awaiting));
        QTRY_VERIFY(!ordersOf(awaiting).contains(order));
        // One less than the count read at the start: 8 becomes 7, or 7 becomes 6.
        QTRY_COMPARE(page->menuView()->titles().value(1), QStringLiteral("待核销(%1)").arg(count - 1));
        QVERIFY(m_stage.popToRoot());
    }
};

QN_TEST_MAIN(tst_ECWorkbenchPickupOrders)
#include "tst_ECWorkbenchPickupOrders.moc"
