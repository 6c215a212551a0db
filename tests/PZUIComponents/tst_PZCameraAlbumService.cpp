// The camera and album service: which items the album chooser offers for each media type,
// choosing through taps with the count limit, refusing unreadable pictures and files from
// outside the album's folder, the shared chooser settings, saving, and reading items back.
// The album is the memory double pointed at a temporary folder.

#include "QNTestMain.h"
#include "QNTestEvents.h"
#include "PZAlbumChooser.h"
#include "PZAlertController.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZCameraAlbumService.h"
#include "PZToastPresenter.h"
#include "PhotoAlbum.h"
#include "QNTestInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {
// Holds what the completion from recorder() last delivered; init() resets it before a test.
// original starts as true so that a check for false can only pass if the completion really wrote
// that value.
struct AlbumPick
{
    QList<QImage> images;
    QList<PZAsset> assets;
    bool original = true;
    bool onGuiThread = false;
    int calls = 0;
};

QStringList albumNames(const QList<PZAlbumCell *> &cells)
{
    QStringList names;
    for (PZAlbumCell *cell : cells)
        names.append(QFileInfo(cell->asset().filePath).fileName());
    names.sort();
    return names;
}

// Compares the base name only and returns the first match, so test files need distinct names even
// across subfolders. The result is null when no cell has that name.
PZAlbumCell *albumCellNamed(PZAlbumChooser *chooser, const QString &name)
{
    for (PZAlbumCell *cell : chooser->cells())
        if (QFileInfo(cell->asset().filePath).fileName() == name)
            return cell;
    return nullptr;
}
} // namespace

// The window and both folders are built once and shared by the tests, while the album double, the
// count limit, the recorded pick and the toast list are renewed in init(). A test that adds a file
// to the folder has to remove it again.
class tst_PZCameraAlbumService : public QObject
{
    Q_OBJECT
    std::unique_ptr<QWidget> m_window;
    QTemporaryDir m_folder;
    QTemporaryDir m_outside;
    // Non-owning: the album itself is handed to platform::PhotoAlbum in init(), which also points
    // this at the new one before the next test.
    platform::MemoryPhotoAlbum *m_album = nullptr;
    AlbumPick m_pick;

    // Builds the completion the album tests pass in. It overwrites the previous lists but adds to
    // calls, so calls being 1 shows that there was exactly one report, and the thread is noted at
    // the moment of delivery.
    PZCameraAlbumService::AlbumCompletion recorder()
    {
        return [this](const QList<QImage> &images, const QList<PZAsset> &assets, bool original) {
            m_pick.images = images;
            m_pick.assets = assets;
            m_pick.original = original;
            m_pick.onGuiThread = QThread::currentThread() == qApp->thread();
            ++m_pick.calls;
        };
    }

    // Opens the chooser and waits until it can be tapped. Failure comes back as null, because
    // QVERIFY can't be used in a function that returns a value; callers check the pointer before
    // going on.
    PZAlbumChooser *openChooser(PZMediaType type)
    {
        PZCameraAlbumService::openAlbumWithSender(m_window.get(), type, recorder());
        PZAlbumChooser *chooser = PZAlbumChooser::presented();
        if (!chooser || !QNTestInput::settle(chooser))
            return nullptr;
        // Every thumbnail decided (drawn or marked unreadable).
        const bool decided = QNTestRunner::waitFor([chooser] {
            // One cell still loading keeps the wait going. Without it a test could read a state
            // that has not been decided yet, such as the broken state in corruptPictureRefused. A
            // chooser with no cells counts as decided at once.
            for (PZAlbumCell *cell : chooser->cells())
                if (cell->state() == PZAlbumCell::State::loading)
                    return false;
            return true;
        });
        return decided ? chooser : nullptr;
    }

    // QImage::save picks the format from the file suffix, so the same helper writes PNG and JPEG.
    // A failing QVERIFY here marks the test as failed but returns only from this helper; the
    // caller carries on.
    static void writePicture(const QString &path, const QSize &size, Qt::GlobalColor color)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(path));
    }

    static void writeBytes(const QString &path, const QByteArray &bytes)
    {
        // Opening with WriteOnly truncates an existing file, which lets pictureDamagedAfterListing
        // replace a good picture completely. The bytes are flushed when file is closed at the end
        // of the scope.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        // Untouched, the service saves to the album and lets nine items be chosen.
        QCOMPARE(PZCameraAlbumService::service().maxSelectedCount(), 9);
        QVERIFY(PZCameraAlbumService::service().isSaveToAlbum());
        QVERIFY(m_folder.isValid() && m_outside.isValid());
        const QDir dir(m_folder.path());
        // The pictures differ in size so that a returned image can be traced to its file by
        // dimensions alone: red is 40x30, green 20x20 and blue 64x48.
        writePicture(dir.filePath("red.png"), QSize(40, 30), Qt::red);
        writePicture(dir.filePath("green.png"), QSize(20, 20), Qt::green);
        // A picture one level down; the expected lists contain blue.jpg, so the listing has to
        // descend into subfolders.
        QVERIFY(dir.mkpath("trip"));
        writePicture(dir.filePath("trip/blue.jpg"), QSize(64, 48), Qt::blue);
        // The space after the last escape matters: a hex escape takes in every hex digit that
        // follows it. The chooser still lists this file and marks it as broken once its thumbnail
        // has been tried.
        writeBytes(dir.filePath("broken.jpg"), QByteArrayLiteral("\xFF\xD8\xFF\xE0 this is not a picture"));
        // Just 64 zero bytes, with no playable video in them, yet the tests expect the file to be
        // listed, chosen and saved as a video.
        writeBytes(dir.filePath("clip.mp4"), QByteArray(64, '\0'));
        // Appears in none of the expected lists, not even the one for all media types.
        writeBytes(dir.filePath("notes.txt"), "text");
        // A link whose target lies outside the album's folder is never offered.
        writePicture(QDir(m_outside.path()).filePath("secret.png"), QSize(10, 10), Qt::black);
        // The exact list comparison in offersByMediaType is what proves this: neither link.png nor
        // secret.png is among the expected names.
        QVERIFY(QFile::link(QDir(m_outside.path()).filePath("secret.png"), dir.filePath("link.png")));

        m_window = std::make_unique<QWidget>();
        m_window->resize(375, 812);
        m_window->show();
        m_window->activateWindow();
        // The taps in the tests need a window that is really on screen, so the run does not start
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        m_window.reset();
    }

    void init()
    {
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_folder.path();
        // Taken before the move, since album is null afterwards. saving() uses it to set up
        // failing writes and to count what was stored.
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        PZCameraAlbumService::service().setMaxSelectedCount(9);
        // Starting from an empty pick and an empty message list lets tests compare absolute
        // values, such as one call or exactly one toast.
        m_pick = {};
        PZToastPresenter::clearRecentMessages();
    }

    // Also runs after a test that failed halfway, so it can't assume which surface is open. The
    // chooser goes first, then the camera panel, then any sheets, and each step waits for the
    // surface to be gone before the next begins.
    void cleanup()
    {
        // A chooser may still be registered as presented while it is already hidden. Then there is
        // nothing to tap and only the wait below applies.
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            if (chooser->isVisible())
                QVERIFY(QNTestInput::tap(chooser->cancelButton()));
        QTRY_VERIFY(!PZAlbumChooser::presented());
        if (PZCameraPanel *panel = PZCameraPanel::presented())
            if (panel->isVisible())
                QVERIFY(QNTestInput::tap(panel->cancelButton()));
        QTRY_VERIFY(!PZCameraPanel::presented());
        // A case that ended early may leave its sheet up (or still sliding in): the next one
        // starts without it.
        QNTestEvents::settle();
        for (PZAlertController *sheet : PZAlertController::presentedSheets())
            sheet->dismissSheetView();
        QTRY_VERIFY(PZAlertController::presentedSheets().isEmpty());
    }

    void offersByMediaType_data()
    {
        QTest::addColumn<int>("mediaType");
        QTest::addColumn<QStringList>("expected");
        // The numbers are cast straight to PZMediaType: 0 offers everything, 1 pictures, 2 videos.
        // broken.jpg belongs in the first two rows because an unreadable picture is offered and
        // refused only when tapped.
        QTest::newRow("all") << 0 << QStringList{"blue.jpg", "broken.jpg", "clip.mp4", "green.png", "red.png"};
        QTest::newRow("image") << 1 << QStringList{"blue.jpg", "broken.jpg", "green.png", "red.png"};
        QTest::newRow("video") << 2 << QStringList{"clip.mp4"};
    }
    void offersByMediaType()
    {
        QFETCH(int, mediaType);
        QFETCH(QStringList, expected);
        PZAlbumChooser *chooser = openChooser(PZMediaType(mediaType));
        QVERIFY(chooser);
        QCOMPARE(albumNames(chooser->cells()), expected);
        for (PZAlbumCell *cell : chooser->cells())
            QN_REACHABLE(cell);
    }

    // Two pictures chosen by tapping come back in the order chosen, on the GUI thread.
    void pickThroughTaps()
    {
        PZAlbumChooser *chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        QVERIFY(!chooser->doneButton()->isEnabled());
        PZAlbumCell *red = albumCellNamed(chooser, "red.png");
        PZAlbumCell *blue = albumCellNamed(chooser, "blue.jpg");
        QVERIFY(red && blue);
        // Blue is tapped before red, against the order in which the files were written, so the
        // numbers 1 and 2 can only come from the order of the taps.
        QN_TAP(blue);
        QN_TAP(red);
        QCOMPARE(blue->selectionNumber(), 1);
        QCOMPARE(red->selectionNumber(), 2);
        QCOMPARE(chooser->doneButton()->title(), QStringLiteral("完成(2)"));
        // A second tap takes a choice back.
        QN_TAP(blue);
        // Red moves up from 2 to 1 when blue is taken back. Tapping blue again puts it at the end,
        // so the order reported below is red, then blue.
        QCOMPARE(red->selectionNumber(), 1);
        QN_TAP(blue);
        QN_TAP(chooser->doneButton());
        // The completion arrives through the event loop, hence the wait. The sizes that follow
        // identify the pictures: 40x30 is red and 64x48 is blue.
        QTRY_COMPARE(m_pick.calls, 1);
        QVERIFY(m_pick.onGuiThread);
        QCOMPARE(m_pick.images.size(), 2);
        QCOMPARE(m_pick.images.at(0).size(), QSize(40, 30));
        QCOMPARE(m_pick.images.at(1).size(), QSize(64, 48));
        QCOMPARE(QFileInfo(m_pick.assets.at(0).filePath).fileName(), QStringLiteral("red.png"));
        QCOMPARE(QFileInfo(m_pick.assets.at(1).filePath).fileName(), QStringLiteral("blue.jpg"));
        // Meaningful because the recorder's value starts as true.
        QVERIFY(!m_pick.original);
        QTRY_VERIFY(!PZAlbumChooser::presented());
    }

    // chosen is the smaller of limit and taps, and refused is true when taps exceeds limit: with
    // limit 2 and three taps, two stay chosen and the third is refused. Taps can't go above 3, the
    // length of the order list in countLimit.
    void countLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("refused");
        QTest::newRow("limit 1, two taps") << 1 << 2 << 1 << true;
        QTest::newRow("limit 2, three taps") << 2 << 3 << 2 << true;
        QTest::newRow("default 9, three taps") << 9 << 3 << 3 << false;
    }
    void countLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, taps);
        QFETCH(int, chosen);
        QFETCH(bool, refused);
        // Must come before the chooser opens, because the limit is copied into the shared
        // configuration at that point.
        PZCameraAlbumService::service().setMaxSelectedCount(limit);
        PZAlbumChooser *chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        QCOMPARE(PZPickerConfiguration::shared().maxSelectCount, limit);
        // Only readable pictures are used here. broken.jpg would bring up a toast of its own and
        // blur the check on the limit message.
        const QStringList order{"red.png", "green.png", "blue.jpg"};
        for (int i = 0; i < taps; ++i)
            QN_TAP(albumCellNamed(chooser, order.at(i)));
        QCOMPARE(int(chooser->chosen().size()), chosen);
        QCOMPARE(PZToastPresenter::recentMessages().isEmpty(), !refused);
        // The message has to name the limit, so for limit 2 it must contain "2".
        if (refused)
            QVERIFY(PZToastPresenter::recentMessages().last().contains(QString::number(limit)));
    }

    // A change made while the chooser is open waits for the next opening.
    void limitChangeReachesOnlyTheNextOpening()
    {
        PZCameraAlbumService::service().setMaxSelectedCount(1);
        PZAlbumChooser *chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        PZCameraAlbumService::service().setMaxSelectedCount(3);
        QN_TAP(albumCellNamed(chooser, "red.png"));
        QN_TAP(albumCellNamed(chooser, "green.png"));
        // Two taps leave one picture chosen although the service already says 3, as this chooser
        // keeps the limit of 1 it was opened with.
        QCOMPARE(int(chooser->chosen().size()), 1);
        QN_TAP(chooser->cancelButton());
        QTRY_VERIFY(!PZAlbumChooser::presented());
        // Cancelling does not put the count back; the second chooser below takes the 3 and accepts
        // both taps.
        QCOMPARE(PZCameraAlbumService::service().maxSelectedCount(), 3);
        chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        QN_TAP(albumCellNamed(chooser, "red.png"));
        QN_TAP(albumCellNamed(chooser, "green.png"));
        QCOMPARE(int(chooser->chosen().size()), 2);
    }

    void corruptPictureRefused()
    {
        PZAlbumChooser *chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        PZAlbumCell *broken = albumCellNamed(chooser, "broken.jpg");
        QVERIFY(broken);
        QCOMPARE(broken->state(), PZAlbumCell::State::broken);
        QN_TAP(broken);
        QVERIFY(chooser->chosen().isEmpty());
        // Comparing the whole list, not just its last entry, shows that one tap gives exactly one
        // message.
        QCOMPARE(PZToastPresenter::recentMessages(), QStringList{QStringLiteral("图片已损坏，无法选择")});
        QVERIFY(!chooser->doneButton()->isEnabled());
    }

    // A picture damaged after it was listed is refused at the end; the rest stays chosen.
    void pictureDamagedAfterListing()
    {
        // Written before the chooser opens so that it is among the listed items and its thumbnail
        // loads normally.
        const QString path = QDir(m_folder.path()).filePath("late.png");
        writePicture(path, QSize(8, 8), Qt::yellow);
        PZAlbumChooser *chooser = openChooser(PZMediaType::image);
        QVERIFY(chooser);
        QN_TAP(albumCellNamed(chooser, "late.png"));
        QN_TAP(albumCellNamed(chooser, "green.png"));
        // Both pictures are already chosen when the file is overwritten, so the damage can only be
        // noticed when Done loads the full picture.
        writeBytes(path, "broken now");
        QN_TAP(chooser->doneButton());
        QTRY_VERIFY(!PZToastPresenter::recentMessages().isEmpty());
        QCOMPARE(PZToastPresenter::recentMessages().last(), QStringLiteral("图片已损坏，无法选择"));
        // The first Done ends without a report: the damaged picture is dropped, green.png remains,
        // and the chooser stays open for the second Done, which reports green.png alone.
        QCOMPARE(m_pick.calls, 0);
        QCOMPARE(int(chooser->chosen().size()), 1);
        QN_TAP(chooser->doneButton());
        QTRY_COMPARE(m_pick.calls, 1);
        QCOMPARE(QFileInfo(m_pick.assets.value(0).filePath).fileName(), QStringLiteral("green.png"));
        // The folder is shared, so a leftover file would turn up in the listings of other tests.
        QVERIFY(QFile::remove(path));
    }

    void cancelReportsNothing()
    {
        PZAlbumChooser *chooser = openChooser(PZMediaType::all);
        QVERIFY(chooser);
        QN_TAP(albumCellNamed(chooser, "red.png"));
        QN_TAP(chooser->cancelButton());
        QTRY_VERIFY(!PZAlbumChooser::presented());
        // Gives a completion that was still queued the chance to run; otherwise the zero below
        // could merely mean too early.
        QTest::qWait(0);
        QCOMPARE(m_pick.calls, 0);
    }

    // Every opening writes the service's look into the shared settings, which stay afterwards.
    void sharedSettingsAfterOpening()
    {
        // A value other than the default 9, so that finding 4 in the shared settings shows it came
        // from the service.
        PZCameraAlbumService::service().setMaxSelectedCount(4);
        PZAlbumChooser *chooser = openChooser(PZMediaType::video);
        QVERIFY(chooser);
        // A reference to the live settings, not a snapshot.
        const PZPickerConfiguration &config = PZPickerConfiguration::shared();
        QVERIFY(!config.allowSelectOriginal);
        QCOMPARE(config.navBarColor, QColor(0x21, 0x21, 0x21));
        QCOMPARE(config.bottomToolBarBgColor, QColor(0x21, 0x21, 0x21));
        QCOMPARE(config.albumListBgColor, QColor(0x21, 0x21, 0x21));
        QCOMPARE(config.separatorColor.alpha(), 0);
        QCOMPARE(config.maxSelectCount, 4);
        // For videos, everything to do with pictures is switched off and the video counterparts
        // are on, both for recording and for choosing.
        QVERIFY(!config.allowTakePhoto && config.allowRecordVideo);
        QVERIFY(!config.allowSelectImage && config.allowSelectVideo);
        QN_TAP(chooser->cancelButton());
        QTRY_VERIFY(!PZAlbumChooser::presented());
        QCOMPARE(PZPickerConfiguration::shared().maxSelectCount, 4);
    }

    void videoChoice()
    {
        PZAlbumChooser *chooser = openChooser(PZMediaType::video);
        QVERIFY(chooser);
        QN_TAP(albumCellNamed(chooser, "clip.mp4"));
        QN_TAP(chooser->doneButton());
        QTRY_COMPARE(m_pick.calls, 1);
        QCOMPARE(m_pick.assets.size(), 1);
        QVERIFY(m_pick.assets.first().video);
        // A video also adds one entry to images, so images and assets keep the same length and can
        // be matched by index.
        QCOMPARE(m_pick.images.size(), 1);
    }

    // The quick sheet leads to the album chooser, which answers the sheet's caller.
    void quickSheetOpensTheAlbum()
    {
        PZCameraAlbumService::openCameraAlbumWithSender(m_window.get(), PZMediaType::image, recorder());
        QTRY_VERIFY(!PZAlertController::presentedSheets().isEmpty());
        PZAlertController *sheet = PZAlertController::presentedSheets().last();
        QN_SETTLE(sheet);
        QCOMPARE(PZPickerConfiguration::shared().maxPreviewCount, 0);
        // Looked up by object name, so renaming the button's objectName breaks this test even if
        // its title stays the same.
        auto *album = sheet->findChild<PZButton *>(QStringLiteral("quickAlbum"));
        QVERIFY(album);
        QCOMPARE(album->title(), QStringLiteral("从相册选择"));
        QN_TAP(album);
        QTRY_VERIFY(PZAlbumChooser::presented());
        PZAlbumChooser *chooser = PZAlbumChooser::presented();
        QN_SETTLE(chooser);
        // openChooser() can't be used because the sheet opens the chooser itself, so the wait for
        // the thumbnail is repeated here for the one cell that gets tapped.
        QTRY_VERIFY(albumCellNamed(chooser, "green.png")->state() != PZAlbumCell::State::loading);
        QN_TAP(albumCellNamed(chooser, "green.png"));
        QN_TAP(chooser->doneButton());
        QTRY_COMPARE(m_pick.calls, 1);
        QCOMPARE(m_pick.images.value(0).size(), QSize(20, 20));
    }

    void quickSheetCancelReportsNothing()
    {
        PZCameraAlbumService::openCameraAlbumWithSender(m_window.get(), PZMediaType::all, recorder());
        QTRY_VERIFY(!PZAlertController::presentedSheets().isEmpty());
        // The QPointer turns null when the sheet is destroyed, so the later wait on it checks for
        // real deletion and not just for hiding.
        QPointer<PZAlertController> sheet = PZAlertController::presentedSheets().last();
        QTRY_VERIFY(sheet->isShowIng());
        QN_SETTLE(sheet->cancelButton());
        QN_TAP(sheet->cancelButton());
        QTRY_VERIFY(!sheet);
        QTest::qWait(0);
        QVERIFY(!PZAlbumChooser::presented());
        QVERIFY(!PZCameraPanel::presented());
        QCOMPARE(m_pick.calls, 0);
    }

    // The camera panel comes on the next turn of the event loop; cancelling reports nothing.
    void cameraPanelCancel()
    {
        int calls = 0;
        PZCameraAlbumService::openCameraWithSender(m_window.get(), PZMediaType::image,
                                         [&calls](const QImage &, const QUrl &) { ++calls; });
        // Pins down that the call returns before the panel exists; a caller can't expect to find
        // it right away.
        QVERIFY(!PZCameraPanel::presented());
        QTRY_VERIFY(PZCameraPanel::presented());
        PZCameraPanel *panel = PZCameraPanel::presented();
        QN_SETTLE(panel);
        QN_TAP(panel->cancelButton());
        QTRY_VERIFY(!PZCameraPanel::presented());
        QCOMPARE(calls, 0);
    }

    // valid means something different for each kind. For a picture, false makes the album's write
    // fail while the picture stays the same filled 4x4 image; for a video, false passes a remote
    // URL in place of a local file.
    void saving_data()
    {
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("valid");
        QTest::newRow("image") << false << true;
        QTest::newRow("empty image") << false << false;
        QTest::newRow("local video") << true << true;
        QTest::newRow("remote video") << true << false;
    }
    void saving()
    {
        QFETCH(bool, video);
        QFETCH(bool, valid);
        // A list and not a single flag, so that comparing it with one expected entry would also
        // catch a completion that had run twice by then.
        QList<bool> results;
        bool onGui = false;
        auto completion = [&](bool ok, const QString &) {
            results.append(ok);
            onGui = QThread::currentThread() == qApp->thread();
        };
        if (!video) {
            m_album->failingWrites = valid ? QList<int>{} : QList<int>{0};
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            PZCameraAlbumService::saveImageToAlbumWithImage(image, completion);
        } else {
            const QUrl url = valid ? QUrl::fromLocalFile(QDir(m_folder.path()).filePath("clip.mp4"))
                                   : QUrl(QStringLiteral("https://127.0.0.1/clip.mp4"));
            PZCameraAlbumService::saveVideoToAlbumWithVideoUrl(url, completion);
        }
        // The result must not arrive inside the call itself, whether it is a success or a failure.
        QVERIFY(results.isEmpty());
        QTRY_COMPARE(results, QList<bool>{valid});
        QVERIFY(onGui);
        // Counts from zero because init() installs a new album for every test. A failed save must
        // leave nothing behind.
        QCOMPARE(int(m_album->written.size() + m_album->writtenVideos.size()), valid ? 1 : 0);
    }

    void readingItemsBack()
    {
        // An absent item answers at once with nothing.
        int absent = 0;
        // Each of the four callbacks adds 1 when its answer is empty. The total is compared
        // without running the event loop, so 4 is reached only if all of them answer before
        // returning.
        PZCameraAlbumService::getOriginalImageWithAsset(PZAsset{}, [&](const QImage &image, const QVariantMap &info) {
            absent += image.isNull() && info.isEmpty();
        });
        PZCameraAlbumService::getCoverImageWithAsset(PZAsset{}, QSize(10, 10), [&](const QImage &image, const QVariantMap &info) {
            absent += image.isNull() && info.isEmpty();
        });
        PZCameraAlbumService::getVideoWithAsset(PZAsset{}, [&](const QUrl &url, const QVariantMap &) { absent += url.isEmpty(); });
        PZCameraAlbumService::getAVAssetForVideoWithAsset(PZAsset{}, [&](const QUrl &url, const QVariant &mix, const QVariantMap &) {
            absent += url.isEmpty() && !mix.isValid();
        });
        QCOMPARE(absent, 4);

        const PZAsset red{QDir(m_folder.path()).filePath("red.png"), false};
        QImage original, cover, broken;
        QVariantMap brokenInfo;
        PZCameraAlbumService::getOriginalImageWithAsset(red, [&](const QImage &image, const QVariantMap &) { original = image; });
        PZCameraAlbumService::getCoverImageWithAsset(red, QSize(10, 10), [&](const QImage &image, const QVariantMap &) { cover = image; });
        PZCameraAlbumService::getOriginalImageWithAsset(PZAsset{QDir(m_folder.path()).filePath("broken.jpg"), false},
                                               [&](const QImage &image, const QVariantMap &info) {
                                                   broken = image;
                                                   brokenInfo = info;
                                               });
        // broken is null from the start and would look the same before its answer came, so the
        // wait watches brokenInfo, which fills only when the callback has run.
        QTRY_VERIFY(!original.isNull() && !cover.isNull() && !brokenInfo.isEmpty());
        QCOMPARE(original.size(), QSize(40, 30));
        // A 40x30 picture comes back as exactly 10x10. Fitting it with its proportions kept would
        // give a height of about 8, so the cover fills the requested size.
        QCOMPARE(cover.size(), QSize(10, 10));
        QVERIFY(broken.isNull());
        QVERIFY(brokenInfo.contains(QStringLiteral("error")));

        QUrl played;
        PZCameraAlbumService::getVideoWithAsset(PZAsset{QDir(m_folder.path()).filePath("clip.mp4"), true},
                                       [&](const QUrl &url, const QVariantMap &) { played = url; });
        QTRY_VERIFY(played.isLocalFile());
        QCOMPARE(QFileInfo(played.toLocalFile()).fileName(), QStringLiteral("clip.mp4"));
    }

    // Raw numbers are checked before they become a media type: 1 converts, while 3 and -1, just
    // outside the range 0 to 2, give an empty result.
    void rawMediaTypes()
    {
        QCOMPARE(int(*PZCameraAlbumService::mediaTypeFromRaw(1)), 1);
        QVERIFY(!PZCameraAlbumService::mediaTypeFromRaw(3));
        QVERIFY(!PZCameraAlbumService::mediaTypeFromRaw(-1));
    }
};

// The .moc include below belongs to this: the Q_OBJECT class is defined in a .cpp file, so its
// generated meta-object code has to be compiled in here.
QN_TEST_MAIN(tst_PZCameraAlbumService)
#include "tst_PZCameraAlbumService.moc"
