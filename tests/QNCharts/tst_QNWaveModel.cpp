/*
 * Checks the chart model, its grid and layout arithmetic, and the text, colour and curve helpers
 * around it, against results worked out by hand. The layout tests share one path: labels choose a
 * grid, lines of text values are attached, a width and height are set, and computePoints() then
 * pads or trims the lines and places their points. Geometry is read after that call, since it is
 * what fills it in. The tests mostly use a 345 by 210 area, so the same coordinates recur: y runs
 * downwards, with 7 for the scale maximum and 175 for zero. The money, price, colour and curve
 * tests need no chart model and call static helpers directly.
 */
#include "QNTestMain.h"

#include "NSString_QNMoneyFormart.h"
#include "QNCurveAttributeModel.h"
#include "QNWalveColorHex.h"
#include "QNWaveBezierPathManage.h"
#include "QNWaveDataManage.h"

#include <QTest>

namespace tstQNWaveModel {

// Gives "1" up to the count, and an empty list for 0. The tests depend on how many labels there
// are, not on their wording.
QStringList labels(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("%1").arg(i + 1);
    return list;
}

// The maximum is passed in and not taken from the values, so a test can give a line a maximum that
// its points never reach. Values stay text, as the model stores them.
QNWaveLineModelPtr line(const QStringList &values, double maxValue)
{
    auto model = std::make_shared<QNWaveLineModel>();
    model->setMaxLineValue(maxValue);
    for (const QString &value : values)
        model->addOnePoint(value);
    return model;
}

// Reads the stored texts back in order, so that padding and trimming by the layout can be compared
// as plain string lists.
QStringList values(const QNWaveLineModelPtr &line)
{
    QStringList list;
    for (const QNWavePointModelPtr &point : line->pointArray())
        list << point->pointValue();
    return list;
}

} // namespace tstQNWaveModel

using namespace tstQNWaveModel;

// Qt Test runs the private slots in declaration order and takes the rows for a test from the slot
// of the same name with _data appended. Renaming one of a pair without the other leaves the test
// without its rows.
class tst_QNWaveModel : public QObject
{
    Q_OBJECT

private slots:
    void gridFromLabelCount_data();
    void gridFromLabelCount();
    void forcedGrid_data();
    void forcedGrid();
    void layoutOfAStandardChart();
    void linesBroughtToThePositionCount_data();
    void linesBroughtToThePositionCount();
    void maximumOfTheScale_data();
    void maximumOfTheScale();
    void compactAndYAxisLayout();
    void lineColours_data();
    void lineColours();
    void pointTexts();
    void moneyTexts_data();
    void moneyTexts();
    void groupedPrices_data();
    void groupedPrices();
    void colourCodes_data();
    void colourCodes();
    void colourToHex();
    void smoothedCurve();
};

// Counts sit on both sides of each change of grid: 7 and 8, 13 and 14, 15 and 16, 24 and 25, 30
// and 31, 31 and 32, 58 and 59. The column types must match the compared expressions exactly,
// hence the u suffix on the kinds.
void tst_QNWaveModel::gridFromLabelCount_data()
{
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("labelled");

    // Labelled positions are multiples of the step, plus the last position. Up to seven labels use
    // step 1, so nothing is left out.
    QTest::newRow("none") << 0 << 1u << 7 << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("three") << 3 << 1u << 7 << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    QTest::newRow("week") << 7 << 1u << 7 << 6 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
    // Eight labels are spread over 13 positions, numbered 0 to 12. Step 10 gives 0 and 10, and the
    // last position, 12, is labelled as well although it is only 2 further on.
    QTest::newRow("8") << 8 << 2u << 13 << 12 << 10 << QList<int>{0, 10, 12};
    QTest::newRow("13") << 13 << 2u << 13 << 12 << 10 << QList<int>{0, 10, 12};
    QTest::newRow("14") << 14 << 3u << 15 << 14 << 5 << QList<int>{0, 5, 10, 14};
    QTest::newRow("15") << 15 << 3u << 15 << 14 << 5 << QList<int>{0, 5, 10, 14};
    QTest::newRow("16") << 16 << 0u << 24 << 23 << 6 << QList<int>{0, 6, 12, 18, 23};
    QTest::newRow("24 hours") << 24 << 0u << 24 << 23 << 6 << QList<int>{0, 6, 12, 18, 23};
    QTest::newRow("25") << 25 << 4u << 30 << 29 << 10 << QList<int>{0, 10, 20, 29};
    QTest::newRow("30") << 30 << 4u << 30 << 29 << 10 << QList<int>{0, 10, 20, 29};
    QTest::newRow("31") << 31 << 5u << 31 << 30 << 10 << QList<int>{0, 10, 20, 30};
    QTest::newRow("32") << 32 << 6u << 58 << 57 << 20 << QList<int>{0, 20, 40, 57};
    QTest::newRow("58") << 58 << 6u << 58 << 57 << 20 << QList<int>{0, 20, 40, 57};
    // From 59 labels on, the positions follow the label count and the step is a fifth of it,
    // rounded down: 59 / 5 = 11. The multiple closest to the end, 55, gives way to the last
    // position, 58.
    QTest::newRow("59") << 59 << 7u << 59 << 58 << 11 << QList<int>{0, 11, 22, 33, 44, 58};
    QTest::newRow("60 skips 48") << 60 << 7u << 60 << 59 << 12 << QList<int>{0, 12, 24, 36, 59};
}

// Nothing but the labels is set here, so the kind, the position count and the step must all follow
// from their number. No layout is needed for these results.
void tst_QNWaveModel::gridFromLabelCount()
{
    QFETCH(int, labelCount);
    QNCurveAttributeModel model;
    model.setTimesArray(labels(labelCount));
    QTEST(model.curveAttributeType(), "kind");
    const QList<int> countAndStep = QNWaveDataManage::allSepCount(model);
    // Checked first because at() on a list that is too short would assert instead of reporting a
    // failed comparison.
    QCOMPARE(countAndStep.size(), 2);
    QTEST(countAndStep.at(0), "positions");
    QTEST(countAndStep.at(1), "step");
    QTEST(model.getSepCount(), "gaps");
    QTEST(QNWaveDataManage::heiSepArray(model), "labelled");
}

void tst_QNWaveModel::forcedGrid_data()
{
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("gaps");
    QTest::addColumn<QList<int>>("labelled");

    // The trend panel forces the month grid whatever its labels.
    QTest::newRow("month forced over a week") << 7 << 5u << 31 << 30 << QList<int>{0, 10, 20, 30};
    // An unknown kind falls back to one position but still reports one gap. The gap count divides
    // the width, so it must not reach 0.
    QTest::newRow("kind past the table") << 7 << 9u << 1 << 1 << QList<int>{0};
    // The label-count grid forced over few labels keeps a finite spacing and a labelling.
    QTest::newRow("label-count grid over three labels") << 3 << 7u << 3 << 2 << QList<int>{0, 1, 2};
    QTest::newRow("label-count grid without labels") << 0 << 7u << 2 << 1 << QList<int>{0, 1};
}

void tst_QNWaveModel::forcedGrid()
{
    QFETCH(int, labelCount);
    QFETCH(uint, kind);
    QNCurveAttributeModel model;
    model.setTimesArray(labels(labelCount));
    // Set after the labels, so that the kind derived from their number is replaced by the forced
    // one.
    model.setCurveAttributeType(kind);
    QTEST(QNWaveDataManage::allSepCount(model).value(0), "positions");
    QTEST(model.getSepCount(), "gaps");
    QTEST(QNWaveDataManage::heiSepArray(model), "labelled");
    model.setLinesArray({line({QStringLiteral("1")}, 1)});
    model.setMaxXWidth(345);
    model.setMaxYHeight(210);
    model.computePoints();
    QFETCH(int, gaps);
    // The line length follows the gaps, not the position count. For the kind past the table there
    // is 1 position and 1 gap, and the line ends up with 2 points.
    QCOMPARE(model.linesArray().first()->pointArray().size(), gaps + 1);
    QVERIFY(std::isfinite(model.spaceWidth()));
}

// Three labels still select the seven-position grid, so the used width of 336 is divided by 6
// gaps, giving a spacing of 56. Points start at x = 4 and end at 4 + 336 = 340.
void tst_QNWaveModel::layoutOfAStandardChart()
{
    QNCurveAttributeModel model;
    model.setTimesArray(labels(3));
    QNWaveLineModelPtr values3 = line({QStringLiteral("10"), QStringLiteral("5"), QStringLiteral("0")}, 10);
    model.setLinesArray({values3});
    model.setMaxXWidth(345);
    model.setMaxYHeight(210);
    model.computePoints();

    QCOMPARE(model.maxXuseWidth(), 336.0);
    QCOMPARE(model.topSpace(), 5.0);
    QCOMPARE(model.maxYuseHeight(), 168.0);
    QCOMPARE(model.bottomTitlesY(), 190.0);
    QCOMPARE(model.spaceWidth(), 56.0);
    // Three values get four zero points and span the whole width.
    QCOMPARE(values(values3), (QStringList{"10", "5", "0", "0", "0", "0", "0"}));
    const QList<double> xs{4, 60, 116, 172, 228, 284, 340};
    for (int i = 0; i < 7; ++i)
        QCOMPARE(values3->pointArray().at(i)->point().x(), xs.at(i));
    // The height follows 7 + 168 * (1 - value / maximum). For 5 out of 10 that is 7 + 84 = 91, and
    // for 0 it is 7 + 168 = 175.
    QCOMPARE(values3->pointArray().at(0)->point().y(), 7.0);   // the maximum
    QCOMPARE(values3->pointArray().at(1)->point().y(), 91.0);  // half of it
    QCOMPARE(values3->pointArray().at(2)->point().y(), 175.0); // zero

    // A second layout changes nothing: the line keeps exactly its seven points.
    model.computePoints();
    QCOMPARE(values3->pointArray().size(), 7);
}

void tst_QNWaveModel::linesBroughtToThePositionCount_data()
{
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("laidOut");

    QStringList thirtyTwo;
    for (int i = 1; i <= 32; ++i)
        thirtyTwo << QString::number(i);
    // 32 labels select the grid of 58 positions, so 26 zeros are appended after the given values:
    // 32 + 26 = 58.
    QStringList padded = thirtyTwo;
    for (int i = 0; i < 26; ++i)
        padded << QStringLiteral("0");
    QTest::newRow("32 labels, 58 positions") << 32 << thirtyTwo << padded;
    // Nine values on seven positions lose the two at the front, 1 and 2. Trimming from the other
    // end would hide the newest data.
    QTest::newRow("latest values kept") << 7 << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}
                                        << QStringList{"3", "4", "5", "6", "7", "8", "9"};
    QTest::newRow("exact") << 7 << QStringList{"1", "2", "3", "4", "5", "6", "7"}
                           << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("empty line") << 7 << QStringList{} << QStringList{"0", "0", "0", "0", "0", "0", "0"};
}

void tst_QNWaveModel::linesBroughtToThePositionCount()
{
    QFETCH(int, labelCount);
    QFETCH(QStringList, given);
    QNCurveAttributeModel model;
    model.setTimesArray(labels(labelCount));
    QNWaveLineModelPtr subject = line(given, 10);
    // A second line of a different length shows that lines are adjusted separately yet finish with
    // the same number of points.
    QNWaveLineModelPtr other = line({QStringLiteral("1")}, 1);
    model.setLinesArray({subject, other});
    model.setMaxXWidth(345);
    model.setMaxYHeight(210);
    model.computePoints();
    QTEST(values(subject), "laidOut");
    QCOMPARE(other->pointArray().size(), subject->pointArray().size());
}

void tst_QNWaveModel::maximumOfTheScale_data()
{
    QTest::addColumn<uint>("lineType");
    QTest::addColumn<QList<double>>("lineMaxima");
    QTest::addColumn<QString>("average");
    QTest::addColumn<double>("maxYValue");
    QTest::addColumn<double>("averageY");

    // With every maximum at 0 the scale becomes 1, which keeps the division by the maximum
    // defined.
    QTest::newRow("all zero") << 0u << QList<double>{0, 0} << QString() << 1.0 << 0.0;
    QTest::newRow("largest line") << 2u << QList<double>{40, 80.5} << QString() << 80.5 << 0.0;
    // For line type 1 the average takes part in the scale. An average of 100 over a line maximum
    // of 40 raises the scale to 100, so the average lies at the top, y = 7. An average of 50 on a
    // scale of 100 lies halfway, at 91.
    QTest::newRow("average above the lines") << 1u << QList<double>{40} << QStringLiteral("100") << 100.0 << 7.0;
    QTest::newRow("average below") << 1u << QList<double>{100} << QStringLiteral("50") << 100.0 << 91.0;
    QTest::newRow("average ignored without its line type") << 2u << QList<double>{40} << QStringLiteral("100") << 40.0 << 0.0;
}

void tst_QNWaveModel::maximumOfTheScale()
{
    QFETCH(uint, lineType);
    QFETCH(QList<double>, lineMaxima);
    QFETCH(QString, average);
    QNCurveAttributeModel model;
    // Before any lines are attached the maximum reads -1, which cannot be mistaken for a computed
    // scale.
    QCOMPARE(model.maxYValue(), -1.0);
    model.setCurveAttributeLineType(lineType);
    model.setSaverageValue(average);
    QList<QNWaveLineModelPtr> lines;
    // The points are all "0" while the maxima differ, so the scale can come only from the stated
    // maxima or the average.
    for (const double maximum : lineMaxima)
        lines << line({QStringLiteral("0")}, maximum);
    model.setTimesArray(labels(7));
    model.setLinesArray(lines);
    // Read before computePoints(), because the scale is already known once the lines are set.
    QTEST(model.maxYValue(), "maxYValue");
    model.setMaxXWidth(345);
    model.setMaxYHeight(210);
    model.computePoints();
    QTEST(model.saverageValuePointY(), "averageY");
    // In the all-zero row the points, padded ones included, must rest on the zero line at 175. A
    // division by zero would show up here as a non-finite y.
    if (lineMaxima.first() == 0) {
        for (const QNWaveLineModelPtr &subject : lines) {
            for (const QNWavePointModelPtr &point : subject->pointArray())
                QCOMPARE(point->point().y(), 175.0);
        }
    }
}

// A y axis 30 wide moves the first point to x = 35 while the last stays at 340, leaving 340 - 35 =
// 305 for the plot. The single value equals its maximum, so it sits at the top, y = 7.
void tst_QNWaveModel::compactAndYAxisLayout()
{
    QNCurveAttributeModel model;
    model.setCurveAttributeContextType(1);
    model.setYAxialWidth(30);
    model.setTimesArray(labels(7));
    QNWaveLineModelPtr subject = line({QStringLiteral("2")}, 2);
    model.setLinesArray({subject});
    model.setMaxXWidth(345);
    model.setMaxYHeight(210);
    model.computePoints();
    // The compact plot reaches the label row: 210 - 20 - 2 - 5.
    QCOMPARE(model.maxYuseHeight(), 183.0);
    QCOMPARE(model.maxXuseWidth(), 305.0);
    QCOMPARE(subject->pointArray().first()->point(), QPointF(35, 7));
    QCOMPARE(subject->pointArray().last()->point().x(), 340.0);
}

void tst_QNWaveModel::lineColours_data()
{
    QTest::addColumn<QList<QColor>>("colours");
    QTest::addColumn<QList<QColor>>("given");

    const QColor blue(0x25, 0x89, 0xFF);
    const QColor green(0x00, 0xC9, 0xA9);
    // The third line has no colour of its own and takes the last one in the list, green.
    QTest::newRow("in order") << QList<QColor>{blue, green} << QList<QColor>{blue, green, green};
    QTest::newRow("last one past the end") << QList<QColor>{blue} << QList<QColor>{blue, blue, blue};
    // An empty colour list leaves the lines with an invalid QColor, so looking up the last colour
    // must cope with there being none.
    QTest::newRow("none") << QList<QColor>{} << QList<QColor>{QColor(), QColor(), QColor()};
}

void tst_QNWaveModel::lineColours()
{
    QFETCH(QList<QColor>, colours);
    QNCurveAttributeModel model;
    // The colours are in place before the lines are attached, and no layout is run: attaching the
    // lines is enough to colour them.
    model.setLineColors(colours);
    model.setLinesArray({line({}, 0), line({}, 0), line({}, 0)});
    QList<QColor> given;
    for (const QNWaveLineModelPtr &subject : model.linesArray())
        given << subject->pathColor();
    QTEST(given, "given");
}

// With one argument the same text serves as value, display text and real value. With three, the
// display text can differ from the value, as "30%" does from "0.3".
void tst_QNWaveModel::pointTexts()
{
    QNWaveLineModel subject;
    subject.addOnePoint(QStringLiteral("12.5"));
    subject.addOnePoint(QStringLiteral("0.3"), QStringLiteral("30%"), QStringLiteral("0.3"));
    subject.addOnePoint(QStringLiteral("abc"));
    const QList<QNWavePointModelPtr> &points = subject.pointArray();
    QCOMPARE(points.at(0)->disPlayStr(), QStringLiteral("12.5"));
    QCOMPARE(points.at(0)->realValue(), QStringLiteral("12.5"));
    QCOMPARE(points.at(0)->value(), 12.5);
    QCOMPARE(points.at(1)->disPlayStr(), QStringLiteral("30%"));
    QCOMPARE(points.at(1)->pointValue(), QStringLiteral("0.3"));
    // A value that does not parse counts as 0.
    QCOMPARE(points.at(2)->value(), 0.0);
}

// Amounts of seven or more integer digits are shown in 万 and of nine or more in 亿, cut to two
// decimals; smaller ones stay in 元. So 12345678 / 10000 = 1234.5678 gives 1,234.56. Plain literals
// fit the QString columns because Qt Test converts them.
void tst_QNWaveModel::moneyTexts_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("text");

    QTest::newRow("亿") << "123456789" << QStringLiteral("1.23亿元");
    QTest::newRow("万 of eight digits") << "12345678" << QStringLiteral("1,234.56万元");
    QTest::newRow("万 of seven digits") << "1234567" << QStringLiteral("123.45万元");
    QTest::newRow("yuan") << "99999.5" << QStringLiteral("99,999.50元");
    QTest::newRow("zero") << "0" << QStringLiteral("0.00元");
    // Rounding down exactly: a float would round these up or lose the last digits.
    QTest::newRow("亿 rounds down") << "199999999" << QStringLiteral("1.99亿元");
    // 9999.9999 must be cut to 9,999.99; ordinary rounding would give 10,000.00.
    QTest::newRow("万 rounds down") << "99999999" << QStringLiteral("9,999.99万元");
    QTest::newRow("万 past float precision") << "16777217" << QStringLiteral("1,677.72万元");
    QTest::newRow("large 亿") << "123456789012345678" << QStringLiteral("1,234,567,890.12亿元");
    QTest::newRow("万 with decimals") << "1234567.89" << QStringLiteral("123.45万元");
    QTest::newRow("yuan past float precision") << "999999.99" << QStringLiteral("999,999.99元");
    // 0.125 is exact in binary, a true tie, and goes to the even digit: 0.12, not 0.13.
    QTest::newRow("C rounding of the half cent") << "0.125" << QStringLiteral("0.12元");
    QTest::newRow("six digits") << "999999" << QStringLiteral("999,999.00元");
    QTest::newRow("not a number") << "abc" << QStringLiteral("0.00元");
    QTest::newRow("empty") << "" << QStringLiteral("0.00元");
    // The leading number is read and the text after it is ignored, whereas a text with no leading
    // number, such as "abc", counts as 0.
    QTest::newRow("unit after the amount") << "1234.5元" << QStringLiteral("1,234.50元");
    QTest::newRow("negative") << "-1234" << QStringLiteral("-1,234.00元");
}

void tst_QNWaveModel::moneyTexts()
{
    QFETCH(QString, amount);
    QTEST(NSString_QNMoneyFormart::qn_stringWithNumberString(amount), "text");
}

void tst_QNWaveModel::groupedPrices_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("text");

    QTest::newRow("hundreds") << 999.0 << "999.00";
    QTest::newRow("thousand") << 1000.0 << "1,000.00";
    QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
    // Single precision would show 16,777,216.00.
    QTest::newRow("past float precision") << 16777217.0 << "16,777,217.00";
    QTest::newRow("negative") << -1234.5 << "-1,234.50";
    // The minus sign must not be counted as a digit when grouping, or this would come out as
    // "-,123.00".
    QTest::newRow("negative hundreds") << -123.0 << "-123.00";
}

void tst_QNWaveModel::groupedPrices()
{
    QFETCH(double, price);
    QTEST(NSString_QNMoneyFormart::addSeparatorForPrice(price), "text");
}

void tst_QNWaveModel::colourCodes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QList<int>>("rgba");

    QTest::newRow("#FFF") << "#FFF" << true << QList<int>{255, 255, 255, 255};
    QTest::newRow("E1E0E6") << "E1E0E6" << true << QList<int>{225, 224, 230, 255};
    // Alpha is the last pair, 0x80 = 128. Qt's own eight-digit form puts alpha first, so the two
    // notations are not interchangeable.
    QTest::newRow("alpha 80") << "00000080" << true << QList<int>{0, 0, 0, 128};
    QTest::newRow("0x prefix") << "0x2589FF" << true << QList<int>{0x25, 0x89, 0xFF, 255};
    QTest::newRow("lower case with spaces") << "  #e1e0e6\n" << true << QList<int>{225, 224, 230, 255};
    // In the short forms each digit is doubled, so F008 is read as FF, 00, 00, 88.
    QTest::newRow("short with alpha") << "F008" << true << QList<int>{255, 0, 0, 0x88};
    // A pair that is not hexadecimal counts as 0 and the rest is still used. A wrong length, as in
    // the next row, makes the whole colour invalid.
    QTest::newRow("pair not hexadecimal") << "GG1122" << true << QList<int>{0, 0x11, 0x22, 255};
    QTest::newRow("five digits") << "12345" << false << QList<int>{};
    QTest::newRow("empty") << "" << false << QList<int>{};
}

void tst_QNWaveModel::colourCodes()
{
    QFETCH(QString, code);
    QFETCH(bool, valid);
    const QColor colour = QNWalveColorHex::colorWithHexString(code);
    QCOMPARE(colour.isValid(), valid);
    if (valid) {
        // Fetched only for valid codes, since the rows for invalid ones hold an empty list that
        // the channels could not match.
        QFETCH(QList<int>, rgba);
        QCOMPARE((QList<int>{colour.red(), colour.green(), colour.blue(), colour.alpha()}), rgba);
    }
}

void tst_QNWaveModel::colourToHex()
{
    for (const char *code : {"2589FF", "E1E0E6", "000000", "FFFFFF", "A8D0FF", "61616A"}) {
        const QString text = QString::fromLatin1(code);
        // The written form is lower case and has no leading #, hence the toLower() on the expected
        // side.
        QCOMPARE(QNWalveColorHex::colorToHex(QNWalveColorHex::colorWithHexString(text)), text.toLower());
    }
    // Alpha is ignored.
    QCOMPARE(QNWalveColorHex::colorToHex(QNWalveColorHex::colorWithHexString(QStringLiteral("2589FF33"))),
             QStringLiteral("2589ff"));
}

void tst_QNWaveModel::smoothedCurve()
{
    // The control points sit level with the data point their segment reaches.
    QCOMPARE(QNWaveBezierPathManage::controlPointBetweenPoint1(QPointF(10, 10), QPointF(20, 30)), QPointF(15, 30));
    QCOMPARE(QNWaveBezierPathManage::controlPointBetweenPoint1(QPointF(10, 30), QPointF(20, 10)), QPointF(15, 10));
    QCOMPARE(QNWaveBezierPathManage::controlPointBetweenPoint1(QPointF(10, 20), QPointF(20, 20)), QPointF(15, 20));
    // The height difference is truncated: 7.5 moves 7.
    QCOMPARE(QNWaveBezierPathManage::controlPointBetweenPoint1(QPointF(0, 0), QPointF(10, 15)), QPointF(5, 14.5));

    QNWaveLineModel subject;
    for (const QPointF p : {QPointF(4, 100), QPointF(60, 7), QPointF(116, 175)}) {
        subject.addOnePoint(QStringLiteral("0"));
        // Positions are set by hand on the point just added, so the curve is tested without a
        // chart layout. The path goes up and then down, which makes the middle point a peak where
        // a careless smoothing would overshoot.
        subject.pointArray().last()->setPoint(p);
    }
    const QList<QPointF> polyline = QNWaveBezierPathManage::flattened(QNWaveBezierPathManage::lineBezier(subject));
    // Through every data point, never above the highest nor below the lowest.
    for (const QPointF p : {QPointF(4, 100), QPointF(60, 7), QPointF(116, 175)})
        QVERIFY2(polyline.contains(p), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    for (const QPointF p : polyline) {
        // The small tolerance absorbs rounding in the flattened curve. The limits are the heights
        // of the highest and lowest data points.
        QVERIFY(p.y() >= 7 - 1e-9 && p.y() <= 175 + 1e-9);
        QVERIFY(p.x() >= 4 && p.x() <= 116);
    }
    // A line without points gives an empty path instead of reading a first point that does not
    // exist.
    QVERIFY(QNWaveBezierPathManage::lineBezier(QNWaveLineModel()).isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it;
// otherwise the meta-object that lists the test slots is not linked in.
QN_TEST_GUILESS_MAIN(tst_QNWaveModel)
#include "tst_QNWaveModel.moc"
