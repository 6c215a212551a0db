/*
 * Measures cart goods rows from font metrics and keeps the heights in two generations. A height is
 * looked up in the current generation, then in the previous one, and measured only when both miss;
 * either way it ends up in the current one. Calling beginRebuild() before the rows are built again
 * turns the last build's heights into the previous generation.
 */
#include "ECOpenBillShoppingCartRowLayout.h"

#include "ECOpenBillShoppingCartAdaptCellModel.h"

#include <QFontMetrics>
#include <QRect>

namespace ECOpenBillShoppingCartRowLayout {

QFont tagFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

int tagTextWidth(int rowWidth)
{
    return qMax(1, rowWidth - kTagRightReserve - kTagArrow);
}

int tagHeight(const QString &text, int rowWidth)
{
    const QFontMetrics metrics(tagFont());
    const int lines = metrics.boundingRect(QRect(0, 0, tagTextWidth(rowWidth), 10000), Qt::TextWordWrap, text).height();
    // The minimum is applied last, so it wins over the two-line cap: with a line spacing of 15, a
    // text 45 high gives 30 and one 15 high gives 20.
    return qMax(kTagMinHeight, qMin(lines, 2 * metrics.lineSpacing()));
}

int goodsRowHeight(bool tagged, const QString &tagText, int rowWidth)
{
    if (!tagged)
        return kGoodsRowHeight;
    return kGoodsRowHeight + kTagTopGap + tagHeight(tagText, rowWidth) + kTagBottomGap;
}

} // namespace ECOpenBillShoppingCartRowLayout

double ECOpenBillShoppingCartRowHeights::goodsRowHeight(const ECOpenBillShoppingCartAdaptCellModel &row, int width)
{
    // Only a valid line shows its gift tag.
    const bool tagged = row.getCellStyle() == ECOpenBillShoppingCartAdaptCellModel::ValidGoodsRow
                        && row.goodsInfo.hasGiftTagInfo;
    // Rows without a shown tag get an empty text, so they share one entry per width.
    Key key{tagged ? row.goodsInfo.giftTagInfo.ruleContent : QString(), tagged, width};
    if (const auto found = m_current.constFind(key); found != m_current.constEnd())
        return *found;
    int height = 0;
    if (const auto kept = m_previous.constFind(key); kept != m_previous.constEnd()) {
        height = *kept;
    } else {
        height = ECOpenBillShoppingCartRowLayout::goodsRowHeight(tagged, key.tagText, width);
        ++m_measureCount;
    }
    // The key is moved from here, so its text must be read before this line.
    m_current.insert(std::move(key), height);
    return height;
}

void ECOpenBillShoppingCartRowHeights::beginRebuild()
{
    // Nothing asked for in the build that just ended: the previous generation goes.
    if (m_current.isEmpty())
        return;
    m_previous = std::move(m_current);
    // A moved-from hash has no promised contents; clearing it makes the new generation start
    // empty.
    m_current.clear();
}
