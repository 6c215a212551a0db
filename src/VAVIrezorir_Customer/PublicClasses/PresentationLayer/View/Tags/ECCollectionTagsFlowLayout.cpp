/*
 * Lets the flow layout break the items into rows, then moves each row sideways. The items of a row
 * gather in a buffer while their widths add up in m_sumWidth, and setCellFrameWith places and
 * empties both at the row's end.
 */
#include "ECCollectionTagsFlowLayout.h"

ECCollectionTagsFlowLayout::ECCollectionTagsFlowLayout()
{
    scrollDirection = ScrollDirection::vertical;
    minimumLineSpacing = 10;
    minimumInteritemSpacing = 15;
    sectionInset = PZLayoutInsets{5, 7.5, 5, 7.5};
    m_betweenOfCell = 15;
    m_cellType = Left;
}

std::unique_ptr<ECCollectionTagsFlowLayout> ECCollectionTagsFlowLayout::initWthType(qint64 type)
{
    auto layout = std::make_unique<ECCollectionTagsFlowLayout>();
    layout->m_betweenOfCell = 0;
    layout->m_cellType = type;
    return layout;
}

void ECCollectionTagsFlowLayout::setBetweenOfCell(double gap)
{
    m_betweenOfCell = gap;
    // Row breaking and placing must use the same gap, or a row could come out wider than the flow
    // layout reckoned.
    minimumInteritemSpacing = gap;
}

QList<UICollectionViewLayoutAttributes> ECCollectionTagsFlowLayout::layoutAttributesForElementsInRect(
    const QRectF &rect) const
{
    QList<UICollectionViewLayoutAttributes> copies = UICollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
    copies.detach(); // the flow layout's own attributes stay as it made them
    QList<UICollectionViewLayoutAttributes *> buffer;
    m_sumWidth = 0;
    const qsizetype n = copies.size();
    for (qsizetype i = 0; i < n; ++i) {
        UICollectionViewLayoutAttributes &attribute = copies[i];
        // The buffer points into the copies, so that list must not grow or shrink during the loop.
        buffer.append(&attribute);
        m_sumWidth += attribute.frame.width();
        const double bottom = attribute.frame.bottom();
        const double previous = i > 0 ? copies.at(i - 1).frame.bottom() : 0;
        const double next = i + 1 < n ? copies.at(i + 1).frame.bottom() : 0;
        // Differs from both neighbours: an item alone in its row, or a header or footer. With
        // bottoms 50 (header), 85, 85, 130, the header is skipped, the second 85 closes a row of
        // two and 130 is a row of its own.
        if (bottom != previous && bottom != next) {
            if (attribute.representedElementCategory == UICollectionViewLayoutAttributes::Category::supplementaryView) {
                buffer.clear(); // a header or footer stays where the flow layout put it
                m_sumWidth = 0;
            } else {
                setCellFrameWith(buffer);
            }
        } else if (bottom != next) {
            setCellFrameWith(buffer); // the row ends here
        }
    }
    return copies;
}

void ECCollectionTagsFlowLayout::setCellFrameWith(QList<UICollectionViewLayoutAttributes *> &buffer) const
{
    const double width = collectionView() ? collectionView()->frame().width() : 0;
    // At width 300 with no right inset, gap 10 and items of 60 and 80, the right-hand row is
    // filled backwards: 80 at x 220, then 60 at 150.
    if (m_cellType == Right) {
        double x = width - sectionInset.right;
        for (qsizetype i = buffer.size() - 1; i >= 0; --i) {
            UICollectionViewLayoutAttributes *attribute = buffer.at(i);
            x -= attribute->frame.width();
            attribute->frame.moveLeft(x);
            x -= m_betweenOfCell;
        }
    } else {
        double x = sectionInset.left;
        // The same row centred starts at (300 - 140 - 10) / 2 = 75; the side insets play no part.
        // Any other type is placed from the left.
        if (m_cellType == Centred)
            x = (width - m_sumWidth - double(buffer.size() - 1) * m_betweenOfCell) / 2;
        for (UICollectionViewLayoutAttributes *attribute : std::as_const(buffer)) {
            attribute->frame.moveLeft(x);
            x += attribute->frame.width() + m_betweenOfCell;
        }
    }
    m_sumWidth = 0;
    buffer.clear();
}
