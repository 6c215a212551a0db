/*
 * Shows a bold, plain-text day title over its section and stretches it on each resize to the full
 * height, with a margin of 15 on both sides.
 */
#include "ECCustomerCluesHeaderView.h"

#include "ECCustomerStyle.h"

#include <QLabel>

ECCustomerCluesHeaderView::ECCustomerCluesHeaderView(QWidget *parent)
    : QWidget(parent)
{
    ECCustomerStyle::paint(this, ECCustomerStyle::theme("kAssist_sex"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ECCustomerStyle::systemFont(14, true));
    ECCustomerStyle::setTextColor(m_titleLabel, ECCustomerStyle::hex(ECCustomerStyle::kCluesTitleHex));
}

void ECCustomerCluesHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Below a width of 30 the title gets width 0 instead of a negative one.
    m_titleLabel->setGeometry(15, 0, qMax(0, width() - 30), height());
}

#include "moc_ECCustomerCluesHeaderView.cpp"
