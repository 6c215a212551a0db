/*
 * Turns one left-button press into a series of delete steps. The press starts a single-shot timer,
 * which on firing starts a repeating one whose ticks each run clickBlock; the release runs a last
 * step and stops both. m_tracking marks a press in progress, so a release or cancellation without
 * one has no effect. Painting draws only the two shown pictures, which press and release swap.
 */
#include "QNNumberKeyButton.h"

#include "QNNumberKeyBoard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {
// The first repeat comes one interval after this delay. A hold of 850 ms ticks at about 600, 700
// and 800 ms, and the release makes it four steps.
constexpr int kNumberKeyHoldDelayMs = 500;
constexpr int kNumberKeyRepeatMs = 100;
} // namespace

QNNumberKeyButton::QNNumberKeyButton(QWidget *parent)
    : QPushButton(parent)
    , m_startTimer(new QTimer(this))
    , m_backspaceTimer(new QTimer(this))
{
    setFocusPolicy(Qt::NoFocus);
    m_startTimer->setSingleShot(true);
    m_startTimer->setInterval(kNumberKeyHoldDelayMs);
    connect(m_startTimer, &QTimer::timeout, this, &QNNumberKeyButton::startBackspaceTimer);
    // Owned by the key, so a tick never outlives it.
    m_backspaceTimer->setInterval(kNumberKeyRepeatMs);
    connect(m_backspaceTimer, &QTimer::timeout, this, [this] {
        if (clickBlock)
            clickBlock();
        playClick();
    });
}

QNNumberKeyButton::~QNNumberKeyButton() { endBackspaceTimer(); }

void QNNumberKeyButton::showRestImages()
{
    // A picture that is not set leaves the one already shown in place.
    if (!normalBgImage.isNull())
        m_shownBgImage = normalBgImage;
    if (!normalImage.isNull())
        m_shownImage = normalImage;
    update();
}

void QNNumberKeyButton::startBackspaceTimer()
{
    m_backspaceTimer->stop();
    m_backspaceTimer->start();
}

void QNNumberKeyButton::endBackspaceTimer()
{
    // Both timers have to stop, since a press can end before or after the hold delay has run out.
    m_startTimer->stop();
    m_backspaceTimer->stop();
    setDown(false);
    m_backgroundColor = Qt::white;
    update();
}

void QNNumberKeyButton::playClick() { QNNumberKeyBoard::playClick(); }

void QNNumberKeyButton::mousePressEvent(QMouseEvent *event)
{
    // The key does its own tracking; no clicked() is ever emitted.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Clears whatever an earlier press left running. It also lifts the button, so it must come
    // before setDown(true).
    endBackspaceTimer();
    m_tracking = true;
    setDown(true);
    if (!selectedBgImage.isNull())
        m_shownBgImage = selectedBgImage;
    if (!selectedImage.isNull())
        m_shownImage = selectedImage;
    update();
    m_startTimer->start();
}

void QNNumberKeyButton::mouseMoveEvent(QMouseEvent *event)
{
    // A touch that wanders off the key still deletes on release, as the key always has.
    event->accept();
}

void QNNumberKeyButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_tracking) {
        event->ignore();
        return;
    }
    event->accept();
    // Cleared before the callback: if the step hides or disables the key, touchCancelled then
    // finds no press to cancel.
    m_tracking = false;
    showRestImages();
    if (clickBlock)
        clickBlock();
    playClick();
    endBackspaceTimer();
}

void QNNumberKeyButton::touchCancelled()
{
    if (!m_tracking)
        return;
    m_tracking = false;
    showRestImages();
    endBackspaceTimer();
}

void QNNumberKeyButton::hideEvent(QHideEvent *event)
{
    touchCancelled();
    QPushButton::hideEvent(event);
}

void QNNumberKeyButton::changeEvent(QEvent *event)
{
    // The event arrives after the state has changed, so isEnabled() already gives the new one.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        touchCancelled();
    QPushButton::changeEvent(event);
}

void QNNumberKeyButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColor);
    if (!m_shownBgImage.isNull())
        painter.drawImage(QRectF(rect()), m_shownBgImage);
    if (!m_shownImage.isNull()) {
        // The size is in points, not pixels: a 44-pixel picture with a device pixel ratio of 2 is
        // centred as 22 points.
        const QSizeF size = m_shownImage.deviceIndependentSize();
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        painter.drawImage(target, m_shownImage);
    }
    if (!text().isEmpty()) {
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
}

#include "moc_QNNumberKeyButton.cpp"
