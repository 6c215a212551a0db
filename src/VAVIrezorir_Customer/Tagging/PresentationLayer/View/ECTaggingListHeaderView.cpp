/*
 * Draws the white create-tag bar and turns a left click on it into a call of
 * onClickTapActionBlock, which its user sets.
 */
#include "ECTaggingListHeaderView.h"

#include "ECTaggingStyle.h"

#include <QLabel>
#include <QMouseEvent>

ECTaggingListHeaderView::ECTaggingListHeaderView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    m_titleLabel = new QLabel(QStringLiteral("+ 新建标签"), this);
    m_titleLabel->setFont(ECTaggingStyle::systemFont(15));
    ECTaggingStyle::setTextColor(m_titleLabel, ECTaggingStyle::headerTextColor());
    // Mouse events pass through the label, so a click on the text reaches the bar as well.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(375, int(viewHeight));
}

// Counts only when the left button is released inside the bar; dragging out before letting go
// cancels the tap. An unset callback is skipped.
void ECTaggingListHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClickTapActionBlock)
        onClickTapActionBlock();
}

void ECTaggingListHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(15, 0, std::max(0, width() - 30), height());
}

#include "moc_ECTaggingListHeaderView.cpp"
