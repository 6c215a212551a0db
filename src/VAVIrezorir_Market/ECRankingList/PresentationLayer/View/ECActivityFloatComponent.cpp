/*
 * Keeps one floating button over the main window and turns the mouse events on it into a drag or a
 * tap. show() makes or replaces the instance held in a static pointer. One event filter watches
 * both the main window, to raise the button when children are added, and the button itself, to
 * follow the finger. A touch runs touchBegan(), touchMoved() and touchEnded() in that order: the
 * first records the start the others measure from, and the last runs the button's block for a tap
 * and then snaps the window to a side.
 */
#include "ECActivityFloatComponent.h"

#include "ECActivityFloatBtn.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "UIAlertController_PZ.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>

namespace {
QPointer<ECActivityFloatComponent> &rkFloatInstance()
{
    // The main window is the component's parent and deletes it with itself; the QPointer then
    // turns null, so the next show() makes a new one instead of using a dead pointer.
    static QPointer<ECActivityFloatComponent> instance;
    return instance;
}

int rkFloatTabBarHeight() { return PZIphoneAdaptation::isIPhoneX() ? 83 : 49; }
int rkFloatStatusBarHeight() { return PZIphoneAdaptation::isIPhoneX() ? 44 : 20; }
} // namespace

ECActivityFloatComponent::ECActivityFloatComponent(QWidget *window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("ECActivityFloatComponent"));
    setAttribute(Qt::WA_TranslucentBackground);
    const QSize size = screen();
    // In a 375 × 812 window with the taller tab bar this gives x = 300 and y = 812 - 83 - 60 - 120
    // = 549. It has to come before floatBtn(), which sizes the button from rect().
    setGeometry(size.width() - floatBtnW - 15, size.height() - rkFloatTabBarHeight() - floatBtnH - 120, floatBtnW, floatBtnH);
    floatBtn()->show();
    // Pages and pop-ups added to the window later must not cover the button.
    window->installEventFilter(this);
}

ECActivityFloatComponent *ECActivityFloatComponent::instance() { return rkFloatInstance(); }

ECActivityFloatBtn *ECActivityFloatComponent::suspendButton()
{
    return rkFloatInstance() ? rkFloatInstance()->floatBtn() : nullptr;
}

ECActivityFloatBtn *ECActivityFloatComponent::floatBtn()
{
    if (!m_floatBtn) {
        m_floatBtn = new ECActivityFloatBtn(this);
        m_floatBtn->setGeometry(rect());
        m_floatBtn->installEventFilter(this);
    }
    return m_floatBtn;
}

void ECActivityFloatComponent::show()
{
    QWidget *window = UIAlertController_PZ::window();
    if (!window)
        return;
    // A reference to the static pointer itself: deleting the old component clears it, so the test
    // that follows sees null and makes the replacement.
    QPointer<ECActivityFloatComponent> &instance = rkFloatInstance();
    // One per main window: a new window (the app restarted its scene) gets its own.
    if (instance && instance->m_window != window)
        delete instance.data();
    if (!instance)
        instance = new ECActivityFloatComponent(window);
    // The static show() hides the inherited one, so the base class is named to make the widget
    // visible.
    instance->QWidget::show();
    instance->raise();
}

void ECActivityFloatComponent::hidden()
{
    if (ECActivityFloatComponent *component = rkFloatInstance())
        component->hide();
}

QSize ECActivityFloatComponent::screen() const
{
    // Falls back to a fixed size once the main window is gone.
    return m_window ? m_window->size() : QSize(375, 812);
}

void ECActivityFloatComponent::keepOnTop()
{
    QPointer<ECActivityFloatComponent> self(this);
    // The raise waits for the event loop, after the code that is adding the child has returned.
    // Visibility is checked at that point because hidden() may have been called in between.
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->raise();
    });
}

bool ECActivityFloatComponent::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::ChildAdded) {
        // Pages pushed below stay under the button; a sheet or an alert presented over the
        // window covers it like everything else, so the button never sits on a sheet's rows.
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child != this && !child->inherits("ECPresentationOverlay") && !child->inherits("PZAlertController"))
            keepOnTop();
    } else if (watched == m_floatBtn) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // Positions are mapped to this component rather than to the main window, which
                // touchMoved() relies on.
                touchBegan(mapFromGlobal(mouse->globalPosition().toPoint()));
                // Handled events stop here, so they neither reach the button nor travel on to its
                // parents.
                return true;
            }
            break;
        }
        case QEvent::MouseMove:
            if (m_touching) {
                touchMoved(mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint()));
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_touching && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                touchEnded();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ECActivityFloatComponent::touchBegan(const QPoint &windowPos)
{
    m_touching = true;
    touchPoint = windowPos;
    touchBtnX = x();
    touchBtnY = y();
}

void ECActivityFloatComponent::touchMoved(const QPoint &windowPos)
{
    // The position is relative to the component, which moves along with the finger, so this is the
    // step since the last move and not the whole drag. Pressed at (30, 30), a finger going 5 right
    // reads (35, 30); the window moves 5 and the finger is at 30 again. That is why touchPoint is
    // not updated here.
    const QPoint offset = windowPos - touchPoint;
    QRect frame = geometry().translated(offset);
    const int w = screen().width();
    const int h = screen().height();
    // The test is on the left edge, so a window half off the right side stays until it has left.
    if (frame.left() > w)
        frame.moveCenter(QPoint(w - frame.width() / 2, frame.center().y()));
    else if (frame.left() < 0)
        frame.moveCenter(QPoint(frame.width() / 2, frame.center().y()));
    // Pushed to the top edge or past it, the 60-high window returns to 42 - 30 = 12. At the lower
    // end QRect's bottom is its last row, so h - 1 puts the window flush with the edge.
    if (frame.top() <= 0)
        frame.moveTop(qRound(0.7 * frame.height()) - frame.height() / 2);
    else if (frame.top() > h - 64)
        frame.moveBottom(h - 1);
    move(frame.topLeft());
}

void ECActivityFloatComponent::touchEnded()
{
    m_touching = false;
    // Compares the end position with the start, not the path taken, so a drag that comes back to
    // within 2 points on both axes still counts as a tap.
    const bool dragged = qAbs(x() - touchBtnX) > 2 || qAbs(y() - touchBtnY) > 2;
    if (!dragged && m_floatBtn && m_floatBtn->floatBtnActionCallBackBlock) {
        // Runs a copy, so an action that assigns a new block does not destroy the one being
        // executed.
        const auto action = m_floatBtn->floatBtnActionCallBackBlock;
        action();
    }
    setMovingDirectionWithBtnX(x(), y());
}

void ECActivityFloatComponent::setMovingDirectionWithBtnX(double btnX, double btnY)
{
    const int w = screen().width();
    const int h = screen().height();
    const double centreX = btnX + floatBtnW / 2.0;
    const double centreY = btnY + floatBtnH / 2.0;
    // The centre picks the side: in a width of 375 the middle is 187.5, so a window at x = 150
    // (centre 180) goes to 15 and one at x = 160 (centre 190) goes to 300.
    const int x = centreX >= w / 2.0 ? w - floatBtnW - 15 : 15;
    int y = int(btnY);
    // The limits are tested on the centre as well. With a height of 812 and the taller bars, y =
    // 30 has its centre at 60, within 88, and becomes 88; y = 700 gives 730 + 60, beyond 729, and
    // becomes 669.
    const int top = rkFloatStatusBarHeight() + 44;
    if (centreY <= top)
        y = top;
    else if (centreY + floatBtnH > h - rkFloatTabBarHeight())
        y = h - rkFloatTabBarHeight() - floatBtnH;
    const int ms = PZAnimationClock::milliseconds(0.5);
    // Without a positive duration there is nothing to animate, so the window is placed at once.
    if (ms <= 0) {
        move(x, y);
        return;
    }
    // No start value is set, so the move begins at the window's current position; btnX and btnY
    // serve to choose the target. The animation deletes itself when it stops.
    auto *animation = new QPropertyAnimation(this, "pos", this);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setEndValue(QPoint(x, y));
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

#include "moc_ECActivityFloatComponent.cpp"
