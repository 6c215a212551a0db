/*
 * Builds a one-row bar with a text label and a batch button, and passes taps on the button to a
 * block set by the owner. The label's text is left to the owner, who reaches it through its
 * accessor.
 */
#include "ECBatchProcessingBatchView.h"

#include "ECCustomerBatchStyle.h"
#include "QNButton.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace ECCustomerBatchStyle;

ECBatchProcessingBatchView::ECBatchProcessingBatchView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackground(this, hex(kWhiteHex));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(batchFont(14));
    setTextColor(m_titleLabel, hex(kTitleHex));
    m_batchBtn = new QNButton(this);
    m_batchBtn->setObjectName(QStringLiteral("batchBtn"));
    m_batchBtn->setTitle(QStringLiteral("批量操作"));
    m_batchBtn->setTitleColor(hex(kActionHex));
    m_batchBtn->setTitleFont(batchFont(15));
    m_batchBtn->setImage(QNImageAsset::imageNamed(kPictureBatch, QSize(16, 16)));
    m_batchBtn->setFixedSize(100, kBarHeight);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(15, 0, 10, 0);
    // The stretch gives the label all spare width, which keeps the fixed-width button at the right
    // edge.
    row->addWidget(m_titleLabel, 1);
    row->addWidget(m_batchBtn);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row);
    // Takes up any extra height, so the row stays at the top when the view is taller than the bar.
    column->addStretch(1);
    row->setSizeConstraint(QLayout::SetDefaultConstraint);
    connect(m_batchBtn, &QNButton::clicked, this, [this] { onClickBatchBtnAction(m_batchBtn); });
}

ECBatchProcessingBatchView *ECBatchProcessingBatchView::xibView(QWidget *parent)
{
    return new ECBatchProcessingBatchView(parent);
}

void ECBatchProcessingBatchView::onClickBatchBtnAction(QNButton *button)
{
    // Without a block the tap is dropped.
    if (onClickBatchBtnActionBlock)
        onClickBatchBtnActionBlock(button);
}

#include "moc_ECBatchProcessingBatchView.cpp"
