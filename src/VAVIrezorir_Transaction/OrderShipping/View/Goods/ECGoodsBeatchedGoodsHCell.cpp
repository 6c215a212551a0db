/*
 * Places pictures side by side on one content widget inside a scroll area. setDataList and
 * setShowCount each store their value and then run rebuild, which lays out the whole strip from
 * both, so they may be called in either order. The pool m_images grows to the longest list seen
 * and does not shrink; surplus items are hidden.
 */
#include "ECGoodsBeatchedGoodsHCell.h"

#include "ECGoodsBeatchedGoodsItem.h"
#include "ECShipGoodsStyle.h"

#include <QLabel>
#include <QScrollArea>

namespace {
constexpr int kGoodsStripInset = 15;
} // namespace

ECGoodsBeatchedGoodsHCell::ECGoodsBeatchedGoodsHCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    using namespace ECShipGoodsStyle;
    setBackground(contentView(), hex(kWhiteHex));
    m_strip = new QScrollArea(contentView());
    m_strip->setObjectName(QStringLiteral("stripView"));
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content keeps the width rebuild gives it; a resizable widget would be sized by the
    // scroll area instead.
    m_strip->setWidgetResizable(false);
    m_stripContent = new QWidget;
    setBackground(m_stripContent, hex(kWhiteHex));
    m_strip->setWidget(m_stripContent);
    setBackground(m_strip->viewport(), hex(kWhiteHex));
}

void ECGoodsBeatchedGoodsHCell::setDataList(const QList<ECOrderGoodsModel> &lines)
{
    m_dataList = lines;
    rebuild();
}

void ECGoodsBeatchedGoodsHCell::setShowCount(bool show)
{
    m_showCount = show;
    rebuild();
}

ECGoodsBeatchedGoodsItem *ECGoodsBeatchedGoodsHCell::imageViewAt(int index) const
{
    // Bounded by the pool, not the data: after going from 5 lines to 2, index 4 still returns a
    // hidden item.
    return index >= 0 && index < m_images.size() ? m_images.at(index) : nullptr;
}

QLabel *ECGoodsBeatchedGoodsHCell::countLabelAt(int index) const
{
    // Asking for the label creates it if that item has none yet.
    return index >= 0 && index < m_images.size() ? m_images.at(index)->countLabel() : nullptr;
}

void ECGoodsBeatchedGoodsHCell::rebuild()
{
    using namespace ECShipGoodsStyle;
    const int count = int(m_dataList.size());
    while (m_images.size() < count)
        m_images << new ECGoodsBeatchedGoodsItem(m_stripContent);
    for (int i = 0; i < m_images.size(); ++i) {
        ECGoodsBeatchedGoodsItem *item = m_images.at(i);
        if (i >= count) {
            item->hide();
            continue;
        }
        const ECOrderGoodsModel &line = m_dataList.at(i);
        // The third picture (i = 2) starts at 15 + 2 * (60 + 15) = 165.
        item->setGeometry(kGoodsStripInset + i * (kStripPicture + kStripSpacing), kGoodsStripInset, kStripPicture,
                          kStripPicture);
        item->setImageUrl(line.imageUrl);
        item->setCountText(QStringLiteral("%1件").arg(line.deliverySkuNum));
        item->setShowCount(m_showCount);
        // Needed for new items, since a child added to a visible parent starts hidden, and for
        // pooled ones hidden earlier.
        item->show();
    }
    // The insets belong to the scrolled content: pictures scroll out to the row's edges, and the
    // last one stops 15 short of the end.
    const int width = count > 0 ? 2 * kGoodsStripInset + count * kStripPicture + (count - 1) * kStripSpacing : 0;
    // Three pictures need 30 + 180 + 30 = 240. An empty list is set to 0 apart, as the formula
    // would give 15.
    m_stripContent->resize(width, 2 * kGoodsStripInset + kStripPicture);
    layoutStrip();
}

void ECGoodsBeatchedGoodsHCell::layoutStrip()
{
    // The strip fills the row (its own size: a row not shown yet has no resized content view).
    m_strip->setGeometry(0, 0, width(), 2 * kGoodsStripInset + ECShipGoodsStyle::kStripPicture);
}

void ECGoodsBeatchedGoodsHCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    layoutStrip();
}

#include "moc_ECGoodsBeatchedGoodsHCell.cpp"
