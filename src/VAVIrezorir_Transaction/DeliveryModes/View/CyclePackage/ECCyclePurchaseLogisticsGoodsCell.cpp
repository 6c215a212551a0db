/*
 * Fills one table row from a package and places its parts by hand, without a Qt layout.
 * cellFromTableView() hands out a recycled or new cell, and dataFill() then turns the package into
 * a picture and two texts, the texts coming from a short-lived
 * ECCyclePurchaseLogisticsDetailViewModel. Both dataFill() and resizeEvent() end in layoutParts(),
 * so the geometry follows the current size.
 */
#include "ECCyclePurchaseLogisticsGoodsCell.h"

#include "ECCyclePurchaseLogisticsDetailViewModel.h"
#include "ECOrderPickupStyle.h"
#include "PZImageView.h"
#include "QNTableView.h"
#include "UIImageView_ECExtension.h"

#include <QLabel>

namespace {
constexpr int kCycleGoodsSide = 15;
constexpr int kCycleGoodsImageSide = 60;
constexpr int kCycleGoodsLabelWidth = 120;
constexpr double kCycleGoodsFontSize = 14;

QLabel *cycleGoodsLabel(QWidget *parent, const char *colourId)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(ECOrderPickupStyle::font(kCycleGoodsFontSize));
    ECTSPublicStyle::setTextColor(label, ECOrderPickupStyle::theme(colourId));
    return label;
}
} // namespace

ECCyclePurchaseLogisticsGoodsCell::ECCyclePurchaseLogisticsGoodsCell(CellStyle style, const QString &reuseIdentifier,
                                                                     QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    QNStylePalette::setBackground(this, Qt::white, {QPalette::Button});
    QNStylePalette::setBackground(content, Qt::white, {QPalette::Button});
    m_goodImageView = new PZImageView(content);
    m_goodImageView->setObjectName(QStringLiteral("goodImageView"));
    m_goodStatusLabel = cycleGoodsLabel(content, "kMain_one");
    m_goodStatusLabel->setObjectName(QStringLiteral("goodStatusLabel"));
    m_goodsNumLabel = cycleGoodsLabel(content, "kMain_three");
    m_goodsNumLabel->setObjectName(QStringLiteral("goodsNumLabel"));
    m_goodsNumLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// qobject_cast gives null for an empty queue or a cell of another class, and a null table skips
// the queue; both ways end in a new cell, which has no parent yet.
ECCyclePurchaseLogisticsGoodsCell *ECCyclePurchaseLogisticsGoodsCell::cellFromTableView(QNTableView *tableView)
{
    if (tableView) {
        if (auto *reused = qobject_cast<ECCyclePurchaseLogisticsGoodsCell *>(
                tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(kReuseIdentifier))))
            return reused;
    }
    return new ECCyclePurchaseLogisticsGoodsCell;
}

void ECCyclePurchaseLogisticsGoodsCell::dataFill(const ECOrderBeatchLogisticsOrderModel &package)
{
    ECCyclePurchaseLogisticsDetailViewModel texts;
    texts.setPackInfo(package);
    // first() needs a non-empty list, hence the check; the two texts are set either way.
    if (!package.itemList.isEmpty())
        UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(m_goodImageView, package.itemList.first().imageUrl);
    m_goodStatusLabel->setText(texts.goodsStatusText());
    m_goodsNumLabel->setText(texts.goodsCountText());
    layoutParts();
}

void ECCyclePurchaseLogisticsGoodsCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutParts();
}

void ECCyclePurchaseLogisticsGoodsCell::layoutParts()
{
    // The content view may have no size before the row is laid out, so the cell's own size is used
    // until then.
    const int w = contentView()->width() > 0 ? contentView()->width() : width();
    const int h = contentView()->height() > 0 ? contentView()->height() : height();
    // Centred vertically: in a row 80 high the top is (80 - 60) / 2 = 10.
    m_goodImageView->setGeometry(kCycleGoodsSide, (h - kCycleGoodsImageSide) / 2, kCycleGoodsImageSide,
                                 kCycleGoodsImageSide);
    // 15 + 60 + 15 = 90, so the gap between picture and text equals the side margin.
    const int textLeft = kCycleGoodsSide * 2 + kCycleGoodsImageSide;
    m_goodStatusLabel->setGeometry(textLeft, 0, kCycleGoodsLabelWidth, h);
    // Measured from the right edge: at 375 wide the label spans 240 to 360, which leaves the
    // margin of 15.
    m_goodsNumLabel->setGeometry(w - kCycleGoodsSide - kCycleGoodsLabelWidth, 0, kCycleGoodsLabelWidth, h);
}

#include "moc_ECCyclePurchaseLogisticsGoodsCell.cpp"
