/*
 * Places a collection's elements in one pass, each from where the one before it ended.
 * prepareLayout() zeroes the running values and walks the sections, calling the attribute methods
 * for header, items and footer; these ask the delegate for sizes and margins and move the shared
 * values on. The order of the calls therefore decides the frames, and calling an attribute method
 * outside that pass changes the content height too. The finished list and height stay as they are
 * until the next pass.
 */
#include "UICollectionViewLeftAlignedFlowLayout.h"

namespace {
// Without a delegate the items have no size; margins and insets keep the protocol's defaults.
// The layout still produces one element per item instead of failing.
struct NoDelegate final : UICollectionViewCategoryLayoutDelegate
{
    QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &) override
    {
        return {0, 0};
    }
};

UICollectionViewCategoryLayoutDelegate *delegateOf(const UICollectionViewLeftAlignedFlowLayout *layout)
{
    static NoDelegate none;
    UICollectionViewCategoryLayoutDelegate *d = layout->deleagte();
    return d ? d : &none;
}
} // namespace

void UICollectionViewLeftAlignedFlowLayout::prepareLayout()
{
    // Release the storage: a long list from an earlier data set is not kept around.
    m_attriArray = QList<UICollectionViewLayoutAttributes>();
    setMaxHeight(0);
    setLastMaxX(0);
    setLastMaxY(0);
    // Without a collection the result is an empty list and a height of 0.
    if (!m_collectionView)
        return;
    const int sections = m_collectionView->numberOfSections();
    for (int s = 0; s < sections; ++s) {
        setLastMaxX(0);
        // The section's first item clears this flag, so it is raised again for each section;
        // otherwise the next first item would start at the column margin instead of the left
        // inset.
        m_sectionStart = true;
        m_attriArray.append(layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionHeader, {0, s}));
        const int items = m_collectionView->numberOfItemsInSection(s);
        for (int i = 0; i < items; ++i)
            m_attriArray.append(layoutAttributesForItemAtIndexPath({i, s}));
        m_attriArray.append(layoutAttributesForSupplementaryViewOfKind(UICollectionElementKindSectionFooter, {0, s}));
    }
}

QSizeF UICollectionViewLeftAlignedFlowLayout::collectionViewContentSize() const { return {0, maxHeight()}; }

QList<UICollectionViewLayoutAttributes>
UICollectionViewLeftAlignedFlowLayout::layoutAttributesForElementsInRect(const QRectF &) const
{
    return attriArray();
}

UICollectionViewLayoutAttributes
UICollectionViewLeftAlignedFlowLayout::layoutAttributesForSupplementaryViewOfKind(const QString &kind,
                                                                                  const PZIndexPath &indexPath)
{
    UICollectionViewLayoutAttributes attributes;
    attributes.representedElementCategory = UICollectionViewLayoutAttributes::Category::supplementaryView;
    attributes.indexPath = indexPath;
    if (kind == UICollectionElementKindSectionHeader) {
        attributes.representedElementKind = UICollectionElementKindSectionHeader;
        attributes.frame = headerViewFrame(indexPath);
    } else {
        attributes.representedElementKind = UICollectionElementKindSectionFooter;
        attributes.frame = footerViewFrame(indexPath);
    }
    return attributes;
}

UICollectionViewLayoutAttributes
UICollectionViewLeftAlignedFlowLayout::layoutAttributesForItemAtIndexPath(const PZIndexPath &indexPath)
{
    UICollectionViewCategoryLayoutDelegate *d = delegateOf(this);
    const PZLayoutInsets insets = d->categoryLayoutEdgInsetAt(this, indexPath);
    const QSizeF size = d->categoryLayoutSizeForItemAt(this, indexPath);
    const double cm = d->categoryLayoutColumnMarginAt(this, indexPath);
    const double rm = d->categoryLayoutRowMarginAt(this, indexPath);
    const double w = size.width();
    const double h = size.height();
    const double W = m_collectionView ? m_collectionView->frame().width() : 0;

    // Applies while the running height is still 0, for instance when the header and its row margin
    // are both 0; otherwise the row stays at the y that the header or the item before left.
    if (maxHeight() == 0)
        setLastMaxY(insets.top);
    double x = 0;
    if (m_sectionStart) {
        // The first row of a section takes its first item whatever its width.
        m_sectionStart = false;
        x = insets.left;
        setLastMaxX(x + w);
    } else {
        x = lastMaxX() + cm;
        setLastMaxX(x + w);
        // With W 100, side insets of 10, a column margin of 10 and items 30 wide, the first spans
        // 10 to 40 and the second 50 to 80; the third would span 90 to 120, so it opens a new row
        // at x 10. An item that ends exactly at the right inset still fits.
        if (x + w + insets.right > W) {
            x = insets.left;
            setLastMaxX(insets.left + w);
            setLastMaxY(lastMaxY() + h + rm);
        }
    }
    // Set from the row's top rather than added to, so the items of one row count once. The bottom
    // inset goes into the height but not into lastMaxY, so it doesn't pile up between rows.
    setMaxHeight(lastMaxY() + h + insets.bottom);

    UICollectionViewLayoutAttributes attributes;
    attributes.indexPath = indexPath;
    attributes.frame = QRectF(x, lastMaxY(), w, h);
    return attributes;
}

QRectF UICollectionViewLeftAlignedFlowLayout::headerViewFrame(const PZIndexPath &indexPath)
{
    UICollectionViewCategoryLayoutDelegate *d = delegateOf(this);
    const PZLayoutInsets insets = d->categoryLayoutEdgInsetAt(this, indexPath);
    const QSizeF size = d->categoryLayoutSizeForHeaderViewIn(this, indexPath.section);
    const double rm = d->categoryLayoutRowMarginAt(this, indexPath);
    const double y = maxHeight() == 0 ? insets.top : maxHeight();
    // The row margin below the header is part of the advance: at a height of 100, a header 40 high
    // with a margin of 10 is placed at y 100 and the first row starts at 150.
    setMaxHeight(maxHeight() + size.height() + rm);
    setLastMaxY(maxHeight());
    return QRectF(0, y, size.width(), size.height());
}

QRectF UICollectionViewLeftAlignedFlowLayout::footerViewFrame(const PZIndexPath &indexPath)
{
    UICollectionViewCategoryLayoutDelegate *d = delegateOf(this);
    const PZLayoutInsets insets = d->categoryLayoutEdgInsetAt(this, indexPath);
    const QSizeF size = d->categoryLayoutSizeForFooterViewIn(this, indexPath.section);
    const double rm = d->categoryLayoutRowMarginAt(this, indexPath);
    const double y = maxHeight() == 0 ? insets.top : maxHeight() + rm;
    setMaxHeight(maxHeight() + size.height());
    setLastMaxY(maxHeight());
    return QRectF(0, y, size.width(), size.height());
}
