/*
 * Shows one day's title and state and turns a left click into a call of tapped. The cell never
 * changes the selection itself: it colours its texts from the model's isSelected when setCellModel
 * runs, so the owner must set the model again after changing that mark.
 */
#include "ECGroupActivityEveryDayCell.h"

#include "ECGroupActivityStyle.h"

#include <QLabel>
#include <QMouseEvent>

ECGroupActivityEveryDayCell::ECGroupActivityEveryDayCell(QWidget *parent) : QWidget(parent)
{
    m_dateLabel = new QLabel(this);
    m_dateLabel->setAlignment(Qt::AlignCenter);
    m_dateLabel->setFont(ECGroupActivityStyle::systemFont(12));
    m_stateLabel = new QLabel(this);
    m_stateLabel->setAlignment(Qt::AlignCenter);
    m_stateLabel->setFont(ECGroupActivityStyle::semiboldFont(14));
    for (QLabel *label : {m_dateLabel, m_stateLabel}) {
        ECGroupActivityStyle::setTextColor(label, ECGroupActivityStyle::otherText());
        // Lets presses pass through the labels to the cell, so the whole area reacts.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void ECGroupActivityEveryDayCell::setCellModel(const ECActivityLeaderBoardModelPtr &day)
{
    m_cellModel = day;
    m_dateLabel->setText(day ? day->title : QString());
    m_stateLabel->setText(day ? day->statusLabel : QString());
    // A null day clears both texts and takes the unchosen colour.
    const QColor colour = day && day->isSelected ? ECGroupActivityStyle::chosenText() : ECGroupActivityStyle::otherText();
    ECGroupActivityStyle::setTextColor(m_dateLabel, colour);
    ECGroupActivityStyle::setTextColor(m_stateLabel, colour);
}

void ECGroupActivityEveryDayCell::resizeEvent(QResizeEvent *)
{
    m_dateLabel->setGeometry(5, 5, width() - 5, 13);
    m_stateLabel->setGeometry(5, height() - 13, width() - 5, 13);
}

void ECGroupActivityEveryDayCell::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // the release comes back here
}

void ECGroupActivityEveryDayCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing outside the cell cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && tapped)
        tapped();
}

#include "moc_ECGroupActivityEveryDayCell.cpp"
