/*
 * Places the panel from two separate numbers, a centre that drags move and a translation that the
 * slides animate; placePopView() turns both into geometry. Mouse events of the panel and its
 * descendants come in through an event filter, dragEvent() turns them into gesture steps, and
 * pan() moves the centre, closes the pop-up or snaps back. Slides and the snap back share
 * m_animationRequests, so starting one stops the other. viewDidLoad() has to run first, as it
 * stores the panel and installs the filter.
 */
#include "ECPopController.h"

#include "PZViewAnimation.h"
#include "UIAlertController_PZ.h"
#include "ECGSCreatGoodsStyle.h"

#include <QAbstractButton>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPalette>

#include <cmath>

namespace {
// A press becomes a drag once it has moved this far, as a pan recogniser waits for movement.
constexpr double kPopDragSlop = 6;
} // namespace

ECPopController::ECPopController(QWidget *parent)
    : ECPresentationOverlay(QColor(Qt::transparent), parent)
{
}

ECPopController::~ECPopController() = default;

QWidget *ECPopController::popView()
{
    if (!m_defaultPopView) {
        m_defaultPopView = new QWidget(this);
        m_defaultPopView->setObjectName(QStringLiteral("ECPopView"));
    }
    return m_defaultPopView;
}

// With an overlay 800 high, a panel of 300 and a radius of 12 this gives 662, so the panel's
// bottom lies at 812, 12 below the edge.
double ECPopController::restingCentreY() const
{
    const double h = m_popView ? m_popView->height() : 0;
    return height() - h / 2 + popViewCornerRadius();
}

// The drag's lower limit: with the same 800, 300 and 12 it is 962, which puts the panel's top at
// 812, wholly out of sight.
double ECPopController::lowestCentreY() const
{
    const double h = m_popView ? m_popView->height() : 0;
    return height() + h / 2 + popViewCornerRadius();
}

void ECPopController::viewDidLoad()
{
    // The panel is the subclass's when it supplies one.
    QWidget *panel = popView();
    m_popView = panel;
    // The filter goes on before a subclass adds its content; later children are picked up through
    // ChildAdded.
    watchForDrags(panel);
    // The page itself is clear; a subclass may colour it.
    setMaskColor(QColor(Qt::transparent));
    insertBlankAreaButton();
    m_translationY = translationYDistance();
    if (hasBlur()) {
        // No blur of what lies behind is drawn here: a dark translucent layer stands for it.
        m_effectView = new QWidget(panel);
        m_effectView->setObjectName(QStringLiteral("ECPopEffectView"));
        m_effectView->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_effectView->setAutoFillBackground(true);
        QPalette palette = m_effectView->palette();
        palette.setColor(QPalette::Window, ECGSCreatGoodsStyle::kPopDimColor);
        m_effectView->setPalette(palette);
        // Lowest among the panel's children, so that the content is drawn over the dark layer.
        m_effectView->lower();
        m_effectView->setGeometry(panel->rect());
    }
    // The panel has to lie above the blank-area button, or touches on it would count as touches
    // outside.
    panel->raise();
    placePopView();
}

void ECPopController::viewDidLayoutSubviews()
{
    if (m_effectView && m_popView)
        m_effectView->setGeometry(m_popView->rect());
}

void ECPopController::placePopView()
{
    if (!m_popView)
        return;
    const int h = m_popView->height();
    // An unmoved panel follows the overlay's current size; a dragged one keeps its centre until
    // the snap back has ended.
    if (!m_centreMoved)
        m_centreY = restingCentreY();
    const double top = m_centreY - h / 2.0 + m_translationY;
    m_popView->setGeometry(0, int(std::lround(top)), width(), h);
    viewDidLayoutSubviews();
}

void ECPopController::resizeEvent(QResizeEvent *event)
{
    ECPresentationOverlay::resizeEvent(event);
    placePopView();
}

void ECPopController::animateTranslation(double translation, double seconds)
{
    // Taking a new ticket outdates those of earlier animations, whose remaining steps then do
    // nothing. The slide starts from the present translation, so a close during the opening slide
    // does not jump.
    const QNLatestRequest::Ticket generation = m_animationRequests.next();
    const double from = m_translationY;
    PZViewAnimation::animate(this, seconds, [this, generation, from, translation](double t) {
        // A later animation of the transform takes over from this one.
        if (!generation.isLatest())
            return;
        m_translationY = from + (translation - from) * t;
        placePopView();
    });
}

void ECPopController::viewWillAppear()
{
    // Forgets where a drag left the panel in an earlier showing, and places it at the starting
    // offset before the first animation step.
    m_centreMoved = false;
    m_translationY = translationYDistance();
    placePopView();
    animateTranslation(0, kSlideSeconds);
}

void ECPopController::viewWillDisappear()
{
    animateTranslation(translationYDistance(), kSlideSeconds);
}

void ECPopController::show(QWidget *page)
{
    if (!page)
        page = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    showFromController(page);
}

void ECPopController::showFromController(QWidget *page)
{
    if (showHideCallBack)
        showHideCallBack(1);
    presentFrom(page, true);
}

void ECPopController::hide()
{
    // Only an open pop-up closes; a second touch during the close tells nothing again.
    if (!isPresented())
        return;
    if (showHideCallBack)
        showHideCallBack(2);
    dismiss();
}

bool ECPopController::gestureRecognizerShouldReceiveTouch(const QWidget *touched) const
{
    for (const QWidget *view = touched; view && view != this; view = view->parentWidget()) {
        // Exactly the plain table: a table subclass does not scroll in its place.
        if (qstrcmp(view->metaObject()->className(), "QNTableView") == 0)
            return false;
    }
    return true;
}

void ECPopController::pan(const ECPanGesture &gesture)
{
    if (!m_popView)
        return;
    const double rest = restingCentreY();
    const double lowest = lowestCentreY();
    switch (gesture.state) {
    case ECPanGesture::State::Changed: {
        const QPointF t = gesture.translation;
        // Must stay the counterpart of the test in dragEvent(): a step ignored here is kept there
        // and added to the next one.
        if (std::abs(t.y()) <= std::abs(t.x()))
            return;
        const double y = std::clamp(m_centreY + t.y(), rest, lowest);
        m_centreY = y;
        m_centreMoved = true;
        m_animationRequests.drop(); // a running snap back stops where the finger took over
        placePopView();
        break;
    }
    case ECPanGesture::State::Ended: {
        // With an overlay of 800, a panel of 300 and a radius of 12, the centre rests at 662, so a
        // slow drag closes only after more than 138 points.
        if (m_centreY > height() || gesture.velocity.y() > kCloseVelocity) {
            hide();
            return;
        }
        const QNLatestRequest::Ticket generation = m_animationRequests.next();
        const double from = m_centreY;
        PZViewAnimation::animate(this, kSnapBackSeconds, [this, generation, from](double t) {
            if (!generation.isLatest())
                return;
            // The resting place is worked out anew at each step, so a resize during the snap back
            // still ends right. At t = 1 the moved flag clears and placePopView() sets the centre
            // itself.
            m_centreY = from + (restingCentreY() - from) * t;
            m_centreMoved = t < 1.0;
            placePopView();
        });
        break;
    }
    default:
        break;
    }
}

// Qt delivers mouse events to the innermost widget, so the panel's filter alone would miss drags
// that start on its children.
void ECPopController::watchForDrags(QObject *object)
{
    object->installEventFilter(this);
    for (QObject *child : object->children()) {
        if (child->isWidgetType())
            watchForDrags(child);
    }
}

bool ECPopController::eventFilter(QObject *watched, QEvent *event)
{
    auto *view = watched->isWidgetType() ? static_cast<QWidget *>(watched) : nullptr;
    // A watched widget that has since been moved out of the panel keeps the filter, but its events
    // are ignored here.
    const bool inPanel = view && m_popView && (view == m_popView || m_popView->isAncestorOf(view));
    if (inPanel && event->type() == QEvent::ChildAdded) {
        QObject *added = static_cast<QChildEvent *>(event)->child();
        if (added && added->isWidgetType())
            watchForDrags(added);
    }
    if (inPanel) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (dragEvent(view, event))
                return true;
            break;
        default:
            break;
        }
    }
    return ECPresentationOverlay::eventFilter(watched, event);
}

bool ECPopController::dragEvent(QWidget *target, QEvent *event)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF global = mouse->globalPosition();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() != Qt::LeftButton || !isPresented() || !gestureRecognizerShouldReceiveTouch(target))
            return false;
        m_tracking = true;
        m_recognised = false;
        m_dragTarget = target;
        m_pressGlobal = global;
        m_lastGlobal = global;
        m_lastTimestamp = mouse->timestamp();
        m_velocity = QPointF();
        // The panel's own background takes the press, so the moves come here.
        return target == m_popView;
    case QEvent::MouseMove: {
        if (!m_tracking || target != m_dragTarget)
            return false;
        const QPointF step = global - m_lastGlobal;
        const quint64 stamp = mouse->timestamp();
        // Ten points in 10 ms give 1000 points per second, enough to close. Two events with the
        // same stamp keep the former velocity, which avoids dividing by zero.
        if (stamp > m_lastTimestamp)
            m_velocity = step * (1000.0 / double(stamp - m_lastTimestamp));
        m_lastTimestamp = stamp;
        if (!m_recognised) {
            const QPointF moved = global - m_pressGlobal;
            // The distance is the sum of both axes: 3 across and 2 down (5) still goes to the
            // widget, 3 and 4 (7) starts the drag.
            if (std::abs(moved.x()) + std::abs(moved.y()) < kPopDragSlop)
                return false;
            m_recognised = true;
            pan({ECPanGesture::State::Began, QPointF(), m_velocity});
            // The first step counts from the press.
            m_lastGlobal = m_pressGlobal;
        }
        const QPointF translation = global - m_lastGlobal;
        // A mainly sideways move keeps adding up, as an unreset translation does.
        if (std::abs(translation.y()) > std::abs(translation.x()))
            m_lastGlobal = global;
        pan({ECPanGesture::State::Changed, translation, m_velocity});
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_tracking || target != m_dragTarget)
            return false;
        const bool recognised = m_recognised;
        // The state is cleared before pan(), which may close the pop-up and run showHideCallBack.
        m_tracking = false;
        m_recognised = false;
        m_dragTarget = nullptr;
        if (!recognised)
            return false;
        // A recognised drag cancels the touch in the view it started on: no click.
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            button->setDown(false);
        pan({ECPanGesture::State::Ended, global - m_pressGlobal, m_velocity});
        return true;
    }
    default:
        return false;
    }
}

#include "moc_ECPopController.cpp"
