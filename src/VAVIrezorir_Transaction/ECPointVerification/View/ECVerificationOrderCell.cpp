/*
 * Fills a reusable table row from a goods model and places its parts by hand. dataFill() writes
 * the picture and texts and then runs layoutLine(), which measures several of those texts; a
 * resize runs the same layout again. Price, quantity and state hang on the right edge, while title
 * and SKU take the room left beside them. The currency sign is read during the fill, so a later
 * change shows only at the next fill.
 */
#include "ECVerificationOrderCell.h"

#include "ECVerificationOrderStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

ECVerificationOrderCell::ECVerificationOrderCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    namespace S = ECVerificationOrderStyle;
    S::setBackground(this, S::theme(S::kMainWhiteId));
    QWidget *content = contentView();
    m_iconImageView = new PZImageView(content);
    // Shown until a fill asks for the goods picture.
    m_iconImageView->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    auto makeLabel = [content](const QFont &font, const char *hexColour, Qt::Alignment align) {
        auto *label = new QLabel(content);
        label->setTextFormat(Qt::PlainText); // server texts, never markup
        label->setFont(font);
        label->setAlignment(align);
        S::setTextColor(label, S::hex(hexColour));
        return label;
    };
    m_titleLabel = makeLabel(S::systemFont(14), S::kTextHex, Qt::AlignLeft | Qt::AlignTop);
    m_titleLabel->setWordWrap(true);
    m_priceLabel = makeLabel(S::digitFont(15), S::kTextHex, Qt::AlignRight | Qt::AlignTop);
    m_countLabel = makeLabel(S::systemFont(14), S::kGreyHex, Qt::AlignRight | Qt::AlignTop);
    m_specificationsLabel = makeLabel(S::systemFont(12), S::kGreyHex, Qt::AlignLeft | Qt::AlignBottom);
    m_stateLabel = makeLabel(S::systemFont(12), S::kRightsHex, Qt::AlignRight | Qt::AlignVCenter);
    // Stays hidden until a fill brings a non-zero rights status.
    m_stateLabel->hide();
}

QString ECVerificationOrderCell::priceText(const ECPVericationGoodModel &goods, const QString &currencySign)
{
    return currencySign + QNString::decimalNumberWithDouble(goods.price);
}

QString ECVerificationOrderCell::countText(const ECPVericationGoodModel &goods)
{
    // The quantity is appended as the model holds it, with no number formatting: "2" becomes "x2".
    return QStringLiteral("x") + goods.skuNum;
}

void ECVerificationOrderCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast does not check the type at run time, so the table must hand this row nothing but
    // ECPVericationGoodModel objects. The test below catches only null, and the row then keeps its
    // previous content.
    const auto goods = std::static_pointer_cast<ECPVericationGoodModel>(model);
    if (!goods)
        return;
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_iconImageView, goods->imageUrl);
    m_titleLabel->setText(goods->goodsTitle);
    m_priceLabel->setText(priceText(*goods, currencySign));
    m_countLabel->setText(countText(*goods));
    m_specificationsLabel->setText(goods->skuName);
    m_stateLabel->setText(goods->rightsStatusName);
    // Visibility follows the status number, not the text. The text is written even when the label
    // gets hidden, so a reused row cannot bring back an old state.
    m_stateLabel->setVisible(goods->rightsStatus != 0);
    layoutLine(); // the price's and state's widths follow their texts
}

void ECVerificationOrderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutLine();
}

void ECVerificationOrderCell::layoutLine()
{
    namespace S = ECVerificationOrderStyle;
    const int w = contentView()->width();
    const int margin = int(S::kMargin);
    const int side = int(S::kGoodsImageSide);
    const int imageTop = int(S::kGoodsImageTop);
    m_iconImageView->setGeometry(margin, imageTop, side, side);
    m_iconImageView->setCornerRadius(S::kGoodsImageRadius);

    const int textLeft = margin + side + int(S::kGoodsTitleGap);
    const int titleTop = imageTop + int(S::kGoodsTitleTop);
    const int right = w - margin;
    // The price keeps its whole text; the title gives way.
    const int priceWidth = qMin(qMax(int(S::kGoodsPriceMinWidth), m_priceLabel->sizeHint().width()),
                                qMax(0, right - textLeft));
    const int priceHeight = m_priceLabel->sizeHint().height();
    m_priceLabel->setGeometry(right - priceWidth, titleTop, priceWidth, priceHeight);
    // The gap to the price is subtracted even when the price fills all the room, which would make
    // the width negative. With 200 points of room and a price taking all 200, the clamp gives the
    // title 0.
    const int titleWidth = qMax(0, right - priceWidth - int(S::kGoodsTitleToPrice) - textLeft);
    // Two lines are reserved even for a short name. The text is aligned to the top, so a single
    // line still starts level with the price, and a third line would fall outside the label.
    const int twoLines = 2 * m_titleLabel->fontMetrics().lineSpacing();
    m_titleLabel->setGeometry(textLeft, titleTop, titleWidth, twoLines);

    // Unlike the price, the quantity has an upper limit and no lower one: a text wider than the
    // limit is cut. Its top follows the price's height, so a larger price font pushes it down.
    const int countWidth = qMin(int(S::kGoodsCountMaxWidth), m_countLabel->sizeHint().width());
    m_countLabel->setGeometry(right - countWidth, titleTop + priceHeight + int(S::kGoodsCountTop), countWidth,
                              m_countLabel->sizeHint().height());

    const int skuHeight = m_specificationsLabel->fontMetrics().height();
    // The last line is measured upwards from the picture's lower edge, so the heights of title and
    // price do not move it.
    const int skuBottom = imageTop + side - int(S::kGoodsSkuBottom);
    // This width is kept free even while the state is hidden, so the SKU text ends before that
    // spot whether or not a state shows, and the two never overlap.
    const int stateWidth = qMax(int(S::kGoodsStateMinWidth), m_stateLabel->sizeHint().width());
    const int stateLeft = right - stateWidth;
    m_stateLabel->setGeometry(stateLeft, skuBottom - skuHeight, stateWidth, skuHeight);
    m_specificationsLabel->setGeometry(textLeft, skuBottom - skuHeight,
                                       qMax(0, stateLeft - int(S::kGoodsSkuToState) - textLeft), skuHeight);
}

#include "moc_ECVerificationOrderCell.cpp"
