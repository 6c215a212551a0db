/*
 * Turns mouse events into a tap or a drag on one button. A press records its global position,
 * movement past a small threshold makes it a drag, and the drag steps go through handlePanGesture,
 * which moves the widget and on release computes a resting place and slides there. A release
 * without a drag goes on to QNButton, whose click signal leads to the tap callback. initSwitchBtn
 * has to run before taps have any effect, because it makes that connection.
 */
#include "ECStatisticSwitchBtn.h"

#include "ECDataStyle.h"
#include "PZAnimationClock.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNRoundedBox.h"
#include "QNScreen.h"

#include <QMouseEvent>
#include <QVariantAnimation>

namespace {
// How far a press must move before it counts as a drag rather than a tap.
constexpr double kSwitchBtnDragThreshold = 6;
} // namespace

ECStatisticSwitchBtn::ECStatisticSwitchBtn(QWidget *parent) : QNButton(parent)
{
    setObjectName(QStringLiteral("ECStatisticSwitchBtn"));
    // The rounded corners cut the button, drawing and touches alike, as the layer's radius does.
    QNRoundedBox::apply(this, {ECDataStyle::kSwitchRadius, QColor(), 0, QColor(), true});
}

void ECStatisticSwitchBtn::initSwitchBtn()
{
    // A second run would connect clicked again, so one tap would call the block twice, and would
    // throw a dragged button back to its starting corner.
    if (m_initialised)
        return;
    m_initialised = true;
    setBackgroundImage(QNImageAsset::imageNamed(QStringLiteral("ECStatistics_switch_icon"),
                                                QSize(ECDataStyle::kSwitchWidth, ECDataStyle::kSwitchHeight)));
    setTitleFont(ECDataStyle::systemFont(ECDataStyle::kSwitchFontSize));
    setTitleColor(ECDataStyle::theme("kMain_one"));
    connect(this, &QAbstractButton::clicked, this, [this] { switchBtnClick(); });
    // On a 375 x 812 screen this gives x = 375 - 107 = 268 and y = 812 - 200 = 612; the inset
    // equals the width, so the button starts flush with the right edge.
    const QSizeF screen = QNScreen::mainScreenSize();
    setGeometry(int(screen.width()) - ECDataStyle::kSwitchRightInset, int(screen.height()) - ECDataStyle::kSwitchBottomInset,
                ECDataStyle::kSwitchWidth, ECDataStyle::kSwitchHeight);
}

void ECStatisticSwitchBtn::setSwitchTitle(const QString &switchTitle)
{
    m_switchTitle = switchTitle;
    setTitle(switchTitle);
    update();
}

void ECStatisticSwitchBtn::switchBtnClick()
{
    if (switchBtnClickblock)
        switchBtnClickblock();
}

// Only the height of the release point matters: x is derived from the screen, so a button dropped
// at the left still goes right. With a width of 107 and a screen height of 812, a centre at y =
// 665 or lower down rests at 812 - 53.5 - 49 = 709.5.
QPointF ECStatisticSwitchBtn::restingCentre(const QPointF &centre, const QSizeF &screen, double width)
{
    const double W = screen.width();
    const double H = screen.height();
    double x = W - width / 2;
    double y = centre.y();
    // The vertical limits measure with the width, as the bottom bar's clearance was laid out.
    if (y + width + ECDataStyle::kSwitchBottomLimit >= H) {
        y = H - width / 2 - ECDataStyle::kSwitchTabBarGap;
        QNLog(QStringLiteral("超出屏幕下方了！！"));
    }
    if (x - width / 2 <= 0)
        x = width / 2;
    if (x + width / 2 >= W)
        x = W - width / 2;
    // Near the top the centre stops at 53.5 for a width of 107, which puts the top edge of the
    // 50-high button at 28.5.
    if (y - width / 2 <= 0)
        y = width / 2;
    return {x, y};
}

bool ECStatisticSwitchBtn::isSettling() const
{
    // The slide deletes itself when it stops, which clears the QPointer, so the null test comes
    // first.
    return m_settle && m_settle->state() == QAbstractAnimation::Running;
}

void ECStatisticSwitchBtn::handlePanGesture(PanState state, const QPointF &translation)
{
    // QRectF keeps the half pixel of an odd width, which QRect::center() would drop; a zero
    // translation therefore leaves the button where it is.
    const QPointF centre = QRectF(geometry()).center();
    if (state == PanState::Changed) {
        // A slide still running would go on setting the position and fight the finger. Stopped
        // early it does not emit finished, so rested is not emitted for it.
        if (m_settle)
            m_settle->stop();
        const QPointF moved = centre + translation;
        move(int(qRound(moved.x() - width() / 2.0)), int(qRound(moved.y() - height() / 2.0)));
    } else if (state == PanState::Ended) {
        const QPointF rest = restingCentre(centre, QNScreen::mainScreenSize(), width());
        const QPoint target(int(qRound(rest.x() - width() / 2.0)), int(qRound(rest.y() - height() / 2.0)));
        if (m_settle)
            m_settle->stop();
        const int ms = PZAnimationClock::milliseconds(ECDataStyle::kSwitchSettleMs / 1000.0);
        // With no duration the move and rested happen inside the release event, before this call
        // returns.
        if (ms <= 0) {
            move(target);
            emit rested();
        } else {
            auto *settle = new QVariantAnimation(this);
            settle->setStartValue(pos());
            settle->setEndValue(target);
            settle->setDuration(ms);
            settle->setEasingCurve(PZAnimationClock::easeInOut());
            connect(settle, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { move(value.toPoint()); });
            connect(settle, &QVariantAnimation::finished, this, &ECStatisticSwitchBtn::rested);
            m_settle = settle;
            settle->start(QAbstractAnimation::DeleteWhenStopped);
        }
    }
    // Each step moves by the finger's movement since the one before: the translation is consumed
    // here (the caller resets it to zero after every step).
}

void ECStatisticSwitchBtn::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_panning = false;
    // Global coordinates are used because the button moves under the pointer, which would shift
    // local ones with every step.
    m_pressGlobal = event->globalPosition();
    m_lastGlobal = m_pressGlobal;
    if (m_pressed)
        handlePanGesture(PanState::Began, QPointF());
    QNButton::mousePressEvent(event);
}

void ECStatisticSwitchBtn::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return QNButton::mouseMoveEvent(event);
    const QPointF now = event->globalPosition();
    if (!m_panning && (now - m_pressGlobal).manhattanLength() < kSwitchBtnDragThreshold)
        return;
    if (!m_panning) {
        m_panning = true;
        // A drag is no tap: the press no longer ends in a click.
        setDown(false);
    }
    // The first step is measured from the press point, so it includes the distance held back by
    // the threshold: ignored at 4 pixels, then at 7, the button moves 7 and catches up.
    handlePanGesture(PanState::Changed, now - m_lastGlobal);
    m_lastGlobal = now;
}

void ECStatisticSwitchBtn::mouseReleaseEvent(QMouseEvent *event)
{
    const bool panned = m_panning;
    m_pressed = false;
    m_panning = false;
    // The release of a drag is kept from QNButton, so it cannot end in a click.
    if (panned) {
        setDown(false);
        handlePanGesture(PanState::Ended, QPointF());
        event->accept();
        return;
    }
    handlePanGesture(PanState::Cancelled, QPointF());
    QNButton::mouseReleaseEvent(event);
}

#include "moc_ECStatisticSwitchBtn.cpp"
