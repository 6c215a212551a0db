// Pictures for a mini program's page, called through the dispatch as a page calls them:
// chooseImage's source choice, the album picker's limits and original-size toggle, files named
// by their digest and answered in the folder of chosen pictures; compressImage's areas,
// qualities and refusals.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "PZAlbumChooser.h"
#include "PZButton.h"
#include "PZAnimationClock.h"
#include "PZFileSystemManager.h"
#include "PZFileSystemUtil.h"
#include "PZPApiHandlers.h"
#include "PZPAppManager.h"
#include "PZPModalView.h"
#include "PZPPhotoPickerController.h"
#include "PZPSheetAlertView.h"
#include "PZPUIApiHandlers.h"
#include "PhotoAlbum.h"
#include "SystemPermissions.h"
#include "PZPTestApiStage.h"

#include <QApplication>
#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Drives chooseImage and compressImage from the JSON parameters of a call to the recorded answer
// and the files on disk. Each test prepares an album folder, permission statuses or app files,
// sends the call through m_stage, works the sheet, picker, dialog or camera panel that appears,
// and then compares the first recorded answer. The stage collects answers until they are cleared,
// so a test that makes a second call clears them in between. init() gives each test and data row
// its own album and permissions and an empty folder of chosen pictures, and cleanup() waits for
// presented views to go, because the next test judges by what is on screen.
class tst_PZImageApi : public QObject
{
    Q_OBJECT

    PZPTestApiStage m_stage;
    // Backs the in-memory album, which is given only the folder's path. Replacing the object in
    // init() deletes the previous folder with its pictures, so a row sees just the files it puts
    // there itself.
    std::unique_ptr<QTemporaryDir> m_album;
    // Borrowed: the object belongs to SystemPermissions once init() has handed it over, and the
    // pointer holds until the next setInstance(). Tests set statuses through it before the call
    // that reads them.
    platform::MemorySystemPermissions *m_permissions = nullptr;

    // The app id must be the one init() starts. Tests use this directory to place or list files on
    // disk without going through the file API.
    static QString root() { return PZFileSystemManager::appRootDirPath(QStringLiteral("imageApp")); }

    // The same size and seed give the same pixels on each run, so a test can make equal pictures
    // by sharing a seed and different ones by changing it. Random pixels also leave the JPEG
    // encoder a lot of detail to drop, which compressQualities() relies on.
    static QImage noise(int width, int height, quint32 seed)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QRandomGenerator random(seed);
        // Format_RGB32 expects 0xff in the top byte, so that byte is forced and the colour bits
        // stay random: 0x12345678 becomes 0xff345678.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, random.generate() | 0xff000000u);
        return image;
    }

    // Needs the folder made by init(), and is called before chooseImage so that the picker finds
    // the file. PNG is lossless, which lets albumChoice() compare pixels afterwards. A failed
    // QVERIFY here marks the test as failed but returns only from this helper, so the caller goes
    // on.
    void putAlbumPicture(const QString &name, const QImage &image)
    {
        QVERIFY(image.save(m_album->filePath(name), "PNG"));
    }

    // A finished call leaves two entries, and the tests read the first. With no entry, or a body
    // that is no object, the result is an empty object, so a missing answer shows up as a failed
    // comparison and not as a read past the list's end.
    QJsonObject firstBody() const { return m_stage.answers().isEmpty() ? QJsonObject() : m_stage.answers().first().value(QStringLiteral("body")).toObject(); }
    QString firstTag() const { return m_stage.answers().isEmpty() ? QString() : m_stage.answers().first().value(QStringLiteral("tag")).toString(); }

    // Searches the current page's whole widget tree, so a dialog counts only while it sits under
    // that page. Without a page the result is null, which the callers read as no dialog.
    PZPModalView *modal() const { return m_stage.page() ? m_stage.page()->findChild<PZPModalView *>() : nullptr; }

    // Gives 32 lowercase hex digits, the form in which the digest appears in file names, so a test
    // can work out the expected name from the bytes it reads back.
    static QString md5Hex(const QByteArray &bytes) { return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()); }

private Q_SLOTS:
    // Runs once, before the first init(). The handler classes have to be registered before a call
    // can be dispatched to them by name, and instant animations keep the waits for views short.
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        PZPApiHandlers::registerClasses();
        PZPUIApiHandlers::registerClasses();
    }

    // Runs before each test and each data row. The page is shown last, when the app, album and
    // permissions it may ask for are in place.
    void init()
    {
        m_stage.clearAnswers();
        // File names depend only on content, so a picture left by an earlier row would have the
        // same name as one just written and could hide a write that did not happen.
        QDir(PZFileSystemUtil::chooseImagePath()).removeRecursively();
        m_stage.startApp(QStringLiteral("imageApp"));
        m_album = std::make_unique<QTemporaryDir>();
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_album->path();
        platform::PhotoAlbum::setInstance(std::move(album));
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        // Taken before the move below, which leaves the unique_ptr null.
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        QVERIFY(m_stage.showPage());
    }

    // The sheet and the picker are looked up globally, so one left over from this test would
    // satisfy the presence checks of the next. Closing the page starts their removal, the waits
    // let the event loop finish it, and the manager is reset after that.
    void cleanup()
    {
        m_stage.closePage();
        QTRY_VERIFY(!PZPTestApiStage::sheet());
        QTRY_VERIFY(!PZPPhotoPickerController::presented());
        PZPAppManager::sharedManager().resetForTesting();
    }

    // Which source a call opens: the camera alone, the album alone, or the sheet offering both.
    void sources_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("opens"); // sheet, picker, camera dialog
        // Absent, complete and empty lists lead to the same sheet; a list with one name skips it
        // and goes straight to that source.
        QTest::newRow("no parameters") << "{}" << "sheet";
        QTest::newRow("both sources") << R"({"sourceType":["album","camera"]})" << "sheet";
        QTest::newRow("empty source list") << R"({"sourceType":[]})" << "sheet";
        QTest::newRow("album only") << R"({"sourceType":["album"]})" << "picker";
        QTest::newRow("camera only") << R"({"sourceType":["camera"]})" << "camera dialog";
    }
    void sources()
    {
        QFETCH(QString, params);
        QFETCH(QString, opens);
        // A refused camera shows its settings dialog, which tells the camera path from the others.
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Denied);
        m_stage.call(QStringLiteral("chooseImage"), params);
        // Waits for whichever view comes first. The three comparisons after it then require the
        // expected one and exclude the other two: for "picker" they expect false, true, false.
        QTRY_VERIFY(PZPTestApiStage::sheet() || PZPPhotoPickerController::presented() || modal());
        QCOMPARE(bool(PZPTestApiStage::sheet()), opens == QLatin1String("sheet"));
        QCOMPARE(bool(PZPPhotoPickerController::presented()), opens == QLatin1String("picker"));
        QCOMPARE(bool(modal()), opens == QLatin1String("camera dialog"));
        // Showing a view is not yet an outcome, so the page's callbacks must still be pending
        // here.
        QVERIFY(m_stage.answers().isEmpty());
        // Entered by the sheet rows only. The cancel cell is not part of cells(), hence two cells
        // for the two sources, camera first.
        if (PZPSheetAlertView *shown = PZPTestApiStage::sheet()) {
            QCOMPARE(shown->cells().size(), 2);
            QCOMPARE(shown->cells().at(0)->titleLabel()->text(), QStringLiteral("拍照"));
            QCOMPARE(shown->cells().at(1)->titleLabel()->text(), QStringLiteral("从手机相册选择"));
            // Cancelling the sheet is reported to the page as a failure, unlike cancelling the
            // camera panel or closing the picker, which leave the page without an answer.
            QN_TAP(shown->cancelCell());
            QTRY_COMPARE(m_stage.answers().size(), 2);
            QCOMPARE(firstTag(), QStringLiteral("fail"));
            QCOMPARE(firstBody().value(QStringLiteral("errMsg")).toString(), QStringLiteral("chooseImage:fail cancel"));
        }
    }

    // A refused permission shows the way to the settings and answers nothing.
    void permissionDialogs_data()
    {
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("album");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("content");
        // Denied and restricted lead to the same dialog. The album is authorised in both camera
        // rows, so the dialog can only come from the camera's status.
        QTest::newRow("camera denied") << int(platform::SystemPermissions::Denied) << int(platform::SystemPermissions::Authorized)
                                       << "无法使用相机" << "请在iPhone的设置-隐私-相机中允许访问相机";
        QTest::newRow("camera restricted") << int(platform::SystemPermissions::Restricted) << int(platform::SystemPermissions::Authorized)
                                           << "无法使用相机" << "请在iPhone的设置-隐私-相机中允许访问相机";
        // Taking a photo needs the album permission too: the camera is allowed here and the call
        // names only the camera, yet the album's dialog appears.
        QTest::newRow("album denied") << int(platform::SystemPermissions::Authorized) << int(platform::SystemPermissions::Denied)
                                      << "无法访问相册" << "请在iPhone的设置-隐私-相册中允许访问相册";
        // Shows the order of the checks. The undetermined camera is asked for first and granted
        // through the answers map, and the refused album then stops the call.
        QTest::newRow("camera asked, then album denied") << int(platform::SystemPermissions::NotDetermined) << int(platform::SystemPermissions::Denied)
                                                         << "无法访问相册" << "请在iPhone的设置-隐私-相册中允许访问相册";
    }
    void permissionDialogs()
    {
        QFETCH(int, camera);
        QFETCH(int, album);
        QFETCH(QString, title);
        QFETCH(QString, content);
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), camera);
        // What the user replies when asked. The row with an undetermined camera needs it to get
        // past the camera and reach the album check.
        m_permissions->answers.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Authorized);
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Album), album);
        m_stage.call(QStringLiteral("chooseImage"), R"({"sourceType":["camera"]})");
        QTRY_VERIFY(modal());
        // Becomes null when the dialog is destroyed, so the wait further down proves that it was
        // deleted and not merely hidden.
        QPointer<PZPModalView> dialog = modal();
        QCOMPARE(dialog->titleLabel()->text(), title);
        QVERIFY(dialog->findChildren<QLabel *>().end()
                != std::find_if(dialog->findChildren<QLabel *>().begin(), dialog->findChildren<QLabel *>().end(),
                                [&content](QLabel *label) { return label->text() == content; }));
        QCOMPARE(dialog->confirmBtn()->text(), QStringLiteral("设置"));
        // The hidden cancel button leaves the settings button as the one shown.
        QVERIFY(!dialog->cancelBtn()->isVisible());
        // One tap has two effects, both awaited: the settings are opened exactly once, counted on
        // a permissions object that is new for this row, and the dialog goes away.
        QN_TAP(dialog->confirmBtn());
        QTRY_COMPARE(m_permissions->settingsOpened, 1);
        QTRY_VERIFY(!dialog);
        QVERIFY(m_stage.answers().isEmpty());
    }

    // Both permissions granted: the camera opens; cancelling it answers nothing.
    void cameraOpens()
    {
        // Both statuses are set because the camera path checks both; with either refused,
        // permissionDialogs() shows that a dialog takes the panel's place.
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Authorized);
        m_permissions->statuses.insert(int(platform::SystemPermissions::Kind::Album), platform::SystemPermissions::Authorized);
        m_stage.call(QStringLiteral("chooseImage"), R"({"sourceType":["camera"]})");
        QTRY_VERIFY(PZCameraPanel::presented());
        QVERIFY(!modal());
        PZCameraPanel *panel = PZCameraPanel::presented();
        QN_SETTLE(panel);
        QN_TAP(panel->cancelButton());
        QTRY_VERIFY(!PZCameraPanel::presented());
        QVERIFY(m_stage.answers().isEmpty());
    }

    // Pictures chosen in the album become PNG files named by their digest; equal pictures share one.
    void albumChoice()
    {
        // Saved twice below, under two names, so a.png and b.png have equal pixels while c.png
        // differs in size and seed.
        const QImage red = noise(40, 30, 1);
        putAlbumPicture(QStringLiteral("a.png"), red);
        putAlbumPicture(QStringLiteral("b.png"), red);
        putAlbumPicture(QStringLiteral("c.png"), noise(20, 20, 2));
        m_stage.call(QStringLiteral("chooseImage"), R"({"sourceType":["album"],"count":2})");
        QTRY_VERIFY(PZPPhotoPickerController::presented());
        PZPPhotoPickerGridPage *grid = PZPPhotoPickerController::presented()->gridPage();
        QCOMPARE(grid->cells().size(), 3);
        QList<PZPPhotoPickerCell *> equal;
        PZPPhotoPickerCell *other = nullptr;
        // Sorts the cells by file name and assumes no order in the grid. The two cells that are
        // not c.png must be the equal pair.
        for (PZPPhotoPickerCell *cell : grid->cells()) {
            if (QFileInfo(cell->asset().filePath).fileName() == QLatin1String("c.png"))
                other = cell;
            else
                equal.append(cell);
        }
        QCOMPARE(equal.size(), 2);
        QVERIFY(other);
        QN_TAP(equal.at(0));
        QN_TAP(equal.at(1));
        // count 2: a third picture is not taken.
        QN_TAP(other);
        // The third tap leaves the selection at two, and the button's text counts the pictures
        // actually selected.
        QCOMPARE(PZPPhotoPickerController::presented()->selectedAssets().size(), 2);
        QCOMPARE(grid->doneButton()->text(), QStringLiteral("完成(2)"));
        QN_TAP(grid->doneButton());
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QTRY_VERIFY(!PZPPhotoPickerController::presented());
        QCOMPARE(firstTag(), QStringLiteral("success"));
        const QJsonObject body = firstBody();
        QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), QStringLiteral("chooseImage:ok"));
        QCOMPARE(body.value(QStringLiteral("failedCount")).toInt(), 0);
        const QJsonArray paths = body.value(QStringLiteral("tempFilePaths")).toArray();
        QCOMPARE(paths.size(), 2);
        // Equal pictures share a file but keep their own entries: two chosen pictures give two
        // paths, here with the same text, so the list still matches the choice.
        QCOMPARE(paths.at(0), paths.at(1));
        const QString path = paths.at(0).toString();
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray png = written.readAll();
        // The name is the digest of the written PNG bytes, not of the album file or the raw
        // pixels, so the check hashes what was read back from disk.
        QCOMPARE(QFileInfo(path).fileName(), md5Hex(png) + QStringLiteral(".png"));
        QVERIFY(QFileInfo(path).isAbsolute());
        // QImage compares formats as well as pixels, and a decoded PNG may come in another 32-bit
        // format, so it is converted first. The match shows that this small picture is neither
        // scaled nor recompressed with loss, although the original-size toggle was left alone.
        QCOMPARE(QImage::fromData(png).convertToFormat(QImage::Format_RGB32), red);
        // Both writes hold: the mini program's "tmp" folder has the same file.
        QVERIFY(QFile::exists(PZFileSystemUtil::tmpPath() + QLatin1Char('/') + QFileInfo(path).fileName()));
        const QJsonArray files = body.value(QStringLiteral("tempFiles")).toArray();
        QCOMPARE(files.size(), 2);
        // tempFiles runs parallel to tempFilePaths, and its size is the byte count of the written
        // file.
        QCOMPARE(files.at(0)[QStringLiteral("path")].toString(), path);
        QCOMPARE(files.at(0)[QStringLiteral("size")].toInteger(), qint64(png.size()));
        // A real path without the scheme is no picture compressImage takes.
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("compressImage"), QStringLiteral(R"({"src":"%1"})").arg(path));
        QCOMPARE(firstBody().value(QStringLiteral("errMsg")).toString(), QStringLiteral("compressImage:fail file doesn't exist"));
    }

    // The pictures kept in the app's "tmp" count in its 100 MB: with no room left a chosen
    // picture is not kept (it counts as failed), and compressImage fails.
    void picturesWithinTheQuota()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise(64, 48, 6).save(&buffer, "PNG"));
        // This file is put in place while there is still room. It takes up part of the quota and
        // later serves as a readable source for compressImage.
        QVERIFY(m_stage.put(QStringLiteral("tmp/a.png"), png));
        QFile filler(root() + QStringLiteral("/usr/filler.bin"));
        // Opening a QFile does not create missing directories, so the folder has to exist first.
        // The filler lies in "usr" while the pictures go to "tmp", which shows that the areas draw
        // on one common quota.
        QVERIFY(QDir().mkpath(root() + QStringLiteral("/usr")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        // 104857600 is 100 × 1024 × 1024. If a.png took 9000 bytes, the filler would get
        // 104848590, and the two together would stop 10 bytes short of the limit, less than the
        // smallest PNG needs. resize() sets the length without the test having to write the data.
        QVERIFY(filler.resize(104857600 - QFileInfo(root() + QStringLiteral("/tmp/a.png")).size() - 10));
        filler.close();
        // Runs on each way out, including the early return of a failed check, so the full quota
        // does not carry over into later tests. It is declared after filler and is therefore
        // destroyed before it.
        const auto removeFiller = qScopeGuard([&filler] { filler.remove(); });
        // Compared again at the end, to show that neither refused write leaves a file behind, not
        // even a partial one.
        const QStringList tmpBefore = QDir(root() + QStringLiteral("/tmp")).entryList(QDir::Files);

        putAlbumPicture(QStringLiteral("a.png"), noise(40, 30, 7));
        m_stage.call(QStringLiteral("chooseImage"), R"({"sourceType":["album"]})");
        QTRY_VERIFY(PZPPhotoPickerController::presented());
        PZPPhotoPickerGridPage *grid = PZPPhotoPickerController::presented()->gridPage();
        QN_TAP(grid->cells().first());
        QN_TAP(grid->doneButton());
        QTRY_COMPARE(m_stage.answers().size(), 2);
        QTRY_VERIFY(!PZPPhotoPickerController::presented());
        // The call as a whole succeeds even though its only picture was lost; the loss shows in
        // failedCount and in the empty path list.
        QCOMPARE(firstBody().value(QStringLiteral("errMsg")).toString(), QStringLiteral("chooseImage:ok"));
        QCOMPARE(firstBody().value(QStringLiteral("failedCount")).toInt(), 1);
        QCOMPARE(firstBody().value(QStringLiteral("tempFilePaths")).toArray(), QJsonArray());

        // firstBody() reads the oldest entry, so without this it would return the chooseImage
        // answer again.
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("compressImage"), QStringLiteral("{\"src\":\"pzfile:/" "/tmp/a.png\",\"quality\":50}"));
        QCOMPARE(firstBody().value(QStringLiteral("errMsg")).toString(), QStringLiteral("compressImage:failed"));
        QCOMPARE(QDir(root() + QStringLiteral("/tmp")).entryList(QDir::Files), tmpBefore);
    }

    // The size types decide the original-size toggle: offered, locked on, or not offered.
    void sizeTypes_data()
    {
        // Holds a piece of JSON with its leading comma, pasted in after sourceType. "original
        // only" gives {"sourceType":["album"],"sizeType":["original"]}, and the absent row adds
        // nothing.
        QTest::addColumn<QString>("sizeType");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("locked");
        QTest::newRow("absent") << "" << true << false << false;
        QTest::newRow("both") << R"(,"sizeType":["original","compressed"])" << true << false << false;
        // With one size type there is nothing to choose: original alone shows the toggle switched
        // on and fixed, compressed alone hides it.
        QTest::newRow("original only") << R"(,"sizeType":["original"])" << true << true << true;
        QTest::newRow("compressed only") << R"(,"sizeType":["compressed"])" << false << false << false;
    }
    void sizeTypes()
    {
        QFETCH(QString, sizeType);
        QFETCH(bool, visible);
        QFETCH(bool, checked);
        QFETCH(bool, locked);
        putAlbumPicture(QStringLiteral("a.png"), noise(10, 10, 3));
        m_stage.call(QStringLiteral("chooseImage"), QStringLiteral(R"({"sourceType":["album"]%1})").arg(sizeType));
        QTRY_VERIFY(PZPPhotoPickerController::presented());
        PZPPhotoPickerGridPage *grid = PZPPhotoPickerController::presented()->gridPage();
        QPushButton *original = grid->originalPhotoButton();
        QCOMPARE(original->isVisible(), visible);
        QCOMPARE(original->isChecked(), checked);
        // Only a toggle that is shown and free can be switched by the user, as in the first two
        // rows.
        if (visible && !locked) {
            QN_TAP(original);
            QVERIFY(original->isChecked());
        }
        // Selecting a picture must not disturb the toggle. Afterwards it is on in the free rows
        // because of the tap above, on in the locked row from the start, and off where it is
        // hidden: false || (false && true) is false.
        QN_TAP(grid->cells().first());
        // Locked: still selected after the change of the choice, and a tap does not switch it off.
        QCOMPARE(original->isChecked(), checked || (visible && !locked));
        if (locked) {
            // A click would uncheck an ordinary checkable button, so staying checked is what
            // proves the lock.
            QTest::mouseClick(original, Qt::LeftButton);
            QVERIFY(original->isChecked());
        }
    }

    // The picker's close button dismisses it; the page learns nothing.
    void closedPicker()
    {
        putAlbumPicture(QStringLiteral("a.png"), noise(10, 10, 4));
        m_stage.call(QStringLiteral("chooseImage"), R"({"sourceType":["album"]})");
        QTRY_VERIFY(PZPPhotoPickerController::presented());
        // Turns null once the picker is destroyed, which the wait below looks for.
        QPointer<PZPPhotoPickerController> picker = PZPPhotoPickerController::presented();
        // A picture is selected before closing, so the test also covers a choice that is thrown
        // away.
        QN_TAP(picker->gridPage()->cells().first());
        QN_TAP(picker->leftBarButton());
        QTRY_VERIFY(!picker);
        QVERIFY(m_stage.answers().isEmpty());
    }

    // compressImage: the areas it takes, the name by digest, and its refusals.
    void compress_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("errMsg");
        // Sources are accepted from "tmp" and "store". The quality may be a number, a number
        // written as text, or absent.
        QTest::newRow("tmp at 50") << R"({"src":"pzfile://tmp/a.png","quality":50})" << "compressImage:ok";
        QTest::newRow("store, quality absent") << R"({"src":"pzfile://store/s.png"})" << "compressImage:ok";
        QTest::newRow("quality as text") << R"({"src":"pzfile://tmp/a.png","quality":"30"})" << "compressImage:ok";
        QTest::newRow("usr") << R"({"src":"pzfile://usr/a.png"})" << "compressImage:fail file doesn't exist";
        QTest::newRow("no src") << R"({"quality":50})" << "compressImage:fail file doesn't exist";
        QTest::newRow("real path") << R"({"src":"/etc/hostname"})" << "compressImage:fail file doesn't exist";
        // From tmp, the first ".." reaches the app's root and the second leaves it. Such a path
        // gets the same refusal as a source in the wrong area.
        QTest::newRow("climbing out") << R"({"src":"pzfile://tmp/../../x.png"})" << "compressImage:fail file doesn't exist";
        // The two messages mark two stages. "fail file doesn't exist" refuses the path itself;
        // "failed" means that the path was accepted but gave no picture, be it a text file or, in
        // the next row, no file at all.
        QTest::newRow("not an image") << R"({"src":"pzfile://tmp/t.txt"})" << "compressImage:failed";
        QTest::newRow("nothing there") << R"({"src":"pzfile://tmp/none.png"})" << "compressImage:failed";
    }
    void compress()
    {
        QFETCH(QString, params);
        QFETCH(QString, errMsg);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise(64, 48, 5).save(&buffer, "PNG"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/a.png"), png));
        QVERIFY(m_stage.put(QStringLiteral("store/s.png"), png));
        // The file really is there, so the refusal in the "usr" row is due to the area and not to
        // a missing file.
        QVERIFY(m_stage.put(QStringLiteral("usr/a.png"), png));
        QVERIFY(m_stage.put(QStringLiteral("tmp/t.txt"), "no picture"));
        m_stage.call(QStringLiteral("compressImage"), params);
        // Compared without waiting: compressImage has answered by the time call() returns, unlike
        // chooseImage, which waits for the user.
        QCOMPARE(m_stage.answers().size(), 2);
        const QJsonObject body = firstBody();
        QCOMPARE(body.value(QStringLiteral("errMsg")).toString(), errMsg);
        if (errMsg != QLatin1String("compressImage:ok"))
            return;
        const QString path = body.value(QStringLiteral("tempFilePath")).toString();
        // The result goes to "tmp" whichever area the source came from, and its name is the bare
        // digest without an extension.
        QVERIFY2(QRegularExpression(QStringLiteral("^pzfile://tmp/[0-9a-f]{32}$")).match(path).hasMatch(), qPrintable(path));
        QFile file(PZFileSystemUtil::realPath(path));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray jpeg = file.readAll();
        QCOMPARE(path.mid(13), md5Hex(jpeg));
        // The name has no extension, so the format is recognised from the content. The source was
        // a PNG, which makes this the proof of the conversion.
        QCOMPARE(QImageReader::imageFormat(PZFileSystemUtil::realPath(path)), QByteArray("jpeg"));
        // The same input gives the same name.
        m_stage.clearAnswers();
        m_stage.call(QStringLiteral("compressImage"), params);
        QCOMPARE(firstBody().value(QStringLiteral("tempFilePath")).toString(), path);
    }

    // The quality reaches the encoder: lower quality, fewer bytes.
    void compressQualities()
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(noise(120, 90, 6).save(&buffer, "PNG"));
        QVERIFY(m_stage.put(QStringLiteral("tmp/q.png"), png));
        // Zero makes the first round ask only for a file that is not empty. After that the sizes
        // must grow strictly: 0 < size at 10 < size at 50 < size at 90.
        qint64 previous = 0;
        for (int quality : {10, 50, 90}) {
            m_stage.clearAnswers();
            // Built as a JSON object so that the quality goes out as a number. Each quality gives
            // different bytes and so another digest, which keeps the three results in separate
            // files.
            m_stage.call(QStringLiteral("compressImage"), QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("src"), QStringLiteral("pzfile://tmp/q.png")}, {QStringLiteral("quality"), quality}}).toJson(QJsonDocument::Compact)));
            const QString path = firstBody().value(QStringLiteral("tempFilePath")).toString();
            const qint64 size = QFileInfo(PZFileSystemUtil::realPath(path)).size();
            QVERIFY2(size > previous, qPrintable(QStringLiteral("quality %1: %2 bytes").arg(quality).arg(size)));
            previous = size;
        }
    }
};

QN_TEST_MAIN(tst_PZImageApi)
#include "tst_PZImageApi.moc"
