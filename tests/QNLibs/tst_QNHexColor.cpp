/*
 * Checks two overloads that turn hex text into a colour. The one taking only text answers with an
 * optional and refuses lengths it doesn't know; the one taking a separate alpha gives a colour for
 * every row here, black where nothing can be read. Qt Test runs each test once per row of the
 * matching _data table. The overloads treat prefixes, digit counts and alpha in the text
 * differently, so a row of one table can't simply be moved to the other.
 */
#include "QNTestMain.h"
#include <QTest>

#include "QNHexColor.h"

class tst_QNHexColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainForm_data();
    void plainForm();
    void plainFormRejects_data();
    void plainFormRejects();
    void withAlpha_data();
    void withAlpha();
};

void tst_QNHexColor::plainForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<int>("alpha");

    // In the short form each digit stands for a pair: 9 becomes 0x99, which is 153, and 8 in the
    // row below becomes 0x88, or 136.
    QTest::newRow("3 digits with #") << "#999" << 153 << 153 << 153 << 255;
    QTest::newRow("3 digits bare") << "999" << 153 << 153 << 153 << 255;
    QTest::newRow("888") << "888" << 136 << 136 << 136 << 255;
    QTest::newRow("trimmed both ends, lower case") << " #fff\n" << 255 << 255 << 255 << 255;
    QTest::newRow("0x prefix") << "0xFF0000" << 255 << 0 << 0 << 255;
    QTest::newRow("0X prefix, lower digits") << "0X00ff80" << 0 << 255 << 128 << 255;
    // Alpha comes last here (red, green, blue, alpha), unlike the #AARRGGBB order QColor itself
    // reads. The short form agrees: the final 8 of #F008 gives 0x88.
    QTest::newRow("8 digits carry alpha") << "#FFFFFF99" << 255 << 255 << 255 << 0x99;
    QTest::newRow("4 digits carry alpha") << "#F008" << 255 << 0 << 0 << 0x88;
    QTest::newRow("6 digits") << "#2589FF" << 0x25 << 0x89 << 0xFF << 255;
    // A pair reads up to its first non-digit; a pair starting with one reads 0.
    QTest::newRow("pair stops at non-digit") << "1GZZ10" << 1 << 0 << 0x10 << 255;
    // Only one prefix is dropped.
    QTest::newRow("# then 0x is not dropped twice") << "#0x1234" << 0 << 0x12 << 0x34 << 255;
}

void tst_QNHexColor::plainForm()
{
    QFETCH(QString, text);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(int, alpha);

    const std::optional<QColor> color = QNHexColor::colorWithHexString(text);
    // A failed check returns at once, so the lines below never dereference an empty optional.
    QVERIFY(color.has_value());
    QCOMPARE(color->red(), red);
    QCOMPARE(color->green(), green);
    QCOMPARE(color->blue(), blue);
    QCOMPARE(color->alpha(), alpha);
}

void tst_QNHexColor::plainFormRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("theme id") << "kMain_two";
    QTest::newRow("5 digits") << "12345";
    // With the # this text has eight characters, an accepted count; it is refused because digits
    // are counted after the prefix is dropped.
    QTest::newRow("7 digits after #") << "#1234567";
    QTest::newRow("empty") << "";
    QTest::newRow("null") << QString();
    QTest::newRow("only #") << "#";
}

void tst_QNHexColor::plainFormRejects()
{
    QFETCH(QString, text);
    QVERIFY(!QNHexColor::colorWithHexString(text).has_value());
}

void tst_QNHexColor::withAlpha_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    // The argument wins over the text: 0x99 would be an alpha of 0.6, but 0.5 is expected.
    QTest::newRow("text alpha ignored") << "#FFFFFF99" << 0.5 << 255 << 255 << 255;
    QTest::newRow("3 digits doubled") << "abc" << 0.3 << 0xAA << 0xBB << 0xCC;
    QTest::newRow("opaque white") << "#FFFFFF" << 1.0 << 255 << 255 << 255;
    QTest::newRow("every # removed") << "#12#34#56" << 1.0 << 0x12 << 0x34 << 0x56;
    // Other lengths read as a plain number: 0xABCD has red and green 0, blue 0xAB.
    QTest::newRow("4 digits as a number") << "abcd" << 0.7 << 0 << 0 << 0xAB;
    // The number doesn't fit 32 bits and is held at the maximum, so each channel is 255. Keeping
    // only the low bits would give 0x45, 0x67 and 0x89.
    QTest::newRow("more than 8 digits saturate") << "123456789" << 0.4 << 255 << 255 << 255;
    // Reading ends at the leading k, so the a further on adds nothing and the number is 0.
    QTest::newRow("no hex digits gives black") << "kMain_two" << 0.2 << 0 << 0 << 0;
    QTest::newRow("empty gives black") << "" << 1.0 << 0 << 0 << 0;
}

void tst_QNHexColor::withAlpha()
{
    QFETCH(QString, text);
    QFETCH(double, alpha);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    const QColor color = QNHexColor::colorWithHexString(text, alpha);
    QCOMPARE(color.red(), red);
    QCOMPARE(color.green(), green);
    QCOMPARE(color.blue(), blue);
    // QColor doesn't keep the double exactly, hence the tolerance. It is still finer than one step
    // of 1/255: 0.3 rounded to 77/255 would be off by about 0.002 and fail.
    QVERIFY(qAbs(color.alphaF() - alpha) < 0.001);
}

QN_TEST_GUILESS_MAIN(tst_QNHexColor)
#include "tst_QNHexColor.moc"
