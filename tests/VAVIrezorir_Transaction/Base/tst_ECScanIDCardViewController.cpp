// The ID-card photo page presented over a page, fed by an injected picture source and a
// permission double: the guide of each side, the delayed camera start and leaving before it,
// the refused permission and its alert, the torch button, and the photo: exactly the picture
// inside the card frame as the aspect-filled preview showed it, handed over in memory only.

#include "QNTestMain.h"
#include "ECIDCardCaptureSession.h"
#include "ECIDCardScanView.h"
#include "ECScanIDCardViewController.h"
#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNAlertController.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNPageHarness.h"
#include "QNScanFrameSource.h"
#include "QNTestInput.h"
#include "SystemPermissions.h"
#include "QNMainWindow.h"

#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
platform::MemorySystemPermissions *idCardPermissions(int cameraStatus, int answer = -1)
{
    auto permissions = std::make_unique<platform::MemorySystemPermissions>();
    permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), cameraStatus);
    if (answer >= 0)
        permissions->answers.insert(int(platform::SystemPermissions::Kind::Camera), answer);
    auto *raw = permissions.get();
    platform::SystemPermissions::setInstance(std::move(permissions));
    return raw;
}

// Every file in the places an app writes pictures and data to.
QStringList idCardStoredFiles()
{
    QStringList files;
    for (auto location : {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation,
                          QStandardPaths::PicturesLocation, QStandardPaths::CacheLocation,
                          QStandardPaths::AppConfigLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}
} // namespace

class tst_ECScanIDCardViewController : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QNPageHarness m_stage;

    struct Opened
    {
        QPointer<ECScanIDCardViewController> page;
        QNImageFrameSource *source = nullptr;
    };

    Opened openPage(qint64 direction, QList<QImage> *photos = nullptr)
    {
        Opened opened;
        opened.page = new ECScanIDCardViewController(direction);
        opened.source = new QNImageFrameSource;
        opened.page->setFrameSource(opened.source);
        if (photos)
            opened.page->setDidScanImageBlock([photos](const QImage &image) { photos->append(image); });
        opened.page->showFromParentVc(m_stage.navigation()->topViewController());
        return opened;
    }

    static QRectF expectedFrame()
    {
        // 375 wide, 812 high window: 20 from each side, 335:211, centre 44 above the middle.
        return {20, 406 - 44 - 211 / 2.0, 335, 211};
    }

private slots:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(PZThemeManager::sharedInstance()->changeTheme(QStringLiteral("QNColorsMap")));
        QVERIFY(m_dir.isValid());
        QVERIFY(m_stage.start(m_dir, QNPageHarness::Session::None));
    }

    void cleanupTestCase() { m_stage.finish(); }

    void init() { QVERIFY(m_stage.reset()); }

    void cleanup()
    {
        if (QNAlertController *alert = QNAlertView::lastPresented())
            delete alert;
        for (auto *page : m_stage.window()->findChildren<ECScanIDCardViewController *>())
            delete page;
    }

    void guideOfEachSide_data()
    {
        QTest::addColumn<qint64>("direction");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QRect>("guide"); // inside the frame
        QTest::newRow("front: head at the top right") << qint64(0) << QStringLiteral("ec_scanIDCard_head")
                                                      << QRect(335 - 35 - 100, 47, 100, 96);
        QTest::newRow("back: emblem at the top left") << qint64(1) << QStringLiteral("ec_scanIDCard_badge")
                                                      << QRect(34, 33, 60, 65);
    }

    void guideOfEachSide()
    {
        QFETCH(qint64, direction);
        QFETCH(QString, image);
        QFETCH(QRect, guide);
        idCardPermissions(platform::SystemPermissions::Authorized);
        Opened opened = openPage(direction);
        QN_SETTLE(opened.page->cancelButton());
        QCOMPARE(opened.page->guideImageView()->property("imageName").toString(), image);
        QCOMPARE(opened.page->guideImageView()->geometry(), guide);
        QCOMPARE(QRectF(opened.page->photoView()->geometry()), expectedFrame().toRect());
        QCOMPARE(opened.page->scanView()->cardFrame(), expectedFrame());
        QCOMPARE(opened.page->cancelButton()->text(), QStringLiteral("取消"));
        QCOMPARE(opened.page->photoButton()->size(), QSize(90, 90));
        QCOMPARE(opened.page->flashButton()->geometry(), QRect(25, 40, 20, 30));
        // Shutter and cancel on one level, the cancel button 56 points above the bottom.
        QCOMPARE(opened.page->photoButton()->geometry().center().y(), opened.page->cancelButton()->geometry().center().y());
        QCOMPARE(opened.page->cancelButton()->geometry().bottom() + 1, 812 - 56);
        QCOMPARE(opened.page->photoButton()->geometry().center().x(), 375 / 2);
    }

    void cameraStartsAfterADelay()
    {
        idCardPermissions(platform::SystemPermissions::Authorized);
        Opened opened = openPage(0);
        QN_SETTLE(opened.page->cancelButton());
        QVERIFY(opened.page->scanView()->isDeviceReadying());
        QCOMPARE(opened.page->scanView()->readyingText(), QStringLiteral("相机启动中"));
        QCOMPARE(opened.page->scanView()->hintText(), QStringLiteral("请保持身份证完整的处于边框内"));
        QVERIFY(!opened.page->scanObj());
        QTRY_VERIFY(opened.page->scanObj() && opened.page->scanObj()->isRunning());
        QVERIFY(!opened.page->scanView()->isDeviceReadying());
    }

    void leavingBeforeTheStartNeverStartsTheCamera()
    {
        idCardPermissions(platform::SystemPermissions::NotDetermined, platform::SystemPermissions::Authorized);
        Opened opened = openPage(0);
        QN_SETTLE(opened.page->cancelButton());
        QTRY_VERIFY(opened.page->isStartPending()); // the user said yes
        QN_TAP(opened.page->cancelButton());
        QTRY_VERIFY(!opened.page);
        QTest::qWait(ECScanIDCardViewController::kStartDelayMs + 100);
        // Nothing was left running: the page and its source are gone without a session.
        QVERIFY(m_stage.window()->findChildren<ECIDCardCaptureSession *>().isEmpty());
    }

    void refusedPermission_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("openSettings");
        QTest::newRow("denied, cancel") << int(platform::SystemPermissions::Denied) << false;
        QTest::newRow("restricted, open settings") << int(platform::SystemPermissions::Restricted) << true;
    }

    void refusedPermission()
    {
        QFETCH(int, status);
        QFETCH(bool, openSettings);
        platform::MemorySystemPermissions *permissions = idCardPermissions(status);
        Opened opened = openPage(1);
        QTRY_VERIFY(QNAlertView::lastPresented());
        QNAlertController *alert = QNAlertView::lastPresented();
        QCOMPARE(alert->message(), QStringLiteral("请您设置允许APP访问您的相机\n设置>隐私>相机"));
        QVERIFY(!opened.page->scanView()->isDeviceReadying());
        QPushButton *button = alert->buttonWithTitle(openSettings ? QStringLiteral("立即开启") : QStringLiteral("取消"));
        QVERIFY(button);
        QN_SETTLE(button);
        QN_TAP(button);
        if (openSettings) {
            QTRY_COMPARE(permissions->settingsOpened, 1);
            QTest::qWait(50);
            QVERIFY(opened.page && opened.page->isPresented());
        } else {
            QTRY_VERIFY(!opened.page);
            QCOMPARE(permissions->settingsOpened, 0);
        }
        QTest::qWait(ECScanIDCardViewController::kStartDelayMs + 50);
        QVERIFY(!opened.page || !opened.page->scanObj());
    }

    void torchButtonTogglesTwice()
    {
        idCardPermissions(platform::SystemPermissions::Authorized);
        Opened opened = openPage(0);
        QTRY_VERIFY(opened.page->scanObj());
        QN_SETTLE(opened.page->flashButton());
        QN_TAP(opened.page->flashButton());
        QVERIFY(opened.page->scanObj()->isTorchOn());
        QCOMPARE(opened.page->flashButton()->property("imageName").toString(), QStringLiteral("ec_scanIDCard_flash"));
        QN_TAP(opened.page->flashButton());
        QVERIFY(!opened.page->scanObj()->isTorchOn());
        QCOMPARE(opened.page->flashButton()->property("imageName").toString(), QStringLiteral("ec_scanIDCard_flashClose"));
    }

    void photoIsWhatTheFrameShowed()
    {
        idCardPermissions(platform::SystemPermissions::Authorized);
        QList<QImage> photos;
        Opened opened = openPage(0, &photos);
        QTRY_VERIFY(opened.page->scanObj() && opened.page->scanObj()->isRunning());
        // A 3:4 camera picture in the 375 × 812 view: scaled by 812 / 1600 to 609 × 812 and
        // centred, so 117 points are cut on each side. The frame (20, 256.5, 335 × 211) then
        // covers the pixels from (270, 505.4) on, 660.1 × 415.8 of them: painted red, the
        // rest blue.
        QImage picture(1200, 1600, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QPainter(&picture).fillRect(QRect(270, 506, 660, 415), Qt::red);
        opened.source->feed(picture);
        const QStringList filesBefore = idCardStoredFiles();
        QN_SETTLE(opened.page->photoButton());
        QN_TAP(opened.page->photoButton());
        QTRY_COMPARE(photos.size(), 1);
        const QImage photo = photos.first();
        // The frame's size in points, 335:211.
        QVERIFY(qAbs(photo.deviceIndependentSize().width() - 335) < 0.5);
        QVERIFY(qAbs(photo.deviceIndependentSize().height() - 211) < 1.5);
        QVERIFY(qAbs(photo.width() - 660) <= 2);
        // Inside the frame only red: a resize of the picture to the screen would have taken
        // blue from its left part.
        const QList<QPoint> probes{{2, 2}, {photo.width() - 3, 2}, {2, photo.height() - 3},
                                   {photo.width() - 3, photo.height() - 3}, {photo.width() / 2, photo.height() / 2}};
        for (const QPoint &p : probes)
            QCOMPARE(QColor(photo.pixel(p)), QColor(Qt::red));
        QTRY_VERIFY(!opened.page);
        // The photo went to the opener only: no file was written, nor saved to the album.
        QCOMPARE(idCardStoredFiles(), filesBefore);
    }
};

QN_TEST_MAIN(tst_ECScanIDCardViewController)
#include "tst_ECScanIDCardViewController.moc"
