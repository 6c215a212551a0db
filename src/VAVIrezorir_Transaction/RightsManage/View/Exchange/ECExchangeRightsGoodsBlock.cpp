/*
 * Creates, fills and places the goods panel for the cells that embed it. The order is build once,
 * then fill, then layout: fill and layout use the pointers that build sets, and layout reads the
 * title height that fill chose. That height also tells layout whether the SKU line is shown. Fill
 * moves nothing itself, so a cell has to run layout after each fill.
 */
#include "ECExchangeRightsGoodsBlock.h"

#include "PZImageView.h"
#include "QNString.h"
#include "QNStylePalette.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>

// Qt's parent owns the label, so callers keep a plain pointer and never delete it.
QLabel *ECExchangeRightsCellLabel(QWidget *parent, const char *hexColor, double size)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECExchangeRightsStyle::systemFont(size));
    ECExchangeRightsStyle::setTextColor(label, ECExchangeRightsStyle::hex(hexColor));
    return label;
}

void ECExchangeRightsGoodsBlock::build(QWidget *parent)
{
    using namespace ECExchangeRightsStyle;
    view = new QWidget(parent);
    view->setObjectName(QStringLiteral("rightsGoodsView"));
    view->setAutoFillBackground(true);
    QNStylePalette::setBackground(view, hex(kGoodsBlockHex), {QPalette::Button});
    imageView = new PZImageView(view);
    titleLabel = ECExchangeRightsCellLabel(view, kTitleHex);
    titleLabel->setWordWrap(true);
    // Aligned to the top so that a short title in the two-line space starts level with the
    // picture.
    titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    skuLabel = ECExchangeRightsCellLabel(view, kSubTextHex);
    addressLabel = ECExchangeRightsCellLabel(view, kSubTextHex);
    numLabel = ECExchangeRightsCellLabel(view, kSubTextHex);
    numLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void ECExchangeRightsGoodsBlock::fill(const ECRightsGoodsModel &goods)
{
    UIImageView_QNExtension::qn_setImageWithURLString(imageView, goods.imageUrl);
    titleLabel->setText(goods.goodsTitle);
    skuLabel->setText(goods.skuName);
    addressLabel->setText(goods.warehouseName);
    // Without a SKU the title takes 34, two lines of 17; with one it takes 17 and leaves room for
    // the SKU below it.
    titleHeight = QNString::isEmpty(goods.skuName) ? ECExchangeRightsStyle::kTitleTwoLines
                                                   : ECExchangeRightsStyle::kTitleOneLine;
    // A quantity of 3 reads "x3"; 0 leaves the label blank.
    numLabel->setText(goods.skuNum != 0 ? QStringLiteral("x%1").arg(goods.skuNum) : QString());
}

void ECExchangeRightsGoodsBlock::layout(int width, int top) const
{
    using namespace ECExchangeRightsStyle;
    view->setGeometry(kSide, top, width - 2 * kSide, kGoodsHeight);
    const int inner = view->width();
    imageView->setGeometry(kRowGap, kRowGap, kImageSide, kImageSide);
    const int textLeft = kRowGap * 2 + kImageSide;
    const int numWidth = 50;
    // The text column is what the picture and the quantity leave over. For a cell width of 375 the
    // panel is 345 wide and the text gets 345 - 100 - 50 - 10 = 185. At a cell width of 200 the
    // sum is just 10, so the minimum of 40 applies.
    const int textWidth = qMax(40, inner - textLeft - numWidth - kRowGap);
    titleLabel->setGeometry(textLeft, kRowGap, textWidth, titleHeight);
    numLabel->setGeometry(inner - numWidth - kRowGap, kRowGap, numWidth, kLineHeight);
    skuLabel->setGeometry(textLeft, kRowGap + titleHeight + 4, textWidth, kLineHeight);
    // The title height doubles as the flag for a SKU, so the two height constants must stay
    // different.
    skuLabel->setVisible(titleHeight == kTitleOneLine);
    // Measured from the two-line title height whatever the current one is, so the warehouse stays
    // at 65 with or without a SKU.
    addressLabel->setGeometry(textLeft, kRowGap + kTitleTwoLines + 4 + kLineHeight, textWidth, kLineHeight);
}
