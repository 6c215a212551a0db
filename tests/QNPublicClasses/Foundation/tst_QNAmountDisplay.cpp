// Amount display and decimal texts: price ranges with their piece styles, one price's
// rounding, decimal numbers rounded to a scale, picked-out parts, trimming and masking.
// Every text uses "." whatever the locale (the suite also runs under fr_FR).

#include "QNTestMain.h"
#include "NSDecimalNumber_QNExtension.h"
#include "NSString_QNExtension.h"
#include "QNAmountDisplay.h"

#include <QTest>

namespace {
// Each character's style as a letter: I integer style, D decimal style, S symbol, P separator.
QString amountStyleMap(const QNString::AttributedString &text, const QMap<QChar, QPair<QColor, QNString::Font>> &styles)
{
    // One letter comes out per QChar of the text, so the map can be compared with the text
    // position by position. A character whose colour and font don't both belong to the same entry
    // stays "?", which no expected map contains, so a piece with the right colour but the wrong
    // font still fails.
    QString map;
    for (qsizetype i = 0; i < text.string.size(); ++i) {
        QChar letter = u'?';
        for (auto it = styles.cbegin(); it != styles.cend(); ++it) {
            if (text.colorAt(i) == it.value().first && text.fontAt(i) == it.value().second)
                letter = it.key();
        }
        map += letter;
    }
    return map;
}

// The four colours differ just in their red value and the four fonts differ in size, so no two
// pieces share a style and amountStyleMap can tell them apart. Keep them distinct when adding a
// piece, or two letters would match the same character.
const QColor kAmountSymbol(1, 0, 0);
const QColor kAmountInteger(2, 0, 0);
const QColor kAmountDecimal(3, 0, 0);
const QColor kAmountSeparator(4, 0, 0);
const QNString::Font kAmountSymbolFont{13, false};
const QNString::Font kAmountIntegerFont{18, true};
const QNString::Font kAmountDecimalFont{11, false};
const QNString::Font kAmountSeparatorFont{14, false};

// Fixes the symbol to "$" and passes the four test styles, so a caller varies just the two prices
// and the separator. The styles must stay the same pairs that amountStyles() lists, otherwise the
// map shows "?".
QNString::AttributedString amountRange(const QVariant &min, const QVariant &max, const QString &separator = QStringLiteral("-"))
{
    return QNAmountDisplay::getPriceRangeWithCurrencySymbol(QStringLiteral("$"), kAmountSymbol, kAmountSymbolFont, min, max,
                                                           kAmountInteger, kAmountIntegerFont, kAmountDecimal,
                                                           kAmountDecimalFont, separator, kAmountSeparator,
                                                           kAmountSeparatorFont);
}

// Pairs each letter with the colour and font that amountRange() and onePrice() hand to the
// formatter. It is the lookup table for amountStyleMap.
QMap<QChar, QPair<QColor, QNString::Font>> amountStyles()
{
    return {{u'S', {kAmountSymbol, kAmountSymbolFont}},
            {u'I', {kAmountInteger, kAmountIntegerFont}},
            {u'D', {kAmountDecimal, kAmountDecimalFont}},
            {u'P', {kAmountSeparator, kAmountSeparatorFont}}};
}
} // namespace

class tst_QNAmountDisplay : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void priceRange_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("text");
        // Both ends are padded to two decimals on their own, 12.5 to 12.50 and 30 to 30.00, and
        // the symbol stands once, before the first price.
        QTest::newRow("range") << QVariant("12.5") << QVariant("30") << "￥12.50~30.00";
        QTest::newRow("both empty") << QVariant(QString()) << QVariant(QString()) << "￥0.00";
        // A null variant and the text "(null)" both count as no price, just as an empty text does.
        // With neither end present the result is a single zero price, not an empty text or a range
        // of zeros.
        QTest::newRow("null and (null)") << QVariant::fromValue(nullptr) << QVariant("(null)") << "￥0.00";
        // With one end missing the other is shown alone, without a separator, whichever side it
        // was on.
        QTest::newRow("min empty") << QVariant("") << QVariant("8") << "￥8.00";
        QTest::newRow("max empty") << QVariant("8") << QVariant("null") << "￥8.00";
        // The ends are compared as amounts and not as texts: "10" and "10.00" differ in spelling
        // but collapse into one price.
        QTest::newRow("equal values") << QVariant("10") << QVariant("10.00") << "￥10.00";
        // The values aren't sorted, so a caller who swaps them sees them swapped in the text.
        QTest::newRow("min above max kept in order") << QVariant("30") << QVariant("12.5") << "￥30.00~12.50";
        QTest::newRow("no number in text") << QVariant("abc") << QVariant() << "￥0.00";
        // Leading blanks are skipped and reading stops at the first character that can't belong to
        // the number, so " 7.5元" counts as 7.5. A text that starts with no number, such as "abc"
        // above, counts as zero.
        QTest::newRow("leading number") << QVariant(" 7.5元") << QVariant() << "￥7.50";
        // The double nearest to 2.675 lies slightly below it, so two decimals give 2.67. The
        // decimal functions tested further down round halves away from zero, so the two kinds of
        // formatting must not be swapped for one another.
        QTest::newRow("C rounding of the double") << QVariant("2.675") << QVariant() << "￥2.67";
        // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12,
        // not 0.13.
        QTest::newRow("half below") << QVariant("0.125") << QVariant() << "￥0.12";
    }

    void priceRange()
    {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        const QColor red(Qt::red);
        const QNString::AttributedString text = QNAmountDisplay::getPriceRangeWithMinPrice(min, max, red);
        QTEST(text.string, "text");
        // One colour everywhere; integer parts and the symbol at 15, point and decimals at 10.
        for (qsizetype i = 0; i < text.string.size(); ++i) {
            QCOMPARE(text.colorAt(i), std::optional<QColor>(red));
            // A character is small when the nearest point at or before it comes after the nearest
            // "~". In "￥12.50~30.00" the point is at 3 and the "~" at 6: index 4 is small (3 > 0),
            // index 7 is large again (3 is not > 6), and index 10 is small (9 > 6). qMax turns the
            // -1 for "no ~ yet" into 0, and the symbol at index 0 has no point before it, so it
            // stays large.
            const bool small = text.string.lastIndexOf(u'.', i) > qMax(text.string.lastIndexOf(u'~', i), qsizetype(0))
                || text.string.at(i) == u'.';
            QCOMPARE(text.fontAt(i)->pointSize, small ? 10.0 : 15.0);
        }
    }

    void pieceStyles_data()
    {
        QTest::addColumn<QVariant>("min");
        QTest::addColumn<QVariant>("max");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("styles");
        // The point belongs to the decimal style, so ".50" gives DDD while "12" gives II.
        QTest::newRow("range") << QVariant("12.5") << QVariant("30") << "-" << "$12.50-30.00" << "SIIDDDPIIDDD";
        // An empty separator doesn't join the prices directly: the default "~" steps in and still
        // takes the separator style.
        QTest::newRow("empty separator is ~") << QVariant("1") << QVariant("2") << "" << "$1.00~2.00" << "SIDDDPIDDD";
        // The symbol goes before the minus sign, and the sign is styled with the integer digits: S
        // for "$", II for "-5", DDD for ".00".
        QTest::newRow("minus sign in the integer style") << QVariant("-5") << QVariant() << "-" << "$-5.00" << "SIIDDD";
    }

    void pieceStyles()
    {
        QFETCH(QVariant, min);
        QFETCH(QVariant, max);
        QFETCH(QString, separator);
        const QNString::AttributedString text = amountRange(min, max, separator);
        QTEST(text.string, "text");
        QTEST(amountStyleMap(text, amountStyles()), "styles");
    }

    void onePrice()
    {
        // An empty price gives no value at all here, unlike the range functions, which fall back
        // to a zero price. Callers have to test the result before using it.
        QVERIFY(!QNAmountDisplay::formatPrice(QString(), kAmountInteger, kAmountIntegerFont, kAmountDecimal,
                                              kAmountDecimalFont));
        const auto price = QNAmountDisplay::formatPrice(QStringLiteral("-5"), kAmountInteger, kAmountIntegerFont,
                                                        kAmountDecimal, kAmountDecimalFont);
        QVERIFY(price);
        QCOMPARE(price->string, QStringLiteral("-5.00"));
        // formatPrice adds no currency symbol, so the map starts with the integer style: "-5" is
        // II and ".00" is DDD.
        QCOMPARE(amountStyleMap(*price, amountStyles()), QStringLiteral("IIDDD"));
        // The text "<null>" is treated as absent, like an empty one, and isn't displayed
        // literally.
        QVERIFY(!QNAmountDisplay::getNSMutableAttributedString(QStringLiteral("<null>"), kAmountInteger, kAmountIntegerFont));
        const auto plain = QNAmountDisplay::getNSMutableAttributedString(QStringLiteral("起"), kAmountInteger,
                                                                         kAmountIntegerFont);
        QVERIFY(plain);
        QCOMPARE(amountStyleMap(*plain, amountStyles()), QStringLiteral("I"));
    }

    // ---- Decimal numbers.

    void decimalTexts_data()
    {
        QTest::addColumn<QString>("number"); // empty: no number
        QTest::addColumn<QString>("exact"); // formatDecimalNumber:
        QTest::addColumn<QString>("smart"); // formatSmartDecimalNumber:
        // A missing number formats as zero in both forms, "0.00" padded and "0" smart, when the
        // caller gives no placeholder.
        QTest::newRow("no number") << QString() << "0.00" << "0";
        QTest::newRow("no grouping") << "1234.5" << "1234.50" << "1234.5";
        // Negative halves move away from zero too, so -2.345 becomes -2.35 and mirrors the
        // positive row below.
        QTest::newRow("half away from zero, negative") << "-2.345" << "-2.35" << "-2.35";
        QTest::newRow("half away from zero, positive") << "2.345" << "2.35" << "2.35";
        QTest::newRow("trailing zero dropped") << "12.50" << "12.50" << "12.5";
        // When all the decimals are zero the smart form drops the point with them: 12.00 becomes
        // "12", not "12.".
        QTest::newRow("whole number") << "12.00" << "12.00" << "12";
        QTest::newRow("rounds to zero") << "0.004" << "0.00" << "0";
        QTest::newRow("half rounds up") << "0.005" << "0.01" << "0.01";
        // Rounding the last place carries through the nines into a new leading digit: 9.995
        // becomes 10.00.
        QTest::newRow("carry") << "9.995" << "10.00" << "10";
        // The sign is dropped when the rounded value is zero, so no "-0.00" appears.
        QTest::newRow("negative rounds to zero") << "-0.004" << "0.00" << "0";
        // An exponent is expanded to plain digits in the output: 1.5e3 is written 1500.00.
        QTest::newRow("exponent") << "1.5e3" << "1500.00" << "1500";
        QTest::newRow("long fraction") << "0.123456789" << "0.12" << "0.12";
    }

    void decimalTexts()
    {
        QFETCH(QString, number);
        const std::optional<QNDecimalNumber> value = number.isEmpty() ? std::nullopt : QNDecimalNumber::fromString(number);
        // Checks the parsing itself first, so a row whose number failed to parse can't pass as "no
        // number".
        QCOMPARE(bool(value), !number.isEmpty());
        QTEST(NSDecimalNumber_QNExtension::formatDecimalNumber(value), "exact");
        QTEST(NSDecimalNumber_QNExtension::formatSmartDecimalNumber(value), "smart");
    }

    void decimalScales_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("smart");
        QTest::addColumn<QString>("text");
        // With scale 0 the point disappears even in the padded form, and 7.5 is a half that rounds
        // up to 8.
        QTest::newRow("scale 0, no point") << "7.5" << 0 << false << "8";
        QTest::newRow("scale 0, smart") << "7.4" << 0 << true << "7";
        QTest::newRow("scale 3 padded") << "1.2" << 3 << false << "1.200";
        QTest::newRow("scale 3 smart") << "1.2" << 3 << true << "1.2";
        // A negative scale rounds to the left of the point: with -1 the unit place of 1234.5 is
        // rounded off, which leaves 1230 with a zero filled in. In the next row 1235 is halfway
        // between tens and goes up to 1240.
        QTest::newRow("negative scale rounds to tens") << "1234.5" << -1 << false << "1230";
        QTest::newRow("negative scale half up") << "1235" << -1 << true << "1240";
    }

    void decimalScales()
    {
        QFETCH(QString, number);
        QFETCH(int, scale);
        QFETCH(bool, smart);
        // The "-" is the text for a missing number. Each row here has a number, so it must not
        // show up in a result.
        QTEST(NSDecimalNumber_QNExtension::formatDecimalNumber(QNDecimalNumber::fromString(number), QStringLiteral("-"),
                                                               qint16(scale), smart),
              "text");
    }

    void decimalDoubles_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << "0.00" << 0.0;
        QTest::newRow("price") << "59.90" << 59.9;
        QTest::newRow("tenth") << "0.1" << 0.1;
        QTest::newRow("negative") << "-2.345" << -2.345;
        QTest::newRow("exponent") << "1.5e3" << 1500.0;
        // 9007199254740993 is 2^53 + 1, which a double can't hold. It lies exactly between 2^53
        // and 2^53 + 2, and the tie goes to the even significand, ...992.
        QTest::newRow("halfway past 2^53 goes to even") << "9007199254740993" << 9007199254740992.0;
        QTest::newRow("many digits") << "123456789012345678901234567890" << 123456789012345678901234567890.0;
        // 1e-400 is still a valid decimal number, but it is smaller than the smallest positive
        // double, so the conversion gives 0 instead of failing.
        QTest::newRow("below any double") << "1e-400" << 0.0;
    }
    void decimalDoubles()
    {
        QFETCH(QString, number);
        QFETCH(double, value);
        const double read = QNDecimalNumber::fromString(number)->toDouble();
        // Compares with == because QCOMPARE on doubles is a fuzzy comparison and would hide an
        // error in the last bit. The failure message prints 17 significant digits, enough to tell
        // any two doubles apart.
        QVERIFY2(read == value, qPrintable(QString::number(read, 'g', 17)));
    }

    void decimalOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // The order depends on the value and not on the way it was written: 1e2 and 100.00 are
        // equal.
        QTest::newRow("equal written apart") << "1e2" << "100.00" << 0;
        QTest::newRow("more digits after the same") << "1.25" << "1.2" << 1;
        QTest::newRow("leading place") << "0.5" << "0.05" << 1;
        // The digits 1 and 2 are the same in both, so the place of the point has to decide: 12 is
        // greater than 1.2.
        QTest::newRow("same digits, other place") << "12" << "1.2" << 1;
        // Among negatives the larger magnitude is the smaller number, so -10 comes before -9.99.
        QTest::newRow("negatives by magnitude") << "-10" << "-9.99" << -1;
        QTest::newRow("zero and negative") << "0" << "-0.001" << 1;
        // A negative zero equals a zero with decimals, so the sign alone must not decide.
        QTest::newRow("zeros") << "0.000" << "-0" << 0;
    }
    void decimalOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(QNDecimalNumber::fromString(a)->compare(*QNDecimalNumber::fromString(b)), order);
        // Swapping the operands has to flip the sign of the result, which catches a comparison
        // that handles just one side correctly. The expected values are exactly -1, 0 and 1.
        QCOMPARE(QNDecimalNumber::fromString(b)->compare(*QNDecimalNumber::fromString(a)), -order);
    }

    void decimalInputs()
    {
        QVERIFY(!QNDecimalNumber::fromString(QStringLiteral("abc")));
        // A comma is rejected outright instead of being read as a decimal point or cutting the
        // number off at 1.
        QVERIFY(!QNDecimalNumber::fromString(QStringLiteral("1,5")));
        // An exponent this large is refused, while the tiny 1e-400 in decimalDoubles_data is
        // accepted.
        QVERIFY(!QNDecimalNumber::fromString(QStringLiteral("1e999999")));
        QVERIFY(!QNDecimalNumber::fromDouble(qQNaN()));
        QCOMPARE(NSDecimalNumber_QNExtension::formatDecimalNumber(QNDecimalNumber::fromDouble(2.345)), QStringLiteral("2.35"));
        QCOMPARE(NSDecimalNumber_QNExtension::formatDecimalNumber(std::nullopt, QStringLiteral("--")), QStringLiteral("--"));
        // This overload takes a number and a scale and returns a rounded number instead of a text,
        // so it can be used for further arithmetic.
        QCOMPARE(NSDecimalNumber_QNExtension::formatDecimalNumber(*QNDecimalNumber::fromString(QStringLiteral("2.345")), 2),
                 *QNDecimalNumber::fromString(QStringLiteral("2.35")));
    }

    // ---- Texts.

    void pickedOutPart()
    {
        const QNString::Font small{11, false};
        const QNString::Font large{15, true};
        // Indexes in this text: the first "库存" is at 0 and 1, "12" at 3 and 4, the second "库存" at
        // 6 and 7. The checks below rely on these positions.
        const auto text = NSString_QNExtension::setAttributedColor(QStringLiteral("库存 12 库存"), QColor(Qt::black), large,
                                                                   QStringLiteral("库存"), QColor(Qt::gray), small);
        QVERIFY(text);
        QCOMPARE(text->fontAt(0), std::optional<QNString::Font>(small));
        QCOMPARE(text->colorAt(1), std::optional<QColor>(QColor(Qt::gray)));
        QCOMPARE(text->fontAt(3), std::optional<QNString::Font>(large)); // only the first occurrence
        QCOMPARE(text->fontAt(6), std::optional<QNString::Font>(large));
        // When the part doesn't occur, the whole text still comes back in the base style. An empty
        // text, by contrast, gives no value.
        const auto absent = NSString_QNExtension::setAttributedColor(QStringLiteral("价格"), QColor(Qt::black), large,
                                                                     QStringLiteral("库存"), QColor(Qt::gray), small);
        QVERIFY(absent);
        QCOMPARE(absent->fontAt(0), std::optional<QNString::Font>(large));
        QVERIFY(!NSString_QNExtension::setAttributedColor(QString(), QColor(Qt::black), large, QStringLiteral("a"),
                                                          QColor(Qt::gray), small));
    }

    void trimming()
    {
        // The ends lose tabs, both kinds of line break and the full-width space U+3000, while the
        // blank between the two words is kept.
        QCOMPARE(NSString_QNExtension::trimBothEndsSpaceAndNewline(QStringLiteral(" \t\n 备注 内容 \r\n\u3000")),
                 QStringLiteral("备注 内容"));
        QCOMPARE(NSString_QNExtension::trimBothEndsSpaceAndNewline(QStringLiteral("\n\n")), QString());
    }

    void masking_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("masked");
        QTest::newRow("phone") << "13812345678" << "*" << 3 << 4 << "138****5678";
        // The holder is repeated once for each hidden character, so four characters with a
        // two-character holder give eight stars and the result is longer than the input.
        QTest::newRow("two-character holder") << "13812345678" << "**" << 3 << 4 << "138********5678";
        QTest::newRow("empty holder") << "13812345678" << "" << 3 << 4 << "13812345678";
        // The text "null" counts as an empty holder, and with no holder the text comes back
        // unmasked.
        QTest::newRow("null holder") << "13812345678" << "null" << 3 << 4 << "13812345678";
        QTest::newRow("empty text") << "" << "*" << 0 << 2 << "";
        // Location 3 with length 10 reaches past the five characters, so just the two that exist,
        // "45", are hidden.
        QTest::newRow("range past the end is cut") << "12345" << "*" << 3 << 10 << "123**";
        QTest::newRow("range starting past the end") << "12345" << "*" << 9 << 2 << "12345";
        // A negative location or length leaves the text as it is, so callers needn't check the
        // range beforehand.
        QTest::newRow("negative range") << "12345" << "*" << -2 << -1 << "12345";
    }

    void masking()
    {
        QFETCH(QString, text);
        QFETCH(QString, holder);
        QFETCH(int, location);
        QFETCH(int, length);
        QTEST(NSString_QNExtension::hidePartWithStr(text, holder, QNString::Range{location, length}), "masked");
    }
};

QN_TEST_MAIN(tst_QNAmountDisplay)
#include "tst_QNAmountDisplay.moc"
