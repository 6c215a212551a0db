// The album photo choice as a page calls it: the camera road's permission alerts and requests,
// the missing camera, the album road with its crop page and the progress HUD, the upload with
// its progress and the HUD's one second after the answer, and the answers it never gives.

#include "MCNetworkDomainManager.h"
#include "PZAlbumChooser.h"
#include "PZButton.h"
#include "PZMediaCenterConfig.h"
#include "PZMiniAppApis.h"
#include "PZMiniAppCropPage.h"
#include "PZMiniAppDispatch.h"
#include "PZMiniAppProgressHUD.h"
#include "PZPageViewController.h"
#include "HeavyModules.h"
#include "PhotoAlbum.h"
#include "QNSVP.h"
#include <atomic>
#include <QRegularExpression>
#include <QSemaphore>
#include <QThreadPool>
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNButton.h"
#include "QNMainWindow.h"
#include "QNPageHarness.h"
#include "QNTestInput.h"
#include "QNTestMain.h"
#include "QNTestSession.h"
#include "SandboxGateway.h"
#include "SystemPermissions.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
struct PhotoAnswer
{
    int count = 0;
    QJsonObject value;
};

using PermissionStatus = platform::SystemPermissions::Status;
using PermissionKind = platform::SystemPermissions::Kind;
} // namespace

class tst_PZMiniAppAlbumPhoto : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QTemporaryDir m_albumDir;
    QNPageHarness m_harness;
    platform::MemorySystemPermissions *m_permissions = nullptr;
    platform::MemoryPhotoAlbum *m_album = nullptr;
    // Album writes a row holds wait here (on the global pool's threads); cleanup() opens it, so
    // that a failed row never leaves a write waiting on what the row owned.
    QSemaphore m_writeGate;
    std::atomic<bool> m_writing{false};

    // The page's call of chooseAlbumPhoto with `vue`, then a tap on `source` in its sheet.
    std::shared_ptr<PhotoAnswer> choose(const QVariantMap &vue, const QString &source)
    {
        auto *page = new PZPageViewController;
        m_harness.push(page);
        auto answer = std::make_shared<PhotoAnswer>();
        const QVariantMap params{{QStringLiteral("paramsString"),
                                  QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(vue)).toJson(QJsonDocument::Compact))},
                                 {QStringLiteral("controller"), QVariant::fromValue<QObject *>(page)}};
        PZMiniAppDispatch::didRecieveHybridApiWithApi(QStringLiteral("chooseAlbumPhoto"), params, page,
                                                      [answer](const QVariant &value, const QVariant &) {
                                                          ++answer->count;
                                                          answer->value = QJsonDocument::fromJson(value.toString().toUtf8()).object();
                                                      });
        QNAlertController *sheet = nullptr;
        if (!QTest::qWaitFor([&] { return (sheet = QNAlertView::lastPresented()) && sheet->buttonWithTitle(source); }))
            return answer;
        QPushButton *button = sheet->buttonWithTitle(source);
        if (QNTestInput::settle(button))
            QNTestInput::tap(button);
        return answer;
    }

    PZAlbumChooser *pickFirstPicture()
    {
        PZAlbumChooser *chooser = nullptr;
        if (!QTest::qWaitFor([&] { return (chooser = PZAlbumChooser::presented()) && !chooser->cells().isEmpty(); }))
            return nullptr;
        QNTestInput::settle(chooser->cells().first());
        QNTestInput::tap(chooser->cells().first());
        QNTestInput::settle(chooser->doneButton());
        QNTestInput::tap(chooser->doneButton());
        return chooser;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid() && m_albumDir.isValid());
        QVERIFY(m_harness.start(m_dir));
        PZMiniAppApis::registerAll();
        // A picture of two halves, so a crop shows which part it took.
        QImage photo(750, 1334, QImage::Format_RGB32);
        photo.fill(Qt::red);
        for (int y = 667; y < 1334; ++y)
            for (int x = 0; x < 750; ++x)
                photo.setPixel(x, y, qRgb(0, 0, 255));
        QVERIFY(photo.save(m_albumDir.filePath(QStringLiteral("halves.png"))));
    }
    void init()
    {
        QVERIFY(m_harness.reset());
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumDir.path();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_harness.window()->resize(375, 667);
    }
    void cleanup()
    {
        // Every save of the row ends before its album goes (the next init() replaces it): a
        // write still held would otherwise wait for ever, and the pool for it at exit.
        m_writeGate.release(1 << 20);
        const bool writesEnded = QThreadPool::globalInstance()->waitForDone(QNTestRunner::kPatienceMs);
        m_writeGate.tryAcquire(m_writeGate.available());
        m_writing = false;
        QVERIFY2(writesEnded, "an album write never ended");
        if (PZAlbumChooser *chooser = PZAlbumChooser::presented())
            delete chooser;
        if (PZMiniAppCropPage *crop = PZMiniAppCropPage::presented())
            delete crop;
        if (PZMiniAppProgressHUD *hud = PZMiniAppProgressHUD::current())
            hud->hideNow();
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::Multimedia, false);
        for (int i = 0; i < 4 && QNAlertView::lastPresented(); ++i)
            delete QNAlertView::lastPresented();
        m_harness.window()->resize(375, 812);
    }
    void cleanupTestCase()
    {
        platform::PhotoAlbum::setInstance(nullptr);
        platform::SystemPermissions::setInstance(nullptr);
        m_harness.finish();
    }

    // The camera road's checks, in their order; a refusal shows its alert, whose buttons only
    // close it, and the page never hears back.
    void cameraPermissions_data()
    {
        QTest::addColumn<int>("camera");
        QTest::addColumn<int>("cameraAnswer"); // the status a request leaves; -1: none asked
        QTest::addColumn<int>("album");
        QTest::addColumn<int>("albumAnswer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("button");
        const QString noCamera = QStringLiteral("无法使用相机");
        const QString noCameraText = QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机");
        const QString noAlbum = QStringLiteral("无法访问相册");
        const QString noAlbumText = QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册");
        QTest::newRow("camera denied") << int(PermissionStatus::Denied) << -1 << int(PermissionStatus::Authorized) << -1 << noCamera << noCameraText << "设置";
        QTest::newRow("camera restricted") << int(PermissionStatus::Restricted) << -1 << int(PermissionStatus::Authorized) << -1 << noCamera << noCameraText << "取消";
        QTest::newRow("album denied") << int(PermissionStatus::Authorized) << -1 << int(PermissionStatus::Denied) << -1 << noAlbum << noAlbumText << "设置";
        QTest::newRow("camera asked and refused") << int(PermissionStatus::NotDetermined) << int(PermissionStatus::Denied) << int(PermissionStatus::Denied) << -1
                                                  << QString() << QString() << QString();
        QTest::newRow("camera asked and granted, then the album") << int(PermissionStatus::NotDetermined) << int(PermissionStatus::Authorized)
                                                                  << int(PermissionStatus::Denied) << -1 << noAlbum << noAlbumText << "取消";
        QTest::newRow("album asked, then no camera") << int(PermissionStatus::Authorized) << -1 << int(PermissionStatus::NotDetermined)
                                                     << int(PermissionStatus::Authorized) << QString() << QString() << QString();
    }
    void cameraPermissions()
    {
        QFETCH(int, camera);
        QFETCH(int, cameraAnswer);
        QFETCH(int, album);
        QFETCH(int, albumAnswer);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, button);
        m_permissions->statuses.insert(int(PermissionKind::Camera), camera);
        m_permissions->statuses.insert(int(PermissionKind::Album), album);
        if (cameraAnswer >= 0)
            m_permissions->answers.insert(int(PermissionKind::Camera), cameraAnswer);
        if (albumAnswer >= 0)
            m_permissions->answers.insert(int(PermissionKind::Album), albumAnswer);
        // This machine offers no camera.
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::Multimedia, true);
        const bool reachesTheCamera = title.isEmpty() && albumAnswer == int(PermissionStatus::Authorized);
        if (reachesTheCamera)
            QTest::ignoreMessage(QtDebugMsg, "模拟器中无法打开照相机,请在真机中使用");
        const auto answer = choose({}, QStringLiteral("拍照"));
        if (!title.isEmpty()) {
            QNAlertController *alert = nullptr;
            QTRY_VERIFY((alert = QNAlertView::lastPresented()) && alert->title() == title);
            QCOMPARE(alert->message(), message);
            QVERIFY(alert->buttonWithTitle(QStringLiteral("取消")) && alert->buttonWithTitle(QStringLiteral("设置")));
            QN_TAP(alert->buttonWithTitle(button));
            QTRY_VERIFY(!QNAlertView::lastPresented());
        }
        QCOMPARE(m_permissions->requested.count(int(PermissionKind::Camera)), cameraAnswer >= 0 ? 1 : 0);
        QTRY_COMPARE(m_permissions->requested.count(int(PermissionKind::Album)), albumAnswer >= 0 ? 1 : 0);
        if (reachesTheCamera) {
            QTRY_COMPARE(m_permissions->status(PermissionKind::Album), albumAnswer);
            QTest::qWait(50); // the request's answer, queued, runs the camera road again
        }
        // "设置" opens nothing: both buttons only close the alert.
        QCOMPARE(m_permissions->settingsOpened, 0);
        QVERIFY(!PZMiniAppProgressHUD::current());
        QCOMPARE(answer->count, 0);
    }

    // The camera's photo: saved to the album first, under the saving indicator, which stays up
    // until the save has ended; a saved photo is then answered, a failed save answers nothing.
    void theCameraPhotoIsSavedUnderTheIndicator_data()
    {
        QTest::addColumn<bool>("saves");
        QTest::newRow("saved") << true;
        QTest::newRow("the save fails") << false;
    }
    void theCameraPhotoIsSavedUnderTheIndicator()
    {
        QFETCH(bool, saves);
        // The camera's own view cannot open here (no camera): its result is handed to the API
        // object the call made, as the camera would hand it.
        platform::HeavyModules::setWithheld(platform::HeavyModules::Family::Multimedia, true);
        const auto answer = choose({}, QStringLiteral("拍照"));
        auto *page = qobject_cast<PZPageViewController *>(m_harness.navigation()->topViewController());
        QVERIFY(page);
        QPointer<PZChooseAlbumPhotoApi> api;
        QTRY_VERIFY((api = page->findChild<PZChooseAlbumPhotoApi *>()));
        QVERIFY(!page->isLoadingShown());
        m_album->beforeWrite = [this](int) {
            m_writing = true;
            m_writeGate.acquire();
        };
        if (!saves)
            m_album->failingWrites = {0};
        QImage photo(40, 60, QImage::Format_RGB32);
        photo.fill(Qt::green);
        if (!saves)
            QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^图片保存失败 ")));
        api->imagePickerControllerDidFinishPicking(photo);
        QTRY_VERIFY_WITH_TIMEOUT(m_writing.load(), QNTestRunner::kPatienceMs);
        // The indicator goes up on the GUI thread's next turn, while the write is still held.
        QTRY_VERIFY(page->isLoadingShown());
        QCOMPARE(answer->count, 0);
        m_writeGate.release();
        QTRY_VERIFY(!page->isLoadingShown());
        if (saves) {
            QTRY_COMPARE(answer->count, 1);
            QCOMPARE(m_album->written.size(), 1);
            QVERIFY(answer->value.contains(QStringLiteral("imgBase64")));
        } else {
            QTRY_COMPARE(m_album->writeAttempts, 1);
            QCOMPARE(answer->count, 0);
        }
        m_album->beforeWrite = {};
    }

    // The album road with a crop: the crop page shows the page's rectangle over the photo;
    // "完成" answers with the part under it, under the progress HUD, which goes once answered.
    void theAlbumPhotoIsCroppedOnItsPage()
    {
        const auto answer = choose({{QStringLiteral("crop"), true}, {QStringLiteral("ratio"), 1}, {QStringLiteral("width"), 200}},
                                   QStringLiteral("从相册选取"));
        QVERIFY(pickFirstPicture());
        PZMiniAppCropPage *crop = nullptr;
        QTRY_VERIFY((crop = PZMiniAppCropPage::presented()) && crop->isVisible());
        QCOMPARE(crop->cropRect(), QRectF(87.5, 233, 200, 200));
        QCOMPARE(answer->count, 0);
        QN_TAP(crop->doneButton());
        QTRY_COMPARE(answer->count, 1);
        QVERIFY(!answer->value.contains(QStringLiteral("mediaCenterUrl")));
        const QImage sent = QImage::fromData(QByteArray::fromBase64(answer->value.value(QStringLiteral("imgBase64")).toString().toLatin1()));
        // The photo fills 375 × 667 at half its size: the 200-point square is 400 pixels of it,
        // cut across the line between the halves.
        QCOMPARE(sent.size(), QSize(400, 400));
        QVERIFY(qRed(sent.pixel(200, 10)) > 200 && qBlue(sent.pixel(200, 390)) > 200);
        QTRY_VERIFY(!PZMiniAppProgressHUD::current());
    }

    void aCancelledCropAnswersNothing()
    {
        const auto answer = choose({{QStringLiteral("crop"), true}, {QStringLiteral("ratio"), 1}, {QStringLiteral("width"), 200}},
                                   QStringLiteral("从相册选取"));
        QVERIFY(pickFirstPicture());
        PZMiniAppCropPage *crop = nullptr;
        QTRY_VERIFY((crop = PZMiniAppCropPage::presented()) && crop->isVisible());
        QN_TAP(crop->cancelButton());
        QTRY_VERIFY(!PZMiniAppCropPage::presented());
        QVERIFY(!PZMiniAppProgressHUD::current());
        QCOMPARE(answer->count, 0);
    }

    // An upload: the determinate HUD (at least 150 × 100) follows the upload and goes one second
    // after the answer, which carries both keys.
    void anUploadShowsItsProgressAndAnswersWithTheUrl()
    {
        SandboxGateway *gateway = m_harness.gateway();
        QNTestSession::registerBusiness(*gateway, QStringLiteral("lumexor"));
        MCNetworkDomainManager::sharedManager().setNetworkBusiness(
            QString::fromLatin1(PZMediaCenterConfig::kBusiness),
            {MCNetworkDomainModel::modelTitle(QStringLiteral("dev"), gateway->baseUrl() + QStringLiteral("/"))});
        PZMediaCenterConfig::sharedInstance().setStorageEndpoint(gateway->baseUrl() + QStringLiteral("/cos/{bucket}/{region}/"));
        const auto answer = choose({{QStringLiteral("upload"), true}, {QStringLiteral("accessKey"), QStringLiteral("1001")},
                                    {QStringLiteral("wid"), 7}},
                                   QStringLiteral("从相册选取"));
        QVERIFY(pickFirstPicture());
        QPointer<PZMiniAppProgressHUD> hud;
        QTRY_VERIFY((hud = PZMiniAppProgressHUD::current()) && hud->isVisible());
        QCOMPARE(hud->mode(), PZMiniAppProgressHUD::Mode::Round);
        QVERIFY(hud->boxSize().width() >= 150 && hud->boxSize().height() >= 100);
        QTRY_COMPARE_WITH_TIMEOUT(answer->count, 1, 20000);
        QVERIFY(!answer->value.value(QStringLiteral("mediaCenterUrl")).toString().isEmpty());
        QVERIFY(!answer->value.value(QStringLiteral("imgBase64")).toString().isEmpty());
        QVERIFY(hud);
        QCOMPARE(hud->progress(), 1.0);
        QCOMPARE(hud->hideDelayMs(), 1000);
        QTRY_VERIFY(hud.isNull());
    }

    // Without an access key, or with upload off, nothing is uploaded and the answer has the
    // photo only.
    void noUploadWithoutKeyOrSwitch_data()
    {
        QTest::addColumn<QVariantMap>("vue");
        QTest::newRow("upload without a key") << QVariantMap{{QStringLiteral("upload"), true}};
        QTest::newRow("a key without upload") << QVariantMap{{QStringLiteral("accessKey"), QStringLiteral("1001")}};
    }
    void noUploadWithoutKeyOrSwitch()
    {
        QFETCH(QVariantMap, vue);
        m_harness.gateway()->clearReceived();
        const auto answer = choose(vue, QStringLiteral("从相册选取"));
        QVERIFY(pickFirstPicture());
        QTRY_COMPARE(answer->count, 1);
        QCOMPARE(answer->value.keys(), QStringList{QStringLiteral("imgBase64")});
        QTRY_VERIFY(!PZMiniAppProgressHUD::current());
        for (const SandboxGateway::Received &received : m_harness.gateway()->received())
            QVERIFY2(!received.path.contains(QLatin1String("cos")), qPrintable(received.path));
    }
};

QN_TEST_MAIN(tst_PZMiniAppAlbumPhoto)
#include "tst_PZMiniAppAlbumPhoto.moc"
