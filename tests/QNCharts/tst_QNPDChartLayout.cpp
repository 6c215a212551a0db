// The pie and ring charts' arithmetic without a screen: colour texts, the values' share texts,
// the band, and the arc angles of pie slices, separators and ring arcs (cut at the top).

#include "QNTestMain.h"
#include "QNPDColorHex.h"
#include "QNPDPieLayout.h"
#include "QNPDRingLayout.h"

#include <QColor>
#include <QTest>

#include <cmath>

namespace {
// Angles are in radians and start at the top, -pi/2, so a full circle ends at 3 * pi / 2. Expected
// arcs are worked out here in double precision and compared with the layout code's results within
// kPdlTolerance, never bit for bit.
constexpr double kPdlPi = 3.14159265358979323846;
constexpr double kPdlTop = -kPdlPi / 2;
// 2 degrees, as the chart rounds it.
constexpr double kPdlGap = 0.034906585;
// Single-precision angles: a few millionths of a radian.
constexpr double kPdlTolerance = 2e-5;

// Takes the digits without a leading '#'. It goes through QColor's own parser rather than
// QNPDColorHex, so the expected chart colours do not depend on the converter that this class also
// tests.
QColor pdlHex(const char *text) { return QColor(QString::fromLatin1("#") + QLatin1String(text)); }

// One expected arc. It stays a plain aggregate in the order start, end, colour, because the data
// rows below fill it with bare braces.
struct PdlArcRow
{
    double start;
    double end;
    QColor colour;
};
} // namespace

// Lets a whole list of expected arcs be one test-data column. The macro has to stand at global
// scope, outside the unnamed namespace, and ahead of the first addColumn or QFETCH of this type.
Q_DECLARE_METATYPE(QList<PdlArcRow>)

class tst_QNPDChartLayout : public QObject
{
    Q_OBJECT

    static void compareArcs(const QList<platform::ChartArc> &actual, const QList<PdlArcRow> &expected)
    {
        // The sizes are compared first because a failed QCOMPARE returns from this helper, which
        // keeps the loop from indexing past the end of `actual`. The return leaves only the
        // helper, not the test that called it.
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QString where = QStringLiteral("arc %1: %2..%3 vs %4..%5")
                                      .arg(i)
                                      .arg(actual.at(i).startAngle)
                                      .arg(actual.at(i).endAngle)
                                      .arg(expected.at(i).start)
                                      .arg(expected.at(i).end);
            // The tolerance applies to each angle by itself, so an error that adds up from arc to
            // arc still shows at the later ones. Colours have to match exactly.
            QVERIFY2(std::fabs(actual.at(i).startAngle - expected.at(i).start) < kPdlTolerance, qPrintable(where));
            QVERIFY2(std::fabs(actual.at(i).endAngle - expected.at(i).end) < kPdlTolerance, qPrintable(where));
            QCOMPARE(actual.at(i).colour, expected.at(i).colour);
        }
    }

    // Slices one after the other from the top: each {value share of the room, colour}, followed
    // by a separator when `separators`.
    static QList<PdlArcRow> slicesFromTop(const QList<QPair<double, QColor>> &slices, bool separators,
                                       const QColor &sep = Qt::white)
    {
        // Each listed slice costs one gap, so callers pass only the slices that are drawn and
        // leave zero values out. With two slices and separators the room is 6.2832 - 2 * 0.0349 =
        // 6.2134, and a share of 0.3 spans about 1.864 radians.
        const double room = 2 * kPdlPi - (separators ? kPdlGap * slices.size() : 0);
        QList<PdlArcRow> rows;
        double at = kPdlTop;
        for (const auto &[share, colour] : slices) {
            rows.append({at, at + room * share, colour});
            at += room * share;
            // The last slice gets a separator too. With shares adding up to 1, that final gap is
            // what brings the end back to the top.
            if (separators) {
                rows.append({at, at + kPdlGap, sep});
                at += kPdlGap;
            }
        }
        return rows;
    }

private slots:
    void colourFromHexText_data()
    {
        // QFETCH in the test function finds a column by this name and type, so both have to change
        // together.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("colour");

        QTest::newRow("#4b9eff with blanks") << " #4b9eff \n" << true << QColor(75, 158, 255, 255);
        // Alpha comes last in the text: 80 is 128. QColor's own eight-digit form puts it first.
        QTest::newRow("0X with alpha") << "0X4B9EFF80" << true << QColor(75, 158, 255, 128);
        QTest::newRow("three digits") << "FFF" << true << QColor(255, 255, 255, 255);
        // Each digit of a short form is doubled, so F008 reads as FF, 00, 00, 88.
        QTest::newRow("four digits carry alpha") << "F008" << true << QColor(255, 0, 0, 0x88);
        QTest::newRow("five digits") << "12345" << false << QColor();
        QTest::newRow("empty") << "" << false << QColor();
        // The pair "4G" gives 4, not 0x40: reading stops at the G and the missing digit is not
        // filled with a zero.
        QTest::newRow("a group reads up to its first non-digit") << "4G9EFF" << true << QColor(4, 158, 255, 255);
        // A bad digit does not make the text invalid; the row for five digits shows that a wrong
        // length does.
        QTest::newRow("a group starting with a non-digit reads 0") << "GG9EFF" << true << QColor(0, 158, 255, 255);
    }
    void colourFromHexText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, colour);
        const std::optional<QColor> read = QNPDColorHex::colorWithHexString(text);
        QCOMPARE(read.has_value(), valid);
        // An invalid text leaves the optional empty, and it must not be dereferenced then. The
        // components are compared one by one in 8 bits, since QColor's own equality also looks at
        // the colour spec and the 16-bit values.
        if (valid) {
            QCOMPARE(read->red(), colour.red());
            QCOMPARE(read->green(), colour.green());
            QCOMPARE(read->blue(), colour.blue());
            QCOMPARE(read->alpha(), colour.alpha());
        }
    }

    void hexTextFromColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("text");
        QTest::newRow("4B9EFF") << QNPDColorHex::colorWithHexString(QStringLiteral("4B9EFF")).value() << "4b9eff";
        QTest::newRow("alpha is left out") << QColor(0x12, 0x34, 0x56, 0x10) << "123456";
        // 0.5 * 255 is 127.5, which is cut to 127 (7f) and not rounded up to 80.
        QTest::newRow("half cuts down") << QColor::fromRgbF(0.5f, 0.0f, 1.0f) << "7f00ff";
        QTest::newRow("no colour reads no components") << QColor() << "000000";
    }
    void hexTextFromColour()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, text);
        QCOMPARE(QNPDColorHex::colorToHex(colour), text);
    }

    void sharesOfValues_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<double>("totalSum");
        QTest::addColumn<QStringList>("indices");
        QTest::addColumn<QStringList>("shares");

        // The two lists differ in length: `indices` holds the positions of the non-zero values as
        // text, while `shares` keeps an entry for every value, here "0%" for the middle one.
        QTest::newRow("30 0 70") << QVariantList{30, 0, 70} << 100.0 << QStringList{"0", "2"}
                                 << QStringList{"30%", "0%", "70%"};
        // 12.5 becomes 13 and 87.5 becomes 88, so the texts may add up to more than 100%.
        QTest::newRow("halves away from zero") << QVariantList{"12.5", "87.5"} << 100.0 << QStringList{"0", "1"}
                                               << QStringList{"13%", "88%"};
        // The text is the value itself rounded with a % sign, not its part of the sum: -2.5 is the
        // whole sum here and still reads "-3%", not "100%". A negative value also keeps its place
        // in the index list.
        QTest::newRow("negative half") << QVariantList{-2.5} << -2.5 << QStringList{"0"} << QStringList{"-3%"};
        // Text without a number, a nested list and an invalid variant all count as 0, so only
        // position 3 is listed.
        QTest::newRow("not a number counts 0") << QVariantList{"abc", QVariantList{1}, QVariant(), "5"} << 5.0
                                               << QStringList{"3"} << QStringList{"0%", "0%", "0%", "5%"};
        QTest::newRow("leading number of a text") << QVariantList{"35.2人"} << 35.2 << QStringList{"0"}
                                                  << QStringList{"35%"};
        QTest::newRow("empty") << QVariantList{} << 0.0 << QStringList{} << QStringList{};
    }
    void sharesOfValues()
    {
        QFETCH(QVariantList, values);
        QFETCH(double, totalSum);
        QFETCH(QStringList, indices);
        QFETCH(QStringList, shares);
        const QNPDPieLayout::Shares result = QNPDPieLayout::shares(values);
        QCOMPARE(result.totalSum, totalSum);
        QCOMPARE(result.storeIndexArray, indices);
        QCOMPARE(result.scalArray, shares);
        // An index one past the end reads as 0 instead of failing; for the empty row that is index
        // 0.
        QCOMPARE(QNPDPieLayout::valueAt(values, quint64(values.size())), 0.0);
    }

    void bandInTheDrawnRectangle()
    {
        // The outer radius is half the height, 100. Taking off the centre circle's 55 leaves a
        // band 45 wide, whose middle line lies at 55 + 22.5 = 77.5.
        const QNPDPieLayout::Band band = QNPDPieLayout::band(QRectF(0, 0, 200, 200), 55);
        QCOMPARE(band.exCircleRadius, 100.0);
        QCOMPARE(band.innerWidth, 45.0);
        QCOMPARE(band.radius, 77.5);
        QCOMPARE(band.centerX, 100.0);
        QCOMPARE(band.centerY, 100.0);
        // The width does not limit the band: half the height does.
        const QNPDPieLayout::Band wide = QNPDPieLayout::band(QRectF(0, 0, 300, 100), 20);
        QCOMPARE(wide.exCircleRadius, 50.0);
        QCOMPARE(wide.centerX, 150.0);
    }

    void arcAnglesOfPie_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<bool>("separators");
        QTest::addColumn<QList<PdlArcRow>>("arcs");

        const QList<QColor> four{pdlHex("4B9EFF"), pdlHex("FFBB13"), pdlHex("CBCDD1"), pdlHex("85D958")};
        // With nothing to share, one arc runs the whole way round without a separator, even when
        // separators are on.
        const QList<PdlArcRow> noData{{kPdlTop, 3 * kPdlPi / 2, pdlHex("4B9EFF")}};

        // A colour belongs to the value's position, not to the slice's: 70 is the second slice
        // drawn but takes colour 2. The zero adds no gap either, so two gaps are taken from the
        // circle.
        QTest::newRow("30 0 70: a zero uses up its colour")
            << QVariantList{30, 0, 70} << four << true
            << slicesFromTop({{0.3, four.at(0)}, {0.7, four.at(2)}}, true);
        QTest::newRow("one value among zeros fills the circle without separator")
            << QVariantList{0, "5", 0} << four << true << QList<PdlArcRow>{{kPdlTop, kPdlTop + 2 * kPdlPi, four.at(1)}};
        QTest::newRow("12.5 and 87.5 of the room")
            << QVariantList{12.5, 87.5} << four << true
            << slicesFromTop({{0.125, four.at(0)}, {0.875, four.at(1)}}, true);
        // Values past the end of the colour list reuse its last colour, here for positions 4 and
        // 5.
        QTest::newRow("six values, four colours")
            << QVariantList{1, 1, 1, 1, 1, 1} << four << true
            << slicesFromTop({{1 / 6.0, four.at(0)}, {1 / 6.0, four.at(1)}, {1 / 6.0, four.at(2)},
                              {1 / 6.0, four.at(3)}, {1 / 6.0, four.at(3)}, {1 / 6.0, four.at(3)}},
                             true);
        QTest::newRow("separators off close the circle without gaps")
            << QVariantList{1, 3} << four << false << slicesFromTop({{0.25, four.at(0)}, {0.75, four.at(1)}}, false);
        QTest::newRow("no colours: every slice 4B9EFF")
            << QVariantList{1, 1} << QList<QColor>{} << true
            << slicesFromTop({{0.5, pdlHex("4B9EFF")}, {0.5, pdlHex("4B9EFF")}}, true);
        QTest::newRow("all zero: the no-data ring") << QVariantList{0, "0"} << four << true << noData;
        QTest::newRow("no values: the no-data ring") << QVariantList{} << four << true << noData;
        QTest::newRow("a zero sum never divides: the no-data ring") << QVariantList{5, -5} << four << true << noData;
        // The sum here is -3, not zero, so a check for a zero sum alone would not lead to the
        // no-data ring.
        QTest::newRow("only negatives: the no-data ring") << QVariantList{-1, -2} << four << true << noData;
        // The shares are taken from the positive values, 30 + 70 = 100, and not from the full sum
        // of 90. The negative value still uses up colour 1.
        QTest::newRow("a negative value takes no room")
            << QVariantList{30, -10, 70} << four << true
            << slicesFromTop({{0.3, four.at(0)}, {0.7, four.at(2)}}, true);
    }
    void arcAnglesOfPie()
    {
        QFETCH(QVariantList, values);
        QFETCH(QList<QColor>, colours);
        QFETCH(bool, separators);
        QFETCH(QList<PdlArcRow>, arcs);

        QNPDPieLayout::Style style;
        style.centerCircleRadius = 55;
        style.colors = colours;
        style.showSepLine = separators;
        // The scene takes the index list made from the same values, so the shares have to be
        // worked out first.
        const QNPDPieLayout::Shares shares = QNPDPieLayout::shares(values);
        const platform::ChartPieScene scene =
            QNPDPieLayout::scene(QRectF(0, 0, 200, 200), style, values, shares.storeIndexArray);
        // A fully transparent background leaves whatever lies under the chart visible.
        QCOMPARE(scene.background.alpha(), 0);
        QCOMPARE(scene.rings.size(), 1);
        const platform::ChartRing &ring = scene.rings.first();
        QCOMPARE(ring.centre, QPointF(100, 100));
        QCOMPARE(ring.innerRadius, 55.0);
        QCOMPARE(ring.outerRadius, 100.0);
        compareArcs(ring.arcs, arcs);
        // Slices and gaps close the circle at the top.
        QVERIFY(std::fabs(ring.arcs.last().endAngle - 3 * kPdlPi / 2) < kPdlTolerance);
    }

    void separatorsTakeTheSeparatorColour()
    {
        // Only the separator colour is set, so this also relies on the style's defaults:
        // separators on and no colours, which gives 4B9EFF slices.
        QNPDPieLayout::Style style;
        style.sepColor = pdlHex("123456");
        const QVariantList values{1, 1};
        const platform::ChartPieScene scene = QNPDPieLayout::scene(QRectF(0, 0, 100, 100), style, values,
                                                                   QNPDPieLayout::shares(values).storeIndexArray);
        compareArcs(scene.rings.first().arcs,
                    slicesFromTop({{0.5, pdlHex("4B9EFF")}, {0.5, pdlHex("4B9EFF")}}, true, pdlHex("123456")));
    }

    void ringGeometry_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("ourLineRadius");
        QTest::addColumn<double>("arcRadius");
        QTest::addColumn<double>("insideCircleRadius");
        QTest::addColumn<QRectF>("centerFrame");
        QTest::addColumn<QPointF>("centre");

        QTest::newRow("100 x 100") << QSizeF(100, 100) << 50.0 << 45.0 << 40.0 << QRectF(15, 15, 70, 70) << QPointF(50, 50);
        QTest::newRow("120 x 80 touches top and bottom")
            << QSizeF(120, 80) << 40.0 << 35.0 << 30.0 << QRectF(35, 15, 50, 50) << QPointF(60, 40);
    }
    void ringGeometry()
    {
        QFETCH(QSizeF, size);
        QFETCH(double, ourLineRadius);
        QFETCH(double, arcRadius);
        QFETCH(double, insideCircleRadius);
        QFETCH(QRectF, centerFrame);
        QFETCH(QPointF, centre);

        const QRectF rect(QPointF(0, 0), size);
        const QNPDRingLayout::Geometry g = QNPDRingLayout::geometry(rect, size);
        QCOMPARE(g.lineWidth, 10.0);
        QCOMPARE(g.ourLineRadius, ourLineRadius);
        QCOMPARE(g.arcRadius, arcRadius);
        QCOMPARE(g.insideCircleRadius, insideCircleRadius);
        QCOMPARE(g.centerFrame, centerFrame);

        const platform::ChartPieScene scene = QNPDRingLayout::scene(rect, size, {QStringLiteral("0.5")},
                                                                    {Qt::red}, Qt::gray, Qt::white);
        // The track and the arcs are separate rings on the same band, so both have to share centre
        // and radii for the arcs to cover the track exactly.
        QCOMPARE(scene.rings.size(), 2);
        for (const platform::ChartRing &ring : scene.rings) {
            QCOMPARE(ring.centre, centre);
            QCOMPARE(ring.outerRadius, ourLineRadius);
            QCOMPARE(ring.innerRadius, ourLineRadius - 10);
        }
    }

    void arcAnglesOfRing_data()
    {
        QTest::addColumn<QStringList>("scals");
        QTest::addColumn<QList<QColor>>("colours");
        QTest::addColumn<QList<PdlArcRow>>("arcs");

        const QColor blue = pdlHex("2589FF");
        const QColor cyan = pdlHex("1ADCE5");
        // Each text is a fraction of the whole circle, not of the fractions' sum. 0.3 spans 0.6
        // pi, from -0.5 pi to 0.1 pi, and 0.5 goes on to 1.1 pi. The last fifth of the circle gets
        // no arc.
        QTest::newRow("0.3 and 0.5") << QStringList{"0.3", "0.5"} << QList<QColor>{blue, cyan}
                                     << QList<PdlArcRow>{{kPdlTop, 0.1 * kPdlPi, blue}, {0.1 * kPdlPi, 1.1 * kPdlPi, cyan}};
        // The second arc would end at 2.1 pi; it stops at 1.5 pi so that it does not run over the
        // first.
        QTest::newRow("0.8 and 0.5 are cut at the top")
            << QStringList{"0.8", "0.5"} << QList<QColor>{blue, cyan}
            << QList<PdlArcRow>{{kPdlTop, 1.1 * kPdlPi, blue}, {1.1 * kPdlPi, 1.5 * kPdlPi, cyan}};
        // A zero gives no arc but uses up its colour, so the arc for 0.5 is cyan.
        QTest::newRow("0 draws nothing") << QStringList{"0", "0.5"} << QList<QColor>{blue, cyan}
                                         << QList<PdlArcRow>{{kPdlTop, kPdlPi / 2, cyan}};
        QTest::newRow("three fractions, one colour")
            << QStringList{"0.1", "0.2", "0.3"} << QList<QColor>{blue}
            << QList<PdlArcRow>{{kPdlTop, -0.3 * kPdlPi, blue}, {-0.3 * kPdlPi, 0.1 * kPdlPi, blue}, {0.1 * kPdlPi, 0.7 * kPdlPi, blue}};
        // Unreadable and negative fractions neither move the start nor give an arc, yet each uses
        // up a colour: 0.25 takes the third one.
        QTest::newRow("no number counts 0") << QStringList{"abc", "-0.2", "0.25"} << QList<QColor>{blue, blue, cyan}
                                            << QList<PdlArcRow>{{kPdlTop, 0, cyan}};
        // 1.5 is cut to one turn, and 0.2 then has no room left, so it gives no arc at all rather
        // than an empty one.
        QTest::newRow("a whole turn or more is the full circle")
            << QStringList{"1.5", "0.2"} << QList<QColor>{blue, cyan} << QList<PdlArcRow>{{kPdlTop, 1.5 * kPdlPi, blue}};
        // Unlike the pie, which falls back to 4B9EFF, the ring gives a transparent arc here. It
        // still counts as an arc, so the scene gets its second ring.
        QTest::newRow("no colours: clear arcs") << QStringList{"0.5"} << QList<QColor>{}
                                                << QList<PdlArcRow>{{kPdlTop, kPdlPi / 2, QColor(Qt::transparent)}};
        QTest::newRow("no fractions") << QStringList{} << QList<QColor>{blue} << QList<PdlArcRow>{};
    }
    void arcAnglesOfRing()
    {
        QFETCH(QStringList, scals);
        QFETCH(QList<QColor>, colours);
        QFETCH(QList<PdlArcRow>, arcs);
        compareArcs(QNPDRingLayout::arcs(scals, colours), arcs);

        // The scene: the ground, the full track first, then the arcs over it.
        const platform::ChartPieScene scene = QNPDRingLayout::scene(QRectF(0, 0, 100, 100), QSizeF(100, 100), scals,
                                                                    colours, pdlHex("DADADA"), pdlHex("F9F9F9"));
        QCOMPARE(scene.background, pdlHex("F9F9F9"));
        // Checked before first(), which must not be called on an empty list.
        QVERIFY(!scene.rings.isEmpty());
        compareArcs(scene.rings.first().arcs, {{kPdlTop, 3 * kPdlPi / 2, pdlHex("DADADA")}});
        // Without arcs the second ring is left out altogether, so the track stands alone and index
        // 1 may only be read when arcs are expected.
        QCOMPARE(scene.rings.size(), arcs.isEmpty() ? 1 : 2);
        if (!arcs.isEmpty())
            compareArcs(scene.rings.at(1).arcs, arcs);
    }
};

QN_TEST_GUILESS_MAIN(tst_QNPDChartLayout)
#include "tst_QNPDChartLayout.moc"
