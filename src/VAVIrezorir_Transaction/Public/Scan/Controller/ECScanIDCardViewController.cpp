/*
 * Runs the ID-card page from the moment it is shown to the hand-over of a cropped picture. Showing
 * it builds the preview and the controls and then asks for camera access; a grant starts a short
 * timer, and its timeout creates or restarts the capture session, whose frames go to the preview.
 * The shutter button asks that session for a still, cuts out the card frame with the preview's own
 * mapping, passes the result to the block and dismisses the page. The geometry of m_photoView ties
 * these steps together: layoutControls() sets it, and the corner marks, the session's region and
 * the crop all follow it. Hiding the page stops both the timer and the session.
 */
#include "ECScanIDCardViewController.h"

#include "ECIDCardCaptureSession.h"
#include "ECIDCardScanView.h"
#include "ECScreenAdapt.h"
#include "ECTSKitStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZSystemAuthority.h"
#include "QNAlertView.h"
#include "QNImageAsset.h"
#include "QNScanFrameSource.h"
#include "SystemPermissions.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace TxKit = ECTSKitStyle;

namespace {
// Values marked "units" go through ECRatioValue() in layoutControls(); values marked "points" are
// used as they stand. Mixing the two up shifts a control on screens where the ratio is not 1.
constexpr double kIDCardSideInset = 20;        // units
constexpr double kIDCardRaise = 44;            // points above the view's centre
// A frame 335 wide becomes 211 high; other widths keep the same proportion.
constexpr double kIDCardRatio = 211.0 / 335.0; // height over width
constexpr double kIDCardCancelX = 30;          // units
constexpr double kIDCardCancelBottom = 56;     // points
constexpr double kIDCardCancelBottomX = 90;    // points, screens with a home indicator
constexpr double kIDCardShutter = 90;          // units
constexpr double kIDCardFlashX = 25;           // units
constexpr double kIDCardFlashY = 40;           // points
constexpr double kIDCardFlashWidth = 20;       // units

QIcon idCardIcon(const QString &name) { return QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(name))); }
} // namespace

ECScanIDCardViewController::ECScanIDCardViewController(qint64 scanDirection, QWidget *parent)
    : ECModalPresentationViewController(parent)
    , m_scanDirection(scanDirection)
{
    setObjectName(QStringLiteral("ECScanIDCardViewController"));
    // The timer separates the camera grant from startScan(). Being single-shot it fires once per
    // start(), and hideEvent() can still cancel it during the delay.
    m_startTimer = new QTimer(this);
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(kStartDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &ECScanIDCardViewController::startScan);
}

// A source that was set but never handed to a session still belongs to this page, unless a QObject
// parent owns it. After startScan() has passed it on, m_pendingSource is null and nothing is
// deleted here.
ECScanIDCardViewController::~ECScanIDCardViewController()
{
    if (m_pendingSource && !m_pendingSource->parent())
        delete m_pendingSource;
}

void ECScanIDCardViewController::initData()
{
    ECModalPresentationViewController::initData();
    // A full page, not a pop-up: the area around the controls closes nothing.
    setIsTouchBlankViewDismiss(false);
    // Black covers the page until startScan() makes the background transparent.
    setPageBackground(TxKit::hex(TxKit::kBlackHex));
}

void ECScanIDCardViewController::setPageBackground(const QColor &color) { setMaskColor(color); }

void ECScanIDCardViewController::setFrameSource(QNScanFrameSource *source)
{
    if (m_scanObj)
        return; // the session keeps the source it was made with
    // Replacing a waiting source frees the earlier one, but only if it has no parent to do so.
    // Setting the same source twice must not delete it, hence the comparison.
    if (m_pendingSource && m_pendingSource != source && !m_pendingSource->parent())
        delete m_pendingSource;
    m_pendingSource = source;
}

void ECScanIDCardViewController::showFromParentVc(QWidget *parentVc)
{
    ECModalPresentationViewController::showFromParentVc(parentVc);
}

bool ECScanIDCardViewController::isStartPending() const { return m_startTimer->isActive(); }

// Runs on every show, so a page that was hidden and is shown again repeats the start-up text, the
// permission check and the delayed start. drawScanView() creates its widgets only the first time.
void ECScanIDCardViewController::showEvent(QShowEvent *event)
{
    ECModalPresentationViewController::showEvent(event);
    drawScanView();
    // Asked once the page is on screen, so the alert of a refusal lies over this page.
    QPointer<ECScanIDCardViewController> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->askCameraPermission();
    });
}

void ECScanIDCardViewController::askCameraPermission()
{
    // The answer may come after the user has dealt with a system prompt, and the page can be gone
    // by then. The callback therefore holds a guarded pointer instead of relying on this.
    QPointer<ECScanIDCardViewController> self(this);
    requestCameraPemissionWithResult([self](bool granted) {
        if (!self)
            return;
        if (granted) {
            self->m_startTimer->start();
            return;
        }
        // Without access no start follows, so the start-up text is taken down before the alert
        // appears. Index 0 closes the page; index 1 is handled in showAlertWithMessage() and
        // leaves the page open.
        self->m_scanView->stopDeviceReadying();
        self->showAlertWithMessage(tr("请您设置允许APP访问您的相机\n设置>隐私>相机"), [self](int index) {
            if (self && index == 0)
                self->dismiss();
        });
    });
}

// The timer is stopped first, otherwise a start still waiting would switch the camera on behind a
// hidden page.
void ECScanIDCardViewController::hideEvent(QHideEvent *event)
{
    m_startTimer->stop();
    stopScan();
    ECModalPresentationViewController::hideEvent(event);
}

void ECScanIDCardViewController::drawScanView()
{
    if (!m_scanView) {
        m_scanView = new ECIDCardScanView(this);
        m_scanView->setCornerColor(TxKit::theme(TxKit::kMainOneId));
        m_scanView->setGeometry(rect());
        m_scanView->show();
        // Stacking order matters: the preview goes beneath the controls, then the blank-area
        // button goes beneath the preview. The preview lets mouse events through, so it does not
        // block what lies around it.
        m_scanView->lower();
        if (QWidget *blank = blankAreaButton())
            blank->lower();
    }
    m_scanView->startDeviceReadyingWithText(tr("相机启动中"), tr("请保持身份证完整的处于边框内"));
    addControls();
}

void ECScanIDCardViewController::addControls()
{
    // The cancel button stands for the whole set: the controls are created together, so if it
    // exists the others do too and only their positions need refreshing.
    if (m_cancelButton) {
        layoutControls();
        return;
    }
    m_cancelButton = new QPushButton(tr("取消"), this);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    m_cancelButton->setFlat(true);
    m_cancelButton->setFont(TxKit::systemFont(18));
    m_cancelButton->setStyleSheet(QStringLiteral("border:none;background:transparent;color:white;"));
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { dismiss(); });

    m_photoButton = new QPushButton(this);
    m_photoButton->setObjectName(QStringLiteral("photoButton"));
    m_photoButton->setFlat(true);
    m_photoButton->setIcon(idCardIcon(QN_PICTURE("ec_scanIDCard_photo")));
    m_photoButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    connect(m_photoButton, &QPushButton::clicked, this, &ECScanIDCardViewController::handleClickPhotoAction);

    m_flashButton = new QPushButton(this);
    m_flashButton->setObjectName(QStringLiteral("flashButton"));
    m_flashButton->setFlat(true);
    m_flashButton->setCheckable(false);
    m_flashButton->setIcon(idCardIcon(QN_PICTURE("ec_scanIDCard_flashClose")));
    m_flashButton->setStyleSheet(QStringLiteral("border:none;background:transparent;"));
    connect(m_flashButton, &QPushButton::clicked, this, [this] { openOrCloseFlash(m_flashButton); });

    m_photoView = new QWidget(this);
    m_photoView->setObjectName(QStringLiteral("photoView"));
    // This widget only marks the card area and carries the guide picture, so it must not swallow
    // clicks.
    m_photoView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_guideImageView = new QLabel(m_photoView);
    m_guideImageView->setObjectName(QStringLiteral("guideImageView"));
    m_guideImageView->setScaledContents(true);
    // Only kBack selects the emblem guide; any other direction value gets the portrait guide, and
    // layoutControls() makes the same split.
    const QString guide = m_scanDirection == kBack ? QN_PICTURE("ec_scanIDCard_badge") : QN_PICTURE("ec_scanIDCard_head");
    m_guideImageView->setProperty("imageName", guide);
    m_guideImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(guide)));

    layoutControls();
    for (QWidget *w : {static_cast<QWidget *>(m_photoView), static_cast<QWidget *>(m_guideImageView),
                       static_cast<QWidget *>(m_cancelButton), static_cast<QWidget *>(m_photoButton),
                       static_cast<QWidget *>(m_flashButton)})
        w->show();
}

void ECScanIDCardViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    if (m_scanView)
        m_scanView->setGeometry(rect());
    layoutControls();
}

// Places everything from the current page size. It is called after the controls are created and on
// each resize; a resize that arrives before they exist is ignored.
void ECScanIDCardViewController::layoutControls()
{
    if (!m_cancelButton)
        return;
    const double w = width();
    const double h = height();
    // Example: on a page of 375 by 812 where the inset comes to 20, the frame is 335 wide and 211
    // high. Its top is 406 - 44 - 105.5 = 256.5, so the frame sits a little above the middle.
    const double frameWidth = w - 2 * ECRatioValue(kIDCardSideInset);
    const double frameHeight = frameWidth * kIDCardRatio;
    const QRectF frame(ECRatioValue(kIDCardSideInset), h / 2.0 - kIDCardRaise - frameHeight / 2.0, frameWidth,
                       frameHeight);
    m_photoView->setGeometry(frame.toRect());
    if (m_scanView)
        m_scanView->setCardFrame(frame);

    // These coordinates are relative to m_photoView, not to the page. The emblem is measured from
    // the left edge and the portrait from the right: with a ratio of 1 and a frame 335 wide, the
    // portrait starts at 335 - 35 - 100 = 200.
    if (m_scanDirection == kBack) {
        m_guideImageView->setGeometry(qRound(ECRatioValue(34)), qRound(ECRatioValue(32.5)), qRound(ECRatioValue(60)),
                                      qRound(ECRatioValue(65)));
    } else {
        const double guideWidth = ECRatioValue(100);
        m_guideImageView->setGeometry(qRound(frame.width() - ECRatioValue(35) - guideWidth), qRound(ECRatioValue(47)),
                                      qRound(guideWidth), qRound(guideWidth * 25.0 / 26.0));
    }

    const double bottom = PZIphoneAdaptation::isIPhoneX() ? kIDCardCancelBottomX : kIDCardCancelBottom;
    const QSize cancelSize = m_cancelButton->sizeHint();
    const double cancelY = h - bottom - cancelSize.height();
    m_cancelButton->setGeometry(qRound(ECRatioValue(kIDCardCancelX)), qRound(cancelY), cancelSize.width(),
                                cancelSize.height());
    const double shutter = ECRatioValue(kIDCardShutter);
    // The shutter is centred on the cancel button's vertical middle, so both stay on one line
    // whatever height the text needs.
    const double cancelCentreY = cancelY + cancelSize.height() / 2.0;
    m_photoButton->setGeometry(qRound((w - shutter) / 2.0), qRound(cancelCentreY - shutter / 2.0), qRound(shutter),
                               qRound(shutter));
    m_photoButton->setIconSize(QSize(qRound(shutter), qRound(shutter)));
    const double flashWidth = ECRatioValue(kIDCardFlashWidth);
    m_flashButton->setGeometry(qRound(ECRatioValue(kIDCardFlashX)), qRound(kIDCardFlashY), qRound(flashWidth),
                               qRound(flashWidth * 1.5));
    m_flashButton->setIconSize(m_flashButton->size());
}

// The first call builds the session; later calls restart the same one. The exchange hands over the
// waiting source and clears the member in one step, so the destructor cannot delete a source the
// session now holds. With no source set, the session receives null.
void ECScanIDCardViewController::startScan()
{
    if (!m_scanObj) {
        m_scanObj = new ECIDCardCaptureSession(std::exchange(m_pendingSource, nullptr), this);
        m_scanObj->regionOfInterest = m_photoView ? QRectF(m_photoView->geometry()) : QRectF();
        m_scanObj->stillCaptureEnabled = true;
        connect(m_scanObj, &ECIDCardCaptureSession::frameReady, this, [this](const QImage &frame) {
            if (m_scanView)
                m_scanView->showFrame(frame);
        });
    }
    m_scanObj->start();
    if (m_scanView)
        m_scanView->stopDeviceReadying();
    // Full transparency, not another colour, is needed here because the mask would otherwise cover
    // the preview.
    QColor clear = TxKit::hex(TxKit::kBlackHex);
    clear.setAlpha(0);
    // The preview paints the camera's pictures from here on.
    setPageBackground(clear);
}

// The session is stopped but kept, so a later startScan() reuses it together with its source and
// its frame connection.
void ECScanIDCardViewController::stopScan()
{
    if (m_scanObj)
        m_scanObj->stop();
}

void ECScanIDCardViewController::openOrCloseFlash(QPushButton *button)
{
    if (!button)
        return;
    // The button's "selected" property is the only record of the flash state. It is unset at first
    // and reads as false, so the first press switches the flash on.
    const bool on = !button->property("selected").toBool();
    button->setProperty("selected", on);
    const QString image = on ? QN_PICTURE("ec_scanIDCard_flash") : QN_PICTURE("ec_scanIDCard_flashClose");
    button->setIcon(idCardIcon(image));
    button->setProperty("imageName", image);
    if (m_scanObj)
        m_scanObj->setTorchOn(on);
}

void ECScanIDCardViewController::handleClickPhotoAction()
{
    // Presses are ignored until a session exists and while a still is on its way, so one press
    // gives at most one picture.
    if (!m_scanObj || m_capturing)
        return;
    m_capturing = true;
    QPointer<ECScanIDCardViewController> self(this);
    m_scanObj->captureStillImage([self](const QImage &image) {
        if (!self)
            return;
        self->m_capturing = false;
        // m_photoView is a direct child of the page, so its geometry is already in the page
        // coordinates that imageFromRect() expects.
        const QImage cropped = self->imageFromRect(QRectF(self->m_photoView->geometry()), image);
        if (self->m_didScanImageBlock)
            self->m_didScanImageBlock(cropped);
        // The block is the opener's code and may destroy the page, so the pointer is checked again
        // before dismissing.
        if (self)
            self->dismiss();
    });
}

QImage ECScanIDCardViewController::imageFromRect(const QRectF &rect, const QImage &img) const
{
    if (img.isNull() || rect.isEmpty())
        return {};
    // The preview shows the picture aspect-filled, so the frame covers the pixels that this
    // mapping gives; a plain resize of the picture to the screen would distort it and cut a
    // different part than the user lined up.
    const QRectF source = ECIDCardScanView::imageRectForViewRect(rect, img.size(), size());
    if (source.isEmpty())
        return {};
    // The mapped rectangle can have fractional edges; toAlignedRect() widens it to whole pixels so
    // that no edge of the card is shaved off.
    QImage cropped = img.copy(source.toAlignedRect());
    // The pixels stay at camera resolution and only the ratio changes. A crop 250 pixels wide for
    // a rectangle 200 points wide gets 1.25, and so measures 200 points again.
    cropped.setDevicePixelRatio(cropped.width() / rect.width());
    return cropped;
}

void ECScanIDCardViewController::requestCameraPemissionWithResult(std::function<void(bool granted)> result)
{
    // Calling an empty std::function would throw, so a missing callback ends the request before
    // any prompt appears.
    if (!result)
        return;
    // A state already decided is reported before this method returns; only an undecided one goes
    // through the system request. Callers must cope with both timings.
    switch (PZSystemAuthority::getAuthorizationStatusWithAuthorizationType(PZAuthorizationType::camera)) {
    case PZAuthorizationStatus::notDetermined:
        PZSystemAuthority::requestAuthorizationDirectWithAuthorizationType(PZAuthorizationType::camera, result);
        return;
    case PZAuthorizationStatus::restricted:
    case PZAuthorizationStatus::denied:
        result(false);
        return;
    case PZAuthorizationStatus::authorized:
        result(true);
        return;
    default:
        return; // any other state reports nothing
    }
}

void ECScanIDCardViewController::showAlertWithMessage(const QString &message, std::function<void(int index)> actionBlock)
{
    // The caller's block runs first, then index 1 opens the system settings if the platform can.
    // The lambda copies the block and does not touch the page, so an answer still works if the
    // page has closed meanwhile.
    QNAlertView::ask(
        [actionBlock](int index) {
            if (actionBlock)
                actionBlock(index);
            if (index == 1 && platform::SystemPermissions::instance().canOpenSettings())
                platform::SystemPermissions::instance().openSettings([](bool) {});
        },
        tr("温馨提示"), message, tr("取消"), {tr("立即开启")});
}

#include "moc_ECScanIDCardViewController.cpp"
