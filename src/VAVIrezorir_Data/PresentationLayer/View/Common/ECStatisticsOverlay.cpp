/*
 * Moves an overlay between its owner and the key window, and drives its slide and dimming. The
 * owner travels with the overlay as a dynamic property, written on attaching and read on
 * detaching, so no table is kept here. The running animation lives in a slot held by the caller,
 * through which the next slide finds and replaces it.
 */
#include "ECStatisticsOverlay.h"

#include "PZAnimationClock.h"
#include "QNBarsOverlay.h"
#include "QNCommonTool.h"

#include <QPainter>
#include <QVariant>
#include <QVariantAnimation>
#include <QWidget>

namespace {
const char *const kStatisticsOverlayOwner = "ecStatisticsOverlayOwner";
} // namespace

namespace ECStatisticsOverlay {
void attachToKeyWindow(QWidget *overlay)
{
    if (!overlay)
        return;
    QWidget *window = QNCommonTool::keyWindow();
    QWidget *parent = overlay->parentWidget();
    // An overlay already in the window keeps the owner noted earlier; noting the window instead
    // would lose the way back. The QPointer turns null if the owner is deleted meanwhile.
    if (parent && (!window || parent != window->window()))
        overlay->setProperty(kStatisticsOverlayOwner, QVariant::fromValue(QPointer<QWidget>(parent)));
    QNBarsOverlay::present(overlay);
}

void detach(QWidget *overlay)
{
    if (!overlay)
        return;
    overlay->hide();
    const auto owner = overlay->property(kStatisticsOverlayOwner).value<QPointer<QWidget>>();
    if (owner && owner != overlay->parentWidget())
        overlay->setParent(owner);
}

void slide(QPointer<QVariantAnimation> &slot, QWidget *context, double from, double to, double seconds,
           std::function<void(double)> step, std::function<void()> done)
{
    // Disconnecting before the stop keeps the old step and done from running. The new slide starts
    // at `from`, wherever the old one had got to.
    if (slot) {
        slot->disconnect();
        slot->stop();
        slot->deleteLater();
    }
    const int ms = PZAnimationClock::milliseconds(seconds);
    if (ms <= 0) {
        if (step)
            step(to);
        if (done)
            PZAnimationClock::after(0, context, std::move(done));
        return;
    }
    auto *animation = new QVariantAnimation(context);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(from);
    animation->setEndValue(to);
    // With `context` as receiver and parent, the callbacks end when it is destroyed.
    QObject::connect(animation, &QVariantAnimation::valueChanged, context, [step](const QVariant &value) {
        if (step)
            step(value.toDouble());
    });
    // The end value is delivered once more before done, so step must bear being called twice with
    // `to`.
    QObject::connect(animation, &QVariantAnimation::finished, context, [step, done, to] {
        if (step)
            step(to);
        if (done)
            done();
    });
    slot = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void paintDim(QWidget *overlay, double alpha)
{
    if (alpha <= 0)
        return;
    QPainter painter(overlay);
    QColor ground(Qt::black);
    ground.setAlphaF(float(alpha));
    painter.fillRect(overlay->rect(), ground);
}
} // namespace ECStatisticsOverlay
