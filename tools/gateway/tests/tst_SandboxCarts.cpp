// The counter-billing carts on their own: an add opens a cart for the account and store, the
// server's own rules refuse what the goods do not allow whatever the client checked, a cart is
// only its owner's, and the reset hook runs when the carts go back to the fixture's goods.

#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// Drives SandboxCarts directly, calling it by route name with the account given beside the
// request. An accepted add without a cart key opens a cart and returns its key; later calls send
// that key back to add to the cart, read it or clear it. Each test starts from fresh carts and
// checks both the error code and the stored state, through cart() and cartCount(), so a refusal
// that still changed something is caught.
const QString kScAdd = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kScClear = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
const QString kScRead = QStringLiteral("ZODud.billing.getOfflineUserCart");
const QString kScOwner = QStringLiteral("10001");

// Builds an add request with a single goods line. The default buyer is a null QJsonValue, and then
// the ecBizWid field is left out altogether instead of being sent as null, which is how a row
// stands for "no customer chosen".
QJsonObject scAddParam(const QString &store, qint64 goodsId, qint64 skuId, qint64 buyNum, const QJsonValue &buyer = {})
{
    QJsonObject param{{"storeId", store},
                      {"goodsList", QJsonArray{QJsonObject{{"goodsId", goodsId}, {"skuId", skuId}, {"buyNum", buyNum}}}}};
    if (!buyer.isNull())
        param.insert(QStringLiteral("ecBizWid"), buyer);
    return param;
}

// The account is passed as its own argument and not within the parameters, so a test can change
// who is asking while the request stays the same.
QJsonObject scAsk(SandboxCarts &carts, const QString &route, const QJsonObject &param, const QString &wid = kScOwner)
{
    return carts.answer(route, QJsonObject{{"param", param}}, wid);
}
} // namespace

class tst_SandboxCarts : public QObject
{
    Q_OBJECT

private slots:
    // Each refused row differs from an accepted one in one respect, so its code points to one
    // rule: 40301 for the store, 50002 for goods, SKU or piece count, 50003 for stock, 50004 for a
    // missing customer, 50005 for a customer who does not belong and 40002 for a missing goods
    // list.
    void addFollowsTheServersRules_data()
    {
        QTest::addColumn<QJsonObject>("param");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("goods in stock") << scAddParam("7001", 80001, 800011, 2) << "0";
        QTest::newRow("store 7002 bills too") << scAddParam("7002", 80001, 800011, 1) << "0";
        QTest::newRow("store without billing right") << scAddParam("7003", 80001, 800011, 1) << "40301";
        QTest::newRow("no store") << scAddParam("", 80001, 800011, 1) << "40301";
        QTest::newRow("unknown goods") << scAddParam("7001", 89999, 899991, 1) << "50002";
        // The SKU number belongs to other goods, so the pair must be checked together and not each
        // number by itself.
        QTest::newRow("SKU of another goods") << scAddParam("7001", 80001, 800131, 1) << "50002";
        QTest::newRow("no pieces") << scAddParam("7001", 80001, 800011, 0) << "50002";
        QTest::newRow("zero stock, no overselling") << scAddParam("7001", 80014, 800141, 1) << "50003";
        // Stock that was never entered is refused with the same code as stock of 0; it does not
        // count as unlimited.
        QTest::newRow("SKU not entered in stock") << scAddParam("7001", 80017, 800171, 1) << "50003";
        QTest::newRow("may not be billed") << scAddParam("7001", 80016, 800161, 1) << "50002";
        QTest::newRow("limited goods without customer") << scAddParam("7001", 80015, 800151, 1) << "50004";
        QTest::newRow("limited goods for a customer") << scAddParam("7001", 80015, 800151, 1, 5001001) << "0";
        // The same goods are accepted without a customer in the first row, so the refusal comes
        // from the customer alone.
        QTest::newRow("customer of another store") << scAddParam("7001", 80001, 800011, 1, 880101) << "50005";
        QTest::newRow("no goods list") << QJsonObject{{"storeId", "7001"}} << "40002";
    }
    void addFollowsTheServersRules()
    {
        QFETCH(QJsonObject, param);
        QFETCH(QString, errcode);
        SandboxCarts carts(SandboxGateway::defaultFixturesDir());
        const QJsonObject answer = scAsk(carts, kScAdd, param);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // An accepted add opens exactly one cart, and a refused one must not leave an empty cart
        // behind.
        QCOMPARE(carts.cartCount(), errcode == QLatin1String("0") ? 1 : 0);
    }

    void aCartIsItsOwnersOnly_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("store");
        QTest::addColumn<QString>("wid");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("owner adds again") << kScAdd << "7001" << kScOwner << "0";
        QTest::newRow("owner reads") << kScRead << "7001" << kScOwner << "0";
        QTest::newRow("another account adds") << kScAdd << "7001" << "10006" << "50001";
        QTest::newRow("another account reads") << kScRead << "7001" << "10006" << "50001";
        QTest::newRow("another account clears") << kScClear << "7001" << "10006" << "50001";
        // Store 7002 may bill on its own, as the first table shows. The refusal therefore comes
        // from the cart being bound to the store it was opened at, not just to the account.
        QTest::newRow("owner at another store") << kScAdd << "7002" << kScOwner << "50001";
    }
    void aCartIsItsOwnersOnly()
    {
        QFETCH(QString, route);
        QFETCH(QString, store);
        QFETCH(QString, wid);
        QFETCH(QString, errcode);
        SandboxCarts carts(SandboxGateway::defaultFixturesDir());
        const QString key = scAsk(carts, kScAdd, scAddParam("7001", 80001, 800011, 1)).value("data").toObject()
                                .value("cartKey").toString();
        QVERIFY(!key.isEmpty());
        // The read and clear rows send the same goods line as the adds; their result depends on
        // the key, store and account.
        QJsonObject param = scAddParam(store, 80001, 800011, 1);
        param.insert(QStringLiteral("cartKey"), key);
        QCOMPARE(scAsk(carts, route, param, wid).value("errcode").toString(), errcode);
        // A refused request leaves the owner's cart as it was.
        const qint64 pieces = carts.cart(key).value("totalGoodsNum").toInteger();
        // The cart starts with one piece. Just the owner's second add brings it to 1 + 1 = 2;
        // after a read or a refusal it is still 1.
        QCOMPARE(pieces, route == kScAdd && errcode == QLatin1String("0") ? 2 : 1);
    }

    // Adding 2 and then 3 of the same SKU under one key gives 5 pieces in one cart.
    void addsSumInOneCartAndClearEndsIt()
    {
        SandboxCarts carts(SandboxGateway::defaultFixturesDir());
        const QString key = scAsk(carts, kScAdd, scAddParam("7001", 80001, 800011, 2)).value("data").toObject()
                                .value("cartKey").toString();
        QJsonObject more = scAddParam("7001", 80001, 800011, 3);
        more.insert(QStringLiteral("cartKey"), key);
        QCOMPARE(scAsk(carts, kScAdd, more).value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(carts.cart(key).value("totalGoodsNum").toInteger(), 5);
        QCOMPARE(carts.cartCount(), 1);
        // Marking a line succeeds for goods that are in the cart. Goods not in it and an unknown
        // key both give false.
        QVERIFY(carts.invalidateLine(key, 80001, QStringLiteral("商品已下架")));
        QVERIFY(!carts.invalidateLine(key, 80002, QStringLiteral("商品已下架")));
        QVERIFY(!carts.invalidateLine(QStringLiteral("CART999999"), 80001, QStringLiteral("商品已下架")));
        QCOMPARE(scAsk(carts, kScClear, QJsonObject{{"storeId", "7001"}, {"cartKey", key}}).value("errcode").toString(),
                 QStringLiteral("0"));
        // Clearing removes the cart itself, not just its lines: the count drops to 0 and the old
        // key finds an empty object.
        QCOMPARE(carts.cartCount(), 0);
        QVERIFY(carts.cart(key).isEmpty());
    }

    void resetForgetsCartsAndRunsTheHook()
    {
        SandboxCarts carts(SandboxGateway::defaultFixturesDir());
        int hooked = 0;
        // The hook counts through a reference to the local variable, so the final value of 1 shows
        // that one reset runs it exactly once.
        carts.setResetHook([&hooked] { ++hooked; });
        scAsk(carts, kScAdd, scAddParam("7001", 80001, 800011, 1));
        QCOMPARE(carts.cartCount(), 1);
        carts.reset();
        QCOMPARE(carts.cartCount(), 0);
        QCOMPARE(hooked, 1);
    }
};

QN_TEST_MAIN(tst_SandboxCarts)
#include "tst_SandboxCarts.moc"
