// The sandbox's confirm orders: each choice priced by the server from the billing goods, refusals
// reported with their kind, manager authorisation kept per confirm order and never taken from the
// client, external discounts answered by ticket after their instruction, and consume orders.

#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "SandboxSettlement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {

// The account the requests come from. It is handed to the sandbox beside the body, and the tests
// use 10001 as the other account that must gain nothing.
const QString kSettleWid = QStringLiteral("10006");
const QString kSettleStore = QStringLiteral("7001");

// One shirt at 129.00, optionally with a T-shirt at 59.90, and the choices of `extra`.
QJsonObject ssBody(const QJsonObject &extra, bool twoLines = false)
{
    // This line at 129.00 is the base of the expected prices: with the default freight of 10.00 an
    // order without any discount comes to 139.00.
    QJsonArray goods{QJsonObject{{"goodsId", 80003}, {"skuId", 800031}, {"buyNum", 1}, {"storeId", 7001}}};
    if (twoLines)
        goods.append(QJsonObject{{"goodsId", 80001}, {"skuId", 800011}, {"buyNum", 1}});
    // The defaults a request starts from. Delivery type 1 is the one that brings the freight into
    // the price.
    QJsonObject param{{"storeId", kSettleStore}, {"goodsList", goods}, {"bizLineType", "6"},
                      {"confirmBizInfoReq", QJsonObject{{"isSelectGuide", true}, {"deliveryType", 1}}}};
    // Merges at the top level only: a key in extra replaces the whole default value. An extra
    // confirmBizInfoReq therefore drops isSelectGuide and the default delivery type unless it
    // repeats them.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        param.insert(it.key(), it.value());
    return {{"param", param}};
}

// Gives an object that serves as the whole discountInfo. Codes are not checked here, so a test can
// name one that does not exist.
QJsonObject ssCoupons(std::initializer_list<const char *> codes)
{
    QJsonArray list;
    for (const char *code : codes)
        list.append(QJsonObject{{"code", code}});
    return {{"usedCouponList", list}};
}

// A refused answer has no data and gives an empty object, so checks on it fail by value and do not
// crash.
QJsonObject ssData(const QJsonObject &answer) { return answer.value("data").toObject(); }

// Reduces the discount check of an answer to one number: 0 when the choices were accepted,
// otherwise the kind of the refusal. If the result is missing it returns -1, so an answer without
// it can never pass as accepted.
int ssValidType(const QJsonObject &data)
{
    const QJsonObject result = data.value("paymentInfo").toObject().value("discountCombinationInfo").toObject()
                                   .value("discountActivityValidResult").toObject();
    return result.value("validSuccess").toBool() ? 0 : result.value("validBizType").toInt(-1);
}

} // namespace

// The two objects under test are made anew for each test and data row, so confirm orders, tickets
// and switches kept in them do not carry over.
class tst_SandboxSettlement : public QObject
{
    Q_OBJECT

    SandboxCarts *m_carts = nullptr;
    SandboxSettlement *m_settlement = nullptr;

    // Sends an update as the given account. The account travels outside the body, so what a client
    // writes into the body cannot change who is asking.
    QJsonObject update(const QJsonObject &body, const QString &wid = kSettleWid)
    {
        return m_settlement->answer(SandboxSettlement::UpdateApi, body, wid);
    }

private slots:
    // Qt Test calls this before each test function and each data row. The carts come first because
    // the settlement is built from them.
    void init()
    {
        m_carts = new SandboxCarts(SandboxGateway::defaultFixturesDir());
        m_settlement = new SandboxSettlement(SandboxGateway::defaultFixturesDir(), *m_carts);
    }
    // Deletes in the reverse order of init(), so the settlement never outlives the carts it was
    // given.
    void cleanup()
    {
        delete m_settlement;
        delete m_carts;
    }

    // Each row changes the choices of the same 129.00 shirt with 10.00 freight. A refused choice
    // leaves the price at 139.00 and names its kind: 3 for coupons, 6 for the whole-order
    // discount, 14 for points and balance.
    void pricesEachChoice_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<QString>("orderAmount");
        QTest::addColumn<int>("refusedType"); // 0: every choice applied
        const QJsonObject member{{"ecBizWid", 5001001}};
        // Builds a request of the member with the given discounts; more adds keys that belong
        // beside discountInfo and not inside it.
        auto with = [&member](const QJsonObject &discounts, QJsonObject more = {}) {
            QJsonObject out = member;
            out.insert("discountInfo", discounts);
            for (auto it = more.begin(); it != more.end(); ++it)
                out.insert(it.key(), it.value());
            return out;
        };
        // 129.00 for the shirt plus 10.00 freight.
        QTest::newRow("goods and freight") << QJsonObject() << false << "139.00" << 0;
        QTest::newRow("self-pickup has no freight")
            << QJsonObject{{"confirmBizInfoReq", QJsonObject{{"deliveryType", 3}}}} << false << "129.00" << 0;
        // A typed freight replaces the usual one and is not added to it: 129.00 + 6.50 = 135.50.
        QTest::newRow("typed freight")
            << QJsonObject{{"confirmBizInfoReq", QJsonObject{{"deliveryType", 1}, {"orderFreightAmount", 6.5}}}} << false << "135.50" << 0;
        // 1000 points take off 10.00, so 139.00 becomes 129.00.
        QTest::newRow("points") << with({{"usedPoint", 1000}}) << false << "129.00" << 0;
        // Points above what may be used are refused as a whole; they are not cut down to the
        // highest usable number.
        QTest::newRow("points beyond the member's") << with({{"usedPoint", 9000}}) << false << "139.00" << 14;
        // Points belong to a member, so without ecBizWid even a small number is refused.
        QTest::newRow("points without a member") << QJsonObject{{"discountInfo", QJsonObject{{"usedPoint", 100}}}} << false << "139.00" << 14;
        // Amounts are accepted as text, as here, and as numbers, as in the next row.
        QTest::newRow("balance") << with({{"usedBalance", "20.00"}}) << false << "119.00" << 0;
        QTest::newRow("balance beyond") << with({{"usedBalance", 200.01}}) << false << "139.00" << 14;
        QTest::newRow("cash coupon") << with(ssCoupons({"CP20"})) << false << "119.00" << 0;
        // The rate applies to the goods and leaves the freight alone: 129.00 x 0.95 = 122.55, plus
        // 10.00 is 132.55.
        QTest::newRow("discount coupon") << with(ssCoupons({"CP95"})) << false << "132.55" << 0;
        QTest::newRow("coupon below threshold") << with(ssCoupons({"CP500"})) << false << "139.00" << 3;
        // CP20 and CP95 are each accepted alone, yet none of the three is applied here: a refused
        // selection has no partial effect.
        QTest::newRow("too many coupons") << with(ssCoupons({"CP20", "CP95", "CP500"})) << false << "139.00" << 3;
        QTest::newRow("someone else's coupon") << with(ssCoupons({"NOPE"})) << false << "139.00" << 3;
        // Listing 6 under unusedActivityList switches the coupons off. That is a choice of the
        // cashier and no refusal, so the type stays 0 while CP20 takes nothing off.
        QTest::newRow("declined coupons") << with(ssCoupons({"CP20"}), {{"unusedActivityList", QJsonArray{6}}}) << false << "139.00" << 0;
        // A typed coupon code works without a member, unlike points: 139.00 - 10.00 = 129.00.
        QTest::newRow("coupon code") << QJsonObject{{"discountInfo", QJsonObject{{"usedCouponCodeList", QJsonArray{QJsonObject{{"code", "CODE10"}}}}}}}
                                     << false << "129.00" << 0;
        QTest::newRow("unknown code") << QJsonObject{{"discountInfo", QJsonObject{{"usedCouponCodeList", QJsonArray{QJsonObject{{"code", "X"}}}}}}}
                                      << false << "139.00" << 3;
        // The discount is given in tenths, so 8.5 means paying 85 percent of the goods: 129.00 x
        // 0.85 = 109.65, plus 10.00 freight is 119.65.
        QTest::newRow("whole-order rate") << QJsonObject{{"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo",
                                                         QJsonObject{{"entireOrderReduceType", 0}, {"discount", 8.5}}}}}}
                                          << false << "119.65" << 0;
        // Reduce type 1 takes a fixed amount instead of a rate: 129.00 - 20.00 + 10.00 = 119.00.
        QTest::newRow("whole-order reduction") << QJsonObject{{"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo",
                                                              QJsonObject{{"entireOrderReduceType", 1}, {"reduceAmount", "20"}}}}}}
                                               << false << "119.00" << 0;
        // With the rate left out the request is refused; it must not be taken as a discount down
        // to nothing.
        QTest::newRow("rate 0") << QJsonObject{{"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo",
                                               QJsonObject{{"entireOrderReduceType", 0}}}}}}
                                << false << "139.00" << 6;
        // The limit is the goods amount without freight. 129.01 is refused although the order
        // total of 139.00 would cover it.
        QTest::newRow("reduction above goods") << QJsonObject{{"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo",
                                                              QJsonObject{{"entireOrderReduceType", 1}, {"reduceAmount", 129.01}}}}}}
                                               << false << "139.00" << 6;
        // The card counts only when 21 is in usedActivityList as well; it then takes off 30.00,
        // from 139.00 to 109.00.
        QTest::newRow("exchange card") << with({{"giftCardList", QJsonArray{QJsonObject{{"giftCardNo", "GC1001"}}}}},
                                               {{"usedActivityList", QJsonArray{21}}})
                                       << false << "109.00" << 0;
        // The same card without the 21 is simply not used: the price stays and nothing is refused.
        QTest::newRow("exchange card not in use") << with({{"giftCardList", QJsonArray{QJsonObject{{"giftCardNo", "GC1001"}}}}})
                                                  << false << "139.00" << 0;
        // The two cards together take off 65.00: 139.00 - 65.00 = 74.00. Unlike the exchange card
        // they need no entry in usedActivityList.
        QTest::newRow("stored-value cards") << with({{"storedValueCardList", QJsonArray{QJsonObject{{"giftCardNo", "SV2001"}},
                                                                                         QJsonObject{{"giftCardNo", "SV2002"}}}}})
                                            << false << "74.00" << 0;
        // Different kinds of discount add up: 20.00 by coupon, 5.00 for 500 points and 10.00 from
        // the balance leave 104.00 of 139.00.
        QTest::newRow("coupon, points and balance") << with({{"usedCouponList", QJsonArray{QJsonObject{{"code", "CP20"}}}},
                                                             {"usedPoint", 500}, {"usedBalance", 10}})
                                                    << false << "104.00" << 0;
        // 129.00 + 59.90 + 10.00 = 198.90. The freight is charged once for the order and not per
        // line.
        QTest::newRow("two lines") << QJsonObject() << true << "198.90" << 0;
    }
    // Checks the price twice, in the answer and in the confirm order the sandbox keeps under the
    // returned key, so the two cannot drift apart.
    void pricesEachChoice()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, twoLines);
        QFETCH(QString, orderAmount);
        QFETCH(int, refusedType);
        const QJsonObject answer = update(ssBody(extra, twoLines));
        // The request succeeds also when a choice is refused. The refusal is reported inside the
        // data, and the order is still priced without that choice.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = ssData(answer);
        QCOMPARE(data.value("orderAmount").toString(), orderAmount);
        QCOMPARE(ssValidType(data), refusedType);
        const auto order = m_settlement->confirmOrder(data.value("confirmOrderKey").toString());
        // Must be checked before order is dereferenced below, since a key that is not known gives
        // nothing.
        QVERIFY(order);
        QCOMPARE(order->wid, kSettleWid);
        // The kept amount is in whole cents: 13255 is written as 132.55 and must equal the text of
        // the answer.
        QCOMPARE(QString::number(order->orderCents / 100.0, 'f', 2), orderAmount);
    }

    // Besides the price, the answer must carry what the cashier's page offers next: usable and
    // unusable coupons, the limit on points, the buyer and the delivery types.
    void answerCarriesTheOffers()
    {
        const QJsonObject data = ssData(update(ssBody({{"ecBizWid", 5001001},
                                                       {"discountInfo", ssCoupons({"CP20"})}})));
        const QJsonObject pay = data.value("paymentInfo").toObject();
        const QJsonObject combination = pay.value("discountCombinationInfo").toObject();
        QCOMPARE(combination.value("validCouponList").toArray().size(), 2);
        QCOMPARE(combination.value("invalidCouponList").toArray().size(), 1);
        QCOMPARE(combination.value("inputCouponList").toArray().first().toObject().value("code").toString(), QStringLiteral("CP20"));
        // CP20 may stand anywhere in the list, so the loop looks for one entry that has both the
        // code and the selected mark.
        bool selected = false;
        for (const QJsonValue &coupon : combination.value("validCouponList").toArray())
            selected |= coupon.toObject().value("code") == QJsonValue("CP20") && coupon.toObject().value("isSelected").toBool();
        QVERIFY(selected);
        // This is the limit that the 9000 points in pricesEachChoice() exceed and the 1000 points
        // stay within.
        QCOMPARE(pay.value("maxUsePoints").toInt(), 5000);
        QCOMPARE(pay.value("discountInfo").toObject().value("couponDiscountAmount").toString(), QStringLiteral("20.00"));
        QCOMPARE(data.value("buyerInfo").toObject().value("wid").toInteger(), 5001001);
        QCOMPARE(data.value("confirmOrderBizInfo").toObject().value("deliveryTypeList").toArray().size(), 3); // merchant delivery, self-pickup, city delivery
        QCOMPARE(data.value("commodity").toArray().first().toObject().value("goodsTitle").toString(), QStringLiteral("牛津纺衬衫"));
        QVERIFY(data.value("commitOrderSwitches").toObject().value("enableCommit").toBool());
    }

    void couponRefusalSwitch()
    {
        // With the switch on, CP20 is refused with the coupon kind 3, although the same request is
        // accepted once the switch is off again.
        m_settlement->setRefuseCoupons(true);
        QCOMPARE(ssValidType(ssData(update(ssBody({{"ecBizWid", 5001001}, {"discountInfo", ssCoupons({"CP20"})}})))), 3);
        // Without coupons the order prices as usual.
        QCOMPARE(ssValidType(ssData(update(ssBody({{"ecBizWid", 5001001}})))), 0);
        m_settlement->setRefuseCoupons(false);
        QCOMPARE(ssValidType(ssData(update(ssBody({{"ecBizWid", 5001001}, {"discountInfo", ssCoupons({"CP20"})}})))), 0);
    }

    // Three orders show where the authorisation goes: it follows the chain of keys of the order it
    // was granted to, and it reaches neither an unrelated order nor another account.
    void managerAuthorisationStaysWithItsOrder()
    {
        // The order has to exist before it can be authorised, because the authorisation is stored
        // under its key.
        const QString first = ssData(update(ssBody({}))).value("confirmOrderKey").toString();
        QVERIFY(m_settlement->setManagerAuthorised(first));
        // An unknown key is reported as false, so a grant that reached no order can be noticed.
        QVERIFY(!m_settlement->setManagerAuthorised("NOPE"));
        QList<SandboxSettlement::WholeOrderDiscountClaim> claims;
        // Stands in for the account's discount limit: no value lets the discount pass, a text
        // refuses it. Without authorisation a rate of 900 per mille or more is allowed, so 8.5
        // (850) would already be too deep.
        m_settlement->setWholeOrderDiscountCheck([&claims](const SandboxSettlement::WholeOrderDiscountClaim &claim) {
            claims.append(claim);
            return claim.managerAuthorised || claim.ratePerMille >= 900 ? std::nullopt
                                                                         : std::optional<QString>(QStringLiteral("超出折扣权限"));
        });
        // A discount of 8 means 800 per mille and is below the limit. entireOrderWid and roleType
        // are the client's own claim about who granted it, and they must have no effect.
        const QJsonObject deep{{"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo",
                                                             QJsonObject{{"entireOrderReduceType", 0}, {"discount", 8}}}}},
                               {"confirmBizInfoReq", QJsonObject{{"deliveryType", 1}, {"entireOrderWid", 1}, {"roleType", 1}}}};
        // Another order, whatever it claims about who granted the discount, is held to the limit.
        const QJsonObject refused = ssData(update(ssBody(deep)));
        QCOMPARE(ssValidType(refused), 6);
        // The refused discount leaves the full price of 129.00 + 10.00.
        QCOMPARE(refused.value("orderAmount").toString(), QStringLiteral("139.00"));
        // The authorised order's next update keeps the authorisation, and so does the one after.
        QJsonObject next = deep;
        next.insert("confirmOrderKey", first);
        // The same deep discount now passes because the request names the authorised order: 129.00
        // x 0.8 = 103.20, plus 10.00 freight is 113.20.
        const QJsonObject granted = ssData(update(ssBody(next)));
        QCOMPARE(ssValidType(granted), 0);
        QCOMPARE(granted.value("orderAmount").toString(), QStringLiteral("113.20"));
        QCOMPARE(granted.value("merchantInfo").toObject().value("authorizationStatus").toInt(), 1);
        // Each update returns a key of its own, so the authorisation must have been passed on to
        // the new order for this second step to succeed.
        next.insert("confirmOrderKey", granted.value("confirmOrderKey"));
        QCOMPARE(ssValidType(ssData(update(ssBody(next)))), 0);
        // Someone else naming the key gets nothing of it.
        next.insert("confirmOrderKey", first);
        // The key alone is not enough: the account has to match as well, so 10001 is held to the
        // limit like any new order.
        QCOMPARE(ssValidType(ssData(update(ssBody(next), QStringLiteral("10001")))), 6);
        QCOMPARE(claims.size() >= 3, true);
        // The first claim comes from the refused order, as the check was set only after the plain
        // one was priced. It shows the rate converted from 8 to 800.
        QCOMPARE(claims.first().ratePerMille, qint64(800));
        QVERIFY(!claims.first().managerAuthorised);
        QCOMPARE(claims.first().wid, kSettleWid);
    }

    // This buyer's order waits for an outside discount. The test follows its ticket through three
    // stages: pending, settled by an instruction, and fetched as a priced order.
    void externalDiscountWaitsForItsInstruction()
    {
        const QJsonObject answer = update(ssBody({{"ecBizWid", 5001018}}));
        // Waiting is not an error: the code is 0, and the ticket together with type 18 tells the
        // page to ask again.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QString ticket = answer.value("globalTicket").toString();
        QVERIFY(!ticket.isEmpty());
        QCOMPARE(ssData(answer).value("validBizResult").toObject().value("validBizType").toInt(), 18);
        QCOMPARE(m_settlement->pendingExternalTickets(), QStringList{ticket});

        // The same query is sent before and after the settlement, so only the state of the ticket
        // can change its answer.
        const QJsonObject query{{"param", QJsonObject{{"ticket", ticket}}}};
        const QJsonObject waiting = m_settlement->answer(SandboxSettlement::TicketApi, query, kSettleWid);
        // Asking too early repeats type 18 and the same ticket, so a client can keep asking
        // without losing its place.
        QCOMPARE(ssData(waiting).value("validBizResult").toObject().value("validBizType").toInt(), 18);
        QCOMPARE(ssData(waiting).value("globalTicket").toString(), ticket);

        // A ticket that was never issued gives no instruction, and the real one stays pending.
        QVERIFY(!m_settlement->settleExternalDiscount("EXT999999", true));
        // Settling does two things: it makes the result ready for the ticket query and returns the
        // message that tells the waiting page to fetch it.
        const auto instruction = m_settlement->settleExternalDiscount(ticket, true);
        QVERIFY(instruction);
        QCOMPARE(instruction->value("kind").toString(), QStringLiteral("instruction"));
        QCOMPARE(instruction->value("type").toInt(), 4004);
        QCOMPARE(instruction->value("message").toObject(), (QJsonObject{{"result", true}, {"ticket", ticket}}));
        // The ticket leaves the pending list at once but can still be queried, as the requests
        // below show.
        QVERIFY(m_settlement->pendingExternalTickets().isEmpty());

        // Only the account that waited may fetch it.
        QCOMPARE(m_settlement->answer(SandboxSettlement::TicketApi, query, QStringLiteral("10001")).value("errcode").toString(),
                 QString::fromLatin1(SandboxSettlement::NoTicketCode));
        // The refused try of the other account above has not used up the ticket; its owner still
        // gets the order.
        const QJsonObject priced = ssData(m_settlement->answer(SandboxSettlement::TicketApi, query, kSettleWid));
        QVERIFY(priced.value("validBizResult").toObject().value("validSuccess").toBool());
        // The outside discount of 5.00 is taken off the usual price: 139.00 - 5.00 = 134.00.
        QCOMPARE(priced.value("orderAmount").toString(), QStringLiteral("134.00"));
        const QJsonObject discounts = priced.value("paymentInfo").toObject().value("discountInfo").toObject();
        QCOMPARE(discounts.value("externalDiscountAmount").toString(), QStringLiteral("5.00"));
        QCOMPARE(discounts.value("externalDiscountInfo").toObject().value("label").toString(), QStringLiteral("银行立减"));
    }

    // A failure reaches the client by two ways, in the instruction and in the answer to the ticket
    // query, and both must give the same reason.
    void failedExternalDiscount()
    {
        const QString ticket = update(ssBody({{"ecBizWid", 5001018}})).value("globalTicket").toString();
        const auto instruction = m_settlement->settleExternalDiscount(ticket, false, QStringLiteral("银行接口超时"));
        QCOMPARE(instruction->value("message").toObject().value("errorMsg").toString(), QStringLiteral("银行接口超时"));
        QVERIFY(!instruction->value("message").toObject().value("result").toBool());
        // The ticket remains known after the failure, so the query is answered with the failure
        // code and not with the one for an unknown ticket.
        const QJsonObject answer =
            m_settlement->answer(SandboxSettlement::TicketApi, {{"param", QJsonObject{{"ticket", ticket}}}}, kSettleWid);
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxSettlement::ExternalFailedCode));
        QCOMPARE(answer.value("errmsg").toString(), QStringLiteral("银行接口超时"));
    }

    // Each row replaces one default of ssBody() and leaves the rest valid, so that one value is
    // the reason for the refusal.
    void refusesForeignStoresAndGoods_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::newRow("store without billing right") << QJsonObject{{"storeId", "9999"}};
        QTest::newRow("no goods") << QJsonObject{{"goodsList", QJsonArray()}};
        // The shirt is the usual one, but its line names store 7002 while the request acts for
        // 7001.
        QTest::newRow("goods of another store")
            << QJsonObject{{"goodsList", QJsonArray{QJsonObject{{"goodsId", 80003}, {"skuId", 800031}, {"buyNum", 1}, {"storeId", 7002}}}}};
    }
    void refusesForeignStoresAndGoods()
    {
        QFETCH(QJsonObject, extra);
        const QJsonObject answer = update(ssBody(extra));
        QVERIFY(answer.value("errcode").toString() != QLatin1String("0"));
        // Without data the client gets no confirm order key, so a refused request leaves it
        // nothing to go on with.
        QVERIFY(!answer.contains("data"));
    }

    // Consume orders are priced from a typed amount instead of goods, and no freight is added: 100
    // stays 100.00.
    void consumeOrders_data()
    {
        QTest::addColumn<QJsonObject>("amounts");
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("orderAmount"); // empty: refused
        QTest::newRow("plain") << QJsonObject{{"costAmount", "100"}} << QJsonObject() << "100.00";
        // The membership takes 5 percent off: 100.00 becomes 95.00.
        QTest::newRow("member discount") << QJsonObject{{"costAmount", 100}, {"useMembership", true}}
                                         << QJsonObject{{"ecBizWid", 5001001}} << "95.00";
        // The flag without a member is ignored and not refused, unlike points without a member in
        // a goods order.
        QTest::newRow("member discount without a member") << QJsonObject{{"costAmount", 100}, {"useMembership", true}}
                                                          << QJsonObject() << "100.00";
        // The excluded 40.00 is paid in full and the rate applies to the rest: 60.00 x 0.95 =
        // 57.00, plus 40.00 is 97.00.
        QTest::newRow("excluded part") << QJsonObject{{"costAmount", 100}, {"useMembership", true}, {"partNotParticipateAmount", "40"}}
                                       << QJsonObject{{"ecBizWid", 5001001}} << "97.00";
        // useMembership is not set, so the member gets no rate: 200.00 - 20.00 for the coupon -
        // 10.00 for 1000 points = 170.00.
        QTest::newRow("coupon and points") << QJsonObject{{"costAmount", 200}, {"enableUseCoupon", true}}
                                           << QJsonObject{{"ecBizWid", 5001001},
                                                          {"discountInfo", QJsonObject{{"usedCouponList", QJsonArray{QJsonObject{{"code", "CP20"}}}},
                                                                                       {"usedPoint", 1000}}}}
                                           << "170.00";
        // An amount of zero is refused; no empty order is created.
        QTest::newRow("zero amount") << QJsonObject{{"costAmount", 0}} << QJsonObject() << "";
        QTest::newRow("above the limit") << QJsonObject{{"costAmount", "100000.01"}} << QJsonObject() << "";
    }
    // Creates a consume order, then updates it under its own key, then tries an unknown key, so
    // the second and third step depend on the values the first one returned.
    void consumeOrders()
    {
        QFETCH(QJsonObject, amounts);
        QFETCH(QJsonObject, extra);
        QFETCH(QString, orderAmount);
        QJsonObject param{{"storeId", kSettleStore}, {"bizLineType", "3"},
                          {"consumeBizInfo", QJsonObject{{"entryType", "3"}, {"step", "1"}, {"isSelectGuide", true},
                                                         {"consumeDiscountInfo", amounts}}}};
        // Like ssBody(), this replaces whole top-level values of the request.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            param.insert(it.key(), it.value());
        const QJsonObject answer = m_settlement->answer(SandboxSettlement::ConsumeApi, {{"param", param}}, kSettleWid);
        // Refused rows end here, since there is no confirm order to follow up.
        if (orderAmount.isEmpty()) {
            QVERIFY(answer.value("errcode").toString() != QLatin1String("0"));
            return;
        }
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject data = ssData(answer);
        QCOMPARE(data.value("orderAmount").toString(), orderAmount);
        const auto order = m_settlement->confirmOrder(data.value("confirmOrderKey").toString());
        QVERIFY(order);
        // The business line is sent as the text "3" and kept as a number.
        QCOMPARE(order->bizLineType, 3);

        // An update names the order it follows and keeps its trade track id.
        QJsonObject biz = param.value("consumeBizInfo").toObject();
        // biz is a copy of the nested object, so the change takes effect only when it is put back
        // into param.
        biz.insert("step", "2");
        param.insert("consumeBizInfo", biz);
        param.insert("confirmOrderKey", data.value("confirmOrderKey"));
        param.insert("tradeTrackId", data.value("tradeTrackId"));
        const QJsonObject updated = ssData(m_settlement->answer(SandboxSettlement::ConsumeApi, {{"param", param}}, kSettleWid));
        // The track id links the two versions of the order while the key changes with each update,
        // so a client must go on with the newest key.
        QCOMPARE(updated.value("tradeTrackId"), data.value("tradeTrackId"));
        QVERIFY(updated.value("confirmOrderKey") != data.value("confirmOrderKey"));
        // An update that names an unknown order is refused; it does not quietly start a new one.
        param.insert("confirmOrderKey", "CONSUME999999");
        QVERIFY(m_settlement->answer(SandboxSettlement::ConsumeApi, {{"param", param}}, kSettleWid).value("errcode").toString()
                != QLatin1String("0"));
    }

    // The delivery part of the confirm order for the request's choices: the selected type, its
    // time when on offer, the receiver address leading the list and whether it can be served,
    // the pickup site (chosen, or the nearest to a position), the guide's name, cross-border goods
    // with the ID card echoed, and whether the order may be committed.
    void deliveryChoices_data()
    {
        // path names the one value of the answer a row looks at, either a key of the selected
        // delivery type after "selected." or a short name that the test function translates.
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("expected");
        // Starts from its own defaults because ssBody() would replace the whole confirmBizInfoReq.
        // A choice such as deliveryType 2 then overrides the default of 1.
        auto biz = [](const QJsonObject &choices) {
            QJsonObject req{{"isSelectGuide", true}, {"deliveryType", 1}};
            for (auto it = choices.begin(); it != choices.end(); ++it)
                req.insert(it.key(), it.value());
            return QJsonObject{{"ecBizWid", 5001001}, {"confirmBizInfoReq", req}};
        };
        QTest::newRow("fixed-list time offered") << biz({{"selectedDatetimeList", QJsonArray{"WEEKEND"}}})
                                                 << "selected.selectedDatetimeList" << QJsonValue(QJsonArray{"WEEKEND"});
        // A time that is not on offer is removed from the selection. The request itself goes
        // through, so the page sees an empty choice.
        QTest::newRow("time not on offer dropped") << biz({{"selectedDatetimeList", QJsonArray{"MIDNIGHT"}}})
                                                   << "selected.selectedDatetimeList" << QJsonValue(QJsonArray());
        QTest::newRow("merchant delivery time kind") << biz({}) << "selected.deliveryDatetimeType" << QJsonValue(1);
        // City delivery cannot be committed until a time is chosen; the next row adds one and the
        // order may be committed.
        QTest::newRow("city delivery requires a time") << biz({{"deliveryType", 2}}) << "enableCommit" << QJsonValue(false);
        // The selection has two parts, the date and the slot within it.
        QTest::newRow("city delivery with a slot")
            << biz({{"deliveryType", 2}, {"selectedDatetimeList", QJsonArray{"2026-12-21", "14:00-18:00"}}}) << "enableCommit"
            << QJsonValue(true);
        // The slot does not belong to that date, and the whole selection is dropped, the date
        // included.
        QTest::newRow("slot of another date dropped")
            << biz({{"deliveryType", 2}, {"selectedDatetimeList", QJsonArray{"2026-12-21", "18:00-21:00"}}})
            << "selected.selectedDatetimeList" << QJsonValue(QJsonArray());
        QTest::newRow("city delivery offers every field kind") << biz({{"deliveryType", 2}}) << "cityFields" << QJsonValue(11);
        // Type 0 means that no time is asked for, so the page has nothing to offer here.
        QTest::newRow("self-pickup has no time") << biz({{"deliveryType", 3}}) << "selected.deliveryDatetimeType" << QJsonValue(0);
        // The id is expected as text because the test function turns it into text before
        // comparing.
        QTest::newRow("chosen address leads") << biz({{"receiverAddressId", 9003}}) << "firstAddress" << QJsonValue("9003");
        QTest::newRow("served address") << biz({{"receiverAddressId", 9001}}) << "deliverToAddress" << QJsonValue(true);
        QTest::newRow("unservable address") << biz({{"receiverAddressId", 9002}}) << "deliverToAddress" << QJsonValue(false);
        // An address id that is not among the buyer's own counts as one that cannot be served, and
        // not as an error.
        QTest::newRow("address the buyer does not hold") << biz({{"receiverAddressId", 777}}) << "deliverToAddress" << QJsonValue(false);
        // Without a choice the first address of the list decides whether the order can be
        // delivered.
        QTest::newRow("no address chosen: the first one") << biz({}) << "deliverToAddress" << QJsonValue(true);
        QTest::newRow("chosen site") << biz({{"deliveryType", 3}, {"selfPickupSiteId", 301}}) << "siteId" << QJsonValue(301);
        // No site is chosen here; the position alone selects one.
        QTest::newRow("nearest site to the position")
            << biz({{"deliveryType", 3}, {"latitude", 31.23}, {"longitude", 121.47}}) << "siteId" << QJsonValue(301);
        // With neither a site nor a position none is picked, and the missing id reads as 0.
        QTest::newRow("no site without position") << biz({{"deliveryType", 3}}) << "siteId" << QJsonValue(0);
        // The request carries only the guide's id. The name in the answer has to come from the
        // sandbox's own guides.
        QTest::newRow("guide named from the cashier guides") << biz({{"guideWidId", 6100002}}) << "guideName" << QJsonValue("李娜");
        QTest::newRow("guide job number") << biz({{"guideWidId", 6100001}}) << "guideJob" << QJsonValue("A001");
        QTest::newRow("no cross-border goods") << biz({}) << "oversea" << QJsonValue(false);
    }
    // Reduces the answer to a single JSON value by path and compares that, so rows about texts,
    // numbers, flags and lists can share one test.
    void deliveryChoices()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, path);
        QFETCH(QJsonValue, expected);
        const QJsonObject data = ssData(update(ssBody(extra)));
        const QJsonObject biz = data.value("confirmOrderBizInfo").toObject();
        // Stays empty when no delivery type is marked as selected; a "selected." path then gives
        // an undefined value and the row fails.
        QJsonObject selected;
        for (const QJsonValue &type : biz.value("deliveryTypeList").toArray())
            if (type.toObject().value("isSelected").toBool())
                selected = type.toObject();
        QJsonValue actual;
        // "selected." has nine characters, so mid(9) leaves the bare key, such as
        // deliveryDatetimeType.
        if (path.startsWith("selected."))
            actual = selected.value(path.mid(9));
        else if (path == "enableCommit")
            actual = data.value("commitOrderSwitches").toObject().value("enableCommit");
        else if (path == "cityFields")
            actual = biz.value("customFieldMap").toObject().value("custom_field_citydelivery").toArray().size();
        else if (path == "firstAddress")
            actual = QJsonValue(biz.value("receiverAddressList").toArray().first().toObject().value("id").toVariant().toString());
        else if (path == "deliverToAddress")
            actual = biz.value("deliverToAddress");
        else if (path == "siteId")
            actual = QJsonValue(biz.value("selfPickUpSiteInfo").toObject().value("selfPickupSiteId").toInt());
        else if (path == "guideName")
            actual = biz.value("guideInfo").toObject().value("guiderName");
        else if (path == "guideJob")
            actual = biz.value("guideInfo").toObject().value("jobNumber");
        else if (path == "oversea")
            actual = biz.value("hasOverseaGoods");
        // JSON values are equal only when their types match too: 301 and "301" differ. The ids
        // above are therefore brought to one type first.
        QCOMPARE(actual, expected);
    }

    // Cross-border goods in the cart: the answer marks them and carries the cashier's ID card
    // back; without cross-border goods no card is echoed.
    // Members-only goods (80009) need a member buying: a non-member or no buyer is answered with
    // validBizType 10; a fixture member, or a customer whose card was opened, may buy them.
    void membersOnlyGoodsNeedAMember_data()
    {
        // A buyer of 0 stands for no buyer, and opened says whether the member check reports
        // customer 1006 as a member.
        QTest::addColumn<qint64>("buyer");
        QTest::addColumn<qint64>("goodsId");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<int>("validType");
        QTest::newRow("non-member, members-only goods") << qint64(1006) << qint64(80009) << false << 10;
        QTest::newRow("no buyer, members-only goods") << qint64(0) << qint64(80009) << false << 10;
        QTest::newRow("member, members-only goods") << qint64(5001001) << qint64(80009) << false << 0;
        // The same customer and goods as in the first row; only the opened card makes the
        // difference.
        QTest::newRow("card opened at the counter") << qint64(1006) << qint64(80009) << true << 0;
        // Customer 1006 is not barred from buying as such: goods open to everyone are accepted.
        QTest::newRow("non-member, other goods") << qint64(1006) << qint64(80003) << false << 0;
    }
    void membersOnlyGoodsNeedAMember()
    {
        QFETCH(qint64, buyer);
        QFETCH(qint64, goodsId);
        QFETCH(bool, opened);
        QFETCH(int, validType);
        // Replaces the member lookup for this row and answers yes for 1006 alone. The fixture
        // member 5001001 gets a no here and must still pass on the strength of the fixture.
        m_settlement->setMemberCheck([opened](qint64 wid) { return opened && wid == 1006; });
        // Without a buyer the key is left out of the request; an id of 0 is not sent.
        QJsonObject body = ssBody(buyer ? QJsonObject{{"ecBizWid", buyer}} : QJsonObject{});
        QJsonObject param = body.value("param").toObject();
        // Follows the pattern of the fixture's skus, the goods id with a 1 behind it: 80009 gives
        // 800091.
        param.insert("goodsList", QJsonArray{QJsonObject{{"goodsId", goodsId}, {"skuId", goodsId * 10 + 1}, {"buyNum", 1}}});
        body.insert("param", param);
        const QJsonObject answer = update(body);
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        const QJsonObject valid = ssData(answer).value("validBizResult").toObject();
        // This refusal concerns the whole order and stands in validBizResult, apart from the
        // result for the discounts that ssValidType() reads.
        QCOMPARE(valid.value("validSuccess").toBool(), validType == 0);
        QCOMPARE(valid.value("validBizType").toInt(), validType);
        if (validType == 10)
            QCOMPARE(valid.value("validBizInfo").toString(), QStringLiteral("仅限会员下单"));
        // An empty function takes the check away again.
        m_settlement->setMemberCheck({});
    }

    // Builds the request by hand because both the goods and the nested choices differ from the
    // defaults.
    void crossBorderGoodsEchoTheIdCard()
    {
        QJsonObject body = ssBody({{"ecBizWid", 5001001}});
        QJsonObject param = body.value("param").toObject();
        param.insert("goodsList", QJsonArray{QJsonObject{{"goodsId", 80011}, {"skuId", 800111}, {"buyNum", 1}}});
        // value() returns copies, so the changes have to be put back from the inside out: the card
        // into req, req into param and param into body. Skipping one step would send the request
        // without them.
        QJsonObject req = param.value("confirmBizInfoReq").toObject();
        req.insert("idCardInfo", QJsonObject{{"idCardName", "张三"}, {"idCardNo", "110101199003074514"},
                                             {"idCardFrontUrl", "https://img/f.jpg"}, {"idCardBackUrl", "https://img/b.jpg"}});
        param.insert("confirmBizInfoReq", req);
        body.insert("param", param);
        const QJsonObject biz = ssData(update(body)).value("confirmOrderBizInfo").toObject();
        QVERIFY(biz.value("hasOverseaGoods").toBool());
        const QJsonObject card = biz.value("idCardInfo").toObject();
        QCOMPARE(card.value("idCardName").toString(), QStringLiteral("张三"));
        QCOMPARE(card.value("idCardNo").toString(), QStringLiteral("110101199003074514"));
        QCOMPARE(card.value("idCardBackUrl").toString(), QStringLiteral("https://img/b.jpg"));
        // The flag is not part of the card that was sent, so it has to be added by the answer.
        QVERIFY(card.value("authenticated").toBool());
        // For ordinary goods the key must be missing altogether, not present with an empty card.
        // This request sends no card either.
        QVERIFY(!ssData(update(ssBody({{"ecBizWid", 5001001}}))).value("confirmOrderBizInfo").toObject().contains("idCardInfo"));
    }

    // A test may give a delivery type another time kind: merchant delivery as month and day.
    void timeKindSwitch()
    {
        // The first number is the delivery type and the second its new time kind: merchant
        // delivery, type 1, changes from kind 1 to kind 2.
        m_settlement->setDeliveryDatetimeType(1, 2);
        const QJsonObject data = ssData(update(ssBody({{"confirmBizInfoReq", QJsonObject{{"deliveryType", 1},
                                                                                          {"selectedDatetimeList", QJsonArray{"5", "12"}}}}})));
        // The test relies on merchant delivery being the first entry of the list.
        const QJsonObject type = data.value("confirmOrderBizInfo").toObject().value("deliveryTypeList").toArray().first().toObject();
        QCOMPARE(type.value("deliveryDatetimeType").toInt(), 2);
        // Under the new kind "5" and "12" are a valid choice and are kept. The offered list below
        // has to change along with the kind, starting with "5".
        QCOMPARE(type.value("selectedDatetimeList").toArray(), (QJsonArray{"5", "12"}));
        QCOMPARE(type.value("deliveryDatetimeList").toArray().first().toObject().value("date").toString(), QStringLiteral("5"));
        // reset() must undo the switch as well: the next order shows kind 1 again.
        m_settlement->reset();
        QCOMPARE(ssData(update(ssBody({}))).value("confirmOrderBizInfo").toObject().value("deliveryTypeList").toArray()
                     .first().toObject().value("deliveryDatetimeType").toInt(), 1);
    }
};

// As the class is defined in this .cpp, its generated .moc file is included at the end, where the
// class is already known.
QN_TEST_MAIN(tst_SandboxSettlement)
#include "tst_SandboxSettlement.moc"
