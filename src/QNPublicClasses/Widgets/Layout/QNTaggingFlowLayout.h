#pragma once
// A flow layout that packs items (tags, chips) into rows aligned to the left with a fixed gap
// (`betweenOfCell`) instead of spreading them over the row's width. Rows are told apart by
// the bottom edges the flow layout gives their items. GUI thread, as its owner.

#include "UICollectionViewFlowLayout.h"

#include <memory>

class QNTaggingFlowLayout : public UICollectionViewFlowLayout
{
public:
    // Vertical, line and inter-item spacing 10, section inset 0 / 10 / 0 / 10, gap 10, type 0.
    QNTaggingFlowLayout();
    // As above with `cellType` = type.
    explicit QNTaggingFlowLayout(qint64 type);
    static std::unique_ptr<QNTaggingFlowLayout> initWthType(qint64 type);

    double betweenOfCell() const { return m_betweenOfCell; }
    // Also the flow layout's minimum inter-item spacing.
    void setBetweenOfCell(double gap);
    // 0: rows aligned to the left; any other value: rows as the flow layout places them.
    qint64 cellType = 0;

    // The flow layout's elements (copies) with the rows re-aligned to the left.
    QList<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;

private:
    double m_betweenOfCell = 10;
};
