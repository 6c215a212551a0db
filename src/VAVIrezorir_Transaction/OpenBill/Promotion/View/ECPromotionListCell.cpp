/*
 * Shows one promotion with its texts and a strip of goods pictures. Filling hides the old tiles,
 * takes as many as needed from a pool that only grows, and then lays the row out; a resize repeats
 * only the layout. m_tileCount tells how much of the pool is in use, so filling must set it before
 * layoutRow() or visibleTiles() reads it. Tile size and row height come from the same static
 * formula, which keeps the table's height and the drawn strip in step.
 */
#include "ECPromotionListCell.h"

#include "ECActivitySuitStyle.h"
#include "ECPromotionActivityModel.h"
#include "PZImageView.h"
#include "QNImageAsset.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kPromotionCellMargin = 15;
constexpr int kPromotionMaxGoodsTiles = 5;
} // namespace

ECPromotionListCell::ECPromotionListCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECActivitySuitStyle;
    QWidget *content = contentView();
    // A plain list's row is white on the list's colour, which shows in the gaps between rows.
    ECOpenBillStyle::setBackground(content, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_titleLabel = new QNMarkupLabel(QNMarkup::composedRules(), content);
    m_titleLabel->setFont(ECOpenBillStyle::systemFont(14));
    ECOpenBillStyle::setTextColor(m_titleLabel, ECOpenBillStyle::theme(kMainTwoId));
    m_endTimeLabel = new QLabel(content);
    m_endTimeLabel->setFont(ECOpenBillStyle::systemFont(13));
    ECOpenBillStyle::setTextColor(m_endTimeLabel, ECOpenBillStyle::theme(kMainFourId));
    m_countLabel = new QLabel(content);
    m_countLabel->setFont(ECOpenBillStyle::systemFont(13));
    m_countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ECOpenBillStyle::setTextColor(m_countLabel, ECOpenBillStyle::theme(kMainFourId));
    m_imageAreas = new QWidget(content);
}

// Six tiles and five gaps fill the width between the margins: at 375 that is (375 - 30 - 50) / 6,
// about 49.17. The tiny subtraction keeps their sum just under that width.
double ECPromotionListCell::tileSide(double screenWidth)
{
    const double spacing = 10 * screenWidth / 375.0;
    return (screenWidth - 2 * kPromotionCellMargin - 5 * spacing) / 6 - 0.0001;
}

// At 375 a row with pictures is 58 + 15 + 49.17 + 15, about 137.17, and one without is 73. A width
// of 0 or less counts as 375.
double ECPromotionListCell::heightForRow(bool hasPictures, double screenWidth)
{
    return 58 + (hasPictures ? 15 + tileSide(screenWidth > 0 ? screenWidth : 375) : 0) + 15;
}

QList<PZImageView *> ECPromotionListCell::visibleTiles() const { return m_tiles.mid(0, m_tileCount); }

// Tags run from 100 up and map to pool index tag - 100, so a tag below 100 is not allowed. The
// pool grows until that index exists.
PZImageView *ECPromotionListCell::createImageViewFromTag(int tag)
{
    const int index = tag - 100;
    while (m_tiles.size() <= index) {
        auto *tile = new PZImageView(m_imageAreas);
        tile->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
        tile->setCornerRadius(5);
        tile->setProperty("qn.tag", 100 + int(m_tiles.size()));
        m_tiles.append(tile);
    }
    PZImageView *tile = m_tiles.at(index);
    // A reused tile still holds the picture of its last filling; it is cleared before the new one
    // is set.
    tile->setImage(QImage());
    tile->show();
    return tile;
}

void ECPromotionListCell::dataFill(const QNBaseModelPtr &model)
{
    auto activity = std::static_pointer_cast<ECPromotionActivityModel>(model);
    // The whole pool is hidden first, so a row reused for fewer goods keeps no extra tiles; those
    // needed are shown again one by one.
    for (PZImageView *tile : m_tiles)
        tile->hide();
    m_tileCount = 0;
    // A null model leaves the texts as they were, with no tiles showing.
    if (!activity)
        return;
    m_titleLabel->setText(activity->adaptTitle());
    m_endTimeLabel->setText(activity->adpatTime());
    m_countLabel->setText(QStringLiteral("共%1件").arg(activity->goodsCount));
    const qsizetype goods = activity->goodsList.size();
    // Four goods give four tiles, while five or more give six: five pictures and the "more" tile
    // at index 5. Exactly five tiles never occur.
    m_tileCount = goods < kPromotionMaxGoodsTiles ? int(goods) : kPromotionMaxGoodsTiles + 1;
    for (int i = 0; i < m_tileCount; ++i) {
        PZImageView *tile = createImageViewFromTag(100 + i);
        if (i >= kPromotionMaxGoodsTiles)
            tile->setImage(QNImageAsset::imageNamed(QN_PICTURE("ec_promotion_goods_more")));
        else
            UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(tile, activity->goodsList.at(i).imgUrl);
    }
    // Needed even at an unchanged row size, since the strip's height and the tiles to place depend
    // on the new count.
    layoutRow();
}

void ECPromotionListCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutRow();
}

void ECPromotionListCell::layoutRow()
{
    const int w = contentView()->width();
    const int inner = qMax(0, w - 2 * kPromotionCellMargin);
    m_titleLabel->setGeometry(kPromotionCellMargin, 15, inner, 20);
    m_endTimeLabel->setGeometry(kPromotionCellMargin, 40, inner / 2 + 40, 18);
    m_countLabel->setGeometry(w - kPromotionCellMargin - 100, 40, 100, 18);
    // Tiles are measured on the screen's width, as the row spans it.
    const double screen = QNScreen::mainScreenWidth() > 0 ? QNScreen::mainScreenWidth() : 375;
    const double side = tileSide(screen);
    const double spacing = 10 * screen / 375.0;
    // The strip includes the 15 above the tiles, which is why they sit at 15 inside it. Without
    // tiles it collapses to 0.
    m_imageAreas->setGeometry(kPromotionCellMargin, 58, inner, m_tileCount > 0 ? int(15 + side) : 0);
    // Each position is computed from the index in fractions and cut only at the end; at 375 the
    // sixth tile runs from 295 to 344 within 345.
    for (int i = 0; i < m_tileCount; ++i)
        m_tiles.at(i)->setGeometry(int(i * (side + spacing)), 15, int(side), int(side));
}

#include "moc_ECPromotionListCell.cpp"
