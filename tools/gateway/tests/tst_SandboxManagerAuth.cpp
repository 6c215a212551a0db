// The sandbox's whole-order discount permissions and store-manager codes on their own: a code
// answers only for the phone, area code and msgId it was sent for, expires, and is burnt after
// too many wrong tries; only a verified code authorises a confirm order, and the discount limits
// follow that authorisation, never what the request says about whose permission it used.

#include "QNTestMain.h"
#include "SandboxCarts.h"
#include "SandboxGateway.h"
#include "SandboxManagerAuth.h"
#include "SandboxSettlement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

namespace {
// The dotted name and the two paths go the same way into answer(), whose first argument picks the
// operation; the signed-in operator is the third argument and not part of the body.
const QString kSmaPermissions = QStringLiteral("ZODud.billing.authorizedStoreManager");
const QString kSmaSend = QStringLiteral("/zodud/ec/basicMsg/businessMobileCode");
const QString kSmaVerify = QStringLiteral("/zodud/ec/basicMsg/businessVerifyCode");
// Has to stay a decimal number: the permissions test converts it with toLongLong and compares it
// with the numeric entireOrderWid of the first role.
const QString kSmaOperator = QStringLiteral("500006");
// Has to equal the manager's phone in the default permissions, because a send to a phone that is
// not the manager's is refused and delivers no code.
const QString kSmaManagerPhone = QStringLiteral("13900001234");
// A made-up key is enough for the tests that use the auth object alone; the pricing test works
// with the key the settlement hands out instead.
const QString kSmaOrderKey = QStringLiteral("CO-1");

QJsonObject smaBody(const QJsonObject &param) { return {{"param", param}}; }

// Returns the msgId of the sent code, or an empty string when the send is refused, since a missing
// data object reads as empty. The code itself is not in the answer; tests fetch it with
// deliveredCode().
QString smaSend(SandboxManagerAuth &auth, const QString &phone = kSmaManagerPhone, const QString &zone = "86")
{
    const QJsonObject answer = auth.answer(kSmaSend, smaBody({{"phone", phone}, {"type", 0}, {"regionCode", zone}}), kSmaOperator);
    return answer.value("data").toObject().value("msgId").toString();
}

// Verifies for kSmaOrderKey and kSmaOperator whatever the other arguments are, so a test that
// needs another confirm order authorised has to build its own body, as the pricing test does.
QJsonObject smaVerify(SandboxManagerAuth &auth, const QString &msgId, const QString &code,
                      const QString &phone = kSmaManagerPhone, const QString &zone = "86")
{
    // The confirm order to authorise travels inside businessParam, apart from the code. A
    // successful verification authorises this key and no other.
    const QJsonObject business{{"status", 1}, {"confirmOrderKey", kSmaOrderKey}, {"tradeTrackId", "T-1"}};
    return auth.answer(kSmaVerify,
                       smaBody({{"phone", phone}, {"type", 0}, {"verifyCode", code}, {"msgId", msgId},
                                {"regionCode", zone}, {"businessParam", business}}),
                       kSmaOperator);
}

// One shirt at 129.00 of store 7001 with a whole-order discount, claiming the manager's permission.
QJsonObject smaConfirmBody(const QJsonObject &used, const QString &confirmOrderKey = QString())
{
    // The role claim, roleType 2 with wid 900001, is the same in every body built here. When two
    // otherwise equal requests are answered differently, the cause is therefore the authorisation
    // and not the claim.
    QJsonObject param{{"storeId", "7001"},
                      {"bizLineType", "6"},
                      {"goodsList", QJsonArray{QJsonObject{{"goodsId", 80003}, {"skuId", 800031}, {"buyNum", 1}, {"storeId", 7001}}}},
                      {"discountInfo", QJsonObject{{"usedEntireOrderDiscountInfo", used}}},
                      {"confirmBizInfoReq", QJsonObject{{"deliveryType", 3}, {"entireOrderWid", 900001}, {"roleType", 2}}}};
    // Left out on the first call, where the settlement creates the key and returns it; later calls
    // pass that key so that they reprice the same confirm order.
    if (!confirmOrderKey.isEmpty())
        param.insert("confirmOrderKey", confirmOrderKey);
    return {{"param", param}};
}

// Type 0 is a rate on a scale where 10 means full price, so a lower number is a deeper discount.
// Taking a QJsonValue lets the rows send the rate both as a number and as text.
QJsonObject smaRate(const QJsonValue &rate) { return {{"entireOrderReduceType", 0}, {"discount", rate}}; }
// Type 1 is an amount taken off, so here a higher number is the bigger discount and the limit is
// an upper bound, the reverse of a rate.
QJsonObject smaAmount(const QJsonValue &amount) { return {{"entireOrderReduceType", 1}, {"reduceAmount", amount}}; }
} // namespace

// Has no members on purpose of isolation: every test builds its own SandboxManagerAuth, so codes,
// counted tries, the clock, permissions and authorisations never pass from one test or data row to
// the next.
class tst_SandboxManagerAuth : public QObject
{
    Q_OBJECT

private slots:
    void permissionsNameTheOperatorAndTheManager()
    {
        SandboxManagerAuth auth;
        const QJsonObject data = auth.answer(kSmaPermissions, smaBody({{"confirmOrderKey", kSmaOrderKey}}), kSmaOperator)
                                     .value("data").toObject();
        // The order of the roles is part of what is checked: the signed-in operator with roleType
        // 1 first, then the manager with roleType 2.
        const QJsonArray roles = data.value("roleInfo").toArray();
        QCOMPARE(roles.size(), 2);
        QCOMPARE(roles.at(0).toObject().value("roleType").toInt(), 1);
        // toInteger() gives 0 for a text value, so this also requires the wid to be sent as a JSON
        // number.
        QCOMPARE(roles.at(0).toObject().value("entireOrderWid").toInteger(), kSmaOperator.toLongLong());
        QCOMPARE(roles.at(1).toObject().value("roleType").toInt(), 2);
        QCOMPARE(roles.at(1).toObject().value("phone").toString(), kSmaManagerPhone);
        // Permissions are asked for one confirm order; without a confirmOrderKey the request is
        // refused instead of being answered in general.
        QCOMPARE(auth.answer(kSmaPermissions, smaBody({}), kSmaOperator).value("errcode").toString(),
                 QString::fromLatin1(SandboxManagerAuth::BadRequestCode));
    }

    void codeIsBoundToItsPhoneAndMessage_data()
    {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<bool>("otherMsgId");
        QTest::addColumn<QString>("errcode");
        QTest::newRow("as sent") << kSmaManagerPhone << "86" << false << "0";
        // This row and the next two change one detail each while the code stays right. All three
        // get the same error, so the answer does not tell which detail was wrong.
        QTest::newRow("another phone") << "13900009999" << "86" << false << SandboxManagerAuth::NoCodeCode;
        QTest::newRow("another area code") << kSmaManagerPhone << "852" << false << SandboxManagerAuth::NoCodeCode;
        QTest::newRow("another message") << kSmaManagerPhone << "86" << true << SandboxManagerAuth::NoCodeCode;
    }

    void codeIsBoundToItsPhoneAndMessage()
    {
        QFETCH(QString, phone);
        QFETCH(QString, zone);
        QFETCH(bool, otherMsgId);
        QFETCH(QString, errcode);
        SandboxManagerAuth auth;
        const QString msgId = smaSend(auth);
        QVERIFY(!msgId.isEmpty());
        // Read for the phone the code was sent to, even in the row that verifies with another
        // phone. A missing code becomes an empty string, which the length check reports, instead
        // of an empty optional being dereferenced.
        const QString code = auth.deliveredCode(kSmaManagerPhone).value_or(QString());
        QCOMPARE(code.size(), 6);
        // Appending a digit gives a msgId that is certain to differ from the one just issued.
        const QJsonObject answer = smaVerify(auth, otherMsgId ? msgId + "0" : msgId, code, phone, zone);
        QCOMPARE(answer.value("errcode").toString(), errcode);
        // Checked in both directions: an accepted code authorises the order, and a refused one
        // must leave it unauthorised.
        QCOMPARE(auth.isAuthorised(kSmaOrderKey, kSmaOperator), errcode == "0");
        if (errcode == "0")
            QCOMPARE(answer.value("data").toObject().value("success").toBool(), true);
    }

    void onlyTheManagersPhoneReceivesCodes()
    {
        SandboxManagerAuth auth;
        const QJsonObject answer = auth.answer(kSmaSend, smaBody({{"phone", "13800000006"}, {"type", 0}}), kSmaOperator);
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxManagerAuth::NotManagerPhoneCode));
        // The refusal has to come before a code is stored; an error answer that still left a code
        // behind would fail here.
        QVERIFY(!auth.deliveredCode("13800000006"));
    }

    void wrongExpiredAndTooManyTries()
    {
        // One object runs through all the phases below, so their order matters: each phase sends a
        // new code, which has to work again although the previous one was burnt or had expired.
        SandboxManagerAuth auth;
        QString msgId = smaSend(auth);
        QString code = *auth.deliveredCode(kSmaManagerPhone);
        // Picks a value that differs from the real code even if that happens to be 000000.
        const QString wrong = code == "000000" ? "111111" : "000000";
        // Wrong: answered as such, and the code still works afterwards.
        QJsonObject answer = smaVerify(auth, msgId, wrong);
        // A wrong code is not an error of the request: errcode is 0 and only success is false. The
        // default of true in the next check makes a missing success field fail too.
        QCOMPARE(answer.value("errcode").toString(), QStringLiteral("0"));
        QCOMPARE(answer.value("data").toObject().value("success").toBool(true), false);
        // Five wrong tries burn the code; the right one cannot follow.
        for (int i = 1; i < SandboxManagerAuth::MaxTries; ++i)
            smaVerify(auth, msgId, wrong);
        // The first wrong try above counts, which is why the loop starts at 1: with MaxTries at 5
        // it adds four, and the right code arrives as the sixth call.
        answer = smaVerify(auth, msgId, code);
        QCOMPARE(answer.value("errcode").toString(), QString::fromLatin1(SandboxManagerAuth::TooManyTriesCode));
        QVERIFY(!auth.isAuthorised(kSmaOrderKey, kSmaOperator));
        // Expired: a fresh code five minutes and a moment later.
        msgId = smaSend(auth);
        code = *auth.deliveredCode(kSmaManagerPhone);
        // Moves the object's own clock instead of waiting. The extra millisecond puts the code
        // past its lifetime, so the test says nothing about the exact boundary.
        auth.advanceClock(SandboxManagerAuth::CodeLifetimeMs + 1);
        QCOMPARE(smaVerify(auth, msgId, code).value("errcode").toString(), QString::fromLatin1(SandboxManagerAuth::ExpiredCode));
        // A used code cannot be used twice.
        msgId = smaSend(auth);
        // This code was sent after the clock had been moved, so its lifetime has to count from the
        // moved time or it would be expired at once.
        code = *auth.deliveredCode(kSmaManagerPhone);
        QCOMPARE(smaVerify(auth, msgId, code).value("errcode").toString(), QStringLiteral("0"));
        // Success removes the code, so the second call is answered as if none had been sent, not
        // as a wrong try.
        QCOMPARE(smaVerify(auth, msgId, code).value("errcode").toString(), QString::fromLatin1(SandboxManagerAuth::NoCodeCode));
    }

    // Operator 9.0 / 50.00, manager 7.0 / 200.00 (the defaults).
    void discountLimitsFollowTheAuthorisation_data()
    {
        QTest::addColumn<QJsonObject>("used");
        QTest::addColumn<bool>("authorised");
        QTest::addColumn<bool>("refused");
        // The limit itself is allowed: 9.0 passes and 8.9 is refused. At the other end 9.9 passes,
        // but 10 takes nothing off and is refused as well.
        QTest::newRow("rate at the operator's limit") << smaRate(9.0) << false << false;
        QTest::newRow("rate deeper than the operator's") << smaRate(8.9) << false << true;
        QTest::newRow("rate 9.9 lightest") << smaRate("9.9") << false << false;
        QTest::newRow("rate 10 is no discount") << smaRate(10) << false << true;
        // Also the one row that reaches the CO-2 check at the end of the test: 7.0 passes for CO-1
        // thanks to the code, while for CO-2 the operator's 9.0 still applies and refuses it.
        QTest::newRow("authorised rate at the manager's limit") << smaRate(7.0) << true << false;
        QTest::newRow("authorised rate beyond the manager's") << smaRate(6.9) << true << true;
        // Amounts are held to the cent: 50.00 passes and 50.01 does not. Zero is refused like the
        // rate of 10.
        QTest::newRow("amount at the operator's limit") << smaAmount("50.00") << false << false;
        QTest::newRow("amount a cent beyond") << smaAmount(50.01) << false << true;
        QTest::newRow("amount zero") << smaAmount(0) << false << true;
        QTest::newRow("authorised amount 200") << smaAmount(200) << true << false;
        QTest::newRow("authorised amount a cent beyond") << smaAmount("200.01") << true << true;
        // An empty object means no whole-order discount was chosen, so there is nothing to limit
        // and no authorisation is needed.
        QTest::newRow("no discount") << QJsonObject() << false << false;
    }

    void discountLimitsFollowTheAuthorisation()
    {
        QFETCH(QJsonObject, used);
        QFETCH(bool, authorised);
        QFETCH(bool, refused);
        SandboxManagerAuth auth;
        if (authorised) {
            const QString msgId = smaSend(auth);
            QCOMPARE(smaVerify(auth, msgId, *auth.deliveredCode(kSmaManagerPhone)).value("errcode").toString(), QStringLiteral("0"));
        }
        // An empty result means the discount is allowed; otherwise it holds the complete error
        // answer, whose errcode is checked below.
        const auto refusal = auth.limitRefusal(kSmaOrderKey, kSmaOperator, used);
        QCOMPARE(bool(refusal), refused);
        if (refusal)
            QCOMPARE(refusal->value("errcode").toString(), QString::fromLatin1(SandboxManagerAuth::BeyondLimitCode));
        // Another confirm order of the same operator is not authorised by that code.
        if (authorised && !refused && used.value("entireOrderReduceType").toInt() == 0)
            QVERIFY(auth.limitRefusal(QStringLiteral("CO-2"), kSmaOperator, used));
    }

    // The confirm-order pricing as the gateway wires it: a rate beyond the operator's own limit is
    // refused whatever the request says about whose permission it used, until a verified code
    // authorises that confirm order.
    void pricingHoldsTheOperatorToHisLimits()
    {
        SandboxCarts carts(SandboxGateway::defaultFixturesDir());
        SandboxSettlement settlement(SandboxGateway::defaultFixturesDir(), carts);
        SandboxManagerAuth auth;
        // Connects the two objects, so a code verified on auth later in this test changes how
        // settlement judges the same confirm order.
        auth.attachTo(settlement);
        // Reduces an answer to one number: 0 when the discount was taken, the validBizType when it
        // was refused, and -1 when the result is missing altogether. A broken answer can therefore
        // not pass as either outcome.
        auto validType = [](const QJsonObject &answer) {
            const QJsonObject result = answer.value("data").toObject().value("paymentInfo").toObject()
                                           .value("discountCombinationInfo").toObject()
                                           .value("discountActivityValidResult").toObject();
            return result.value("validSuccess").toBool() ? 0 : result.value("validBizType").toInt(-1);
        };
        QJsonObject answer = settlement.answer(SandboxSettlement::UpdateApi, smaConfirmBody(smaRate(8)), kSmaOperator);
        QCOMPARE(validType(answer), 6);
        // The key is handed out even though the discount was refused; the rest of the test keeps
        // working on this confirm order.
        const QString key = answer.value("data").toObject().value("confirmOrderKey").toString();
        QVERIFY(!key.isEmpty());
        QCOMPARE(answer.value("data").toObject().value("merchantInfo").toObject().value("authorizationStatus").toInt(), 0);
        // Within the operator's 9.0: taken.
        answer = settlement.answer(SandboxSettlement::UpdateApi, smaConfirmBody(smaRate(9.5), key), kSmaOperator);
        QCOMPARE(validType(answer), 0);

        const QString msgId = smaSend(auth);
        // Built by hand because smaVerify() would authorise CO-1, not the key generated above.
        const QJsonObject business{{"status", 1}, {"confirmOrderKey", key}, {"tradeTrackId", "T"}};
        const QJsonObject verified = auth.answer(
            kSmaVerify,
            smaBody({{"phone", kSmaManagerPhone}, {"type", 0}, {"verifyCode", *auth.deliveredCode(kSmaManagerPhone)},
                     {"msgId", msgId}, {"regionCode", "86"}, {"businessParam", business}}),
            kSmaOperator);
        QCOMPARE(verified.value("data").toObject().value("success").toBool(), true);
        // The same discount that got 6 at the start; only the verified code has changed since, so
        // that is what lets it through.
        answer = settlement.answer(SandboxSettlement::UpdateApi, smaConfirmBody(smaRate(8), key), kSmaOperator);
        QCOMPARE(validType(answer), 0);
        QCOMPARE(answer.value("data").toObject().value("merchantInfo").toObject().value("authorizationStatus").toInt(), 1);
        // The manager's own limit still holds.
        answer = settlement.answer(SandboxSettlement::UpdateApi, smaConfirmBody(smaRate(6.9), key), kSmaOperator);
        QCOMPARE(validType(answer), 6);
        // An amount within the manager's 200.00 is taken.
        answer = settlement.answer(SandboxSettlement::UpdateApi, smaConfirmBody(smaAmount("100.00"), key), kSmaOperator);
        // 100.00 is above the operator's own 50.00, so this too depends on the authorisation.
        QCOMPARE(validType(answer), 0);
    }

    void withoutPermissionEveryDiscountIsRefused()
    {
        SandboxManagerAuth auth;
        SandboxManagerAuth::Permissions none;
        SandboxManagerAuth::Role other;
        other.wid = QStringLiteral("42");
        // These limits would easily allow the 9.5 tried below, so the refusal can only come from
        // the wid, which is not the operator's.
        other.discount = 5;
        other.reducePrice = 999;
        none.operatorRole = other; // another person's permission is none of this operator's
        auth.setPermissions(none);
        QVERIFY(auth.limitRefusal(kSmaOrderKey, kSmaOperator, smaRate(9.5)));
        // The operator who is the manager works within the manager's limits.
        SandboxManagerAuth::Permissions manager = SandboxManagerAuth::defaultPermissions();
        // Gives the manager's role to the signed-in operator. The rate of 7.0 then passes without
        // a code being sent or verified in this test.
        manager.managerRole->wid = kSmaOperator;
        auth.setPermissions(manager);
        QVERIFY(!auth.limitRefusal(kSmaOrderKey, kSmaOperator, smaRate(7.0)));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header.
QN_TEST_MAIN(tst_SandboxManagerAuth)
#include "tst_SandboxManagerAuth.moc"
