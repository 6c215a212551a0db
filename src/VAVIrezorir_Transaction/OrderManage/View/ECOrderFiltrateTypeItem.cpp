/*
 * Paints a rounded pill behind a centred label and turns a left press and release inside it into
 * one tapped signal. The label and the inner button let mouse events through, so the press and
 * release handlers of the widget itself see them. Being tapped does not change the look; the owner
 * has to answer with setIsSelect, which recolours the text and repaints the pill.
 */
#include "ECOrderFiltrateTypeItem.h"

#include "ECOrderSearchStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

ECOrderFiltrateTypeItem::ECOrderFiltrateTypeItem(QWidget *parent)
    : QWidget(parent), m_itemLabel(new QLabel(this)), m_itemButton(new QPushButton(this))
{
    m_itemLabel->setAlignment(Qt::AlignCenter);
    m_itemLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Part of the layout only: the choice takes the tap itself.
    m_itemButton->setFlat(true);
    m_itemButton->setFocusPolicy(Qt::NoFocus);
    m_itemButton->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_itemButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // Goes through the setter so that the label has its unselected colour from the start.
    setIsSelect(false);
}

void ECOrderFiltrateTypeItem::setIsSelect(bool isSelect)
{
    m_isSelect = isSelect;
    QPalette palette = m_itemLabel->palette();
    palette.setColor(QPalette::WindowText, ECOrderSearchStyle::theme(isSelect ? ECOrderSearchStyle::kMainWhiteId
                                                                              : ECOrderSearchStyle::kMainThreeId));
    m_itemLabel->setPalette(palette);
    // The palette change concerns only the label; the pill is painted by this widget and needs its
    // own repaint.
    update();
}

void ECOrderFiltrateTypeItem::setItemTitle(const QString &itemTitle)
{
    m_itemTitle = itemTitle;
    m_itemLabel->setText(itemTitle);
    // A title exactly as long as the limit already gets the small font, because the comparison is
    // strict.
    m_itemLabel->setFont(ECOrderSearchStyle::systemFont(itemTitle.size() < ECOrderSearchStyle::kFilterChoiceShortTitle
                                                            ? ECOrderSearchStyle::kFilterChoiceFontLarge
                                                            : ECOrderSearchStyle::kFilterChoiceFontSmall));
}

void ECOrderFiltrateTypeItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = ECOrderSearchStyle::theme(m_isSelect ? ECOrderSearchStyle::kMainOneId
                                                             : ECOrderSearchStyle::kAssistSexId);
    const double border = ECOrderSearchStyle::kFilterChoiceBorder;
    // A pen is centred on the outline, so half its width would fall outside the widget; moving
    // each side in by half the border keeps the whole stroke visible.
    const QRectF pill = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
    // Capped at half the height, so a low pill ends in half circles.
    const double radius = qMin(ECOrderSearchStyle::kFilterChoiceRadius, pill.height() / 2);
    painter.setPen(QPen(fill, border));
    painter.setBrush(fill);
    painter.drawRoundedRect(pill, radius, radius);
}

void ECOrderFiltrateTypeItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_itemLabel->setGeometry(rect());
    m_itemButton->setGeometry(rect());
}

void ECOrderFiltrateTypeItem::mousePressEvent(QMouseEvent *event)
{
    // A press with another button clears the flag, so its release cannot count as a tap.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ECOrderFiltrateTypeItem::mouseReleaseEvent(QMouseEvent *event)
{
    // Sliding off the pill before letting go cancels the tap.
    const bool tap = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    // Emitted last: the flag is already reset, and no member is touched after the listeners have
    // run.
    if (tap)
        emit tapped();
}

#include "moc_ECOrderFiltrateTypeItem.cpp"
