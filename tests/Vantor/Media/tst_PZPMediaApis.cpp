// The media APIs as a page calls them through the dispatch: their class names, every refusal
// text for text, the preview opened on the right item, getImageInfo of a package file (type,
// size, orientation) and of a picture on the sandbox gateway (copied into "tmp" under its
// digest), saving into the album double, and scanCode answered by a code the camera reads or
// by a cancel, exactly once.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAnimationClock.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZMediaPreviewController.h"
#include "PZPhotoPreviewCell.h"
#include "PZPAppManager.h"
#include "PZPCodeRecognizerController.h"
#include "PZPMediaApis.h"
#include "PZPTestCaptureDevice.h"
#include "PZPTestCodes.h"
#include "PhotoAlbum.h"
#include "QNBaseViewController.h"
#include "QNClassRegistry.h"
#include "QNNavigationViewController.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QBuffer>
#include <QRegularExpression>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

class tst_PZPMediaApis : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    std::unique_ptr<QNNavigationViewController> m_nav;
    // Turns null by itself when the page is destroyed, so it can't dangle after cleanup drops the
    // navigation window.
    QPointer<QNBaseViewController> m_page;
    // Shared with the installed capture device: the scan cases read from it whether the camera
    // runs and feed pictures through it.
    std::shared_ptr<PZPTestCaptureDevice::State> m_camera;
    // Not owned: init moves the album into platform::PhotoAlbum and keeps this pointer for checks,
    // so use it only between init and cleanup.
    platform::MemoryPhotoAlbum *m_album = nullptr;

    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("mediaApp")); }

    // One flat colour is enough, because the callers check the size or that something loads, not
    // the pixels.
    static QByteArray png(const QSize &size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // A JPEG with an EXIF block holding only the orientation, as a camera stores it.
    static QByteArray withExifOrientation(const QByteArray &jpeg, int orientation)
    {
        // The explicit length keeps the two zero bytes, at which a plain C string would end.
        QByteArray exif("Exif\0\0", 6);
        exif += QByteArray::fromHex("4d4d002a00000008"); // big-endian TIFF header, first IFD at 8
        exif += QByteArray::fromHex("0001");             // one entry
        // Tag 0x0112 (orientation), type 3 (16-bit), count 1, then the high byte of the value. The
        // next line adds the low byte and the padding fills the four-byte field, so orientation 6
        // is stored as 00 06 00 00.
        exif += QByteArray::fromHex("011200030000000100");
        exif += char(orientation);
        exif += QByteArray::fromHex("0000");             // padding of the value
        exif += QByteArray::fromHex("00000000");         // no next IFD
        QByteArray segment = QByteArray::fromHex("ffe1");
        // The segment length counts its own two bytes but not the ffe1 marker, and goes in high
        // byte first. The block is 6 + 8 + 2 + 10 + 2 + 4 = 32 bytes, so the length is 34, written
        // as 00 22.
        const int length = int(exif.size()) + 2;
        segment += char(length >> 8);
        segment += char(length & 0xff);
        segment += exif;
        // The first two bytes are the JPEG start marker. The segment has to follow it directly,
        // and the rest of the picture moves behind it unchanged.
        return jpeg.left(2) + segment + jpeg.mid(2);
    }

    // Searches below each top-level window and returns null if there is no viewer. A hidden viewer
    // is found too, so waiting for !preview() waits until it is out of the widget tree, not just
    // out of sight.
    static PZMediaPreviewController *preview()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = window->findChild<PZMediaPreviewController *>())
                return found;
        }
        return nullptr;
    }

    // Null when another controller is on top, so !scanner() means the scanner has been left. Needs
    // a live m_nav.
    PZPCodeRecognizerController *scanner() const { return qobject_cast<PZPCodeRecognizerController *>(m_nav->topViewController()); }

private Q_SLOTS:
    // Runs once. If the gateway doesn't start, Qt Test runs none of the cases. The registration
    // has to come before them, as handlerClasses looks the names up in the registry.
    void initTestCase()
    {
        QVERIFY(m_stage.startGateway());
        PZAnimationClock::setInstant(true);
        PZPMediaApiHandlers::registerClasses();
    }

    // Qt Test calls this before each test function and again for each of its data rows.
    void init()
    {
        // The cases count to exactly two answers, so leftovers from an earlier row would break
        // them.
        m_stage.clearAnswers();
        m_stage.startApp(QStringLiteral("mediaApp"));
        QDir().mkpath(PZFileSystemUtil::tmpPath());
        m_camera = PZPTestCaptureDevice::install();
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // The scan cases wait for a running camera, so its permission is granted up front.
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Authorized);
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        // Taken before the move below, which leaves the unique_ptr empty.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_page = new QNBaseViewController;
        m_nav = std::make_unique<QNNavigationViewController>(m_page);
        m_stage.setPage(m_page);
        m_nav->resize(375, 812);
        m_nav->show();
        // The cases check isVisible() and send taps and drags, which need a window that is really
        // on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    }

    void cleanup()
    {
        // The window goes first, while the doubles its scanner or viewer may use are still
        // installed.
        m_nav.reset();
        // A viewer left over would be found by the next row's preview() and taken for its own.
        QTRY_VERIFY(!preview());
        PZPTestCaptureDevice::uninstall();
        platform::SystemPermissions::setInstance(nullptr);
        platform::PhotoAlbum::setInstance(nullptr);
    }

    // cleanup leaves the shared app manager alone, so it is reset once here, after the last case.
    void cleanupTestCase() { PZPAppManager::sharedManager().resetForTesting(); }

    void handlerClasses_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("className");
        QTest::newRow("previewImage") << "previewImage" << "PZPreviewImageApi";
        QTest::newRow("previewMedia") << "previewMedia" << "PZPreviewMediaApi";
        QTest::newRow("getImageInfo") << "getImageInfo" << "PZGetImageInfoApi";
        QTest::newRow("saveImageToPhotosAlbum") << "saveImageToPhotosAlbum" << "PZSaveImageToPhotosAlbumApi";
        QTest::newRow("saveVideoToPhotosAlbum") << "saveVideoToPhotosAlbum" << "PZSaveVideoToPhotosAlbumApi";
        QTest::newRow("scanCode") << "scanCode" << "PZScanCodeApi";
    }
    // Checks both halves: the name derived from the API and its presence in the registry. The rule
    // is "PZ", the API name with a capital first letter, then "Api": scanCode gives PZScanCodeApi.
    void handlerClasses()
    {
        QFETCH(QString, api);
        QFETCH(QString, className);
        QCOMPARE(PZPAppApi::handlerClassName(api), className);
        QVERIFY(QNClassRegistry::instance().contains(className));
    }

    void orientationNames_data()
    {
        QTest::addColumn<int>("exif");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << "up";
        QTest::newRow("3") << 3 << "down";
        QTest::newRow("8") << 8 << "left";
        QTest::newRow("6") << 6 << "right";
        QTest::newRow("2") << 2 << "up-mirrored";
        QTest::newRow("4") << 4 << "down-mirrored";
        QTest::newRow("5") << 5 << "left-mirrored";
        QTest::newRow("7") << 7 << "right-mirrored";
        // EXIF defines 1 to 8. The values just outside, 0 and 9, have to read as upright, the same
        // as 1.
        QTest::newRow("0") << 0 << "up";
        QTest::newRow("9") << 9 << "up";
    }
    void orientationNames()
    {
        QFETCH(int, exif);
        QFETCH(QString, name);
        QCOMPARE(PZPMediaApis::orientationName(exif), name);
    }

    void scanTypeNames_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::newRow("QR") << "org.iso.QRCode" << "QR_CODE";
        QTest::newRow("Aztec") << "org.iso.Aztec" << "AZTEC";
        QTest::newRow("Code 39") << "org.iso.Code39" << "CODE_39";
        // Two symbol types share one name here, so the mapping can't be turned round.
        QTest::newRow("Code 39 mod 43") << "org.iso.Code39Mod43" << "CODE_39";
        QTest::newRow("Code 93") << "com.intermec.Code93" << "CODE_93";
        QTest::newRow("Code 128") << "org.iso.Code128" << "CODE_128";
        QTest::newRow("Data Matrix") << "org.iso.DataMatrix" << "DATA_MATRIX";
        QTest::newRow("EAN-8") << "org.gs1.EAN-8" << "EAN_8";
        QTest::newRow("EAN-13") << "org.gs1.EAN-13" << "EAN_13";
        QTest::newRow("ITF-14") << "org.gs1.ITF14" << "ITF";
        QTest::newRow("PDF417") << "org.iso.PDF417" << "PDF_417";
        QTest::newRow("UPC-E") << "org.gs1.UPC-E" << "UPC_E";
        // Plain interleaved 2 of 5 is CODE_25, while its 14-digit form above is ITF.
        QTest::newRow("Interleaved 2 of 5") << "org.ansi.Interleaved2of5" << "CODE_25";
        // A type without the full identifier isn't mapped and gives an empty name. QCOMPARE takes
        // a null and an empty QString as equal, so either passes.
        QTest::newRow("album picture's QR") << "QRCode" << "";
    }
    void scanTypeNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QCOMPARE(PZPMediaApis::generateNewTypeFrom(type), name);
    }

    // Answers that need no device decision, as the page receives them.
    void answers_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("body");
        // An empty list is refused with the same text as a missing one, "Undefined" included.
        const QString noUrls = R"({"errMsg":"previewImage:fail parameter error: parameter.urls should be Array instead of Undefined;"})";
        QTest::newRow("previewImage, no urls") << "previewImage" << "{}" << "fail" << noUrls;
        QTest::newRow("previewImage, empty urls") << "previewImage" << R"({"urls":[]})" << "fail" << noUrls;
        // The text speaks of parameter.urls although this call takes sources. It is compared
        // letter for letter.
        const QString noSources = R"({"errMsg":"previewMedia:fail parameter error: parameter.urls should be Array instead of Undefined;"})";
        QTest::newRow("previewMedia, no sources") << "previewMedia" << "{}" << "fail" << noSources;
        // Positions count from 0, so two sources allow 0 and 1. Both 2 and -1 get this text,
        // although -1 isn't bigger than the count.
        const QString bigger = R"({"errMsg":"previewMedia:current bigger than count"})";
        QTest::newRow("previewMedia, current 2 of 2") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"b.png"}],"current":2})"
                                                      << "fail" << bigger;
        QTest::newRow("previewMedia, current -1") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"b.png"}],"current":-1})"
                                                  << "fail" << bigger;
        // The x delimiter is needed because the text itself contains )" after 404, which would end
        // a plain raw string.
        const QString notFound404 = R"x({"errMsg":"getImageInfo:fail image not found (404)"})x";
        QTest::newRow("getImageInfo, no src") << "getImageInfo" << "{}" << "fail" << notFound404;
        QTest::newRow("getImageInfo, no extension") << "getImageInfo" << R"({"src":"pzfile://tmp/abc"})" << "fail" << notFound404;
        QTest::newRow("getImageInfo, no virtual path") << "getImageInfo" << R"({"src":"/etc/a.png"})" << "fail" << notFound404;
        QTest::newRow("getImageInfo, leaves its area") << "getImageInfo" << R"({"src":"pzfile://tmp/../../x.png"})" << "fail" << notFound404;
        // answers() writes x.txt before the call, so the file exists and is refused for not being
        // a picture. getImageInfo has its own text for that, while saveImageToPhotosAlbum below
        // answers the same file with "file not found".
        QTest::newRow("getImageInfo, not an image") << "getImageInfo" << R"({"src":"pzfile://tmp/x.txt"})" << "fail"
                                                   << R"({"errMsg":"getImageInfo:fail invalid"})";
        const QString imageNotFound = R"({"errMsg":"saveImageToPhotosAlbum:fail file not found"})";
        QTest::newRow("saveImage, no path") << "saveImageToPhotosAlbum" << "{}" << "fail" << imageNotFound;
        QTest::newRow("saveImage, not an image") << "saveImageToPhotosAlbum" << R"({"filePath":"pzfile://tmp/x.txt"})" << "fail"
                                                << imageNotFound;
        QTest::newRow("saveImage, no virtual path") << "saveImageToPhotosAlbum" << R"({"filePath":"/tmp/x.png"})" << "fail" << imageNotFound;
        QTest::newRow("saveVideo, no path") << "saveVideoToPhotosAlbum" << "{}" << "fail"
                                           << R"({"errMsg":"saveVideoToPhotosAlbum:fail file not found"})";
    }
    void answers()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QString, tag);
        QFETCH(QString, body);
        QVERIFY(m_stage.put(QStringLiteral("tmp/x.txt"), "not a picture"));
        m_stage.call(api, params);
        // A call is answered twice: first its outcome, success or fail, then its completion.
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(tag, body));
        // A refused preview must not open the viewer behind its fail answer.
        QVERIFY(!preview());
    }

    // Where the preview opens and what it shows.
    void previewOpens_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QStringList>("photos");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("showmenu");
        QTest::newRow("current b.png") << "previewImage" << R"({"urls":["a.png","b.png"],"current":"b.png"})"
                                       << QStringList{"a.png", "b.png"} << 1 << true;
        // An address that isn't in the list opens the first page instead of failing.
        QTest::newRow("current matches none") << "previewImage" << R"({"urls":["a.png","b.png"],"current":"c.png"})"
                                              << QStringList{"a.png", "b.png"} << 0 << true;
        // The index counts the pages that remain: without the number the list is a.png, b.png, so
        // b.png is at 1, not at 2 as in the urls sent.
        QTest::newRow("a number skipped") << "previewImage" << R"({"urls":[1,"a.png","b.png"],"current":"b.png","showmenu":false})"
                                          << QStringList{"a.png", "b.png"} << 1 << false;
        // a.png stands at 0 and 2, and the later one wins.
        QTest::newRow("the last equal entry") << "previewImage" << R"({"urls":["a.png","b.png","a.png"],"current":"a.png"})"
                                              << QStringList{"a.png", "b.png", "a.png"} << 2 << true;
        // Without "current" the viewer starts at 0, and without "showmenu" the menu is on.
        QTest::newRow("media, current absent") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"v.mp4"}]})"
                                               << QStringList{"a.png", "v.mp4"} << 0 << true;
        // For previewMedia "current" is a position, where previewImage takes one of the addresses.
        QTest::newRow("media, current 1, no menu") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"v.mp4"}],"current":1,"showmenu":false})"
                                                   << QStringList{"a.png", "v.mp4"} << 1 << false;
        // The position's integer value: the fraction is cut, never rounded up past the end.
        QTest::newRow("media, current 1.5") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"v.mp4"}],"current":1.5})"
                                            << QStringList{"a.png", "v.mp4"} << 1 << true;
        // A number sent as text counts as that number.
        QTest::newRow("media, current as text") << "previewMedia" << R"({"sources":[{"url":"a.png"},{"url":"v.mp4"}],"current":"1"})"
                                                << QStringList{"a.png", "v.mp4"} << 1 << true;
    }
    void previewOpens()
    {
        QFETCH(QString, api);
        QFETCH(QString, params);
        QFETCH(QStringList, photos);
        QFETCH(int, index);
        QFETCH(bool, showmenu);
        m_stage.call(api, params);
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), QStringLiteral("{\"errMsg\":\"%1:ok\"}").arg(api)));
        PZMediaPreviewController *shown = nullptr;
        // The assignment sits inside the polled condition, so each try looks the viewer up again
        // and the last one found stays in shown.
        QTRY_VERIFY((shown = preview()) && shown->isVisible());
        QCOMPARE(shown->photos(), photos);
        QCOMPARE(shown->currentIndex(), index);
        QCOMPARE(shown->showmenu, showmenu);
        QN_TAP(shown->backButton());
        // From here on shown must not be used, as the viewer has left the widget tree.
        QTRY_VERIFY(!preview());
        // Closing the viewer must not add a third answer.
        QCOMPARE(m_stage.answers().size(), 2);
    }

    // A package picture: its type from the extension in lower case, its size and orientation.
    void imageInfoOfPackageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("exif"); // the stored EXIF orientation (1: none written)
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("orientation");
        QTest::newRow("plain PNG") << "usr/a.png" << 1 << "png" << "png" << 40 << 30 << "up";
        // The format column says how the file is encoded and the type column what is answered:
        // this one is a JPEG called .JPG and gives "jpg", while c.jpeg below gives "jpeg".
        QTest::newRow("upper-case JPG") << "tmp/a.JPG" << 1 << "jpeg" << "jpg" << 40 << 30 << "up";
        // Orientation 6 is a quarter turn, so the stored 40 x 30 is answered as 30 x 40.
        // Orientations 2 and 3 below mirror or half turn the picture and keep 40 x 30.
        QTest::newRow("upright camera JPEG") << "tmp/b.jpg" << 6 << "jpeg" << "jpg" << 30 << 40
                                             << "right";
        QTest::newRow("mirrored JPEG") << "tmp/d.jpg" << 2 << "jpeg" << "jpg" << 40 << 30 << "up-mirrored";
        QTest::newRow("turned JPEG") << "store/c.jpeg" << 3 << "jpeg" << "jpeg" << 40 << 30
                                     << "down";
    }
    void imageInfoOfPackageFile()
    {
        QFETCH(QString, name);
        QFETCH(int, exif);
        QFETCH(QString, format);
        QFETCH(QString, type);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, orientation);
        const QString path = root() + QLatin1Char('/') + name;
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The sides differ on purpose of the check: with a square picture a missing swap of width
        // and height would go unnoticed.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, format.toLatin1()));
        // With 1 no EXIF block is written, so those rows also cover a file that names no
        // orientation. The PNG row has to stay at 1, since the helper splices a JPEG segment.
        if (exif != 1)
            bytes = withExifOrientation(bytes, exif);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so the API reads the whole file.
        file.close();
        const QString virtualPath = QStringLiteral("pzfile://") + name;
        m_stage.call(QStringLiteral("getImageInfo"), QStringLiteral("{\"src\":\"%1\"}").arg(virtualPath));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        const QJsonObject body{{QStringLiteral("errMsg"), QStringLiteral("getImageInfo:ok")},
                               {QStringLiteral("width"), width},
                               {QStringLiteral("height"), height},
                               {QStringLiteral("type"), type},
                               {QStringLiteral("orientation"), orientation},
                               {QStringLiteral("path"), virtualPath}};
        // The body is compared as a whole, so a missing or an extra key fails too. The path comes
        // back in its virtual form, as it was sent.
        QCOMPARE(m_stage.answers().first(), (QJsonObject{{QStringLiteral("tag"), QStringLiteral("success")}, {QStringLiteral("body"), body}}));
    }

    // A picture of the gateway: copied as PNG into "tmp" under its digest and the address's
    // extension, and answered for that copy. A query in the address stays out of the name.
    void imageInfoOfWebPicture_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "";
        QTest::newRow("with a query") << "?v=2";
    }
    void imageInfoOfWebPicture()
    {
        QFETCH(QString, suffix);
        // Both values are filled in by one arg() call, so a percent sign inside the address isn't
        // taken for a place marker.
        const QString address = QStringLiteral("%1/download/album_red.png%2").arg(m_stage.gateway().baseUrl(), suffix);
        m_stage.call(QStringLiteral("getImageInfo"), QStringLiteral("{\"src\":\"%1\"}").arg(address));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        const QJsonObject body = m_stage.answers().first().value(QStringLiteral("body")).toObject();
        QCOMPARE(m_stage.answers().first().value(QStringLiteral("tag")).toString(), QStringLiteral("success"));
        const QString path = body.value(QStringLiteral("path")).toString();
        // The pattern is anchored at both ends, so a name that kept "?v=2" would not match.
        QVERIFY2(QRegularExpression(QStringLiteral("^pzfile://tmp/[0-9a-f]{32}\\.png$")).match(path).hasMatch(), qPrintable(path));
        QFile copy(PZFileSystemUtil::realPath(path));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        const QByteArray bytes = copy.readAll();
        QCOMPARE(path.mid(13, 32), QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
        const QImage original(QNTestRunner::fixturesDir() + QStringLiteral("/gateway/files/album_red.png"));
        QCOMPARE(body.value(QStringLiteral("width")).toInt(), original.width());
        QCOMPARE(body.value(QStringLiteral("height")).toInt(), original.height());
        QCOMPARE(body.value(QStringLiteral("type")).toString(), QStringLiteral("png"));
    }

    void saveImage_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("body");
        QTest::newRow("saved") << false << R"({"errMsg":"saveImageToPhotosAlbum:ok"})";
        // A refusing album gives ":failed", which sets it apart from the ":fail file not found" of
        // a missing picture.
        QTest::newRow("album refuses") << true << R"({"errMsg":"saveImageToPhotosAlbum:failed"})";
    }
    void saveImage()
    {
        QFETCH(bool, refused);
        QFETCH(QString, body);
        // Has to be set before the call, as the write happens during it. init makes a new album
        // for each row, so the setting doesn't carry over.
        if (refused)
            m_album->failingWrites = {0};
        QVERIFY(m_stage.put(QStringLiteral("usr/pic.png"), png(QSize(8, 6))));
        m_stage.call(QStringLiteral("saveImageToPhotosAlbum"), QStringLiteral("{\"filePath\":\"pzfile://usr/pic.png\"}"));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(refused ? QStringLiteral("fail") : QStringLiteral("success"), body));
        QCOMPARE(m_album->written.size(), refused ? 0 : 1);
        if (!refused)
            QCOMPARE(m_album->written.first().size(), QSize(8, 6));
    }

    // A link planted in the mini program's folder that leads out of it reads as no file.
    // The viewer shows the mini program's own pictures by their virtual paths; a file of any
    // other place (a file URL, a link leading out of the area) becomes an empty page.
    void previewOwnFiles_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("shown");
        QTest::newRow("own picture") << "pzfile://usr/shot.png" << true;
        // OUTSIDE is a marker: the temporary folder doesn't exist yet when the rows are built, so
        // the test puts the real path in.
        QTest::newRow("file URL") << "file://OUTSIDE" << false;
        QTest::newRow("link leading out") << "pzfile://usr/out.png" << false;
    }
    void previewOwnFiles()
    {
        QFETCH(QString, entry);
        QFETCH(bool, shown);
        QTemporaryDir outside;
        const QString secretPath = outside.filePath(QStringLiteral("secret.png"));
        QFile secret(secretPath);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write(png(QSize(8, 6)));
        secret.close();
        QVERIFY(m_stage.put(QStringLiteral("usr/shot.png"), png(QSize(40, 30))));
        // QFile::link fails if the name is taken, and an earlier row leaves its link behind.
        // Removing it takes away the link, not its target. The result is ignored because at first
        // there is nothing to remove.
        QFile::remove(root() + QStringLiteral("/usr/out.png"));
        QVERIFY(QFile::link(secretPath, root() + QStringLiteral("/usr/out.png")));
        entry.replace(QStringLiteral("OUTSIDE"), secretPath);
        m_stage.call(QStringLiteral("previewImage"), QStringLiteral("{\"urls\":[\"%1\"]}").arg(entry));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        // The call succeeds in all three rows; a file from elsewhere shows only in what the viewer
        // displays.
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), QStringLiteral("{\"errMsg\":\"previewImage:ok\"}")));
        PZMediaPreviewController *viewer = nullptr;
        QTRY_VERIFY((viewer = preview()) && viewer->isVisible());
        // A refused entry keeps its place as an empty page, unlike a number in urls, which is
        // dropped from the list.
        QCOMPARE(viewer->photos().size(), 1);
        auto *cell = qobject_cast<PZPhotoPreviewCell *>(viewer->cellForItem(0));
        QVERIFY(cell);
        if (shown) {
            // The picture may load after the viewer appears, so this is polled.
            QTRY_VERIFY(cell->isLoaded());
            QCOMPARE(cell->findChild<QLabel *>(QStringLiteral("pzp_previewImage"))->pixmap().isNull(), false);
        } else {
            QCOMPARE(viewer->photos().first(), QString());
            // Gives a pending load one chance to finish. Polling for "not loaded" would pass at
            // once and prove little.
            QCoreApplication::processEvents();
            QVERIFY(!cell->isLoaded());
        }
        QN_TAP(viewer->backButton());
        QTRY_VERIFY(!preview());
    }

    void linkLeadingOutIsNoFile_data()
    {
        QTest::addColumn<QString>("api");
        // The parameter that carries the path differs: src for getImageInfo, filePath for the two
        // saving calls.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("body");
        QTest::newRow("getImageInfo") << "getImageInfo" << "src" << R"x({"errMsg":"getImageInfo:fail image not found (404)"})x";
        QTest::newRow("saveImage") << "saveImageToPhotosAlbum" << "filePath" << R"({"errMsg":"saveImageToPhotosAlbum:fail file not found"})";
        QTest::newRow("saveVideo") << "saveVideoToPhotosAlbum" << "filePath" << R"({"errMsg":"saveVideoToPhotosAlbum:fail file not found"})";
    }
    void linkLeadingOutIsNoFile()
    {
        QFETCH(QString, api);
        QFETCH(QString, key);
        QFETCH(QString, body);
        QTemporaryDir outside;
        const QString target = outside.filePath(QStringLiteral("secret.png"));
        QFile secret(target);
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write(png(QSize(4, 4)));
        secret.close();
        QDir().mkpath(root() + QStringLiteral("/usr"));
        QVERIFY(QFile::link(target, root() + QStringLiteral("/usr/link.png")));
        m_stage.call(api, QStringLiteral("{\"%1\":\"pzfile:/" "/usr/link.png\"}").arg(key));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), body));
        // The fail answer alone isn't enough: neither a picture nor a video may have reached the
        // album.
        QVERIFY(m_album->written.isEmpty());
        QVERIFY(m_album->writtenVideos.isEmpty());
    }

    void saveVideo()
    {
        // These bytes are no real movie, so the save passes the file on without looking at its
        // content.
        QVERIFY(m_stage.put(QStringLiteral("usr/clip.mp4"), "movie bytes"));
        m_stage.call(QStringLiteral("saveVideoToPhotosAlbum"), QStringLiteral("{\"filePath\":\"pzfile://usr/clip.mp4\"}"));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), R"({"errMsg":"saveVideoToPhotosAlbum:ok"})"));
        QCOMPARE(m_album->writtenVideos.size(), 1);
        QCOMPARE(QFileInfo(m_album->writtenVideos.first()).fileName(), QStringLiteral("clip.mp4"));
    }

    // A code the camera reads, answered once with its text, kind, charset and Base64 bytes.
    void scanCodeAnswers_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("kind"); // qr or ean13
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("scanType");
        QTest::addColumn<bool>("albumButton");
        // The last digit is a check digit, so a changed number needs a matching one: here 20 + 3 *
        // 23 = 89, and 1 fills it up to 90.
        QTest::newRow("EAN-13, camera only") << R"({"onlyFromCamera":true})" << "ean13" << "4006381333931" << "EAN_13" << false;
        // A leading 6 (Chinese goods) takes its own parity pattern in the left half.
        QTest::newRow("EAN-13, leading 6") << R"({"onlyFromCamera":true})" << "ean13" << "6901234567892" << "EAN_13" << false;
        // The Chinese characters take several bytes each in UTF-8, so this row catches rawData
        // built from any other encoding.
        QTest::newRow("QR code, default groups") << "{}" << "qr" << "收款码 https://shop.example/q" << "QR_CODE" << true;
        // Limiting the kinds to QR codes leaves the album button in place; onlyFromCamera is what
        // removes it.
        QTest::newRow("QR code, QR only") << R"({"scanType":["qrCode"]})" << "qr" << "abc" << "QR_CODE" << true;
    }
    void scanCodeAnswers()
    {
        QFETCH(QString, params);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, scanType);
        QFETCH(bool, albumButton);
        m_stage.call(QStringLiteral("scanCode"), params);
        QTRY_VERIFY(scanner() && scanner()->isVisible());
        // photosBtn() is null when the scanner has no album button.
        QCOMPARE(bool(scanner()->photosBtn()), albumButton);
        // The scanner can be visible before its camera runs, and a picture is fed only once it
        // does.
        QTRY_VERIFY(m_camera->running);
        const QImage picture = kind == QLatin1String("qr") ? PZPTestCodes::qrCode(text) : PZPTestCodes::ean13(text);
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, picture));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        // rawData is the Base64 of the text's UTF-8 bytes, so "abc" gives "YWJj".
        const QJsonObject body{{QStringLiteral("errMsg"), QStringLiteral("scanCode:ok")},
                               {QStringLiteral("result"), text},
                               {QStringLiteral("scanType"), scanType},
                               {QStringLiteral("charSet"), QStringLiteral("UTF-8")},
                               {QStringLiteral("rawData"), QString::fromLatin1(text.toUtf8().toBase64())}};
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("success"), QString::fromUtf8(QJsonDocument(body).toJson())));
        // Nobody taps here: the scanner closes by itself after the code. The count below shows
        // that this closing doesn't add a cancel.
        QTRY_VERIFY(!scanner());
        QCOMPARE(m_stage.answers().size(), 2);
    }

    // Leaving the scanner without a code answers one cancel, by its button or by the edge drag.
    void scanCodeCancel_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("back button") << true;
        QTest::newRow("edge drag") << false;
    }
    void scanCodeCancel()
    {
        QFETCH(bool, button);
        m_stage.call(QStringLiteral("scanCode"), "{}");
        QTRY_VERIFY(scanner() && scanner()->isVisible());
        // The tap or drag must not fall into the transition that is still bringing the scanner in.
        QTRY_VERIFY(!m_nav->isTransitionRunning());
        // The drag covers 300 of the window's 375 pixels, well over half, so that it counts as
        // leaving.
        if (button)
            QN_TAP(scanner()->backBtn());
        else
            QN_SWIPE(m_nav->edgeDragArea(), QPoint(300, 0));
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QCOMPARE(m_stage.answers(), PZPTestApiStage::answered(QStringLiteral("fail"), R"({"errMsg":"scanCode:fail cancel"})"));
        QTRY_VERIFY(!scanner());
        // Checked again once the scanner is gone, so a second cancel sent while it closes would
        // show.
        QCOMPARE(m_stage.answers().size(), 2);
    }
};

QN_TEST_MAIN(tst_PZPMediaApis)
#include "tst_PZPMediaApis.moc"
