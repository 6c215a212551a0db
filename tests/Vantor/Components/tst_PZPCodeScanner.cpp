// The container's code scanner on a camera the test feeds: which code kinds each scan type
// switches on, the automatic zoom onto a small first code, the torch hint in the dark, the
// camera check, and the scanning page's ways out (a code, the back button, the edge drag, a
// QR code read from an album picture), each answered exactly once.

#include "QNTestMain.h"
#include "QNTestInput.h"
#include "Haptics.h"
#include "PZPImagePickerConfig.h"
#include "PZPPhotoPickerController.h"
#include "PZButton.h"
#include "PZAnimationClock.h"
#include "PZPCodeRecognizerController.h"
#include "PZPModalView.h"
#include "PZPScanCodeKinds.h"
#include "PZPScanCodePreviewView.h"
#include "PZPTestCaptureDevice.h"
#include "PZPTestCodes.h"
#include "PZViewAnimation.h"
#include "PhotoAlbum.h"
#include "QNBaseViewController.h"
#include "QNNavigationViewController.h"
#include "QNScreen.h"
#include "SystemPermissions.h"
#include "UIScreen_PZ.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class tst_PZPCodeScanner : public QObject
{
    Q_OBJECT

    std::shared_ptr<PZPTestCaptureDevice::State> m_camera;
    platform::MemorySystemPermissions *m_permissions = nullptr;
    platform::MemoryPhotoAlbum *m_album = nullptr;
    std::unique_ptr<QNNavigationViewController> m_nav;
    QTemporaryDir m_albumFolder;
    QList<QPair<QString, QString>> m_results;
    QList<bool> m_cancels;

    PZPCodeRecognizerController *pushScanner(const QStringList &scanType, bool onlyFromCamera)
    {
        auto *scanner = new PZPCodeRecognizerController;
        scanner->scanType = scanType;
        scanner->onlyFromCamera = onlyFromCamera;
        scanner->codeRecognizerBlock = [this](const QString &text, const QString &type) { m_results.append({text, type}); };
        scanner->cancelScanBlock = [this](bool cancelled) { m_cancels.append(cancelled); };
        m_nav->pushViewController(scanner, false);
        return scanner;
    }

    // The lightest pixel of a part of the page as drawn at a device-pixel ratio of 2 (255: white).
    static int lightestIn(QWidget *page, const QRect &part)
    {
        QPixmap shot(page->size() * 2);
        shot.setDevicePixelRatio(2);
        page->render(&shot);
        const QImage drawn = shot.toImage();
        int lightest = 0;
        for (int y = part.top() * 2; y < (part.bottom() + 1) * 2; ++y)
            for (int x = part.left() * 2; x < (part.right() + 1) * 2; ++x)
                lightest = std::max(lightest, drawn.pixelColor(x, y).lightness());
        return lightest;
    }

    bool scannerOnTop() const { return qobject_cast<PZPCodeRecognizerController *>(m_nav->topViewController()); }

private Q_SLOTS:
    void initTestCase()
    {
        PZAnimationClock::setInstant(true);
        QVERIFY(m_albumFolder.isValid());
    }

    void init()
    {
        m_results.clear();
        m_cancels.clear();
        m_camera = PZPTestCaptureDevice::install();
        auto permissions = std::make_unique<platform::MemorySystemPermissions>();
        permissions->statuses.insert(int(platform::SystemPermissions::Kind::Camera), platform::SystemPermissions::Authorized);
        m_permissions = permissions.get();
        platform::SystemPermissions::setInstance(std::move(permissions));
        auto album = std::make_unique<platform::MemoryPhotoAlbum>();
        album->folder = m_albumFolder.path();
        m_album = album.get();
        platform::PhotoAlbum::setInstance(std::move(album));
        m_nav = std::make_unique<QNNavigationViewController>(new QNBaseViewController);
        m_nav->resize(375, 812);
        m_nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_nav.get()));
    }

    void cleanup()
    {
        m_nav.reset();
        PZPTestCaptureDevice::uninstall();
        platform::SystemPermissions::setInstance(nullptr);
        platform::PhotoAlbum::setInstance(nullptr);
    }

    void kindsOfScanTypes_data()
    {
        QTest::addColumn<QStringList>("scanType");
        QTest::addColumn<QStringList>("kinds");
        const QStringList bars{"org.gs1.EAN-13", "org.gs1.EAN-8", "org.iso.Code128", "org.iso.Aztec", "org.iso.Code39",
                               "com.intermec.Code93", "org.gs1.ITF14", "org.gs1.UPC-E"};
        QTest::newRow("QR first, then the bar codes") << QStringList{"barCode", "qrCode"} << (QStringList{"org.iso.QRCode"} + bars);
        QTest::newRow("matrix kinds in the table's order") << QStringList{"pdf417", "datamatrix"}
                                                           << QStringList{"org.iso.DataMatrix", "org.iso.PDF417"};
        QTest::newRow("every group") << QStringList{"pdf417", "datamatrix", "barCode", "qrCode"}
                                     << (QStringList{"org.iso.QRCode"} + bars + QStringList{"org.iso.DataMatrix", "org.iso.PDF417"});
        QTest::newRow("empty") << QStringList{} << QStringList{};
        QTest::newRow("no known word") << QStringList{"QR", "aztec"} << QStringList{};
    }
    void kindsOfScanTypes()
    {
        QFETCH(QStringList, scanType);
        QFETCH(QStringList, kinds);
        QCOMPARE(PZPScanCodeKinds::kindsForScanTypes(scanType, PZPScanCodeKinds::availableKinds()), kinds);
    }

    // The zoom after the first detection of a code that many layer points wide.
    void automaticZoom_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("zoom"); // 0: the zoom was never set
        QTest::newRow("25 points: ratio 2, zoom 4") << 25.0 << 10.0 << 4.0;
        QTest::newRow("25 points, maximum 3: clamped") << 25.0 << 3.0 << 3.0;
        QTest::newRow("50 points: left alone") << 50.0 << 10.0 << 0.0;
        QTest::newRow("wider: left alone") << 120.0 << 10.0 << 0.0;
        QTest::newRow("negative width: left alone") << -10.0 << 10.0 << 0.0;
        QTest::newRow("zero width: the maximum") << 0.0 << 6.0 << 6.0;
    }
    void automaticZoom()
    {
        QFETCH(double, width);
        QFETCH(double, maximum);
        QFETCH(double, zoom);
        m_camera->maximum = maximum;
        PZPScanCodePreviewView view(QRect(0, 0, 375, 812), {"qrCode"}, nullptr);
        QVERIFY(view.isRunning());
        view.changeVideoScale({QPointF(0, 100), QPointF(100, 0), QPointF(100 + width, 0), QPointF(100 + width, 100)});
        if (zoom == 0) {
            QVERIFY(m_camera->zooms.isEmpty());
        } else {
            QCOMPARE(m_camera->zoom, zoom);
            // The stepping stops at the first step that reaches the maximum.
            if (zoom == maximum)
                QCOMPARE(m_camera->zooms.count(maximum), 1);
        }
    }

    // A small QR code in a big picture: the first detection zooms once, later ones never.
    // The scan line sweeps from 110 below the status bar to 240 above the bottom (34 more above
    // a home indicator) in 2 seconds with the platform's ease-in (0.42, 0 / 1, 1): half way
    // through the time it has come 31.5 % of the way; then it starts again at the top.
    void scanLineSweeps()
    {
        PZAnimationClock::setManual(true);
        const auto automatic = qScopeGuard([] { PZAnimationClock::setManual(false); });
        PZPScanCodePreviewView view(QRect(0, 0, 375, 812), {"qrCode"}, nullptr);
        const double from = 110 + UIScreen_PZ::statusBarFrameHeight();
        const double to = 812 - 240 - (QNScreen::bottomSafeAreaInset() > 0 ? 34 : 0);
        QLabel *line = view.scanLine();
        QVERIFY(!line->isHidden());
        QCOMPARE(line->geometry(), QRect(0, int(from), int(UIScreen_PZ::width()), 42));
        PZAnimationClock::advance(1.0);
        QVERIFY2(qAbs(line->y() - (from + (to - from) * 0.3154)) <= 1.5, qPrintable(QString::number(line->y())));
        // Three quarters of the time: 62.2 % of the way.
        PZAnimationClock::advance(0.5);
        QVERIFY2(qAbs(line->y() - (from + (to - from) * 0.6219)) <= 1.5, qPrintable(QString::number(line->y())));
        PZAnimationClock::advance(0.51);
        QVERIFY2(qAbs(line->y() - from) <= 1.5, qPrintable(QString::number(line->y())));
    }

    void firstDetectionZoomsOnce()
    {
        m_camera->maximum = 100;
        PZPScanCodePreviewView view(QRect(0, 0, 375, 812), {"qrCode"}, nullptr);
        QList<QPair<QString, QString>> found;
        view.completionBlock = [&found](const QString &text, const QString &type) { found.append({text, type}); };
        const QImage picture = PZPTestCodes::placed(PZPTestCodes::qrCode(QStringLiteral("小码"), 100), QSize(3840, 2160), QPoint(1800, 1000));
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, picture));
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(found.first(), qMakePair(QStringLiteral("小码"), QStringLiteral("org.iso.QRCode")));
        QVERIFY(view.hsaAutoZooom());
        QVERIFY(m_camera->zoom > 2);
        const qsizetype zoomsSet = m_camera->zooms.size();
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, picture));
        QTRY_COMPARE(found.size(), 2);
        QCOMPARE(m_camera->zooms.size(), zoomsSet);
    }

    void pinchZoom()
    {
        m_camera->zoom = 2;
        m_camera->maximum = 5;
        PZPScanCodePreviewView view(QRect(0, 0, 375, 812), {"qrCode"}, nullptr);
        view.pinch(Qt::GestureStarted, 1);
        QCOMPARE(PZPScanCodePreviewView::lastZoomFactor, 2.0);
        view.pinch(Qt::GestureUpdated, 1.5);
        QCOMPARE(m_camera->zoom, 3.0);
        view.pinch(Qt::GestureUpdated, 4);
        QCOMPARE(m_camera->zoom, 5.0);
        view.pinch(Qt::GestureUpdated, 0.1);
        QCOMPARE(m_camera->zoom, 1.0);
    }

    void noCodeKindNoReport()
    {
        PZPScanCodePreviewView view(QRect(0, 0, 375, 812), {"QR"}, nullptr);
        bool reported = false;
        view.completionBlock = [&reported](const QString &, const QString &) { reported = true; };
        QVERIFY(view.isRunning());
        QVERIFY(view.metadataObjectTypes().isEmpty());
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, PZPTestCodes::qrCode(QStringLiteral("x"))));
        QCoreApplication::processEvents();
        QVERIFY(!reported);
    }

    // The torch hint and the tips line for a picture's brightness and the torch's state.
    void torchHint_data()
    {
        QTest::addColumn<QString>("brightness"); // empty: the picture carries none
        QTest::addColumn<bool>("torchOn");
        QTest::addColumn<bool>("hintShown");
        QTest::addColumn<QString>("hintText");
        QTest::addColumn<double>("tipsAlpha");
        QTest::newRow("no brightness: bright") << "" << false << false << "轻触照亮" << 1.0;
        QTest::newRow("exactly -1.0: not dimmed") << "-1.0" << false << false << "轻触照亮" << 1.0;
        QTest::newRow("dark") << "-1.5" << false << true << "轻触照亮" << 0.0;
        QTest::newRow("torch on in bright light") << "3.2" << true << true << "轻触关闭" << 1.0;
    }
    void torchHint()
    {
        QFETCH(QString, brightness);
        QFETCH(bool, torchOn);
        QFETCH(bool, hintShown);
        QFETCH(QString, hintText);
        QFETCH(double, tipsAlpha);
        m_camera->torchOn = torchOn;
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        if (!brightness.isEmpty())
            frame.setText(QStringLiteral("BrightnessValue"), brightness);
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, frame));
        PZPScanCodePreviewView *view = scanner->previewView();
        QCOMPARE(view->torchAlpha(), hintShown ? 1.0 : 0.0);
        QCOMPARE(view->torchLabel()->text(), hintText);
        QCOMPARE(scanner->tipsAlpha(), tipsAlpha);
        if (hintShown)
            QN_SETTLE(view->torchBtn());
        else
            QTRY_VERIFY(!view->torchBtn()->isVisible());
        // As the user sees them: the hint's white text while it shows, the tips' white text
        // while they show, nothing of either while hidden.
        QTRY_COMPARE(lightestIn(scanner, view->torchLabel()->geometry()) == 255, hintShown);
        QTRY_COMPARE(lightestIn(scanner, scanner->tipsLabel()->geometry()) == 255, tipsAlpha == 1.0);
    }

    // In the dark the hint comes and the tips go in one 0.25-second view animation (easing in
    // and out): half the time in, both stand half way.
    void tipsFadeWithTheHint()
    {
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        PZAnimationClock::setManual(true);
        const auto automatic = qScopeGuard([] { PZAnimationClock::setManual(false); });
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(Qt::gray);
        frame.setText(QStringLiteral("BrightnessValue"), QStringLiteral("-2"));
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, frame));
        PZPScanCodePreviewView *view = scanner->previewView();
        PZAnimationClock::advance(0.125);
        QVERIFY2(qAbs(PZViewAnimation::opacityOf(scanner->tipsLabel()) - 0.5) < 0.05,
                 qPrintable(QString::number(PZViewAnimation::opacityOf(scanner->tipsLabel()))));
        QVERIFY(qAbs(PZViewAnimation::opacityOf(view->torchLabel()) - 0.5) < 0.05);
        PZAnimationClock::advance(0.2);
        QCOMPARE(PZViewAnimation::opacityOf(scanner->tipsLabel()), 0.0);
        QCOMPARE(PZViewAnimation::opacityOf(view->torchLabel()), 1.0);
    }

    // The torch button lights the torch only where there is one; the button flips either way.
    void torchButton_data()
    {
        QTest::addColumn<bool>("hasTorch");
        QTest::newRow("torch") << true;
        QTest::newRow("no torch") << false;
    }
    void torchButton()
    {
        QFETCH(bool, hasTorch);
        m_camera->torch = hasTorch;
        m_camera->flash = hasTorch;
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        QImage dark(64, 48, QImage::Format_RGB32);
        dark.fill(Qt::black);
        dark.setText(QStringLiteral("BrightnessValue"), QStringLiteral("-4"));
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, dark));
        PZPScanCodePreviewView *view = scanner->previewView();
        QN_TAP(view->torchBtn());
        QVERIFY(view->torchSelected());
        QCOMPARE(m_camera->torchOn, hasTorch);
        QN_TAP(view->torchBtn());
        QVERIFY(!view->torchSelected());
        QVERIFY(!m_camera->torchOn);
    }

    // Camera access: granted, asked and granted, asked and refused, denied, no camera at all.
    void cameraCheck_data()
    {
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("modal");
        using P = platform::SystemPermissions;
        QTest::newRow("authorised") << true << int(P::Authorized) << -1 << true << false;
        QTest::newRow("asked, granted") << true << int(P::NotDetermined) << int(P::Authorized) << true << false;
        QTest::newRow("asked, refused") << true << int(P::NotDetermined) << int(P::Denied) << false << false;
        QTest::newRow("denied") << true << int(P::Denied) << -1 << false << true;
        QTest::newRow("restricted") << true << int(P::Restricted) << -1 << false << true;
        QTest::newRow("no camera") << false << int(P::Denied) << -1 << false << false;
    }
    void cameraCheck()
    {
        QFETCH(bool, hasVideo);
        QFETCH(int, status);
        QFETCH(int, answer);
        QFETCH(bool, running);
        QFETCH(bool, modal);
        m_camera->hasVideo = hasVideo;
        m_permissions->statuses[int(platform::SystemPermissions::Kind::Camera)] = status;
        if (answer >= 0)
            m_permissions->answers[int(platform::SystemPermissions::Kind::Camera)] = answer;
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        if (status == platform::SystemPermissions::NotDetermined && hasVideo)
            QTRY_COMPARE(m_permissions->requested.size(), 1);
        QTRY_COMPARE(m_camera->running, running);
        PZPModalView *shown = scanner->previewView()->findChild<PZPModalView *>();
        QCOMPARE(bool(shown), modal);
        if (modal) {
            QCOMPARE(shown->titleLabel()->text(), QStringLiteral("无法使用相机"));
            QCOMPARE(shown->contentLabel()->text(), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"));
            QVERIFY(!shown->showCancelBtn());
            QCOMPARE(shown->confirmBtn()->text(), QStringLiteral("设置"));
            QN_TAP(shown->confirmBtn());
            QTRY_COMPARE(m_permissions->settingsOpened, 1);
        }
        // Without a camera the black view says why, and offers the album.
        auto *none = scanner->previewView()->findChild<QLabel *>(QStringLiteral("pzp_noCamera"));
        QCOMPARE(bool(none && none->isVisible()), !hasVideo);
        if (!hasVideo)
            QCOMPARE(none->text(), QStringLiteral("未检测到摄像头，可从相册选择图片识别"));
        // The album button works whatever the camera does.
        QN_SETTLE(scanner->photosBtn());
    }

    // A code read by the camera: answered once with its text and type, a light tap of the
    // haptics, then the page leaves by itself.
    void codeFromCamera()
    {
        auto counting = std::make_unique<platform::CountingHaptics>();
        platform::CountingHaptics *haptics = counting.get();
        platform::Haptics::setShared(std::move(counting));
        PZPCodeRecognizerController *scanner = pushScanner({"barCode", "qrCode"}, false);
        QTRY_VERIFY(m_camera->running);
        QVERIFY(PZPTestCaptureDevice::feed(m_camera, PZPTestCodes::ean13(QStringLiteral("4006381333931"))));
        QTRY_COMPARE(m_results.size(), 1);
        QCOMPARE(m_results.first(), qMakePair(QStringLiteral("4006381333931"), QStringLiteral("org.gs1.EAN-13")));
        QVERIFY(!m_camera->running);
        QCOMPARE(haptics->ticks, 1);
        QTRY_VERIFY(!scannerOnTop());
        QVERIFY(m_cancels.isEmpty());
        Q_UNUSED(scanner);
        platform::Haptics::setShared(nullptr);
    }

    // Every way out without a code answers one cancel: the back button, the edge drag, the
    // stack going away.
    void everyWayOutCancels_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("back button") << "back";
        QTest::newRow("edge drag") << "drag";
        QTest::newRow("stack dropped") << "dropped";
    }
    void everyWayOutCancels()
    {
        QFETCH(QString, way);
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        if (way == QLatin1String("back")) {
            QN_TAP(scanner->backBtn());
        } else if (way == QLatin1String("drag")) {
            QN_SWIPE(m_nav->edgeDragArea(), QPoint(300, 0));
        } else {
            m_nav.reset();
        }
        QTRY_COMPARE(m_cancels, QList<bool>{true});
        if (m_nav)
            QTRY_VERIFY(!scannerOnTop());
        QVERIFY(m_results.isEmpty());
        QVERIFY(!m_camera->running);
    }

    // The page's controls where the page puts them: the round white back button 30 x 30 at 25
    // from the left and 10 below the status bar; the tips "扫二维码/条码" as wide as the screen,
    // 50 high, its bottom 125 above the page's (34 more above a home indicator); the album
    // button 48 x 48, round, its bottom 30 above the page's (34 more) and its right edge 22 in.
    void controlsPlaced()
    {
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        const int inset = QNScreen::bottomSafeAreaInset() > 0 ? 34 : 0;
        const int h = scanner->height();
        QCOMPARE(scanner->backBtn()->geometry(), QRect(25, int(UIScreen_PZ::statusBarFrameHeight()) + 10, 30, 30));
        QLabel *tips = scanner->tipsLabel();
        QCOMPARE(tips->text(), QStringLiteral("扫二维码/条码"));
        QCOMPARE(tips->size(), QSize(int(UIScreen_PZ::width()), 50));
        QCOMPARE(tips->geometry().bottom() + 1, h - 125 - inset);
        QCOMPARE(tips->geometry().center().x(), scanner->rect().center().x());
        QPushButton *album = scanner->photosBtn();
        QVERIFY(album && album->isVisible());
        QCOMPARE(album->size(), QSize(48, 48));
        QCOMPARE(album->geometry().bottom() + 1, h - 30 - inset);
        QCOMPARE(album->geometry().right() + 1, scanner->width() - 22);
        // As drawn at a device-pixel ratio of 2: the back button a white disc, the album button
        // a 3E3F3D disc (their corners show the black page), the tips in white.
        QPixmap shot(scanner->size() * 2);
        shot.setDevicePixelRatio(2);
        scanner->render(&shot);
        const QImage page = shot.toImage();
        const auto at = [&page](QPoint logical) { return page.pixelColor(logical * 2).name(); };
        const QRect back = scanner->backBtn()->geometry();
        QCOMPARE(at(QPoint(back.center().x(), back.top() + 2)), QStringLiteral("#ffffff"));
        QCOMPARE(at(back.topLeft()), QStringLiteral("#000000"));
        const QRect disc = album->geometry();
        QCOMPARE(at(QPoint(disc.center().x(), disc.top() + 3)), QStringLiteral("#3e3f3d"));
        QCOMPARE(at(disc.topLeft()), QStringLiteral("#000000"));
        QCOMPARE(lightestIn(scanner, tips->geometry()), 255);
    }

    void onlyFromCameraHasNoAlbumButton_data()
    {
        QTest::addColumn<bool>("onlyFromCamera");
        QTest::newRow("camera only") << true;
        QTest::newRow("camera and album") << false;
    }
    void onlyFromCameraHasNoAlbumButton()
    {
        QFETCH(bool, onlyFromCamera);
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, onlyFromCamera);
        QTRY_VERIFY(scanner->isVisible());
        QCOMPARE(scanner->photosBtn() == nullptr, onlyFromCamera);
        QN_SETTLE(scanner->backBtn());
        QCOMPARE(scanner->tipsLabel()->text(), QStringLiteral("扫二维码/条码"));
    }

    // A QR code in an album picture answers with the picture detector's type; a picture with
    // only a bar code answers nothing and scanning goes on.
    void codeFromAlbum_data()
    {
        QTest::addColumn<bool>("qr");
        QTest::newRow("QR code") << true;
        QTest::newRow("bar code only") << false;
    }
    void codeFromAlbum()
    {
        QFETCH(bool, qr);
        QDir(m_albumFolder.path()).removeRecursively();
        QDir().mkpath(m_albumFolder.path());
        const QImage picture = qr ? PZPTestCodes::qrCode(QStringLiteral("https://shop.example/p/1"))
                                  : PZPTestCodes::ean13(QStringLiteral("4006381333931"));
        QVERIFY(picture.save(QDir(m_albumFolder.path()).filePath(QStringLiteral("code.png"))));
        PZPCodeRecognizerController *scanner = pushScanner({"barCode", "qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        QN_TAP(scanner->photosBtn());
        QTRY_VERIFY(PZPPhotoPickerController::presented());
        PZPPhotoPickerController *picker = PZPPhotoPickerController::presented();
        // Dressed by the container's style object, with the scanner's own grid hooks: no tool bar,
        // the grid down to the bottom, a close button in place of the cancel button.
        QVERIFY(scanner->pickerConfig());
        QCOMPARE(scanner->pickerConfig()->imagePickerVc(), picker);
        PZPPhotoPickerGridPage *grid = picker->gridPage();
        QVERIFY(!grid->bottomToolBar()->isVisible());
        QCOMPARE(grid->collectionView()->geometry().bottom() + 1, grid->height());
        QVERIFY(!grid->rightBarButtonItem());
        QTRY_COMPARE(grid->cells().size(), 1);
        // One tap on the picture chooses it: a single picture, no preview.
        QN_TAP(grid->cells().first());
        if (qr) {
            QTRY_COMPARE(m_results.size(), 1);
            QCOMPARE(m_results.first(), qMakePair(QStringLiteral("https://shop.example/p/1"), QStringLiteral("QRCode")));
            QTRY_VERIFY(!scannerOnTop());
        } else {
            QTRY_VERIFY(!PZPPhotoPickerController::presented());
            QVERIFY(scannerOnTop());
            QVERIFY(m_results.isEmpty());
            QVERIFY(m_camera->running);
        }
    }

    void albumRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("denied") << int(platform::PhotoAlbum::Denied);
        QTest::newRow("restricted") << int(platform::PhotoAlbum::Restricted);
    }
    void albumRefused()
    {
        QFETCH(int, status);
        m_album->status = status;
        PZPCodeRecognizerController *scanner = pushScanner({"qrCode"}, false);
        QTRY_VERIFY(scanner->isVisible());
        QN_TAP(scanner->photosBtn());
        PZPModalView *shown = nullptr;
        QTRY_VERIFY((shown = scanner->findChild<PZPModalView *>()));
        QCOMPARE(shown->titleLabel()->text(), QStringLiteral("无法访问相册"));
        QCOMPARE(shown->contentLabel()->text(), QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册"));
        QVERIFY(!PZPPhotoPickerController::presented());
        QVERIFY(m_camera->running);
    }
};

QN_TEST_MAIN(tst_PZPCodeScanner)
#include "tst_PZPCodeScanner.moc"
