/*
 * Tests how colour ids become colours and how these reach widgets, then the reading of property
 * lists and the scaling of lengths to the screen width. The theme manager and the screen values
 * are shared by the whole process, so init() puts back a small known map and a 375 wide screen
 * before every test and data row. That is why one test may load another map, or widen the screen,
 * without cleaning up. The widget tests check both the id remembered for a view and the colour
 * that ends up in its palette, style sheet or painted border.
 */
#include "QNTestMain.h"
#include "QNTestLines.h"
#include <QTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "PZThemeProperties.h"
#include "QNLog.h"
#include "QNPlistUtil.h"
#include "QNScreen.h"

// Theme colour lookup against a known map, the shipped colour map, the property-list reader
// and the screen adaptation arithmetic.
class tst_QNTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void colorById_data();
    void colorById();
    void unknownIdIsLogged();
    void changeTheme();
    void alphaTable();
    void plistReader_data();
    void plistReader();
    void themeProperties();
    void constraintScaling_data();
    void constraintScaling();
    void notchFollowsSafeArea();
};

// The map's entry form: a dictionary with the hex digits under "Color", without a leading #.
static QVariantMap colorEntry(const QString &hex) { return {{QStringLiteral("Color"), hex}}; }

// QtTest calls this before each test function and, for tests with a table, before each row.
void tst_QNTheme::init()
{
    PZThemeManager::sharedInstance()->setColorsMap({
        {QStringLiteral("kMain_one"), colorEntry(QStringLiteral("1D72FF"))},
        {QStringLiteral("kGrey"), colorEntry(QStringLiteral("1A1A1A"))},
        {QStringLiteral("kBad"), colorEntry(QStringLiteral("zz"))},
        {QStringLiteral("nested"), QVariantMap{{QStringLiteral("kDeep"), colorEntry(QStringLiteral("00FF00"))}}},
    });
    QNScreen::setMainScreenSize(QSizeF(375, 812));
    // No inset stands for a phone without a notch, the state from which notchFollowsSafeArea()
    // starts.
    QNScreen::setBottomSafeAreaInset(0);
}

void tst_QNTheme::colorById_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QColor>("expected");

    // A null id gives a transparent colour, whereas an id that is set but not found gives opaque
    // black.
    QTest::newRow("no id is clear") << QString() << QColor(Qt::transparent);
    QTest::newRow("empty id is black") << QStringLiteral("") << QColor(Qt::black);
    QTest::newRow("plain id") << "kGrey" << QColor(0x1A, 0x1A, 0x1A);
    QTest::newRow("dotted key path") << "nested.kDeep" << QColor(0, 255, 0);
    QTest::newRow("unknown id is black") << "kMissing" << QColor(Qt::black);
    QTest::newRow("unreadable colour is black") << "kBad" << QColor(Qt::black);
    QColor faint(0x1D, 0x72, 0xFF);
    // Going through setAlphaF() gives the expected colour Qt's own rounding of 0.05, so no alpha
    // byte has to be written down.
    faint.setAlphaF(0.05f);
    QTest::newRow("fraction alpha") << "kMain_one&0.05" << faint;
    // Here the part after & is two hex digits, not a fraction: 80 means 0x80, 128 of 255.
    QTest::newRow("hex alpha digits appended") << "kGrey&80" << QColor(0x1A, 0x1A, 0x1A, 0x80);
    QTest::newRow("parts after the alpha ignored") << "kGrey&80&zz" << QColor(0x1A, 0x1A, 0x1A, 0x80);
    // The alpha is dropped along with the unknown id: the expected black is fully opaque.
    QTest::newRow("unknown id with hex alpha is black") << "kMissing&80" << QColor(Qt::black);
}

void tst_QNTheme::colorById()
{
    QFETCH(QString, id);
    QFETCH(QColor, expected);
    const QColor color = PZThemeManager::tm_colorWithID(id);
    QVERIFY(color.isValid());
    // rgb() always reports full opacity, so alpha needs a check of its own. Comparing whole
    // QColors would also compare their 16-bit channels, where a fraction and a hex byte can differ
    // slightly.
    QCOMPARE(color.rgb(), expected.rgb());
    QCOMPARE(color.alpha(), expected.alpha());
}

void tst_QNTheme::unknownIdIsLogged()
{
    QStringList lines;
    // The sink writes to a local list by reference, so it has to be taken off before the list goes
    // out of scope.
    QNLogging::setSink([&lines](const QString &line) { lines << line; });
    // This lookup returns an empty string for a missing id; black as a fallback appears only in
    // the colour lookup.
    QCOMPARE(PZThemeManager::colorStringWithID(QStringLiteral("kMissing")), QString());
    QCOMPARE(PZThemeManager::colorStringWithID(QString()), QString());
    QCOMPARE(PZThemeManager::colorStringWithID(QStringLiteral("kGrey")), QStringLiteral("1A1A1A"));
    QNLogging::setSink({});
    // Three lookups, two lines: the id that was found logs nothing.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).contains(QStringLiteral("\n\n未找到对应颜色:\nkMissing\n")));
    QVERIFY(lines.at(1).contains(QStringLiteral("\n\n颜色id为空\n")));
}

void tst_QNTheme::changeTheme()
{
    PZThemeManager *manager = PZThemeManager::sharedInstance();
    // A map that cannot be loaded is refused and the present one stays, as the next lookup of
    // kGrey shows.
    QVERIFY(!manager->changeTheme(QStringLiteral("NoSuchMap")));
    QCOMPARE(PZThemeManager::colorStringWithID(QStringLiteral("kGrey")), QStringLiteral("1A1A1A"));

    // The shipped map holds every id the base pages rely on.
    QVERIFY(manager->changeTheme(QStringLiteral("QNColorsMap")));
    for (const char *id : {"kMain_one", "kMain_two", "kMain_three", "kMain_four", "kMain_white", "kMain_black",
                           "kAssist_one", "kAssist_four", "kAssist_sex", "kAssist_seven", "kAssist_eight"})
        QVERIFY2(!PZThemeManager::colorStringWithID(QString::fromLatin1(id)).isEmpty(), id);
    // A loaded map replaces the former one and is not merged into it, so the id set by init() is
    // gone.
    QVERIFY(PZThemeManager::colorStringWithID(QStringLiteral("kGrey")).isEmpty());
}

void tst_QNTheme::alphaTable()
{
    const QVariantMap alphas = UIColorHexAlphas::alphas();
    // One entry for each hundredth from 0.00 to 1.00. The keys are hex bytes and the values their
    // share of 255 as text: B3 is 179, and 179 / 255 rounds to 0.70.
    QCOMPARE(alphas.size(), 101);
    const QList<QPair<QString, QString>> samples = {{"FF", "1.00"}, {"FC", "0.99"}, {"B3", "0.70"}, {"80", "0.50"},
                                                    {"4D", "0.30"}, {"03", "0.01"}, {"00", "0.00"}};
    for (const auto &[key, value] : samples)
        QCOMPARE(alphas.value(key).toString(), value);
}

void tst_QNTheme::plistReader_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("expected");

    const QByteArray head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    // Each element keeps its own type: integers become 64-bit numbers, and an empty dict becomes
    // an empty map rather than an invalid value.
    QTest::newRow("nested values") << head + "<dict><key>a</key><array><string>x</string><integer>7</integer>"
                                             "<real>1.5</real><true/><false/></array><key>b</key><dict/></dict></plist>"
                                   << QVariant(QVariantMap{{"a", QVariantList{"x", 7LL, 1.5, true, false}}, {"b", QVariantMap()}});
    // In this and the following rows one error spoils the whole result: an invalid QVariant comes
    // back, never the part read so far.
    QTest::newRow("key without value") << head + "<dict><key>a</key></dict></plist>" << QVariant();
    QTest::newRow("unknown element") << head + "<dict><key>a</key><blob/></dict></plist>" << QVariant();
    QTest::newRow("not a plist") << QByteArray("<html></html>") << QVariant();
    QTest::newRow("truncated") << head + "<dict><key>a</key><string>x" << QVariant();
}

void tst_QNTheme::plistReader()
{
    QFETCH(QByteArray, body);
    QFETCH(QVariant, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.plist"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(body);
    // Closing writes out the buffered bytes, which must be on disk before the reader opens the
    // same path.
    file.close();
    QCOMPARE(QNPlistUtil::readPlistWithPath(path), expected);
}

void tst_QNTheme::themeProperties()
{
    QPushButton button;
    PZThemeProperties::setTm_N_textColor(&button, QStringLiteral("kGrey"));
    // The two ids go to separate palette groups, so setting the second must leave the first in
    // place.
    PZThemeProperties::setTm_D_textColor(&button, QStringLiteral("kMain_one"));
    QCOMPARE(PZThemeProperties::tm_N_textColor(&button), QStringLiteral("kGrey"));
    QCOMPARE(button.palette().color(QPalette::Active, QPalette::ButtonText), QColor(0x1A, 0x1A, 0x1A));
    QCOMPARE(button.palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(0x1D, 0x72, 0xFF));

    QLineEdit field;
    PZThemeProperties::setTm_placeholderColor(&field, QStringLiteral("kGrey"));
    QVERIFY(PZThemeProperties::tm_placeholderColor(&field).isEmpty()); // no placeholder: nothing remembered
    field.setPlaceholderText(QStringLiteral("手机号"));
    PZThemeProperties::setTm_placeholderColor(&field, QStringLiteral("kGrey"));
    QCOMPARE(PZThemeProperties::tm_placeholderColor(&field), QStringLiteral("kGrey"));
    QCOMPARE(field.palette().color(QPalette::PlaceholderText), QColor(0x1A, 0x1A, 0x1A));
    QCOMPARE(field.placeholderText(), QStringLiteral("手机号"));

    // The border colour applies and is remembered on every view, one with a style sheet of its
    // own too; a later set replaces the colour and keeps the view's own sheet.
    const QString one = QStringLiteral("rgba(29,114,255,255)");
    // The map's colours as a style sheet writes them: 0x1A is 26, and 1D72FF above is 29, 114,
    // 255.
    const QString grey = QStringLiteral("rgba(26,26,26,255)");
    QWidget plain;
    auto *inside = new QLabel(&plain); // a child of a bordered view is not framed itself
    // The child's left edge is at x 10 and it covers y 5 to 14, so the pixel at (10, 10) lies on
    // that edge. The last check reads it to see that the border colour did not reach the child.
    inside->setGeometry(10, 5, 20, 10);
    PZThemeProperties::setTm_bdColor(&plain, QStringLiteral("kMain_one"));
    QCOMPARE(PZThemeProperties::tm_bdColor(&plain), QStringLiteral("kMain_one"));
    QVERIFY(plain.styleSheet().contains(one));
    QWidget declared;
    // Bare declarations without a selector; the third view below has a full rule with braces. The
    // border colour has to be added in a way that suits either form.
    declared.setStyleSheet(QStringLiteral("background: white; border: 1px solid red;"));
    PZThemeProperties::setTm_bdColor(&declared, QStringLiteral("kMain_one"));
    PZThemeProperties::setTm_bdColor(&declared, QStringLiteral("kGrey"));
    QCOMPARE(PZThemeProperties::tm_bdColor(&declared), QStringLiteral("kGrey"));
    QVERIFY(declared.styleSheet().startsWith(QStringLiteral("background: white; border: 1px solid red;")));
    QVERIFY(declared.styleSheet().endsWith(QStringLiteral("border-color: %1;").arg(grey)));
    // The earlier colour is removed and not just overridden, so repeated changes do not pile up in
    // the sheet.
    QVERIFY(!declared.styleSheet().contains(one));
    QWidget ruled;
    ruled.setStyleSheet(QStringLiteral("QWidget { border: 1px solid red; }"));
    PZThemeProperties::setTm_bdColor(&ruled, QStringLiteral("kMain_one"));
    QCOMPARE(PZThemeProperties::tm_bdColor(&ruled), QStringLiteral("kMain_one"));
    QVERIFY(ruled.styleSheet().startsWith(QStringLiteral("QWidget { border: 1px solid red; }")));
    // Only contained, not at the end as above, since text may follow the declaration when the
    // sheet is made of rules.
    QVERIFY(ruled.styleSheet().contains(QStringLiteral("border-color: %1;").arg(one)));
    ruled.ensurePolished();
    // As painted: each view's border in the colour set last, whatever its sheet's form.
    for (QWidget *view : {&plain, &declared, &ruled}) {
        view->resize(40, 20);
        const QColor want = view == &declared ? QColor(0x1A, 0x1A, 0x1A) : QColor(0x1D, 0x72, 0xFF);
        // Halfway down the left edge, a point on the view's own border.
        QCOMPARE(QNTestLines::at(QNTestLines::drawn(view, 1), {0, 10}), want);
    }
    QVERIFY(QNTestLines::at(QNTestLines::drawn(&plain, 1), {10, 10}) != QColor(0x1D, 0x72, 0xFF));
}

void tst_QNTheme::constraintScaling_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<QList<bool>>("marks");
    QTest::addColumn<double>("expected");

    // 20 * 414 / 375 = 22.08; 375 is the width at which lengths stay as given.
    QTest::newRow("414 wide") << 414.0 << QList<bool>{true} << 22.08;
    QTest::newRow("375 wide unchanged") << 375.0 << QList<bool>{true} << 20.0;
    // Each mark scales the present constant again, from 22.08 to about 24.38.
    QTest::newRow("marked twice scales twice") << 414.0 << QList<bool>{true, true} << 20.0 * 414 / 375 * 414 / 375;
    QTest::newRow("NO does not restore") << 414.0 << QList<bool>{true, false} << 22.08;
    QTest::newRow("NO alone leaves it") << 414.0 << QList<bool>{false} << 20.0;
}

void tst_QNTheme::constraintScaling()
{
    QFETCH(double, width);
    QFETCH(QList<bool>, marks);
    QFETCH(double, expected);
    QNScreen::setMainScreenSize(QSizeF(width, 812));
    PZLayoutConstraint constraint(20);
    for (bool mark : marks)
        constraint.setAdapterScreen(mark);
    // The products are not exact in binary, hence a small tolerance.
    QVERIFY(qAbs(constraint.constant() - expected) < 1e-9);
    // The flag follows the last mark even where the constant does not: after true and then false
    // it is false, while the length stays at 22.08.
    QCOMPARE(constraint.adapterScreen(), marks.last());
}

// The answer follows the bottom inset alone: the screen size is the same for both checks, and only
// the inset goes from 0 to 34.
void tst_QNTheme::notchFollowsSafeArea()
{
    QVERIFY(!PZIphoneAdaptation::isIPhoneX());
    QNScreen::setBottomSafeAreaInset(34);
    QVERIFY(PZIphoneAdaptation::isIPhoneX());
}

QN_TEST_MAIN(tst_QNTheme)
#include "tst_QNTheme.moc"
