/*
 * Draws a section title on a white band with a line at the bottom, placed by hand in resizeEvent.
 * setTitleStr decides whether these parts are visible, while the view's own height is left to its
 * owner.
 */
#include "ECCustomerBasicSectionHeaderView.h"
#include "QNLine.h"

#include "ECCustomerInfoStyle.h"
#include "QNString.h"

#include <QLabel>

ECCustomerBasicSectionHeaderView::ECCustomerBasicSectionHeaderView(QWidget *parent)
    : QWidget(parent)
{
    m_contentBgView = new QWidget(this);
    ECCustomerInfoStyle::paint(m_contentBgView, Qt::white);
    m_titleLabel = new QLabel(m_contentBgView);
    m_titleLabel->setFont(ECCustomerInfoStyle::fontOf(15, true));
    ECCustomerInfoStyle::textColour(m_titleLabel, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Half a point high at the bottom.
    auto *line = new QNLineView(ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kHairlineHex), this);
    line->setEdge(Qt::BottomEdge);
    m_line = line;
}

void ECCustomerBasicSectionHeaderView::setTitleStr(const QString &title)
{
    m_titleStr = title;
    m_titleLabel->setText(title);
    const bool empty = QNString::isEmpty(title);
    m_contentBgView->setVisible(!empty);
    m_titleLabel->setVisible(!empty);
    // The line is a child of the header, not of the band, so hiding the band alone would leave it
    // showing.
    m_line->setVisible(!empty);
}

void ECCustomerBasicSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_contentBgView->setGeometry(0, 10, w, qMax(0, h - 10));
    // Measured inside the band: a header 50 high has a band of 40, so the title starts at (40 -
    // 21) / 2 = 9 within it, which is 19 from the header's top.
    m_titleLabel->setGeometry(15, (m_contentBgView->height() - 21) / 2, qMax(0, w - 30), 21);
    m_line->setGeometry(15, qMax(0, h - 1), qMax(0, w - 30), 1);
}

#include "moc_ECCustomerBasicSectionHeaderView.cpp"
