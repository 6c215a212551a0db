// The SKU records of the price and stock change and the rules of its inputs, without a screen:
// the sale price kept with two decimals, the price range of distribution goods, the add limit of
// paid-coupon goods, the signed stock change, the input filters judged at the edited range, the
// amounts held to a distribution goods' bounds, and the placeholders that state the limits.

#include "QNTestMain.h"
#include "ECGoodsSkuItemModel.h"
#include "ECGoodsStockUpdateInputRules.h"
#include "ECGoodsStockUpdateModel.h"
#include "QNModelMapper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

namespace {
// object() gives an empty object for text that is malformed or isn't an object, so a typo in a
// test's JSON shows up as missing keys, not as a parse error.
QJsonObject rulesJson(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// A paid-coupon SKU whose first coupon has the given stock and per-unit count (JSON texts, so
// absent keys and numbers written as text can be tried).
ECGoodsSkuItemModel rulesCouponSku(const QString &couponJson, qint64 available)
{
    ECGoodsSkuItemModel sku;
    // The same pair of kind values that the mapped record in aNewRecordStartsFoldedAndUnedited
    // carries when isVirtualGoods() holds.
    sku.goodsBizType = 3;
    sku.subGoodsType = 301;
    sku.availableStockNum = available;
    // Empty text parses to an empty object, so the "no record" row tests a bizSkuVo without any
    // keys.
    sku.bizSkuVo = QJsonDocument::fromJson(couponJson.toUtf8()).object();
    return sku;
}
} // namespace

// Qt Test runs each _data slot first and then the slot of the same name once per row. Every test
// builds its own records and keeps nothing in the class, so rows and tests can be added, removed
// or run alone in any order.
class tst_ECGoodsStockUpdateRules : public QObject
{
    Q_OBJECT

private slots:
    // The sale price as mapped from an answer: two decimals, rounded as "%.2f" rounds.
    void salePriceKeptWithTwoDecimals_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("salePrice"); // null: no price at all
        QTest::newRow("12.5") << QByteArray(R"({"salePrice": 12.5})") << "12.50";
        QTest::newRow("7") << QByteArray(R"({"salePrice": 7})") << "7.00";
        QTest::newRow("text") << QByteArray(R"({"salePrice": "8.1"})") << "8.10";
        // A key that is present but unreadable counts as 0 and still gives a price, "0.00"; only
        // an absent or null key leaves the string null.
        QTest::newRow("not a number") << QByteArray(R"({"salePrice": "abc"})") << "0.00";
        // 0.125 is exact in binary, so it is a true tie and goes to the even digit, 0.12. Rounding
        // halves away from zero would give 0.13 and fail here.
        QTest::newRow("half a cent rounds as printf") << QByteArray(R"({"salePrice": 0.125})") << "0.12";
        QTest::newRow("no key") << QByteArray(R"({"skuId": 1})") << QString();
        QTest::newRow("null") << QByteArray(R"({"salePrice": null})") << QString();
    }
    void salePriceKeptWithTwoDecimals()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, salePrice);
        const auto sku = QNModelMapper::map<ECGoodsSkuItemModel>(QJsonDocument::fromJson(json).object());
        QCOMPARE(sku.salePrice(), salePrice);
        // QString compares null and empty as equal, so the line above can't tell "no price" from
        // an empty price. This check can.
        QCOMPARE(sku.salePrice().isNull(), salePrice.isNull());
    }

    // A new record starts folded, unedited, adding, with nothing pending.
    void aNewRecordStartsFoldedAndUnedited()
    {
        // Ids, kinds and stock are partly written as text on purpose: the mapper has to turn them
        // into numbers. The string "stray" stands where a SKU object belongs.
        const auto goods = QNModelMapper::map<ECGoodsStockUpdateModel>(rulesJson(
            R"({"goodsId": "81003", "isMultiSku": 1, "goodsBizType": 3, "subGoodsType": "301",
                "skuList": [{"skuId": 9, "skuAttrValueNameList": ["红", "S"], "availableStockNum": "20",
                             "bizSkuVo": {"keep": [1, 2], "n": 3}}, "stray", {"skuId": 10}]})"));
        QCOMPARE(goods.goodsId, 81003);
        QVERIFY(goods.isVirtualGoods());
        // Three entries go in and two come out: the stray string is dropped without leaving a
        // blank record, and the SKU after it is still read.
        QCOMPARE(goods.skuList.size(), 2);
        const ECGoodsSkuItemModel &first = goods.skuList.first();
        QCOMPARE(first.skuAttrValueNameList, QStringList({QStringLiteral("红"), QStringLiteral("S")}));
        QCOMPARE(first.availableStockNum, 20);
        // The nested record is carried whole, with keys the model has no field for. Comparing
        // objects ignores key order, so only content counts.
        QCOMPARE(first.bizSkuVo.toObject(), rulesJson(R"({"keep": [1, 2], "n": 3})"));
        QVERIFY(!first.isEdited);
        QVERIFY(!first.isUnfold);
        QCOMPARE(first.moreLessIndex, 0);
        // Null, not merely empty: a record nobody has typed into is told apart from one whose
        // field was emptied.
        QVERIFY(first.editPrice.isNull());
        QVERIFY(first.editStock.isNull());
        QVERIFY(!goods.skuList.last().hasBizSkuVo());
    }

    // Rule L2: the advised range when the price is locked, else cost to market price; both
    // bounds included; an absent or non-numeric bound reads 0.
    void priceRangeOfDistributionGoods_data()
    {
        // In these rows only 1 means locked; 0 and 2 both fall to the cost and market bounds, so
        // the check can't be "not zero".
        QTest::addColumn<qint64>("lockPriceStatus");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("allowed");
        // Advised range 5.00 to 9.00, cost 1, market 20.
        QTest::newRow("locked, lower bound") << qint64(1) << "5" << true;
        QTest::newRow("locked, upper bound") << qint64(1) << "9" << true;
        QTest::newRow("locked, below") << qint64(1) << "4.99" << false;
        QTest::newRow("locked, above") << qint64(1) << "9.01" << false;
        QTest::newRow("unlocked, cost price") << qint64(0) << "1" << true;
        // 15 lies above the advised maximum of 9 but inside 1 to 20, so this row passes only if
        // the advised range is ignored while unlocked.
        QTest::newRow("unlocked, above advised") << qint64(0) << "15" << true;
        QTest::newRow("unlocked, market price") << qint64(2) << "20" << true;
        QTest::newRow("unlocked, above market") << qint64(2) << "20.01" << false;
        QTest::newRow("unlocked, below cost") << qint64(0) << "0.99" << false;
    }
    void priceRangeOfDistributionGoods()
    {
        QFETCH(qint64, lockPriceStatus);
        QFETCH(QString, price);
        QFETCH(bool, allowed);
        ECGoodsSkuItemModel sku;
        sku.lockPriceStatus = lockPriceStatus;
        // The bounds are text but must be compared as numbers: as strings "5" sorts before "5.00",
        // and the lower-bound row would be refused.
        sku.adviseSalePriceMin = QStringLiteral("5.00");
        sku.adviseSalePriceMax = QStringLiteral("9.00");
        sku.costPrice = QStringLiteral("1");
        sku.originalPrice = QStringLiteral("20");
        // The range is judged through two entrances, a number here and the typed text below. Both
        // must agree on every row, otherwise a price could pass one check and fail the other.
        QCOMPARE(sku.priceInRange(price.toDouble()), allowed);
        QCOMPARE(!ECGoodsStockUpdateInputRules::distributionPriceRefusal(sku, price).has_value(), allowed);
    }

    void priceRangeRefusalNamesTheBounds_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty: allowed
        // The bounds are given as "5" and "9", yet the message shows them with two decimals,
        // whatever form they arrived in.
        QTest::newRow("below") << "5" << "9" << "4.5" << "该价格需在5.00~9.00内";
        QTest::newRow("upper bound") << "5" << "9" << "9" << "";
        // Clearing the field is no way round the range: empty text counts as 0, which is below 5.
        QTest::newRow("empty reads 0") << "5" << "9" << "" << "该价格需在5.00~9.00内";
        // Missing bounds don't mean "unlimited". Both read 0, so the range shrinks to 0 to 0 and
        // just the price 0 fits; the next row has a non-numeric maximum with the same effect.
        QTest::newRow("no bounds: only 0") << "" << "" << "0" << "";
        QTest::newRow("no bounds refuse 1") << "" << "x" << "1" << "该价格需在0.00~0.00内";
    }
    void priceRangeRefusalNamesTheBounds()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        ECGoodsSkuItemModel sku;
        sku.lockPriceStatus = 1;
        sku.adviseSalePriceMin = minimum;
        sku.adviseSalePriceMax = maximum;
        // No refusal becomes a null string, which compares equal to the empty text in the allowed
        // rows.
        QCOMPARE(ECGoodsStockUpdateInputRules::distributionPriceRefusal(sku, typed).value_or(QString()), refusal);
    }

    // Rule L4: coupon stock / coupons per unit (toward zero) less the stock there is.
    void addLimitOfPaidCouponGoods_data()
    {
        QTest::addColumn<QString>("bizSkuVo");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<qint64>("addMax");
        // 10 / 3 gives 3 whole units, and 3 less the 2 in stock leaves 1 to add.
        QTest::newRow("10 / 3 - 2") << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 10, "issueNum": 3}]}})"
                                    << qint64(2) << true << qint64(1);
        // 3 - 5 = -2. The limit stays negative and is not raised to 0; the stock filter depends on
        // that, since with -2 even a typed 0 is refused.
        QTest::newRow("10 / 3 - 5") << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 10, "issueNum": 3}]}})"
                                    << qint64(5) << true << qint64(-2);
        // C++ division drops the fraction, so -7 / 2 is -3. Rounding down would give -4.
        QTest::newRow("-7 / 2 toward zero")
            << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": -7, "issueNum": 2}]}})" << qint64(0) << true
            << qint64(-3);
        QTest::newRow("numbers as text")
            << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": "9", "issueNum": "2"}]}})" << qint64(1) << true
            << qint64(3);
        // 6 / 1 - 0 = 6. Taking the smallest over all coupons would give 1 from the second entry.
        QTest::newRow("only the first coupon")
            << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 6, "issueNum": 1}, {"couponStockNum": 1, "issueNum": 1}]}})"
            << qint64(0) << true << qint64(6);
        // A missing stock still yields a limit, 0 / 2 - 4 = -4, while a missing or zero issue
        // count in the rows below yields none, because there is nothing to divide by.
        QTest::newRow("no stock key reads 0")
            << R"({"virtualSkuVo": {"couponVoList": [{"issueNum": 2}]}})" << qint64(4) << true << qint64(-4);
        QTest::newRow("issue count 0") << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 10, "issueNum": 0}]}})"
                                       << qint64(2) << false << qint64(0);
        QTest::newRow("no issue count") << R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 10}]}})"
                                        << qint64(2) << false << qint64(0);
        QTest::newRow("empty coupon list") << R"({"virtualSkuVo": {"couponVoList": []}})" << qint64(2) << false
                                           << qint64(0);
        // An object in place of the list is treated like an empty list: no limit, even though it
        // holds an issueNum.
        QTest::newRow("coupon list not a list") << R"({"virtualSkuVo": {"couponVoList": {"issueNum": 1}}})"
                                                << qint64(2) << false << qint64(0);
        QTest::newRow("no virtual part") << R"({"other": 1})" << qint64(2) << false << qint64(0);
        QTest::newRow("no record") << "" << qint64(2) << false << qint64(0);
    }
    void addLimitOfPaidCouponGoods()
    {
        QFETCH(QString, bizSkuVo);
        QFETCH(qint64, available);
        QFETCH(bool, limited);
        QFETCH(qint64, addMax);
        const ECGoodsSkuItemModel sku = rulesCouponSku(bizSkuVo, available);
        // Having no limit is different from a limit of 0, so presence is compared first. The
        // addMax column means nothing in unlimited rows, and reading an empty optional would be
        // undefined, hence the condition below.
        QCOMPARE(sku.couponAddMax().has_value(), limited);
        if (limited)
            QCOMPARE(*sku.couponAddMax(), addMax);
    }

    // 64-bit arithmetic at its ends: no overflow, no trap.
    void addLimitSaturatesAtTheEnds()
    {
        // The lowest qint64 divided by -1 is 2^63, one more than the type can hold. Plain division
        // would be undefined and traps on some processors, so the quotient has to be held at the
        // maximum.
        ECGoodsSkuItemModel sku = rulesCouponSku(
            R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": -9223372036854775808, "issueNum": -1}]}})", 0);
        QCOMPARE(*sku.couponAddMax(), std::numeric_limits<qint64>::max());
        // Now the subtraction overflows as well: the maximum less the lowest value. It too must
        // stop at the maximum and not wrap to a negative limit.
        sku.availableStockNum = std::numeric_limits<qint64>::min();
        QCOMPARE(*sku.couponAddMax(), std::numeric_limits<qint64>::max());
        // The counterpart: 1 / 1 less the largest stock still fits in 64 bits, so the result must
        // be exact and not clamped.
        sku = rulesCouponSku(R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 1, "issueNum": 1}]}})",
                             std::numeric_limits<qint64>::max());
        QCOMPARE(*sku.couponAddMax(), 1 - std::numeric_limits<qint64>::max());
    }

    // The change the save sends: signed by direction, 0 without an amount.
    void signedStockChange_data()
    {
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<QString>("editStock");
        QTest::addColumn<qint64>("change");
        QTest::newRow("add 5") << qint64(0) << "5" << qint64(5);
        QTest::newRow("reduce 5") << qint64(1) << "5" << qint64(-5);
        QTest::newRow("reduce nothing") << qint64(1) << "" << qint64(0);
        QTest::newRow("absent") << qint64(0) << QString() << qint64(0);
        // The leading digits count and the rest is ignored. QString::toLongLong would reject the
        // whole text and give 0.
        QTest::newRow("leading digits") << qint64(0) << "12ab" << qint64(12);
        // Only 0 adds; 1 and any unexpected value such as 7 reduce, so 3 becomes -3.
        QTest::newRow("other direction reduces") << qint64(7) << "3" << qint64(-3);
    }
    void signedStockChange()
    {
        QFETCH(qint64, direction);
        QFETCH(QString, editStock);
        QFETCH(qint64, change);
        ECGoodsSkuItemModel sku;
        sku.moreLessIndex = direction;
        sku.editStock = editStock;
        QCOMPARE(sku.stockChange(), change);
    }

    // The price field: 0 or a whole number without leading zeros, at most nine integer digits,
    // a point and at most two decimals; judged on the text the edit would make at its range,
    // and cut back to what fits only in the inserted text.
    void priceInputFilter_data()
    {
        // location and length mark the part of text that replacement takes the place of: length 0
        // inserts, and an empty replacement deletes.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result"); // the field afterwards
        QTest::addColumn<QString>("toast");
        // The lone point is not accepted as typed; the filter hands back "0." as the whole new
        // text, so the field never starts with a point.
        QTest::newRow("point into empty field") << "" << 0 << 0 << "." << "0." << "";
        QTest::newRow("second point") << "1.2" << 3 << 0 << "." << "1.2" << "";
        QTest::newRow("leading zero") << "0" << 1 << 0 << "5" << "0" << "";
        QTest::newRow("trailing point") << "12" << 2 << 0 << "." << "12." << "";
        QTest::newRow("third decimal") << "12.34" << 5 << 0 << "5" << "12.34" << "";
        // Once two decimals stand, an added digit is refused in front, in the middle and at the
        // end, so 12.34 does not become 512.34. With one decimal, as in 12.3 below, a digit in
        // front is taken.
        QTest::newRow("digit before the point of two decimals") << "12.34" << 0 << 0 << "5" << "12.34" << "";
        QTest::newRow("digit between the point and two decimals") << "12.34" << 3 << 0 << "5" << "12.34" << "";
        QTest::newRow("paste in front of two decimals") << "1.34" << 0 << 0 << "99" << "1.34" << "";
        QTest::newRow("one decimal still takes a digit in front") << "12.3" << 0 << 0 << "5" << "512.3" << "";
        // The selected "34" goes away before the result is judged: 12.34 becomes 12.9 with one
        // decimal. Judging the old text would refuse this edit.
        QTest::newRow("typing over a selection") << "12.34" << 3 << 2 << "9" << "12.9" << "";
        QTest::newRow("deleting") << "12.34" << 4 << 1 << "" << "12.3" << "";
        QTest::newRow("deleting everything") << "12.34" << 0 << 5 << "" << "" << "";
        QTest::newRow("tenth integer digit") << "123456789" << 9 << 0 << "0" << "123456789" << "超出最大长度";
        QTest::newRow("tenth digit before a point") << "123456789.5" << 0 << 0 << "1" << "123456789.5" << "超出最大长度";
        // The nine-digit cap counts the integer part alone, so a point and two decimals may still
        // follow.
        QTest::newRow("decimals after nine digits") << "123456789" << 9 << 0 << ".99" << "123456789.99" << "";
        // "12" leaves room for seven more integer digits, so "3456789" is kept from the paste and
        // "01" is dropped.
        QTest::newRow("pasted too long, cut") << "12" << 2 << 0 << "345678901" << "123456789" << "超出最大长度";
        // The cut falls on the pasted digits only: eight of them join the 1 to make nine, and the
        // ".5" behind the range stays as it was.
        QTest::newRow("pasted in the middle, cut") << "1.5" << 1 << 0 << "23456789999" << "123456789.5"
                                                  << "超出最大长度";
        // A paste with a forbidden character is refused whole and silently. It is not stripped to
        // 1000, nor cut to its leading 1.
        QTest::newRow("pasted with a group comma") << "" << 0 << 0 << "1,000" << "" << "";
        QTest::newRow("minus sign") << "" << 0 << 0 << "-" << "" << "";
        QTest::newRow("letter") << "1" << 1 << 0 << "a" << "1" << "";
        QTest::newRow("blank") << "1" << 1 << 0 << " " << "1" << "";
        QTest::newRow("point before digits") << "5" << 0 << 0 << "." << "0.5" << "";
        QTest::newRow("zero point") << "" << 0 << 0 << "0" << "0" << "";
    }
    void priceInputFilter()
    {
        QFETCH(QString, text);
        QFETCH(int, location);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QFETCH(QString, toast);
        using Rules = ECGoodsStockUpdateInputRules;
        const Rules::Outcome outcome = Rules::priceEdit(text, location, length, replacement);
        QString after = text;
        // Accept means the field performs the edit itself; Replace brings the complete new text,
        // not just the inserted part. For any other kind the field keeps its old text.
        if (outcome.kind == Rules::Outcome::Kind::Accept)
            after.replace(location, length, replacement);
        else if (outcome.kind == Rules::Outcome::Kind::Replace)
            after = outcome.text;
        QCOMPARE(after, result);
        // Wrong characters and shapes are turned away without a message; in these rows a toast
        // comes only when the integer part is too long.
        QCOMPARE(outcome.toast, toast);
    }

    // The stock field: digits only, 0 or no leading zero, at most six; while adding to
    // paid-coupon goods nothing above the add limit.
    void stockInputFilter_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("location");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<qint64>("addMax"); // -1000: no limit
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("toast");
        const qint64 none = -1000;
        QTest::newRow("zero") << "" << 0 << "0" << none << "0" << "";
        QTest::newRow("leading zero") << "0" << 1 << "5" << none << "0" << "";
        QTest::newRow("point") << "1" << 1 << "." << none << "1" << "";
        QTest::newRow("minus") << "" << 0 << "-" << none << "" << "";
        QTest::newRow("six digits") << "99999" << 5 << "9" << none << "999999" << "";
        QTest::newRow("seventh digit") << "999999" << 6 << "9" << none << "999999" << "超出最大长度";
        // The new digit is the one given up, wherever it is typed; the last digit of 123456 is not
        // pushed out to make room.
        QTest::newRow("seventh digit in front") << "123456" << 0 << "7" << none << "123456" << "超出最大长度";
        // Inserting at 1 would make 1345672, seven digits. The paste loses its last digit and 1 +
        // 3456 + 2 gives 134562.
        QTest::newRow("pasted, cut at the range") << "12" << 1 << "34567" << none << "134562" << "超出最大长度";
        QTest::newRow("coupon limit 3, typing 4") << "" << 0 << "4" << qint64(3) << "" << "超出可修改数量";
        QTest::newRow("coupon limit 3, typing 3") << "" << 0 << "3" << qint64(3) << "3" << "";
        QTest::newRow("coupon limit 3, then 5") << "3" << 1 << "5" << qint64(3) << "3" << "超出可修改数量";
        // The paste is shortened from its end until it fits: 299 and 29 are above 25, 2 is not.
        // The result is 2, not the limit itself.
        QTest::newRow("coupon limit 25, pasted 299") << "" << 0 << "299" << qint64(25) << "2" << "超出可修改数量";
        QTest::newRow("coupon limit 0, typing 0") << "" << 0 << "0" << qint64(0) << "0" << "";
        QTest::newRow("coupon limit 0, typing 1") << "" << 0 << "1" << qint64(0) << "" << "超出可修改数量";
        // 0 is above -2, so the field takes no amount at all while adding.
        QTest::newRow("coupon limit -2, typing 0") << "" << 0 << "0" << qint64(-2) << "" << "超出可修改数量";
    }
    void stockInputFilter()
    {
        QFETCH(QString, text);
        QFETCH(int, location);
        QFETCH(QString, replacement);
        QFETCH(qint64, addMax);
        QFETCH(QString, result);
        QFETCH(QString, toast);
        using Rules = ECGoodsStockUpdateInputRules;
        // An empty optional switches the limit off; a present one is enforced even when it is 0 or
        // negative.
        const std::optional<qint64> limit = addMax == -1000 ? std::nullopt : std::optional<qint64>(addMax);
        const Rules::Outcome outcome = Rules::stockEdit(text, location, 0, replacement, limit);
        QString after = text;
        // The rows have no length column and stockEdit is called with length 0, so accepting is a
        // plain insertion.
        if (outcome.kind == Rules::Outcome::Kind::Accept)
            after.insert(location, replacement);
        else if (outcome.kind == Rules::Outcome::Kind::Replace)
            after = outcome.text;
        QCOMPARE(after, result);
        QCOMPARE(outcome.toast, toast);
    }

    // Rule L3: a distribution goods' amount above its bound becomes the bound; other goods keep
    // what was typed.
    void pendingStockHeldToTheBounds_data()
    {
        // Unlike the filter above, which refuses or cuts what is typed, this step replaces the
        // whole amount: adding is capped by supplierStockMax, 100 to 80, and reducing by
        // availableStockNum, 30 to 20.
        QTest::addColumn<bool>("distribution");
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pending");
        // supplierStockMax 80, availableStockNum 20.
        QTest::newRow("adding 100") << true << qint64(0) << "100" << "80";
        QTest::newRow("adding 80") << true << qint64(0) << "80" << "80";
        QTest::newRow("reducing 30") << true << qint64(1) << "30" << "20";
        QTest::newRow("reducing 20") << true << qint64(1) << "20" << "20";
        // An emptied field stays empty and is not turned into 0 or the bound.
        QTest::newRow("emptied") << true << qint64(0) << "" << "";
        QTest::newRow("own goods adding 100") << false << qint64(0) << "100" << "100";
        QTest::newRow("own goods reducing 30") << false << qint64(1) << "30" << "30";
    }
    void pendingStockHeldToTheBounds()
    {
        QFETCH(bool, distribution);
        QFETCH(qint64, direction);
        QFETCH(QString, typed);
        QFETCH(QString, pending);
        ECGoodsSkuItemModel sku;
        sku.supplierStockMax = 80;
        sku.availableStockNum = 20;
        sku.moreLessIndex = direction;
        QCOMPARE(ECGoodsStockUpdateInputRules::pendingStock(sku, typed, distribution), pending);
    }

    // While typing, "12." has to be allowed so that decimals can follow; the point is removed only
    // when the text becomes the pending price. A missing leading zero is filled in, and no text
    // stays no text.
    void pendingPriceDropsAFinalPoint()
    {
        QCOMPARE(ECGoodsStockUpdateInputRules::pendingPrice(QStringLiteral("12.")), QStringLiteral("12"));
        QCOMPARE(ECGoodsStockUpdateInputRules::pendingPrice(QStringLiteral("12.5")), QStringLiteral("12.5"));
        QCOMPARE(ECGoodsStockUpdateInputRules::pendingPrice(QString()), QString());
        QCOMPARE(ECGoodsStockUpdateInputRules::pendingPrice(QStringLiteral(".5")), QStringLiteral("0.5"));
    }

    // The placeholders that state each kind's limits in the current direction.
    void placeholdersStateTheLimits_data()
    {
        QTest::addColumn<bool>("distribution");
        QTest::addColumn<bool>("coupon");
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<QString>("advisedMin");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("price");
        // supplierStockMax 80, availableStockNum 2, advised max 9.9, coupon 10 / 3.
        QTest::newRow("distribution adding") << true << false << qint64(0) << "5" << "最多可增加80" << "5~9.9";
        QTest::newRow("distribution reducing") << true << false << qint64(1) << "5" << "最多可减少2" << "5~9.9";
        // The stock hint knows only directions 0 and 1 for distribution goods, though
        // stockChange() treats any non-zero direction as reducing. The price hint doesn't depend
        // on direction.
        QTest::newRow("distribution other direction") << true << false << qint64(2) << "5" << "" << "5~9.9";
        // With an advised minimum of 0 no price range is shown at all, not "0~9.9".
        QTest::newRow("distribution minimum 0") << true << false << qint64(0) << "0" << "最多可增加80" << "";
        // Distribution takes precedence over coupon: the hint says 80 from the supplier, not 1
        // from the coupons. Trailing zeros go, so 5.50 shows as 5.5 and 9.90 as 9.9.
        QTest::newRow("distribution and coupon") << true << true << qint64(0) << "5.50" << "最多可增加80" << "5.5~9.9";
        // 10 / 3 = 3, less the 2 in stock, leaves 1: the same figure that couponAddMax() gives.
        QTest::newRow("coupon adding") << false << true << qint64(0) << "5" << "最多可增加1" << "";
        QTest::newRow("coupon reducing") << false << true << qint64(1) << "5" << "请输入库存减少数量" << "";
        QTest::newRow("other goods") << false << false << qint64(1) << "5" << "请输入库存增减数量" << "";
    }
    void placeholdersStateTheLimits()
    {
        QFETCH(bool, distribution);
        QFETCH(bool, coupon);
        QFETCH(qint64, direction);
        QFETCH(QString, advisedMin);
        QFETCH(QString, stock);
        QFETCH(QString, price);
        ECGoodsSkuItemModel sku =
            coupon ? rulesCouponSku(R"({"virtualSkuVo": {"couponVoList": [{"couponStockNum": 10, "issueNum": 3}]}})", 2)
                   : ECGoodsSkuItemModel();
        // Set again after the choice above because the plain record doesn't get the 2 that the
        // coupon helper fills in, and the reducing row needs it.
        sku.availableStockNum = 2;
        sku.supplierStockMax = 80;
        sku.lockPriceStatus = 1;
        sku.adviseSalePriceMin = advisedMin;
        sku.adviseSalePriceMax = QStringLiteral("9.90");
        sku.moreLessIndex = direction;
        const auto shown = ECGoodsStockUpdateInputRules::placeholders(sku, distribution);
        QCOMPARE(shown.stock, stock);
        QCOMPARE(shown.price, price);
    }
};

// The test class is declared in a .cpp, so its meta-object code comes from the .moc included after
// this line. Qt Test finds the slots and their _data partners through it.
QN_TEST_MAIN(tst_ECGoodsStockUpdateRules)
#include "tst_ECGoodsStockUpdateRules.moc"
