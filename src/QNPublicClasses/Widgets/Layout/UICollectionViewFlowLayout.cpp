/*
 * Lays out the whole collection in one pass and serves the stored result. prepareLayout() carries
 * a running y down through the sections and appends one attributes element for each item and for
 * each header or footer that has a height, so the list is in top-to-bottom order. The getters
 * return what the last pass stored; a changed inset, spacing, size or collection width has no
 * effect on them until prepareLayout() runs again.
 */
#include "UICollectionViewFlowLayout.h"

#include <algorithm>

UICollectionViewFlowLayout::UICollectionViewFlowLayout() = default;

UICollectionViewFlowLayout::~UICollectionViewFlowLayout() = default;

void UICollectionViewFlowLayout::prepareLayout()
{
    // Old results go before the collection is looked up, so a layout without a collection holds no
    // elements instead of stale frames.
    m_elements = QList<UICollectionViewLayoutAttributes>();
    m_contentSize = QSizeF();
    UICollectionViewLayoutCollection *collection = collectionView();
    if (!collection)
        return;
    UICollectionViewCategoryLayoutDelegate *delegate = deleagte();
    const double width = collection->frame().width();
    const double available = qMax(0.0, width - sectionInset.left - sectionInset.right);
    double y = 0;
    const int sections = collection->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        const QSizeF header = delegate ? delegate->categoryLayoutSizeForHeaderViewIn(this, s) : headerReferenceSize;
        // A header without height gets no element. Otherwise only its height counts: the frame
        // spans the full width and ignores the section insets.
        if (header.height() > 0) {
            UICollectionViewLayoutAttributes element;
            element.representedElementCategory = UICollectionViewLayoutAttributes::Category::supplementaryView;
            element.representedElementKind = UICollectionElementKindSectionHeader;
            element.indexPath = {0, s};
            element.frame = QRectF(0, y, width, header.height());
            m_elements.append(element);
            y += header.height();
        }
        y += sectionInset.top;
        // A section without items skips the row loop but still adds its top and bottom insets to
        // y.
        const int items = collection->numberOfItemsInSection(s);
        QList<QSizeF> sizes;
        sizes.reserve(items);
        for (int i = 0; i < items; ++i) {
            const QSizeF size = delegate ? delegate->categoryLayoutSizeForItemAt(this, {i, s}) : itemSize;
            // Negative sizes count as zero, otherwise an item could shrink the used width or move
            // the next one back to the left.
            sizes.append(QSizeF(qMax(0.0, size.width()), qMax(0.0, size.height())));
        }
        int first = 0;
        while (first < items) {
            // Fill the row: its first item whatever its width, then each that still fits.
            int end = first + 1;
            double used = sizes.at(first).width();
            // With 375 available, items 100 wide and a spacing of 10, `used` goes 100, 210, 320; a
            // fourth item would need 430, so the row ends at three.
            while (end < items && used + minimumInteritemSpacing + sizes.at(end).width() <= available) {
                used += minimumInteritemSpacing + sizes.at(end).width();
                ++end;
            }
            const int count = end - first;
            double rowHeight = 0;
            double itemsWidth = 0;
            for (int i = first; i < end; ++i) {
                rowHeight = std::max(rowHeight, sizes.at(i).height());
                itemsWidth += sizes.at(i).width();
            }
            const bool lastRow = end == items;
            double x = sectionInset.left;
            double gap = minimumInteritemSpacing;
            // Those three items leave 75 free, so a full row gets gaps of 37.5 and its last item
            // ends at the right inset. The count test also keeps the division away from zero.
            if (count == 1 && !lastRow)
                x += (available - itemsWidth) / 2;
            else if (count > 1 && !lastRow)
                gap = (available - itemsWidth) / (count - 1);
            for (int i = first; i < end; ++i) {
                UICollectionViewLayoutAttributes element;
                element.indexPath = {i, s};
                const QSizeF size = sizes.at(i);
                element.frame = QRectF(x, y + (rowHeight - size.height()) / 2, size.width(), size.height());
                m_elements.append(element);
                x += size.width() + gap;
            }
            y += rowHeight;
            // Line spacing goes between rows only; the last one is followed directly by the bottom
            // inset.
            if (!lastRow)
                y += minimumLineSpacing;
            first = end;
        }
        y += sectionInset.bottom;
        const QSizeF footer = delegate ? delegate->categoryLayoutSizeForFooterViewIn(this, s) : footerReferenceSize;
        if (footer.height() > 0) {
            UICollectionViewLayoutAttributes element;
            element.representedElementCategory = UICollectionViewLayoutAttributes::Category::supplementaryView;
            element.representedElementKind = UICollectionElementKindSectionFooter;
            element.indexPath = {0, s};
            element.frame = QRectF(0, y, width, footer.height());
            m_elements.append(element);
            y += footer.height();
        }
    }
    m_contentSize = QSizeF(width, y);
    setMaxHeight(y);
}

QSizeF UICollectionViewFlowLayout::collectionViewContentSize() const { return m_contentSize; }

QList<UICollectionViewLayoutAttributes> UICollectionViewFlowLayout::layoutAttributesForElementsInRect(const QRectF &) const
{
    return m_elements;
}
