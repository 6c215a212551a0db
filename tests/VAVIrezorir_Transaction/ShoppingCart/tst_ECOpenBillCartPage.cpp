// The cart page against the sandbox gateway, driven as a cashier does: opened from the mini
// cart, its lines' steppers, the member-price options, a suit's count, the gift strip and its
// sheet, invalid lines, the customer row, swipe deletion and emptying the cart, with the bar
// following every change.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "CTMediator.h"
#include "CTMediatorFallbackPage.h"
#include "ECAlertController.h"
#include "ECCurrencySetting.h"
#include "ECGoodsStepper.h"
#include "ECModalPresentationTableViewController.h"
#include "ECOBShoppingCartCollectBillsViewController.h"
#include "ECOBShoppingCartModifySuitPopController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "ECOpenBillMiniShoppingCartExtentionView.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECOpenBillShoppingCartClearCell.h"
#include "ECOpenBillShoppingCartCustomerCell.h"
#include "ECOpenBillShoppingCartGiftActivitiesCell.h"
#include "ECOpenBillShoppingCartGoodsCell.h"
#include "ECOpenBillShoppingCartHeaderCell.h"
#include "ECOpenBillShoppingCartMemberPopCell.h"
#include "ECOpenBillShoppingCartViewController.h"
#include "ECOpenBillShoppingGiftsViewController.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECTagTitleLabel.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNButton.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNMainWindow.h"
#include "QNMediatorRegistration.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxCarts.h"
#include "UIResponder_Callback.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

namespace {
// Route names under which the gateway counts requests, keeps the last parameters and takes
// scripted answers. The quantity, suit, member-price, gift, deletion and invalid-line cases read
// the modify route; emptying the cart has its own.
const QString kPageModifyApi = QStringLiteral("ZODud.billing.modifyOfflineCartGoods");
const QString kPageClearApi = QStringLiteral("ZODud.billing.clearOfflineCartGoods");

using ECCartPagePickerBlock = std::function<void(const QVariant &, const QVariant &, qint64)>;
} // namespace

// There is no cleanup() here, so the reset in init() is what separates one case from the next.
// Most cases add goods through the singleton, open the page with openCartPage(), tap, and then
// compare three places: the parameters last sent, the singleton, and the cells and bar on screen.
class tst_ECOpenBillCartPage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    // A plain page stands in for the billing page; openCartPage() puts the mini cart on it. The
    // guarded pointer turns null if the harness deletes the page.
    QPointer<QNBaseViewController> m_billing;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }
    QNNavigationViewController *nav() const { return m_harness.navigation(); }

    bool add(qint64 goodsId, qint64 skuId, qint64 buyNum) { return ECTestCart::add(m_billing, {goodsId, skuId, buyNum}); }

    // Two goods sent with the same skuKey become one suit. A single suit therefore counts 2
    // pieces, which explains the 2 and the 4 expected by the suit cases.
    bool addSuit(const QString &key)
    {
        const QVariantList goods{
            QVariantMap{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 1}, {"skuKey", key}},
            QVariantMap{{"goodsId", 80002}, {"skuId", 800021}, {"buyNum", 1}, {"skuKey", key}}};
        // Three states: empty while the request runs, true after success, false after a refusal. A
        // plain bool could not tell a refusal from an answer still on its way.
        std::optional<bool> added;
        cart()->baseShoppingCartRequestWithParams({{"goodsList", goods}}, true, m_billing,
                                                  [&](const auto &) { added = true; },
                                                  [&](const auto &, const auto &) { added = false; });
        return QNTestRunner::waitFor([&] { return added.has_value(); }) && *added;
    }

    // Opens the cart page as the cashier does: a tap on the billing page's mini cart.
    ECOpenBillShoppingCartViewController *openCartPage()
    {
        // A bar already on the page is used again, so opening the page twice in a case does not
        // stack two bars. It is shown and raised so that the tap lands on its label and not on
        // something lying above it.
        auto *bar = m_billing->findChild<ECOpenBillMiniShoppingCart *>();
        if (!bar)
            bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(m_billing);
        bar->show();
        bar->raise();
        if (!QNTestInput::tap(bar->totalLabel()))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return qobject_cast<ECOpenBillShoppingCartViewController *>(nav()->topViewController()); }))
            return nullptr;
        if (!QNTestRunner::waitFor([&] { return !nav()->isTransitionRunning(); }))
            return nullptr;
        auto *page = qobject_cast<ECOpenBillShoppingCartViewController *>(nav()->topViewController());
        // The first re-read has come back once the list shows the rows built from it (an empty
        // session has none to wait for).
        const bool expectsRows = cart()->hasServerCart() || cart()->customerWid() != 0;
        if (!QNTestRunner::waitFor([&] {
                return !page->tableView()->refreshHeader()->isRefreshing()
                       && page->tableView()->numberOfSections() == page->viewModel()->sections().size()
                       && (!expectsRows || page->tableView()->numberOfSections() > 0);
            }))
            return nullptr;
        return page;
    }

    template<class Cell>
    QList<Cell *> cells(ECOpenBillShoppingCartViewController *page) const
    {
        // The cells come back in the order of the visible rows. Rows of another type are left out,
        // and so are rows scrolled away, so an empty list means "not on screen" and not "not in
        // the cart".
        QList<Cell *> found;
        QNTableView *table = page->tableView();
        for (const QNIndexPath &ip : table->indexPathsForVisibleRows()) {
            if (auto *cell = qobject_cast<Cell *>(table->cellForRowAtIndexPath(ip)))
                found.append(cell);
        }
        return found;
    }

    // Cells can be replaced when the list is rebuilt, so the cases call this again after a change.
    // The null check on the row skips a cell that holds no cart line yet.
    ECOpenBillShoppingCartGoodsCell *lineCell(ECOpenBillShoppingCartViewController *page, qint64 goodsId) const
    {
        for (auto *cell : cells<ECOpenBillShoppingCartGoodsCell>(page)) {
            if (auto row = cell->goodsView()->shoppingCartRow(); row && row->goodsInfo.goodsId == goodsId)
                return cell;
        }
        return nullptr;
    }

    // Headers share one cell class and are told apart by their left text, such as "套装" for a suit
    // or "失效商品" for the invalid lines.
    ECOpenBillShoppingCartHeaderCell *headerCell(ECOpenBillShoppingCartViewController *page, const QString &left) const
    {
        for (auto *cell : cells<ECOpenBillShoppingCartHeaderCell>(page)) {
            if (cell->leftTitleLabel()->text() == left)
                return cell;
        }
        return nullptr;
    }

    // Waits for the loading view to go; a null page counts as idle. It says nothing about the
    // result of a request, so callers still check the cart or the rows afterwards.
    bool waitIdle(ECOpenBillShoppingCartViewController *page)
    {
        return QNTestRunner::waitFor([&] { return !page || !page->isLoadingShown(); });
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        gateway()->clearBehaviours();
        ECTestStore::actAsCounter(*gateway());
        // Cleared before the page is pushed, because the singleton outlives the harness reset and
        // would bring the last case's goods, customer and key along.
        ECOpenBillGoodsSingleton::clearInstance();
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        m_billing = m_harness.push(new QNBaseViewController);
    }

    void emptyCartShowsItsEmptyState()
    {
        auto *page = openCartPage();
        QVERIFY(page);
        QCOMPARE(page->windowTitle(), QStringLiteral("购物车"));
        QCOMPARE(page->tableView()->numberOfSections(), 0);
        QTRY_VERIFY(page->tableView()->isEmptyDataSetVisible());
        QVERIFY(page->tableView()->emptyDataSetView()->findChildren<QLabel *>().size() > 0);
        bool saysNoGoods = false;
        // The empty view may hold several labels, so the text is looked for in all of them instead
        // of relying on their order.
        for (QLabel *label : page->tableView()->emptyDataSetView()->findChildren<QLabel *>())
            saysNoGoods = saysNoGoods || label->text() == QStringLiteral("暂无商品");
        QVERIFY(saysNoGoods);
        // The page's own bar is show-only: no icon, pieces on its button, a tap opens nothing.
        ECOpenBillMiniShoppingCart *bar = page->cartView();
        QVERIFY(bar->isOnlyShow());
        QCOMPARE(bar->settlementBtn()->text(), QStringLiteral("结算(0)"));
        QN_TAP(bar->totalLabel());
        // That nothing happens cannot be waited for. The short wait lets the event loop run, so a
        // page pushed by the tap would be on top by the time of the check.
        QTest::qWait(50);
        QCOMPARE(nav()->topViewController(), page);
    }

    void quantitiesThroughTheStepper()
    {
        QVERIFY(add(80001, 800011, 1));
        QVERIFY(add(80003, 800031, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillShoppingCartGoodsCell *cell = lineCell(page, 80001);
        QVERIFY(cell);
        ECGoodsStepper *stepper = cell->goodsView()->stepper();
        QCOMPARE(stepper->value(), 1);
        QN_TAP(stepper->plusButton());
        // The stepper sends the new number, not the difference: from 1 piece, one tap on plus
        // sends 2.
        QTRY_COMPARE(lastLineNum(), 2);
        // The answer applied: the cart, its bar and the redrawn row agree.
        QTRY_COMPARE(cart()->availableGoodsCount, 3);
        QTRY_COMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(3)"));
        // Two pieces of 80001 at 59.90 and one of 80003 at 129.00 make 248.80.
        QTRY_COMPARE(page->cartView()->amountLabel()->text(), QStringLiteral("248.80"));
        // The cell is looked up again inside the retried condition, since the answer may have
        // redrawn the row in another cell. `cell` keeps the current one for the tap that follows.
        QTRY_VERIFY((cell = lineCell(page, 80001)) && cell->goodsView()->stepper()->textField()->text() == QStringLiteral("2"));
        QVERIFY(waitIdle(page));

        // A refused change puts the number back.
        SandboxGateway::Behaviour refuse;
        // The refusal comes in the body of the answer, as an error code with a message; the HTTP
        // status is left alone, unlike in the failing clear further down.
        refuse.errcode = QStringLiteral("50099");
        refuse.errmsg = QStringLiteral("系统繁忙");
        gateway()->setBehaviour(kPageModifyApi, refuse);
        const int asked = gateway()->count(kPageModifyApi);
        QN_TAP(cell->goodsView()->stepper()->plusButton());
        // The request is waited for before the number is checked. The text is "2" before the tap
        // as well, so checking it straight away would pass without a refusal having come in.
        QTRY_COMPARE(gateway()->count(kPageModifyApi), asked + 1);
        QVERIFY(waitIdle(page)); // the loading view goes with the refusal
        QTRY_VERIFY((cell = lineCell(page, 80001)) && cell->goodsView()->stepper()->textField()->text() == QStringLiteral("2"));
        QCOMPARE(cart()->availableGoodsCount, 3);
        QCOMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(3)"));
    }

    // An edit's answer refills the row whose line changed; a line the answer left as it was
    // keeps its row as drawn, and acts on the current cart when tapped.
    void anEditRefillsOnlyTheChangedRow()
    {
        QVERIFY(add(80001, 800011, 1));
        QVERIFY(add(80003, 800031, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillShoppingCartGoodsCell *edited = lineCell(page, 80001);
        ECOpenBillShoppingCartGoodsCell *other = lineCell(page, 80003);
        QVERIFY(edited && other);
        // The fill counts are taken before the edit. A later refill shows as a higher count even
        // when the text in the cell stays the same.
        const int otherFills = other->dataFillCount();
        const int editedFills = edited->dataFillCount();
        QN_TAP(edited->goodsView()->stepper()->plusButton());
        QTRY_COMPARE(lastLineNum(), 2);
        QTRY_VERIFY((edited = lineCell(page, 80001)) && edited->goodsView()->stepper()->textField()->text() == QStringLiteral("2"));
        QVERIFY(waitIdle(page));
        QVERIFY(edited->dataFillCount() > editedFills || edited != lineCell(page, 80001));
        // The same cell with the same count means that the untouched row was neither replaced nor
        // filled again.
        QCOMPARE(lineCell(page, 80003), other);
        QCOMPARE(other->dataFillCount(), otherFills);
        QCOMPARE(other->goodsView()->stepper()->textField()->text(), QStringLiteral("1"));

        // The kept row edits the line as the cart now holds it.
        const int asked = gateway()->count(kPageModifyApi);
        // The kept cell was drawn from the cart before the edit. Tapping it must still send its
        // own good with the next number, 80003 with 2, and the answer then brings the cart to 2 +
        // 2 = 4 pieces.
        QN_TAP(other->goodsView()->stepper()->plusButton());
        QTRY_COMPARE(gateway()->count(kPageModifyApi), asked + 1);
        const QJsonObject sent = gateway()->lastParam(kPageModifyApi).value("modifyCartNumInfo").toObject();
        QCOMPARE(sent.value("goodsId").toInteger(), 80003);
        QCOMPARE(sent.value("buyNum").toInteger(), 2);
        QTRY_COMPARE(cart()->availableGoodsCount, 4);
        QTRY_VERIFY(lineCell(page, 80003) && lineCell(page, 80003)->goodsView()->stepper()->textField()->text() == QStringLiteral("2"));
        QCOMPARE(lineCell(page, 80001)->goodsView()->stepper()->textField()->text(), QStringLiteral("2"));
    }

    // Gives 0 when the last modify request carried no line quantity, or when none was sent. Though
    // it stands among the private slots it is not run as a test, because Qt Test takes slots that
    // return void and have no parameters.
    int lastLineNum() const
    {
        return gateway()->lastParam(kPageModifyApi).value("modifyCartNumInfo").toObject().value("buyNum").toInt();
    }

    void memberPriceFromThePriceOptions()
    {
        QVERIFY(add(80003, 800031, 1));
        QVERIFY(add(80001, 800011, 1));
        auto *page = openCartPage();
        QVERIFY(page);

        // A line without price options opens nothing.
        ECOpenBillSingleGoodsCell *plain = lineCell(page, 80001)->goodsView();
        // The hidden arrow marks a line without price options. Its price label is tapped all the
        // same, to show that the tap is ignored there and that hiding the arrow is not the sole
        // guard.
        QVERIFY(!plain->downArrowIcon()->isVisible());
        QN_TAP(plain->priceLabel());
        QTest::qWait(50);
        QVERIFY(!m_harness.window()->findChild<ECModalPresentationTableViewController *>());

        ECOpenBillSingleGoodsCell *view = lineCell(page, 80003)->goodsView();
        QVERIFY(view->downArrowIcon()->isVisible());
        QN_TAP(view->downArrowIcon());
        ECModalPresentationTableViewController *pop = nullptr;
        // The pop-up hangs under the main window, not under the cart page, so it is searched for
        // from the window.
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECModalPresentationTableViewController *>()));
        QTRY_COMPARE(view->downArrowRotation(), 180.0);
        QCOMPARE(pop->tableView()->numberOfRowsInSection(0), 2);
        // The member price is the first of the two options. The list is settled before the tap, as
        // it may still be sliding in.
        QNTableViewCell *memberOption = pop->tableView()->cellForRowAtIndexPath(QNIndexPath{0, 0});
        QVERIFY(memberOption);
        QN_SETTLE(memberOption);
        QN_TAP(memberOption);
        QVERIFY(waitIdle(page));
        // Choosing the member price sends its activity id, 17, as the one activity used on the
        // line.
        QTRY_COMPARE(gateway()->lastParam(kPageModifyApi).value("useActivityInfo").toObject().value("usedActivityList").toArray(),
                     QJsonArray{17});
        QTRY_VERIFY(lineCell(page, 80003)->goodsView()->priceLabel()->text().contains(QStringLiteral("99.90")));
        // The member price of 99.90 and the other line's 59.90 make 159.80.
        QTRY_COMPARE(page->cartView()->amountLabel()->text(), QStringLiteral("159.80"));

        // Closed without a choice: nothing sent, the arrow turns back.
        view = lineCell(page, 80003)->goodsView();
        const int modifies = gateway()->count(kPageModifyApi);
        QN_TAP(view->priceLabel());
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECModalPresentationTableViewController *>()));
        QTRY_COMPARE(view->downArrowRotation(), 180.0);
        QN_SETTLE(pop->tableView());
        QN_TAP(pop, QPoint(pop->width() / 2, 20)); // the dimmed area above the list
        QTRY_VERIFY(!m_harness.window()->findChild<ECModalPresentationTableViewController *>());
        QTRY_COMPARE(view->downArrowRotation(), 0.0);
        // Gives a wrongly sent request time to reach the gateway before the count is compared.
        QTest::qWait(50);
        QCOMPARE(gateway()->count(kPageModifyApi), modifies);
    }

    // A billing shows the currency it started with on its bar, its lines and their price
    // options, even when the store picker switched the merchant's currency meanwhile.
    void billingKeepsItsCurrencyAfterThePickerChanges()
    {
        // The currency setting is shared by the whole process, and a failing QVERIFY returns at
        // once. The guard puts the setting back on that way out as well, so later cases keep their
        // currency.
        const auto restore = qScopeGuard([] { ECCurrencySetting::sharedmanager().resetForTesting(); });
        // The order matters: the first add starts the billing, so "HK$" is set before it and "$"
        // after it. Setting both signs before the add would leave the billing nothing to hold on
        // to.
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("HK$"));
        QVERIFY(add(80003, 800031, 1));
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("$"));

        auto *page = openCartPage();
        QVERIFY(page);
        QCOMPARE(page->cartView()->totalLabel()->text(), QStringLiteral("总计:HK$"));
        auto *bar = m_billing->findChild<ECOpenBillMiniShoppingCart *>();
        QVERIFY(bar);
        QCOMPARE(bar->totalLabel()->text(), QStringLiteral("总计:HK$"));

        ECOpenBillSingleGoodsCell *view = lineCell(page, 80003)->goodsView();
        // Matched together with the tags around it, because "HK$" itself ends in "$". Written this
        // way, the text has to be exactly the billing's sign.
        QVERIFY(view->priceLabel()->text().contains(QStringLiteral(">HK$</span>")));
        QN_TAP(view->downArrowIcon());
        ECModalPresentationTableViewController *pop = nullptr;
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECModalPresentationTableViewController *>()));
        QN_SETTLE(pop->tableView());
        for (int row = 0; row < pop->tableView()->numberOfRowsInSection(0); ++row) {
            auto *option = qobject_cast<ECOpenBillShoppingCartMemberPopCell *>(
                pop->tableView()->cellForRowAtIndexPath(QNIndexPath{0, row}));
            QVERIFY(option);
            QVERIFY2(option->leftTitleLabel()->text().contains(QStringLiteral(">HK$</span>")),
                     qPrintable(option->leftTitleLabel()->text()));
        }
        QN_TAP(pop, QPoint(pop->width() / 2, 20)); // the dimmed area above the list
        QTRY_VERIFY(!m_harness.window()->findChild<ECModalPresentationTableViewController *>());
    }

    void suitCountFromItsHeader()
    {
        QVERIFY(addSuit(QStringLiteral("S1")));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillShoppingCartHeaderCell *header = headerCell(page, QStringLiteral("套装"));
        QVERIFY(header);
        QCOMPARE(header->rightTitleLabel()->text(), QStringLiteral("共1套，修改数量"));
        QCOMPARE(header->arrowImageName(), QStringLiteral("ec_openmember_result_arrow"));
        // The suit's lines show "x1" instead of a stepper.
        ECOpenBillSingleGoodsCell *line = lineCell(page, 80001)->goodsView();
        // Lines of a suit cannot be changed one by one, so the stepper gives way to a fixed
        // number. The count is changed for the suit as a whole, from its header.
        QVERIFY(line->buyNumLabel()->isVisible());
        QVERIFY(!line->stepper()->isVisible());
        QCOMPARE(line->buyNumLabel()->text(), QStringLiteral("x1"));

        // The left title takes no tap; the right one opens the pop-up at the current count.
        QN_TAP(header->leftTitleLabel());
        QTest::qWait(50);
        QVERIFY(!m_harness.window()->findChild<ECOBShoppingCartModifySuitPopController *>());
        // Both titles sit in the same header cell. The left one was tapped first to show that the
        // tap belongs to the right title and not to the whole row.
        QN_TAP(header->rightTitleLabel());
        ECOBShoppingCartModifySuitPopController *pop = nullptr;
        QTRY_VERIFY((pop = m_harness.window()->findChild<ECOBShoppingCartModifySuitPopController *>()));
        QCOMPARE(pop->stepper()->value(), 1);
        QN_SETTLE(pop->stepper()->plusButton());
        QN_TAP(pop->stepper()->plusButton());
        QN_TAP(pop->confirmButton());
        QVERIFY(waitIdle(page));
        // A suit's count goes out as a modify request of type 5. The plus in the pop-up sends
        // nothing by itself; the change leaves with the confirm button.
        QTRY_COMPARE(gateway()->lastParam(kPageModifyApi).value("type").toInt(), 5);
        QTRY_VERIFY((header = headerCell(page, QStringLiteral("套装")))
                    && header->rightTitleLabel()->text() == QStringLiteral("共2套，修改数量"));
        // Two suits of two goods with one piece each make 4 pieces on the button.
        QTRY_COMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(4)"));
    }

    void swipeDeletesALine_data()
    {
        QTest::addColumn<bool>("suit");
        QTest::addColumn<bool>("confirm");
        // `confirm` has no choice to make for a plain line, which is deleted without a question.
        // It is true there because the case then expects the line to go.
        QTest::newRow("plain line: at once") << false << true;
        QTest::newRow("suit line: asked, kept") << true << false;
        QTest::newRow("suit line: asked, whole suit removed") << true << true;
    }
    void swipeDeletesALine()
    {
        QFETCH(bool, suit);
        QFETCH(bool, confirm);
        if (suit)
            QVERIFY(addSuit(QStringLiteral("S9")));
        else
            QVERIFY(add(80001, 800011, 2));
        auto *page = openCartPage();
        QVERIFY(page);
        QN_SWIPE(lineCell(page, 80001)->goodsView()->goodsTitleLabel(), QPoint(-120, 0));
        QTRY_VERIFY(page->swipeDeleteButton() && page->swipeDeleteButton()->isVisible());
        QCOMPARE(page->swipeDeleteButton()->text(), QStringLiteral("删除"));
        // A tap elsewhere on the list closes it again; a second swipe brings it back.
        QN_TAP(lineCell(page, 80001)->goodsView()->goodsTitleLabel());
        // Closing removes the button altogether, so the accessor returns null; the button is not
        // merely hidden. The second swipe has to create it again.
        QTRY_VERIFY(!page->swipeDeleteButton());
        QN_SWIPE(lineCell(page, 80001)->goodsView()->goodsTitleLabel(), QPoint(-120, 0));
        QTRY_VERIFY(page->swipeDeleteButton() && page->swipeDeleteButton()->isVisible());
        QN_TAP(page->swipeDeleteButton());
        if (suit) {
            ECAlertController *alert = nullptr;
            QTRY_VERIFY((alert = ECAlertController::lastPresented()));
            QCOMPARE(alert->titleText(), QStringLiteral("是否删除该商品？"));
            QCOMPARE(alert->message(), QStringLiteral("删除该商品后所在套装也将删除"));
            // The alert's buttons are found by tag: 1 confirms the deletion, 0 keeps the suit.
            QPushButton *button = alert->buttonWithTag(confirm ? 1 : 0);
            QN_SETTLE(button);
            QN_TAP(button);
        }
        QVERIFY(waitIdle(page));
        if (!confirm) {
            // Keeping the suit sends no request to wait for, so a fixed wait comes before the
            // check that its 2 pieces are still there.
            QTest::qWait(100);
            QCOMPARE(cart()->availableGoodsCount, 2);
            QVERIFY(lineCell(page, 80001));
            return;
        }
        // Zero in both remaining rows: the plain line takes its 2 pieces with it, and the suit
        // loses both of its goods although one was swiped.
        QTRY_COMPARE(cart()->availableGoodsCount, 0);
        // The two deletions differ in the type sent: 6 removes the whole suit, 2 a single line.
        QCOMPARE(gateway()->lastParam(kPageModifyApi).value("type").toInt(), suit ? 6 : 2);
        QTRY_VERIFY(!lineCell(page, 80001));
        QTRY_COMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(0)"));
    }

    void headersAndTheCustomerRowCannotBeSwiped()
    {
        QVERIFY(add(80001, 800011, 1));
        QVERIFY(add(80002, 800021, 1));
        // The line is made invalid in the server's cart after it was added, so the page learns of
        // it through the read made on opening.
        QVERIFY(gateway()->service<SandboxCarts>().invalidateLine(cart()->cartKey, 80002, QStringLiteral("商品已下架")));
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        customer.setNickname(QStringLiteral("林小姐"));
        // Set on the singleton directly, without a request. That is enough for the customer row,
        // which is drawn from the cart's customer.
        cart()->customerInfo = customer;
        auto *page = openCartPage();
        QVERIFY(page);
        QVERIFY(headerCell(page, QStringLiteral("失效商品")));
        QVERIFY(!cells<ECOpenBillShoppingCartClearCell>(page).isEmpty());
        QVERIFY(!cells<ECOpenBillShoppingCartCustomerCell>(page).isEmpty());
        // The invalid line is swiped as well as the header and the customer row; the delete button
        // must stay away for the three of them.
        QN_SWIPE(lineCell(page, 80002)->goodsView()->goodsTitleLabel(), QPoint(-120, 0));
        QN_SWIPE(headerCell(page, QStringLiteral("失效商品"))->leftTitleLabel(), QPoint(-120, 0));
        QN_SWIPE(cells<ECOpenBillShoppingCartCustomerCell>(page).first()->nameLabel(), QPoint(-120, 0));
        QTest::qWait(50);
        // One check after the three swipes is enough, as a button opened by one of them would make
        // it fail, unless a later swipe had closed it again.
        QVERIFY(!page->swipeDeleteButton());
    }

    // A line's row is as tall as its gift tag: measured once for its rule text, kept while an
    // edit rebuilds every row, measured again when the server sends another text.
    void taggedLineHeightFollowsItsRule()
    {
        QVERIFY(add(80003, 800031, 1)); // counts toward "衬衫满200元送赠品"
        QVERIFY(add(80001, 800011, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillShoppingCartGoodsCell *tagged = lineCell(page, 80003);
        QVERIFY(tagged && tagged->tagBtn()->isVisible());
        // One line of tag: 90, 5, at least 20, 15.
        QCOMPARE(tagged->height(), 130);
        QCOMPARE(lineCell(page, 80001)->height(), 90);
        // The starting point for the two comparisons below, taken when the rows have been measured
        // for their first display.
        const int measured = page->viewModel()->rowHeights().measureCount();

        // Another line's quantity changes: every row is rebuilt, none is measured again.
        QN_TAP(lineCell(page, 80001)->goodsView()->stepper()->plusButton());
        QVERIFY(waitIdle(page));
        // The quantity is waited for before the measure count is read. Otherwise the count could
        // be unchanged because the rows had not been rebuilt yet.
        QTRY_COMPARE(lineCell(page, 80001)->goodsView()->stepper()->textField()->text(), QStringLiteral("2"));
        QCOMPARE(page->viewModel()->rowHeights().measureCount(), measured);
        QCOMPARE(lineCell(page, 80003)->height(), 130);

        // The server's answer to the next edit carries a longer rule: that row grows to two lines.
        const QString longRule = QStringLiteral("衬衫满200元送赠品，多买多送，赠品数量有限先到先得，送完即止");
        // Builds a line with the fields this case needs. The prices are placeholders, since
        // heights and not amounts are checked here.
        auto line = [](qint64 goodsId, qint64 skuId, qint64 buyNum) {
            return QJsonObject{{"goodsId", goodsId}, {"skuId", skuId}, {"buyNum", buyNum}, {"isValid", true},
                               {"stockNum", 99}, {"salePrice", "10.00"}, {"goodsTotalAmount", "10.00"}};
        };
        QJsonObject taggedLine = line(80003, 800031, 1);
        taggedLine.insert("giftTagInfo", QJsonObject{{"activityId", 93201}, {"activityType", 32}, {"ruleContent", longRule}});
        // The made-up answer keeps the key and the track id of the running cart, so it reads as
        // the next state of the same cart. Its total of 4 is 1 piece of the tagged good and 3 of
        // the other.
        const QJsonObject data{{"cartKey", cart()->cartKey},
                               {"tradeTrackId", cart()->tradeTrackId},
                               {"totalGoodsNum", 4},
                               {"totalAmount", "40.00"},
                               {"activityGroupList", QJsonArray{QJsonObject{{"enjoyDiscountStatus", 0},
                                                                            {"goodsList", QJsonArray{taggedLine, line(80001, 800011, 3)}}}}}};
        // The fixture is returned whatever the request says, so its contents have to match the tap
        // that follows: 80001 goes from 2 to 3.
        gateway()->setFixture(kPageModifyApi, QJsonObject{{"errcode", "0"}, {"errmsg", "success"}, {"data", data}});
        QN_TAP(lineCell(page, 80001)->goodsView()->stepper()->plusButton());
        QVERIFY(waitIdle(page));
        QTRY_COMPARE(lineCell(page, 80001)->goodsView()->stepper()->textField()->text(), QStringLiteral("3"));
        // One more measurement, for the new text. The line without a tag changed its quantity too,
        // but that costs no measuring.
        QCOMPARE(page->viewModel()->rowHeights().measureCount(), measured + 1);
        tagged = lineCell(page, 80003);
        QCOMPARE(tagged->tagTitleLabel()->text(), longRule);
        QVERIFY(tagged->height() > 130);
        // QRect::bottom() lies one pixel inside the edge, at top + height - 1, hence the + 1. The
        // 15 is the space under the tag, so the row ends exactly where tag and space do.
        QCOMPARE(tagged->tagBtn()->geometry().bottom() + 1 + 15, tagged->height());
        QVERIFY(tagged->tagBtn()->height() > 20);
    }

    void invalidLinesAndTheirHeader()
    {
        QVERIFY(add(80001, 800011, 2));
        QVERIFY(add(80002, 800021, 1));
        QVERIFY(gateway()->service<SandboxCarts>().invalidateLine(cart()->cartKey, 80002, QStringLiteral("商品已下架")));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillShoppingCartHeaderCell *header = headerCell(page, QStringLiteral("失效商品"));
        QVERIFY(header);
        QCOMPARE(header->rightTitleLabel()->text(), QStringLiteral("清空失效商品"));
        // Without the arrow the right title moves to the edge, with an inset of 15; the suit's
        // header keeps its arrow.
        QVERIFY(!header->rightArrowIcon()->isVisible());
        QCOMPARE(header->rightTitleInset(), 15);
        ECOpenBillSingleGoodsCell *invalid = lineCell(page, 80002)->goodsView();
        QVERIFY(invalid->invalidText()->isVisible());
        QCOMPARE(invalid->invalidText()->text(), QStringLiteral("商品已下架"));
        QVERIFY(!invalid->stepper()->isVisible());
        // Settling is refused while invalid lines are there.
        QN_TAP(page->cartView()->settlementBtn());
        // The refusal comes from the client as an alert. It has to be closed before the next tap,
        // as it lies over the page.
        QTRY_VERIFY(QNAlertView::lastPresented());
        QCOMPARE(QNAlertView::lastPresented()->title(), QStringLiteral("购物车中存在失效商品，请先删除失效商品再进行结算"));
        QPushButton *ok = QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("知道了"));
        QN_SETTLE(ok);
        QN_TAP(ok);

        // "清空失效商品" clears them without a question.
        QN_TAP(header->rightTitleLabel());
        QVERIFY(waitIdle(page));
        QTRY_VERIFY(!headerCell(page, QStringLiteral("失效商品")));
        // The header's button sends its own entry in the modify request, and not one deletion per
        // line. The valid line must survive it, which the last check shows.
        QVERIFY(gateway()->lastParam(kPageModifyApi).contains("clearInvalidGoodsInfo"));
        QVERIFY(!lineCell(page, 80002));
        QVERIFY(lineCell(page, 80001));
    }

    void giftStripAndItsSheet()
    {
        QVERIFY(add(80003, 800031, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        ECOpenBillMiniShoppingCartExtentionView *strip = page->giftToolView();
        // The strip is filled after the page has opened, so its single activity is waited for; the
        // checks on its height follow once it is there.
        QTRY_COMPARE(strip->items().size(), 1);
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->viewHeight(), 35.0);
        // The bar grows upwards by the strip, and the list ends where the bar begins.
        QCOMPARE(page->cartView()->barHeight(), 50 + 35 + page->cartView()->bottomInset());
        QCOMPARE(page->tableView()->geometry().bottom() + 1, page->cartView()->y());
        ECOpenBillShoppingCartGiftActivitiesCell *row = nullptr;
        QTRY_VERIFY((row = qobject_cast<ECOpenBillShoppingCartGiftActivitiesCell *>(
                         strip->tableView()->cellForRowAtIndexPath(QNIndexPath{0, 0}))));
        QCOMPARE(row->leftTitleLabel()->text(), QStringLiteral("衬衫满200元送赠品"));
        QCOMPARE(row->rightTitleLabel()->text(), QStringLiteral("去凑单"));
        // The line counts toward it: its tag shows the rule, and the row grows below 90.
        ECOpenBillShoppingCartGoodsCell *line = lineCell(page, 80003);
        QVERIFY(line->tagBtn()->isVisible());
        QCOMPARE(line->tagTitleLabel()->text(), QStringLiteral("衬衫满200元送赠品"));
        QVERIFY(line->height() > 90);
        QVERIFY(lineCell(page, 80003)->tagArrowLabel()->x() >= line->tagTitleLabel()->geometry().right());

        // Not met yet: the strip row opens the collect-bills page.
        QN_TAP(row->leftTitleLabel());
        QTRY_VERIFY(qobject_cast<ECOBShoppingCartCollectBillsViewController *>(nav()->topViewController()));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        nav()->popViewControllerAnimated(false);
        // Going back makes the cart page read again, so the case waits for it to be idle before it
        // uses the rows.
        QTRY_COMPARE(nav()->topViewController(), page);
        QTRY_VERIFY(waitIdle(page));

        // A tap on the line's tag does the same.
        line = lineCell(page, 80003);
        QN_TAP(line->tagBtn());
        QTRY_VERIFY(qobject_cast<ECOBShoppingCartCollectBillsViewController *>(nav()->topViewController()));
        QTRY_VERIFY(!nav()->isTransitionRunning());
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(nav()->topViewController(), page);

        // Met: the sheet of gifts; "不赠送" withholds them.
        QN_TAP(lineCell(page, 80003)->goodsView()->stepper()->plusButton());
        QVERIFY(waitIdle(page));
        QTRY_VERIFY(!strip->items().isEmpty() && strip->items().first().meetConditions());
        // The row's text is polled together with the lookup, as the strip is rebuilt from the
        // answer and may hand out another cell.
        QTRY_VERIFY((row = qobject_cast<ECOpenBillShoppingCartGiftActivitiesCell *>(
                         strip->tableView()->cellForRowAtIndexPath(QNIndexPath{0, 0})))
                    && row->rightTitleLabel()->text() == QStringLiteral("查看赠品"));
        QN_TAP(row->rightTitleLabel());
        ECOpenBillShoppingGiftsViewController *sheet = nullptr;
        QTRY_VERIFY((sheet = m_harness.window()->findChild<ECOpenBillShoppingGiftsViewController *>()));
        QCOMPARE(sheet->sheetTitle()->text(), QStringLiteral("衬衫满200元送赠品"));
        QN_SETTLE(sheet->unGivingBtn());
        QN_TAP(sheet->unGivingBtn());
        QVERIFY(waitIdle(page));
        QTRY_VERIFY(gateway()->lastParam(kPageModifyApi).contains("sendGiftGoodsInfo"));
        // Compared as a JSON value, not through toBool(): a missing sendGiftStatus would also turn
        // into false there, while here it is undefined and the comparison fails.
        QCOMPARE(gateway()->lastParam(kPageModifyApi).value("sendGiftGoodsInfo").toObject().value("sendGiftStatus"),
                 QJsonValue(false));
        QTRY_COMPARE(cart()->giftActivityGroupList.first().sendGiftStatus, 0);
    }

    void customerRowUnbinds()
    {
        QVERIFY(add(80001, 800011, 1));
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        customer.setNickname(QStringLiteral("林小姐"));
        customer.mobileNo = QStringLiteral("13800000042");
        std::optional<bool> bound;
        // This time the customer is bound through a request, so that the server's cart knows him
        // as well when the page reads it on opening.
        cart()->updateShoppingCartWithCustomerInfo(customer, m_billing, [&](bool ok) { bound = ok; });
        // An optional counts as true once it holds a value, so this waits for the answer to come;
        // the customer row below shows that the binding worked.
        QTRY_VERIFY_WITH_TIMEOUT(bound, QNTestRunner::kPatienceMs);
        auto *page = openCartPage();
        QVERIFY(page);
        QList<ECOpenBillShoppingCartCustomerCell *> customers;
        QTRY_COMPARE((customers = cells<ECOpenBillShoppingCartCustomerCell>(page)).size(), 1);
        // The slash is part of the name label and appears because a phone number follows. The case
        // with a nickname alone expects neither slash nor number.
        QCOMPARE(customers.first()->nameLabel()->text(), QStringLiteral("林小姐 / "));
        QCOMPARE(customers.first()->phoneLabel()->text(), QStringLiteral("13800000042"));
        // The phone starts on the pixel right after the name label, so it moves with the length of
        // the name.
        QCOMPARE(customers.first()->phoneLabel()->x(), customers.first()->nameLabel()->geometry().right() + 1);
        QN_TAP(customers.first()->closeButton());
        QVERIFY(waitIdle(page));
        QTRY_COMPARE(cart()->customerWid(), 0);
        QTRY_VERIFY(cells<ECOpenBillShoppingCartCustomerCell>(page).isEmpty());
        // The change has ended and the page may read again when it reappears. Removing the
        // customer leaves the goods alone, as the next check shows.
        QVERIFY(page->isFetchLatestData());
        QVERIFY(lineCell(page, 80001));
    }

    void customerWithoutGoodsHasNoClearRow()
    {
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        customer.setNickname(QStringLiteral("林小姐"));
        // No goods and no cart key, but a customer: openCartPage() expects rows in this state, and
        // the page must not fall back to its empty view.
        cart()->customerInfo = customer;
        auto *page = openCartPage();
        QVERIFY(page);
        QCOMPARE(page->tableView()->numberOfSections(), 1);
        QCOMPARE(cells<ECOpenBillShoppingCartCustomerCell>(page).size(), 1);
        // The row for emptying the cart belongs to the goods. The customer has a close button of
        // his own, so the clear row is left out here.
        QVERIFY(cells<ECOpenBillShoppingCartClearCell>(page).isEmpty());
        QVERIFY(!page->tableView()->isEmptyDataSetVisible());
        // A nickname alone: no slash, an empty phone.
        QCOMPARE(cells<ECOpenBillShoppingCartCustomerCell>(page).first()->nameLabel()->text(), QStringLiteral("林小姐"));
        QVERIFY(cells<ECOpenBillShoppingCartCustomerCell>(page).first()->phoneLabel()->text().isEmpty());
    }

    void clearRowAsksFirst_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("serverFails");
        QTest::newRow("cancel keeps everything") << QStringLiteral("取消") << false;
        QTest::newRow("confirm empties and leaves") << QStringLiteral("确定") << false;
        // Shares the "确定" answer with the row before it; `serverFails` is what makes the two end
        // differently.
        QTest::newRow("failed clear stays") << QStringLiteral("确定") << true;
    }
    void clearRowAsksFirst()
    {
        QFETCH(QString, answer);
        QFETCH(bool, serverFails);
        QVERIFY(add(80001, 800011, 2));
        auto *page = openCartPage();
        QVERIFY(page);
        QPointer<ECOpenBillShoppingCartViewController> guard(page);
        ECOpenBillShoppingCartClearCell *clear = cells<ECOpenBillShoppingCartClearCell>(page).value(0);
        QVERIFY(clear);
        QCOMPARE(clear->clearLabel()->text(), QStringLiteral("清空商品"));
        // The margin beside the pill asks nothing.
        QN_TAP(clear, QPoint(clear->width() - 4, clear->height() / 2));
        QTest::qWait(50);
        QVERIFY(!QNAlertView::lastPresented());
        if (serverFails) {
            SandboxGateway::Behaviour refuse;
            // Set before the tap, so that the clear request itself meets the failure.
            refuse.httpStatus = 500;
            gateway()->setBehaviour(kPageClearApi, refuse);
        }
        QN_TAP(clear->clearLabel());
        QNAlertController *alert = nullptr;
        QTRY_VERIFY((alert = QNAlertView::lastPresented()));
        QCOMPARE(alert->message(), QStringLiteral("是否清空商品及客户信息？"));
        QPushButton *button = alert->buttonWithTitle(answer);
        QN_SETTLE(button);
        QN_TAP(button);
        if (answer == QStringLiteral("取消")) {
            QTest::qWait(100);
            // Cancelling must stop the request before it is sent, not merely keep the page, so the
            // clear route is checked to have been asked 0 times.
            QCOMPARE(gateway()->count(kPageClearApi), 0);
            QCOMPARE(nav()->topViewController(), page);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(gateway()->count(kPageClearApi), 1, QNTestRunner::kPatienceMs);
        if (serverFails) {
            QVERIFY(waitIdle(page));
            QTest::qWait(100);
            // After a failed clear the page must still exist. The guard is checked first, because
            // the lines below use the raw pointer.
            QVERIFY(guard);
            QCOMPARE(nav()->topViewController(), page);
            QVERIFY(lineCell(page, 80001));
            return;
        }
        // On success the page leaves the stack and may be deleted. The guard is tested first, and
        // the raw pointer is compared without being followed.
        QTRY_VERIFY_WITH_TIMEOUT(!guard || nav()->topViewController() != page, QNTestRunner::kPatienceMs);
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(m_billing));
        QCOMPARE(cart()->availableGoodsCount, 0);
        QCOMPARE(cart()->customerWid(), 0);
    }

    void settlingFromTheCartPageLeavesItOffTheStack()
    {
        QVERIFY(add(80001, 800011, 2));
        auto *page = openCartPage();
        QVERIFY(page);
        QPointer<ECOpenBillShoppingCartViewController> guard(page);
        // The two pages under the cart page, which must be the same afterwards. The stack is 3
        // deep before and after: the settlement page takes the cart page's place, and 4 would mean
        // that the cart page was left in between.
        const QList<QWidget *> below = nav()->viewControllers().mid(0, 2);
        QCOMPARE(page->cartView()->settlementBtn()->text(), QStringLiteral("结算(2)"));
        QN_TAP(page->cartView()->settlementBtn());
        // The class is checked by name through the meta-object, which also accepts a subclass.
        QTRY_VERIFY_WITH_TIMEOUT(nav()->topViewController()
                                     && nav()->topViewController()->inherits("ECOpenBillSettlementViewController"), QNTestRunner::kPatienceMs);
        QTRY_VERIFY(!nav()->isTransitionRunning());
        QTRY_COMPARE(nav()->viewControllers().size(), 3);
        QCOMPARE(nav()->viewControllers().mid(0, 2), below);
        // Off the stack is not enough: the page must be deleted too, which the guarded pointer
        // shows by turning null.
        QTRY_VERIFY(!guard);
    }

    void customerFromAnotherPageWhileTheCartReReads()
    {
        QVERIFY(add(80001, 800011, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        const QString readApi = QStringLiteral("ZODud.billing.getOfflineUserCart");
        // A page above the cart page (the membership flow) binds the new member to the cart.
        auto *above = m_harness.push(new QNBaseViewController);
        SandboxGateway::Behaviour held;
        // The next read is held at the gateway until release() is called, and `times` limits this
        // to one request. That gives the case a fixed moment at which the change is still running.
        held.hold = true;
        held.times = 1;
        gateway()->setBehaviour(readApi, held);
        const int reads = gateway()->count(readApi);
        ECSettlementSelectCustomerModel member;
        member.wid = 77;
        member.setNickname(QStringLiteral("新会员"));
        // The callback is addressed by class name and starts from the page on top, so the cart
        // page receives it while it is covered. The `type` text tells it what the map contains.
        UIResponder_Callback::performOperationWithCallbackControllers(
            above, {QStringLiteral("ECOpenBillShoppingCartViewController")},
            {{QStringLiteral("type"), QStringLiteral("updateInfoFromOpenMember")},
             {QStringLiteral("customer"), QVariant::fromValue(member)}});
        // While the customer change runs, the flag is off, which keeps the page from reading when
        // it reappears.
        QVERIFY(!page->isFetchLatestData());
        // Returning while the change runs does not re-read on top of it.
        QTRY_COMPARE(gateway()->heldCount(readApi), 1);
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(nav()->topViewController(), page);
        gateway()->release(readApi);
        QTRY_VERIFY_WITH_TIMEOUT(page->isFetchLatestData(), QNTestRunner::kPatienceMs);
        QTRY_COMPARE(cells<ECOpenBillShoppingCartCustomerCell>(page).size(), 1);
        QCOMPARE(cells<ECOpenBillShoppingCartCustomerCell>(page).first()->nameLabel()->text(), QStringLiteral("新会员"));
        // The customer is sent with the read itself, so a single request both binds him and brings
        // the new cart.
        QCOMPARE(gateway()->lastParam(readApi).value("ecBizWid").toInteger(), 77);
        QTest::qWait(100);
        // Exactly one read in total. A read started by the return would make it 2, and its answer
        // could cross with that of the change.
        QCOMPARE(gateway()->count(readApi), reads + 1);
    }

    void heldCartShownWhenNoReReadIsPossible()
    {
        // Without a cart key nothing is re-read: the page shows what the service holds, and a
        // suit header of an unknown kind takes no room.
        const QJsonObject rule{{"activityType", 13}, {"subActivityType", 1399}, {"ruleContent", QStringLiteral("另一种套装")}};
        const QJsonObject answer{
            {"activityGroupList",
             QJsonArray{QJsonObject{{"enjoyDiscountStatus", 2},
                                    {"activityRule", rule},
                                    {"goodsList", QJsonArray{QJsonObject{{"goodsId", 80001}, {"isValid", true},
                                                                         {"buyNum", 1}, {"title", "经典白T恤"}}}}}}},
            {"totalGoodsNum", 1}};
        // The model is put into the singleton directly, without a cart key. The page is then
        // pushed by hand, not through the mini cart, since no first read is expected.
        cart()->shpppingCartModel = ECOpenBillShoppingCartResponseModel::fromJson(answer);
        auto *page = m_harness.push(new ECOpenBillShoppingCartViewController);
        QTRY_COMPARE(page->tableView()->numberOfSections(), 2);
        // The header row still exists for the table, so the line stays at row 1; it is the height
        // of 0 that hides the header. The line below it keeps its usual 90.
        QCOMPARE(page->tableView()->numberOfRowsInSection(0), 2);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath(QNIndexPath{0, 0}).height(), 0.0);
        QCOMPARE(page->tableView()->rectForRowAtIndexPath(QNIndexPath{0, 1}).height(), 90.0);
        QVERIFY(lineCell(page, 80001));
        // The count of 0 shows that the rows came from the held model and not from an answer.
        QCOMPARE(gateway()->count(QStringLiteral("ZODud.billing.getOfflineUserCart")), 0);
    }

    void customerChosenInThePicker()
    {
        QVERIFY(add(80001, 800011, 1));
        ECSettlementSelectCustomerModel current;
        current.wid = 41;
        cart()->customerInfo = current;
        auto *page = openCartPage();
        QVERIFY(page);
        // The customer module's picker as the mediator is asked for it; the module is not part of
        // this runner, so the app answers with the missing page, and the test answers as the
        // picker would through the block it was handed.
        QVariantMap handed;
        CTMediator::sharedInstance()->setCallObserver([&handed](const QString &target, const QString &action,
                                                                const QVariantMap &params, bool) {
            // The mediator is also asked for other things, so the parameters are kept for this
            // target and action alone.
            if (target == QLatin1String("VAVIrezorir_Customer") && action == QLatin1String("SelectCustomer"))
                handed = params;
        });
        QWidget *button = page->selectCustomerButton();
        QVERIFY(button);
        QN_TAP(button);
        // The observer captures the local map by reference while the mediator lives on, so it is
        // removed as soon as the tap is done.
        CTMediator::sharedInstance()->setCallObserver({});
        QTRY_VERIFY(!nav()->isTransitionRunning());
        // Takes away whatever the tap pushed. The second condition ends the loop if the cart page
        // itself is no longer on the stack.
        while (nav()->topViewController() != page && nav()->viewControllers().contains(page))
            nav()->popViewControllerAnimated(false);
        QNSVP::dismissAll();
        QCOMPARE(handed.value("viewModel.selectedCustomer").value<ECSettlementSelectCustomerModel>().wid, 41);
        // QVariant hands the block out for the exact type it was stored with. With another
        // signature the result would be an empty function, which the next line catches.
        const auto chosen = handed.value("didSelectGuideBlock").value<ECCartPagePickerBlock>();
        QVERIFY(chosen);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 88;
        customer.setNickname(QStringLiteral("王先生"));
        chosen(QVariant::fromValue(customer), QVariant(), 0);
        QVERIFY(waitIdle(page));
        QTRY_VERIFY_WITH_TIMEOUT(cells<ECOpenBillShoppingCartCustomerCell>(page).size() == 1
                                     && cells<ECOpenBillShoppingCartCustomerCell>(page).first()->nameLabel()->text()
                                            == QStringLiteral("王先生"), QNTestRunner::kPatienceMs);
        QCOMPARE(cart()->customerWid(), 88);
        // The chosen customer reaches the server with the cart read, and the singleton holds the
        // same id, 88.
        QCOMPARE(gateway()->lastParam(QStringLiteral("ZODud.billing.getOfflineUserCart")).value("ecBizWid").toInteger(), 88);
        // An answer for a page that is gone changes nothing.
        QPointer<ECOpenBillShoppingCartViewController> guard(page);
        nav()->popViewControllerAnimated(false);
        QTRY_VERIFY(!guard);
        // The block is called after its page was deleted, with no customer in it. It must neither
        // touch the page nor unbind customer 88.
        chosen(QVariant(), QVariant(), 0);
        QTest::qWait(50);
        QCOMPARE(cart()->customerWid(), 88);
    }

    void customerPickerMissingShowsTheFallbackPage()
    {
        // Without the customer module the tap is answered by the fallback page, not silence.
        QNMediatorRegistration::registerMediatorModule();
        QNClassRegistry::instance().unregisterClass(QStringLiteral("Target_VAVIrezorir_Customer"));
        auto *page = openCartPage();
        QVERIFY(page);
        QWidget *button = page->selectCustomerButton();
        QVERIFY(button);
        QN_TAP(button);
        QTRY_VERIFY(qobject_cast<CTMediatorFallbackPage *>(nav()->topViewController()));
        auto *fallback = qobject_cast<CTMediatorFallbackPage *>(nav()->topViewController());
        QTRY_VERIFY(fallback->isVisible() && fallback->label()->isVisible());
        QCOMPARE(fallback->label()->text(), QStringLiteral("APP检测到异常，启动安全模式，无法进入主页面，请稍后再试"));
        // Going back returns to the cart as it was.
        QTRY_VERIFY(!nav()->isTransitionRunning());
        // Copied once, because both iterators of the count must come from the same list. The count
        // shows that one tap pushed one fallback page and not several.
        const QList<QWidget *> stack = nav()->viewControllers();
        QCOMPARE(std::count_if(stack.cbegin(), stack.cend(),
                               [](QWidget *p) { return qobject_cast<CTMediatorFallbackPage *>(p) != nullptr; }),
                 1);
        nav()->popViewControllerAnimated(false);
        QTRY_COMPARE(nav()->topViewController(), static_cast<QWidget *>(page));
    }

    void reReadsOnReturning()
    {
        QVERIFY(add(80001, 800011, 1));
        auto *page = openCartPage();
        QVERIFY(page);
        // Another device (or page) changes the cart meanwhile; returning to the page shows it.
        auto *other = m_harness.push(new QNBaseViewController);
        // Added through the singleton while the cart page is covered, so its table still shows the
        // old rows until it reads again.
        QVERIFY(add(80002, 800021, 1));
        const int reads = gateway()->count(QStringLiteral("ZODud.billing.getOfflineUserCart"));
        nav()->popViewControllerAnimated(false);
        Q_UNUSED(other);
        // More than before is enough here. The number of reads is not the point; the line of 80002
        // must show up after the return.
        QTRY_VERIFY_WITH_TIMEOUT(gateway()->count(QStringLiteral("ZODud.billing.getOfflineUserCart")) > reads, QNTestRunner::kPatienceMs);
        QTRY_VERIFY(lineCell(page, 80002));
    }
};

QN_TEST_MAIN(tst_ECOpenBillCartPage)
#include "tst_ECOpenBillCartPage.moc"
