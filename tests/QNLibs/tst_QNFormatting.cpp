/*
 * Checks the text helpers of QNString: amounts, money with its sign and fonts, grouped and masked
 * numbers, and dates from time stamps. Most tests come in pairs, where a _data function fills a
 * table and the function of the same name runs once per row, fetches the columns by name and type,
 * and compares the result with the expected text. The remaining tests call the helpers directly,
 * mainly to look at attributes character by character or at several calls in a row. The tests
 * share nothing but two small helpers, so they can run alone or in any order.
 */
#include "QNTestMain.h"
#include <QDateTime>
#include <QTest>

#include "QNString.h"

namespace {
// The full-width sign U+FFE5, not U+00A5. It is a single QChar, which moneyTexts() relies on when
// it drops the sign with mid(1).
const QString kYen = QString(QChar(0xFFE5));

// A QDateTime built without a time zone is in local time, so a stamp made here reads back as the
// same clock time on a machine in any zone.
qint64 localSeconds(int y, int mo, int d, int h, int mi, int s)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toSecsSinceEpoch();
}
} // namespace

// Qt Test pairs the slots by name: a data function must be called exactly like its test plus
// _data, and a renamed test loses its rows if the other is not renamed too.
class tst_QNFormatting : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decimals_data();
    void decimals();
    void deleteUnnecessaryZero_data();
    void deleteUnnecessaryZero();
    void moneyTexts_data();
    void moneyTexts();
    void removeMoney_data();
    void removeMoney();
    void priceAndTelephoneAttributes();
    void configMoney_data();
    void configMoney();
    void keywordHighlight();
    void spacingAndMasking_data();
    void spacingAndMasking();
    void whiteSpceTextWithFormat_data();
    void whiteSpceTextWithFormat();
    void timeTexts();
    void intervalScal_data();
    void intervalScal();
    void dateWithTimeInterval_data();
    void dateWithTimeInterval();
    void dateFormatChangesBetweenCalls();
    void dateWithTimeIntervalString_data();
    void dateWithTimeIntervalString();
    void chineseWithArab_data();
    void chineseWithArab();
};

void tst_QNFormatting::decimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("twoDecimals");
    QTest::addColumn<QString>("withoutZero");
    // A tenth of the value with up to two decimals and no trailing zeros: 85 gives 8.5, 90 gives
    // 9, and 3.14159 gives 0.31.
    QTest::addColumn<QString>("discount");

    QTest::newRow("pi") << 3.14159 << "3.14" << "3.14" << "0.31";
    QTest::newRow("whole") << 2.0 << "2.00" << "2" << "0.2";
    QTest::newRow("zero") << 0.0 << "0.00" << "0" << "0";
    // C's printf rounding on the binary value: 0.125 is exact and rounds to even.
    QTest::newRow("half cent to even") << 0.125 << "0.12" << "0.12" << "0.01";
    // 2.675 has no exact binary form and is stored slightly below, so it goes down to 2.67. Its
    // tenth, about 0.2675, is above the midpoint and goes up to 0.27.
    QTest::newRow("binary below half") << 2.675 << "2.67" << "2.67" << "0.27";
    QTest::newRow("discount 85") << 85.0 << "85.00" << "85" << "8.5";
    QTest::newRow("discount 90") << 90.0 << "90.00" << "90" << "9";
    QTest::newRow("hundred") << 100.0 << "100.00" << "100" << "10";
    QTest::newRow("large amount") << 1234567.891 << "1234567.89" << "1234567.89" << "123456.79";
    QTest::newRow("negative") << -3.5 << "-3.50" << "-3.5" << "-0.35";
    // Plain printf rounding would leave "-0.00" here. The sign has to disappear once nothing but
    // zeros remains.
    QTest::newRow("negative zero after rounding") << -0.001 << "0.00" << "0" << "0";
}

void tst_QNFormatting::decimals()
{
    QFETCH(double, value);
    QFETCH(QString, twoDecimals);
    QFETCH(QString, withoutZero);
    QFETCH(QString, discount);

    QCOMPARE(QNString::decimalNumberWithDouble(value), twoDecimals);
    QCOMPARE(QNString::formatAmountWithoutZero(value), withoutZero);
    QCOMPARE(QNString::disCount(value), discount);
}

void tst_QNFormatting::deleteUnnecessaryZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("12.50") << "12.50" << "12.5";
    QTest::newRow("12.00") << "12.00" << "12";
    // Zeros are removed only behind the decimal point, and the point goes with the last of them.
    // Stripping on would turn 100.00 into 1.
    QTest::newRow("100.00 keeps integer zeros") << "100.00" << "100";
    QTest::newRow("0.00") << "0.00" << "0";
    QTest::newRow("%f output") << "3.140000" << "3.14";
    QTest::newRow("empty") << "" << "";
    // Without a decimal point there is nothing to strip, so the zeros of 100 stay.
    QTest::newRow("no point unchanged") << "100" << "100";
}

void tst_QNFormatting::deleteUnnecessaryZero()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QNString::deleteUnnecessaryZero(text), expected);
}

void tst_QNFormatting::moneyTexts_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("count");

    QTest::newRow("amount") << "12.5" << kYen + "12.50" << "x12.50";
    QTest::newRow("empty counts as 0") << "" << kYen + "0.00" << "x0.00";
    // Reading stops at the first character that does not belong to the number, so "3abc" is 3 and
    // "abc" is 0. No input is refused.
    QTest::newRow("leading number read") << "3abc" << kYen + "3.00" << "x3.00";
    QTest::newRow("garbage") << "abc" << kYen + "0.00" << "x0.00";
    // Single precision would print 16777217.00 as 16777216.00 and lose cents on large sums.
    QTest::newRow("large amount keeps cents") << "16777217.01" << kYen + "16777217.01" << "x16777217.01";
    QTest::newRow("half cent rounds as C does") << "0.125" << kYen + "0.12" << "x0.12";
    // The comma ends the number whatever the system locale, which leaves 1 and not 1.5.
    QTest::newRow("decimal comma not read as point") << "1,5" << kYen + "1.00" << "x1.00";
}

void tst_QNFormatting::moneyTexts()
{
    QFETCH(QString, number);
    QFETCH(QString, money);
    QFETCH(QString, count);

    const QNString::AttributedString m = QNString::stringWithMoeny(number);
    QCOMPARE(m.string, money);
    // The money text comes without colours or fonts; callers that want them use helpers such as
    // configMoneyWithString.
    QVERIFY(m.attributes.isEmpty());
    QCOMPARE(QNString::stringWithCount(number).string, count);
    // The prefix replaces the sign in front of the same digits, so mid(1) takes the sign off the
    // expected money text: "12.50" becomes "RMB 12.50".
    QCOMPARE(QNString::stringWithstring(number, "RMB ").string, "RMB " + money.mid(1));
}

void tst_QNFormatting::removeMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sign first") << kYen + "12.00" << "12.00";
    // Takes off one leading sign at most; a second sign, or one further back, stays.
    QTest::newRow("only one sign") << kYen + kYen + "1" << kYen + "1";
    QTest::newRow("sign not first") << "1" + kYen << "1" + kYen;
    QTest::newRow("empty") << "" << "";
}

void tst_QNFormatting::removeMoney()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QNString::removeMoney(text), expected);
}

void tst_QNFormatting::priceAndTelephoneAttributes()
{
    // The text is shown as given, without rounding or reformatting. Only the sign at index 0 is
    // coloured, and the characters after it carry no colour of their own.
    const QNString::AttributedString price = QNString::priceString(QVariant("9.90"));
    QCOMPARE(price.string, kYen + "9.90");
    QCOMPARE(price.colorAt(0), std::optional<QColor>(QColor(0x61, 0x61, 0x6A)));
    QVERIFY(!price.colorAt(1).has_value());
    // The word "null" counts as no price, which leaves the sign alone.
    QCOMPARE(QNString::priceString(QVariant("null")).string, kYen);

    QVERIFY(!QNString::telephoneString("").has_value());
    const std::optional<QNString::AttributedString> tel = QNString::telephoneString("4008001234");
    // Ends the test if there is no value, so the dereferences below are never reached with an
    // empty optional.
    QVERIFY(tel.has_value());
    // The first and last characters show that the attributes span the whole number. Both entries
    // have to be qsizetype for the braced list to have a single type.
    for (qsizetype i : {qsizetype(0), tel->string.size() - 1}) {
        QVERIFY(tel->underlineAt(i));
        QCOMPARE(tel->colorAt(i), std::optional<QColor>(QColor(0x25, 0x89, 0xFF)));
        QCOMPARE(tel->fontAt(i), std::optional<QNString::Font>(QNString::Font{14, false}));
    }
}

void tst_QNFormatting::configMoney_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Holds one letter for each character of the shown text. For the sign followed by 12.50 it
    // reads s, BB, sss: sign small, whole part big and bold, point and decimals small again.
    QTest::addColumn<QString>("fonts"); // per character: s small, B big bold

    QTest::newRow("sign added") << "12.50" << kYen + "12.50" << "sBBsss";
    QTest::newRow("sign kept") << kYen + "8" << kYen + "8" << "sB";
    // The small font goes by position and not by character: here the digit 8 comes first and is
    // small, while the sign behind it is big.
    QTest::newRow("sign elsewhere kept") << "8" + kYen << "8" + kYen << "sB";
    QTest::newRow("no decimals") << "100" << kYen + "100" << "sBBB";
}

void tst_QNFormatting::configMoney()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, fonts);

    const QColor red(Qt::red);
    const auto money = QNString::configMoneyWithString(text, red, 20, 12);
    QVERIFY(money.has_value());
    QCOMPARE(money->string, shown);
    QCOMPARE(money->string.count(kYen), 1);
    // Indexing fonts by i relies on that column being as long as the shown text, which the
    // comparison above has already tied to the result.
    for (qsizetype i = 0; i < money->string.size(); ++i) {
        QCOMPARE(money->colorAt(i), std::optional<QColor>(red));
        const QNString::Font expected = fonts.at(i) == u'B' ? QNString::Font{20, true}
                                                            : QNString::Font{12, false};
        QCOMPARE(money->fontAt(i), std::optional<QNString::Font>(expected));
    }
    // Empty text gives no value at all, rather than a lone sign.
    QVERIFY(!QNString::configMoneyWithString("", red, 20, 12).has_value());
}

void tst_QNFormatting::keywordHighlight()
{
    const QNString::AttributedString hit = QNString::setAttributeWithText("Abc abc ABC x", "abc");
    QCOMPARE(hit.string, QString("Abc abc ABC x"));
    // Declared as an optional so that QCOMPARE sees the same type that colorAt() answers.
    const std::optional<QColor> blue = QColor(0x25, 0x89, 0xFF);
    // The first and last index of the three matches at 0-2, 4-6 and 8-10. Matching ignores case,
    // while the text keeps its own. The space at 3 and the x at 12 must stay without colour.
    for (qsizetype i : {0, 2, 4, 6, 8, 10})
        QCOMPARE(hit.colorAt(i), blue);
    QVERIFY(!hit.colorAt(3).has_value());
    QVERIFY(!hit.colorAt(12).has_value());

    // An empty keyword must match nothing; a plain search finds an empty string at every position.
    QVERIFY(QNString::setAttributeWithText("abc", "").attributes.isEmpty());
    QVERIFY(QNString::setAttributeWithText("", "a").attributes.isEmpty());
}

void tst_QNFormatting::spacingAndMasking_data()
{
    // Names the helper to call; spacingAndMasking() maps it to the function.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("trim spaces") << "trim" << " 6222 0200 " << "62220200";
    // Groups of four from the left, with a space only between groups: 16 digits end without a
    // trailing space, and a 17th starts a new group.
    QTest::newRow("card 16") << "card" << "6222020012345678" << "6222 0200 1234 5678";
    QTest::newRow("card 17") << "card" << "62220200123456789" << "6222 0200 1234 5678 9";
    QTest::newRow("card 4") << "card" << "6222" << "6222";
    QTest::newRow("card empty") << "card" << "" << "";
    QTest::newRow("tel 11") << "tel" << "13812345678" << "138 1234 5678";
    // Three digits come first, then groups of four. The space appears as soon as a fourth digit
    // exists, which matters when the text is regrouped while being typed.
    QTest::newRow("tel 4") << "tel" << "1381" << "138 1";
    QTest::newRow("tel 3") << "tel" << "138" << "138";
    QTest::newRow("tel 7") << "tel" << "1381234" << "138 1234";
    QTest::newRow("hide 1") << "hide" << "张" << "张**";
    // The last character is shown only from three characters on. A name of two would otherwise be
    // shown in full around the stars.
    QTest::newRow("hide 2") << "hide" << "张三" << "张**";
    QTest::newRow("hide 3") << "hide" << "张小三" << "张**三";
    QTest::newRow("hide empty") << "hide" << "" << "";
    QTest::newRow("reverse") << "reverse" << "abc中" << "中cba";
    // The emoji takes two UTF-16 units. Reversing unit by unit would swap its halves and leave
    // invalid text.
    QTest::newRow("reverse keeps surrogate pairs") << "reverse" << "a😀b" << "b😀a";
    // Both a literal plus and its percent-encoded form become the full-width plus.
    QTest::newRow("plus") << "plus" << "a+b%2Bc" << "a＋b＋c";
}

void tst_QNFormatting::spacingAndMasking()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // Stays empty when no branch matches, so a row with a new operation needs its own branch here;
    // with empty expected text it would otherwise pass untested.
    QString result;
    if (operation == "trim")
        result = QNString::trimAllSpace(text);
    else if (operation == "card")
        result = QNString::whiteSpceText(text);
    else if (operation == "tel")
        result = QNString::telWhiteSpceText(text);
    else if (operation == "hide")
        result = QNString::keyStringHidden(text);
    else if (operation == "reverse")
        result = QNString::getReverseString(text);
    else if (operation == "plus")
        result = QNString::addChange(text);
    QCOMPARE(result, expected);
}

void tst_QNFormatting::whiteSpceTextWithFormat_data()
{
    // Each digit of the format is the length of one group: 54443 means 5, 4, 4, 4 and 3, which
    // takes exactly the 20 characters of the first row.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("54443 full") << "54443" << "12345678901234567890"
                                << "12345 6789 0123 4567 890";
    // Nine characters fill the first two groups exactly (5 + 4), and no space may follow, since
    // nothing comes after it.
    QTest::newRow("54443 short, no trailing space") << "54443" << "123456789"
                                                    << "12345 6789";
    QTest::newRow("spaces removed first") << "44444" << "1234 5678 9" << "1234 5678 9";
    QTest::newRow("44444444 long code") << "44444444" << "123456789012" << "1234 5678 9012";
    QTest::newRow("empty") << "44444" << "" << "";
}

void tst_QNFormatting::whiteSpceTextWithFormat()
{
    QFETCH(QString, format);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(QNString::whiteSpceTextWithFormat(format, text), expected);
}

void tst_QNFormatting::timeTexts()
{
    // What remains is the first 19 characters, or the first 10 for the day form. Shorter text
    // comes back unchanged.
    QCOMPARE(QNString::defaultFormatTime("2024-01-31 08:05:00.123"), QString("2024-01-31 08:05:00"));
    QCOMPARE(QNString::defaultFormatTime("2024-01-31"), QString("2024-01-31"));
    QCOMPARE(QNString::defaultDayFormatTime("2024-01-31 08:05:00"), QString("2024-01-31"));
    QCOMPARE(QNString::defaultDayFormatTime("2024-01"), QString("2024-01"));
}

void tst_QNFormatting::intervalScal_data()
{
    QTest::addColumn<double>("stamp");
    // The number to divide a stamp by to get seconds: 1 for up to ten digits before the point,
    // 1000 for more.
    QTest::addColumn<qint64>("scale");
    QTest::newRow("10 digits seconds") << 1706659500.0 << qint64(1);
    QTest::newRow("13 digits milliseconds") << 1706659500123.0 << qint64(1000);
    QTest::newRow("11 digits") << 10000000000.0 << qint64(1000);
    // The fraction is dropped before the digits are counted. Rounding would give 10000000000,
    // which has eleven digits and would be taken for milliseconds.
    QTest::newRow("fraction cut") << 9999999999.9 << qint64(1);
    QTest::newRow("zero") << 0.0 << qint64(1);
}

void tst_QNFormatting::intervalScal()
{
    QFETCH(double, stamp);
    QFETCH(qint64, scale);
    QCOMPARE(QNString::intervalScal(stamp), scale);
}

void tst_QNFormatting::dateWithTimeInterval_data()
{
    QTest::addColumn<qint64>("stamp");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    const qint64 secs = localSeconds(2024, 1, 31, 8, 5, 0);
    QTest::newRow("seconds, default format") << secs << "" << "2024.01.31 08:05:00";
    // The 999 extra milliseconds are cut off. Rounding would show 08:05:01.
    QTest::newRow("milliseconds cut to seconds") << secs * 1000 + 999 << "" << "2024.01.31 08:05:00";
    // The text "null" as a format is treated like an empty one and selects the default.
    QTest::newRow("null-like format") << secs << "null" << "2024.01.31 08:05:00";
    QTest::newRow("own format") << secs << "yyyy-MM-dd" << "2024-01-31";
    // Characters that are not pattern letters stand for themselves without quotes, while a letter
    // such as the T in the next row has to be quoted.
    QTest::newRow("literal text") << secs << "MM月dd日 HH:mm" << "01月31日 08:05";
    QTest::newRow("quoted letters") << secs << "yyyy'T'HH" << "2024T08";
}

void tst_QNFormatting::dateWithTimeInterval()
{
    QFETCH(qint64, stamp);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(QNString::dateWithTimeInterval(stamp, format), expected);
}

void tst_QNFormatting::dateFormatChangesBetweenCalls()
{
    const qint64 secs = localSeconds(2023, 5, 7, 23, 59, 1);
    QCOMPARE(QNString::dateWithTimeInterval(secs, "yyyy-MM-dd"), QString("2023-05-07"));
    QCOMPARE(QNString::dateWithTimeInterval(secs, "HH:mm:ss"), QString("23:59:01"));
    // Repeats the first format after a different one, so a formatter kept between calls with an
    // outdated pattern would show up here.
    QCOMPARE(QNString::dateWithTimeInterval(secs, "yyyy-MM-dd"), QString("2023-05-07"));
}

void tst_QNFormatting::dateWithTimeIntervalString_data()
{
    // A QVariant, because the stamp may arrive as text, as a number or not at all. The last three
    // rows expect empty text and not the date of stamp 0.
    QTest::addColumn<QVariant>("stamp");
    QTest::addColumn<QString>("expected");

    const qint64 secs = localSeconds(2024, 1, 31, 8, 5, 0);
    QTest::newRow("seconds text") << QVariant(QString::number(secs)) << "2024.01.31 08:05:00";
    QTest::newRow("milliseconds text") << QVariant(QString::number(secs * 1000)) << "2024.01.31 08:05:00";
    QTest::newRow("number") << QVariant(secs * 1000) << "2024.01.31 08:05:00";
    QTest::newRow("null text") << QVariant("null") << "";
    QTest::newRow("empty") << QVariant("") << "";
    QTest::newRow("absent") << QVariant() << "";
}

void tst_QNFormatting::dateWithTimeIntervalString()
{
    QFETCH(QVariant, stamp);
    QFETCH(QString, expected);
    const QString text = QNString::dateWithTimeIntervalString(stamp, QString());
    QCOMPARE(text, expected);
    // QString treats null and empty as equal, so the comparison above cannot tell them apart.
    // Callers are promised an empty text that is not null.
    QVERIFY(!text.isNull());
}

void tst_QNFormatting::chineseWithArab_data()
{
    QTest::addColumn<int>("weekday");
    QTest::addColumn<QString>("name");
    // Weekdays count from 1 for Sunday to 7 for Saturday, so 2 is Monday and gets the character
    // for one. Numbers outside 1 to 7 give empty text.
    QTest::newRow("1 Sunday") << 1 << "日";
    QTest::newRow("2") << 2 << "一";
    QTest::newRow("7") << 7 << "六";
    QTest::newRow("0") << 0 << "";
    QTest::newRow("8") << 8 << "";
}

void tst_QNFormatting::chineseWithArab()
{
    QFETCH(int, weekday);
    QFETCH(QString, name);
    QCOMPARE(QNString::chineseWithArab(weekday), name);
}

// No GUI application is created. QColor is a plain value type and works without one.
QN_TEST_GUILESS_MAIN(tst_QNFormatting)
#include "tst_QNFormatting.moc"
