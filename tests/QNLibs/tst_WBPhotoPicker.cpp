/*
 * Drives the photo picker without a camera or an album window: the tests hand made-up info maps to
 * the callback that takes a finished pick, and gather what comes out through finishPickingMedia.
 * Access is answered by two flags which init() wires into the capabilities, so a test sets them
 * before it chooses the picker kind. Orientation, asset loading, file reading and the colour tools
 * are called directly, with tiny images whose sizes and pixels can be checked by hand. Files go to
 * one temporary directory shared by the whole run.
 */
#include "QNTestMain.h"
#include <QTest>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "QNAlertView.h"
#include "QNCommonTool.h"
#include "WBImagePickerController.h"
#include "WBPhoto.h"
#include "WBPhotoPickerVC.h"

// The picker's preparation by kind and access, the delivery rules (video size limit, cancel),
// the upright redraw of camera pictures and the picker's colour tools.
class tst_WBPhotoPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void preparation_data();
    void preparation();
    void deliversPhotoUpright();
    void videoSizeLimit_data();
    void videoSizeLimit();
    void cancelCallsNothing();
    void albumFileInfo();
    void fixOrientation_data();
    void fixOrientation();
    void assetsOfNothing();
    void hexColor_data();
    void hexColor();
    void imageWithColor();

private:
    // Read by the capability lambdas at the moment of asking, so a change after init() counts at
    // once.
    bool m_camera = true;
    bool m_album = true;
    // Lives as long as the test object: a file written by one test is still there for the next,
    // hence the different file names.
    QTemporaryDir m_dir;
};

// Qt Test runs this before every data row, so a refusal set by one row does not reach the next.
void tst_WBPhotoPicker::init()
{
    m_camera = true;
    m_album = true;
    QNDeviceCapabilities caps;
    caps.camera = [this] { return m_camera; };
    caps.photoAlbum = [this] { return m_album; };
    QNCommonTool::setCapabilities(caps);
}

void tst_WBPhotoPicker::cleanup()
{
    QNCommonTool::resetCapabilities();
    // An alert left over from a refused video would make lastPresented() non-null in a later row
    // and spoil its check that no alert precedes the callback.
    if (QNAlertController *alert = QNAlertView::lastPresented())
        alert->deleteLater();
}

void tst_WBPhotoPicker::preparation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("camera");
    QTest::addColumn<bool>("album");
    // 0 when access is granted, 1 when the camera is refused, 2 when the album is.
    QTest::addColumn<int>("unavailable");
    QTest::addColumn<bool>("built");
    // 1 for the camera, 0 for the album. Rows that build nothing carry fillers here and in
    // "media", since preparation() returns before comparing them.
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("media");

    const QString image = WBPickerInfo::kImageType;
    const QString movie = WBPickerInfo::kMovieType;
    QTest::newRow("camera photo") << 0 << true << true << 0 << true << 1 << image;
    QTest::newRow("album photo") << 1 << true << true << 0 << true << 0 << image;
    QTest::newRow("album access only builds nothing") << 2 << true << true << 0 << false << 0 << QString();
    QTest::newRow("camera video") << 3 << true << true << 0 << true << 1 << movie;
    QTest::newRow("album video") << 4 << true << true << 0 << true << 0 << movie;
    // The refused rows deny just the access their kind needs and grant the other, so the reported
    // number shows which one was asked for.
    QTest::newRow("camera refused") << 0 << false << true << 1 << false << 0 << QString();
    QTest::newRow("camera video refused") << 3 << false << true << 1 << false << 0 << QString();
    QTest::newRow("album refused") << 1 << true << false << 2 << false << 0 << QString();
    QTest::newRow("album access refused") << 2 << true << false << 2 << false << 0 << QString();
    QTest::newRow("unknown kind builds nothing") << 9 << true << true << 0 << false << 0 << QString();
}

void tst_WBPhotoPicker::preparation()
{
    QFETCH(int, type);
    QFETCH(bool, camera);
    QFETCH(bool, album);
    QFETCH(int, unavailable);
    QFETCH(bool, built);
    QFETCH(int, source);
    QFETCH(QString, media);
    // Both flags must be set before the kind is, because setting the kind is what asks for access
    // and builds the controller.
    m_camera = camera;
    m_album = album;
    WBPhotoPickerVC vc;
    vc.setPickerVCManagerType(type);
    QCOMPARE(vc.unavailableType(), unavailable);
    QCOMPARE(vc.imagePickerController() != nullptr, built);
    // Without a controller the pointer is null, and the checks below would dereference it.
    if (!built)
        return;
    QCOMPARE(int(vc.imagePickerController()->sourceType), source);
    QCOMPARE(vc.imagePickerController()->mediaTypes, QStringList{media});
    QVERIFY(!vc.imagePickerController()->allowsEditing);
    // The limit of 60 belongs to the movie kinds; a photo picker keeps 0.
    QCOMPARE(vc.imagePickerController()->videoMaximumDuration, media == WBPickerInfo::kMovieType ? 60.0 : 0.0);
}

void tst_WBPhotoPicker::deliversPhotoUpright()
{
    WBPhotoPickerVC vc;
    vc.setPickerVCManagerType(WBPhotoPickerVC::CameraPhoto);
    // The outer list counts the calls, the inner one the photos of a call, so an empty delivery
    // can be told from no delivery.
    QList<QList<WBPhoto>> results;
    vc.finishPickingMedia = [&results](const QList<WBPhoto> &photos) { results << photos; };
    // A portrait shot: stored landscape, to be turned clockwise.
    QImage stored(4, 2, QImage::Format_RGB32);
    stored.fill(Qt::white);
    // A clockwise turn takes (x, y) to (height - 1 - y, x): in this 4 × 2 picture the red pixel
    // goes from (0, 0) to (1, 0), and the size becomes 2 × 4.
    stored.setPixel(0, 0, qRgb(255, 0, 0));
    vc.imagePickerController(vc.imagePickerController(),
                             {{WBPickerInfo::kMediaType, WBPickerInfo::kImageType},
                              {WBPickerInfo::kOriginalImage, stored},
                              {WBPickerInfo::kImageOrientation, int(WBImageOrientation::Right)},
                              {WBPickerInfo::kReferenceURL, QStringLiteral("file:///a.jpg")}});
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().size(), 1);
    const WBPhoto photo = results.first().first();
    QCOMPARE(photo.originalImage.size(), QSize(2, 4));
    QCOMPARE(photo.originalImage.pixel(1, 0), qRgb(255, 0, 0));
    QCOMPARE(photo.referenceURL, QStringLiteral("file:///a.jpg"));
    QVERIFY(vc.imagePickerController()->isHidden());
}

void tst_WBPhotoPicker::videoSizeLimit_data()
{
    // The limit is inclusive: 5 × 1024 × 1024 = 5242880 bytes pass, 5242881 do not.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("delivered");
    QTest::newRow("exactly 5 MiB accepted") << qint64(5242880) << 1;
    QTest::newRow("one byte more refused") << qint64(5242881) << 0;
}

void tst_WBPhotoPicker::videoSizeLimit()
{
    QFETCH(qint64, bytes);
    QFETCH(int, delivered);
    const QString path = m_dir.filePath(QStringLiteral("clip.mp4"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Sets the length without writing any video data; the size alone decides the outcome here.
    QVERIFY(file.resize(bytes));
    file.close();

    WBPhotoPickerVC vc;
    vc.setPickerVCManagerType(WBPhotoPickerVC::AlbumVideo);
    QList<QList<WBPhoto>> results;
    bool alertBeforeCallback = false;
    vc.finishPickingMedia = [&](const QList<WBPhoto> &photos) {
        // Sampled inside the callback, as a check made afterwards could not tell which came first.
        alertBeforeCallback = QNAlertView::lastPresented() != nullptr;
        results << photos;
    };
    vc.imagePickerController(vc.imagePickerController(), {{WBPickerInfo::kMediaType, WBPickerInfo::kMovieType},
                                                          {WBPickerInfo::kMediaURL, QUrl::fromLocalFile(path)}});
    // A refused video still calls back once, with an empty list, unlike a cancel, which makes no
    // call.
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().size(), delivered);
    QVERIFY(!alertBeforeCallback);
    if (delivered) {
        QCOMPARE(results.first().first().videoUrl, QUrl::fromLocalFile(path));
        return;
    }
    // The alert comes after the callback, so the test waits for it with the event loop running.
    QTRY_VERIFY(QNAlertView::lastPresented() != nullptr);
    QCOMPARE(QNAlertView::lastPresented()->message(), QStringLiteral("抱歉，视频过大，请选择其他视频"));
    QVERIFY(QNAlertView::lastPresented()->buttonWithTitle(QStringLiteral("确定")));
}

void tst_WBPhotoPicker::cancelCallsNothing()
{
    WBPhotoPickerVC vc;
    vc.setPickerVCManagerType(WBPhotoPickerVC::AlbumPhoto);
    int calls = 0;
    vc.finishPickingMedia = [&calls](const QList<WBPhoto> &) { ++calls; };
    vc.presentFrom(nullptr); // no page: nothing happens
    vc.imagePickerController()->cancel();
    QCOMPARE(calls, 0);
    QVERIFY(vc.imagePickerController()->isHidden());
}

void tst_WBPhotoPicker::albumFileInfo()
{
    WBImagePickerController picker;
    // The picker is used on its own here, so the test sets the media types that a kind would
    // otherwise bring.
    picker.mediaTypes = {WBPickerInfo::kImageType};
    const QString png = m_dir.filePath(QStringLiteral("p.png"));
    QImage(3, 5, QImage::Format_RGB32).save(png);
    const QVariantMap info = picker.infoForFile(png);
    QCOMPARE(info.value(WBPickerInfo::kMediaType).toString(), WBPickerInfo::kImageType);
    QCOMPARE(info.value(WBPickerInfo::kOriginalImage).value<QImage>().size(), QSize(3, 5));

    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile f(text);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    QVERIFY(picker.infoForFile(text).isEmpty());
    // A broken file named like a picture is refused, not delivered empty.
    QFile::copy(text, m_dir.filePath(QStringLiteral("broken.png")));
    QVERIFY(picker.infoForFile(m_dir.filePath(QStringLiteral("broken.png"))).isEmpty());
}

void tst_WBPhotoPicker::fixOrientation_data()
{
    // A 3 × 2 picture with a red top-left pixel; where the red pixel lands and the size.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("red");
    QTest::newRow("up") << 0 << QSize(3, 2) << QPoint(0, 0);
    QTest::newRow("down") << 1 << QSize(3, 2) << QPoint(2, 1);
    // Left and right, mirrored or not, swap width and height. A counter-clockwise turn takes (x,
    // y) to (y, width - 1 - x), so (0, 0) lands on (0, 2).
    QTest::newRow("left") << 2 << QSize(2, 3) << QPoint(0, 2);
    QTest::newRow("right") << 3 << QSize(2, 3) << QPoint(1, 0);
    QTest::newRow("up mirrored") << 4 << QSize(3, 2) << QPoint(2, 0);
    QTest::newRow("down mirrored") << 5 << QSize(3, 2) << QPoint(0, 1);
    QTest::newRow("left mirrored") << 6 << QSize(2, 3) << QPoint(0, 0);
    // Both axes are swapped and reversed: (0, 0) goes to (2 - 1, 3 - 1) = (1, 2).
    QTest::newRow("right mirrored") << 7 << QSize(2, 3) << QPoint(1, 2);
}

void tst_WBPhotoPicker::fixOrientation()
{
    QFETCH(int, orientation);
    QFETCH(QSize, size);
    QFETCH(QPoint, red);
    // With unequal sides and one marked corner, the eight rows have eight different pairs of size
    // and red position, so no orientation can pass for another.
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage upright = WBPhoto::fixOrientation(image, WBImageOrientation(orientation));
    QCOMPARE(upright.size(), size);
    QCOMPARE(upright.pixel(red), qRgb(255, 0, 0));
}

void tst_WBPhotoPicker::assetsOfNothing()
{
    // No assets give no value at all, rather than an empty list.
    QVERIFY(!WBPhoto::photosWithAssets({}).has_value());
    const QString png = m_dir.filePath(QStringLiteral("a.png"));
    QImage(10, 10, QImage::Format_RGB32).save(png);
    const auto photos = WBPhoto::photosWithAssets({png, m_dir.filePath(QStringLiteral("missing.png"))});
    QVERIFY(photos.has_value());
    // A file that cannot be loaded keeps its place with a null image, so results stay in step with
    // the paths given.
    QCOMPARE(photos->size(), 2);
    QVERIFY(!photos->at(0).editedImage.isNull());
    QVERIFY(photos->at(1).editedImage.isNull());
}

void tst_WBPhotoPicker::hexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");
    // Each short digit is doubled, f to FF, and the leading # is optional, as the next row shows.
    QTest::newRow("#fff opaque white") << "#fff" << QColor(255, 255, 255, 255);
    QTest::newRow("link blue") << "2589FF" << QColor(0x25, 0x89, 0xFF, 255);
    // The order is red, green, blue, alpha; QColor's own eight-digit names put alpha first and
    // would read 11 as the alpha.
    QTest::newRow("8 digits carry alpha last") << "11223344" << QColor(0x11, 0x22, 0x33, 0x44);
    QTest::newRow("title grey") << "8A8A8F" << QColor(0x8A, 0x8A, 0x8F, 255);
}

void tst_WBPhotoPicker::hexColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor c = WBImagePickerController::colorWithHexString(text);
    QCOMPARE(c.rgba(), expected.rgba());
}

void tst_WBPhotoPicker::imageWithColor()
{
    // An invalid colour or a side of zero gives a null image, which callers can test for.
    QVERIFY(WBImagePickerController::imageWithColor(QColor(), QSizeF(1, 1)).isNull());
    QVERIFY(WBImagePickerController::imageWithColor(Qt::white, QSizeF(0, 1)).isNull());
    const QImage image = WBImagePickerController::imageWithColor(Qt::white, QSizeF(1, 1));
    QCOMPARE(image.size(), QSize(1, 1));
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
}

QN_TEST_MAIN(tst_WBPhotoPicker)
#include "tst_WBPhotoPicker.moc"
