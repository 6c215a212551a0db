/*
 * Lays out a condition's title and its current choice as two labels, each in one half of the
 * header; the table fills in their texts through the accessors.
 */
#include "ECGoodsFiliterSectionHeaderView.h"

#include "ECGoodsFiliterStyle.h"

#include <QLabel>

namespace GFS = ECGoodsFiliterStyle;

ECGoodsFiliterSectionHeaderView::ECGoodsFiliterSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    GFS::setBackground(this, GFS::white());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(GFS::systemFont(14, true));
    GFS::setTextColor(m_titleLabel, GFS::hex(GFS::kTitleHex));
    m_subTItleLabel = new QLabel(this);
    m_subTItleLabel->setFont(GFS::systemFont(12));
    m_subTItleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    GFS::setTextColor(m_subTItleLabel, GFS::theme(GFS::kMainOneId));
}

void ECGoodsFiliterSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = width() / 2;
    // Both labels keep kChipSpacing from the outer edge: with a width of 300 and a spacing of 10,
    // the title spans 10 to 150 and the choice 150 to 290.
    m_titleLabel->setGeometry(GFS::kChipSpacing, 0, half - GFS::kChipSpacing, height());
    m_subTItleLabel->setGeometry(half, 0, half - GFS::kChipSpacing, height());
}

#include "moc_ECGoodsFiliterSectionHeaderView.cpp"
