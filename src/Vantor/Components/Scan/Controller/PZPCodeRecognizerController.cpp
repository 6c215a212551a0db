/*
 * Takes one scan from page load to answer. Codes reach processWithResult from the live preview or
 * from an album picture read on a pool thread. That method, close and the destructor share
 * m_answered: the first of them to run calls its block, and the others then stay silent. Leaving
 * goes through pop, which waits for a running transition. scanType and onlyFromCamera have to be
 * set before the page loads, because they are read while the views are built.
 */
#include "PZPCodeRecognizerController.h"

#include "Haptics.h"
#include "PZAnimationClock.h"
#include "PZPImagePickerConfig.h"
#include "PZPPhotoPickerController.h"
#include "PZPCaptureDevice.h"
#include "PZPLog.h"
#include "PZPMediaStyle.h"
#include "PZPModalView.h"
#include "PZPScanCodePreviewView.h"
#include "PZViewAnimation.h"
#include "PhotoAlbum.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNScreen.h"
#include "SystemPermissions.h"
#include "UIScreen_PZ.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QThreadPool>

namespace {

// The inset is either 34 or 0: any bottom safe area counts as 34, whatever its real height. The
// controls and the album grid share it.
double codeRecognizerBottomInset() { return QNScreen::bottomSafeAreaInset() > 0 ? 34 : 0; }

} // namespace

PZPCodeRecognizerController::PZPCodeRecognizerController(QWidget *parent)
    : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("PZPCodeRecognizerController"));
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

PZPCodeRecognizerController::~PZPCodeRecognizerController()
{
    // A page that goes without a result or a cancel (the edge drag, a dropped stack) still
    // answers its caller once.
    if (!m_answered) {
        // Set before the block runs, so a call back into this page finds it already answered. The
        // block runs while the page is being destroyed, so it must not keep or use the page.
        m_answered = true;
        if (cancelScanBlock)
            cancelScanBlock(true);
    }
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1----dealloc").arg(QLatin1String(metaObject()->className())));
}

void PZPCodeRecognizerController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    prepareUI();
}

// The three accessors are called for their side effect: each builds its view on first use and
// returns the same one afterwards. The album button has its own null check, so a second call does
// not create another.
void PZPCodeRecognizerController::prepareUI()
{
    previewView();
    backBtn();
    tipsLabel();
    if (!onlyFromCamera && !m_photosBtn) {
        m_photosBtn = new QPushButton(this);
        m_photosBtn->setObjectName(QStringLiteral("pzp_scanPhotosBtn"));
        m_photosBtn->setFixedSize(48, 48);
        m_photosBtn->setIconSize(QSize(24, 24));
        m_photosBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_scan_photo"), QSize(24, 24)))));
        m_photosBtn->setStyleSheet(QStringLiteral("QPushButton { background: #%1; border: none; border-radius: 24px; }")
                                       .arg(QLatin1String(PZPMediaStyle::kScanPhotoButton)));
        connect(m_photosBtn, &QPushButton::clicked, this, [this] { photosAction(); });
        m_photosBtn->show();
    }
    layoutControls();
}

PZPScanCodePreviewView *PZPCodeRecognizerController::previewView()
{
    if (!m_previewView) {
        // scanType is handed over here once; this page does not pass on a later change to the
        // field.
        m_previewView = PZPScanCodePreviewView::previewViewWithFrame(rect(), scanType, this);
        // Keeps the picture beneath the controls even when this public accessor is first called
        // after they were built.
        m_previewView->lower();
        m_previewView->show();
        QPointer<PZPCodeRecognizerController> weak(this);
        m_previewView->completionBlock = [weak](const QString &text, const QString &type) {
            if (weak)
                weak->processWithResult(text, type);
        };
        m_previewView->dimmedBlock = [weak](bool dimmed) {
            if (weak)
                weak->setTipsAlpha(dimmed ? 0 : 1);
        };
    }
    return m_previewView;
}

QPushButton *PZPCodeRecognizerController::backBtn()
{
    if (!m_backBtn) {
        m_backBtn = new QPushButton(this);
        m_backBtn->setObjectName(QStringLiteral("pzp_scanBackBtn"));
        m_backBtn->setFixedSize(30, 30);
        m_backBtn->setIconSize(QSize(18, 18));
        m_backBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_scan_back"), QSize(18, 18)))));
        m_backBtn->setStyleSheet(QStringLiteral("QPushButton { background: #%1; border: none; border-radius: 15px; }")
                                     .arg(QLatin1String(PZPMediaStyle::kScanBackButton)));
        connect(m_backBtn, &QPushButton::clicked, this, [this] { close(); });
        m_backBtn->show();
    }
    return m_backBtn;
}

QLabel *PZPCodeRecognizerController::tipsLabel()
{
    if (!m_tipsLabel) {
        m_tipsLabel = new QLabel(QStringLiteral("扫二维码/条码"), this);
        m_tipsLabel->setObjectName(QStringLiteral("pzp_scanTipsLabel"));
        m_tipsLabel->setAlignment(Qt::AlignCenter);
        m_tipsLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette pal = m_tipsLabel->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_tipsLabel->setPalette(pal);
        m_tipsLabel->show();
    }
    return m_tipsLabel;
}

void PZPCodeRecognizerController::setTipsAlpha(double alpha)
{
    // Told at every picture: only a change fades, over the torch hint's 0.25 s (the house fade
    // draws a fully shown label without an effect).
    if (alpha == m_tipsAlpha)
        return;
    m_tipsAlpha = alpha;
    // Starts from the label's present opacity rather than the last target, so a change in mid-fade
    // goes on from what is seen.
    PZViewAnimation::fade(tipsLabel(), PZViewAnimation::opacityOf(tipsLabel()), alpha, 0.25);
}

// Each view is checked for null because a resize can come before prepareUI has built them;
// prepareUI lays them out itself at its end.
void PZPCodeRecognizerController::layoutControls()
{
    const double inset = codeRecognizerBottomInset();
    if (m_previewView)
        m_previewView->setGeometry(rect());
    if (m_backBtn)
        m_backBtn->move(25, int(UIScreen_PZ::statusBarFrameHeight() + 10));
    // The label is as wide as the screen and centred on the page: a page of 500 on a screen of 400
    // gives x = 50. With a height of 800 and an inset of 34 its top is 800 - 125 - 34 - 50 = 591.
    if (m_tipsLabel)
        m_tipsLabel->setGeometry(int((width() - UIScreen_PZ::width()) / 2), int(height() - 125 - inset - 50), int(UIScreen_PZ::width()), 50);
    if (m_photosBtn)
        m_photosBtn->move(width() - 22 - 48, int(height() - 30 - inset - 48));
}

void PZPCodeRecognizerController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutControls();
}

// The first code wins. Others that arrive before the page has left, from the camera or from an
// album picture still being read, are dropped by the flag. The caller's block must leave the page
// alive, since the delayed pop is still set up on it afterwards.
void PZPCodeRecognizerController::processWithResult(const QString &result, const QString &type)
{
    if (m_answered)
        return;
    m_answered = true;
    if (m_previewView)
        m_previewView->stopScan();
    if (codeRecognizerBlock)
        codeRecognizerBlock(result, type);
    platform::Haptics::shared()->impact(platform::Haptics::ImpactStyle::Light);
    PZAnimationClock::after(0.2, this, [this] { pop(); });
}

// After a result has been handed over this only leaves the page: a tap on the back button during
// the 0.2 s wait reports no cancel.
void PZPCodeRecognizerController::close()
{
    if (m_previewView)
        m_previewView->stopScan();
    if (!m_answered) {
        m_answered = true;
        if (cancelScanBlock)
            cancelScanBlock(true);
    }
    pop();
}

void PZPCodeRecognizerController::pop()
{
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this);
    // pop can be asked for twice, by the back button and by the delayed call after a result; once
    // another page is on top, the later request ends here.
    if (!navigation || navigation->topViewController() != this)
        return;
    // A pop during the push's own slide would be dropped and leave the page on screen: a code
    // read at once goes back once the page has come in.
    if (navigation->viewTransitionInProgress() || navigation->isTransitionRunning()) {
        // Either signal may come first, and the retry must run once. Both connections share this
        // list, so the first signal removes the two of them. It is a shared pointer because each
        // connection holds its own copy of the lambda and the list is filled after the lambda is
        // made.
        auto connections = std::make_shared<QList<QMetaObject::Connection>>();
        auto retry = [this, connections] {
            for (const QMetaObject::Connection &connection : std::as_const(*connections))
                disconnect(connection);
            connections->clear();
            // Queued so that the navigation controller finishes its signal before it is asked to
            // pop; pop then checks the stack and the transition again.
            QMetaObject::invokeMethod(this, [this] { pop(); }, Qt::QueuedConnection);
        };
        connections->append(connect(navigation, &QNNavigationViewController::transitionFinished, this, retry));
        connections->append(connect(navigation, &QNNavigationViewController::viewControllerDidAppear, this, retry));
        return;
    }
    navigation->popViewControllerAnimated(true);
}

void PZPCodeRecognizerController::photosAction()
{
    platform::PhotoAlbum &album = platform::PhotoAlbum::instance();
    const int status = album.authorizationStatus();
    if (status == platform::PhotoAlbum::Authorized) {
        enterPhotos();
        return;
    }
    if (status == platform::PhotoAlbum::NotDetermined) {
        QPointer<PZPCodeRecognizerController> weak(this);
        // The answer may come after the page has gone. Anything but an authorization leaves the
        // page scanning, and the next tap reads the status anew.
        album.requestAuthorization([weak](int answer) {
            if (weak && answer == platform::PhotoAlbum::Authorized)
                weak->enterPhotos();
        });
        return;
    }
    PZPModalView *modal = PZPModalView::modalViewWithFrame(
        rect(), QStringLiteral("无法访问相册"), QStringLiteral("请在iPhone的设置-隐私-相册中允许访问相册"),
        [] { platform::SystemPermissions::instance().openSettings({}); }, {});
    modal->setConfirmText(QStringLiteral("设置"));
    modal->setShowCancelBtn(false);
    modal->show(this);
}

void PZPCodeRecognizerController::enterPhotos()
{
    auto *picker = new PZPPhotoPickerController(9, 4);
    // One picture is enough, because the handler below reads only the first.
    picker->maxImagesCount = 1;
    picker->allowPreview = false;
    picker->allowPickingOriginalPhoto = false;
    // A new style object per opening; the page keeps it while the picker is up.
    delete m_pickerConfig;
    m_pickerConfig = new PZPImagePickerConfig(this);
    m_pickerConfig->configWithImagePicker(picker);
    // A tap on a picture chooses it: the tool bar goes, and the grid reaches down to the screen's
    // bottom (above the home indicator where there is one).
    picker->photoPickerPageUIConfigBlock = [](PZPPhotoPickerGridPage *page) { page->bottomToolBar()->hide(); };
    picker->photoPickerPageDidLayoutSubviewsBlock = [](PZPPhotoPickerGridPage *page) {
        QScrollArea *grid = page->collectionView();
        const QWidget *screen = page->window();
        // The top is measured in the window, since the grid has to end at the window's bottom:
        // with a window of 800, a top of 90 and an inset of 34 the height is 676. A top below that
        // end gives 0, not a negative height.
        const int top = grid->mapTo(screen, QPoint(0, 0)).y();
        const int height = qMax(0, screen->height() - top - int(codeRecognizerBottomInset()));
        grid->setGeometry(grid->x(), grid->y(), grid->width(), height);
    };
    QPointer<PZPCodeRecognizerController> weak(this);
    picker->didFinishPickingPhotosHandle = [weak](const QList<QImage> &images, const QList<PZAsset> &, bool) {
        if (!weak || images.isEmpty() || images.first().isNull())
            return;
        const QImage picture = images.first();
        // Detection runs on a pool thread to keep the GUI thread free. The weak pointer is only
        // carried along there; it is tested back on the GUI thread, where the page lives and dies.
        QThreadPool::globalInstance()->start([weak, picture] {
            const QList<PZPDetectedCode> codes = PZPCaptureDevice::detectQRCodesInPicture(picture);
            // Posted to the application object rather than the page, which may have been deleted
            // while the picture was read.
            QMetaObject::invokeMethod(qApp, [weak, codes] {
                // A picture without a QR code is ignored: scanning goes on.
                if (weak && !codes.isEmpty())
                    weak->processWithResult(codes.first().text, codes.first().type);
            }, Qt::QueuedConnection);
        });
    };
    picker->presentFrom(this);
}

#include "moc_PZPCodeRecognizerController.cpp"
