/*
 * Shows camera pictures, searches them for codes and reports what it finds, with torch and zoom
 * controls on top. The constructor builds the controls and checks the camera; a grant leads to
 * startScan, whose device callback feeds didOutputSampleBuffer. That method stores the picture for
 * painting, updates the torch hint and passes the picture to detectLater, which searches on a pool
 * thread and posts the codes back to didOutputMetadataObjects. View state is touched on the GUI
 * thread alone, while the device is shared with the running search.
 */
#include "PZPScanCodePreviewView.h"

#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "PZPLog.h"
#include "PZPModalView.h"
#include "PZPScanCodeKinds.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "SystemPermissions.h"
#include "UIScreen_PZ.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QGestureEvent>
#include <QLabel>
#include <QPainter>
#include <QPinchGesture>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QThreadPool>

// Shared by all views: the zoom read when a pinch starts, which that pinch's updates then
// multiply.
double PZPScanCodePreviewView::lastZoomFactor = 1;

namespace {

// 34 more points above the home indicator, where the window has one.
double scanPreviewBottomInset() { return QNScreen::bottomSafeAreaInset() > 0 ? 34 : 0; }

} // namespace

PZPScanCodePreviewView *PZPScanCodePreviewView::previewViewWithFrame(const QRect &frame, const QStringList &scanType, QWidget *parent)
{
    return new PZPScanCodePreviewView(frame, scanType, parent);
}

PZPScanCodePreviewView::PZPScanCodePreviewView(const QRect &frame, const QStringList &scanType, QWidget *parent)
    : QWidget(parent)
    , m_device(PZPCaptureDevice::make())
{
    setObjectName(QStringLiteral("pzp_scanPreview"));
    setGeometry(frame);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    torchLabel();
    torchBtn();
    scanLine();
    addScanLineAnimation();
    // Must be set before the camera check: with permission already given, the completion runs
    // inside that call and startScan reads the scan types.
    m_scanType = scanType;
    // The permission answer can come after the view is gone, so the callback holds a guarded
    // pointer.
    QPointer<PZPScanCodePreviewView> self(this);
    checkStatusWithCompletion([self](bool granted) {
        if (!self || !granted)
            return;
        self->startScan();
        self->addPinchGR();
    });
}

PZPScanCodePreviewView::~PZPScanCodePreviewView()
{
    // A search still running holds its own reference to the device, so releasing ours may not
    // destroy it; the session is therefore stopped explicitly.
    if (m_device)
        m_device->stop();
    if (PZPLog::enabled())
        PZPLog::write(QStringLiteral("%1----dealloc").arg(QLatin1String(metaObject()->className())));
}

QLabel *PZPScanCodePreviewView::scanLine()
{
    if (!m_scanLine) {
        m_scanLine = new QLabel(this);
        m_scanLine->setObjectName(QStringLiteral("pzp_scanLine"));
        m_scanLine->setGeometry(0, 0, int(UIScreen_PZ::width()), 42);
        m_scanLine->setScaledContents(true);
        m_scanLine->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_scan_line"))));
        m_scanLine->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_scanLine->hide();
    }
    return m_scanLine;
}

QLabel *PZPScanCodePreviewView::torchLabel()
{
    if (!m_torchLabel) {
        m_torchLabel = new QLabel(QStringLiteral("轻触照亮"), this);
        m_torchLabel->setObjectName(QStringLiteral("pzp_torchLabel"));
        m_torchLabel->setAlignment(Qt::AlignCenter);
        QFont font = m_torchLabel->font();
        font.setPixelSize(13);
        m_torchLabel->setFont(font);
        QPalette pal = m_torchLabel->palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        m_torchLabel->setPalette(pal);
        // Starts at opacity 0 to agree with m_torchAlpha, so that the first dark picture counts as
        // a change and fades the hint in.
        PZViewAnimation::fade(m_torchLabel, 0, 0, 0);
        m_torchLabel->hide();
        layoutTorchControls();
    }
    return m_torchLabel;
}

QPushButton *PZPScanCodePreviewView::torchBtn()
{
    if (!m_torchBtn) {
        m_torchBtn = new QPushButton(this);
        m_torchBtn->setObjectName(QStringLiteral("pzp_torchBtn"));
        m_torchBtn->setFlat(true);
        m_torchBtn->setFixedSize(48, 48);
        m_torchBtn->setIconSize(QSize(48, 48));
        m_torchBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("pzp_torch_switch_off"), QSize(48, 48)))));
        m_torchBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        PZViewAnimation::fade(m_torchBtn, 0, 0, 0);
        connect(m_torchBtn, &QPushButton::clicked, this, [this] { openTorch(); });
        m_torchBtn->hide();
        layoutTorchControls();
    }
    return m_torchBtn;
}

// Places the label from the bottom edge and the button from the label. In a view 800 high without
// the inset the label ends at 770; if it is 18 high it starts at 752, and the button's top is 752
// - 5 - 48 = 699. Call it again whenever the text or the view's size changes.
void PZPScanCodePreviewView::layoutTorchControls()
{
    const double bottom = height() - 30 - scanPreviewBottomInset();
    if (m_torchLabel) {
        m_torchLabel->adjustSize();
        const QSize size = m_torchLabel->sizeHint();
        m_torchLabel->setGeometry(int((width() - size.width()) / 2.0), int(bottom - size.height()), size.width(), size.height());
    }
    if (m_torchBtn && m_torchLabel) {
        const QRect label = m_torchLabel->geometry();
        m_torchBtn->move(label.x() + (label.width() - 48) / 2, label.top() - 5 - 48);
    }
}

void PZPScanCodePreviewView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutTorchControls();
}

// Can be called again: the one animation is stopped, given end points from the current height and
// started from the top. A view 800 high without the bottom inset ends the sweep at y = 560.
void PZPScanCodePreviewView::addScanLineAnimation()
{
    QLabel *line = scanLine();
    line->show();
    const double from = 110 + UIScreen_PZ::statusBarFrameHeight();
    const double to = height() - 240 - scanPreviewBottomInset();
    if (!m_scanLineAnimation)
        m_scanLineAnimation = new QPropertyAnimation(line, "pos", this);
    m_scanLineAnimation->stop();
    m_scanLineAnimation->setStartValue(QPoint(0, int(from)));
    m_scanLineAnimation->setEndValue(QPoint(0, int(to)));
    m_scanLineAnimation->setDuration(2000);
    // The platform's ease-in, each sweep from the top again.
    m_scanLineAnimation->setEasingCurve(PZAnimationClock::easeIn());
    // A finite count: 10240 sweeps of 2 s last a little under 5.7 hours.
    m_scanLineAnimation->setLoopCount(10240);
    m_scanLineAnimation->start();
}

// The completion is not called in every case. Without a camera, or when the user refuses the
// request, it stays silent; a permission denied or restricted earlier gives false at once; one
// already given gives true at once. After a request, true comes later. Callers must not wait for
// an answer.
void PZPScanCodePreviewView::checkStatusWithCompletion(std::function<void(bool)> completion)
{
    if (!m_device || !m_device->hasVideoDevice()) {
        // A phone always has a camera; a desktop often has none. No modal and no answer, as on
        // a device without one, but the user reads why the view stays black.
        auto *none = new QLabel(QStringLiteral("未检测到摄像头，可从相册选择图片识别"), this);
        none->setObjectName(QStringLiteral("pzp_noCamera"));
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        none->setStyleSheet(QStringLiteral("color: rgba(255, 255, 255, 204); background: transparent;"));
        QFont font = none->font();
        font.setPixelSize(14);
        none->setFont(font);
        none->setGeometry(20, height() / 2 - 30, qMax(0, width() - 40), 60);
        none->show();
        return;
    }
    platform::SystemPermissions &permissions = platform::SystemPermissions::instance();
    const int status = permissions.status(platform::SystemPermissions::Kind::Camera);
    if (status == platform::SystemPermissions::Denied || status == platform::SystemPermissions::Restricted) {
        PZPModalView *modal = PZPModalView::modalViewWithFrame(
            rect(), QStringLiteral("无法使用相机"), QStringLiteral("请在iPhone的设置-隐私-相机中允许访问相机"),
            [] { platform::SystemPermissions::instance().openSettings({}); }, {});
        modal->setConfirmText(QStringLiteral("设置"));
        modal->setShowCancelBtn(false);
        modal->show(this);
        if (completion)
            completion(false);
        return;
    }
    if (status == platform::SystemPermissions::NotDetermined) {
        QPointer<PZPScanCodePreviewView> self(this);
        permissions.request(platform::SystemPermissions::Kind::Camera, [self, completion](bool granted, int) {
            if (self && granted && completion)
                completion(true);
        });
        return;
    }
    if (completion)
        completion(true);
}

// Does nothing while the session runs, so the kinds of a running session stay as they are.
void PZPScanCodePreviewView::startScan()
{
    if (!m_device || m_device->isRunning())
        return;
    // Set before the device starts, because detectLater reads it for arriving pictures. If no scan
    // type is known the list is empty, and pictures are shown but not searched.
    m_kinds = PZPScanCodeKinds::kindsForScanTypes(m_scanType, PZPScanCodeKinds::availableKinds());
    if (m_device->supportsContinuousFocus())
        m_device->focusContinuously();
    QPointer<PZPScanCodePreviewView> self(this);
    m_device->start([self](const QImage &frame) {
        if (self)
            self->didOutputSampleBuffer(frame);
    });
}

// A search already under way is not cancelled; its result is dropped when it comes back to a
// stopped session.
void PZPScanCodePreviewView::stopScan()
{
    if (m_device && m_device->isRunning())
        m_device->stop();
}

bool PZPScanCodePreviewView::isRunning() const { return m_device && m_device->isRunning(); }

void PZPScanCodePreviewView::addPinchGR()
{
    if (m_pinchAdded)
        return;
    m_pinchAdded = true;
    grabGesture(Qt::PinchGesture);
}

bool PZPScanCodePreviewView::event(QEvent *event)
{
    if (event->type() == QEvent::Gesture && m_pinchAdded) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *gesture = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            // The total factor counts from the start of the gesture, which is what pinch needs,
            // since it multiplies the zoom saved at that start.
            pinch(gesture->state(), gesture->totalScaleFactor());
            gestures->accept(gesture);
            return true;
        }
    }
    return QWidget::event(event);
}

// Started saves the zoom, and updates compute from that saved value, so factors do not pile up:
// from zoom 2, a scale of 1.5 gives 3 however many updates came before. Other states leave the
// zoom where it is.
void PZPScanCodePreviewView::pinch(Qt::GestureState state, double scale)
{
    if (!m_device)
        return;
    if (state == Qt::GestureStarted) {
        lastZoomFactor = m_device->zoom();
    } else if (state == Qt::GestureUpdated) {
        m_device->setZoom(PZPScanCodeKinds::zoomForPinch(lastZoomFactor, scale, m_device->minimumZoom(), m_device->maximumZoom()));
    }
}

// Flips the button's own state and picture even where there is no torch; the device is switched
// only if it has flash and torch and differs from the new state. The hint's text follows the
// device at the next picture.
void PZPScanCodePreviewView::openTorch()
{
    const bool selected = !m_torchSelected;
    m_torchSelected = selected;
    const QString picture = selected ? QStringLiteral("pzp_torch_switch_on") : QStringLiteral("pzp_torch_switch_off");
    torchBtn()->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(picture, QSize(48, 48)))));
    if (m_device && m_device->hasFlash() && m_device->hasTorch() && m_device->isTorchOn() != selected)
        m_device->setTorchOn(selected);
}

void PZPScanCodePreviewView::configVideoScale(double value)
{
    if (m_device)
        m_device->setZoom(PZPScanCodeKinds::zoomForStep(value, m_device->minimumZoom(), m_device->maximumZoom()));
}

// Corners 1 and 2 are the upper left and upper right, so at x = 100 and 140 the width is 40 and
// the zoom climbs from 2 to about 2.5 within this call. A code whose upper edge runs right to left
// has a negative width and causes no zoom.
void PZPScanCodePreviewView::changeVideoScale(const QList<QPointF> &corners)
{
    if (corners.size() < 3 || !m_device)
        return;
    const double width = corners.at(2).x() - corners.at(1).x();
    PZPScanCodeKinds::autoZoomSteps(width, m_device->maximumZoom(), [this](double step) { configVideoScale(step); });
}

QPointF PZPScanCodePreviewView::transformedPoint(const QPointF &picturePoint) const
{
    if (m_lastFrame.isNull())
        return picturePoint;
    // The larger ratio makes the picture cover the view, and the offsets centre what sticks out. A
    // 1000 x 500 picture in a 400 x 800 view gets scale 1.6, dx = -600 and dy = 0, so its centre
    // (500, 250) lands on (200, 400).
    const double scale = std::max(width() / double(m_lastFrame.width()), height() / double(m_lastFrame.height()));
    const double dx = (width() - m_lastFrame.width() * scale) / 2;
    const double dy = (height() - m_lastFrame.height() * scale) / 2;
    return {picturePoint.x() * scale + dx, picturePoint.y() * scale + dy};
}

void PZPScanCodePreviewView::didOutputMetadataObjects(const QList<PZPDetectedCode> &codes)
{
    if (codes.isEmpty())
        return;
    const PZPDetectedCode &code = codes.first();
    // Set by the first code found, whatever its size, and not cleared by stopScan, so a restarted
    // session does not zoom by itself again.
    if (!m_hsaAutoZooom) {
        m_hsaAutoZooom = true;
        QList<QPointF> corners;
        // The zoom's limit of 50 is measured in the view, so corners in picture pixels must be
        // converted first.
        for (const QPointF &p : code.corners)
            corners.append(transformedPoint(p));
        changeVideoScale(corners);
    }
    if (completionBlock)
        completionBlock(code.text, code.type);
}

void PZPScanCodePreviewView::didOutputSampleBuffer(const QImage &frame)
{
    m_lastFrame = frame;
    update();
    // A picture carries its exposure brightness as the text "BrightnessValue"; none reads 0.
    const float brightness = frame.text(QStringLiteral("BrightnessValue")).toFloat();
    // Strictly below: -1.5 is dark, -1 is not.
    const bool dimmed = brightness < -1.0f;
    const bool torchOn = m_device && m_device->isTorchOn();
    // A lit torch keeps the controls visible even though the picture is then bright; otherwise
    // there would be no button to switch it off.
    fadeTorchControls(dimmed || torchOn ? 1 : 0);
    torchLabel()->setText(torchOn ? QStringLiteral("轻触关闭") : QStringLiteral("轻触照亮"));
    // Follows setText because the label is sized to its text.
    layoutTorchControls();
    if (dimmedBlock)
        dimmedBlock(dimmed);
    detectLater(frame);
}

void PZPScanCodePreviewView::fadeTorchControls(double alpha)
{
    // This runs for each picture, so without the test an unchanged state would restart the fade
    // again and again.
    if (alpha == m_torchAlpha)
        return;
    m_torchAlpha = alpha;
    if (alpha > 0) {
        torchLabel()->show();
        torchBtn()->show();
    }
    QPointer<PZPScanCodePreviewView> self(this);
    for (QWidget *control : {static_cast<QWidget *>(torchLabel()), static_cast<QWidget *>(torchBtn())}) {
        // Starts from the current opacity, so a change of light in mid-fade does not make the
        // controls jump. The end handler checks the wanted alpha again, so that an old fade-out
        // cannot hide controls that are fading in.
        PZViewAnimation::fade(control, PZViewAnimation::opacityOf(control), alpha, 0.25, [self, control] {
            // Invisible controls take no touches.
            if (self && self->m_torchAlpha == 0)
                control->hide();
        });
    }
}

// One picture at a time is searched off the GUI thread; pictures arriving meanwhile are shown
// but not searched. Codes found after the session stopped are not reported.
void PZPScanCodePreviewView::detectLater(const QImage &frame)
{
    if (m_detecting || m_kinds.isEmpty() || !m_device || frame.isNull())
        return;
    // Set and cleared on the GUI thread alone, so it needs no lock.
    m_detecting = true;
    QPointer<PZPScanCodePreviewView> self(this);
    // The worker's own reference keeps the device alive if the view is destroyed during the
    // search.
    const std::shared_ptr<PZPCaptureDevice> device = m_device;
    const QStringList kinds = m_kinds;
    QThreadPool::globalInstance()->start([self, device, frame, kinds] {
        const QList<PZPDetectedCode> codes = device->detect(frame, kinds);
        // Posted to the application object, which does not go away with the view. The guarded
        // pointer is tested on the GUI thread, where the view is destroyed, and the worker merely
        // carries it along.
        QMetaObject::invokeMethod(qApp, [self, codes] {
            if (!self)
                return;
            // Cleared before the running test, so that a session stopped during a search can
            // search again after a restart.
            self->m_detecting = false;
            if (self->isRunning())
                self->didOutputMetadataObjects(codes);
        }, Qt::QueuedConnection);
    });
}

void PZPScanCodePreviewView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_lastFrame.isNull())
        return;
    // Uses the same mapping as the code corners, so the painted picture and the converted corners
    // agree. What lies outside the view is clipped.
    const QPointF topLeft = transformedPoint(QPointF(0, 0));
    const QPointF bottomRight = transformedPoint(QPointF(m_lastFrame.width(), m_lastFrame.height()));
    painter.drawImage(QRectF(topLeft, bottomRight), m_lastFrame);
}

#include "moc_PZPScanCodePreviewView.cpp"
