/*
 * Draws one goods line as a card: picture at the left, title above specification, and a bottom
 * line split between two labels. Both fills set title and picture through fillCommon, then set or
 * clear the three detail labels according to performanceOrderType. That type and the currency sign
 * are read during the fill, so they have to be in place before it. Geometry comes from layoutParts
 * alone, which runs on a resize and whenever the gap is set.
 */
#include "ECPerformanceOrderCell.h"

#include "ECPerformanceGoodModel.h"
#include "ECPerformanceOrderModel.h"
#include "ECSalesDetailStyle.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNString.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kPocContentHeight = 100;

QLabel *pocLabel(QWidget *parent, double size, const QColor &colour, Qt::Alignment align)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText); // server texts, never markup
    label->setFont(ECSalesDetailStyle::systemFont(size));
    label->setAlignment(align | Qt::AlignVCenter);
    ECSalesDetailStyle::setTextColor(label, colour);
    return label;
}
} // namespace

ECPerformanceOrderCell::ECPerformanceOrderCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    m_card = new QWidget(content);
    m_card->setAutoFillBackground(true);
    ECSalesDetailStyle::setBackground(m_card, ECSalesDetailStyle::rowGround());
    m_image = new PZImageView(m_card);
    m_image->setImage(QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
    m_title = pocLabel(m_card, 14, ECSalesDetailStyle::titleText(), Qt::AlignLeft);
    m_title->setWordWrap(true);
    m_subTitle = pocLabel(m_card, 12, ECSalesDetailStyle::detailText(), Qt::AlignLeft);
    m_price = pocLabel(m_card, 12, ECSalesDetailStyle::detailText(), Qt::AlignLeft);
    m_count = pocLabel(m_card, 14, ECSalesDetailStyle::titleText(), Qt::AlignRight);
}

// The result is 100 without the gap and 105 with it.
int ECPerformanceOrderCell::rowHeight(bool withSpace)
{
    return kPocContentHeight + (withSpace ? ECSalesDetailStyle::kRowGap : 0);
}

// The gap is not drawn. The card stays 100 high either way, and the extra 5 show as uncovered
// ground below it when the row was given the height of rowHeight(true).
void ECPerformanceOrderCell::setIsShowSpace(bool show)
{
    m_space = show ? ECSalesDetailStyle::kRowGap : 0;
    layoutParts();
}

void ECPerformanceOrderCell::setTitleStr(const QString &title)
{
    m_title->setText(title);
}

void ECPerformanceOrderCell::fillCommon(const QString &title, const QString &imageUrl)
{
    setTitleStr(title);
    UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(
        m_image, imageUrl, QNImageAsset::imageNamed(QStringLiteral("qn_public_image_placehoder")));
}

void ECPerformanceOrderCell::fillLine(const ECPerformanceOrderModel &line)
{
    fillCommon(line.goodsTitle, line.goodsImageUrl);
    // The gap follows the line's place in its trade, whatever the order type.
    setIsShowSpace(line.isShowSpace);
    // Title and gap are already set here, so an order of type 2 or 3 still shows its goods name
    // and picture and keeps its spacing.
    if (showsNoDetails()) {
        m_subTitle->clear();
        m_price->clear();
        m_count->clear();
        return;
    }
    m_subTitle->setText(line.skuName);
    m_price->setText(QStringLiteral("x%1").arg(line.skuNum));
    m_count->setText(currencySign + QNString::formatTwoDecimals(line.itemCommissionAmount));
}

void ECPerformanceOrderCell::fillGood(const ECPerformanceGoodModel &good)
{
    fillCommon(good.goodsTitle, good.goodsImageUrl);
    // A reused cell may still hold the gap of a trade's line, so it is reset here for goods
    // records.
    setIsShowSpace(false);
    if (showsNoDetails()) {
        m_subTitle->clear();
        m_price->clear();
        m_count->clear();
        return;
    }
    m_subTitle->setText(good.skuName);
    // Commission type 1 shows the sign and the commission amount. With any other type the quantity
    // takes the same place, so a skuNum of 3 reads "x3".
    m_price->setText(good.commissionType == 1 ? currencySign + QNString::formatTwoDecimals(good.commissionAmount)
                                              : QStringLiteral("x%1").arg(good.skuNum));
    m_count->clear();
}

void ECPerformanceOrderCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

// With a content width of 375 the card is 345 wide. The picture is 70 square and starts at 10, the
// text starts at 90 and is 245 wide, which leaves a margin of 10 at the right. The rows below each
// other end at 52, 70 and 90 of the card's 100.
void ECPerformanceOrderCell::layoutParts()
{
    const int inset = ECSalesDetailStyle::kSideInset;
    const int w = contentView()->width();
    m_card->setGeometry(inset, 0, qMax(0, w - 2 * inset), kPocContentHeight);
    const int side = ECSalesDetailStyle::kImageSide;
    m_image->setGeometry(10, (kPocContentHeight - side) / 2, side, side);
    const int textLeft = 10 + side + 10;
    const int textWidth = qMax(0, m_card->width() - textLeft - 10);
    m_title->setGeometry(textLeft, 12, textWidth, 40);
    m_subTitle->setGeometry(textLeft, 52, textWidth, 18);
    m_price->setGeometry(textLeft, 72, textWidth / 2, 18);
    // Takes what the halving left over: of 245 the price gets 122 and this label 123, so its right
    // edge meets that of the title.
    m_count->setGeometry(textLeft + textWidth / 2, 72, textWidth - textWidth / 2, 18);
}

#include "moc_ECPerformanceOrderCell.cpp"
