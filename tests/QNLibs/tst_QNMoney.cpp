/*
 * Drives QNMoney through tables of text, JSON values and cent counts, and compares each result
 * with an exact integer number of cents. Text rows name a rule set, which moneyRulesNamed turns
 * into the TextRules given to fromText; the row then fixes either the cents or the failure reason.
 * JSON rows fold "no value" into -1 cents, while the format rows go the other way, from cents to
 * text. The last test ties parsing, arithmetic, comparison and conversion back to a double
 * together.
 */
#include "QNTestMain.h"
#include <QTest>

#include "QNMoney.h"

#include <QJsonValue>

#include <limits>

// Lets the enum travel through QVariant, which addColumn and QFETCH use for the failure column.
// The macro has to stand at global scope, so it can't move into the namespace below.
Q_DECLARE_METATYPE(QNMoney::Failure)

namespace {
// The rule sets the tables name; the rows give one letter each.
QNMoney::TextRules moneyRulesNamed(const QString &name)
{
    // Server rules are returned whole; the other sets start from typedRules() and switch on single
    // options. "typed" matches no branch and gets typedRules() unchanged, as would any name not
    // listed here, so a new rule set needs its own branch.
    if (name == QLatin1String("server"))
        return QNMoney::serverRules();
    QNMoney::TextRules rules = QNMoney::typedRules();
    if (name == QLatin1String("grouped"))
        rules.allowGrouping = true;
    if (name == QLatin1String("signed, empty is 0, rounded")) {
        rules.allowSign = true;
        rules.emptyIsZero = true;
        rules.roundExtraDecimals = true;
    }
    return rules;
}
} // namespace

// QtTest calls the private slots itself. A slot whose name ends in _data fills the table for the
// slot without that ending, which then runs once per row.
class tst_QNMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fromText_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents"); // when read
        QTest::addColumn<QNMoney::Failure>("failure");
        const auto ok = QNMoney::Failure::None;
        QTest::newRow("a tenth") << "typed" << "0.1" << qint64(10) << ok;
        QTest::newRow("two decimals") << "typed" << "99.00" << qint64(9900) << ok;
        QTest::newRow("whole") << "typed" << "12" << qint64(1200) << ok;
        QTest::newRow("point last") << "typed" << "5." << qint64(500) << ok;
        QTest::newRow("point first") << "typed" << ".5" << qint64(50) << ok;
        QTest::newRow("leading zeros") << "typed" << "007.10" << qint64(710) << ok;
        // The limit is on whole digits, not on qint64: 15 nines and .99 give 99999999999999999
        // cents, and the 16-digit value in the next row is refused although its 100000000000000000
        // cents would still fit.
        QTest::newRow("largest of 15 digits")
            << "typed" << "999999999999999.99" << qint64(99999999999999999) << ok;
        QTest::newRow("16 digits") << "typed" << "1000000000000000" << qint64(0) << QNMoney::Failure::OutOfRange;
        QTest::newRow("third decimal refused") << "typed" << "12.345" << qint64(0)
                                               << QNMoney::Failure::TooManyDecimals;
        // Decimals are counted as written. 1.000 loses nothing at two places, yet it is refused
        // just like 12.345, because the typed rules don't round.
        QTest::newRow("third decimal zero is still a third") << "typed" << "1.000" << qint64(0)
                                                             << QNMoney::Failure::TooManyDecimals;
        QTest::newRow("garbage") << "typed" << "abc" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("letters after digits") << "typed" << "12a" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("two points") << "typed" << "1.2.3" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("empty") << "typed" << "" << qint64(0) << QNMoney::Failure::Empty;
        // A point with no digit on either side counts as Empty, not NotANumber, while "5." and
        // ".5" are read because one side has a digit.
        QTest::newRow("only a point") << "typed" << "." << qint64(0) << QNMoney::Failure::Empty;
        QTest::newRow("typed sign refused") << "typed" << "-5" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("typed spaces refused") << "typed" << " 5" << qint64(0) << QNMoney::Failure::NotANumber;
        // QChar::isDigit() accepts full-width digits, so a parser built on it would read this as
        // 12. The row holds the parser to ASCII digits.
        QTest::newRow("full-width digits refused") << "typed" << QString::fromUtf8("１２") << qint64(0)
                                                   << QNMoney::Failure::NotANumber;
        QTest::newRow("grouping off") << "typed" << "1,234.50" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("grouped") << "grouped" << "1,234.50" << qint64(123450) << ok;
        QTest::newRow("grouped millions") << "grouped" << "12,345,678" << qint64(1234567800) << ok;
        // With grouping on, a comma must be followed by exactly three digits and preceded by one
        // to three: 1,234.50 passes, while 1,23.50, 1234,567 and ,500 are each NotANumber.
        QTest::newRow("group of two") << "grouped" << "1,23.50" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("group too long first") << "grouped" << "1234,567" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("comma first") << "grouped" << ",500" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("server negative") << "server" << "-12.5" << qint64(-1250) << ok;
        QTest::newRow("server plus, spaces") << "server" << " +3 " << qint64(300) << ok;
        // Halves go away from zero on both sides: 0.125 is 12.5 cents and becomes 13, -0.125
        // becomes -13. 2.344 is 234.4 cents and drops to 234.
        QTest::newRow("server rounds half away") << "server" << "0.125" << qint64(13) << ok;
        QTest::newRow("server rounds negative half away") << "server" << "-0.125" << qint64(-13) << ok;
        QTest::newRow("server rounds down") << "server" << "2.344" << qint64(234) << ok;
        QTest::newRow("server exponent") << "server" << "1.5e3" << qint64(150000) << ok;
        // The exponent is applied before rounding: 5E-3 is 0.005, or half a cent, which rounds up
        // to 1. Rounding the 5 first and shifting afterwards would not show this.
        QTest::newRow("server small exponent") << "server" << "5E-3" << qint64(1) << ok;
        QTest::newRow("server minus zero") << "server" << "-0.001" << qint64(0) << ok;
        QTest::newRow("server garbage") << "server" << "12元" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("server exponent without digits") << "server" << "1e" << qint64(0)
                                                        << QNMoney::Failure::NotANumber;
        // Well-formed text with too large a value must report OutOfRange, whereas "1e" above is
        // malformed and reports NotANumber.
        QTest::newRow("server huge exponent") << "server" << "1e999" << qint64(0) << QNMoney::Failure::OutOfRange;
        QTest::newRow("server null text") << "server" << "null" << qint64(0) << QNMoney::Failure::NotANumber;
        QTest::newRow("empty as zero") << "signed, empty is 0, rounded" << "" << qint64(0) << ok;
        // emptyIsZero also covers a sign with no digits after it, so "-" gives 0 cents instead of
        // a failure.
        QTest::newRow("lone sign as zero") << "signed, empty is 0, rounded" << "-" << qint64(0) << ok;
        QTest::newRow("rounded third decimal") << "signed, empty is 0, rounded" << "-1.005" << qint64(-101) << ok;
    }
    void fromText()
    {
        QFETCH(QString, rules);
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QFETCH(QNMoney::Failure, failure);
        // fromText reports the reason through this pointer. Starting at None means a refusal that
        // forgot to set it would fail the comparison below.
        QNMoney::Failure why = QNMoney::Failure::None;
        const std::optional<QNMoney> money = QNMoney::fromText(text, moneyRulesNamed(rules), &why);
        QCOMPARE(why, failure);
        // A value and a failure exclude each other. For failing rows the cents column is only
        // filler and is not compared.
        QCOMPARE(money.has_value(), failure == QNMoney::Failure::None);
        if (money)
            QCOMPARE(money->cents(), cents);
    }

    // JSON numbers are taken by the decimal they were written as, never by multiplying a binary
    // fraction: 0.1 + 0.2 is 30 cents, 1.005 is 1.01 (1.005 * 100 is 100.49999…).
    void fromJson_data()
    {
        QTest::addColumn<QJsonValue>("value");
        // Since -1 stands for "none", a row can't expect an amount of -0.01: it would look the
        // same as a refusal.
        QTest::addColumn<qint64>("cents"); // -1: none
        QTest::newRow("number 0.1") << QJsonValue(0.1) << qint64(10);
        QTest::newRow("number 0.1 + 0.2") << QJsonValue(0.1 + 0.2) << qint64(30);
        QTest::newRow("number 1.005") << QJsonValue(1.005) << qint64(101);
        QTest::newRow("number 99") << QJsonValue(99) << qint64(9900);
        QTest::newRow("number negative") << QJsonValue(-19.99) << qint64(-1999);
        // A double this small is commonly written with an exponent, so the decimal form has to be
        // read with one; the result rounds to 0 cents and is still a value, not a refusal.
        QTest::newRow("number tiny") << QJsonValue(1e-7) << qint64(0);
        QTest::newRow("number too large") << QJsonValue(1e20) << qint64(-1);
        QTest::newRow("string") << QJsonValue(QStringLiteral("99.00")) << qint64(9900);
        QTest::newRow("string with spaces") << QJsonValue(QStringLiteral(" 12.5 ")) << qint64(1250);
        QTest::newRow("string garbage") << QJsonValue(QStringLiteral("--")) << qint64(-1);
        QTest::newRow("bool") << QJsonValue(true) << qint64(-1);
        QTest::newRow("null") << QJsonValue() << qint64(-1);
    }
    void fromJson()
    {
        QFETCH(QJsonValue, value);
        QFETCH(qint64, cents);
        const std::optional<QNMoney> money = QNMoney::fromJson(value);
        QCOMPARE(money ? money->cents() : qint64(-1), cents);
    }

    // JSON has no notation for infinity or NaN, so these are handed straight to fromAmount, which
    // must return no value.
    void fromAmountRefusesNonFinite()
    {
        QVERIFY(!QNMoney::fromAmount(std::numeric_limits<double>::infinity()));
        QVERIFY(!QNMoney::fromAmount(std::numeric_limits<double>::quiet_NaN()));
    }

    void format_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("formatted");
        QTest::newRow("yuan") << qint64(123450) << QString::fromUtf8("¥") << "1234.50" << QString::fromUtf8("¥1234.50");
        QTest::newRow("another currency") << qint64(5) << "HK$" << "0.05" << "HK$0.05";
        QTest::newRow("zero") << qint64(0) << QString::fromUtf8("￥") << "0.00" << QString::fromUtf8("￥0.00");
        QTest::newRow("negative: minus before the sign") << qint64(-300) << QString::fromUtf8("¥") << "-3.00"
                                                         << QString::fromUtf8("-¥3.00");
        // Dividing -5 by 100 gives 0 and loses the minus, so the sign has to come from the cents
        // themselves, not from the whole part.
        QTest::newRow("negative cents") << qint64(-5) << "" << "-0.05" << "-0.05";
        // The lowest qint64 has no positive counterpart, so negating it as a signed number would
        // overflow. The row makes sure its digits are still written out in full.
        QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "" << "-92233720368547758.08"
                                  << "-92233720368547758.08";
    }
    void format()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, sign);
        QFETCH(QString, text);
        QFETCH(QString, formatted);
        const QNMoney money = QNMoney::fromCents(cents);
        QCOMPARE(money.toText(), text);
        QCOMPARE(money.format(sign), formatted);
    }

    void sumsAndComparesExactly()
    {
        // A default QNMoney must be zero for the sum to come out right: 10 + 20 cents is exactly
        // 30, where the doubles 0.1 + 0.2 give 0.30000000000000004.
        QNMoney total;
        for (const char *text : {"0.1", "0.2"})
            total += *QNMoney::fromText(QString::fromLatin1(text));
        QCOMPARE(total, *QNMoney::fromText(QStringLiteral("0.3")));
        QVERIFY(total < *QNMoney::fromText(QStringLiteral("0.31")));
        // QCOMPARE compares doubles with a tolerance, so this checks the amount, not its last bit.
        QCOMPARE(total.toAmount(), 0.3);
        QCOMPARE((total - QNMoney::fromCents(50)).toText(), QStringLiteral("-0.20"));
    }
};

QN_TEST_GUILESS_MAIN(tst_QNMoney)
#include "tst_QNMoney.moc"
