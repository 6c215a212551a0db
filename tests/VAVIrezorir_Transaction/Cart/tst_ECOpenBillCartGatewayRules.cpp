// The sandbox gateway keeps the cart's rules itself, whatever the client checked: a forged add
// beyond the piece limit, beyond the stock of goods that may not be oversold, of limited goods
// without a customer, or for a buyer who is not the store's customer is refused, and a cart
// cannot be re-read for another store's customer. Requests go out as the client sends them, with
// the cart service's common parameters, but past its quantity gate.

#include "ECTestStore.h"
#include "QNTestMain.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECService.h"
#include "QNBaseViewController.h"
#include "QNGlobalVariable.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxCarts.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
const QString kRulesAddApi = QStringLiteral("ZODud.billing.addOfflineCartGoods");
const QString kRulesReadApi = QStringLiteral("ZODud.billing.getOfflineUserCart");

// Both callbacks of a request fill this one shape. Success leaves errcode and message empty, so a
// row that expects an empty errcode can be compared field by field like a refusal.
struct RulesAnswer
{
    bool ok = false;
    QString errcode;
    QString message;
};
} // namespace

// Each test posts through ECService to the gateway owned by the harness, then checks the reply
// and, for adds, the carts the gateway holds. The reply alone would not show whether a refused add
// had still changed a cart.
class tst_ECOpenBillCartGatewayRules : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QNBaseViewController *m_page = nullptr;

    SandboxGateway *gateway() const { return m_harness.gateway(); }

    // Turns the callback style of ECService into a plain return value. The callbacks write into
    // the local answer by reference while the wait below runs, and the success callback drops the
    // response body, so a test that needs the body has to post by itself.
    std::optional<RulesAnswer> send(const QString &api, const QVariantMap &params)
    {
        std::optional<RulesAnswer> answer;
        ECService::postWithLumexorUrl(
            api, m_page->requestVCName(), params, false,
            [&](const QNResponse &) { answer = RulesAnswer{true, QString(), QString()}; },
            [&](const QNResponse &response, const PZNetworkError &) {
                answer = RulesAnswer{false, response.errcode, response.message};
            });
        // If neither callback has run when the wait ends, the result is nullopt. Callers check
        // that first, so a reply that never came is not mistaken for a refusal with ok false.
        if (!QNTestRunner::waitFor([&] { return answer.has_value(); }))
            return std::nullopt;
        return answer;
    }

    // Builds an add of one goods line. The quantity goes in unclamped, so 100000 or -3 reaches the
    // gateway as given, and buyer 0 means that no ecBizWid is set here.
    static QVariantMap addParams(qint64 goodsId, qint64 skuId, qint64 buyNum, qint64 buyer)
    {
        // Read from the shared instance on each call, which is why limitCountsTheWholeCart hands
        // it the first answer before building the second add.
        QVariantMap params = ECOpenBillGoodsSingleton::shareInstance()->baseShoppingCartRequestParams();
        if (buyer != 0)
            params.insert(QStringLiteral("ecBizWid"), buyer);
        params.insert(QStringLiteral("goodsList"),
                      QVariantList{QVariantMap{{QStringLiteral("goodsId"), goodsId},
                                               {QStringLiteral("skuId"), skuId},
                                               {QStringLiteral("buyNum"), buyNum}}});
        return params;
    }

private slots:
    void initTestCase()
    {
        // The harness has to be started first, because gateway() is taken from it and the business
        // is registered on that gateway.
        QVERIFY(m_harness.start(m_dir));
        QNTestSession::registerBusiness(*gateway(), QStringLiteral("lumexor"));
        VAVIrezorir_TransactionModule::registerModule();
    }
    void cleanupTestCase() { m_harness.finish(); }
    void init()
    {
        // Runs before each data row as well as each test. Emptying the carts here is what lets the
        // rows expect a cart count of exactly 0 or 1.
        QVERIFY(m_harness.reset());
        gateway()->service<SandboxCarts>().reset();
        ECTestStore::actAsCounter(*gateway());
        // The shared instance outlives a test, so without this a cart key taken in one test could
        // go along with the requests of the next. Tests fetch the instance after this point.
        ECOpenBillGoodsSingleton::clearInstance();
        m_page = m_harness.push(new QNBaseViewController);
    }

    // An empty errcode marks a row that must be accepted. Goods 80001 takes the limit from both
    // sides, 100000 refused and 99999 accepted, and goods 80015 changes only its buyer between
    // rows, so the buyer alone decides the outcome.
    void forgedAddsAreRefused_data()
    {
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<qint64>("skuId");
        QTest::addColumn<qint64>("buyNum");
        QTest::addColumn<qint64>("buyer");
        QTest::addColumn<QString>("errcode");
        QTest::addColumn<QString>("message");
        QTest::newRow("beyond 99999 pieces") << qint64(80001) << qint64(800011) << qint64(100000) << qint64(0)
                                             << "50003" << QStringLiteral("最多可添加99999件");
        QTest::newRow("no stock, no overselling") << qint64(80014) << qint64(800141) << qint64(1) << qint64(0)
                                                  << "50003" << QStringLiteral("库存不足");
        // A quantity of -3 is answered with 50002, the goods-not-found answer, and not with the
        // 50003 of the two quantity rows above.
        QTest::newRow("negative quantity") << qint64(80001) << qint64(800011) << qint64(-3) << qint64(0) << "50002"
                                           << QStringLiteral("商品不存在");
        QTest::newRow("limited without customer") << qint64(80015) << qint64(800151) << qint64(1) << qint64(0)
                                                  << "50004" << QStringLiteral("此商品限购，需选择客户");
        QTest::newRow("another store's customer") << qint64(80015) << qint64(800151) << qint64(1) << qint64(880101)
                                                  << "50005" << QStringLiteral("该客户不是本门店的客户");
        QTest::newRow("unknown customer") << qint64(80001) << qint64(800011) << qint64(1) << qint64(999999) << "50005"
                                          << QStringLiteral("该客户不是本门店的客户");
        QTest::newRow("limited with the store's customer") << qint64(80015) << qint64(800151) << qint64(1)
                                                           << qint64(42) << QString() << QString();
        QTest::newRow("99999 pieces") << qint64(80001) << qint64(800011) << qint64(99999) << qint64(0) << QString()
                                      << QString();
    }
    void forgedAddsAreRefused()
    {
        QFETCH(qint64, goodsId);
        QFETCH(qint64, skuId);
        QFETCH(qint64, buyNum);
        QFETCH(qint64, buyer);
        QFETCH(QString, errcode);
        QFETCH(QString, message);
        const std::optional<RulesAnswer> answer = send(kRulesAddApi, addParams(goodsId, skuId, buyNum, buyer));
        QVERIFY(answer);
        QCOMPARE(answer->ok, errcode.isEmpty());
        QCOMPARE(answer->errcode, errcode);
        if (!message.isEmpty())
            QCOMPARE(answer->message, message);
        // Asks the gateway itself: a refusal must leave no cart behind, and an accepted add must
        // have opened exactly one.
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), errcode.isEmpty() ? 1 : 0);
    }

    void limitCountsTheWholeCart()
    {
        // Two adds under the limit each, together over it: the second is refused.
        ECOpenBillGoodsSingleton *cart = ECOpenBillGoodsSingleton::shareInstance();
        // Posts directly instead of through send(), because the success callback must pass the
        // response to the cart so that its key is known for the steps below.
        std::optional<RulesAnswer> first;
        ECService::postWithLumexorUrl(
            kRulesAddApi, m_page->requestVCName(), addParams(80001, 800011, 60000, 0), false,
            [&](const QNResponse &response) {
                cart->handleShoppingCartResponse(response);
                first = RulesAnswer{true, QString(), QString()};
            },
            [&](const QNResponse &response, const PZNetworkError &) {
                first = RulesAnswer{false, response.errcode, response.message};
            });
        QVERIFY(QNTestRunner::waitFor([&] { return first.has_value(); }));
        QVERIFY(first->ok);
        // The key shows that the answer was taken in. The lookup of the stored cart further down
        // needs it too.
        QVERIFY(!cart->cartKey.isEmpty());
        // 60000 + 40000 = 100000, one piece over 99999, while 40000 alone would pass. The refusal
        // therefore has to come from adding up the cart.
        const std::optional<RulesAnswer> second = send(kRulesAddApi, addParams(80001, 800011, 40000, 0));
        QVERIFY(second);
        QVERIFY(!second->ok);
        QCOMPARE(second->message, QStringLiteral("最多可添加99999件"));
        // The total stays at 60000, so the refused add was not applied in part either.
        QCOMPARE(gateway()->service<SandboxCarts>().cart(cart->cartKey).value("totalGoodsNum").toInteger(), 60000);

        // Re-reading the cart for a customer of another store is refused too.
        QVariantMap read = cart->baseShoppingCartRequestParams();
        // The same buyer that forgedAddsAreRefused sees refused on an add, here put over the
        // common parameters of a read.
        read.insert(QStringLiteral("ecBizWid"), 880101);
        const std::optional<RulesAnswer> reread = send(kRulesReadApi, read);
        QVERIFY(reread);
        QVERIFY(!reread->ok);
        QCOMPARE(reread->errcode, QStringLiteral("50005"));
    }
};

QN_TEST_MAIN(tst_ECOpenBillCartGatewayRules)
#include "tst_ECOpenBillCartGatewayRules.moc"
