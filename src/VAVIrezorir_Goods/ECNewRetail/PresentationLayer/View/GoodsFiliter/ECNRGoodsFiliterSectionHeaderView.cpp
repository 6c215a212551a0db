/*
 * Shows two labels side by side, each in its own half of the width. The constructor fixes fonts,
 * colours and alignment, setUpTitle only swaps the texts, and resizeEvent alone places the labels,
 * so a text change never moves them.
 */
#include "ECNRGoodsFiliterSectionHeaderView.h"

#include "ECNRGoodsFiliterStyle.h"

#include <QLabel>

namespace NRGFS = ECNRGoodsFiliterStyle;

ECNRGoodsFiliterSectionHeaderView::ECNRGoodsFiliterSectionHeaderView(QWidget *parent) : QWidget(parent)
{
    NRGFS::setBackground(this, NRGFS::white());
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(NRGFS::systemFont(14, true));
    NRGFS::setTextColor(m_titleLabel, NRGFS::black());
    m_subTItleLabel = new QLabel(this);
    m_subTItleLabel->setTextFormat(Qt::PlainText);
    m_subTItleLabel->setFont(NRGFS::systemFont(12));
    m_subTItleLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NRGFS::setTextColor(m_subTItleLabel, NRGFS::theme(NRGFS::kMainOneId));
}

void ECNRGoodsFiliterSectionHeaderView::setUpTitle(const QString &title, const QString &subTitle)
{
    m_titleLabel->setText(title);
    m_subTItleLabel->setText(subTitle);
}

void ECNRGoodsFiliterSectionHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int half = width() / 2;
    // At 375 wide, half is 187: the title spans 15 to 187 and the subtitle 187 to 360; qMax keeps
    // very narrow widths from going negative.
    m_titleLabel->setGeometry(NRGFS::kHeaderInset, 0, qMax(0, half - NRGFS::kHeaderInset), height());
    m_subTItleLabel->setGeometry(half, 0, qMax(0, width() - half - NRGFS::kHeaderInset), height());
}

#include "moc_ECNRGoodsFiliterSectionHeaderView.cpp"
