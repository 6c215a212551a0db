// One image choice of the create page as the merchant makes it: a photo taken is saved to the
// album while the page shows it is busy, then cropped to the square on the crop page (one
// picture, the cropped one, comes back; a failed save or a cancelled crop brings none); the album
// reached through the sheet gives square pictures too (one through the crop page, several cropped
// alike), at most the count the uploader allows.

#include "QNTestMain.h"
#include "ECGSGoodsImagesChooser.h"
#include "ECGSGoodsImagesUploader.h"
#include "ECGSSquareCropController.h"
#include "PZAlbumChooser.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLoadingView.h"
#include "PhotoAlbum.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNLog.h"
#include "QNPageHarness.h"
#include "QNSVP.h"
#include "QNTestInput.h"
#include "QNTestToast.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A picture whose centre square is green, with a red band left and a blue band right (or above
// and below when it is tall), so a square cropped anywhere else shows another colour.
QImage chooserPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    QPainter painter(&image);
    const int side = qMin(size.width(), size.height());
    if (size.width() > size.height()) {
        const int band = (size.width() - side) / 2;
        painter.fillRect(0, 0, band, size.height(), Qt::red);
        painter.fillRect(size.width() - band, 0, band, size.height(), Qt::blue);
    } else if (size.height() > size.width()) {
        const int band = (size.height() - side) / 2;
        painter.fillRect(0, 0, size.width(), band, Qt::red);
        painter.fillRect(0, size.height() - band, size.width(), band, Qt::blue);
    }
    return image;
}

// Square and green at its four corners: the centre square of a picture of chooserPicture.
bool chooserIsCentreSquare(const QImage &image, int side)
{
    if (image.size() != QSize(side, side))
        return false;
    const QColor green(Qt::green);
    for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
        if (image.pixelColor(corner) != green)
            return false;
    }
    return true;
}
} // namespace

class tst_ECGSGoodsImagesChooser : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_pictures;
    QNPageHarness m_stage;
    platform::MemoryPhotoAlbum *m_album = nullptr;
    QList<QList<QImage>> m_answers;

    QWidget *stagePage()
    {
        auto *page = new QWidget;
        page->resize(375, 700);
        return m_stage.push(page);
    }

    std::unique_ptr<ECGSGoodsImagesUploader> uploaderFor(QWidget *page, quint64 count = 6)
    {
        auto uploader = std::make_unique<ECGSGoodsImagesUploader>();
        uploader->fromController = page;
        uploader->maxImgsCount = count;
        return uploader;
    }

    ECGSGoodsImagesUploader::PhotoBlock recorder()
    {
        return [this](const QList<QImage> &images) { m_answers << images; };
    }

    // The sheet's "从相册选取", and the chooser once every thumbnail is decided.
    PZAlbumChooser *openAlbum(ECGSGoodsImagesUploader &uploader)
    {
        uploader.chooseCameraOrPhotoWithCompletion(recorder());
        QNAlertController *sheet = QNAlertView::lastPresented();
        if (!sheet || !sheet->buttonWithTitle(QStringLiteral("从相册选取"))) {
            QTest::qFail("the choice sheet did not come up", __FILE__, __LINE__);
            return nullptr;
        }
        if (!sheet->buttonWithTitle(QStringLiteral("拍照"))) {
            QTest::qFail("the choice sheet offers no camera", __FILE__, __LINE__);
            return nullptr;
        }
        if (!QNTestInput::tap(sheet->buttonWithTitle(QStringLiteral("从相册选取"))))
            return nullptr;
        PZAlbumChooser *chooser = nullptr;
        if (!QNTestRunner::waitFor([&] { return (chooser = PZAlbumChooser::presented()) != nullptr; })
            || !QNTestInput::settle(chooser))
            return nullptr;
        const bool decided = QNTestRunner::waitFor([chooser] {
            for (PZAlbumCell *cell : chooser->cells()) {
                if (cell->state() == PZAlbumCell::State::loading)
                    return false;
            }
            return !chooser->cells().isEmpty();
        });
        return decided ? chooser : nullptr;
    }

    static PZAlbumCell *cellNamed(PZAlbumChooser *chooser, const QString &name)
    {
        for (PZAlbumCell *cell : chooser->cells()) {
            if (QFileInfo(cell->asset().filePath).fileName() == name)
                return cell;
        }
        return nullptr;
    }

    static ECGSSquareCropController *cropPage()
    {
        ECGSSquareCropController *page = nullptr;
        if (!QNTestRunner::waitFor([&] { return (page = ECGSSquareCropController::presented()) != nullptr; })
            || !QNTestInput::settle(page->doneButton()))
            return nullptr;
        return page;
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_dir.isValid() && m_pictures.isValid());
        QVERIFY(m_stage.start(m_dir));
        const QDir folder(m_pictures.path());
        QVERIFY(chooserPicture(QSize(60, 40)).save(folder.filePath("wide.png")));
        QVERIFY(chooserPicture(QSize(30, 50)).save(folder.filePath("tall.png")));
        QVERIFY(chooserPicture(QSize(24, 24)).save(folder.filePath("square.png")));
        QVERIFY(chooserPicture(QSize(80, 20)).save(folder.filePath("strip.png")));
        ECGSGoodsImagesChooser::install();
    }

    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        m_stage.finish();
    }

    void init()
    {
        QVERIFY(m_stage.reset());
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_pictures.path();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_answers.clear();
        QNSVP::dismissAll();
        QNTestToast::clearAll();
    }

    void cleanup()
    {
        if (ECGSSquareCropController *crop = ECGSSquareCropController::presented())
            crop->close();
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented()) {
            if (chooser->isVisible())
                QVERIFY(QNTestInput::tap(chooser->cancelButton()));
        }
        QTRY_VERIFY(!PZAlbumChooser::presented());
        QTRY_VERIFY(!ECGSSquareCropController::presented());
    }

    // The photo the camera took: saved whole to the album while the page is busy, then the crop
    // page; confirming it brings back the square alone.
    void photoIsSavedThenCropped()
    {
        QWidget *page = stagePage();
        auto uploader = uploaderFor(page);
        uploader->photoBlock = recorder();
        // The album keeps the photo until the test lets it, so the busy page can be seen.
        QSemaphore letWrite;
        m_album->beforeWrite = [&letWrite](int) { letWrite.tryAcquire(1, QNTestRunner::kPatienceMs); };
        const QImage photo = chooserPicture(QSize(60, 40));
        ECGSGoodsImagesChooser::didTakePhoto(uploader.get(), photo);

        QTRY_VERIFY(PZLoadingView::loadingViewOf(page) && PZLoadingView::loadingViewOf(page)->isVisible());
        QVERIFY(!ECGSSquareCropController::presented());
        letWrite.release();

        ECGSSquareCropController *crop = cropPage();
        QVERIFY(crop);
        QTRY_VERIFY(!PZLoadingView::loadingViewOf(page));
        QCOMPARE(m_album->written.size(), 1);
        QCOMPARE(m_album->written.first(), photo);
        // The square frame across the width, centred on the screen.
        QCOMPARE(crop->cropFrame().width(), crop->width());
        QCOMPARE(crop->cropFrame().height(), crop->width());
        QCOMPARE(crop->cropFrame().y(), (crop->height() - crop->width()) / 2);
        QVERIFY(m_answers.isEmpty());
        QN_TAP(crop->doneButton());
        QTRY_COMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers.first().size(), 1);
        QVERIFY(chooserIsCentreSquare(m_answers.first().first(), 40));
        QTRY_VERIFY(!ECGSSquareCropController::presented());
    }

    // A photo the album refused is dropped: the page is no longer busy, no crop page, nothing
    // comes back, the log says why. A cancelled crop brings nothing back either.
    void failedSaveOrCancelledCropBringsNothing()
    {
        QWidget *page = stagePage();
        auto uploader = uploaderFor(page);
        uploader->photoBlock = recorder();
        m_album->failingWrites = {0};
        QStringList log;
        QNLogging::setSink([&log](const QString &line) { log << line; });
        ECGSGoodsImagesChooser::didTakePhoto(uploader.get(), chooserPicture(QSize(60, 40)));
        QTRY_VERIFY(log.join('\n').contains(QStringLiteral("图片保存失败")));
        QNLogging::setSink(nullptr);
        QTRY_VERIFY(!PZLoadingView::loadingViewOf(page));
        QVERIFY(!ECGSSquareCropController::presented());
        QVERIFY(m_answers.isEmpty());

        ECGSGoodsImagesChooser::didTakePhoto(uploader.get(), chooserPicture(QSize(60, 40)));
        ECGSSquareCropController *crop = cropPage();
        QVERIFY(crop);
        QN_TAP(crop->cancelButton());
        QTRY_VERIFY(!ECGSSquareCropController::presented());
        QVERIFY(m_answers.isEmpty());
    }

    // One picture chosen in the album goes through the crop page as a photo does.
    void onePictureFromTheAlbumIsCropped_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("side");
        QTest::newRow("wide") << "wide.png" << 40;
        QTest::newRow("tall") << "tall.png" << 30;
        QTest::newRow("square") << "square.png" << 24;
    }
    void onePictureFromTheAlbumIsCropped()
    {
        QFETCH(QString, file);
        QFETCH(int, side);
        auto uploader = uploaderFor(stagePage());
        PZAlbumChooser *chooser = openAlbum(*uploader);
        QVERIFY(chooser);
        PZAlbumCell *cell = cellNamed(chooser, file);
        QVERIFY(cell);
        QN_TAP(cell);
        QN_TAP(chooser->doneButton());
        ECGSSquareCropController *crop = cropPage();
        QVERIFY(crop);
        QVERIFY(m_answers.isEmpty());
        QN_TAP(crop->doneButton());
        QTRY_COMPARE(m_answers.size(), 1);
        QCOMPARE(m_answers.first().size(), 1);
        QVERIFY(chooserIsCentreSquare(m_answers.first().first(), side));
    }

    // Several pictures come back at once, each cropped to its centre square, in the order
    // chosen; no more than the uploader allows can be chosen.
    void severalPicturesFromTheAlbumAreCropped()
    {
        auto uploader = uploaderFor(stagePage(), 3);
        PZAlbumChooser *chooser = openAlbum(*uploader);
        QVERIFY(chooser);
        const QStringList order{"tall.png", "wide.png", "strip.png", "square.png"};
        for (const QString &name : order) {
            PZAlbumCell *cell = cellNamed(chooser, name);
            QVERIFY(cell);
            QN_TAP(cell);
        }
        QCOMPARE(cellNamed(chooser, "square.png")->selectionNumber(), 0);
        QN_TAP(chooser->doneButton());
        QTRY_COMPARE(m_answers.size(), 1);
        QVERIFY(!ECGSSquareCropController::presented());
        const QList<QImage> pictures = m_answers.first();
        QCOMPARE(pictures.size(), 3);
        QVERIFY(chooserIsCentreSquare(pictures.at(0), 30));
        QVERIFY(chooserIsCentreSquare(pictures.at(1), 40));
        QVERIFY(chooserIsCentreSquare(pictures.at(2), 20));
    }
};

QN_TEST_MAIN(tst_ECGSGoodsImagesChooser)
#include "tst_ECGSGoodsImagesChooser.moc"
