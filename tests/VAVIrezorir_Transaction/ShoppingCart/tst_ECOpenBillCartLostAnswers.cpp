// The counter cart's changes with their answer lost on the way back (held past the time-out, cut
// short, the connection reset), tapped as a cashier taps them: the server makes the change once,
// the cart shows what the server holds once read again, the cashier hears
// "网络异常，已刷新最新状态" and no failure; and a change whose re-read cannot tell is told as a
// failure, its second tap being the same change, never a second one.

#include "ECTestCart.h"
#include "ECTestLostAnswer.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsListViewController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMainContainer.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillShoppingCartClearCell.h"
#include "ECOpenBillShoppingCartGoodsCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "PZToastPresenter.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBadgeView.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNTestToast.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Serves both as the toast each lost change has to raise and as the single text toldBeyond() lets
// pass, so a failure toast told beside it fails the row.
const QString kCartLostText = QStringLiteral("网络异常，已刷新最新状态");
const QString kCartLostAdd = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kCartLostModify = QStringLiteral("ZODud.billing.modifyOfflineCartGoods");
const QString kCartLostClear = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
const QString kCartLostRead = QStringLiteral("ZODud.billing.getOfflineUserCart");
} // namespace

// Each case compares two sides: what the sandbox server holds, read straight from SandboxCarts,
// and what the singleton and the pages show. A lost answer makes the two differ for a while, and
// the cases check how they come together again and how many requests that took.
class tst_ECOpenBillCartLostAnswers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // A guarded pointer, because the harness can delete the container when it resets; goodsTab()
    // then sees null and not a dangling page.
    QPointer<ECOpenBillMainContainer> m_billing;

    SandboxGateway &gateway() const { return *m_harness.gateway(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    // The pieces of `goodsId` the server's cart holds (0 without the cart or the line).
    qint64 serverPieces(const QString &cartKey, qint64 goodsId) const
    {
        // Summed over the groups, because one good may have lines in several of them: 1 piece in
        // one group and 2 in another give 3. Missing keys read as empty arrays or 0, so an unknown
        // cart needs no special case.
        qint64 pieces = 0;
        const QJsonObject held = gateway().service<SandboxCarts>().cart(cartKey);
        for (const QJsonValue &group : held.value(QStringLiteral("activityGroupList")).toArray())
            for (const QJsonValue &line : group.toObject().value(QStringLiteral("goodsList")).toArray())
                if (line.toObject().value(QStringLiteral("goodsId")).toInteger() == goodsId)
                    pieces += line.toObject().value(QStringLiteral("buyNum")).toInteger();
        return pieces;
    }

    ECOpenBillGoodsListViewController *goodsTab() const
    {
        return m_billing && !m_billing->subViewControllerArray().isEmpty()
            ? qobject_cast<ECOpenBillGoodsListViewController *>(m_billing->subViewControllerArray().first())
            : nullptr;
    }

    // The add button of the goods row showing `goodsId`, scrolled into view.
    QNButton *addButtonOf(qint64 goodsId) const
    {
        ECOpenBillGoodsListViewController *list = goodsTab();
        // The rows are searched once the list has loaded. Before that dataList() is empty, and the
        // good would be reported as absent although it was still on its way.
        if (!list || !QNTestRunner::waitFor([&] { return !list->dataList().isEmpty() && !list->isLoadingShown(); }))
            return nullptr;
        for (qsizetype row = 0; row < list->dataList().size(); ++row) {
            if (list->viewModel()->goodsAt(row)->goodsId != goodsId)
                continue;
            const QNIndexPath path = QNIndexPath::indexPathForRow(int(row), 0);
            // A row outside the visible part may have no cell yet, so the table is scrolled first
            // and the cell is then waited for.
            list->tableView()->scrollToRowAtIndexPath(path);
            ECOpenBillSingleGoodsCell *cell = nullptr;
            (void)QNTestRunner::waitFor([&] {
                // The assignment inside the condition is intended: the wait ends when a cell turns
                // up, and `cell` keeps it. The wait's own result can be dropped, because after a
                // time-out `cell` is still null and the caller gets null.
                return (cell = qobject_cast<ECOpenBillSingleGoodsCell *>(list->tableView()->cellForRowAtIndexPath(path)));
            });
            return cell ? cell->stepper()->plusButton() : nullptr;
        }
        return nullptr;
    }

    // The cart page, opened as the cashier opens it: a tap on the goods tab's mini cart.
    ECOpenBillShoppingCartViewController *openCartPage()
    {
        ECOpenBillGoodsListViewController *list = goodsTab();
        if (!list || !QNTestInput::tap(list->cartView()->totalLabel()))
            return nullptr;
        ECOpenBillShoppingCartViewController *page = nullptr;
        // The page counts as open when the push has ended, the refresh header and loading view are
        // gone, and the table has as many sections as the view model. At least one section is
        // required, so with an empty cart this times out and returns null; callers add goods
        // first.
        if (!QNTestRunner::waitFor([&] {
                return (page = qobject_cast<ECOpenBillShoppingCartViewController *>(nav()->topViewController()))
                       && !nav()->isTransitionRunning() && !page->tableView()->refreshHeader()->isRefreshing()
                       && page->tableView()->numberOfSections() == page->viewModel()->sections().size()
                       && page->tableView()->numberOfSections() > 0 && !page->isLoadingShown();
            }))
            return nullptr;
        return page;
    }

    // Callers fetch the cell again after a change and do not keep the pointer, since a redraw may
    // put the line in another cell. Null means that the line is not among the visible rows.
    static ECOpenBillShoppingCartGoodsCell *lineCell(ECOpenBillShoppingCartViewController *page, qint64 goodsId)
    {
        QNTableView *table = page->tableView();
        for (const QNIndexPath &ip : table->indexPathsForVisibleRows()) {
            auto *cell = qobject_cast<ECOpenBillShoppingCartGoodsCell *>(table->cellForRowAtIndexPath(ip));
            if (!cell)
                continue;
            if (auto row = cell->goodsView()->shoppingCartRow(); row && row->goodsInfo.goodsId == goodsId)
                return cell;
        }
        return nullptr;
    }

    static ECOpenBillShoppingCartClearCell *clearCell(ECOpenBillShoppingCartViewController *page)
    {
        QNTableView *table = page->tableView();
        for (const QNIndexPath &ip : table->indexPathsForVisibleRows())
            if (auto *cell = qobject_cast<ECOpenBillShoppingCartClearCell *>(table->cellForRowAtIndexPath(ip)))
                return cell;
        return nullptr;
    }

    // Every toast told since the case began is one of `allowed`.
    static QStringList toldBeyond(const QSet<QString> &allowed)
    {
        // Collects from both toast presenters, as a message can go through either one. The result
        // lists the unexpected texts, which the callers print when a row fails; an empty list is a
        // pass.
        QStringList beyond;
        for (const QString &told : QNSVP::recentMessages() + PZToastPresenter::recentMessages())
            if (!allowed.contains(told))
                beyond << told;
        return beyond;
    }

    // Taps the clear row and confirms its question.
    static bool clearThroughTheRow(ECOpenBillShoppingCartViewController *page)
    {
        ECOpenBillShoppingCartClearCell *clear = clearCell(page);
        if (!clear || !QNTestInput::tap(clear->clearLabel()))
            return false;
        QNAlertController *alert = nullptr;
        if (!QNTestRunner::waitFor([&] { return (alert = QNAlertView::lastPresented()); }))
            return false;
        QPushButton *button = alert->buttonWithTitle(QStringLiteral("确定"));
        // The button is settled before the tap, as the alert may still be moving into place. A
        // missing button or a failed step gives false, so the caller's QVERIFY stops there.
        return button && QNTestInput::settle(button) && QNTestInput::tap(button);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway().service<SandboxCarts>().reset();
        gateway().clearBehaviours();
        ECTestStore::actAsCounter(gateway());
        // The cart singleton and the mini cart's debounce survive the harness reset. Without these
        // two calls a later row could start with the previous row's cart key, and "first add"
        // would no longer be the first.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
        m_billing = m_harness.push(new ECOpenBillMainContainer);
        QVERIFY(goodsTab());
    }

    void lostAnswer_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("kind");
        // Crosses the five changes with the kinds of loss, so with three kinds there would be 15
        // rows, named like "quantity, " followed by the kind. lostAnswer() chooses its branch by
        // this text, so a new change needs a branch there as well; an unknown name would fall into
        // the clear branch.
        for (const char *change : {"first add", "add", "quantity", "delete", "clear"}) {
            for (const QString &kind : ECTestLostAnswer::kinds())
                QTest::addRow("%s, %s", change, qPrintable(kind)) << QString::fromLatin1(change) << kind;
        }
    }
    void lostAnswer()
    {
        QFETCH(QString, change);
        QFETCH(QString, kind);
        // Bound to a name so that it lasts until the function returns, through the early return of
        // the add branch too. An unnamed temporary would end on this very line.
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);

        if (change == QLatin1String("first add") || change == QLatin1String("add")) {
            // The first add opens the cart (no key to read it by); a later one adds to it.
            if (change == QLatin1String("add")) {
                // For a later add, one piece of 80001 goes in with its answer intact. The
                // behaviour is set afterwards, so this request gives the cart its key.
                QN_TAP(addButtonOf(80001));
                QTRY_COMPARE_WITH_TIMEOUT(cart()->availableGoodsCount, 1, QNTestRunner::kPatienceMs);
                QTRY_VERIFY(!goodsTab()->isLoadingShown());
            }
            // The later add takes another good. The server therefore holds 1 piece of `goodsId` in
            // both cases, while the cart's count is 2 after the later add and 1 after the first.
            const qint64 goodsId = change == QLatin1String("add") ? 80003 : 80001;
            // Counted after the preparing add, so that the difference below covers the lost
            // request and its resend alone.
            const int adds = gateway().count(kCartLostAdd);
            gateway().setBehaviour(kCartLostAdd, ECTestLostAnswer::behaviour(kind));
            QN_TAP(addButtonOf(goodsId));
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kCartLostAdd, kind));
            QVERIFY(QNTestToast::appears(kCartLostText));
            // Read after the toast: on a first add the lost answer was to bring the key, so the
            // cart has one only when the state has been fetched again.
            const QString key = cart()->cartKey;
            QVERIFY(!key.isEmpty());
            // One cart and one piece show that the server took the resend for the same add.
            // Treated as a new one, it would have left a second cart or 2 pieces.
            QCOMPARE(gateway().service<SandboxCarts>().cartCount(), 1);
            QCOMPARE(serverPieces(key, goodsId), 1);
            QTRY_COMPARE(cart()->availableGoodsCount, change == QLatin1String("add") ? 2 : 1);
            QTRY_COMPARE(goodsTab()->cartView()->badgeView()->shownText(),
                         change == QLatin1String("add") ? QStringLiteral("2") : QStringLiteral("1"));
            // An upper bound fits both cases: a first add may be sent twice, as it has no key to
            // read by, while a third request would fail either one.
            QVERIFY(gateway().count(kCartLostAdd) - adds <= 2); // the add, and its resend as the read
            const QStringList beyond = toldBeyond({kCartLostText});
            QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
            return;
        }

        // The other changes start from 2 pieces of 80001 and 1 of 80003, 3 in all. One more makes
        // 4, deleting 80001 leaves 1, and clearing leaves 0, so each outcome has its own number.
        QVERIFY(ECTestCart::add(m_billing, {80001, 800011, 2}));
        QVERIFY(ECTestCart::add(m_billing, {80003, 800031, 1}));
        // Kept before the change, so that the server's cart can still be looked up by key after
        // the clear has emptied the singleton.
        const QString key = cart()->cartKey;
        ECOpenBillShoppingCartViewController *page = openCartPage();
        QVERIFY(page);
        // Clearing takes the page off the stack and may delete it. The guard turns null then, and
        // the wait in the clear branch tests it first.
        QPointer<ECOpenBillShoppingCartViewController> guard(page);
        QNTestToast::clearAll();
        // Quantity and delete share the modify route; clearing has a route of its own. The
        // behaviour is set once the page is open, so neither the adds nor the opening read is
        // affected.
        const QString route = change == QLatin1String("clear") ? kCartLostClear : kCartLostModify;
        gateway().setBehaviour(route, ECTestLostAnswer::behaviour(kind));

        if (change == QLatin1String("quantity")) {
            QN_TAP(lineCell(page, 80001)->goodsView()->stepper()->plusButton());
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kCartLostText));
            // The server goes from 2 to 3 pieces, once. With the untouched piece of 80003 the cart
            // then counts 4, which the stepper and the bar must show after the re-read.
            QCOMPARE(serverPieces(key, 80001), 3);
            QTRY_COMPARE(cart()->availableGoodsCount, 4);
            QTRY_VERIFY(lineCell(page, 80001)
                        && lineCell(page, 80001)->goodsView()->stepper()->textField()->text() == QStringLiteral("3"));
            QTRY_COMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(4)"));
        } else if (change == QLatin1String("delete")) {
            QN_SWIPE(lineCell(page, 80001)->goodsView()->goodsTitleLabel(), QPoint(-120, 0));
            // The swipe creates the delete button, so it is null at first; it has to exist and be
            // visible before it can be tapped.
            QTRY_VERIFY(page->swipeDeleteButton() && page->swipeDeleteButton()->isVisible());
            QN_TAP(page->swipeDeleteButton());
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kCartLostText));
            // Besides the deleted line, the other one is checked too: a delete that emptied the
            // whole cart would also leave 0 pieces of 80001.
            QCOMPARE(serverPieces(key, 80001), 0);
            QCOMPARE(serverPieces(key, 80003), 1);
            QTRY_VERIFY(!lineCell(page, 80001));
            QTRY_COMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(1)"));
        } else {
            QVERIFY(clearThroughTheRow(page));
            QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), route, kind));
            QVERIFY(QNTestToast::appears(kCartLostText));
            QVERIFY(gateway().service<SandboxCarts>().cart(key).isEmpty());
            // Emptied as after an answer: the cart page leaves and the billing starts anew.
            QTRY_VERIFY_WITH_TIMEOUT(!guard || nav()->topViewController() != page, QNTestRunner::kPatienceMs);
            // The cast gives both sides of QCOMPARE the type QWidget *, which its template needs.
            QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(m_billing.data()));
            QCOMPARE(cart()->availableGoodsCount, 0);
        }
        // The change went out once and was not resent; the cart was brought up to date by reading.
        // The absolute count works because the adds use another route and init() resets the
        // harness before each row.
        QCOMPARE(gateway().count(route), 1);
        const QStringList beyond = toldBeyond({kCartLostText});
        QVERIFY2(beyond.isEmpty(), qPrintable(beyond.join(QLatin1Char('|'))));
    }

    // The cart cannot be read either: the failure is told, the line stays as the cart held it,
    // and the cashier's second tap is the same change, made once.
    void unreadableCartAfterALostAnswerThenASecondTap()
    {
        ECTestLostAnswer::Scope lostAnswers(gateway(), 0);
        QVERIFY(ECTestCart::add(m_billing, {80001, 800011, 1}));
        const QString key = cart()->cartKey;
        ECOpenBillShoppingCartViewController *page = openCartPage();
        QVERIFY(page);
        QNTestToast::clearAll();
        // One kind of loss is enough here, as the case is about the failing re-read; lostAnswer()
        // goes through the kinds.
        const QString kind = ECTestLostAnswer::kinds().value(1);
        gateway().setBehaviour(kCartLostModify, ECTestLostAnswer::behaviour(kind));
        SandboxGateway::Behaviour broken;
        // The re-read is answered with HTTP 502, so the client knows neither whether the change
        // was made nor what the cart holds now.
        broken.httpStatus = 502;
        gateway().setBehaviour(kCartLostRead, broken);
        // Opening the page has already read the cart, so the re-read is counted from here.
        const int reads = gateway().count(kCartLostRead);
        QN_TAP(lineCell(page, 80001)->goodsView()->stepper()->plusButton());
        QVERIFY(ECTestLostAnswer::loseAnswer(gateway(), kCartLostModify, kind));
        QTRY_COMPARE(gateway().count(kCartLostModify), 1);
        QTRY_COMPARE_WITH_TIMEOUT(gateway().count(kCartLostRead), reads + 1, QNTestRunner::kPatienceMs);
        QVERIFY(QNTestToast::appears()); // the failure, told
        QTRY_VERIFY(!page->isLoadingShown());
        // The two sides differ on purpose at this point: the server holds 2 pieces, while the
        // stepper must go on showing 1, the last state the client was able to read.
        QCOMPARE(serverPieces(key, 80001), 2); // made once on the server
        QVERIFY(!QNTestToast::shown(kCartLostText));
        QTRY_VERIFY(lineCell(page, 80001)
                    && lineCell(page, 80001)->goodsView()->stepper()->textField()->text() == QStringLiteral("1"));

        // Both routes answer normally again, so the second tap gets its reply.
        gateway().clearBehaviours();
        QN_TAP(lineCell(page, 80001)->goodsView()->stepper()->plusButton());
        QTRY_COMPARE(gateway().count(kCartLostModify), 2);
        QTRY_VERIFY(lineCell(page, 80001)
                    && lineCell(page, 80001)->goodsView()->stepper()->textField()->text() == QStringLiteral("2"));
        // The tap asks again to go from 1 to 2, and the server already holds 2. Had it counted as
        // one more piece, the server would now hold 3.
        QCOMPARE(serverPieces(key, 80001), 2); // the second tap was the same change
        QCOMPARE(cart()->availableGoodsCount, 2);
    }
};

QN_TEST_MAIN(tst_ECOpenBillCartLostAnswers)
#include "tst_ECOpenBillCartLostAnswers.moc"
