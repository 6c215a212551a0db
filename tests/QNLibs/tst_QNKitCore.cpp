/*
 * Exercises image turning and watermarks, device facts, list and map descriptions, and audio
 * playback through static helper calls. Device tests first set chosen values with overrideFacts,
 * and cleanup drops them so the next test does not see them. Table-driven tests take their rows
 * from the slot with the _data suffix, which QTest runs before the slot of the same name. Images
 * are judged by size and by sampled pixels, and the audio tests accept a machine without a sound
 * device.
 */
#include "QNTestMain.h"
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QTest>

#include "DeviceInfo.h"
#include "DeviceUtil.h"
#include "MyAudioTool.h"
#include "NSArray_Log.h"
#include "NSDictionary_Log.h"
#include "UIImage_Rotate.h"

namespace {
// 20 x 10: left half red, right half blue.
QImage twoColour(int w, int h, double scale = 1.0)
{
    // The format has an alpha channel, so areas left empty by a rotation can be told apart from
    // painted ones.
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixelColor(x, y, x < w / 2 ? Qt::red : Qt::blue);
    // Changes the size in points but not the pixel count: 24 x 24 pixels at scale 2 are 12 x 12
    // points.
    image.setDevicePixelRatio(scale);
    return image;
}
} // namespace

class tst_QNKitCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void rotation_data();
    void rotation();
    void rotationTurnsClockwise();
    void orientationUp_data();
    void orientationUp();
    void watermarks();

    void modelNames_data();
    void modelNames();
    void appInfoJoinsFacts();
    void identifiers();

    void listDescription_data();
    void listDescription();
    void mapDescription();

    void audioWithoutFilesIsNoOp();
    void audioPlayerTable();
};

// The overridden facts are static, so they outlive the test that set them unless they are reset
// here.
void tst_QNKitCore::cleanup() { platform::DeviceInfo::resetFacts(); }

// Without expand the canvas keeps its size and the turned picture is cut; with expand it grows or
// shrinks to the bounding box of the turned picture.
void tst_QNKitCore::rotation_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("expand");
    QTest::addColumn<QSize>("size");
    QTest::newRow("90 kept canvas") << 20 << 10 << 1.0 << 90.0 << false << QSize(20, 10);
    QTest::newRow("90 expanded") << 20 << 10 << 1.0 << 90.0 << true << QSize(10, 20);
    QTest::newRow("-90 expanded") << 20 << 10 << 1.0 << -90.0 << true << QSize(10, 20);
    QTest::newRow("180 expanded keeps size") << 20 << 10 << 1.0 << 180.0 << true << QSize(20, 10);
    // Each side of the box is (20 + 10) * cos 45° = 21.2, which becomes 21.
    QTest::newRow("45 expanded bounding box") << 20 << 10 << 1.0 << 45.0 << true << QSize(21, 21);
    QTest::newRow("icon at scale 2 becomes pixels") << 24 << 24 << 2.0 << 90.0 << false << QSize(24, 24);
}

void tst_QNKitCore::rotation()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, scale);
    QFETCH(double, angle);
    QFETCH(bool, expand);
    QFETCH(QSize, size);
    const QImage out = UIImage_Rotate::rotateImage(twoColour(w, h, scale), angle, expand);
    QCOMPARE(out.size(), size);
    // The result is always at ratio 1, also for the row that goes in at scale 2, so size() can be
    // read as points and pixels alike.
    QCOMPARE(out.devicePixelRatio(), 1.0);
}

void tst_QNKitCore::rotationTurnsClockwise()
{
    // Turned a quarter clockwise, the red left half ends up on top.
    const QImage expanded = UIImage_Rotate::rotateImage(twoColour(20, 10), 90, true);
    // The expanded image is 10 wide and 20 high, red in rows 0 to 9 and blue below. The samples
    // stay away from the border, where smoothing could mix colours.
    QCOMPARE(expanded.pixelColor(5, 2), QColor(Qt::red));
    QCOMPARE(expanded.pixelColor(5, 17), QColor(Qt::blue));
    // Without expansion the turned picture is cut at top and bottom, the sides are empty.
    const QImage kept = UIImage_Rotate::rotateImage(twoColour(20, 10), 90, false);
    // The turned picture is 10 wide and centred on the 20-wide canvas, so it covers columns 5 to
    // 14. Columns 1 and 18 lie outside it and must be transparent.
    QCOMPARE(kept.pixelColor(1, 5).alpha(), 0);
    QCOMPARE(kept.pixelColor(18, 5).alpha(), 0);
    QCOMPARE(kept.pixelColor(10, 1), QColor(Qt::red));
    QCOMPARE(kept.pixelColor(10, 8), QColor(Qt::blue));
}

// The square starts with red on the left. A half turn brings blue to the left, a clockwise quarter
// turn puts red on top, and a counter-clockwise one puts blue on top.
void tst_QNKitCore::orientationUp_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QColor>("topLeft"); // of a 10 x 10 red/blue square after turning
    QTest::newRow("down") << int(UIImageOrientation::Down) << QColor(Qt::blue);
    QTest::newRow("up mirrored is redrawn unturned") << int(UIImageOrientation::UpMirrored) << QColor(Qt::red);
    QTest::newRow("left turns 90") << int(UIImageOrientation::Left) << QColor(Qt::red);
    QTest::newRow("right turns -90") << int(UIImageOrientation::Right) << QColor(Qt::blue);
}

void tst_QNKitCore::orientationUp()
{
    QFETCH(int, orientation);
    QFETCH(QColor, topLeft);
    const QImage square = twoColour(10, 10);
    const QImage out = UIImage_Rotate::imageAlwaysOrientationUp(square, UIImageOrientation(orientation));
    QCOMPARE(out.size(), QSize(10, 10));
    QCOMPARE(out.pixelColor(1, 1), topLeft);
    // Copies of a QImage share their cache key until one is changed, so a different key shows that
    // the picture was redrawn, even for the mirrored case that looks the same.
    QVERIFY(out.cacheKey() != square.cacheKey());
    // Up is the image itself.
    QCOMPARE(UIImage_Rotate::imageAlwaysOrientationUp(square, UIImageOrientation::Up).cacheKey(), square.cacheKey());
}

void tst_QNKitCore::watermarks()
{
    QImage base(40, 20, QImage::Format_ARGB32);
    base.fill(Qt::white);
    QImage mark(10, 10, QImage::Format_ARGB32);
    mark.fill(Qt::green);
    // Partly outside: cut at the image's edge.
    const QImage marked = UIImage_Rotate::addWaterImage(base, mark, QRectF(35, 15, 10, 10));
    const double s = UIImage_Rotate::screenScale();
    // The result is in pixels at the screen's scale, so expected sizes and sample points are
    // multiplied by s. At scale 2 it would be 80 x 40.
    QCOMPARE(marked.size(), QSize(qRound(40 * s), qRound(20 * s)));
    // The mark starts at (35, 15) on a 40 x 20 image, so a 5 x 5 corner of it remains, and (37,
    // 17) lies inside that corner.
    QCOMPARE(marked.pixelColor(int(37 * s), int(17 * s)), QColor(Qt::green));
    QCOMPARE(marked.pixelColor(int(5 * s), int(5 * s)), QColor(Qt::white));

    QImage retina(80, 40, QImage::Format_ARGB32);
    retina.fill(Qt::white);
    // 80 x 40 pixels at ratio 2 make 40 x 20 points, which is the unit of the text rectangle
    // below.
    retina.setDevicePixelRatio(2.0);
    QNTextAttributes attrs;
    attrs.font.setPixelSize(14);
    attrs.foregroundColor = Qt::black;
    const QImage texted = UIImage_Rotate::addWaterText(retina, QStringLiteral("水印"), attrs, QRectF(0, 0, 40, 20));
    QCOMPARE(texted.size(), QSize(40, 20)); // points at scale 1
    QCOMPARE(texted.devicePixelRatio(), 1.0);
    // Glyph shapes depend on the installed fonts, so the test looks for any dark pixel and not for
    // one at a fixed place. The flag in both loop conditions ends the search at the first hit.
    bool dark = false;
    for (int y = 0; y < 20 && !dark; ++y)
        for (int x = 0; x < 40 && !dark; ++x)
            dark = texted.pixelColor(x, y).lightness() < 128;
    QVERIFY(dark);
}

// Identifiers found in the table give a marketing name. Unknown ones come back unchanged, so newer
// devices still report something useful.
void tst_QNKitCore::modelNames_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("name");
    QTest::newRow("simulator x86_64") << "x86_64" << "iPhone Simulator";
    QTest::newRow("simulator i386") << "i386" << "iPhone Simulator";
    QTest::newRow("iPhone7,2") << "iPhone7,2" << "iPhone 6 (A1549/A1586)";
    QTest::newRow("shared entry") << "iPhone3,2" << "iPhone 4 (A1332)";
    QTest::newRow("iPad2,4") << "iPad2,4" << "iPad 2 (A1395+New Chip)";
    QTest::newRow("iPod5,1") << "iPod5,1" << "iPod Touch 5G (A1421/A1509)";
    QTest::newRow("newer than the table") << "iPhone14,5" << "iPhone14,5";
    QTest::newRow("aarch64 desktop") << "aarch64" << "aarch64";
}

void tst_QNKitCore::modelNames()
{
    QFETCH(QString, identifier);
    QFETCH(QString, name);
    // Facts are given by position: system version, model identifier, vendor identifier. Swapping
    // two of them would still compile, as all are strings.
    platform::DeviceInfo::overrideFacts({QString(), identifier, QString()});
    // The argument must have no influence; the name comes from the overridden identifier.
    QCOMPARE(DeviceUtil::getCurrentDeviceModel(QStringLiteral("ignored")), name);
}

void tst_QNKitCore::appInfoJoinsFacts()
{
    QCoreApplication::setApplicationVersion(QStringLiteral("3.2.1"));
    qApp->setProperty("buildVersion", QStringLiteral("1024"));
    platform::DeviceInfo::overrideFacts({QStringLiteral("15.5"), QStringLiteral("iPhone14,5"), QString()});
    // The order is app version, platform, system version, raw model identifier and build, joined
    // by @. The model is not translated to a marketing name here.
    QCOMPARE(DeviceUtil::appInfo(), QStringLiteral("3.2.1@ios@15.5@iPhone14,5@1024"));
    // Setting an invalid QVariant removes a dynamic property, and buildVersion then falls back to
    // the application version.
    qApp->setProperty("buildVersion", QVariant());
    QCOMPARE(DeviceUtil::buildVersion(), QStringLiteral("3.2.1"));
}

void tst_QNKitCore::identifiers()
{
    const QString a = DeviceUtil::commonLanguangeUUID();
    const QString b = DeviceUtil::commonLanguangeUUID();
    QVERIFY(a != b);
    // 32 hex digits and 4 hyphens, so the braces that QUuid::toString adds by default must be
    // absent.
    QCOMPARE(a.size(), 36);
    platform::DeviceInfo::overrideFacts({QString(), QString(), QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")});
    // The stored identifier is lower case and must be returned in upper case.
    QCOMPARE(DeviceUtil::idfvString(), QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // A machine may offer no hardware address, so an empty result is accepted and just the format
    // of a present one is checked.
    if (const auto mac = DeviceUtil::macString())
        QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2}:){5}[0-9A-F]{2}$")).match(*mac).hasMatch());
}

// Every element goes on its own line followed by a comma, and the comma after the last element is
// dropped. Commas inside an element's text must survive that removal.
void tst_QNKitCore::listDescription_data()
{
    QTest::addColumn<QVariantList>("list");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QVariantList{} << "[\n]";
    QTest::newRow("two texts") << QVariantList{QStringLiteral("甲"), QStringLiteral("乙")}
                               << QStringLiteral("[\n甲,\n乙\n]");
    QTest::newRow("inner commas stay") << QVariantList{QStringLiteral("a,b"), QStringLiteral("c")} << "[\na,b,\nc\n]";
    QTest::newRow("last element's own comma goes") << QVariantList{QStringLiteral("x"), QStringLiteral("y,z")}
                                                   << "[\nx,\ny,z\n]";
    // The inner list is inserted as it prints by itself, with no added indent. An invalid QVariant
    // prints as <null>.
    QTest::newRow("nested without indent") << QVariantList{QVariantList{1, 2}, QVariant()}
                                           << "[\n[\n1,\n2\n],\n<null>\n]";
}

void tst_QNKitCore::listDescription()
{
    QFETCH(QVariantList, list);
    QFETCH(QString, text);
    QCOMPARE(NSArray_Log::descriptionWithLocale(list), text);
}

void tst_QNKitCore::mapDescription()
{
    QCOMPARE(NSDictionary_Log::descriptionWithLocale({}), QStringLiteral("{\n}"));
    const QVariantMap map{{QStringLiteral("name"), QStringLiteral("张三")}, {QStringLiteral("tags"), QVariantList{QStringLiteral("会员")}}};
    // QVariantMap keeps its keys sorted, so name always precedes tags. Entries get one tab, but
    // the lines of a nested list do not.
    QCOMPARE(NSDictionary_Log::descriptionWithLocale(map), QStringLiteral("{\n\tname = 张三,\n\ttags = [\n会员\n]\n}"));
}

// Requests for files that cannot be found must report failure through false, null or 0, and must
// not raise an error.
void tst_QNKitCore::audioWithoutFilesIsNoOp()
{
    QVERIFY(!MyAudioTool::playMusic(QString()));
    QVERIFY(!MyAudioTool::playMusic(QStringLiteral("missing.mp3")));
    QVERIFY(!MyAudioTool::musicPlayer(QStringLiteral("missing.mp3")));
    QVERIFY(!MyAudioTool::playMusic(QStringLiteral("../etc/passwd")));
    // Pause, stop and dispose have no result to compare here; the test is that they return
    // normally for names that were never loaded.
    MyAudioTool::pauseMusic(QStringLiteral("never.mp3"));
    MyAudioTool::stopMusic(QStringLiteral("never.mp3"));
    MyAudioTool::playSound(QStringLiteral("missing.wav"));
    QCOMPARE(MyAudioTool::soundID(QStringLiteral("missing.wav")), 0u);
    MyAudioTool::disposeSound(QStringLiteral("missing.wav"));
    MyAudioTool::disposeSound(QString());
    QVERIFY(!MyAudioTool::playMusicWithPath(QStringLiteral("/nonexistent/file.wav")));
}

void tst_QNKitCore::audioPlayerTable()
{
    // Whether a sound device exists decides whether it plays; the table must agree either way.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray wav("RIFF");
    // 1600 bytes of silence at 16000 bytes per second last 0.1 seconds.
    const QByteArray pcm(1600, '\0');
    auto u32 = [&wav](quint32 v) { for (int i = 0; i < 4; ++i) wav.append(char((v >> (8 * i)) & 0xff)); };
    auto u16 = [&wav](quint16 v) { wav.append(char(v & 0xff)); wav.append(char(v >> 8)); };
    // 36 is enough here because, apart from the data, the file holds just "WAVE", the format chunk
    // and the data header.
    u32(36 + pcm.size());
    wav.append("WAVEfmt ");
    u32(16); u16(1); u16(1); u32(8000); u32(16000); u16(2); u16(16);
    wav.append("data");
    u32(pcm.size());
    wav.append(pcm);
    f.write(wav);
    // Closing flushes the buffered bytes, so the player opens a complete file.
    f.close();

    const bool played = MyAudioTool::playMusicWithPath(path);
    QMediaPlayer *player = MyAudioTool::musicPlayer(path);
    // Without a usable sound device playback may fail, and then there is no player to compare.
    if (played) {
        QVERIFY(player);
        QVERIFY(MyAudioTool::playMusicWithPath(path));
        // The same pointer shows that a second play request reuses the entry stored for this path.
        QCOMPARE(MyAudioTool::musicPlayer(path), player); // not restarted with a new player
    }
    // Called whether or not playback began, because stopping must leave no entry for the path in
    // either case.
    MyAudioTool::stopMusicWithPath(path);
    QVERIFY(!MyAudioTool::musicPlayer(path));
}

// The tests need an application object, which this macro's main has to supply before qApp is used
// above.
QN_TEST_MAIN(tst_QNKitCore)
#include "tst_QNKitCore.moc"
