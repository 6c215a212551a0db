// The collection records: a method's product code and links, the commit refusal read from its
// factor list, the JSON form of order parameters (what is always written, what only when set)
// and the router dictionary mapped onto the order parameters.

#include "QNTestMain.h"
#include "ECSettlementJsonForm.h"
#include "ECSettlementOrderModel.h"
#include "ECSettlementOrderParamsModel.h"
#include "ECSettlementPayParamModel.h"
#include "ECSettlementPaymentMethodModel.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace {
// Malformed text raises no error here: fromJson then gives a null document whose object() is
// empty. A typo in a row's JSON therefore shows up as default values in the mapped model, not as a
// parse failure.
QJsonObject ecRecordsJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}
} // namespace

// The slots share no state; each builds its model from its own input. Qt Test pairs a slot with
// the one of the same name ending in _data and runs it once per row, so both names must change
// together, and the QFETCH names and types must match the columns.
class tst_ECSettlementOrderRecords : public QObject
{
    Q_OBJECT

private slots:
    // The numbers are wrapped in qint64 because Qt Test checks a streamed value against the
    // column's exact type; a bare 999 is an int and would stop the run.
    void productCodeComesFromEitherKey_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("code");
        QTest::newRow("productNo only") << R"({"productNo": 999})" << qint64(999);
        // The code may arrive as text: "1005" has to end up as the number 1005.
        QTest::newRow("productCode only") << R"({"productCode": "1005"})" << qint64(1005);
        QTest::newRow("both: productCode wins") << R"({"productCode": 888, "productNo": 999})" << qint64(888);
        // A null productCode counts as absent, so the mapping falls through to productNo and gives
        // 301 rather than 0.
        QTest::newRow("productCode null") << R"({"productCode": null, "productNo": 301})" << qint64(301);
        QTest::newRow("neither") << R"({"paymentMethodId": 4})" << qint64(0);
    }

    void productCodeComesFromEitherKey()
    {
        QFETCH(QString, json);
        QFETCH(qint64, code);
        const auto method = QNModelMapper::map<ECSettlementPaymentMethodModel>(ecRecordsJson(json.toUtf8().constData()));
        QCOMPARE(method.productCode(), code);
        // The accessor and the codeType field must agree whichever key supplied the code, because
        // other code reads the field directly, as the nested-order test below does.
        QCOMPARE(method.codeType, code);
    }

    void shareListSetsTheLinks_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("publicAccount");
        QTest::addColumn<QString>("applet");
        QTest::newRow("both") << R"([{"shareLinkType":0,"shareUrl":"https:\/\/p/1"},{"shareLinkType":1,"shareUrl":"https:\/\/a/1"}])"
                              << "https://p/1" << "https://a/1";
        // QString() as the expected value matches a null as well as an empty link, since Qt
        // compares the two as equal.
        QTest::newRow("official account with empty address") << R"([{"shareLinkType":0,"shareUrl":""}])" << QString() << QString();
        QTest::newRow("later entry of a type wins") << R"([{"shareLinkType":1,"shareUrl":"https:\/\/a/1"},{"shareLinkType":1,"shareUrl":"https:\/\/a/2"}])"
                                                    << QString() << "https://a/2";
        // An empty address must not overwrite a link already found. The entries are taken in
        // order: a/1 is stored, then the empty one is skipped and a/1 stays.
        QTest::newRow("empty later entry keeps the earlier") << R"([{"shareLinkType":1,"shareUrl":"https:\/\/a/1"},{"shareLinkType":1,"shareUrl":""}])"
                                                             << QString() << "https://a/1";
        QTest::newRow("other types ignored") << R"([{"shareLinkType":2,"shareUrl":"https:\/\/x/1"}])" << QString() << QString();
    }

    void shareListSetsTheLinks()
    {
        QFETCH(QString, list);
        QFETCH(QString, publicAccount);
        QFETCH(QString, applet);
        // The product code is the same in each row, so the differences in the links come from the
        // list alone.
        QJsonObject json{{"productCode", 999}};
        json.insert("shareInfoList", QJsonDocument::fromJson(list.toUtf8()).array());
        const auto method = QNModelMapper::map<ECSettlementPaymentMethodModel>(json);
        QCOMPARE(method.publicAccountLink, publicAccount);
        QCOMPARE(method.appletLink, applet);
        // The list itself is kept whole, including entries that set no link: the type 2 row ends
        // with two empty links but a list of size 1.
        QCOMPARE(method.shareInfoList().size(), QJsonDocument::fromJson(list.toUtf8()).array().size());
    }

    // A null value and a missing key are different cases. Null gives the stock text and show type
    // 2, while a missing key gives empty text and 0.
    void refusalReadsTheFirstFactor_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<qint64>("showType");
        QTest::newRow("both null") << R"({"enableCommit":false,"unableFactorList":[{"showType":null,"unableCommitReason":null}]})"
                                   << "下单出现异常" << qint64(2);
        // The first entry decides even when more follow, and its showType is text: "3" becomes 3,
        // and the second entry's 1 is not used.
        QTest::newRow("values, first entry") << R"({"enableCommit":false,"unableFactorList":[{"showType":"3","unableCommitReason":"库存不足"},{"showType":1,"unableCommitReason":"x"}]})"
                                             << "库存不足" << qint64(3);
        // An entry without keys still replaces the outer values: "r" and 3 become empty text and
        // 0. The next row differs because an empty list has no first entry, so the outer values
        // survive.
        QTest::newRow("keys missing") << R"({"enableCommit":false,"unableCommitReason":"r","showType":3,"unableFactorList":[{}]})"
                                      << "" << qint64(0);
        QTest::newRow("empty list changes nothing") << R"({"enableCommit":false,"unableCommitReason":"原因","showType":3,"unableFactorList":[]})"
                                                    << "原因" << qint64(3);
    }

    void refusalReadsTheFirstFactor()
    {
        QFETCH(QString, switches);
        QFETCH(QString, reason);
        QFETCH(qint64, showType);
        // The switches are nested under their key so that the whole order is parsed, which also
        // exercises the presence flag checked below.
        QJsonObject data{{"commitOrderSwitches", QJsonDocument::fromJson(switches.toUtf8()).object()}};
        const ECSettlementOrderModel order = ECSettlementOrderModel::fromJson(data);
        QVERIFY(order.hasCommitOrderSwitches);
        QCOMPARE(order.commitOrderSwitches.unableCommitReason, reason);
        QCOMPARE(order.commitOrderSwitches.showType, showType);
        QVERIFY(!order.commitOrderSwitches.enableCommit);
    }

    void committedOrderMapsItsNestedRecords()
    {
        // The raw strings are joined into one JSON document, so the comma ending a piece is part
        // of the syntax. Ids deliberately come as both numbers and text.
        const auto order = ECSettlementOrderModel::fromJson(ecRecordsJson(
            R"({"isJumpToOrderFinishPage":false,"ecBizWid":88001,"orderInfo":{"parentOrderNo":"900001","orderList":[{"pid":1,"orderNo":900002}]},)"
            R"("paymentInfo":{"pid":1,"storeId":7001,"paymentAmount":"12.50","paymentMethodList":[{"productNo":1005,"tradeId":"T1","partnerMode":2,"paymentId":31}]},)"
            R"("validBizResult":{"validSuccess":false,"validBizType":1,"validBizInfo":{"checkToken":"CK","point":100,"qrCodeUrlList":[{"qrcodeUrl":"https:\/\/q","channel":1}]}}})"));
        // Conversion runs both ways: the number 88001 becomes text here, while the text "900001"
        // becomes a number in the next check.
        QCOMPARE(order.ecBizWid, QStringLiteral("88001"));
        QCOMPARE(order.orderInfo.parentOrderNo, qint64(900001));
        // value(0) gives a default record when the list is empty, so a mapping that loses the list
        // fails as a comparison instead of reading out of range.
        QCOMPARE(order.orderInfo.orderList.value(0).orderNo, qint64(900002));
        QCOMPARE(order.paymentInfo.paymentAmount, QStringLiteral("12.50"));
        // The nested method carries just productNo, so this also proves that the fallback between
        // the two code keys works inside an order.
        QCOMPARE(order.paymentInfo.paymentMethodList.value(0).codeType, qint64(1005));
        QCOMPARE(order.paymentInfo.paymentMethodList.value(0).tradeId, QStringLiteral("T1"));
        // The flags tell a block that was sent from one that was left out; the record's default
        // values alone could not show that.
        QVERIFY(order.hasValidBizResult);
        QVERIFY(!order.hasCommitOrderSwitches);
        QCOMPARE(order.validBizResult.validBizInfo.checkToken, QStringLiteral("CK"));
        QCOMPARE(order.validBizResult.validBizInfo.qrCodeUrlList.value(0).channel, qint64(1));
    }

    void consumeParamsJsonForm()
    {
        // Fields not assigned here keep their defaults, and the checks below rely on that to see
        // which defaults are written.
        ECSettlementOrderParamsModel params;
        params.sceneSource = 2;
        params.channelType = QStringLiteral("9");
        params.bizLineType = 3;
        params.confirmOrderKey = QStringLiteral("K1");
        params.orderAmount = QStringLiteral("25.10");
        params.isHiddenCancelPayment = true;
        params.consumeBizRequest.comment = QStringLiteral("备注");
        params.consumeBizRequest.orderEntrance = 4;
        const QJsonObject json = ECSettlementJsonForm::toJson(params);

        // sourceType was not assigned, yet it is written as 0. The same holds for payOrRecharge
        // and productCode, and for cellHeight with its default of -1.
        QCOMPARE(json.value("sourceType"), QJsonValue(0));
        QCOMPARE(json.value("isHiddenCancelPayment"), QJsonValue(true));
        QCOMPARE(json.value("payOrRecharge"), QJsonValue(0));
        // entryType is the exception among the unset fields checked here: its key is left out, not
        // written as a zero.
        QVERIFY(!json.contains("entryType"));
        QCOMPARE(json.value("sceneSource"), QJsonValue(2));
        // QJsonValue compares type as well as content, so "9" must stay text; a number 9 would
        // fail.
        QCOMPARE(json.value("channelType"), QJsonValue("9"));
        QCOMPARE(json.value("bizLineType"), QJsonValue(3));
        // The amount is held as text but written as a number, so "25.10" becomes 25.1 and the
        // trailing zero is lost.
        QCOMPARE(json.value("orderAmount"), QJsonValue(25.1));
        QCOMPARE(json.value("cellHeight"), QJsonValue(-1));
        QCOMPARE(json.value("productCode"), QJsonValue(0));
        // Unset text, records and free-form fields stay out.
        for (const char *absent : {"tradeTrackId", "checkToken", "financePaymentMode", "buyerInfo", "guideInfo",
                                   "merchantInfo", "rechargeInfo", "paymentMethodInfo", "cashierBizRequest",
                                   "quickBindCardParams"})
            QVERIFY2(!json.contains(absent), absent);
        // This record is written because two of its fields were set. A missing key would give an
        // empty object here, and the checks below would then fail.
        const QJsonObject consume = json.value("consumeBizRequest").toObject();
        QCOMPARE(consume.value("comment"), QJsonValue("备注"));
        QCOMPARE(consume.value("orderEntrance"), QJsonValue(4));
        QCOMPARE(consume.value("cellHeight"), QJsonValue(-1));
    }

    void routerDictionaryMapsOntoParams()
    {
        // Values come in mixed types on purpose: bizLineType is text but its field is a number,
        // and orderAmount is a number but its field is text.
        const QVariantMap dictionary{
            {"channelType", "9"},
            {"sceneSource", 2},
            {"bizLineType", "8"},
            {"sourceType", 3},
            {"entryType", "3"},
            {"orderAmount", 99.9},
            {"payOrRecharge", 1},
            {"rechargeInfo", QVariantMap{{"comment", "开卡"},
                                         {"openCardRequestVo", QVariantMap{{"memberCardTemplateId", "5001"},
                                                                           {"cardType", 2},
                                                                           {"ticket", "TK"}}}}},
            {"quickBindCardParams", QVariantMap{{"isQuickBindCard", false}, {"phone", "13800000006"}}},
        };
        const auto params = QNModelMapper::map<ECSettlementOrderParamsModel>(dictionary);
        QCOMPARE(params.channelType, QStringLiteral("9"));
        QCOMPARE(params.sceneSource, qint64(2));
        QCOMPARE(params.bizLineType, qint64(8));
        QCOMPARE(params.sourceType, qint64(3));
        // The double 99.9 must turn into the short text "99.9", without binary digits trailing
        // behind it.
        QCOMPARE(params.orderAmount, QStringLiteral("99.9"));
        QCOMPARE(params.rechargeInfo.comment, QStringLiteral("开卡"));
        QCOMPARE(params.rechargeInfo.openCardRequestVo.memberCardTemplateId, qint64(5001));
        QCOMPARE(params.rechargeInfo.openCardRequestVo.cardType, qint64(2));
        QCOMPARE(params.rechargeInfo.openCardRequestVo.ticket, QStringLiteral("TK"));
        // This field stays a free-form map, so it is read by key instead of through a typed
        // record.
        QCOMPARE(params.quickBindCardParams.value("phone").toString(), QStringLiteral("13800000006"));
        QVERIFY(params.isRechargeLike());
        // The nested records keep their zeros in their own JSON form.
        const QJsonObject json = ECSettlementJsonForm::toJson(params);
        QCOMPARE(json.value("rechargeInfo").toObject().value("openCardRequestVo").toObject().value("cardType"), QJsonValue(2));
        // Once set, entryType does appear in the JSON, and as text, in contrast to the unset case
        // in the test above.
        QCOMPARE(json.value("entryType"), QJsonValue("3"));
    }

    void amountsRoundToTwoDecimals_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("zero");
        QTest::newRow("12.346") << "12.346" << "12.35" << false;
        QTest::newRow("12") << "12" << "12.00" << false;
        // The zero check looks at the amount itself, not at its rounded text: 0.0000001 prints as
        // 0.00 but is not zero.
        QTest::newRow("tiny but not zero") << "0.0000001" << "0.00" << false;
        QTest::newRow("zero text") << "0.00" << "0.00" << true;
        // A null amount behaves like zero in both functions.
        QTest::newRow("absent") << QString() << "0.00" << true;
        // "%.2f" in the C locale: a half that is exact in binary goes to the even cent.
        QTest::newRow("half as printf writes it") << "0.125" << "0.12" << false;
        // 0.375 is 3/8, exact in binary, and lies halfway between 0.37 and 0.38; the even cent is
        // 0.38. Together with the row above, this rules out plain half-up and plain half-down
        // rounding.
        QTest::newRow("half of an odd cent") << "0.375" << "0.38" << false;
    }

    void amountsRoundToTwoDecimals()
    {
        QFETCH(QString, amount);
        QFETCH(QString, expected);
        QFETCH(bool, zero);
        QCOMPARE(ECSettlementJsonForm::twoDecimals(amount), expected);
        QCOMPARE(ECSettlementJsonForm::decimalIsZero(amount), zero);
    }
};

// The class is declared in a .cpp with Q_OBJECT, so the moc output has to be included after it,
// under this file's own name; renaming the file means changing that include too.
QN_TEST_MAIN(tst_ECSettlementOrderRecords)
#include "tst_ECSettlementOrderRecords.moc"
