/*
 * Table-driven Qt Test cases pin down how QNString classifies null-like values, validates text,
 * reads numbers and filters keystrokes in a number field. A slot ending in _data fills a table,
 * and Qt Test then runs the slot of the same name without that suffix once per row. The two halves
 * meet only through column names and types, so an addColumn and its QFETCH must change together.
 * containsSubString has no table and runs once. The slots share no state, so rows can be added or
 * reordered freely.
 */
#include "QNTestMain.h"
#include <QJsonValue>
#include <QTest>

#include "QNString.h"

using Range = QNString::Range;
// Lets a Range travel inside a QVariant, which is how addColumn<Range> and QFETCH carry it through
// the table. The macro specialises a template, so it has to stand at global scope and ahead of the
// first use.
Q_DECLARE_METATYPE(QNString::Range)

class tst_QNStringChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nullLike_data();
    void nullLike();
    void containsSubString();
    void validators_data();
    void validators();
    void numberInput_data();
    void numberInput();
    void doubleVauleFromString_data();
    void doubleVauleFromString();
    void keystrokeFilter_data();
    void keystrokeFilter();
};

// Null and blank are separate properties, neither containing the other: "null" is null but not
// blank, while a single space is blank but not null. The changed column holds the text expected
// from stringChange.
void tst_QNStringChecks::nullLike_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<bool>("isBlank");
    QTest::addColumn<QString>("changed");

    QTest::newRow("absent") << QVariant() << true << true << "";
    // A JSON null converts to a variant that holds nullptr, not to an invalid variant, so this is
    // a different input from the row above.
    QTest::newRow("json null") << QJsonValue(QJsonValue::Null).toVariant() << true << true << "";
    QTest::newRow("null string") << QVariant(QString()) << true << true << "";
    QTest::newRow("empty") << QVariant(QString("")) << true << true << "";
    QTest::newRow("<null>") << QVariant("<null>") << true << true << "";
    QTest::newRow("null") << QVariant("null") << true << false << "";
    QTest::newRow("(null)") << QVariant("(null)") << true << false << "";
    QTest::newRow("space") << QVariant(" ") << false << true << " ";
    QTest::newRow("line break") << QVariant("\n") << false << true << "\n";
    // The match on the word is case-sensitive: "null" counts as null, "NULL" is ordinary text and
    // comes back unchanged.
    QTest::newRow("NULL upper case is text") << QVariant("NULL") << false << false << "NULL";
    QTest::newRow("text") << QVariant("abc") << false << false << "abc";
    QTest::newRow("number") << QVariant(0) << false << false << "0";
    QTest::newRow("list is present") << QVariant(QVariantList{}) << false << false << "";
}

void tst_QNStringChecks::nullLike()
{
    QFETCH(QVariant, value);
    QFETCH(bool, isNull);
    QFETCH(bool, isBlank);
    QFETCH(QString, changed);

    QCOMPARE(QNString::isNullString(value), isNull);
    // isEmpty has to agree with isNullString, not with isBlankString, so a space or a line break
    // is not empty.
    QCOMPARE(QNString::isEmpty(value), isNull);
    QCOMPARE(QNString::isBlankString(value), isBlank);
    if (isNull) {
        QCOMPARE(QNString::stringChange(value), QString(""));
        // QString's == treats a null string and "" as equal, so the comparison above would accept
        // either. This check is what demands a non-null empty string.
        QVERIFY(!QNString::stringChange(value).isNull());
    } else if (value.canConvert<QString>()) {
        QCOMPARE(QNString::stringChange(value), changed);
    }
}

void tst_QNStringChecks::containsSubString()
{
    QVERIFY(QNString::containsSubString("order-123", "123"));
    QVERIFY(!QNString::containsSubString("order-123", "124"));
    // An empty needle is not found, unlike QString::contains, which returns true for one.
    QVERIFY(!QNString::containsSubString("order", ""));
    QVERIFY(!QNString::containsSubString(QString(), "a"));
    QCOMPARE(QNString::intOrFLoat("1.50"), QString("1.50"));
}

// The validator column is a key that validators() maps to a function. A new key needs a branch
// there too, or its rows fail.
void tst_QNStringChecks::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("mobile 138") << "mobile" << "13812345678" << true;
    QTest::newRow("mobile 199") << "mobile" << "19912345678" << true;
    QTest::newRow("mobile 120") << "mobile" << "12012345678" << true;
    // Eleven digits beginning with 1 are not enough: 120 passes above and 118 does not, so the
    // digits after the 1 matter as well.
    QTest::newRow("mobile 118") << "mobile" << "11812345678" << false;
    QTest::newRow("mobile 10 digits") << "mobile" << "1381234567" << false;
    QTest::newRow("mobile 12 digits") << "mobile" << "138123456789" << false;
    QTest::newRow("mobile with space") << "mobile" << "138 12345678" << false;

    // Acceptance goes by shape: this row and the next two share their first 17 digits and end in
    // 4, X and x, and all three pass.
    QTest::newRow("id 18 digits") << "id" << "110101199003071234" << true;
    QTest::newRow("id 17 digits + X") << "id" << "11010119900307123X" << true;
    QTest::newRow("id 17 digits + x") << "id" << "11010119900307123x" << true;
    QTest::newRow("id 15 digits") << "id" << "110101900307123" << true;
    QTest::newRow("id 16 digits") << "id" << "1101011990030712" << false;
    // The length is a correct 18 characters, so it is the position of the X that gets this
    // refused; it may only come last.
    QTest::newRow("id X inside") << "id" << "1101011990030X1234" << false;
    QTest::newRow("id empty") << "id" << "" << false;

    QTest::newRow("password abc123") << "password" << "abc123" << true;
    QTest::newRow("password digits only") << "password" << "123456" << false;
    QTest::newRow("password letters only") << "password" << "abcdef" << false;
    QTest::newRow("password 5 chars") << "password" << "ab123" << false;
    // Sixteen copies of "a1" make 32 characters, the longest accepted; the next row adds one more
    // and fails. At the lower end, 6 characters pass and 5 do not.
    QTest::newRow("password 32 chars") << "password" << QString("a1").repeated(16) << true;
    QTest::newRow("password 33 chars") << "password" << QString("a1").repeated(16) + "b" << false;
    QTest::newRow("password symbol") << "password" << "abc12!" << false;

    QTest::newRow("email") << "email" << "shop.owner+1@example.com" << true;
    QTest::newRow("email no tld") << "email" << "owner@example" << false;
    QTest::newRow("email long tld") << "email" << "owner@example.abcde" << false;
    QTest::newRow("email trailing text") << "email" << "a@b.cn x" << false;

    QTest::newRow("nick digits") << "nick" << "0123" << true;
    QTest::newRow("nick letters") << "nick" << "12a" << false;
    QTest::newRow("nick empty") << "nick" << "" << false;

    // Exactly one Chinese character is accepted, so even a two-character word is refused.
    QTest::newRow("chinese one") << "chinese" << "中" << true;
    QTest::newRow("chinese two") << "chinese" << "中文" << false;
    QTest::newRow("chinese latin") << "chinese" << "a" << false;
    QTest::newRow("chinese empty") << "chinese" << "" << false;

    QTest::newRow("english+number") << "englishNumber" << "Ab09" << true;
    // Empty text passes here, while the id, nick and chinese checks refuse it. A caller that needs
    // some text has to test for that separately.
    QTest::newRow("english+number empty") << "englishNumber" << "" << true;
    QTest::newRow("english+number space") << "englishNumber" << "Ab 09" << false;
    QTest::newRow("english+number full-width") << "englishNumber" << "Ａ" << false;

    // isNumbers accepts negative and zero amounts and refuses positive ones: "-12.5" and "00.00"
    // pass, "12" and "0.5" do not.
    QTest::newRow("numbers negative") << "numbers" << "-12.5" << true;
    QTest::newRow("numbers zeros") << "numbers" << "00.00" << true;
    QTest::newRow("numbers positive") << "numbers" << "12" << false;
    QTest::newRow("numbers 0.5") << "numbers" << "0.5" << false;
}

void tst_QNStringChecks::validators()
{
    QFETCH(QString, validator);
    QFETCH(QString, text);
    QFETCH(bool, valid);

    // Starting at false would let a misspelt key satisfy rows that expect false. The final branch
    // prevents this, since QFAIL records a failure and returns before the comparison.
    bool result = false;
    if (validator == "mobile")
        result = QNString::validateMobileNumber(text);
    else if (validator == "id")
        result = QNString::validateIdentityCard(text);
    else if (validator == "password")
        result = QNString::validatejudgePassWordLegal(text);
    else if (validator == "email")
        result = QNString::validateEmail(text);
    else if (validator == "nick")
        result = QNString::validateNick(text);
    else if (validator == "chinese")
        result = QNString::validateChinese(text);
    else if (validator == "englishNumber")
        result = QNString::isOnlyEnglishAndNumber(text);
    else if (validator == "numbers")
        result = QNString::isNumbers(text);
    else
        QFAIL("unknown validator");
    QCOMPARE(result, valid);
}

// The three checks differ in strictness. The pure checks tolerate a leading space or sign, while
// validateNumber wants a digit first and then only digits with at most one point, so " 42" and
// "-7" pass the first two and fail the third.
void tst_QNStringChecks::numberInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pureInt");
    QTest::addColumn<bool>("pureFloat");
    QTest::addColumn<bool>("number");

    QTest::newRow("integer") << "42" << true << true << true;
    QTest::newRow("leading space") << " 42" << true << true << false;
    QTest::newRow("negative") << "-7" << true << true << false;
    QTest::newRow("decimal") << "12.50" << false << true << true;
    QTest::newRow("ends in point") << "12." << false << true << true;
    QTest::newRow("starts with point") << ".5" << false << true << false;
    QTest::newRow("fraction") << "0.5" << false << true << true;
    // The float check understands exponents; the integer check does not, because text is left over
    // after the 1.
    QTest::newRow("exponent") << "1e3" << false << true << false;
    QTest::newRow("trailing letter") << "12a" << false << false << false;
    QTest::newRow("two points") << "1.2.3" << false << false << false;
    QTest::newRow("decimal comma") << "12,5" << false << false << false;
    QTest::newRow("empty") << "" << false << false << false;
    QTest::newRow("sign only") << "-" << false << false << false;
}

void tst_QNStringChecks::numberInput()
{
    QFETCH(QString, text);
    QFETCH(bool, pureInt);
    QFETCH(bool, pureFloat);
    QFETCH(bool, number);

    QCOMPARE(QNString::isPureInt(text), pureInt);
    QCOMPARE(QNString::isPureFloat(text), pureFloat);
    QCOMPARE(QNString::validateNumber(text), number);
}

void tst_QNStringChecks::doubleVauleFromString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("point") << "12.5" << 12.5;
    QTest::newRow("integer") << "300" << 300.0;
    // Guards against a detour through float, whose steps are 8 apart at this size and would turn
    // the amount into 123456792.
    QTest::newRow("large amount keeps cents") << "123456789.99" << 123456789.99;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("null") << QString() << 0.0;
    QTest::newRow("garbage") << "abc" << 0.0;
    // Written in the user's own notation: whatever the locale, it reads.
    QTest::newRow("user's locale") << QLocale().toString(2.5) << 2.5;
}

void tst_QNStringChecks::doubleVauleFromString()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a tiny relative difference, which shrinks to nothing at zero, so
    // the rows expecting 0.0 need exactly zero.
    QCOMPARE(QNString::doubleVauleFromString(text), value);
}

// Each row gives the text before the keystroke, what is typed, and the range it replaces. A limit
// of -1 means no length limit and "*" means no maximum.
void tst_QNStringChecks::keystrokeFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<Range>("range");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("maxValue");
    QTest::addColumn<bool>("allowed");

    // Length defaults to 0, which is a plain insertion; a positive length replaces that many
    // selected characters.
    auto at = [](qsizetype location, qsizetype length = 0) { return Range{location, length}; };

    QTest::newRow("deletion") << "12.3" << "" << at(3, 1) << qint64(-1) << "*" << true;
    QTest::newRow("second decimal") << "12.3" << "4" << at(4) << qint64(-1) << "*" << true;
    QTest::newRow("third decimal") << "12.34" << "5" << at(5) << qint64(-1) << "*" << false;
    // The result would be "05". A zero in front may only be followed by a point, as the next row
    // shows.
    QTest::newRow("leading zero") << "0" << "5" << at(1) << qint64(-1) << "*" << false;
    QTest::newRow("point after zero") << "0" << "." << at(1) << qint64(-1) << "*" << true;
    QTest::newRow("point into empty") << "" << "." << at(0) << qint64(-1) << "*" << false;
    QTest::newRow("second point") << "1.2" << "." << at(3) << qint64(-1) << "*" << false;
    QTest::newRow("digit at front") << "23" << "1" << at(0) << qint64(-1) << "*" << true;
    QTest::newRow("zero at front") << "23" << "0" << at(0) << qint64(-1) << "*" << false;
    QTest::newRow("inserted mid text") << "1.5" << "2" << at(1) << qint64(-1) << "*" << true;
    // Location 9 lies beyond the two characters present, so it is treated as the end and the
    // result is "123".
    QTest::newRow("past end appends") << "12" << "3" << at(9) << qint64(-1) << "*" << true;
    QTest::newRow("letter") << "12" << "a" << at(2) << qint64(-1) << "*" << false;
    QTest::newRow("over maximum") << "99" << "9" << at(2) << qint64(-1) << "100" << false;
    // The maximum is inclusive: "100" against 100 passes, while "999" in the row above does not.
    QTest::newRow("at maximum") << "10" << "0" << at(2) << qint64(-1) << "100" << true;
    // A null maximum acts as 0 rather than as unlimited, so 1 is refused and, in the next row, 0
    // is allowed.
    QTest::newRow("absent maximum is 0") << "" << "1" << at(0) << qint64(-1) << QString() << false;
    QTest::newRow("zero under absent maximum") << "" << "0" << at(0) << qint64(-1) << QString() << true;
    // "12." would fit the limit of 3 exactly, yet it is refused because no room remains for a
    // decimal. With "1." one place is left.
    QTest::newRow("point fills limit") << "12" << "." << at(2) << qint64(3) << "*" << false;
    QTest::newRow("point under limit") << "1" << "." << at(1) << qint64(3) << "*" << true;
    QTest::newRow("over limit") << "123" << "4" << at(3) << qint64(3) << "*" << false;
    // The edited range counts: replacing a selection is judged on the text it leaves.
    QTest::newRow("selection replaced under limit") << "123" << "4" << at(1, 2) << qint64(3) << "*" << true;
    QTest::newRow("selection replaced under maximum") << "99" << "5" << at(0, 2) << qint64(-1) << "100" << true;
    // The old point is removed before points are counted, so the result "1.2" still has just one.
    QTest::newRow("replacing the point with a point") << "1.2" << "." << at(1, 1) << qint64(-1) << "*" << true;
    QTest::newRow("selected decimals replaced") << "1.23" << "4" << at(2, 2) << qint64(-1) << "*" << true;
}

void tst_QNStringChecks::keystrokeFilter()
{
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(Range, range);
    QFETCH(qint64, limit);
    QFETCH(QString, maxValue);
    QFETCH(bool, allowed);

    QCOMPARE(QNString::validateRightNumber(text, replacement, range, limit, maxValue), allowed);
}

QN_TEST_GUILESS_MAIN(tst_QNStringChecks)
#include "tst_QNStringChecks.moc"
