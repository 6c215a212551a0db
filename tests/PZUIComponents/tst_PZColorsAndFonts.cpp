/*
 * Checks the colour, font and image helpers by comparing their results with fixed channel values,
 * pixels and font properties. The brand helpers read the shared PZUIThemeManager, so the tests
 * that change it hold a ThemeGuard. Slots ending in _data supply rows, and Qt Test runs the slot
 * with the same base name once per row. Some font checks depend on the families installed on the
 * machine.
 */
#include "QNTestMain.h"
#include <QFontDatabase>
#include <QTest>

#include "PZUIThemeManager.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImage_PZ.h"

#include <QPainter>

namespace {
struct Rgba
{
    int r, g, b;
    double a;
};

// Restores the theme a test changed.
struct ThemeGuard
{
    // These initialisers read the theme when the guard is constructed, so it must be created
    // before the first change.
    QString color = PZUIThemeManager::manager()->brandColorValue();
    QString font = PZUIThemeManager::manager()->brandFontName();
    QString medium = PZUIThemeManager::manager()->brandFontName_medium();
    // Runs also when a failed QCOMPARE returns early from the test, so later tests still find the
    // earlier theme.
    ~ThemeGuard()
    {
        auto *m = PZUIThemeManager::manager();
        m->setBrandColorValue(color);
        m->setBrandFontName(font);
        m->setBrandFontName_medium(medium);
    }
};
} // namespace

class tst_PZColorsAndFonts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexText_data();
    void hexText();
    void channelForms();
    void brandColorFollowsTheme();
    void gradientPaintsFromStartToEnd_data();
    void gradientPaintsFromStartToEnd();
    void gradientNeedsAnArea_data();
    void gradientNeedsAnArea();
    void brandFontsFallBackToSystemFont();
    void familiesAreKnownByName_data();
    void familiesAreKnownByName();
    void brandFontUsesThemeFamilyWhenPresent();
    void fontSizeCases();
    void colouredImage_data();
    void colouredImage();
    void resizableImageKeepsCorners();
};

void tst_PZColorsAndFonts::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::newRow("plain") << "1D72FF" << 1.0 << 29 << 114 << 255;
    QTest::newRow("hash") << "#1D72FF" << 1.0 << 29 << 114 << 255;
    QTest::newRow("hash lower") << "#1d72ff" << 1.0 << 29 << 114 << 255;
    QTest::newRow("alpha kept") << "212121" << 0.8 << 33 << 33 << 33;
    // Only the low 24 bits count: FF1D72FF leaves 1D72FF, and the leading pair does not become
    // alpha.
    QTest::newRow("eight digits: last six") << "FF1D72FF" << 1.0 << 29 << 114 << 255;
    // Read as the number 0x000FFF, which gives 0, 15 and 255 rather than white.
    QTest::newRow("three digits: no short form") << "FFF" << 1.0 << 0 << 15 << 255;
    QTest::newRow("0x prefix") << "0x1D72FF" << 1.0 << 29 << 114 << 255;
    QTest::newRow("leading space") << "  1D72FF" << 1.0 << 29 << 114 << 255;
    // Parsing ends at G with 0x12 = 18 read so far, and that lands in the blue channel.
    QTest::newRow("stops at non-digit") << "12G456" << 1.0 << 0 << 0 << 18;
    QTest::newRow("empty") << "" << 1.0 << 0 << 0 << 0;
    QTest::newRow("lone hash") << "#" << 0.5 << 0 << 0 << 0;
    // One leading hash is skipped; the second is not a digit, so nothing is read and the value is
    // 0.
    QTest::newRow("two hashes") << "##1D72FF" << 1.0 << 0 << 0 << 0;
    QTest::newRow("letter after F") << "G12345" << 1.0 << 0 << 0 << 0;
    // Twenty digits do not fit in 64 bits. Clamping to the largest value gives 255 in each
    // channel, whereas keeping the low 24 bits would give FFFF00, with blue 0.
    QTest::newRow("overflow saturates") << "FFFFFFFFFFFFFFFFFF00" << 1.0 << 255 << 255 << 255;
}

void tst_PZColorsAndFonts::hexText()
{
    QFETCH(QString, text);
    QFETCH(double, alpha);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    const QColor c = UIColor_PZ::shexA(text, alpha);
    QCOMPARE(c.red(), red);
    QCOMPARE(c.green(), green);
    QCOMPARE(c.blue(), blue);
    // Compared in whole percent, because QColor stores alpha more coarsely than a double and 0.8
    // need not come back exactly.
    QCOMPARE(qRound(c.alphaF() * 100), qRound(alpha * 100));
    // shex takes no alpha and gives an opaque colour, so it can match only the rows with alpha 1.
    if (alpha == 1.0)
        QCOMPARE(UIColor_PZ::shex(text), c);
}

void tst_PZColorsAndFonts::channelForms()
{
    QCOMPARE(UIColor_PZ::rgbGreyA(51, 0.5), UIColor_PZ::rgbA(51, 51, 51, 0.5));
    QCOMPARE(UIColor_PZ::rgbGrey(51), UIColor_PZ::rgb(51, 51, 51));
    const QColor c = UIColor_PZ::rgb(29, 114, 255);
    QCOMPARE(c, UIColor_PZ::shex("1D72FF"));
    QCOMPARE(c.alphaF(), 1.0f);
}

void tst_PZColorsAndFonts::brandColorFollowsTheme()
{
    ThemeGuard guard;
    QCOMPARE(UIColor_PZ::brandColor(), UIColor_PZ::shex("1D72FF"));
    QCOMPARE(UIColor_PZ::brandColor().alphaF(), 1.0f);
    // Read at every call: a change applies to colours made afterwards.
    const QColor before = UIColor_PZ::brandColor(0.1);
    PZUIThemeManager::manager()->setBrandColorValue("FF0000");
    QCOMPARE(UIColor_PZ::brandColor(), QColor(255, 0, 0));
    QCOMPARE(before, UIColor_PZ::shexA("1D72FF", 0.1));
}

void tst_PZColorsAndFonts::gradientPaintsFromStartToEnd_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPoint>("firstAt");
    QTest::addColumn<QPoint>("secondAt");
    // 100 × 20: corners of the pixel grid.
    QTest::newRow("left to right") << 0 << QPoint(0, 10) << QPoint(99, 10);
    QTest::newRow("top to bottom") << 1 << QPoint(50, 0) << QPoint(50, 19);
    QTest::newRow("top-left to bottom-right") << 2 << QPoint(0, 0) << QPoint(99, 19);
    QTest::newRow("bottom-left to top-right") << 3 << QPoint(0, 19) << QPoint(99, 0);
}

void tst_PZColorsAndFonts::gradientPaintsFromStartToEnd()
{
    QFETCH(int, direction);
    QFETCH(QPoint, firstAt);
    QFETCH(QPoint, secondAt);
    const auto brush = UIColor_PZ::gColor(QColor(Qt::red), QColor(Qt::blue), direction, QSizeF(100, 20));
    QVERIFY(brush);
    const QImage image = brush->textureImage();
    QCOMPARE(image.size(), QSize(100, 20)); // one pixel per point
    const QColor first = image.pixelColor(firstAt);
    const QColor second = image.pixelColor(secondAt);
    // The ends are nearly pure, not exact, as a pixel is sampled inside the image. In a linear
    // blend over 20 rows the centre of the first row is 2.5 % along, about 249 red and 6 blue,
    // which the bounds 230 and 25 allow.
    QVERIFY2(first.red() > 230 && first.blue() < 25, qPrintable(first.name()));
    QVERIFY2(second.blue() > 230 && second.red() < 25, qPrintable(second.name()));
}

void tst_PZColorsAndFonts::gradientNeedsAnArea_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<int>("direction");
    QTest::newRow("empty") << QSizeF(0, 0) << 0;
    QTest::newRow("no width") << QSizeF(0, 20) << 0;
    QTest::newRow("negative height") << QSizeF(20, -1) << 0;
    // This size has an area, so the row turns on the direction alone: 0 to 3 paint, 4 gives no
    // brush.
    QTest::newRow("unknown direction") << QSizeF(20, 20) << 4;
}

void tst_PZColorsAndFonts::gradientNeedsAnArea()
{
    QFETCH(QSizeF, size);
    QFETCH(int, direction);
    QVERIFY(!UIColor_PZ::gColor(Qt::red, Qt::blue, direction, size));
}

void tst_PZColorsAndFonts::brandFontsFallBackToSystemFont()
{
    // A precondition: with the brand family installed, the fallback would not be taken and the
    // checks below would not apply.
    QVERIFY(!UIFont_PZ::hasFamily(PZUIThemeManager::manager()->brandFontName()));
    const QFont regular = UIFont_PZ::barndFont(14);
    QCOMPARE(regular.pixelSize(), 14);
    QCOMPARE(regular.family(), UIFont_PZ::systemFontFamily());
    QCOMPARE(regular.weight(), QFont::Normal);
    const QFont medium = UIFont_PZ::barndMediumFont(16);
    QCOMPARE(medium.pixelSize(), 16);
    QCOMPARE(medium.weight(), QFont::Medium);
    // Holds while the theme's family is the one that was set when the default font was first made.
    QCOMPARE(UIFont_PZ::defoutFont(), UIFont_PZ::barndFont(14));
}

void tst_PZColorsAndFonts::familiesAreKnownByName_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("known");
    // The machine's Chinese face (the system font) is installed; the brand fonts are not.
    QTest::newRow("installed") << QStringLiteral("Noto Sans CJK SC") << true;
    QTest::newRow("installed, other case") << QStringLiteral("noto sans cjk sc") << true;
    QTest::newRow("a brand font not installed") << QStringLiteral("PingFangSC-Medium") << false;
    // The font system can match this alias to some face, but hasFamily must answer for installed
    // families, not for successful matches.
    QTest::newRow("a name the font configuration only maps") << QStringLiteral("sans-serif") << false;
    QTest::newRow("no name") << QString() << false;
}

void tst_PZColorsAndFonts::familiesAreKnownByName()
{
    QFETCH(QString, family);
    // The skip covers the rows expecting false too, as the table describes a machine with this
    // face.
    if (!QFontDatabase::families().contains(QStringLiteral("Noto Sans CJK SC")))
        QSKIP("the Chinese face is not installed");
    QTEST(UIFont_PZ::hasFamily(family), "known");
}

void tst_PZColorsAndFonts::brandFontUsesThemeFamilyWhenPresent()
{
    ThemeGuard guard;
    const QString present = QFont().defaultFamily();
    // The default family can be a name with no installed face behind it; the theme family would
    // then not be used and the test would prove nothing.
    if (!UIFont_PZ::hasFamily(present))
        QSKIP("no font family installed");
    // Read before the theme changes, so that the first use falls under the original family even
    // when this test runs alone.
    const QFont defaultFontBefore = UIFont_PZ::defoutFont();
    PZUIThemeManager::manager()->setBrandFontName(present);
    QCOMPARE(UIFont_PZ::barndFont(13).family(), present);
    // The default font was fixed on first use.
    QCOMPARE(UIFont_PZ::defoutFont(), defaultFontBefore);
}

void tst_PZColorsAndFonts::fontSizeCases()
{
    // The range is probed on both sides of its ends: 9 and 25 give nothing, 10 and 24 give a case.
    QVERIFY(!UIFont_PZ::fontSize(9));
    QVERIFY(!UIFont_PZ::fontSize(25));
    QCOMPARE(int(*UIFont_PZ::fontSize(10)), 10);
    QCOMPARE(int(*UIFont_PZ::fontSize(24)), 24);
    QCOMPARE(UIFont_PZ::barndFont(PZFontSize::size15), UIFont_PZ::barndFont(15));
    // The runtime form passes any integer through.
    QCOMPARE(UIFont_PZ::barndFontWithFontType(9).pixelSize(), 9);
}

void tst_PZColorsAndFonts::colouredImage_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<double>("radius");
    QTest::addColumn<QSizeF>("expected");
    QTest::addColumn<bool>("resizable");
    // A rounded image measures at least 2 × radius + 1 each way, which leaves one point between
    // the corners to stretch. Here 2 × 16 + 1 = 33 replaces 32.
    QTest::newRow("round 32 by 16") << QSizeF(32, 32) << 16.0 << QSizeF(33, 33) << true;
    // The minimum is 2 × 4 + 1 = 9, so the requested size stands.
    QTest::newRow("radius 4") << QSizeF(100, 40) << 4.0 << QSizeF(100, 40) << true;
    QTest::newRow("plain") << QSizeF(100, 40) << 0.0 << QSizeF(100, 40) << false;
    // The minimum also rescues an empty size: 2 × 3 + 1 = 7.
    QTest::newRow("no area, radius") << QSizeF(0, 0) << 3.0 << QSizeF(7, 7) << true;
    // Without a radius there is no minimum, so a missing width gives a null image whose size is
    // the default, invalid QSizeF.
    QTest::newRow("no area, no radius") << QSizeF(0, 10) << 0.0 << QSizeF() << false;
}

void tst_PZColorsAndFonts::colouredImage()
{
    QFETCH(QSizeF, size);
    QFETCH(double, radius);
    QFETCH(QSizeF, expected);
    QFETCH(bool, resizable);
    const PZImage image = UIImage_PZ::image(QColor(Qt::red), size, radius);
    QCOMPARE(image.isNull(), expected.isEmpty());
    QCOMPARE(image.size(), expected);
    QCOMPARE(image.resizable, resizable);
    QCOMPARE(image.capInsets, resizable ? QMarginsF(radius, radius, radius, radius) : QMarginsF());
    if (!image.isNull()) {
        const QImage &px = image.image;
        QCOMPARE(px.pixelColor(px.width() / 2, px.height() / 2), QColor(Qt::red));
        // Rounded corners leave the very corner clear.
        QCOMPARE(px.pixelColor(0, 0).alpha() < 255, radius > 0);
    }
}

void tst_PZColorsAndFonts::resizableImageKeepsCorners()
{
    // 9 = 4 + 1 + 4, so a single middle row and column have to stretch to fill 60 × 30.
    const PZImage image = UIImage_PZ::image(QColor(Qt::red), QSizeF(9, 9), 4);
    QImage canvas(60, 30, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the corner checks read alpha, so the canvas must
    // start clear.
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read.
        QPainter painter(&canvas);
        UIImage_PZ::draw(&painter, QRectF(0, 0, 60, 30), image);
    }
    // The middle stretches; the corners stay rounded at their size.
    QCOMPARE(canvas.pixelColor(30, 15), QColor(Qt::red));
    QCOMPARE(canvas.pixelColor(30, 0), QColor(Qt::red));
    // At its own size a corner arc is centred on (4, 4). The innermost point of the corner pixel,
    // (1, 1), is 4.24 away, beyond the radius of 4, so the pixel stays clear.
    QVERIFY(canvas.pixelColor(0, 0).alpha() < 128);
    QVERIFY(canvas.pixelColor(59, 29).alpha() < 128);
}

QN_TEST_MAIN(tst_PZColorsAndFonts)
#include "tst_PZColorsAndFonts.moc"
