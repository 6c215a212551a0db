// The counter-billing confirm order as the settlement page reads it: the answer's mapping rules
// (key paths, custom setters, computed readers), its delivery and business records, malformed
// answers, and the JSON form of records as request bodies carry them.

#include "QNTestMain.h"
#include "ECOBSettlementTotalModel.h"
#include "QNModelMapper.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// An answer that yields no model becomes a default one here, so a test sees unset fields instead
// of dereferencing nothing. Tests that care about the difference call fromData() directly.
ECOBSettlementTotalModel ecRecordsAnswer(const QJsonObject &data)
{
    const auto model = ECOBSettlementTotalModel::fromData(data);
    return model.value_or(ECOBSettlementTotalModel());
}

// Text that does not parse gives an empty object, not an error. A typing mistake in a literal
// therefore shows up as missing fields in the checks that follow.
QJsonObject ecRecordsParse(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// Reduces goods lines to their titles, so that order and origin can be compared as one string
// list.
QStringList ecRecordsTitles(const QList<ECOBCommodityModel> &lines)
{
    QStringList titles;
    for (const auto &line : lines)
        titles << line.goodsTitle;
    return titles;
}

} // namespace

// The tests share no state: each builds its own JSON, maps it and reads the result, so they can
// run alone and in any order.
class tst_ECOBSettlementRecords : public QObject
{
    Q_OBJECT

private slots:
    // ---- The answer

    // What the settlement's loads take as a confirm order (the first settle, every update, the
    // ticket query): an order of the record's kinds, its figures numbers, its goods lines' texts
    // plain; a partial answer (a card or coupon choice's payment part) is one.
    void readableConfirmOrders_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("readable");
        // An amount may come as text: "59.90" counts as a number.
        QTest::newRow("an order") << QByteArray(R"({"confirmOrderKey": "CONFIRM000001", "orderAmount": "59.90",
            "goodsTotalNum": 1, "commodity": [{"goodsTitle": "羊毛围巾", "buyNum": 1, "salePrice": "59.90"}]})") << true;
        // No key is required. An object without an order key, amounts or goods is readable as long
        // as what it does hold has the right kind.
        QTest::newRow("a payment part only") << QByteArray(R"({"paymentInfo": {"enableUseCoupon": true}})") << true;
        QTest::newRow("no object") << QByteArray(R"([1, 2])") << false;
        // Reading is stricter than mapping. fromData() would leave this amount unset, as
        // amountsAreExactDecimals() shows, while readable() turns down the whole answer.
        QTest::newRow("an amount that is no number") << QByteArray(R"({"orderAmount": "五十九"})") << false;
        QTest::newRow("a quantity that is no number")
            << QByteArray(R"({"commodity": [{"goodsTitle": "羊毛围巾", "buyNum": "一"}]})") << false;
        // A title with tags refuses the answer as a whole; it is not stripped or shown as it came.
        QTest::newRow("markup in a goods title")
            << QByteArray(R"({"commodity": [{"goodsTitle": "<b>羊毛围巾</b>", "buyNum": 1}]})") << false;
        // The same contrast for lists: goodsListsOfTheWrongKindStayEmpty() maps such a value to an
        // empty list, but here it makes the answer unreadable.
        QTest::newRow("goods lines that are no list") << QByteArray(R"({"commodity": "羊毛围巾"})") << false;
        QTest::newRow("a payment part that is no record") << QByteArray(R"({"paymentInfo": [true]})") << false;
    }
    void readableConfirmOrders()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, readable);
        const QJsonDocument document = QJsonDocument::fromJson(data);
        // Calling object() on an array document returns an empty object, so without this case the
        // row "no object" would test {} instead of [1, 2].
        const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        QCOMPARE(ECOBSettlementTotalModel::readable(value), readable);
    }

    // The expected texts are in normal form, without trailing zeros: "12.50" becomes "12.5".
    // Anything that is not a number leaves the amount unset, which the rows write as an empty
    // text.
    void amountsAreExactDecimals_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("text"); // empty: none
        QTest::newRow("text with trailing zero") << QJsonValue("12.50") << "12.5";
        // 0.1 has no exact binary form. The amount must come from the short decimal text of the
        // double, not from its full expansion, which begins 0.1000000000000000055.
        QTest::newRow("number 0.1") << QJsonValue(0.1) << "0.1";
        QTest::newRow("number 317.9") << QJsonValue(317.9) << "317.9";
        QTest::newRow("integer") << QJsonValue(100) << "100";
        QTest::newRow("negative text") << QJsonValue("-3.05") << "-3.05";
        // These 16 digits must survive. A detour through QString::number() with its default of six
        // digits would give 1.23457e+13.
        QTest::newRow("long text keeps every digit") << QJsonValue("12345678901234.56") << "12345678901234.56";
        QTest::newRow("not a number") << QJsonValue("abc") << "";
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", 1}}) << "";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << "";
        // A flag is not taken for the number 1; it leaves the amount unset.
        QTest::newRow("flag") << QJsonValue(true) << "";
    }
    void amountsAreExactDecimals()
    {
        QFETCH(QJsonValue, json);
        QFETCH(QString, text);
        const auto model = ecRecordsAnswer({{"orderAmount", json}});
        QCOMPARE(model.orderAmount.isSet(), !text.isEmpty());
        QCOMPARE(model.orderAmount.toString(), text);
    }

    void moneyTextRoundsLikePrintf_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("money");
        // An unset amount still has a money text, so a caller that must tell none from zero has to
        // ask isSet().
        QTest::newRow("none") << QString() << "0.00";
        QTest::newRow("whole") << "7" << "7.00";
        QTest::newRow("two decimals") << "12.5" << "12.50";
        // 0.125 is exact in binary, so it is a true tie, and printf's "%.2f" rounds it to the even
        // digit: 0.12. Rounding half up would give 0.13.
        QTest::newRow("printf rounding") << "0.125" << "0.12";
        QTest::newRow("negative") << "-3.5" << "-3.50";
    }
    void moneyTextRoundsLikePrintf()
    {
        QFETCH(QString, amount);
        QFETCH(QString, money);
        QCOMPARE(ECDecimal::fromString(amount).toMoneyString(), money);
    }

    // Each row is checked in both directions with QCOMPARE, so compare() has to return exactly -1,
    // 0 or 1, not just a number of the right sign.
    void decimalsCompareExactly_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        QTest::newRow("equal with zeros") << "1.50" << "1.5" << 0;
        QTest::newRow("fraction") << "0.1" << "0.10000001" << -1;
        // Compared as text, "10" would come before "9.99", because '1' sorts before '9'. The whole
        // parts have to be compared as numbers.
        QTest::newRow("whole part") << "10" << "9.99" << 1;
        // Below zero the larger magnitude is the smaller number, so the result has to be turned
        // round when both are negative.
        QTest::newRow("negatives") << "-2" << "-1.5" << -1;
        // For ordering, an unset amount equals zero; isSet() is what tells the two apart.
        QTest::newRow("none is zero") << "" << "0" << 0;
        QTest::newRow("sign first") << "-0.01" << "0" << -1;
        QTest::newRow("exponent") << "1.5e1" << "15" << 0;
        // Fractions compare place by place. Read as whole numbers, 05 against 0499 would put 2.05
        // below 2.0499.
        QTest::newRow("longer fraction") << "2.05" << "2.0499" << 1;
    }
    void decimalsCompareExactly()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(ECDecimal::fromString(a).compare(ECDecimal::fromString(b)), order);
        QCOMPARE(ECDecimal::fromString(b).compare(ECDecimal::fromString(a)), -order);
    }

    void totalGoodsListJoinsGoodsAndGifts_data()
    {
        QTest::addColumn<QJsonObject>("data");
        QTest::addColumn<QStringList>("titles");
        const QJsonObject a{{"goodsTitle", "A"}};
        const QJsonObject b{{"goodsTitle", "B"}};
        const QJsonObject g{{"goodsTitle", "G1"}};
        const QJsonObject h{{"goodsTitle", "G2"}};
        // Gifts follow the goods, and each list keeps its own order. The next rows treat an empty
        // list and an absent one alike.
        QTest::newRow("goods then gifts") << QJsonObject{{"commodity", QJsonArray{a, b}}, {"giftList", QJsonArray{g}}}
                                          << QStringList{"A", "B", "G1"};
        QTest::newRow("gifts only") << QJsonObject{{"commodity", QJsonArray()}, {"giftList", QJsonArray{g, h}}}
                                    << QStringList{"G1", "G2"};
        QTest::newRow("goods only") << QJsonObject{{"commodity", QJsonArray{a, b}}} << QStringList{"A", "B"};
        QTest::newRow("neither") << QJsonObject() << QStringList();
    }
    void totalGoodsListJoinsGoodsAndGifts()
    {
        QFETCH(QJsonObject, data);
        QFETCH(QStringList, titles);
        QCOMPARE(ecRecordsTitles(ecRecordsAnswer(data).totalGoodsList()), titles);
    }

    void afterSaleRightTexts_data()
    {
        QTest::addColumn<QJsonValue>("config");
        QTest::addColumn<bool>("hasList");
        QTest::addColumn<QStringList>("texts");
        // The config may come as text. 3 gives both promises, 2 gives the first of them alone, and
        // 1 gives the text that refuses refunds.
        QTest::newRow("3 as text") << QJsonValue("3") << true << QStringList{"支持随时退", "过期自动退"};
        QTest::newRow("2") << QJsonValue(2) << true << QStringList{"支持随时退"};
        QTest::newRow("1") << QJsonValue(1) << true << QStringList{"不支持退款"};
        // 0, 4 and an absent key yield no list at all, which is not the same as an empty list: the
        // reader returns an optional without a value.
        QTest::newRow("0") << QJsonValue(0) << false << QStringList();
        QTest::newRow("4") << QJsonValue(4) << false << QStringList();
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << QStringList();
    }
    void afterSaleRightTexts()
    {
        QFETCH(QJsonValue, config);
        QFETCH(bool, hasList);
        QFETCH(QStringList, texts);
        QJsonObject line{{"goodsTitle", "A"}};
        // An undefined value in a row stands for an absent key, so the line then goes out without
        // goodsRightConfig.
        if (!config.isUndefined())
            line.insert("goodsRightConfig", config);
        const auto model = ecRecordsAnswer({{"commodity", QJsonArray{line}}});
        QCOMPARE(model.commodity.size(), 1);
        const auto list = model.commodity.first().goodsRightConfigDiscList();
        // Checked before the list is dereferenced below. A mismatch ends the test here, so an
        // empty optional is not read.
        QCOMPARE(list.has_value(), hasList);
        if (hasList)
            QCOMPARE(*list, texts);
    }

    // Both kinds of tag end up in one tagList, goods tags first. The order comes from the setter,
    // not from the place of the keys in tagInfo.
    void goodsTagsComeBeforeActivityTags_data()
    {
        QTest::addColumn<QJsonObject>("tagInfo");
        QTest::addColumn<QStringList>("texts");
        const QJsonObject g1{{"text", "新品"}, {"textColor", "#f00"}, {"borderColor", "#f00"}};
        const QJsonObject a1{{"text", "满减"}, {"textColor", "#0f0"}, {"borderColor", "#0f0"}};
        const QJsonObject a2{{"text", "赠品"}, {"textColor", "#00f"}, {"borderColor", "#00f"}};
        QTest::newRow("activity only") << QJsonObject{{"activityTag", QJsonArray{a1}}} << QStringList{"满减"};
        // A null goodsBizTag counts as no goods tags and does not stop the activity tags from
        // being read.
        QTest::newRow("goods null") << QJsonObject{{"goodsBizTag", QJsonValue::Null}, {"activityTag", QJsonArray{a1, a2}}}
                                    << QStringList{"满减", "赠品"};
        QTest::newRow("goods first") << QJsonObject{{"activityTag", QJsonArray{a1}}, {"goodsBizTag", QJsonArray{g1}}}
                                     << QStringList{"新品", "满减"};
        // A number where a text belongs is turned into text: 5 becomes "5".
        QTest::newRow("a number for a text") << QJsonObject{{"goodsBizTag", QJsonArray{QJsonObject{{"text", 5}, {"textColor", "#f00"}}}}}
                                             << QStringList{"5"};
    }
    void goodsTagsComeBeforeActivityTags()
    {
        QFETCH(QJsonObject, tagInfo);
        QFETCH(QStringList, texts);
        const auto model = ecRecordsAnswer({{"commodity", QJsonArray{QJsonObject{{"tagInfo", tagInfo}}}}});
        QStringList got;
        for (const auto &tag : model.commodity.first().tagList)
            got << tag.tagText;
        QCOMPARE(got, texts);
        // The first tag of every row has a textColor, so an empty one would mean that the colour
        // was lost on the way.
        QVERIFY(!model.commodity.first().tagList.first().textColor.isEmpty());
    }

    // The rows state no expected values. What counts is that a line read as part of an answer
    // equals the same line read by QNModelMapper alone, so a change to the conversions on one side
    // must be made on the other as well.
    void goodsLinesReadAsTheMapperReadsThem_data()
    {
        QTest::addColumn<QJsonObject>("line");
        const QJsonObject tags{{"goodsBizTag", QJsonArray{QJsonObject{{"text", "新品"}, {"textColor", "#f00"}}}},
                               {"activityTag", QJsonArray{QJsonObject{{"text", "满减"}, {"borderColor", "#0f0"}}}}};
        QTest::newRow("as the server sends it")
            << QJsonObject{{"pid", 3006}, {"storeId", 7001}, {"goodsId", 80001}, {"skuId", 800001}, {"buyNum", 2},
                           {"availableStockNum", 120}, {"goodsTitle", "纯棉T恤"}, {"skuImage", "https://img.example.com/a.png"},
                           {"salePrice", "59.90"}, {"originSalePrice", "69.00"}, {"skuAttrInfoStr", "白色;XL"},
                           {"isValid", true}, {"goodsRightConfig", 3}, {"tagInfo", tags}};
        // Texts such as " 2 " with blanks and "1" for a flag, and plain numbers for amounts, are
        // where two ways of reading would most easily drift apart.
        QTest::newRow("numbers as text")
            << QJsonObject{{"pid", "3006"}, {"buyNum", " 2 "}, {"cellHeight", "88.5"}, {"salePrice", 59.9},
                           {"originSalePrice", 69}, {"isValid", "1"}, {"goodsRightConfig", "2"}};
        QTest::newRow("text as numbers") << QJsonObject{{"goodsTitle", 123}, {"skuAttrInfoStr", true}, {"skuImage", 1.5}};
        // Objects, lists and flags stand where texts, numbers and amounts belong. Both ways of
        // reading have to settle on the same fallback for each field.
        QTest::newRow("wrong kinds")
            << QJsonObject{{"goodsTitle", QJsonObject{{"a", 1}}}, {"pid", QJsonArray{1}}, {"salePrice", true},
                           {"tagInfo", QJsonArray{1}}, {"isValid", QJsonObject()}, {"goodsRightConfig", QJsonArray{3}}};
        QTest::newRow("nulls")
            << QJsonObject{{"pid", QJsonValue::Null}, {"goodsTitle", QJsonValue::Null}, {"salePrice", QJsonValue::Null},
                           {"tagInfo", QJsonValue::Null}, {"goodsRightConfig", QJsonValue::Null}, {"isValid", QJsonValue::Null}};
        QTest::newRow("amounts that are no numbers") << QJsonObject{{"salePrice", "abc"}, {"originSalePrice", ""}};
        // 9007199254740993 is 2^53 + 1, which a double cannot hold; it would turn into
        // 9007199254740992. The text and the integer form must each come out as the mapper reads
        // them.
        QTest::newRow("ids past a double") << QJsonObject{{"skuId", "9007199254740993"}, {"goodsId", 9007199254740993LL}};
        // The row does not say whether 2.7 is cut or rounded, just that both ways of reading agree
        // on it.
        QTest::newRow("a fraction for a count") << QJsonObject{{"buyNum", 2.7}, {"availableStockNum", "3.5"}};
        QTest::newRow("keys the line does not have") << QJsonObject{{"unknown", 1}, {"goodsTitle", "A"}};
    }
    void goodsLinesReadAsTheMapperReadsThem()
    {
        QFETCH(QJsonObject, line);
        const ECOBCommodityModel mapped = QNModelMapper::map<ECOBCommodityModel>(line);
        // The elements 1, null and "x" are not objects. They must be dropped and not become empty
        // lines, so one line is left of the four elements.
        const auto model = ecRecordsAnswer({{"commodity", QJsonArray{1, QJsonValue::Null, line, "x"}}, {"giftList", QJsonArray{line}}});
        QCOMPARE(model.commodity.size(), 1);
        QCOMPARE(model.giftList.size(), 1);
        QVERIFY(model.commodity.first() == mapped);
        QVERIFY(model.giftList.first() == mapped);
        // The amount's text and the number of tags are compared separately, so a difference there
        // fails the test whatever operator== covers.
        QCOMPARE(model.commodity.first().salePrice.toString(), mapped.salePrice.toString());
        QCOMPARE(model.commodity.first().tagList.size(), mapped.tagList.size());
    }

    // An object in place of the list is not taken for a list of one line. The damage stays with
    // that key: goodsAmount in the same answer still maps.
    void goodsListsOfTheWrongKindStayEmpty()
    {
        const auto model = ecRecordsAnswer({{"commodity", QJsonObject{{"goodsTitle", "A"}}}, {"giftList", "B"},
                                            {"goodsAmount", "12.50"}});
        QVERIFY(model.commodity.isEmpty());
        QVERIFY(model.giftList.isEmpty());
        QCOMPARE(model.goodsAmount.toString(), QStringLiteral("12.5"));
    }

    // No value keeps the tags; a value, even an empty map, replaces them.
    void tagInfoWithoutAValueKeepsTheTags()
    {
        ECOBCommodityModel line;
        line.setTagInfo(QVariantMap{{"goodsBizTag", QVariantList{QVariantMap{{"text", "新品"}}}}});
        line.setTagInfo(QVariant());
        QCOMPARE(line.tagList.size(), 1);
        // This QVariant is valid but holds a null pointer, the form in which Qt hands over a JSON
        // null. The setter has to recognise it as well as the invalid QVariant above, or a null
        // would wipe the tags.
        line.setTagInfo(QVariant::fromValue(nullptr));
        QCOMPARE(line.tagList.size(), 1);
        line.setTagInfo(QVariantMap{{"activityTag", QVariantList{QVariantMap{{"text", "满减"}}}}});
        // Still one tag: a new value replaces the goods tag set before and does not add to it.
        QCOMPARE(line.tagList.size(), 1);
        QCOMPARE(line.tagList.first().tagText, QStringLiteral("满减"));
        line.setTagInfo(QVariantMap());
        QVERIFY(line.tagList.isEmpty());
    }

    // activityType decides whether the record is a coupon: 6 sets isCoupon and 9 clears it. Other
    // types, such as 1 here, leave what the answer said.
    void couponOrCodeFollowsActivityType_data()
    {
        QTest::addColumn<QJsonObject>("coupon");
        QTest::addColumn<bool>("isCoupon");
        QTest::newRow("6 is a coupon") << QJsonObject{{"activityType", 6}} << true;
        // The answer says both 9 and isCoupon true, and the type has to win, whichever of the two
        // keys the mapper applies first.
        QTest::newRow("9 is a code") << QJsonObject{{"activityType", 9}, {"isCoupon", true}} << false;
        QTest::newRow("1 keeps false") << QJsonObject{{"activityType", 1}} << false;
        QTest::newRow("1 keeps the answer's true") << QJsonObject{{"activityType", 1}, {"isCoupon", true}} << true;
    }
    void couponOrCodeFollowsActivityType()
    {
        QFETCH(QJsonObject, coupon);
        QFETCH(bool, isCoupon);
        const auto model = ecRecordsAnswer(
            {{"paymentInfo", QJsonObject{{"discountCombinationInfo", QJsonObject{{"inputCouponList", QJsonArray{coupon}}}}}}});
        // The list sits under discountCombinationInfo in the answer, but is read directly from
        // paymentInfo.
        QCOMPARE(model.paymentInfo.inputCouponList.size(), 1);
        const ECOBCouponListModel used = model.paymentInfo.inputCouponList.first();
        QCOMPARE(used.isCoupon, isCoupon);
        // Sent back as it reads.
        QCOMPARE(ECSettlementRecordJson::toJson(used).value("isCoupon").toBool(), isCoupon);
    }

    void cardValidityText_data()
    {
        QTest::addColumn<QJsonObject>("card");
        QTest::addColumn<QString>("text");
        // Noon in local time keeps the day well away from midnight, so the expected date does not
        // hang on a few hours of shift.
        const QDateTime noon(QDate(2026, 3, 5), QTime(12, 0));
        const qint64 seconds = noon.toSecsSinceEpoch();
        const QDateTime end(QDate(2026, 12, 31), QTime(12, 0));
        // Type 3 ignores the dates, even though both are given.
        QTest::newRow("never expires") << QJsonObject{{"expireDateType", 3}, {"startDate", seconds}, {"expDate", seconds}}
                                       << "永久有效";
        // One instant is given twice, as seconds (about 1.77e9) for the start and as milliseconds
        // (about 1.77e12) for the end. Both must come out as the same day, so the two cannot be
        // read in one unit.
        QTest::newRow("seconds and milliseconds") << QJsonObject{{"expireDateType", 1}, {"startDate", seconds}, {"expDate", seconds * 1000}}
                                                  << "2026.03.05-2026.03.05";
        QTest::newRow("a range") << QJsonObject{{"expireDateType", 2}, {"startDate", seconds}, {"expDate", end.toMSecsSinceEpoch()}}
                                 << "2026.03.05-2026.12.31";
        // A text that came with the card wins over the computed one; otherwise type 3 would give
        // the text of the first row.
        QTest::newRow("stored text kept") << QJsonObject{{"expireDateType", 3}, {"adaptShowDateInterval", "自定义"}} << "自定义";
    }
    void cardValidityText()
    {
        QFETCH(QJsonObject, card);
        QFETCH(QString, text);
        const auto model = ecRecordsAnswer(
            {{"paymentInfo", QJsonObject{{"discountCombinationInfo", QJsonObject{{"storedValueCardList", QJsonArray{card}}}}}}});
        QCOMPARE(model.paymentInfo.storedValueCardList.size(), 1);
        // A copy, because the model is const and the checks below change the card's fields.
        ECOBStoreValueCardModel read = model.paymentInfo.storedValueCardList.first();
        QCOMPARE(read.adaptShowDateInterval(), text);
        // Worked out once: later changes of the dates do not change it.
        read.expireDateType = 1;
        read.startDate = 0;
        QCOMPARE(read.adaptShowDateInterval(), text);
        // The JSON form carries the text that was worked out first, not one computed from the
        // changed dates.
        QCOMPARE(ECSettlementRecordJson::toJson(read).value("adaptShowDateInterval").toString(), text);
    }

    void commitRefusalIsTheFirstFactor_data()
    {
        QTest::addColumn<QJsonObject>("switches");
        QTest::addColumn<QString>("reason");
        // With several reasons the first in the list is shown, and the others are not joined to
        // it.
        QTest::newRow("two factors") << QJsonObject{{"unableFactorList", QJsonArray{QJsonObject{{"unableCommitReason", "库存不足"}},
                                                                                   QJsonObject{{"unableCommitReason", "已下架"}}}}}
                                     << "库存不足";
        // The reason is taken from the list alone. The record's own unableCommitReason key is not
        // a fallback, not even for an empty list.
        QTest::newRow("empty list, own reason ignored") << QJsonObject{{"unableFactorList", QJsonArray()}, {"unableCommitReason", "旧"}}
                                                        << "";
        QTest::newRow("absent") << QJsonObject{{"enableCommit", true}} << "";
    }
    void commitRefusalIsTheFirstFactor()
    {
        QFETCH(QJsonObject, switches);
        QFETCH(QString, reason);
        QCOMPARE(ecRecordsAnswer({{"commitOrderSwitches", switches}}).commitOrderSwitches.unableCommitReason(), reason);
    }

    // The same lists are sent twice: first inside confirmOrderBizInfo and discountCombinationInfo,
    // where they must be found, then one level higher, where they must be ignored. Reading both
    // places would let a stray key replace the real list.
    void listsAreReadFromTheirNestedObjectsOnly()
    {
        const QJsonArray addresses{QJsonObject{{"id", "A1"}}};
        const QJsonArray types{QJsonObject{{"deliveryType", 3}, {"isSelected", true}}, QJsonObject{{"deliveryType", 1}}};
        const QJsonObject fields{{"custom_field_selfpickup", QJsonArray{QJsonObject{{"key", "k"}}}}};
        const QJsonArray coupons{QJsonObject{{"code", "C1"}}};
        const QJsonArray cards{QJsonObject{{"giftCardNo", "G1"}}};
        const auto nested = ecRecordsAnswer(
            {{"confirmOrderBizInfo", QJsonObject{{"receiverAddressList", addresses}, {"deliveryTypeList", types},
                                                 {"customFieldMap", fields}, {"enableFreight", true}}},
             {"paymentInfo", QJsonObject{{"discountCombinationInfo",
                                          QJsonObject{{"validCouponList", coupons}, {"invalidCouponList", coupons},
                                                      {"inputCouponList", coupons}, {"inputCouponCodeList", coupons},
                                                      {"validGiftCardList", cards}, {"storedValueCardList", cards}}}}}});
        QCOMPARE(nested.receiverAddressList.size(), 1);
        QCOMPARE(nested.receiverAddressList.first().ID, QStringLiteral("A1"));
        QCOMPARE(nested.deliveryTypeList.size(), 2);
        // Type 3 carries the isSelected flag; type 1 does not.
        QCOMPARE(nested.selectedDeliveryTypeFromList()->deliveryType, qint64(3));
        QCOMPARE(nested.customFieldMap.custom_field_selfpickup.size(), 1);
        // The lists are lifted out to the model itself, but the rest of the record stays readable
        // in confirmOrderBizInfo.
        QVERIFY(nested.confirmOrderBizInfo.enableFreight);
        // The loop goes over addresses, so the four lists are checked in place and not copied.
        for (const auto *list : {&nested.paymentInfo.validCouponList, &nested.paymentInfo.invalidCouponList,
                                 &nested.paymentInfo.inputCouponList, &nested.paymentInfo.inputCouponCodeList})
            QCOMPARE(list->size(), 1);
        QCOMPARE(nested.paymentInfo.validGiftCardList.size(), 1);
        QCOMPARE(nested.paymentInfo.storedValueCardList.size(), 1);

        // paymentInfo is present here too, but its lists lie directly in it and not in
        // discountCombinationInfo, so they must stay empty.
        const auto top = ecRecordsAnswer({{"receiverAddressList", addresses}, {"deliveryTypeList", types},
                                          {"customFieldMap", fields},
                                          {"paymentInfo", QJsonObject{{"validCouponList", coupons}, {"inputCouponList", coupons},
                                                                      {"validGiftCardList", cards},
                                                                      {"storedValueCardList", cards}}}});
        QVERIFY(top.receiverAddressList.isEmpty());
        QVERIFY(top.deliveryTypeList.isEmpty());
        // Without any delivery type there is no selected one either, so callers have to test the
        // result before they dereference it.
        QVERIFY(!top.selectedDeliveryTypeFromList());
        QVERIFY(top.customFieldMap.custom_field_selfpickup.isEmpty());
        QVERIFY(top.paymentInfo.validCouponList.isEmpty());
        QVERIFY(top.paymentInfo.inputCouponList.isEmpty());
        QVERIFY(top.paymentInfo.validGiftCardList.isEmpty());
        QVERIFY(top.paymentInfo.storedValueCardList.isEmpty());
    }

    void firstSelectedDeliveryTypeElseTheFirst()
    {
        const auto none = ecRecordsAnswer(ecRecordsParse(
            R"({"confirmOrderBizInfo": {"deliveryTypeList": [{"deliveryType": 2}, {"deliveryType": 3}]}})"));
        // No entry is flagged, so the first one, type 2, stands in for a selection.
        QCOMPARE(none.selectedDeliveryTypeFromList()->deliveryType, qint64(2));
        const auto two = ecRecordsAnswer(ecRecordsParse(
            R"({"confirmOrderBizInfo": {"deliveryTypeList": [{"deliveryType": 1}, {"deliveryType": 3, "isSelected": true}, {"deliveryType": 2, "isSelected": true}]}})"));
        // Two entries are flagged and the earlier one wins: type 3, neither the unflagged first
        // entry nor the later type 2.
        QCOMPARE(two.selectedDeliveryTypeFromList()->deliveryType, qint64(3));
    }

    void discountAmountsByKeyPath()
    {
        // The answer holds decoys: freightActivityFavorAmount "99" and externalName "top" stand
        // directly in discountInfo, while the values that count lie one level deeper.
        const auto model = ecRecordsAnswer(ecRecordsParse(R"({"paymentInfo": {"discountInfo": {
            "freightDiscountInfo": {"freightActivityFavorAmount": "6.00"},
            "externalDiscountInfo": {"label": "银行立减"}, "externalDiscountAmount": 5,
            "pointDiscountInfo": {"usedPoints": "300"}, "balanceDiscountInfo": {"usedBalance": "12.34"},
            "entireOrderDiscountInfo": {"entireOrderReduceType": 0, "entireOrderDiscount": "8.5"},
            "freightActivityFavorAmount": "99", "externalName": "top"}}})"));
        const ECOBDiscountInfoModel &info = model.paymentInfo.discountInfo;
        // Read from freightDiscountInfo, so 6 and not the 99 beside it.
        QCOMPARE(info.freightActivityFavorAmount.toString(), QStringLiteral("6"));
        // The name comes from the label in externalDiscountInfo. The amount checked next is read
        // under its own key directly in discountInfo.
        QCOMPARE(info.externalName, QStringLiteral("银行立减"));
        QCOMPARE(info.externalDiscountAmount.toString(), QStringLiteral("5"));
        QCOMPARE(info.pointDiscountInfo.usedPoints, qint64(300));
        QCOMPARE(info.balanceDiscountInfo.usedBalance.toString(), QStringLiteral("12.34"));
        QCOMPARE(info.entireOrderDiscountInfo.entireOrderDiscount.toString(), QStringLiteral("8.5"));
    }

    // validBizInfo can be of any kind, and just a text counts as a message. The number 3 is not
    // turned into "3", unlike the number given as a tag's text.
    void discountCheckMessageOnlyWhenText_data()
    {
        QTest::addColumn<QJsonValue>("info");
        QTest::addColumn<bool>("isText");
        QTest::newRow("text") << QJsonValue("券不可用") << true;
        QTest::newRow("object") << QJsonValue(QJsonObject{{"msg", "x"}}) << false;
        QTest::newRow("number") << QJsonValue(3) << false;
    }
    void discountCheckMessageOnlyWhenText()
    {
        QFETCH(QJsonValue, info);
        QFETCH(bool, isText);
        const auto model = ecRecordsAnswer({{"paymentInfo", QJsonObject{{"discountCombinationInfo",
            QJsonObject{{"discountActivityValidResult", QJsonObject{{"validSuccess", false}, {"validBizType", 3}, {"validBizInfo", info}}}}}}}});
        const auto &result = model.paymentInfo.discountActivityValidResult;
        QCOMPARE(result.validBizType, qint64(3));
        QVERIFY(result.validBizInfo.isValid()); // kept as it came
        QCOMPARE(result.validBizInfoText().has_value(), isText);
    }

    void buyerAndMerchantAndChecks()
    {
        const auto model = ecRecordsAnswer(ecRecordsParse(R"({"buyerInfo": {"wid": "5001001", "nickname": "会员", "phone": "139"},
            "merchantInfo": {"merchantRoleId": 7, "authorizationStatus": 1},
            "validBizResult": {"validSuccess": false, "validBizType": 18, "validBizInfo": "等待"},
            "commodityGroups": [{"desc": "未满起送价"}], "goodsTotalNum": "3", "needMembershipCommitOrder": 1})"));
        QCOMPARE(model.buyerInfo.wid, qint64(5001001));
        // The answer spells the key "nickname", the field is nickName, so the name has to be
        // mapped explicitly.
        QCOMPARE(model.buyerInfo.nickName, QStringLiteral("会员"));
        QVERIFY(model.merchantInfo.isAuthorized());
        QCOMPARE(model.validBizResult.validBizType, qint64(18));
        // The text is the desc of a commodity group. A null desc and an empty group list both give
        // none, as the last two checks show.
        QCOMPARE(model.startPriceText().value_or(QString()), QStringLiteral("未满起送价"));
        QCOMPARE(model.goodsTotalNum, qint64(3));
        // The flag comes as the number 1 and reads as true.
        QVERIFY(model.needMembershipCommitOrder);
        QVERIFY(!ecRecordsAnswer(ecRecordsParse(R"({"commodityGroups": [{"desc": null}]})")).startPriceText());
        QVERIFY(!ecRecordsAnswer(ecRecordsParse(R"({"commodityGroups": []})")).startPriceText());
    }

    // Each row puts wrong kinds at different depths. A wrong value may cost its own field, but it
    // must neither crash the mapping nor make the whole answer fail.
    void malformedAnswersMapWithoutCrashing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("lists as text") << QByteArray(R"({"commodity": "x", "giftList": 3, "deliveryTypeList": {}})");
        QTest::newRow("records as lists") << QByteArray(R"({"paymentInfo": [], "confirmOrderBizInfo": "x", "buyerInfo": 1})");
        QTest::newRow("numbers as objects") << QByteArray(R"({"goodsTotalNum": {}, "orderAmount": [], "commodity": [{"buyNum": {}}]})");
        QTest::newRow("elements not objects") << QByteArray(R"({"commodity": [1, "a", null, {"goodsTitle": "ok"}]})");
        QTest::newRow("nested wrong kinds") << QByteArray(R"({"paymentInfo": {"discountCombinationInfo": [1],
            "discountInfo": {"pointDiscountInfo": 4}}, "commitOrderSwitches": {"unableFactorList": [1, "x"]},
            "commodityGroups": ["x"], "confirmOrderBizInfo": {"customFieldMap": {"custom_field_selfpickup": [{"validationList": [1], "optionList": "x"}]},
            "deliveryTypeList": [{"fixedDeliveryDatetimeResponseVoList": 5, "selfPickUpVo": {"customSelfMobileValue": 5}}]}})");
        QTest::newRow("tags wrong kinds") << QByteArray(R"({"commodity": [{"tagInfo": {"goodsBizTag": "x", "activityTag": [1, null]}}]})");
    }
    void malformedAnswersMapWithoutCrashing()
    {
        QFETCH(QByteArray, json);
        const QJsonObject data = QJsonDocument::fromJson(json).object();
        // Guards the test itself: a raw literal that does not parse gives an empty object, and the
        // checks below would then pass without testing anything.
        QVERIFY(!data.isEmpty());
        const auto model = ECOBSettlementTotalModel::fromData(data);
        QVERIFY(model);
        QVERIFY(!model->orderAmount.isSet() || model->orderAmount.isSet());
        // Holds for the rows without switches and also for the one whose factor list is [1, "x"],
        // as elements that are not objects give no reason.
        QCOMPARE(model->commitOrderSwitches.unableCommitReason(), QString());
        (void)model->totalGoodsList();
        (void)model->startPriceText();
        for (const auto &line : model->commodity)
            (void)line.goodsRightConfigDiscList();
        // No row has more than one object in its goods list, so a second line would mean that a
        // number, text or null had become a line.
        QVERIFY(model->commodity.size() <= 1);
    }

    // These values yield no model at all rather than an empty one. Callers have to check the
    // optional before reading, and the request model's fromJson() keeps the same rule.
    void nonObjectAnswerYieldsNone_data()
    {
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("array") << QJsonValue(QJsonArray{1});
        QTest::newRow("text") << QJsonValue("x");
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined);
    }
    void nonObjectAnswerYieldsNone()
    {
        QFETCH(QJsonValue, data);
        QVERIFY(!ECOBSettlementTotalModel::fromData(data));
        QVERIFY(!ECOpenBillSettlementRequestModel::fromJson(data));
    }

    // ---- Delivery and business records

    void pickupPhoneSplit_data()
    {
        // The part before the first hyphen is the zone, with its leading 00 turned into a plus
        // sign, and the part after the last hyphen is the phone: "00852-61234567" gives +852 and
        // 61234567.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("phone");
        QTest::newRow("0086") << "0086-13800000000" << "+86" << "13800000000";
        QTest::newRow("00852") << "00852-61234567" << "+852" << "61234567";
        // Without a hyphen the whole text is the phone and the zone falls back to +86.
        QTest::newRow("bare") << "13800000000" << "+86" << "13800000000";
        // The middle part 21 appears in neither the zone nor the phone; it survives just in
        // customSelfMobileValue().
        QTest::newRow("two hyphens") << "0086-21-5555" << "+86" << "5555";
    }
    void pickupPhoneSplit()
    {
        QFETCH(QString, value);
        QFETCH(QString, zone);
        QFETCH(QString, phone);
        const auto model = ecRecordsAnswer({{"confirmOrderBizInfo", QJsonObject{{"deliveryTypeList", QJsonArray{
            QJsonObject{{"deliveryType", 3}, {"selfPickUpVo", QJsonObject{{"customSelfMobileValue", value}}}}}}}}});
        const auto &vo = model.deliveryTypeList.first().selfPickUpVo;
        // The setter fills the two display fields but keeps the value as it came.
        QCOMPARE(vo.customSelfMobileValue(), value);
        QCOMPARE(vo.adaptShowZone, zone);
        QCOMPARE(vo.adaptShowPhone, phone);
    }

    void fullAddress_data()
    {
        QTest::addColumn<QJsonObject>("address");
        QTest::addColumn<QString>("line");
        const QJsonObject parts{{"provinceName", "上海市"}, {"cityName", "上海市"}, {"countyName", "黄浦区"},
                                {"areaName", "外滩"}, {"detailAddress", "中山东一路1号"}};
        // Copying a QJsonObject and inserting into the copy leaves the source unchanged, so each
        // variant differs from parts by its own keys.
        QJsonObject withCode = parts;
        withCode.insert("postCode", "200002");
        QJsonObject emptyCode = parts;
        emptyCode.insert("postCode", "");
        QJsonObject given = withCode;
        given.insert("fullAddress", "服务器地址");
        // The parts are joined with blanks, and the postal code follows in brackets without one.
        QTest::newRow("with postal code") << withCode << "上海市 上海市 黄浦区 外滩 中山东一路1号(200002)";
        // An empty code must not leave an empty pair of brackets behind.
        QTest::newRow("empty postal code") << emptyCode << "上海市 上海市 黄浦区 外滩 中山东一路1号";
        // A line sent by the server wins, although all the parts and a postal code are there to
        // build one from.
        QTest::newRow("server's line") << given << "服务器地址";
    }
    void fullAddress()
    {
        QFETCH(QJsonObject, address);
        QFETCH(QString, line);
        auto model = ecRecordsAnswer({{"confirmOrderBizInfo", QJsonObject{{"receiverAddressList", QJsonArray{address}}}}});
        ECOBReceiverAddressListModel read = model.receiverAddressList.first();
        QCOMPARE(read.fullAddress(), line);
        read.provinceName = QStringLiteral("北京市"); // kept once worked out
        QCOMPARE(read.fullAddress(), line);
    }

    // The kind comes first from componentType, then from the first validation, which can overrule
    // it and also picks the keyboard. Both fall back to 0.
    void customFieldKinds_data()
    {
        QTest::addColumn<QJsonObject>("field");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QString>("value"); // as read; "<none>" for no text
        // An unset tick reads "0", so it has a text from the start, while the other kinds have
        // none until a value is set.
        QTest::newRow("tick unset reads 0") << QJsonObject{{"componentType", "tickOption"}} << 10 << 0 << "0";
        QTest::newRow("tick set") << QJsonObject{{"componentType", "tickOption"}, {"value", "1"}} << 10 << 0 << "1";
        QTest::newRow("text unset") << QJsonObject{{"componentType", "text"}} << 0 << 0 << "<none>";
        QTest::newRow("image") << QJsonObject{{"componentType", "image"}} << 5 << 0 << "<none>";
        QTest::newRow("select") << QJsonObject{{"componentType", "select"}} << 9 << 0 << "<none>";
        QTest::newRow("time") << QJsonObject{{"componentType", "timepicker"}} << 6 << 0 << "<none>";
        QTest::newRow("date") << QJsonObject{{"componentType", "datepicker"}} << 7 << 0 << "<none>";
        QTest::newRow("date time") << QJsonObject{{"componentType", "datetimepicker"}} << 8 << 0 << "<none>";
        // An unknown component is treated like plain text, kind 0.
        QTest::newRow("unknown component") << QJsonObject{{"componentType", "slider"}} << 0 << 0 << "<none>";
        QTest::newRow("phone") << QJsonObject{{"validationList", QJsonArray{QJsonObject{{"validType", "phone"}}}}} << 1 << 4 << "<none>";
        QTest::newRow("id card") << QJsonObject{{"validationList", QJsonArray{QJsonObject{{"validType", "idCard"}}}}} << 2 << 6 << "<none>";
        QTest::newRow("number") << QJsonObject{{"validationList", QJsonArray{QJsonObject{{"validType", "number"}}}}} << 3 << 5 << "<none>";
        QTest::newRow("email") << QJsonObject{{"validationList", QJsonArray{QJsonObject{{"validType", "email"}}}}} << 4 << 7 << "<none>";
        // Just the first validation is looked at. Its type "null" means none, and the phone rule
        // behind it is not reached, so the kind stays 0 instead of 1.
        QTest::newRow("null-like first validation") << QJsonObject{{"validationList", QJsonArray{QJsonObject{{"validType", "null"}},
                                                                                                 QJsonObject{{"validType", "phone"}}}}}
                                                    << 0 << 0 << "<none>";
        // A validation that is not known leaves the component's kind alone: 9 for a select.
        QTest::newRow("unknown validation") << QJsonObject{{"componentType", "select"},
                                                           {"validationList", QJsonArray{QJsonObject{{"validType", "zip"}}}}}
                                            << 9 << 0 << "<none>";
        // The validation overrules the component: text alone would be kind 0, with the phone rule
        // it is 1 with keyboard 4.
        QTest::newRow("text with phone") << QJsonObject{{"componentType", "text"},
                                                        {"validationList", QJsonArray{QJsonObject{{"validType", "phone"}}}}}
                                         << 1 << 4 << "<none>";
    }
    void customFieldKinds()
    {
        QFETCH(QJsonObject, field);
        QFETCH(int, kind);
        QFETCH(int, keyboard);
        QFETCH(QString, value);
        const auto model = ecRecordsAnswer({{"confirmOrderBizInfo", QJsonObject{{"customFieldMap",
            QJsonObject{{"custom_field_merchantdelivery", QJsonArray{field}}}}}}});
        // Delivery type 1 looks up the list sent as custom_field_merchantdelivery.
        const auto fields = model.customFieldMap.fieldsOfDeliveryType(1);
        // The result can be none, so it is tested before its size is read.
        QVERIFY(fields && fields->size() == 1);
        const ECOBCustomFieldDeliveryModel &read = fields->first();
        QCOMPARE(read.customFieldType, kind);
        QCOMPARE(read.keyboardType, keyboard);
        QCOMPARE(read.value().isNull() ? QStringLiteral("<none>") : read.value(), value);
    }

    void derivedTextLists()
    {
        const auto model = ecRecordsAnswer(ecRecordsParse(R"({"confirmOrderBizInfo": {
            "deliveryTypeList": [{"deliveryType": 1, "fixedDeliveryDatetimeResponseVoList": [
                {"name": "上午", "code": "A"}, {"name": "下午", "code": "P"}, {"name": "晚上", "code": "N"}]},
                {"deliveryType": 2, "fixedDeliveryDatetimeResponseVoList": null}],
            "customFieldMap": {"custom_field_citydelivery": [{"componentType": "select",
                "optionList": [{"label": "一", "value": "1"}, {"label": "二", "value": "2"}]}]}}})"));
        // Built from the names of the time slots, not from their codes.
        QCOMPARE(model.deliveryTypeList.at(0).fixDateTimeList, (QStringList{"上午", "下午", "晚上"}));
        QVERIFY(model.deliveryTypeList.at(1).fixDateTimeList.isEmpty());
        // The option texts are taken from "value", not from "label": "1" and "2", not "一" and "二".
        QCOMPARE(model.customFieldMap.fieldsOfDeliveryType(2)->first().optionTextList, (QStringList{"1", "2"}));
        // A type without a field list gives none, whereas type 3 is known and gives an empty list
        // when the answer has no fields for it. Code that dereferences the result must check for
        // the first case.
        QVERIFY(!model.customFieldMap.fieldsOfDeliveryType(4));
        QVERIFY(model.customFieldMap.fieldsOfDeliveryType(3)->isEmpty());
    }

    void businessInfo()
    {
        const auto model = ecRecordsAnswer(ecRecordsParse(R"({"confirmOrderBizInfo": {
            "guideInfo": {"guiderWid": 88, "guiderName": "小王"}, "deliverToAddress": false, "hasOverseaGoods": true,
            "idCardInfo": {"idCardName": "张三", "idCardNo": "310"}, "freightDiscountTextList": ["满99包邮"],
            "selfPickUpSiteInfo": {"selfPickupSiteId": "301", "selfPickupSiteName": "中山路", "longitude": 121.5}}})"));
        const ECOBConfirmOrderBizInfoModel &biz = model.confirmOrderBizInfo;
        QVERIFY(biz.guideInfo);
        // The key is spelled guiderWid in the answer and read through guideWid().
        QCOMPARE(biz.guideInfo->guideWid(), qint64(88));
        // An explicit false forbids delivery to an address.
        QVERIFY(!biz.canDeliverToAddress());
        QVERIFY(biz.hasOverseaGoods);
        QVERIFY(biz.idCardInfo.hasIdentity());
        QCOMPARE(biz.selfPickUpSiteInfo.selfPickupSiteId, qint64(301));
        QCOMPARE(biz.selfPickUpSiteInfo.longitude, 121.5);
        QCOMPARE(biz.freightDiscountTextList, QStringList{"满99包邮"});
        // An empty record shows the defaults: no guide, not a guide with empty fields, and
        // delivery to an address allowed because the key is absent.
        const auto bare = ecRecordsAnswer({{"confirmOrderBizInfo", QJsonObject()}});
        QVERIFY(!bare.confirmOrderBizInfo.guideInfo);
        QVERIFY(bare.confirmOrderBizInfo.canDeliverToAddress());
    }

    // ---- The JSON form of records

    void recordJsonForm_data()
    {
        // These rows check which keys are present, not their values; recordJsonValues() looks at
        // the values.
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        ECOBCouponListModel bare;
        // Plain numbers and flags are written even when untouched, while unset texts and amounts,
        // empty lists and the unset order are left out. The receiver can thus tell "not given"
        // from an empty value.
        QTest::newRow("bare coupon")
            << ECSettlementRecordJson::toJson(bare)
            << QStringList{"type", "subCouponType", "startDate", "expDate", "isSelected", "isValid", "activityType",
                           "usedType", "isCoupon", "cellHeight"}
            << QStringList{"name", "code", "cashTicketAmt", "discount", "reasonList", "cashTicketCondition", "order"};
        ECOBCouponListModel set;
        set.name = QStringLiteral("券");
        set.code = QStringLiteral("C");
        set.cashTicketAmt = ECDecimal::fromString("10");
        set.reasonList = {QStringLiteral("原因")};
        // Zero is a real order. The key must be written, so the test for leaving it out has to be
        // whether it was set, not whether it is zero.
        set.order = 0;
        QTest::newRow("set coupon") << ECSettlementRecordJson::toJson(set)
                                    << QStringList{"name", "code", "cashTicketAmt", "reasonList", "order", "isCoupon"}
                                    << QStringList{"discount", "cashTicketCondition"};
        // The two nested records are written even when nothing in them has been chosen; the unset
        // id and the empty lists are not.
        QTest::newRow("fresh request")
            << ECOpenBillSettlementRequestModel().toJson() << QStringList{"confirmBizInfoReq", "discountInfo", "cellHeight"}
            << QStringList{"ecBizWid", "unusedActivityList", "usedActivityList", "goodsList"};
        QTest::newRow("fresh business choices")
            << ECOpenBillSettlementRequestModel().toJson().value("confirmBizInfoReq").toObject()
            << QStringList{"isSelectGuide", "deliveryType", "entireOrderWid", "roleType", "latitude", "longitude",
                           "selfPickupSiteId", "enableSelectSelfPickup", "cellHeight"}
            << QStringList{"guideWidId", "receiverAddressId", "orderFreightAmount", "roleList", "selectedDatetimeList",
                           "idCardInfo", "comment"};
        // A fresh request names no deduction at all: no points, balance, coupons or cards, not
        // even as zeros or empty lists.
        QTest::newRow("fresh deductions")
            << ECOpenBillSettlementRequestModel().toJson().value("discountInfo").toObject() << QStringList{"cellHeight"}
            << QStringList{"usedPoint", "usedBalance", "usedCouponList", "usedCouponCodeList", "usedEntireOrderDiscountInfo",
                           "sendGiftGoodsList", "giftCardList", "storedValueCardList"};
        ECOBStoreValueCardModel card;
        card.expireDateType = 3;
        // The validity text is in the form although nobody set it, because writing the record
        // works it out from the card's type.
        QTest::newRow("card") << ECSettlementRecordJson::toJson(card)
                              << QStringList{"adaptShowDateInterval", "enableSelect", "expireDateType", "giftCardType"}
                              << QStringList{"giftCardNo", "balance", "faceValue", "selectedIndex", "reasonList"};
    }
    void recordJsonForm()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // The message names the key, since a bare failure inside the loop would not say which one
        // was missing.
        for (const QString &key : present)
            QVERIFY2(json.contains(key), qPrintable(key));
        for (const QString &key : absent)
            QVERIFY2(!json.contains(key), qPrintable(key));
    }

    void recordJsonValues()
    {
        ECOBCouponListModel coupon;
        coupon.code = QStringLiteral("C");
        coupon.cashTicketAmt = ECDecimal::fromString("12.50");
        coupon.order = 2;
        // Goes through the setter because that is what turns isCoupon on for type 6, which is
        // checked below.
        coupon.setActivityType(6);
        const QJsonObject json = ECSettlementRecordJson::toJson(coupon);
        // Amounts go out as JSON numbers, not as text, so "12.50" becomes 12.5.
        QCOMPARE(json.value("cashTicketAmt"), QJsonValue(12.5));
        QCOMPARE(json.value("order"), QJsonValue(2));
        QCOMPARE(json.value("activityType"), QJsonValue(6));
        QCOMPARE(json.value("isCoupon"), QJsonValue(true));
        // Not set in this test: -1 is the default, and it is written all the same.
        QCOMPARE(json.value("cellHeight"), QJsonValue(-1));
        // Built again from its form, it is the same record.
        QCOMPARE(QNModelMapper::map<ECOBCouponListModel>(json), coupon);
    }
};

// As the class lives in a .cpp file, its moc output must be included after it, or the Q_OBJECT
// parts would not link.
QN_TEST_MAIN(tst_ECOBSettlementRecords)
#include "tst_ECOBSettlementRecords.moc"
