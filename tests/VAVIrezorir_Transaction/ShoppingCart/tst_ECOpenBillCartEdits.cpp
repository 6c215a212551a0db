// The cart service's edits, re-reads, customer binding, emptying and settlement against the
// sandbox gateway: what each edit sends and what the stored cart becomes, the member-price
// switch, suit sets, invalid lines, the gift choice and its threshold, a binding that fails, a
// clear that fails, the settle request's shape, the gateway pricing a forged line itself and
// refusing lines of another store, and buying a virtual goods while the cart holds goods.

#include "ECTestCart.h"
#include "ECTestStore.h"
#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "QNModelMapper.h"
#include "ECAlertController.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECCurrencySetting.h"
#include "ECOBSettlementService.h"
#include "ECOpenBillSettlementEntry.h"
#include "ECOpenBillSettlementViewController.h"
#include "ECSettlementReceivablesCell.h"
#include "PZAnimationClock.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNGlobalVariable.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestSession.h"
#include "QNUserDefaults.h"
#include "VAVIrezorir_TransactionModule.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {
const QString kEditModifyApi = QStringLiteral("ZODud.billing.modifyOfflineCartGoods");
const QString kEditReadApi = QStringLiteral("ZODud.billing.getOfflineUserCart");
const QString kEditClearApi = QStringLiteral("ZODud.billing.clearOfflineCartGoods");
const QString kEditSettleApi = QStringLiteral("ZODud.billing.updateGuideConfirmOrder");

// The stored line of a goods, found by its identity.
std::optional<ECOpenBillShoppingCartSingleGoodsModel> ecEditLine(qint64 goodsId)
{
    for (const auto &line : ECOpenBillGoodsSingleton::shareInstance()->selectedGoodsList) {
        if (line.goodsId == goodsId)
            return line;
    }
    return std::nullopt;
}
} // namespace

class tst_ECOpenBillCartEdits : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_harness;
    QPointer<QNBaseViewController> m_page;

    SandboxGateway *gateway() const { return m_harness.gateway(); }
    ECOpenBillGoodsSingleton *cart() const { return ECOpenBillGoodsSingleton::shareInstance(); }

    bool add(qint64 goodsId, qint64 skuId, qint64 buyNum) { return ECTestCart::add(m_page, {goodsId, skuId, buyNum}); }

    // Runs an operation taking a completion and waits for it.
    std::optional<bool> complete(const std::function<void(ECOpenBillGoodsSingleton::Completion)> &operation)
    {
        std::optional<bool> result;
        operation([&](bool ok) { result = ok; });
        if (!QNTestRunner::waitFor([&] { return result.has_value(); }))
            return std::nullopt;
        return result;
    }

    QJsonObject lastBody(const QString &route, const char *key) const
    {
        return gateway()->lastParam(route).value(QString::fromLatin1(key)).toObject();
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
        // The sandbox's e-commerce account, which acts for merchant 3006.
        ECTestStore::actAsCounter(*gateway());
        ECOpenBillGoodsSingleton::clearInstance();
        m_page = m_harness.push(new QNBaseViewController);
    }

    void settlementParameters_data()
    {
        QTest::addColumn<bool>("virtualGoods");
        QTest::addColumn<QString>("confirmKey");
        QTest::addColumn<bool>("withoutGuide");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("bizLine");
        const QStringList common{"appVersion", "bizLineType", "channelType", "sceneSource"};
        QTest::newRow("cart, guide block") << false << QString() << false
                                           << (common + QStringList{"confirmBizInfoReq"}) << QStringLiteral("6");
        QTest::newRow("blank key left out") << false << QStringLiteral(" \n") << true << common << QStringLiteral("6");
        QTest::newRow("virtual with key") << true << QStringLiteral("CK1") << true
                                          << (common + QStringList{"confirmOrderKey"}) << QStringLiteral("11");
    }
    void settlementParameters()
    {
        QFETCH(bool, virtualGoods);
        QFETCH(QString, confirmKey);
        QFETCH(bool, withoutGuide);
        QFETCH(QStringList, keys);
        QFETCH(QString, bizLine);
        cart()->isVirtualGoods = virtualGoods;
        cart()->confirmOrderKey = confirmKey;
        cart()->cartKey = QStringLiteral("CART1"); // never part of a settlement
        const QVariantMap params = cart()->baseRequestParams(withoutGuide);
        QStringList got = params.keys();
        got.sort();
        keys.sort();
        QCOMPARE(got, keys);
        QCOMPARE(params.value("bizLineType").metaType().id(), QMetaType::QString);
        QCOMPARE(params.value("bizLineType").toString(), bizLine);
        QCOMPARE(params.value("sceneSource").toInt(), 2);
        QCOMPARE(params.value("channelType").toInt(), 9);
    }

    void quantityMemberPriceAndDelete()
    {
        QVERIFY(add(80003, 800031, 2));
        auto line = ecEditLine(80003);
        QVERIFY(line);
        QVERIFY(line->enableSwitchPrice);
        QCOMPARE(cart()->sumPrice, 258.0);

        std::optional<qint64> sent;
        cart()->modifyShoppingCartGoodsWithGoodsModel(*line, 3, m_page, [&](qint64 n) { sent = n; }, [] {});
        QTRY_VERIFY_WITH_TIMEOUT(sent, QNTestRunner::kPatienceMs);
        QCOMPARE(*sent, 3);
        QCOMPARE(gateway()->lastParam(kEditModifyApi).value("type").toInteger(), 0);
        const QJsonObject numInfo = lastBody(kEditModifyApi, "modifyCartNumInfo");
        QCOMPARE(numInfo.value("buyNum").toInteger(), 3);
        QCOMPARE(numInfo.value("itemId").toString(), line->itemId);
        QVERIFY(!numInfo.contains("activityId")); // a line under no activity sends none
        QVERIFY(!numInfo.contains("activityType"));
        QCOMPARE(cart()->availableGoodsCount, 3);
        QCOMPARE(cart()->sumPrice, 387.0);

        // Option 0 is the member price (type 1), option 1 the price in force.
        line = ecEditLine(80003);
        const int modifies = gateway()->count(kEditModifyApi);
        QCOMPARE(complete([&](auto done) { cart()->switchShoppingCartMemberWithGoodsModel(*line, 1, m_page, done); }),
                 std::optional<bool>(false));
        QCOMPARE(gateway()->count(kEditModifyApi), modifies); // the price in force sends nothing
        QCOMPARE(complete([&](auto done) { cart()->switchShoppingCartMemberWithGoodsModel(*line, 0, m_page, done); }),
                 std::optional<bool>(true));
        QJsonObject useInfo = lastBody(kEditModifyApi, "useActivityInfo");
        QCOMPARE(useInfo.value("usedActivityList").toArray(), QJsonArray{17});
        QCOMPARE(useInfo.value("unusedActivityList").toArray(), QJsonArray{});
        QCOMPARE(cart()->sumPrice, 299.7);
        line = ecEditLine(80003);
        QCOMPARE(complete([&](auto done) { cart()->switchShoppingCartMemberWithGoodsModel(*line, 1, m_page, done); }),
                 std::optional<bool>(true));
        useInfo = lastBody(kEditModifyApi, "useActivityInfo");
        QCOMPARE(useInfo.value("usedActivityList").toArray(), QJsonArray{});
        QCOMPARE(useInfo.value("unusedActivityList").toArray(), QJsonArray{17});
        QCOMPARE(cart()->sumPrice, 387.0);

        line = ecEditLine(80003);
        QCOMPARE(complete([&](auto done) { cart()->deleteShoppingCartGoods(*line, m_page, done); }),
                 std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(kEditModifyApi).value("type").toInteger(), 2);
        QVERIFY(cart()->selectedGoodsList.isEmpty());
        QCOMPARE(cart()->selectedGoodsSumCount, 0);
    }

    void quantityBeyondStockSendsTheStock()
    {
        QVERIFY(add(80003, 800031, 1));
        cart()->isAllowOversold = false;
        std::optional<qint64> sent;
        cart()->modifyShoppingCartGoodsWithGoodsModel(*ecEditLine(80003), 25, m_page, [&](qint64 n) { sent = n; },
                                                      [] {});
        QTRY_VERIFY_WITH_TIMEOUT(sent, QNTestRunner::kPatienceMs);
        QCOMPARE(*sent, 18);
        QCOMPARE(QNSVP::lastMessage(), QStringLiteral("超出库存，不能购买"));
        QCOMPARE(lastBody(kEditModifyApi, "modifyCartNumInfo").value("buyNum").toInteger(), 18);
        QCOMPARE(ecEditLine(80003)->buyNum, 18);
    }

    void suitSets_data()
    {
        QTest::addColumn<qint64>("sets");
        QTest::addColumn<qint64>("type");
        QTest::addColumn<qint64>("pieces");
        QTest::newRow("two sets") << qint64(2) << qint64(5) << qint64(4);
        QTest::newRow("no set removes") << qint64(0) << qint64(6) << qint64(0);
    }
    void suitSets()
    {
        QFETCH(qint64, sets);
        QFETCH(qint64, type);
        QFETCH(qint64, pieces);
        const QVariantList goods{
            QVariantMap{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 1}, {"skuKey", "S1"}},
            QVariantMap{{"goodsId", 80002}, {"skuId", 800021}, {"buyNum", 1}, {"skuKey", "S1"}}};
        std::optional<bool> added;
        cart()->baseShoppingCartRequestWithParams({{"goodsList", goods}}, true, m_page,
                                                  [&](const auto &) { added = true; },
                                                  [&](const auto &, const auto &) { added = false; });
        QTRY_VERIFY_WITH_TIMEOUT(added, QNTestRunner::kPatienceMs);
        QVERIFY(*added);
        QCOMPARE(cart()->availableGoodsCount, 2);
        const auto &group = cart()->shpppingCartModel->activityGroupList.first();
        QCOMPARE(group.activityGroupKey, QStringLiteral("S1"));
        QCOMPARE(group.activityGroupBuyNum, 1);

        QCOMPARE(complete([&](auto done) { cart()->modifyShoppingCartSuitWithKey("S1", sets, m_page, done); }),
                 std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(kEditModifyApi).value("type").toInteger(), type);
        const QJsonObject info = lastBody(kEditModifyApi, "modifyCartNumInfo");
        QCOMPARE(info.value("skuKey").toString(), QStringLiteral("S1"));
        QCOMPARE(info.value("buyNum").toInteger(), sets);
        QCOMPARE(cart()->availableGoodsCount, pieces);
    }

    void invalidLinesAndReRead()
    {
        // Without a cart nothing is asked and the answer is no.
        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartStatusWithRequestVC("page", done); }),
                 std::optional<bool>(false));
        QCOMPARE(gateway()->count(kEditReadApi), 0);

        QVERIFY(add(80001, 800011, 2));
        QVERIFY(add(80002, 800021, 3));
        QVERIFY(gateway()->service<SandboxCarts>().invalidateLine(cart()->cartKey, 80002, QStringLiteral("商品已下架")));
        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartStatusWithRequestVC("page", done); }),
                 std::optional<bool>(true));
        QCOMPARE(cart()->shpppingCartModel->invalidGoodsList.size(), 1);
        QCOMPARE(cart()->shpppingCartModel->invalidGoodsList.first().invalidReason, QStringLiteral("商品已下架"));
        QCOMPARE(cart()->availableGoodsCount, 2);
        QCOMPARE(cart()->selectedGoodsSumCount, 5);
        QCOMPARE(cart()->selectedGoodsList.size(), 1); // invalid lines stay out of the valid ones

        QCOMPARE(complete([&](auto done) { cart()->clearShoppingCartInvalidGoodsInfoWithRequestVC(m_page, done); }),
                 std::optional<bool>(true));
        QCOMPARE(lastBody(kEditModifyApi, "clearInvalidGoodsInfo").value("clearStatus"), QJsonValue(true));
        QVERIFY(cart()->shpppingCartModel->invalidGoodsList.isEmpty());
        QCOMPARE(cart()->selectedGoodsSumCount, 2);
    }

    void giftThresholdChoiceAndActivityInfo()
    {
        QVERIFY(add(80003, 800031, 1));
        QCOMPARE(cart()->giftActivityGroupList.size(), 1);
        QVERIFY(!cart()->giftActivityGroupList.first().meetConditions());
        QVERIFY(ecEditLine(80003)->hasGiftTagInfo);

        struct Info { bool valid = false; QString reason; QString fullSend; bool done = false; };
        Info info;
        cart()->queryShoppingCartActivityInfoWithRequestVC(m_page, 93201, 32, [&](bool v, const QString &r, const QString &f) {
            info = {v, r, f, true};
        }, [&] { info.done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(info.done, QNTestRunner::kPatienceMs);
        QVERIFY(!info.valid);
        QCOMPARE(info.reason, QStringLiteral("未满足活动条件"));
        QCOMPARE(info.fullSend, QStringLiteral("再买71.00元可获赠品"));

        QVERIFY(add(80003, 800031, 1));
        QVERIFY(cart()->giftActivityGroupList.first().meetConditions());
        QCOMPARE(cart()->giftActivityGroupList.first().sendGiftStatus, 1);
        QCOMPARE(complete([&](auto done) {
                     cart()->addGiftToShoppingCartWithSendGiftStatus(false, 93201, 32, m_page, done);
                 }),
                 std::optional<bool>(true));
        const QJsonObject giftInfo = lastBody(kEditModifyApi, "sendGiftGoodsInfo");
        QCOMPARE(giftInfo.value("sendGiftStatus"), QJsonValue(false));
        QCOMPARE(giftInfo.value("activityId").toInteger(), 93201);
        QVERIFY(!giftInfo.contains("itemId"));
        QCOMPARE(cart()->giftActivityGroupList.first().sendGiftStatus, 0);

        info = {};
        cart()->queryShoppingCartActivityInfoWithRequestVC(m_page, 93201, 32, [&](bool v, const QString &r, const QString &f) {
            info = {v, r, f, true};
        }, [&] { info.done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(info.done, QNTestRunner::kPatienceMs);
        QVERIFY(info.valid);
        QVERIFY(!info.reason.isNull() && info.reason.isEmpty()); // empty texts, never none
        QVERIFY(!info.fullSend.isNull() && info.fullSend.isEmpty());
    }

    void customerBinding()
    {
        ECSettlementSelectCustomerModel first;
        first.wid = 42;
        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartWithCustomerInfo(first, m_page, done); }),
                 std::optional<bool>(true));
        QCOMPARE(gateway()->count(kEditReadApi), 0); // no cart yet: nothing to re-read
        QCOMPARE(cart()->customerWid(), 42);

        QVERIFY(add(80001, 800011, 1));
        ECSettlementSelectCustomerModel second;
        second.wid = 43;
        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartWithCustomerInfo(second, m_page, done); }),
                 std::optional<bool>(true));
        QCOMPARE(gateway()->lastParam(kEditReadApi).value("ecBizWid").toInteger(), 43);
        QCOMPARE(cart()->customerWid(), 43); // the server's buyer follows it

        SandboxGateway::Behaviour refuse;
        refuse.errcode = QStringLiteral("50099");
        refuse.errmsg = QStringLiteral("客户不存在");
        gateway()->setBehaviour(kEditReadApi, refuse);
        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartWithCustomerInfo(first, m_page, done); }),
                 std::optional<bool>(false));
        QCOMPARE(cart()->customerWid(), 43); // the previous customer is back
        gateway()->clearBehaviours();

        QCOMPARE(complete([&](auto done) { cart()->updateShoppingCartWithCustomerInfo(std::nullopt, m_page, done); }),
                 std::optional<bool>(true));
        QVERIFY(!gateway()->lastParam(kEditReadApi).contains("ecBizWid"));
        QCOMPARE(cart()->customerWid(), 0);
    }

    void slowReReadNeverUndoesALaterEdit()
    {
        QVERIFY(add(80001, 800011, 1));
        // The re-read goes out first and comes back last, with what the cart held before.
        SandboxGateway::Behaviour stale;
        stale.hold = true;
        stale.times = 1;
        stale.rawBody = QJsonDocument(QJsonObject{{"errcode", "0"},
                                                  {"errmsg", "success"},
                                                  {"data", QJsonObject{{"cartKey", cart()->cartKey},
                                                                       {"totalGoodsNum", 99},
                                                                       {"totalAmount", "1.00"},
                                                                       {"activityGroupList", QJsonArray{}}}}})
                            .toJson(QJsonDocument::Compact);
        gateway()->setBehaviour(kEditReadApi, stale);
        std::optional<bool> reRead;
        cart()->updateShoppingCartStatusWithRequestVC(QStringLiteral("page"), [&](bool ok) { reRead = ok; });
        QTRY_COMPARE(gateway()->heldCount(kEditReadApi), 1);
        std::optional<qint64> sent;
        cart()->modifyShoppingCartGoodsWithGoodsModel(*ecEditLine(80001), 2, m_page, [&](qint64 n) { sent = n; }, [] {});
        QTRY_VERIFY_WITH_TIMEOUT(sent, QNTestRunner::kPatienceMs);
        gateway()->release(kEditReadApi);
        QTRY_VERIFY_WITH_TIMEOUT(sent && reRead, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->count(kEditReadApi), 1);
        QCOMPARE(cart()->availableGoodsCount, 2);
        QCOMPARE(ecEditLine(80001)->buyNum, 2);
        // A re-read sent after the edit is taken as usual.
        reRead.reset();
        cart()->updateShoppingCartStatusWithRequestVC(QStringLiteral("page"), [&](bool ok) { reRead = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(reRead, QNTestRunner::kPatienceMs);
        QCOMPARE(cart()->availableGoodsCount, 2);
    }

    void answerAfterTheSessionEndedIsDropped()
    {
        SandboxGateway::Behaviour held;
        held.hold = true;
        gateway()->setBehaviour(QStringLiteral("ZODud.billing.addOfflineCartGoods"), held);
        bool answered = false;
        cart()->addGoodsToShoppingCartWithGoodsId(80001, 800011, 1, 120, 0, 0, m_page, [&](qint64) { answered = true; },
                                                  [&] { answered = true; });
        ECOpenBillGoodsSingleton::clearInstance();
        QTRY_COMPARE(gateway()->heldCount(QStringLiteral("ZODud.billing.addOfflineCartGoods")), 1);
        gateway()->release(QStringLiteral("ZODud.billing.addOfflineCartGoods"));
        QTRY_VERIFY_WITH_TIMEOUT(answered, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1); // the server did add it
        QVERIFY(cart()->cartKey.isEmpty());
        QCOMPARE(cart()->availableGoodsCount, 0);
        QVERIFY(!cart()->shpppingCartModel);
    }

    void clearTheCart_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("emptied") << false;
        QTest::newRow("request fails") << true;
    }
    void clearTheCart()
    {
        QFETCH(bool, fails);
        QVERIFY(add(80001, 800011, 1));
        ECOpenBillGoodsSingleton *before = cart();
        const QString key = before->cartKey;
        if (fails) {
            SandboxGateway::Behaviour broken;
            broken.httpStatus = 500;
            gateway()->setBehaviour(kEditClearApi, broken);
        }
        QPointer<ECOpenBillGoodsSingleton> held(before);
        QCOMPARE(complete([&](auto done) { before->clearShoppingCartWithRequestVC(m_page, done); }),
                 std::optional<bool>(!fails));
        if (fails) {
            // The goods are still on the server: the session keeps them.
            QVERIFY(held);
            QCOMPARE(cart()->cartKey, key);
            QCOMPARE(cart()->availableGoodsCount, 1);
            QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 1);
        } else {
            QVERIFY(!held);
            QVERIFY(cart()->cartKey.isEmpty());
            QCOMPARE(gateway()->service<SandboxCarts>().cartCount(), 0);
        }
    }

    void settleTheCartAndForward()
    {
        QVERIFY(add(80003, 800031, 2));
        QVERIFY(add(80001, 800011, 1));
        cart()->confirmOrderKey = QStringLiteral("OLD");
        std::optional<ECOBSettlementTotalModel> model;
        bool failed = false;
        cart()->checkShoppingCartGoodsStatusWithRequestVCName(
            "page", [&](const ECOBSettlementTotalModel &m) { model = m; }, [&] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(model || failed, QNTestRunner::kPatienceMs);
        QVERIFY(model);
        const QJsonObject sent = gateway()->lastParam(kEditSettleApi);
        QVERIFY(!sent.contains("confirmOrderKey"));
        QVERIFY(!sent.contains("cartKey"));
        QCOMPARE(sent.value("bizLineType").toString(), QStringLiteral("6"));
        QCOMPARE(sent.value("confirmBizInfoReq").toObject().value("isSelectGuide"), QJsonValue(true));
        const QJsonArray lines = sent.value("goodsList").toArray();
        QCOMPARE(lines.size(), 2);
        for (const QJsonValue &line : lines) {
            QVERIFY(!line.toObject().contains("usedActivityList"));
            QCOMPARE(line.toObject().value("storeId").toInteger(), 7001);
            QCOMPARE(line.toObject().value("pid").toInteger(), 3006);
        }
        const QJsonArray gifts = sent.value("discountInfo").toObject().value("sendGiftGoodsList").toArray();
        QCOMPARE(gifts, (QJsonArray{QJsonObject{{"sendGiftStatus", 1}, {"activityId", 93201}, {"activityType", 32}}}));
        QCOMPARE(model->sendGiftGoodsList.size(), 1);
        QCOMPARE(model->rawData.value("totalAmount").toString(), QStringLiteral("317.90"));
        QVERIFY(!cart()->confirmOrderKey.isEmpty());
        QCOMPARE(cart()->confirmOrderKey, model->confirmOrderKey);
        QCOMPARE(cart()->availableGoodsCount, 3); // settling leaves the cart as it is

        // A confirmation built elsewhere carries the last key and renews it.
        const QString lastKey = cart()->confirmOrderKey;
        QVariantMap params{{"goodsList", QVariantList{QVariantMap{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 1},
                                                                   {"usedActivityList", QVariantList{17}}}}}};
        model.reset();
        cart()->updateSettlementInfoWithParams(params, "page", [&](const ECOBSettlementTotalModel &m) { model = m; },
                                               [&] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(model || failed, QNTestRunner::kPatienceMs);
        QCOMPARE(gateway()->lastParam(kEditSettleApi).value("confirmOrderKey").toString(), lastKey);
        QVERIFY(!gateway()->lastParam(kEditSettleApi).contains("confirmBizInfoReq"));
        QVERIFY(!gateway()->lastParam(kEditSettleApi).value("goodsList").toArray().first().toObject().contains("usedActivityList"));
        QVERIFY(cart()->confirmOrderKey != lastKey);
    }

    // Settlement posts through its own service on the session it holds: the update carries that
    // session's order key and the answer's key goes back to it, not to the running session.
    void settlementServiceWorksOnTheSessionItHolds()
    {
        QVERIFY(add(80001, 800011, 1));
        std::optional<ECOBSettlementTotalModel> order;
        bool failed = false;
        cart()->checkShoppingCartGoodsStatusWithRequestVCName(
            "page", [&](const ECOBSettlementTotalModel &m) { order = m; }, [&] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(order || failed, QNTestRunner::kPatienceMs);
        QVERIFY(order);
        auto held = std::make_shared<ECCartSession>();
        held->confirmOrderKey = cart()->confirmOrderKey;
        held->tradeTrackId = cart()->tradeTrackId;
        const QString heldKey = held->confirmOrderKey;
        QVERIFY(!heldKey.isEmpty());
        cart()->confirmOrderKey = QStringLiteral("another billing's order");

        QVariantMap params{{"goodsList", QVariantList{QVariantMap{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 1}}}}};
        std::optional<ECOBSettlementTotalModel> answer;
        std::optional<std::optional<QString>> failure;
        ECOBSettlementService(held).updateSettlementInfoWithParams(
            params, "page", [&](const ECOBSettlementTotalModel &m) { answer = m; },
            [&](const std::optional<QString> &message) { failure = message; });
        QTRY_VERIFY_WITH_TIMEOUT(answer || failure, QNTestRunner::kPatienceMs);
        QVERIFY(answer);
        QCOMPARE(gateway()->lastParam(kEditSettleApi).value("confirmOrderKey").toString(), heldKey);
        QVERIFY(held->confirmOrderKey != heldKey);
        QCOMPARE(held->confirmOrderKey, answer->confirmOrderKey);
        QCOMPARE(cart()->confirmOrderKey, QStringLiteral("another billing's order"));
    }

    // The page billing settles into is the settlement feature's, registered with the module, and
    // keeps the session it was handed.
    void settlementPageKeepsTheSessionHandedOver()
    {
        auto session = std::make_shared<ECCartSession>();
        std::unique_ptr<QWidget> page(ECOpenBillSettlementEntry::createSettlementPage(ECOBSettlementTotalModel(), session));
        auto *settlement = qobject_cast<ECOpenBillSettlementViewController *>(page.get());
        QVERIFY(settlement);
        QCOMPARE(settlement->viewModel()->cartSession().get(), session.get());
        QVERIFY(settlement->viewModel()->cartSession().get() != static_cast<ECCartSession *>(cart()));
    }

    void gatewayPricesAndChecksSettleLines_data()
    {
        QTest::addColumn<QVariantMap>("line");
        QTest::addColumn<QString>("total"); // empty: refused
        const QVariantMap base{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 2}};
        QVariantMap forgedPrice = base;
        forgedPrice.insert("salePrice", "0.01");
        forgedPrice.insert("goodsTotalAmount", 0.02);
        forgedPrice.insert("storeId", "7001");
        QVariantMap otherStore = base;
        otherStore.insert("storeId", "7002");
        QVariantMap otherAccount = base;
        otherAccount.insert("pid", "999999");
        QTest::newRow("forged price") << forgedPrice << QStringLiteral("119.80");
        QTest::newRow("another store") << otherStore << QString();
        QTest::newRow("another account") << otherAccount << QString();
    }
    void gatewayPricesAndChecksSettleLines()
    {
        QFETCH(QVariantMap, line);
        QFETCH(QString, total);
        QVariantMap params{{"goodsList", QVariantList{line}}};
        std::optional<ECOBSettlementTotalModel> model;
        bool failed = false;
        cart()->updateSettlementInfoWithParams(params, "page", [&](const ECOBSettlementTotalModel &m) { model = m; },
                                               [&] { failed = true; });
        QTRY_VERIFY_WITH_TIMEOUT(model || failed, QNTestRunner::kPatienceMs);
        QCOMPARE(failed, total.isEmpty());
        if (model) {
            QCOMPARE(model->rawData.value("totalAmount").toString(), total);
            QCOMPARE(model->commodity.first().salePrice.toMoneyString(), QStringLiteral("59.90"));
        }
    }

    void virtualGoodsWhileTheCartHoldsGoods_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("cashier keeps the cart") << false;
        QTest::newRow("cashier buys") << true;
    }
    void virtualGoodsWhileTheCartHoldsGoods()
    {
        QFETCH(bool, agree);
        QVERIFY(add(80001, 800011, 2));
        ECSkuSelectSumModel coupon;
        coupon.goodsId = QStringLiteral("80018");
        ECSkuSelectSkuValueVosModel sku;
        sku.hostId = 800181;
        coupon.skuValueVos = {sku, ECSkuSelectSkuValueVosModel{}};
        std::optional<ECOBSettlementTotalModel> model;
        bool failed = false;
        cart()->checkVirtualGoodsStatusWithRequestVCName("page", coupon,
                                                         [&](const ECOBSettlementTotalModel &m) { model = m; },
                                                         [&] { failed = true; });
        QTRY_VERIFY(ECAlertController::lastPresented());
        ECAlertController *alert = ECAlertController::lastPresented();
        QCOMPARE(alert->titleText(), QStringLiteral("购买虚拟商品将清空购物车，是否继续？"));
        QCOMPARE(gateway()->count(kEditSettleApi), 0); // nothing is sent before the answer
        QN_TAP(alert->buttonWithTag(agree ? 1 : 0));
        QTRY_VERIFY_WITH_TIMEOUT(model || failed, QNTestRunner::kPatienceMs);
        if (!agree) {
            QVERIFY(failed);
            QCOMPARE(gateway()->count(kEditSettleApi), 0);
            QCOMPARE(cart()->availableGoodsCount, 2);
            QCOMPARE(ECOpenBillGoodsSingleton::getBizLineType(), QStringLiteral("6"));
            return;
        }
        QVERIFY(model);
        const QJsonObject sent = gateway()->lastParam(kEditSettleApi);
        QCOMPARE(sent.value("bizLineType").toString(), QStringLiteral("11"));
        QVERIFY(!sent.contains("tradeTrackId"));
        const QJsonObject entry = sent.value("goodsList").toArray().first().toObject();
        QCOMPARE(entry.value("goodsId").toString(), QStringLiteral("80018"));
        QCOMPARE(entry.value("skuId").toInteger(), 800181);
        QCOMPARE(entry.value("buyNum").toInteger(), 1);
        QCOMPARE(entry.value("storeId").toString(), QStringLiteral("7001"));
        QCOMPARE(model->rawData.value("totalAmount").toString(), QStringLiteral("45.00"));
        QCOMPARE(model->selectedVirtualGooods.size(), 1);
        QCOMPARE(cart()->availableGoodsCount, 0);
        QVERIFY(cart()->cartKey.isEmpty());
        QCOMPARE(ECOpenBillGoodsSingleton::getBizLineType(), QStringLiteral("11"));
    }

    void failedVirtualGoodsLeavesVirtualMode()
    {
        SandboxGateway::Behaviour broken;
        broken.errcode = QStringLiteral("50099");
        broken.errmsg = QStringLiteral("下单失败");
        gateway()->setBehaviour(kEditSettleApi, broken);
        ECSkuSelectSumModel coupon;
        coupon.goodsId = QStringLiteral("80018");
        bool failed = false;
        cart()->checkVirtualGoodsStatusWithRequestVCName("page", coupon, [](const ECOBSettlementTotalModel &) {},
                                                         [&] { failed = true; });
        QVERIFY(cart()->isVirtualGoods);
        QTRY_VERIFY_WITH_TIMEOUT(failed, QNTestRunner::kPatienceMs);
        QVERIFY(!gateway()->lastParam(kEditSettleApi).value("goodsList").toArray().first().toObject().contains("skuId"));
        QCOMPARE(ECOpenBillGoodsSingleton::getBizLineType(), QStringLiteral("6"));
        QVERIFY(cart()->confirmOrderKey.isEmpty());
    }

    void settlementPageShowsTheAnswer()
    {
        ECCurrencySetting::sharedmanager().setCurrencySign(QStringLiteral("¥"));
        ECOBSettlementTotalModel answer;
        answer.orderAmount = ECDecimal::fromString(QStringLiteral("119.8"));
        QVERIFY(QNClassRegistry::instance().contains(QStringLiteral("ECOpenBillSettlementViewController")));
        ECOpenBillSettlementViewController::open(m_page, {answer, nullptr});
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(m_page);
        QVERIFY(nav);
        QTRY_VERIFY(!nav->isTransitionRunning());
        auto *page = qobject_cast<ECOpenBillSettlementViewController *>(nav->topViewController());
        QVERIFY(page);
        // The bottom bar shows the amount to collect, in the merchant's currency.
        QTRY_VERIFY(page->findChild<ECSettlementReceivablesCell *>());
        auto *cell = page->findChild<ECSettlementReceivablesCell *>();
        QTRY_VERIFY(cell->isVisible());
        QCOMPARE(cell->keyLabel()->text(), QStringLiteral("实收: "));
        QVERIFY(cell->contentLabel()->text().startsWith(QStringLiteral("¥")));
    }
};

QN_TEST_MAIN(tst_ECOpenBillCartEdits)
#include "tst_ECOpenBillCartEdits.moc"
