/*
 * Shows one centred text on a filled label that covers the whole view.
 */
#include "ECActivitySuitDiscountAmountView.h"

#include "ECActivitySuitStyle.h"

#include <QLabel>

ECActivitySuitDiscountAmountView::ECActivitySuitDiscountAmountView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_titleLabel, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainTwoId));
    ECOpenBillStyle::setBackground(m_titleLabel, ECOpenBillStyle::hex(ECActivitySuitStyle::kDiscountFillHex));
    // The resize event for the frame set above comes only when the view is shown, so the label
    // gets its first size here.
    m_titleLabel->setGeometry(rect());
}

void ECActivitySuitDiscountAmountView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ECActivitySuitDiscountAmountView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // No layout manages the label, so without this it would keep its old size and the fill would
    // no longer cover the view.
    m_titleLabel->setGeometry(rect());
}

#include "moc_ECActivitySuitDiscountAmountView.cpp"
