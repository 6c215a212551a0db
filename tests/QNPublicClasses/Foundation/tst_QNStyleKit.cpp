/*
 * Checks colour reading, font building and background filling by comparing the resulting QColor,
 * QFont or grabbed pixel with expected values. Most tests are tables: a _data slot fills the rows
 * and the slot of the same name fetches and checks one row at a time. Colour rows name their way
 * of reading by an enum, which a small helper turns into the matching call. Two tests alter
 * application-wide state, the theme's colour map and the style sheet, and put it back before they
 * compare anything.
 */
#include "QNTestMain.h"
#include <QTest>

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include "PZThemeManager.h"
#include "QNStyleHelpers.h"
#include "QNStyleKit.h"

#include <optional>
#include <utility>

// The helpers the style headers are written with: what each way of reading colour text gives,
// theme ids, and the faces, pixel sizes and weights of the fonts; of the shared ones the headers
// take by name, the numeric face's sizes and the fill that holds under the app's style sheet.
class tst_QNStyleKit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs these private slots in order of declaration and calls each _data slot for the
    // test it belongs to, not as a test of its own.
    void hexColors_data();
    void hexColors();
    void themeColor();
    void fonts_data();
    void fonts();
    void unsetFamilyAndWeightFollowTheWidget();
    void numberFaceSizes_data();
    void numberFaceSizes();
    void namedFaces_data();
    void namedFaces();
    void fillHoldsUnderTheAppSheet();
};

namespace {
// How a style header reads its colour text.
enum class StyleKitReading { FallbackBlack, FallbackWhite, FallbackInvalid, Leading };

// Lets one table cover all the ways of reading. The invalid fallback shows whether text was
// readable at all: "zz" then gives a colour whose isValid() is false, where a black fallback would
// look like real black.
QColor styleKitRead(const QByteArray &text, StyleKitReading reading)
{
    switch (reading) {
    case StyleKitReading::FallbackBlack:
        return QNStyleKit::hex(text.constData(), QColor(Qt::black));
    case StyleKitReading::FallbackWhite:
        return QNStyleKit::hex(text.constData(), QColor(Qt::white));
    case StyleKitReading::FallbackInvalid:
        return QNStyleKit::hex(text.constData(), QColor());
    case StyleKitReading::Leading:
        return QNStyleKit::leadingHex(text.constData());
    }
    // Reached by no named reading; it gives the function a result on every path.
    return {};
}
} // namespace

// These let the types be stored in the QVariant-based columns and fetched again. The macro has to
// stand outside any namespace, hence its place after the unnamed one closes.
Q_DECLARE_METATYPE(StyleKitReading)
Q_DECLARE_METATYPE(QNStyleKit::Family)
Q_DECLARE_METATYPE(QNStyleKit::Pixels)

void tst_QNStyleKit::hexColors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<StyleKitReading>("reading");
    QTest::addColumn<QColor>("expected");

    const QColor blue(0x25, 0x89, 0xFF);
    const std::pair<const char *, StyleKitReading> readings[] = {
        {"black fallback", StyleKitReading::FallbackBlack},
        {"white fallback", StyleKitReading::FallbackWhite},
        {"invalid fallback", StyleKitReading::FallbackInvalid},
        {"leading digits", StyleKitReading::Leading},
    };
    // Four readings times three spellings give twelve rows; all readings must agree on plain
    // six-digit and three-digit text, with or without the mark and in either letter case.
    for (const auto &[name, reading] : readings) {
        QTest::addRow("six digits, %s", name) << QByteArray("2589FF") << reading << blue;
        QTest::addRow("with the mark, %s", name) << QByteArray("#2589ff") << reading << blue;
        // Each short digit is doubled: F becomes FF, 0 becomes 00 and A becomes AA.
        QTest::addRow("three digits, %s", name) << QByteArray("F0A") << reading << QColor(0xFF, 0x00, 0xAA);
    }

    // Alpha digits are read by the strict reading only.
    QTest::newRow("eight digits carry the alpha")
        << QByteArray("2589FF80") << StyleKitReading::FallbackBlack << QColor(0x25, 0x89, 0xFF, 0x80);
    // Doubling applies to alpha too, so 8 becomes 88. The alpha comes last, unlike in QColor's own
    // #AARRGGBB text.
    QTest::newRow("four digits carry the alpha")
        << QByteArray("F0A8") << StyleKitReading::FallbackWhite << QColor(0xFF, 0x00, 0xAA, 0x88);
    QTest::newRow("0x prefix") << QByteArray("0x8A8A8F") << StyleKitReading::FallbackBlack
                               << QColor(0x8A, 0x8A, 0x8F);

    // Text that is no colour.
    QTest::newRow("bad text, black") << QByteArray("zz") << StyleKitReading::FallbackBlack << QColor(Qt::black);
    QTest::newRow("bad text, white") << QByteArray("zz") << StyleKitReading::FallbackWhite << QColor(Qt::white);
    QTest::newRow("bad text, invalid") << QByteArray("zz") << StyleKitReading::FallbackInvalid << QColor();
    // Five digits fit none of the accepted lengths, so the fallback is used rather than a colour
    // made from part of the text.
    QTest::newRow("five digits, white") << QByteArray("2589F") << StyleKitReading::FallbackWhite
                                        << QColor(Qt::white);
    QTest::newRow("empty, black") << QByteArray("") << StyleKitReading::FallbackBlack << QColor(Qt::black);
    // This reading takes no fallback: with no digits at the start the number is 0, and that is
    // black.
    QTest::newRow("bad text, leading is black")
        << QByteArray("zz") << StyleKitReading::Leading << QColor(Qt::black);
    // Red, green and blue are the top three bytes of the number the text starts with.
    QTest::newRow("leading digits before junk")
        << QByteArray("FF0000zz") << StyleKitReading::Leading << QColor(0x00, 0xFF, 0x00);
}

void tst_QNStyleKit::hexColors()
{
    QFETCH(QByteArray, text);
    QFETCH(StyleKitReading, reading);
    QFETCH(QColor, expected);

    const QColor color = styleKitRead(text, reading);
    // Validity needs its own check, because rgba() of an invalid QColor is opaque black and would
    // match a real black.
    QCOMPARE(color.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(color.rgba(), expected.rgba());
    // The QString form reads the same way.
    if (reading == StyleKitReading::FallbackBlack)
        QCOMPARE(QNStyleKit::hex(QString::fromLatin1(text), QColor(Qt::black)), color);
}

// The theme manager is one shared object, so its colour map is swapped for a single known entry
// and restored. An id maps to a nested map whose "Color" holds the hex text; an id that is not
// there reads as black.
void tst_QNStyleKit::themeColor()
{
    const QVariantMap before = PZThemeManager::sharedInstance()->colorsMap();
    PZThemeManager::sharedInstance()->setColorsMap(
        {{QStringLiteral("kMain_one"), QVariantMap{{QStringLiteral("Color"), QStringLiteral("1D72FF")}}}});
    const QColor known = QNStyleKit::theme("kMain_one");
    const QColor unknown = QNStyleKit::theme("kNoSuchColour");
    // Restored before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the test's map in place for later tests.
    PZThemeManager::sharedInstance()->setColorsMap(before);

    QCOMPARE(known, QColor(0x1D, 0x72, 0xFF));
    QCOMPARE(unknown, QColor(Qt::black));
}

void tst_QNStyleKit::fonts_data()
{
    QTest::addColumn<QNStyleKit::Family>("family");
    QTest::addColumn<double>("size");
    QTest::addColumn<QNStyleKit::Pixels>("pixels");
    QTest::addColumn<int>("weight"); // -1: none given
    QTest::addColumn<int>("expectedPixels");

    using F = QNStyleKit::Family;
    using P = QNStyleKit::Pixels;
    QTest::newRow("rounded down") << F::Cjk << 14.4 << P::Rounded << -1 << 14;
    QTest::newRow("rounded half up") << F::Cjk << 14.5 << P::Rounded << int(QFont::Bold) << 15;
    QTest::newRow("rounded, at least one") << F::AppDefault << 0.3 << P::Rounded << int(QFont::Normal) << 1;
    QTest::newRow("rounded, negative is one") << F::AppDefault << -4.0 << P::Rounded << -1 << 1;
    QTest::newRow("whole pixels as given") << F::AppDefault << 13.0 << P::AsGiven << int(QFont::Bold) << 13;
    QTest::newRow("whole pixels, CJK semibold") << F::Cjk << 17.0 << P::AsGiven << int(QFont::DemiBold) << 17;
    QTest::newRow("system family, medium") << F::System << 12.0 << P::AsGiven << int(QFont::Medium) << 12;
}

void tst_QNStyleKit::fonts()
{
    QFETCH(QNStyleKit::Family, family);
    QFETCH(double, size);
    QFETCH(QNStyleKit::Pixels, pixels);
    QFETCH(int, weight);
    QFETCH(int, expectedPixels);

    // A negative weight in the table becomes an empty optional, which asks for a font with its
    // weight left unset.
    const std::optional<QFont::Weight> given =
        weight < 0 ? std::nullopt : std::optional(QFont::Weight(weight));
    const QFont font = QNStyleKit::font(family, size, pixels, given);

    QCOMPARE(font.pixelSize(), expectedPixels);
    // The resolve mask records what was set explicitly. Comparing weights alone could not tell an
    // unset weight from one set to Normal.
    QCOMPARE(bool(font.resolveMask() & QFont::WeightResolved), given.has_value());
    if (given)
        QCOMPARE(font.weight(), *given);

    const bool familySet = font.resolveMask() & QFont::FamiliesResolved;
    const QString cjk = QStringLiteral("Noto Sans CJK SC");
    switch (family) {
    case QNStyleKit::Family::AppDefault:
        QVERIFY(!familySet);
        break;
    case QNStyleKit::Family::Cjk:
        QVERIFY(familySet);
        // family() returns the name asked for, so this holds even where that face is not
        // installed.
        QCOMPARE(font.family(), cjk);
        break;
    case QNStyleKit::Family::System:
        // The CJK face where the desktop has it, else the default font's family.
        QVERIFY(familySet);
        // The expectation is worked out from the fonts present, so the row passes with or without
        // the CJK face.
        QCOMPARE(font.family(), QFontDatabase::hasFamily(cjk) ? cjk : QFont().defaultFamily());
        break;
    }
}

// A widget's font takes each property that was not set explicitly from its parent. The parent is
// given a serif face in bold so that inherited values stand out from the defaults.
void tst_QNStyleKit::unsetFamilyAndWeightFollowTheWidget()
{
    QWidget parent;
    QFont parentFont(QStringLiteral("DejaVu Serif"));
    parentFont.setWeight(QFont::Bold);
    parent.setFont(parentFont);
    auto *label = new QLabel(QStringLiteral("12.00"), &parent);

    label->setFont(QNStyleKit::font(QNStyleKit::Family::AppDefault, 14, QNStyleKit::Pixels::AsGiven));
    QCOMPARE(label->font().family(), parentFont.family());
    // Bold can only come from the parent, as no weight was passed; the size of 14 was set and must
    // not be inherited.
    QCOMPARE(label->font().weight(), QFont::Bold);
    QCOMPARE(label->font().pixelSize(), 14);

    label->setFont(QNStyleKit::font(QNStyleKit::Family::Cjk, 14, QNStyleKit::Pixels::AsGiven, QFont::Normal));
    QCOMPARE(label->font().family(), QStringLiteral("Noto Sans CJK SC"));
    // An explicit Normal has to win over the parent's bold, which works only if the weight is
    // marked as set.
    QCOMPARE(label->font().weight(), QFont::Normal);
}

// Same rounding as the rounded fonts: 12.5 gives 13, 15.4 gives 15, and 0 is raised to 1 because a
// QFont needs a pixel size above 0.
void tst_QNStyleKit::numberFaceSizes_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<int>("pixels");
    QTest::newRow("whole") << 24.0 << 24;
    QTest::newRow("half rounds up") << 12.5 << 13;
    QTest::newRow("below half rounds down") << 15.4 << 15;
    QTest::newRow("nothing still draws a pixel") << 0.0 << 1;
}
void tst_QNStyleKit::numberFaceSizes()
{
    QFETCH(double, size);
    QFETCH(int, pixels);
    const QFont font = QNStyleHelpers::numberFont(size);
    QCOMPARE(font.pixelSize(), pixels);
    QVERIFY(font.bold());
}

// The faces a design names are asked for by their names, at the weight that stands in where missing.
void tst_QNStyleKit::namedFaces_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("weight");
    QTest::newRow("numbers") << QNStyleHelpers::numberFont(18) << "DINAlternate-Bold" << int(QFont::Bold);
    QTest::newRow("semibold") << QNStyleHelpers::semiboldFont(18) << "PingFangSC-Semibold" << int(QFont::DemiBold);
}
void tst_QNStyleKit::namedFaces()
{
    QFETCH(QFont, font);
    QFETCH(QString, face);
    QFETCH(int, weight);
    // families() lists the requested names, whatever is installed. value(0) yields an empty string
    // for an empty list, so a font without a family fails the comparison instead of stopping the
    // program.
    QCOMPARE(font.families().value(0), face);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(font.pixelSize(), 18);
}

// The app's style sheet paints every widget; a palette alone loses against it.
void tst_QNStyleKit::fillHoldsUnderTheAppSheet()
{
    const QString keptSheet = qApp->styleSheet();
    // Red is set for every QWidget before the view is made, so a fill that loses to the sheet
    // shows up as red.
    qApp->setStyleSheet(QStringLiteral("QWidget { background-color: #FF0000; }"));
    QWidget view;
    view.resize(40, 40);
    const QColor blue(0x25, 0x89, 0xFF);
    QNStyleHelpers::paintUnderSheet(&view, blue);
    // grab() renders the widget without showing it; (20, 20) is the middle of the 40 by 40 view,
    // away from its edges.
    const QColor seen = view.grab().toImage().pixelColor(20, 20);
    // Put back before the comparison, which returns on failure and would leave later widgets red.
    qApp->setStyleSheet(keptSheet);
    QCOMPARE(seen, blue);
}

QN_TEST_MAIN(tst_QNStyleKit)
#include "tst_QNStyleKit.moc"
