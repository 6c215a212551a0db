/*
 * Shows a group pill at the bottom of a header with a separator along the top, and reports presses
 * on the pill. Pill size and inset are fixed at construction, and resizeEvent places both children
 * from them. The cell's own tapped callback plays no part, since mouse events pass through it to
 * the header.
 */
#include "ECOBGoodsCategoryHeaderView.h"
#include "QNLine.h"

#include "ECOBGoodsCategoryCell.h"
#include "ECOpenBillStyle.h"

#include <QMouseEvent>

ECOBGoodsCategoryHeaderView::ECOBGoodsCategoryHeaderView(const QSize &pillSize, double inset, QWidget *parent)
    : QWidget(parent)
    , m_pillSize(pillSize)
    , m_inset(inset)
{
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_itemView = new ECOBGoodsCategoryCell(this);
    // The header judges the touch itself, against the pill's frame.
    m_itemView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Replaces the cell's initial sub-group style 2; from here on setIsSelected switches between 0
    // and 1.
    m_itemView->setCellStyle(0);
    // Half a point high.
    m_separatedLine = new QNLineView(ECOpenBillStyle::hex(ECOpenBillStyle::SeparatorLine), this);
}

void ECOBGoodsCategoryHeaderView::setTitle(const QString &title)
{
    m_itemView->setTitle(title);
}

void ECOBGoodsCategoryHeaderView::setIsSelected(bool selected)
{
    m_itemView->setCellStyle(selected ? 1 : 0);
}

void ECOBGoodsCategoryHeaderView::setIsShowSeparatedLine(bool shown)
{
    m_separatedLine->setVisible(shown);
}

void ECOBGoodsCategoryHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The pill sits on the lower edge: height 50 with a 30-high pill puts its top at 20.
    m_itemView->setGeometry(int(m_inset), height() - m_pillSize.height(), m_pillSize.width(), m_pillSize.height());
    m_separatedLine->setGeometry(int(m_inset), 0, width() - int(2 * m_inset), 1);
}

void ECOBGoodsCategoryHeaderView::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Acts on the press, not the release, and a press beside the pill does nothing.
    if (m_itemView->geometry().contains(event->position().toPoint()) && didSelectHeaderBlock)
        didSelectHeaderBlock();
}

#include "moc_ECOBGoodsCategoryHeaderView.cpp"
