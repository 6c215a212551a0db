/*
 * Shows one goods row: picture, title with tags, price, stock text and stepper, placed by hand for
 * a height of 90. Both a resize and a new model run the same layout, because the stock text starts
 * where the price text ends and so moves with the content as well as with the width.
 */
#include "ECOpenBillSingleGoodsCell.h"

#include "ECGoodsBizTag.h"
#include "ECGoodsStepper.h"
#include "ECOpenBillStyle.h"
#include "ECSelectedGoodsModel.h"
#include "ECTagTitleLabel.h"
#include "PZImageView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kGoodsRowIcon = 70;
constexpr int kGoodsRowMargin = 15;
} // namespace

ECOpenBillSingleGoodsCell::ECOpenBillSingleGoodsCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    QWidget *content = contentView();
    ECOpenBillStyle::setBackground(content, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_goodsIcon = new PZImageView(content);
    m_goodsTitleLabel = new ECTagTitleLabel(content);
    m_priceLabel = new QLabel(content);
    m_priceLabel->setFont(ECOpenBillStyle::systemFont(15, true));
    ECOpenBillStyle::setTextColor(m_priceLabel, ECOpenBillStyle::theme("kMain_two"));
    m_stockNumLabel = new QLabel(content);
    m_stockNumLabel->setFont(ECOpenBillStyle::systemFont(12));
    ECOpenBillStyle::setTextColor(m_stockNumLabel, ECOpenBillStyle::theme("kMain_three"));
    m_stepper = new ECGoodsStepper(content);
    m_stepper->setStepperStyle(1);
    layoutRow();
}

void ECOpenBillSingleGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECOpenBillSingleGoodsCell::layoutRow()
{
    // The constructor lays the row out too, when the content view may have no width yet; 375
    // stands in until a resize.
    const int w = contentView()->width() > 0 ? contentView()->width() : 375;
    const int h = 90;
    m_goodsIcon->setGeometry(kGoodsRowMargin, (h - kGoodsRowIcon) / 2, kGoodsRowIcon, kGoodsRowIcon);
    const int textX = kGoodsRowMargin + kGoodsRowIcon + 10;
    const int textW = w - textX - kGoodsRowMargin;
    m_goodsTitleLabel->setGeometry(textX, 10, textW, 36);
    // The price must be measured before it is placed, since its right edge positions the stock
    // text.
    m_priceLabel->adjustSize();
    m_priceLabel->setGeometry(textX, 58, m_priceLabel->width(), 22);
    // At width 375 a price 60 wide ends at pixel 154, so the stock text starts at 155 and is 91
    // wide, clear of the stepper at 260. A very long price would make the width negative, hence
    // the floor of 0.
    m_stockNumLabel->setGeometry(m_priceLabel->geometry().right() + 1, 58, qMax(0, w - 130 - m_priceLabel->geometry().right()), 22);
    m_stepper->setGeometry(w - kGoodsRowMargin - 100, 56, 100, 26);
}

void ECOpenBillSingleGoodsCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast is unchecked, so the caller must pass an ECSelectedGoodsModel. A null model leaves
    // the row as it was.
    const auto goods = std::static_pointer_cast<ECSelectedGoodsModel>(model);
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodsIcon, goods->imageUrl);
    // Code A12 with title Lamp reads "[A12]Lamp". Both texts go in through one arg call, so a
    // percent mark followed by a digit in the code is not taken for a placeholder.
    m_titleText = goods->outgoodscode.isEmpty() ? goods->title
                                                : QStringLiteral("[%1]%2").arg(goods->outgoodscode, goods->title);
    QList<ECTagTitleLabelModel> tags;
    for (const QNLabelModel &label : goods->tagList)
        tags.append(ECTagTitleLabelModel{{}, label.tagText, label.textColor, label.borderColor});
    m_goodsTitleLabel->setUpTagList(tags, m_titleText);
    m_priceLabel->setText(goods->appShowPrice());
    m_stockNumLabel->setText(goods->stockDesc());
    m_stockNumLabel->show();
    // Set on every fill in both cases, as a reused row still carries the style of its former
    // goods.
    m_stepper->setStepperStyle(goods->isMultiSku ? 3 : 0);
    layoutRow();
}
