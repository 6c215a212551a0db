#pragma once
// The platform's flow layout for collections: items run in rows from the left inset, a row
// takes as many items as fit with at least the minimum inter-item spacing, and the free width
// of a full row is shared out between its items (a row of one item is centred; the last row of
// a section keeps the minimum spacing from the left). Items are centred vertically in their
// row; rows are the minimum line spacing apart. Sections stack as header, inset rows, footer.
// Vertical scrolling only.
//
// It plugs into PZCollectionView through the left-aligned layout's interface: item sizes and
// header/footer sizes come from the same delegate when one is set (else itemSize and the
// reference sizes), and the collection's width bounds the rows. GUI thread, as its owner.

#include "UICollectionViewLeftAlignedFlowLayout.h"

#include <QList>
#include <QSizeF>

class UICollectionViewFlowLayout : public UICollectionViewLeftAlignedFlowLayout
{
public:
    enum class ScrollDirection { vertical, horizontal };

    UICollectionViewFlowLayout();
    ~UICollectionViewFlowLayout() override;

    ScrollDirection scrollDirection = ScrollDirection::vertical;
    double minimumLineSpacing = 10;
    double minimumInteritemSpacing = 10;
    QSizeF itemSize = QSizeF(50, 50);
    PZLayoutInsets sectionInset;
    QSizeF headerReferenceSize;
    QSizeF footerReferenceSize;

    void prepareLayout() override;
    QSizeF collectionViewContentSize() const override;
    // Every element (the lists served are short): the rectangle is not used to filter.
    QList<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;
    const QList<UICollectionViewLayoutAttributes> &attriArray() const override { return m_elements; }

private:
    QList<UICollectionViewLayoutAttributes> m_elements;
    QSizeF m_contentSize;
};
