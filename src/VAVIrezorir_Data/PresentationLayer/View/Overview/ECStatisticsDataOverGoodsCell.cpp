/*
 * Builds the child views of a ranking row once and refills them through setters, so a reused cell
 * takes on new goods without new widgets. The ranking kind is merely stored by its setter and read
 * when setGoodsModel picks the figure, so it has to be set first. Positions come from layoutViews,
 * which runs at construction and after each resize and does not depend on the content.
 */
#include "ECStatisticsDataOverGoodsCell.h"

#include "ECStatisticsDataOverviewStyle.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

using namespace ECStatisticsDataOverviewStyle;

ECStatisticsDataOverGoodsCell::ECStatisticsDataOverGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                             QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    setBackground(this, white());
    m_rankLabel = new QLabel(contentView());
    m_rankLabel->setObjectName(QStringLiteral("rankLabel"));
    m_rankLabel->setTextFormat(Qt::PlainText);
    m_rankLabel->setFont(systemFont(kRankFontSize, true));
    setTextColor(m_rankLabel, theme(kTitleText));
    m_cellImageView = new PZImageView(contentView());
    m_cellImageView->setObjectName(QStringLiteral("cellImageView"));
    m_cellTitleLabel = new QLabel(contentView());
    m_cellTitleLabel->setObjectName(QStringLiteral("cellTitleLabel"));
    // Plain text, so a goods name containing something like <b> is shown literally instead of
    // being read as markup.
    m_cellTitleLabel->setTextFormat(Qt::PlainText);
    m_cellTitleLabel->setFont(systemFont(kGoodsTitleFontSize));
    setTextColor(m_cellTitleLabel, theme(kTitleText));
    m_cellCountLabel = new QLabel(contentView());
    m_cellCountLabel->setObjectName(QStringLiteral("cellCountLabel"));
    m_cellCountLabel->setTextFormat(Qt::PlainText);
    m_cellCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cellCountLabel->setFont(systemFont(kGoodsCountFontSize, true));
    setTextColor(m_cellCountLabel, theme(kTitleText));
    m_sepLine = new QWidget(contentView());
    m_sepLine->setObjectName(QStringLiteral("sepLine"));
    m_sepLine->setAutoFillBackground(true);
    setBackground(m_sepLine, theme(kLine));
    layoutViews();
}

void ECStatisticsDataOverGoodsCell::setIndex(qint64 index)
{
    m_index = index;
    // The index is printed as given, with nothing added: 7 becomes "07" and 10 stays "10", so the
    // caller passes a rank that counts from 1.
    m_rankLabel->setText(index <= 9 ? QStringLiteral("0%1").arg(index) : QString::number(index));
}

void ECStatisticsDataOverGoodsCell::setGoodsModel(const ECStatisticsDataOverGoodsModelPtr &goodsModel)
{
    m_goodsModel = goodsModel;
    // A null model passes on an empty URL and blanks both texts, so a reused cell does not keep
    // the former goods' name or figure.
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_cellImageView,
                                                                 goodsModel ? goodsModel->goodsUrl : QString());
    m_cellTitleLabel->setText(goodsModel ? goodsModel->goodsName : QString());
    QString figure;
    // Evaluated once, here: changing the kind later leaves the shown figure as it is until the
    // goods are set again. The initial kind 0 falls through to saleNum.
    if (goodsModel)
        figure = m_goodsTopTab == 3 ? goodsModel->pageViewNum
                 : m_goodsTopTab == 2 ? goodsModel->paymentOrderAmount
                                      : goodsModel->saleNum;
    m_cellCountLabel->setText(figure);
}

void ECStatisticsDataOverGoodsCell::setIsLast(bool isLast)
{
    m_isLast = isLast;
    // Set in both directions, because a reused cell may have had its line hidden as a last row.
    m_sepLine->setVisible(!isLast);
}

void ECStatisticsDataOverGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutViews();
}

void ECStatisticsDataOverGoodsCell::layoutViews()
{
    // Falls back to the cell's own size while the content view has none yet.
    const int width = contentView()->width() > 0 ? contentView()->width() : this->width();
    const int height = contentView()->height() > 0 ? contentView()->height() : this->height();
    m_rankLabel->setGeometry(kRankLeft + 10, 0, kRankWidth, height);
    m_cellImageView->setGeometry(kGoodsImageLeft + 10, (height - kGoodsImageSize) / 2, kGoodsImageSize, kGoodsImageSize);
    // Placed from the right edge, and it matches the heading row's figure column: there the band
    // starts at kRankLeft and is 2 * kRankLeft narrower, which leads to the same left edge.
    const int countLeft = width - kRankLeft - 10 - kGoodsCountWidth;
    m_cellCountLabel->setGeometry(countLeft, 0, kGoodsCountWidth, height);
    const int titleLeft = kGoodsTitleLeft + 10;
    // The name takes what is left, ending 8 pixels before the figure; qMax keeps a narrow row from
    // producing a negative width.
    m_cellTitleLabel->setGeometry(titleLeft, 0, qMax(0, countLeft - 8 - titleLeft), height);
    // Starts under the name and fills the bottom pixel row: a height of 60 puts it at y = 59.
    m_sepLine->setGeometry(titleLeft, height - 1, qMax(0, width - kRankLeft - titleLeft), 1);
}

#include "moc_ECStatisticsDataOverGoodsCell.cpp"
