/*
 * Checks the brand colour and font names that the whole process shares: their defaults, how an
 * update replaces them and is undone, and when fonts and controls pick them up. The tests work on
 * the single object that PZUIThemeManager::manager() returns, so a value left changed would leak
 * into the next test; those that update one create a ThemeReset first. Results are read back as
 * stored strings, as QColor and QFont values from the helpers, and as the track colour of a
 * PZSwitch.
 */
#include "QNTestMain.h"
#include <QTest>

#include "PZSwitch.h"
#include "PZUIThemeManager.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"

#include <QLabel>
#include <memory>

namespace {
// Puts every brand value back whatever a test changed.
struct ThemeReset
{
    // This sits in a destructor because a failing QCOMPARE returns from the test function at once,
    // which would skip restoring calls placed at its end.
    ~ThemeReset()
    {
        PZUIThemeManager::updateBrandColorValue();
        PZUIThemeManager::updateBrandFontName();
        PZUIThemeManager::updateBrandFontName_medium();
    }
};

// Reads the palette instead of painted pixels, so the switch need not be shown.
QColor trackColor(const PZSwitch &s) { return s.tintView()->palette().color(QPalette::Window); }
} // namespace

class tst_PZThemeManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneSharedInstanceWithDefaults();
    void updatesAndTheirDefaults_data();
    void updatesAndTheirDefaults();
    void unknownFontFallsBackToSystemFont();
    void colourIsTakenWhenAComponentIsMade();
};

void tst_PZThemeManager::oneSharedInstanceWithDefaults()
{
    PZUIThemeManager *manager = PZUIThemeManager::manager();
    QCOMPARE(PZUIThemeManager::manager(), manager);
    QCOMPARE(manager->brandColorValue(), QStringLiteral("1D72FF"));
    QCOMPARE(manager->brandFontName(), QStringLiteral("PingFangSC"));
    QCOMPARE(manager->brandFontName_medium(), QStringLiteral("PingFangSC-Medium"));
    QCOMPARE(UIColor_PZ::brandColor(1), QColor(0x1D, 0x72, 0xFF));
    // The values are reachable by name through the meta-object system.
    QCOMPARE(manager->property("brandColorValue").toString(), QStringLiteral("1D72FF"));
}

void tst_PZThemeManager::updatesAndTheirDefaults_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fallback");

    QTest::newRow("colour") << 0 << "CFCFCF" << "1D72FF";
    QTest::newRow("regular font") << 1 << "Serif" << "PingFangSC";
    QTest::newRow("medium font") << 2 << "Serif-Bold" << "PingFangSC-Medium";
}

void tst_PZThemeManager::updatesAndTheirDefaults()
{
    QFETCH(int, which);
    QFETCH(QString, value);
    QFETCH(QString, fallback);
    ThemeReset reset;
    PZUIThemeManager *m = PZUIThemeManager::manager();
    auto read = [m, which] {
        return which == 0 ? m->brandColorValue() : which == 1 ? m->brandFontName() : m->brandFontName_medium();
    };
    // An empty optional picks the call without an argument, the one that brings the default back.
    // The numbers in `which` must match the data rows: 0 is the colour, 1 the regular font and
    // anything else the medium one.
    auto update = [which](const std::optional<QString> &v) {
        if (which == 0)
            v ? PZUIThemeManager::updateBrandColorValue(*v) : PZUIThemeManager::updateBrandColorValue();
        else if (which == 1)
            v ? PZUIThemeManager::updateBrandFontName(*v) : PZUIThemeManager::updateBrandFontName();
        else
            v ? PZUIThemeManager::updateBrandFontName_medium(*v) : PZUIThemeManager::updateBrandFontName_medium();
    };
    update(value);
    QCOMPARE(read(), value);
    // Changing one value leaves the others alone.
    if (which != 0)
        QCOMPARE(m->brandColorValue(), QStringLiteral("1D72FF"));
    update(std::nullopt);
    QCOMPARE(read(), fallback);
}

void tst_PZThemeManager::unknownFontFallsBackToSystemFont()
{
    ThemeReset reset;
    PZUIThemeManager::updateBrandFontName(QStringLiteral("No Such Font Family 42"));
    const QFont font = UIFont_PZ::barndFont(12);
    QCOMPARE(font.family(), UIFont_PZ::systemFontFamily());
    QCOMPARE(font.pixelSize(), 12);
    PZUIThemeManager::updateBrandFontName_medium(QStringLiteral("No Such Font Family 42"));
    // The medium weight must survive even when the named family does not exist.
    QCOMPARE(UIFont_PZ::barndMediumFont(12).weight(), QFont::Medium);
}

void tst_PZThemeManager::colourIsTakenWhenAComponentIsMade()
{
    ThemeReset reset;
    std::unique_ptr<PZSwitch> before(PZSwitch::pzSwitch());
    PZUIThemeManager::updateBrandColorValue(QStringLiteral("CFCFCF"));
    QCOMPARE(UIColor_PZ::brandColor(1), QColor(0xCF, 0xCF, 0xCF));
    std::unique_ptr<PZSwitch> after(PZSwitch::pzSwitch());
    // Both switches are turned on only after the update, so the old colour on `before` shows that
    // it was fixed when the switch was made, not when it was turned on.
    before->setIsOn(true);
    after->setIsOn(true);
    QCOMPARE(trackColor(*before), QColor(0x1D, 0x72, 0xFF));
    QCOMPARE(trackColor(*after), QColor(0xCF, 0xCF, 0xCF));
}

QN_TEST_MAIN(tst_PZThemeManager)
#include "tst_PZThemeManager.moc"
