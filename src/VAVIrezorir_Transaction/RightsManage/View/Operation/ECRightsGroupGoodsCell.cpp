/*
 * Fills and lays out a table row for one goods item: picture, name and style on the left, price
 * and count on the right, and an optional line at the bottom. dataFill writes the contents and
 * resizeEvent alone sets the positions, so new data needs no new layout.
 */
#include "ECRightsGroupGoodsCell.h"

#include "ECRightsOperationStyle.h"
#include "PZImageView.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
// Here colour is a theme colour id, not a hex value; the parent owns the label.
QLabel *rggLabel(QWidget *parent, double size, const char *colour)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECRightsOperationStyle::font(size));
    ECRightsOperationStyle::textColour(label, ECRightsOperationStyle::theme(colour));
    return label;
}
} // namespace

ECRightsGroupGoodsCell::ECRightsGroupGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECRightsOperationStyle::paint(content, ECRightsOperationStyle::theme(ECRightsOperationStyle::kWhite));
    m_goodsImageView = new PZImageView(content);
    m_goodsNameLabel = rggLabel(content, 14, ECRightsOperationStyle::kBlack);
    m_goodsStyleLabel = rggLabel(content, 12, ECRightsOperationStyle::kGrey);
    m_goodsPriceLabel = rggLabel(content, 14, ECRightsOperationStyle::kBlack);
    m_goodsPriceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_goodsCountLabel = rggLabel(content, 12, ECRightsOperationStyle::kGrey);
    m_goodsCountLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lineView = new QWidget(content);
    ECRightsOperationStyle::paint(m_lineView, ECRightsOperationStyle::theme(ECRightsOperationStyle::kLine));
    // The base class's separator is off because m_lineView takes its place and can be switched for
    // each item.
    setShowsSeparator(false);
}

ECRightsGroupGoodsCell *ECRightsGroupGoodsCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECRightsGroupGoodsCell>(tableView);
}

// Writes every part on each call, so a reused row keeps nothing of its former item. The goods
// object is only read here; later changes to it do not show until the next call.
void ECRightsGroupGoodsCell::dataFill(const ECRightStatusGoodsModel &goods)
{
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsImageView, goods.imageUrl);
    m_goodsNameLabel->setText(goods.goodsTitle);
    m_goodsStyleLabel->setText(goods.skuName);
    // A substitute price shows its own text without a currency sign. Otherwise the sign is put
    // before the amount with two decimals, so currencySign must be set before this call.
    m_goodsPriceLabel->setText(goods.tagInfo.insteadPrice
                                   ? goods.tagInfo.insteadPriceDes
                                   : currencySign
                                         + QNString::formatTwoDecimals(goods.refundAmount));
    // The count is written even when it is zero, as "x0".
    m_goodsCountLabel->setText(QStringLiteral("x%1").arg(goods.skuNum));
    m_lineView->setVisible(goods.isShowLine);
}

void ECRightsGroupGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int m = ECRightsOperationStyle::kMargin;
    const int picture = ECRightsOperationStyle::kGoodsPicture;
    // The picture is centred vertically, and both text lines start from its top edge: the first at
    // the same height, the second 24 points lower.
    m_goodsImageView->setGeometry(m, (h - picture) / 2, picture, picture);
    const int textLeft = m + picture + 10;
    const int priceWidth = 100;
    // The texts end where the 100-point price column begins, at w - m - priceWidth. On a narrow
    // row their width stops at zero.
    const int textWidth = qMax(0, w - textLeft - priceWidth - m);
    m_goodsNameLabel->setGeometry(textLeft, (h - picture) / 2, textWidth, 20);
    m_goodsStyleLabel->setGeometry(textLeft, (h - picture) / 2 + 24, textWidth, 18);
    m_goodsPriceLabel->setGeometry(w - m - priceWidth, (h - picture) / 2, priceWidth, 20);
    m_goodsCountLabel->setGeometry(w - m - priceWidth, (h - picture) / 2 + 24, priceWidth, 18);
    // Lies on the row's last pixel line, indented on the left only and running to the right edge.
    m_lineView->setGeometry(m, h - 1, qMax(0, w - m), 1);
}

#include "moc_ECRightsGroupGoodsCell.cpp"
