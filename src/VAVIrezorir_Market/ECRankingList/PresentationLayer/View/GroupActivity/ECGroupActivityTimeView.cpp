/*
 * Shows a window record's title above its status text and turns a left click into a callback that
 * carries the view itself. The colour is read from the record's isSelected only while the record
 * is being set, so code that changes the flag must set the record again for it to show.
 */
#include "ECGroupActivityTimeView.h"

#include "ECGroupActivityStyle.h"

#include <QLabel>
#include <QMouseEvent>

ECGroupActivityTimeView::ECGroupActivityTimeView(QWidget *parent) : QWidget(parent)
{
    m_timeLabel = new QLabel(this);
    m_timeLabel->setFont(ECGroupActivityStyle::systemFont(12));
    m_stateLabel = new QLabel(this);
    m_stateLabel->setFont(ECGroupActivityStyle::semiboldFont(14));
    for (QLabel *label : {m_timeLabel, m_stateLabel}) {
        label->setAlignment(Qt::AlignCenter);
        ECGroupActivityStyle::setTextColor(label, ECGroupActivityStyle::otherText());
        // Mouse events pass through the labels to this widget, so the whole area reacts as one.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void ECGroupActivityTimeView::setItemModel(const ECActivityLeaderBoardModelPtr &window)
{
    m_itemModel = window;
    // A null record takes the unchosen colour, and both texts are emptied below.
    const QColor colour = window && window->isSelected ? ECGroupActivityStyle::chosenText()
                                                       : ECGroupActivityStyle::otherText();
    ECGroupActivityStyle::setTextColor(m_timeLabel, colour);
    ECGroupActivityStyle::setTextColor(m_stateLabel, colour);
    m_stateLabel->setText(window ? window->statusLabel : QString());
    m_timeLabel->setText(window ? window->title : QString());
}

void ECGroupActivityTimeView::avtivityTimeAction()
{
    if (activityTimeCallBackBlock)
        activityTimeCallBackBlock(this);
}

void ECGroupActivityTimeView::resizeEvent(QResizeEvent *)
{
    m_timeLabel->setGeometry(0, 5, width(), 13);
    m_stateLabel->setGeometry(0, height() - 13, width(), 13);
}

void ECGroupActivityTimeView::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // the release comes back here
}

void ECGroupActivityTimeView::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left release inside the view counts, so pressing and then dragging off it cancels the
    // tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        avtivityTimeAction();
}

#include "moc_ECGroupActivityTimeView.cpp"
