// The billing cart service: the common cart parameters, what a cart answer leaves in the session
// (counts with invalid pieces, lines, customer dropped when the server's buyer differs, the
// server's message), the quantity gate with its limits and the once-per-pair oversold question,
// the session's end (also through the transaction router), and the sandbox gateway refusing
// cart requests of another store or a store without the billing right.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "CTMediator.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMiniShoppingCart.h"
#include "QNBadgeView.h"
#include "PZAnimationClock.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNBaseViewController.h"
#include "QNNotificationCenter.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// Both members at their initial values mean that neither callback had run when gate() returned, so
// a question left unanswered looks different from a pass and from a refusal.
struct ECCartGateOutcome
{
    // Optional, so that a passed quantity of 0 stays distinct from no pass.
    std::optional<qint64> passed;
    // A counter instead of a flag: a gate that refused twice would give 2 and fail the comparison
    // with 1.
    int failures = 0;
};

// Builds one cart line in the server's JSON form. isValid is true even for the lines that tests
// place under invalidGoodsList, so in these tests the list a line stands in makes it invalid, not
// this flag.
QJsonObject ecCartLine(qint64 goodsId, qint64 skuId, qint64 buyNum, qint64 stockNum)
{
    return {{"goodsId", goodsId}, {"skuId", skuId}, {"buyNum", buyNum}, {"stockNum", stockNum}, {"isValid", true}};
}
} // namespace

// The cart service is one shared object for the whole process, so the cases would see each other's
// cart without the reset in init(). Cases either feed answers directly to the service through
// storeAnswer(), or send real requests through the harness's sandbox gateway.
class tst_ECOpenBillGoodsSingleton : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir, so it is destroyed before the directory it was started with.
    QNPageHarness m_harness;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Hands the answer straight to the service's response handler, with no request and no gateway.
    // The session can therefore be checked on the next line; only the toast and the mini cart's
    // display are waited for.
    static void storeAnswer(const QJsonObject &data)
    {
        PZNetworkResponseModel response;
        response.data = data;
        ECOpenBillGoodsSingleton::shareInstance()->handleShoppingCartResponse(response);
    }

    // The gate's outcome; the oversold question, when it comes, is answered with `confirm`.
    ECCartGateOutcome gate(qint64 goodsId, qint64 skuId, qint64 buyNum, qint64 maxStock, bool isFromAdd,
                           std::optional<bool> confirm = std::nullopt)
    {
        ECCartGateOutcome outcome;
        auto *page = m_harness.push(new QNBaseViewController);
        // Without a question the callbacks run inside this call and outcome is filled at once.
        // With a question they run only after the tap on its button, which is why the code below
        // waits before it returns the copy.
        ECOpenBillGoodsSingleton::shareInstance()->checkGoodsAvailableNumWithGoodsId(
            goodsId, skuId, buyNum, maxStock, isFromAdd, page, [&](qint64 n) { outcome.passed = n; },
            [&] { ++outcome.failures; });
        // Without confirm nobody looks for a question. If one came up all the same, outcome would
        // return with no pass and no failure, and the caller's comparison would fail; this is how
        // a test proves that nothing was asked.
        if (confirm) {
            QNAlertController *alert = QNAlertView::lastPresented();
            // The title tells the oversold question from another alert that was presented last. On
            // a mismatch the untouched outcome goes back, so the caller fails on its own
            // comparison.
            if (!alert || alert->title() != QStringLiteral("该商品已超出可售数量，是否继续添加？")) {
                qWarning() << "no oversold question";
                return outcome;
            }
            QPushButton *button = alert->buttonWithTitle(*confirm ? QStringLiteral("确定") : QStringLiteral("取消"));
            if (!QNTestInput::settle(button) || !QNTestInput::tap(button))
                return outcome;
            // Either callback ends the wait. The optional is tested for presence, so a pass of 0
            // would end it too.
            if (!QNTestRunner::waitFor([&] { return outcome.passed || outcome.failures; }))
                qWarning() << "no outcome after the oversold answer";
        }
        return outcome;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // The harness must be up before gateway() is dereferenced below. If this check fails, Qt
        // Test runs none of the cases.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        // The router call in the oversold case addresses this module's clearInstance action.
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    // Runs before each case and also before each row of quantityGate, so every row starts with an
    // empty cart.
    void init()
    {
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        // A case may have switched to store 7002 or 7003, so the identity is set back here.
        ECTestStore::actAsStore();
        ECOpenBillGoodsSingleton::clearInstance();
        // Toasts can appear a little after the call that caused them. The event loop runs briefly
        // first, so a late one from the previous case is dismissed here and not mistaken for one
        // of the next case.
        QTest::qWait(10);
        QNSVP::dismissAll();
    }

    void freshSessionAndCommonParameters()
    {
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        QCOMPARE(cart->sumPrice, 0.0);
        QCOMPARE(cart->selectedGoodsSumCount, 0);
        QCOMPARE(cart->availableGoodsCount, 0);
        QCOMPARE(ECOpenBillGoodsSingleton::getBizLineType(), QStringLiteral("6"));
        QVariantMap params = cart->baseShoppingCartRequestParams();
        // toInt() accepts a number as well as a numeric string, so these checks pin the values
        // sent and not their type.
        QCOMPARE(params.value(QStringLiteral("sceneSource")).toInt(), 2);
        QCOMPARE(params.value(QStringLiteral("bizLineType")).toInt(), 6);
        QCOMPARE(params.value(QStringLiteral("channelType")).toInt(), 9);
        QCOMPARE(params.value(QStringLiteral("operationSource")).toInt(), 3);
        QVERIFY(params.contains(QStringLiteral("appVersion")));
        // Without a cart or customer the keys are left out altogether, not sent empty or as 0.
        QVERIFY(!params.contains(QStringLiteral("cartKey")));
        QVERIFY(!params.contains(QStringLiteral("ecBizWid")));
        cart->cartKey = QStringLiteral("  \n");
        cart->tradeTrackId = QStringLiteral("T1");
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        cart->customerInfo = customer;
        // The map is a snapshot, so it has to be built again to show the key, track id and
        // customer set since.
        params = cart->baseShoppingCartRequestParams();
        QVERIFY(!params.contains(QStringLiteral("cartKey"))); // blanks are no key
        QCOMPARE(params.value(QStringLiteral("tradeTrackId")).toString(), QStringLiteral("T1"));
        QCOMPARE(params.value(QStringLiteral("ecBizWid")).toLongLong(), 42);

        // An activity id of 0 and a negative type add nothing. Comparing the whole map also shows
        // that no empty itemId slipped in.
        const QVariantMap wrapped = ECOpenBillGoodsSingleton::wrapperParamDict({{QStringLiteral("a"), 1}}, 0, -3);
        QCOMPARE(wrapped, QVariantMap({{QStringLiteral("a"), 1}}));
        const QVariantMap withActivity = ECOpenBillGoodsSingleton::wrapperParamDict({}, 7, 13, QStringLiteral("I1"));
        QCOMPARE(withActivity.value(QStringLiteral("activityId")).toLongLong(), 7);
        QCOMPARE(withActivity.value(QStringLiteral("activityType")).toLongLong(), 13);
        QCOMPARE(withActivity.value(QStringLiteral("itemId")).toString(), QStringLiteral("I1"));
    }

    void cartAnswerReplacesTheSession()
    {
        int notices = 0;
        QObject context;
        // Counts the change notices: each of the two answers below must post exactly one, so 1 and
        // then 2 are expected.
        QNNotificationCenter::defaultCenter().addObserver(&context, QStringLiteral("goodsModifyNotification"),
                                                         [&](const QNNotification &) { ++notices; });
        ECSettlementSelectCustomerModel customer;
        customer.wid = 42;
        ECOpenBillGoodsSingleton::shareInstance()->customerInfo = customer;
        // The lines of both groups end up in one list in group order, so goods 2 from the second
        // group is at index 1. The line with 4 pieces is under invalidGoodsList and must stay out
        // of that list.
        storeAnswer({{"activityGroupList",
                      QJsonArray{QJsonObject{{"goodsList", QJsonArray{ecCartLine(1, 11, 2, 10)}}},
                                 QJsonObject{{"goodsList", QJsonArray{ecCartLine(2, 21, 3, 10)}}}}},
                     {"invalidGoodsList", QJsonArray{ecCartLine(3, 31, 4, 0)}},
                     {"totalGoodsNum", 5},
                     {"totalAmount", "88.80"},
                     {"cartKey", "CART9"},
                     {"tradeTrackId", "TRACK9"},
                     {"buyerInfo", QJsonObject{{"wid", 42}}},
                     {"businessInfo", "已为您合并购物车"}});
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        // The available count is the server's totalGoodsNum, 5. The selected count adds the
        // invalid pieces: 5 + 4 = 9.
        QCOMPARE(cart->availableGoodsCount, 5);
        QCOMPARE(cart->selectedGoodsSumCount, 9);
        // The amount came as the string "88.80" and is held as a number.
        QCOMPARE(cart->sumPrice, 88.8);
        QCOMPARE(cart->selectedGoodsList.size(), 2);
        QCOMPARE(cart->selectedGoodsList.at(1).goodsId, 2);
        QCOMPARE(cart->cartKey, QStringLiteral("CART9"));
        QVERIFY(cart->customerInfo.has_value()); // the same buyer stays
        QCOMPARE(notices, 1);
        QTRY_VERIFY(QNSVP::isShowing());
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("已为您合并购物车"));
        QVERIFY(QNSVP::currentOffsetY() > 0); // below the centre

        // An answer with another buyer, or none, drops the customer; nothing of the old answer stays.
        storeAnswer({{"totalGoodsNum", 0}, {"buyerInfo", QJsonObject{{"wid", 43}}}});
        // The session had buyer 42 and this answer names 43. The pointer taken earlier is still
        // good, because an answer changes the shared object in place and does not replace it.
        QVERIFY(!cart->customerInfo.has_value());
        QCOMPARE(cart->selectedGoodsSumCount, 0);
        QVERIFY(cart->selectedGoodsList.isEmpty());
        QVERIFY(cart->cartKey.isEmpty());
        QCOMPARE(notices, 2);
    }

    void quantityGate_data()
    {
        QTest::addColumn<bool>("allowOversold");
        QTest::addColumn<qint64>("inCart");
        // Stock carried by the line already in the cart. It has no effect when inCart is 0, since
        // no line is stored then.
        QTest::addColumn<qint64>("lineStock");
        QTest::addColumn<qint64>("buyNum");
        QTest::addColumn<qint64>("maxStock");
        QTest::addColumn<bool>("isFromAdd");
        QTest::addColumn<qint64>("passed"); // -1: refused
        QTest::addColumn<QString>("toast");
        // 99990 + 10 = 100000 is over the limit of 99999. The line's stock of 200000 is ample and
        // overselling is allowed, so only the limit can refuse here.
        QTest::newRow("limit reached") << true << qint64(99990) << qint64(200000) << qint64(10) << qint64(0) << true
                                       << qint64(-1) << "最多可添加99999件";
        // 99990 + 9 = 99999 is still allowed, in full and without a toast.
        QTest::newRow("limit exactly") << true << qint64(99990) << qint64(200000) << qint64(9) << qint64(0) << true
                                       << qint64(9) << "";
        // The line has stock 5 and 3 are in the cart, so 5 - 3 = 2 of the wanted 4 pass, with a
        // toast. The maxStock of 100 does not count, because the stock of the line in the cart
        // takes precedence.
        QTest::newRow("remainder added") << false << qint64(3) << qint64(5) << qint64(4) << qint64(100) << true
                                         << qint64(2) << "超出库存，不能购买";
        // 5 - 5 leaves nothing to add, so this is a refusal and not a pass of 0.
        QTest::newRow("nothing remains") << false << qint64(5) << qint64(5) << qint64(1) << qint64(100) << true
                                         << qint64(-1) << "超出库存，不能购买";
        // 1 + 4 = 5 just fits the line's stock, although maxStock is 0.
        QTest::newRow("in stock") << false << qint64(1) << qint64(5) << qint64(4) << qint64(0) << true << qint64(4) << "";
        // Here the quantity is set, not added, and no line is in the cart, so maxStock is the
        // bound: 8 is cut to 5.
        QTest::newRow("line changed beyond stock") << false << qint64(0) << qint64(0) << qint64(8) << qint64(5) << false
                                                   << qint64(5) << "超出库存，不能购买";
        // A negative quantity is refused silently, before the used-up stock could lead to a toast.
        QTest::newRow("negative quantity") << false << qint64(5) << qint64(5) << qint64(-1) << qint64(0) << true
                                           << qint64(-1) << "";
    }
    void quantityGate()
    {
        QFETCH(bool, allowOversold);
        QFETCH(qint64, inCart);
        QFETCH(qint64, lineStock);
        QFETCH(qint64, buyNum);
        QFETCH(qint64, maxStock);
        QFETCH(bool, isFromAdd);
        QFETCH(qint64, passed);
        QFETCH(QString, toast);
        if (inCart > 0)
            storeAnswer({{"activityGroupList",
                          QJsonArray{QJsonObject{{"goodsList", QJsonArray{ecCartLine(9, 91, inCart, lineStock)}}}}},
                         {"totalGoodsNum", inCart}});
        ECOpenBillGoodsSingleton::shareInstance()->isAllowOversold = allowOversold;
        const ECCartGateOutcome outcome = gate(9, 91, buyNum, maxStock, isFromAdd);
        // Both members are checked in each branch, so a gate that ran both callbacks would fail.
        if (passed == -1) {
            QCOMPARE(outcome.failures, 1);
            QVERIFY(!outcome.passed);
        } else {
            QCOMPARE(outcome.failures, 0);
            // No row expects -999, so a missing pass cannot match by accident.
            QCOMPARE(outcome.passed.value_or(-999), passed);
        }
        if (toast.isEmpty()) {
            // Gives a late toast time to show up before its absence is asserted.
            QTest::qWait(10);
            QVERIFY(!QNSVP::isShowing());
        } else {
            QTRY_VERIFY(QNSVP::isShowing());
            QCOMPARE(QNSVP::lastMessage(), toast);
        }
    }

    void oversoldQuestionOncePerPairUntilTheSessionEnds()
    {
        ECOpenBillGoodsSingleton::shareInstance()->isAllowOversold = true;
        // Refused: asked again next time.
        ECCartGateOutcome outcome = gate(7, 71, 3, 2, true, false);
        // Three wanted with a stock of 2 brings up the question. Cancelling counts as one refusal
        // and is not remembered.
        QCOMPARE(outcome.failures, 1);
        outcome = gate(7, 71, 3, 2, true, true);
        QCOMPARE(outcome.passed.value_or(-1), 3);
        // Confirmed: no question for the pair, also after the cart was emptied.
        ECOpenBillGoodsSingleton::clearShoppingWithoutCustomer();
        // Set again so that the next gate depends only on the remembered pair, whatever clearing
        // does to this flag.
        ECOpenBillGoodsSingleton::shareInstance()->isAllowOversold = true;
        // Passed inside the call: nothing was asked.
        outcome = gate(7, 71, 5, 2, true);
        // The pair was confirmed for 3 pieces and now passes for 5: the memory goes by goods and
        // SKU, not by quantity.
        QCOMPARE(outcome.passed.value_or(-1), 5);
        // Another SKU of the goods is asked about.
        outcome = gate(7, 72, 5, 2, true, true);
        QCOMPARE(outcome.passed.value_or(-1), 5);

        // The router's clearInstance ends the session: a new object, no memory, no customer.
        ECOpenBillGoodsSingleton *old = ECOpenBillGoodsSingleton::shareInstance();
        // Becomes null when the object is destroyed. Comparing addresses would prove less, as a
        // new object may get the old one's address.
        QPointer<ECOpenBillGoodsSingleton> guard(old);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 5;
        old->customerInfo = customer;
        old->confirmOrderKey = QStringLiteral("K");
        CTMediator::sharedInstance()->performTarget(QStringLiteral("VAVIrezorir_Transaction"),
                                                    QStringLiteral("clearInstance"), {}, false);
        // Checked without running the event loop, so clearInstance must destroy the old object at
        // once and not leave it for later deletion.
        QVERIFY(!guard);
        ECOpenBillGoodsSingleton *fresh = ECOpenBillGoodsSingleton::shareInstance();
        QVERIFY(fresh->recordConfirmOversoldGoods.isEmpty());
        QVERIFY(!fresh->customerInfo);
        QVERIFY(fresh->confirmOrderKey.isEmpty());
        fresh->isAllowOversold = true;
        // The pair confirmed earlier is asked about again in the new session.
        outcome = gate(7, 71, 5, 2, true, false);
        QCOMPARE(outcome.failures, 1);
    }

    void miniCartFollowsTheCart()
    {
        auto *page = m_harness.push(new QNBaseViewController);
        ECOpenBillMiniShoppingCart *bar = ECOpenBillMiniShoppingCart::addInstanceToViewController(page);
        // The guard against repeated taps is static and outlives a bar, so a tap from before could
        // swallow the first one here.
        ECOpenBillMiniShoppingCart::resetSettleDebounce();
        // QRect::bottom() is top + height - 1, so height() - 1 means the bar lies flush with the
        // page's lower edge.
        QCOMPARE(bar->geometry().bottom(), page->height() - 1);
        QCOMPARE(bar->totalLabel()->text(), QStringLiteral("总计:￥"));
        QCOMPARE(bar->amountLabel()->text(), QStringLiteral("0.00"));
        QVERIFY(!bar->badgeView()->isVisible());
        // An empty cart answers the settle tap with a toast.
        QN_TAP(bar->settlementBtn());
        QTRY_COMPARE(QNSVP::lastMessage(), QStringLiteral("请先添加商品"));

        storeAnswer({{"activityGroupList", QJsonArray{QJsonObject{{"goodsList", QJsonArray{ecCartLine(1, 11, 1000, 2000)}}}}},
                     {"totalGoodsNum", 1000},
                     {"totalAmount", 0.125}});
        // 1000 is the first count shown as "999+"; 999, tested below, is the last one written out.
        QTRY_COMPARE(bar->badgeView()->shownText(), QStringLiteral("999+"));
        // 0.125 is exact in binary, so it lies right between 0.12 and 0.13 and pins how the label
        // treats a tie.
        QCOMPARE(bar->amountLabel()->text(), QStringLiteral("0.12"));
        storeAnswer({{"activityGroupList", QJsonArray{QJsonObject{{"goodsList", QJsonArray{ecCartLine(1, 11, 999, 2000)}}}}},
                     {"totalGoodsNum", 999}});
        QTRY_COMPARE(bar->badgeView()->shownText(), QStringLiteral("999"));

        // Only invalid pieces: the invalid-goods alert, not the empty-cart toast.
        storeAnswer({{"invalidGoodsList", QJsonArray{ecCartLine(3, 31, 2, 0)}}, {"totalGoodsNum", 0}});
        // The badge follows the available count, 0 here, and ignores the 2 invalid pieces.
        QTRY_VERIFY(!bar->badgeView()->isVisible());
        QTest::qWait(600); // past the half-second guard
        QN_TAP(bar->settlementBtn());
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->title(), QStringLiteral("购物车中存在失效商品，请先删除失效商品再进行结算"));
        QVERIFY(alert->buttonWithTitle(QStringLiteral("知道了")));
        QN_SETTLE(alert->buttonWithTitle(QStringLiteral("知道了")));
        QN_TAP(alert->buttonWithTitle(QStringLiteral("知道了")));
        // A second tap within half a second is not taken.
        ECOpenBillGoodsSingleton::clearShoppingWithoutCustomer();
        QTest::qWait(10);
        QNSVP::dismissAll();
        // The settle tap that raised the alert also started the guard, so it must run out before
        // the next tap can count.
        QTest::qWait(600);
        QN_TAP(bar->settlementBtn());
        QTRY_VERIFY(QNSVP::isShowing());
        QTest::qWait(10);
        // The first toast must be gone, or it would be taken for an answer to the second tap. Only
        // short waits lie between the two taps, to stay inside the half second.
        QNSVP::dismissAll();
        QN_TAP(bar->settlementBtn());
        QTest::qWait(50);
        QVERIFY(!QNSVP::isShowing());
    }

    void gatewayKeepsCartsToTheirStore()
    {
        auto *page = m_harness.push(new QNBaseViewController);
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        std::optional<qint64> added;
        // Counts refusals over the whole case and is never reset, so the waits below expect 1, 2
        // and 3 in turn.
        int failed = 0;
        cart->addGoodsToShoppingCartWithGoodsId(80001, 800011, 2, 120, 0, 0, page, [&](qint64 n) { added = n; },
                                                [&] { ++failed; });
        // Either callback ends the wait, so a refusal shows up at once in the next comparison
        // instead of as a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(added || failed, QNTestRunner::kPatienceMs);
        QCOMPARE(added.value_or(-1), 2);
        const QString key = cart->cartKey;
        // Read from the sandbox's own cart, not from the session, to prove that the server stored
        // the pieces.
        QCOMPARE(gateway()->service<SandboxCarts>().cart(key).value(QStringLiteral("totalGoodsNum")).toInt(), 2);

        // The same cart key sent by another store is no cart of it.
        ECTestStore::actAsStoreOf(QStringLiteral("7002"));
        added.reset();
        cart->addGoodsToShoppingCartWithGoodsId(80001, 800011, 1, 120, 0, 0, page, [&](qint64 n) { added = n; },
                                                [&] { ++failed; });
        QTRY_COMPARE_WITH_TIMEOUT(failed, 1, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->service<SandboxCarts>().cart(key).value(QStringLiteral("totalGoodsNum")).toInt(), 2);
        QCOMPARE(cart->availableGoodsCount, 2); // a refusal leaves the session as it was

        // A store without the billing right is refused everything.
        ECTestStore::actAsStoreOf(QStringLiteral("7003"));
        // With no key sent, the refusal can only be due to the store itself and not to another
        // store's cart.
        cart->cartKey.clear();
        cart->addGoodsToShoppingCartWithGoodsId(80001, 800011, 1, 120, 0, 0, page, [&](qint64 n) { added = n; },
                                                [&] { ++failed; });
        QTRY_COMPARE_WITH_TIMEOUT(failed, 2, QNTestRunner::kPatienceMs);
        // Still the one cart of the first store: the refused request did not open a new one.
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1);

        // Limited goods go in once a customer is bound; the server refuses them without one.
        ECTestStore::actAsStore();
        // Back to the first store and its cart, which still holds 2 pieces.
        cart->cartKey = key;
        cart->addGoodsToShoppingCartWithGoodsId(80015, 800151, 1, 10, 0, 0, page, [&](qint64 n) { added = n; },
                                                [&] { ++failed; });
        QTRY_COMPARE_WITH_TIMEOUT(failed, 3, QNTestRunner::kPatienceMs);
        ECSettlementSelectCustomerModel customer;
        customer.wid = 77;
        cart->customerInfo = customer;
        added.reset();
        cart->addGoodsToShoppingCartWithGoodsId(80015, 800151, 1, 10, 0, 0, page, [&](qint64 n) { added = n; },
                                                [&] { ++failed; });
        QTRY_VERIFY_WITH_TIMEOUT(added, QNTestRunner::kPatienceMs);
        // Shows that the bound customer went out with the request, not just that the server
        // accepted it.
        QCOMPARE(gateway()->lastParam(QStringLiteral("ZODud.billing.addOfflineCartGoods")).value(QStringLiteral("ecBizWid")).toInteger(),
                 77);
        // The 2 pieces from the start plus the limited one; the refused attempts added nothing.
        QCOMPARE(cart->availableGoodsCount, 3);
        // An answer with another buyer or none would have dropped the customer, so the answer must
        // have named 77.
        QVERIFY(cart->customerInfo.has_value()); // the server holds the same buyer
    }
};

QN_TEST_MAIN(tst_ECOpenBillGoodsSingleton)
#include "tst_ECOpenBillGoodsSingleton.moc"
