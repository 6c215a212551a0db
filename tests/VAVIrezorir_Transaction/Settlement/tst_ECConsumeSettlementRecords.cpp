// The consume confirm order: the request's body for a first request and for updates, the answer's
// key paths, the commit refusal, and backup copies that edits of the live request never reach.

#include "QNTestMain.h"
#include "ECConsumeSettlementResponseModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Checks the consume confirm order's request and answer models in memory, with no gateway behind
// them. Literal JSON becomes an answer model, followResponse feeds that answer into a request, and
// toJson shows the body the request would send. The tests build their own models, so they share no
// state and can run in any order. The body checks look at missing members as closely as at present
// ones, since a value that is not set has to be left out and not sent as an empty text or a zero.
ECConsumeSettlementResponseModel ecConsumeAnswer(const char *json)
{
    // An answer that fromData refuses turns into a default model here, and text that does not
    // parse acts like "{}". A test about the refusal itself therefore has to call fromData
    // directly, as the end of answerKeyPaths does.
    return ECConsumeSettlementResponseModel::fromData(QJsonDocument::fromJson(QByteArray(json)).object())
        .value_or(ECConsumeSettlementResponseModel());
}

} // namespace

class tst_ECConsumeSettlementRecords : public QObject
{
    Q_OBJECT

private slots:
    void firstRequestAndUpdates()
    {
        ECConsumeSettlementRequestModel request;
        request.consumeBizInfo.consumeDiscountInfo.costAmount = ECDecimal::fromString("88.8");
        const QJsonObject first = request.toJson();
        // QJsonValue compares kinds as well as values, so these codes must go as texts: a number 3
        // would fail here. costAmount further down is the opposite case, set from the text "88.8"
        // and sent as the number 88.8.
        QCOMPARE(first.value("bizLineType"), QJsonValue("3"));
        QCOMPARE(first.value("channelType"), QJsonValue("9"));
        QCOMPARE(first.value("tradeHandleType"), QJsonValue("7"));
        QCOMPARE(first.value("orderPageSource"), QJsonValue("3"));
        QVERIFY(!first.contains("tradeTrackId"));
        QVERIFY(!first.contains("confirmOrderKey"));
        QVERIFY(!first.contains("ecBizWid"));
        const QJsonObject biz = first.value("consumeBizInfo").toObject();
        QCOMPARE(biz.value("entryType"), QJsonValue("3"));
        QCOMPARE(biz.value("step"), QJsonValue("1"));
        QCOMPARE(biz.value("isSelectGuide"), QJsonValue(true));
        QVERIFY(!biz.contains("guideWidId"));
        const QJsonObject amounts = biz.value("consumeDiscountInfo").toObject();
        QCOMPARE(amounts.value("enableUseCoupon"), QJsonValue(true));
        QCOMPARE(amounts.value("useMembership"), QJsonValue(false));
        QCOMPARE(amounts.value("costAmount"), QJsonValue(88.8));
        QVERIFY(!amounts.contains("partNotParticipateAmount"));
        QVERIFY(first.value("discountInfo").isObject()); // always there, possibly with no members
        QVERIFY(!first.value("discountInfo").toObject().contains("usedPoint"));

        const auto answer = ecConsumeAnswer(R"({"tradeTrackId": "TRACKC000001", "confirmOrderKey": "CONSUME000001"})");
        // Following an answer does two things to the request: it moves step from "1" to "2" and
        // takes over both keys, so the next body refers to the confirm order the server already
        // holds.
        request.followResponse(answer);
        const QJsonObject next = request.toJson();
        QCOMPARE(next.value("consumeBizInfo").toObject().value("step"), QJsonValue("2"));
        QCOMPARE(next.value("tradeTrackId"), QJsonValue("TRACKC000001"));
        QCOMPARE(next.value("confirmOrderKey"), QJsonValue("CONSUME000001"));
        // An answer without keys leaves them out rather than sending empty texts.
        request.followResponse(ecConsumeAnswer("{}"));
        // The second answer overwrites what the first one left: CONSUME000001 is dropped, not kept
        // as a leftover, when the newer answer has no key.
        QVERIFY(!request.toJson().contains("confirmOrderKey"));
    }

    void chosenCouponGoesAsItsCode()
    {
        const auto answer = ecConsumeAnswer(R"({"paymentInfo": {"discountCombinationInfo": {"validCouponList": [
            {"code": "CP20", "name": "满100减20", "cashTicketAmt": "20", "activityType": 6}]}}})");
        QCOMPARE(answer.paymentInfo.validCouponList.size(), 1);
        ECConsumeSettlementRequestModel request;
        ECOBCouponListModel chosen;
        // Just the code is taken from the answer's coupon. The other fields of the chosen coupon
        // keep their defaults, and the loop below checks that such defaults do not show up in the
        // sent entry.
        chosen.code = answer.paymentInfo.validCouponList.first().code;
        request.discountInfo.usedCouponList = {chosen};
        const QJsonArray sent = request.toJson().value("discountInfo").toObject().value("usedCouponList").toArray();
        QCOMPARE(sent.size(), 1);
        const QJsonObject entry = sent.first().toObject();
        QCOMPARE(entry.value("code"), QJsonValue("CP20"));
        for (const char *key : {"name", "cashTicketAmt", "discount", "reasonList", "order"})
            QVERIFY2(!entry.contains(key), key);
    }

    void answerKeyPaths()
    {
        // Amounts and counts come both as texts and as numbers, and the lists and the guide sit in
        // nested blocks that the model flattens. The last line holds decoys: usedPoints 1 and
        // discountRate "top" stand directly under paymentInfo, while the values expected below,
        // 1000 and 9.5, come from the blocks inside discountInfo.
        const auto answer = ecConsumeAnswer(R"({"orderAmount": "76.50", "buyerInfo": {"wid": 5001001, "nickName": "会员"},
            "confirmOrderBizInfo": {"guideInfo": {"guiderWid": 66, "isOpenGuide": false}},
            "paymentInfo": {"partNotParticipatePromotion": true, "partNotParticipateAmount": "40", "costAmount": 100,
                "maxUsePoints": "3000", "userPoints": 5000, "useMembership": true,
                "discountInfo": {"totalDiscountAmount": "23.5", "membershipDiscountAmount": "3",
                    "pointDiscountInfo": {"usedPoints": 1000}, "balanceDiscountInfo": {"usedBalance": "0.5"},
                    "membershipDiscountInfo": {"discountRate": "9.5"}},
                "discountCombinationInfo": {"inputCouponList": [{"code": "CP20"}], "inputCouponCodeList": [{"code": "CODE5"}],
                    "invalidCouponList": [{"code": "CP500", "reasonList": ["未满足使用门槛"]}]},
                "usedPoints": 1, "discountRate": "top"}})");
        // The text is read as a decimal, so the trailing zero of "76.50" is gone when it is
        // written out again.
        QCOMPARE(answer.orderAmount.toString(), QStringLiteral("76.5"));
        QVERIFY(answer.guideInfo);
        // The wire key is guiderWid inside confirmOrderBizInfo.guideInfo, not guideWid.
        QCOMPARE(answer.guideInfo->guideWid(), qint64(66));
        QVERIFY(!answer.guideInfo->isOpenGuide.toBool());
        const auto &pay = answer.paymentInfo;
        QVERIFY(pay.partNotParticipatePromotion);
        QCOMPARE(pay.partNotParticipateAmount.toString(), QStringLiteral("40"));
        QCOMPARE(pay.maxUsePoints, qint64(3000));
        QCOMPARE(pay.usedPoints.toString(), QStringLiteral("1000"));
        QCOMPARE(pay.usedBalance.toString(), QStringLiteral("0.5"));
        QCOMPARE(pay.discountRate, QStringLiteral("9.5"));
        QCOMPARE(pay.discountInfo.totalDiscountAmount.toString(), QStringLiteral("23.5"));
        QCOMPARE(pay.discountInfo.membershipDiscountAmount.toString(), QStringLiteral("3"));
        QCOMPARE(pay.inputCouponList.size(), 1);
        QCOMPARE(pay.inputCouponCodeList.first().code, QStringLiteral("CODE5"));
        QCOMPARE(pay.invalidCouponList.first().reasonList, QStringList{"未满足使用门槛"});
        // Without the guide block the guide is unset, not a guide with wid 0, so callers have to
        // test it before reading it.
        QVERIFY(!ecConsumeAnswer("{}").guideInfo);
        // An empty object is a valid answer full of defaults; an array is no answer at all.
        QVERIFY(!ECConsumeSettlementResponseModel::fromData(QJsonValue(QJsonArray())));
    }

    void commitRefusal_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        // With several factors the first one in list order gives the reason, here "一" and not "二".
        QTest::newRow("two factors") << QByteArray(R"({"commitOrderSwitches": {"unableFactorList": [{"unableCommitReason": "一"}, {"unableCommitReason": "二"}]}})")
                                     << "一";
        // The reason is taken from the factor list alone; a text beside the list does not stand in
        // when the list is empty.
        QTest::newRow("own reason ignored") << QByteArray(R"({"commitOrderSwitches": {"unableFactorList": [], "unableCommitReason": "旧"}})")
                                            << "";
        // Members of the wrong kind must end in an empty reason, not in a crash or a stray text.
        QTest::newRow("wrong kinds") << QByteArray(R"({"commitOrderSwitches": {"unableFactorList": "x"}, "paymentInfo": [], "orderAmount": {}})")
                                     << "";
    }
    void commitRefusal()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        QCOMPARE(ecConsumeAnswer(json.constData()).commitOrderSwitches.unableCommitReason(), reason);
    }

    void deepCopyIsItsOwn()
    {
        ECConsumeSettlementRequestModel source;
        source.consumeBizInfo.consumeDiscountInfo.costAmount = ECDecimal::fromString("10");
        ECOBCouponListModel coupon;
        coupon.code = "CP20";
        source.discountInfo.usedCouponList = {coupon};
        source.discountInfo.usedCouponCodeList = {coupon};
        // The copy is made first and its JSON kept, then the source is edited at each depth: the
        // request itself, its nested blocks, a coupon changed in place and a list that grows. Any
        // part still shared between the two would make the copy's JSON differ from the kept one.
        const ECConsumeSettlementRequestModel copy = source.cycleDeepCopy();
        const QJsonObject before = copy.toJson();
        source.consumeBizInfo.step = "2";
        source.consumeBizInfo.guideWidId = 5;
        source.consumeBizInfo.consumeDiscountInfo.useMembership = true;
        source.consumeBizInfo.consumeDiscountInfo.costAmount = ECDecimal::fromString("20");
        source.discountInfo.usedPoint = ECDecimal::fromString("1");
        source.discountInfo.usedCouponList.first().code = "X";
        source.discountInfo.usedCouponCodeList.append(coupon);
        source.tradeTrackId = "T";
        QCOMPARE(copy.toJson(), before);
        const auto rebuilt = ECConsumeSettlementRequestModel::fromJson(before);
        QVERIFY(rebuilt);
        // Reading a body back and writing it again has to lose nothing, the unset members
        // included: they must stay absent.
        QCOMPARE(rebuilt->toJson(), before);
    }
};

QN_TEST_MAIN(tst_ECConsumeSettlementRecords)
#include "tst_ECConsumeSettlementRecords.moc"
