/*
 * Draws a centred box over a window, holding either a progress ring or a text, and fades it in and
 * out through an opacity effect. showHUDAddedTo replaces the HUD on screen and starts the fade-in;
 * setProgress and showText change what paintEvent draws. hideAnimated waits, fades and ends in
 * hideNow, which clears the shared pointer and schedules the deletion.
 */
#include "PZMiniAppProgressHUD.h"

#include "PZAnimationClock.h"
#include "PZMiniAppSDKStyle.h"
#include "QNCommonTool.h"

#include <QEvent>
#include <algorithm>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
QPointer<PZMiniAppProgressHUD> &shown()
{
    static QPointer<PZMiniAppProgressHUD> hud;
    return hud;
}
constexpr int kRingDiameter = 37;
constexpr int kRingWidth = 3;
constexpr int kTextMargin = 20;
constexpr double kFadeSeconds = 0.3;
} // namespace

PZMiniAppProgressHUD::PZMiniAppProgressHUD(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("PZMiniAppProgressHUD"));
    // The HUD covers the whole window and takes the mouse, so clicks do not land on the widgets
    // beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    window->installEventFilter(this);
    place();
}

PZMiniAppProgressHUD *PZMiniAppProgressHUD::showHUDAddedTo(QWidget *window)
{
    if (!window)
        window = QNCommonTool::keyWindow();
    if (!window)
        return nullptr;
    if (PZMiniAppProgressHUD *old = shown())
        old->hideNow();
    auto *hud = new PZMiniAppProgressHUD(window);
    shown() = hud;
    auto *effect = new QGraphicsOpacityEffect(hud);
    // Starts invisible, so the box does not flash at full opacity before the first animation step.
    effect->setOpacity(0);
    hud->setGraphicsEffect(effect);
    hud->show();
    hud->raise();
    // No start value is set, so the animation runs from the effect's opacity at that moment. The
    // fade-out does the same and can therefore take over from a partly shown HUD.
    auto *fadeIn = new QPropertyAnimation(effect, "opacity", hud);
    fadeIn->setDuration(PZAnimationClock::milliseconds(kFadeSeconds));
    fadeIn->setEasingCurve(PZAnimationClock::easeInOut());
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    return hud;
}

PZMiniAppProgressHUD *PZMiniAppProgressHUD::current() { return shown(); }

void PZMiniAppProgressHUD::setProgress(double fraction)
{
    m_progress = std::clamp(fraction, 0.0, 1.0);
    update();
}

void PZMiniAppProgressHUD::showText(const QString &text)
{
    m_mode = Mode::Text;
    m_text = text;
    // The HUD's geometry is the whole window; the new text changes only the box, which paintEvent
    // measures again.
    place();
    update();
}

// The first call wins: after hideAnimated(1000), a later hideAnimated(0) is ignored and the HUD
// still waits a second. hideNow is not held back by this flag.
void PZMiniAppProgressHUD::hideAnimated(int delayMs)
{
    if (m_hiding)
        return;
    m_hiding = true;
    m_hideDelayMs = std::max(0, delayMs);
    QPointer<PZMiniAppProgressHUD> guard(this);
    // A stated delay is the user's reading time: it runs on the real clock.
    QTimer::singleShot(m_hideDelayMs, this, [guard] {
        if (!guard)
            return;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(guard->graphicsEffect());
        // Without an effect there is nothing to fade, so the HUD goes at once.
        if (!effect) {
            guard->hideNow();
            return;
        }
        // Parented to the HUD, so a fade still running is destroyed with it if a new HUD takes its
        // place.
        auto *fade = new QPropertyAnimation(effect, "opacity", guard);
        fade->setDuration(PZAnimationClock::milliseconds(kFadeSeconds));
        fade->setEasingCurve(PZAnimationClock::easeInOut());
        fade->setEndValue(0.0);
        connect(fade, &QAbstractAnimation::finished, guard, [guard] {
            if (guard)
                guard->hideNow();
        });
        guard->m_fade = fade;
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void PZMiniAppProgressHUD::hideNow()
{
    // Only its own entry is cleared; a HUD that has already been replaced leaves its successor
    // registered.
    if (shown() == this)
        shown() = nullptr;
    hide();
    deleteLater();
}

QSize PZMiniAppProgressHUD::boxSize() const
{
    if (m_mode == Mode::Round)
        return QSize(kMinWidth, kMinHeight);
    const QFontMetrics metrics(font());
    // A text 200 wide and 16 high gives 200 + 40 = 240 by max(100, 56) = 100.
    return QSize(std::max(kMinWidth, metrics.horizontalAdvance(m_text) + 2 * kTextMargin),
                 std::max(kMinHeight, metrics.height() + 2 * kTextMargin));
}

void PZMiniAppProgressHUD::place()
{
    if (QWidget *window = parentWidget())
        setGeometry(window->rect());
}

bool PZMiniAppProgressHUD::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    // The resize is only observed, not consumed, so the window still handles it.
    return QWidget::eventFilter(watched, event);
}

void PZMiniAppProgressHUD::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSize size = boxSize();
    // In a 400x800 window the 150x100 box starts at (125, 350).
    const QRect box(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setPen(Qt::NoPen);
    painter.setBrush(PZMiniAppSDKStyle::hudBackground());
    painter.drawRoundedRect(box, 5, 5);
    if (m_mode == Mode::Text) {
        painter.setPen(PZMiniAppSDKStyle::hudForeground());
        painter.drawText(box, Qt::AlignCenter, m_text);
        return;
    }
    const QRectF ring(box.center().x() - kRingDiameter / 2.0, box.center().y() - kRingDiameter / 2.0, kRingDiameter,
                      kRingDiameter);
    QPen track(PZMiniAppSDKStyle::hudTrack(), kRingWidth);
    painter.setPen(track);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    // Qt counts arc angles in sixteenths of a degree and a negative span runs clockwise: progress
    // 0.25 gives -1440, a quarter turn from the top to the right.
    QPen bar(PZMiniAppSDKStyle::hudForeground(), kRingWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(bar);
    // From twelve o'clock, clockwise.
    painter.drawArc(ring, 90 * 16, -int(m_progress * 360 * 16));
}

#include "moc_PZMiniAppProgressHUD.cpp"
