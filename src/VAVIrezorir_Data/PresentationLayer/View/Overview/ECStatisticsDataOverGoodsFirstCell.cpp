/*
 * Lays three column titles on a tinted band inside a white row. The first two are fixed at
 * construction, while the third stays empty until setGoodsTopTab names the figure. layoutViews
 * places the band in the cell and then the titles in the band's own coordinates, at construction
 * and after each resize.
 */
#include "ECStatisticsDataOverGoodsFirstCell.h"

#include "ECStatisticsDataOverviewStyle.h"

#include <QLabel>

using namespace ECStatisticsDataOverviewStyle;

namespace {
// The alignment passed in is horizontal only; vertical centring is added here. The parent owns the
// returned label.
QLabel *sdgfHeading(QWidget *parent, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(systemFont(kHeadingFontSize));
    label->setAlignment(alignment | Qt::AlignVCenter);
    setTextColor(label, theme(kLightText));
    return label;
}
} // namespace

ECStatisticsDataOverGoodsFirstCell::ECStatisticsDataOverGoodsFirstCell(CellStyle style, const QString &reuseIdentifier,
                                                                       QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    setBackground(this, white());
    m_centerView = new QWidget(contentView());
    m_centerView->setObjectName(QStringLiteral("centerView"));
    m_centerView->setAutoFillBackground(true);
    setBackground(m_centerView, headingGround());
    m_rankTitle = sdgfHeading(m_centerView, QStringLiteral("排名"), Qt::AlignLeft);
    m_goodsTitle = sdgfHeading(m_centerView, QStringLiteral("商品"), Qt::AlignLeft);
    m_cellDetailLabel = sdgfHeading(m_centerView, QString(), Qt::AlignRight);
    m_cellDetailLabel->setObjectName(QStringLiteral("cellDetailLabel"));
    layoutViews();
}

void ECStatisticsDataOverGoodsFirstCell::setGoodsTopTab(quint64 goodsTopTab)
{
    // The kinds have to match those in ECStatisticsDataOverGoodsCell::setGoodsModel, or the title
    // would name a different figure from the one in the rows below.
    if (goodsTopTab == 3)
        m_cellDetailLabel->setText(QStringLiteral("访客量"));
    else if (goodsTopTab == 2)
        m_cellDetailLabel->setText(QStringLiteral("应收金额"));
    else
        m_cellDetailLabel->setText(QStringLiteral("销量榜"));
}

void ECStatisticsDataOverGoodsFirstCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECStatisticsDataOverGoodsFirstCell::layoutViews()
{
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    // Inset by kRankLeft on both sides; qMax avoids a negative width while the cell is still
    // narrow.
    m_centerView->setGeometry(kRankLeft, kHeadingBandTop, qMax(0, width - 2 * kRankLeft), kHeadingBandHeight);
    const int bandWidth = m_centerView->width();
    // 10 inside the band is kRankLeft + 10 in the cell, the left edge of the rank labels in the
    // goods rows.
    m_rankTitle->setGeometry(10, 0, kRankWidth + 10, kHeadingBandHeight);
    // The band's own start is subtracted, which puts this title at kGoodsImageLeft in cell
    // coordinates.
    m_goodsTitle->setGeometry(kGoodsImageLeft - kRankLeft, 0, bandWidth / 2, kHeadingBandHeight);
    m_cellDetailLabel->setGeometry(bandWidth - 10 - kGoodsCountWidth, 0, kGoodsCountWidth, kHeadingBandHeight);
}

#include "moc_ECStatisticsDataOverGoodsFirstCell.cpp"
