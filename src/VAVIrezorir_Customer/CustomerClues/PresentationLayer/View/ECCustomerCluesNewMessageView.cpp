/*
 * Draws a pill-shaped banner and fades it through an opacity effect. Both show() and hide() go
 * through fadeTo, which drops a running fade and continues from the opacity reached so far. They
 * replace QWidget's non-virtual functions, so a call through a QWidget pointer skips the fade.
 * Setting the count changes text and size only; the owner positions the banner.
 */
#include "ECCustomerCluesNewMessageView.h"

#include "ECCustomerStyle.h"
#include "PZAnimationClock.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

ECCustomerCluesNewMessageView::ECCustomerCluesNewMessageView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("customerCluesNewMessage"));
    m_messageLabel = new QLabel(this);
    m_messageLabel->setTextFormat(Qt::PlainText);
    m_messageLabel->setFont(ECCustomerStyle::systemFont(13));
    ECCustomerStyle::setTextColor(m_messageLabel, Qt::white);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(15, 0, 15, 0);
    layout->addWidget(m_messageLabel);
    m_opacity = new QGraphicsOpacityEffect(this);
    m_opacity->setOpacity(0);
    setGraphicsEffect(m_opacity);
    // Calls the base version to hide at once; the class's own hide() would start a fade.
    QWidget::hide();
}

void ECCustomerCluesNewMessageView::setCount(qint64 count)
{
    m_count = count;
    m_messageLabel->setText(QStringLiteral("%1条新消息 ").arg(count));
    adjustSize();
}

void ECCustomerCluesNewMessageView::show()
{
    fadeTo(1, true);
}

void ECCustomerCluesNewMessageView::hide()
{
    fadeTo(0, false);
}

void ECCustomerCluesNewMessageView::fadeTo(double opacity, bool visibleAtEnd)
{
    // Stopping a fade early sends no finished signal, so its pending show or hide is dropped and
    // cannot override the new one. The stopped animation deletes itself, and the QPointer then
    // becomes null.
    if (m_animation)
        m_animation->stop();
    const int ms = PZAnimationClock::milliseconds(0.5);
    // Without a duration there is nothing to animate, so the end state is applied directly.
    if (ms <= 0) {
        m_opacity->setOpacity(opacity);
        setVisible(visibleAtEnd);
        return;
    }
    // Shown or hidden when the fade ends: a hidden banner fades in unseen and then appears.
    auto *animation = new QVariantAnimation(this);
    // Starting from the present opacity avoids a jump when a fade is reversed halfway; showing a
    // fully visible banner again runs from 1 to 1 and changes nothing on screen.
    animation->setStartValue(m_opacity->opacity());
    animation->setEndValue(opacity);
    animation->setDuration(ms);
    animation->setEasingCurve(PZAnimationClock::easeIn());
    connect(animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_opacity->setOpacity(value.toDouble()); });
    connect(animation, &QVariantAnimation::finished, this, [this, visibleAtEnd] { setVisible(visibleAtEnd); });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECCustomerCluesNewMessageView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // A press released outside the banner does not count as a tap.
    if (rect().contains(event->position().toPoint()) && onClickMessageViewBlock)
        onClickMessageViewBlock(this);
}

void ECCustomerCluesNewMessageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ECCustomerStyle::theme(ECCustomerStyle::kMainOneId));
    // A radius of half the height makes the ends semicircles: 15 for a height of 30.
    painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
}

#include "moc_ECCustomerCluesNewMessageView.cpp"
