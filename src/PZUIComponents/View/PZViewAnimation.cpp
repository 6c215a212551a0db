/*
 * Runs timed changes on widgets: free steps, scrolling and fading. Each animation is a child of
 * the widget it changes and uses it as the connection context, so it ends with that widget.
 * Scrolls and fades also carry a fixed object name, by which a newer one finds and stops the one
 * still running. A time that comes to 0 ms sets the end state at once but still leaves the
 * completion to a later loop turn, so callers can rely on it not running inside their call.
 */
#include "PZViewAnimation.h"

#include "PZAnimationClock.h"

#include <QAbstractScrollArea>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWidget>

void PZViewAnimation::animate(QWidget *owner, double seconds, std::function<void(double)> step,
                              std::function<void()> completion)
{
    animate(owner, seconds, PZAnimationClock::easeInOut(), std::move(step), std::move(completion));
}

void PZViewAnimation::animate(QWidget *owner, double seconds, const QEasingCurve &curve,
                              std::function<void(double)> step, std::function<void()> completion)
{
    if (!owner)
        return;
    const int ms = PZAnimationClock::milliseconds(seconds);
    if (ms <= 0) {
        if (step)
            step(1.0);
        PZAnimationClock::after(0, owner, std::move(completion));
        return;
    }
    // These animations carry no name, so two calls for the same owner run side by side; neither
    // replaces the other.
    auto *animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    animation->setEasingCurve(curve);
    if (step)
        QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                         [step](const QVariant &value) { step(value.toDouble()); });
    if (completion)
        QObject::connect(animation, &QVariantAnimation::finished, owner, completion);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void PZViewAnimation::scrollTo(QAbstractScrollArea *area, const QPoint &offset, double seconds,
                               std::function<void()> completion)
{
    if (!area)
        return;
    const QString running = QStringLiteral("pzScrollAnimation");
    if (auto *animation = area->findChild<QVariantAnimation *>(running, Qt::FindDirectChildrenOnly)) {
        // A stopped animation is deleted later and remains a child until then, so its name is
        // cleared to keep the next search from finding it. Stopping it before its end does not
        // emit finished, so its completion never runs.
        animation->setObjectName(QString());
        animation->stop();
    }
    QScrollBar *h = area->horizontalScrollBar();
    QScrollBar *v = area->verticalScrollBar();
    const QPoint from(h->value(), v->value());
    // With a range of 0 to 500 an offset of 800 becomes 500. Clamping first also lets the next
    // test see that a scroll past the end has nowhere to go.
    const QPoint to(qBound(h->minimum(), offset.x(), h->maximum()), qBound(v->minimum(), offset.y(), v->maximum()));
    const int ms = PZAnimationClock::milliseconds(seconds);
    if (ms <= 0 || from == to) {
        h->setValue(to.x());
        v->setValue(to.y());
        PZAnimationClock::after(0, area, std::move(completion));
        return;
    }
    auto *animation = new QVariantAnimation(area);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    QPointer<QScrollBar> hs(h), vs(v);
    QObject::connect(animation, &QVariantAnimation::valueChanged, area, [hs, vs, from, to](const QVariant &value) {
        const double t = value.toDouble();
        // Both bars follow one timeline: from 100 to 300, a progress of 0.25 gives 150.
        if (hs)
            hs->setValue(qRound(from.x() + (to.x() - from.x()) * t));
        if (vs)
            vs->setValue(qRound(from.y() + (to.y() - from.y()) * t));
    });
    if (completion)
        QObject::connect(animation, &QVariantAnimation::finished, area, completion);
    animation->setObjectName(running);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

double PZViewAnimation::opacityOf(const QWidget *view)
{
    // No opacity effect means fully opaque, which matches fade() removing the effect at 1. A null
    // view also gives 1.
    const auto *effect = view ? qobject_cast<const QGraphicsOpacityEffect *>(view->graphicsEffect()) : nullptr;
    return effect ? effect->opacity() : 1.0;
}

void PZViewAnimation::fadeAway(QWidget *view)
{
    QPointer<QWidget> guard(view);
    // Starting from the present opacity avoids a jump when another fade is under way. If a newer
    // fade of the view replaces this one, the completion is dropped and the view is neither hidden
    // nor deleted.
    fade(view, opacityOf(view), 0, kCrossDissolveSeconds, [guard] {
        if (!guard)
            return;
        guard->hide();
        guard->deleteLater();
    });
}

void PZViewAnimation::fade(QWidget *view, double from, double to, double seconds, std::function<void()> completion)
{
    if (!view)
        return;
    const QString running = QStringLiteral("pzFadeAnimation");
    if (auto *animation = view->findChild<QVariantAnimation *>(running, Qt::FindDirectChildrenOnly)) {
        animation->setObjectName(QString());
        animation->stop();
    }
    QPointer<QWidget> faded(view);
    auto apply = [faded](double opacity) {
        if (!faded)
            return;
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(faded->graphicsEffect());
        if (opacity >= 1.0) {
            // Setting a null effect deletes the old one, so no pointer to it may be kept across
            // calls.
            if (effect)
                faded->setGraphicsEffect(nullptr);
            return;
        }
        if (!effect) {
            effect = new QGraphicsOpacityEffect(faded);
            // A widget holds a single graphics effect and owns it; installing this one deletes an
            // effect of another kind that was there.
            faded->setGraphicsEffect(effect);
        }
        effect->setOpacity(qMax(0.0, opacity));
    };
    // `from` takes effect at once, as given. To carry on smoothly from a running fade, pass
    // opacityOf(view), as fadeAway does.
    apply(from);
    const int ms = PZAnimationClock::milliseconds(seconds);
    if (ms <= 0) {
        apply(to);
        PZAnimationClock::after(0, view, std::move(completion));
        return;
    }
    auto *animation = new QVariantAnimation(view);
    animation->setObjectName(running);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    QObject::connect(animation, &QVariantAnimation::valueChanged, view,
                     [apply](const QVariant &value) { apply(value.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, view, [apply, to, completion] {
        // The end opacity is set before the completion, which can therefore count on it: after a
        // fade to 1 the effect is already gone.
        apply(to);
        if (completion)
            completion();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
