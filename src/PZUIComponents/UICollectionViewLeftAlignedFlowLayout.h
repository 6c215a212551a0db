#pragma once
// Left-aligned flow layout for tag clouds and icon grids: items run left to right in rows that
// start at the left inset; an item that would cross the right inset opens a new row. Sections
// stack as header, rows, footer. Every size, margin and inset comes from the delegate.
//
// Rows are meant to hold items of one height: a row advance uses the height of the item that
// opens the new row, not the tallest item of the row before. Frames are unrounded points;
// the owning view rounds them when it places its children. GUI thread (as its owner); the
// layout neither owns its delegate nor its collection.

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// An element's place in the collection.
struct PZIndexPath
{
    int item = 0;
    int section = 0;
    friend bool operator==(const PZIndexPath &, const PZIndexPath &) = default;
};

// Edge insets in the platform's order (top, left, bottom, right).
struct PZLayoutInsets
{
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

// The element kinds of a collection's supplementary views.
inline const QString UICollectionElementKindSectionHeader = QStringLiteral("UICollectionElementKindSectionHeader");
inline const QString UICollectionElementKindSectionFooter = QStringLiteral("UICollectionElementKindSectionFooter");

// One placed element: a cell (empty kind) or a header/footer.
struct UICollectionViewLayoutAttributes
{
    enum class Category { cell, supplementaryView };
    Category representedElementCategory = Category::cell;
    QString representedElementKind;
    PZIndexPath indexPath;
    QRectF frame;
};

class UICollectionViewLeftAlignedFlowLayout;

// What the layout asks. Only the item size has no default.
class UICollectionViewCategoryLayoutDelegate
{
public:
    virtual ~UICollectionViewCategoryLayoutDelegate() = default;
    virtual QSizeF categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *layout,
                                               const PZIndexPath &indexPath) = 0;
    virtual double categoryLayoutColumnMarginAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &)
    {
        return 10;
    }
    virtual double categoryLayoutRowMarginAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &)
    {
        return 10;
    }
    virtual PZLayoutInsets categoryLayoutEdgInsetAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &)
    {
        return {};
    }
    virtual QSizeF categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int /*section*/)
    {
        return {0, 0};
    }
    virtual QSizeF categoryLayoutSizeForFooterViewIn(UICollectionViewLeftAlignedFlowLayout *, int /*section*/)
    {
        return {0, 0};
    }
};

// What the layout reads of the collection it lays out.
class UICollectionViewLayoutCollection
{
public:
    virtual ~UICollectionViewLayoutCollection() = default;
    virtual int numberOfSections() const = 0;
    virtual int numberOfItemsInSection(int section) const = 0;
    virtual QRectF frame() const = 0;
};

class UICollectionViewLeftAlignedFlowLayout
{
public:
    UICollectionViewLeftAlignedFlowLayout() = default;
    virtual ~UICollectionViewLeftAlignedFlowLayout() = default;

    virtual double maxHeight() const { return m_maxHeight; }
    virtual void setMaxHeight(double value) { m_maxHeight = value; }
    virtual UICollectionViewCategoryLayoutDelegate *deleagte() const { return m_deleagte; }
    virtual void setDeleagte(UICollectionViewCategoryLayoutDelegate *deleagte) { m_deleagte = deleagte; }
    virtual const QList<UICollectionViewLayoutAttributes> &attriArray() const { return m_attriArray; }
    virtual double lastMaxX() const { return m_lastMaxX; }
    virtual void setLastMaxX(double value) { m_lastMaxX = value; }
    virtual double lastMaxY() const { return m_lastMaxY; }
    virtual void setLastMaxY(double value) { m_lastMaxY = value; }

    virtual QRectF headerViewFrame(const PZIndexPath &indexPath);
    virtual QRectF footerViewFrame(const PZIndexPath &indexPath);

    UICollectionViewLayoutCollection *collectionView() const { return m_collectionView; }
    void setCollectionView(UICollectionViewLayoutCollection *collectionView) { m_collectionView = collectionView; }

    // Computes every element again from zero.
    virtual void prepareLayout();
    // Width is always 0; the height is the running height.
    virtual QSizeF collectionViewContentSize() const;
    // The whole list: the lists served are short, so no filtering.
    virtual QList<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const;
    // These place the element after the one placed before and move the running values on.
    virtual UICollectionViewLayoutAttributes layoutAttributesForSupplementaryViewOfKind(const QString &kind,
                                                                                        const PZIndexPath &indexPath);
    virtual UICollectionViewLayoutAttributes layoutAttributesForItemAtIndexPath(const PZIndexPath &indexPath);

private:
    double m_maxHeight = 0;
    UICollectionViewCategoryLayoutDelegate *m_deleagte = nullptr;
    QList<UICollectionViewLayoutAttributes> m_attriArray;
    double m_lastMaxX = 0;
    double m_lastMaxY = 0;
    UICollectionViewLayoutCollection *m_collectionView = nullptr;
    // Whether the next item opens its section's first row.
    bool m_sectionStart = true;
};
