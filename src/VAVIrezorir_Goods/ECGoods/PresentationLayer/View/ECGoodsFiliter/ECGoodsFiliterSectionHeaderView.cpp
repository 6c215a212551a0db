#include "ECGoodsFiliterSectionHeaderView.h"

#include "ECGoodsFiliterStyle.h"

#include <QLabel>

namespace S = ECGoodsFiliterStyle;

ECGoodsFiliterSectionHeaderView::ECGoodsFiliterSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    S::setBackground(this, S::white());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(S::systemFont(14, true));
    S::setTextColor(m_titleLabel, S::hex(S::kTitleHex));
    m_subTItleLabel = new QLabel(this);
    m_subTItleLabel->setFont(S::systemFont(12));
    m_subTItleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    S::setTextColor(m_subTItleLabel, S::theme(S::kMainOneId));
}

void ECGoodsFiliterSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = width() / 2;
    m_titleLabel->setGeometry(S::kChipSpacing, 0, half - S::kChipSpacing, height());
    m_subTItleLabel->setGeometry(half, 0, half - S::kChipSpacing, height());
}
