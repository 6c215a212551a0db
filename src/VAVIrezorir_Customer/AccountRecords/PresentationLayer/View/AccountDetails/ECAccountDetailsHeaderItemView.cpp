/*
 * Splits its width between a title and a value whenever it is resized. Nothing recomputes the
 * split when a text or font changes, so both should be set before the item gets its geometry.
 */
#include "ECAccountDetailsHeaderItemView.h"

#include <QLabel>

ECAccountDetailsHeaderItemView::ECAccountDetailsHeaderItemView(QWidget *parent)
    : QWidget(parent)
    , m_titleLabel(new QLabel(this))
    , m_detailLabel(new QLabel(this))
{
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_detailLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detailLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_detailLabel->setWordWrap(true);
}

ECAccountDetailsHeaderItemView *ECAccountDetailsHeaderItemView::xibView(QWidget *parent)
{
    return new ECAccountDetailsHeaderItemView(parent);
}

void ECAccountDetailsHeaderItemView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The title as wide as its text (never more than the item), the value in the rest.
    const int titleWidth = qMin(m_titleLabel->sizeHint().width(), width());
    m_titleLabel->setGeometry(0, 0, titleWidth, height());
    // In an item 160 wide, a title asking for 60 leaves the value 100; one asking for 200 is cut
    // to 160 and leaves it 0.
    m_detailLabel->setGeometry(titleWidth, 0, qMax(0, width() - titleWidth), height());
}

#include "moc_ECAccountDetailsHeaderItemView.cpp"
