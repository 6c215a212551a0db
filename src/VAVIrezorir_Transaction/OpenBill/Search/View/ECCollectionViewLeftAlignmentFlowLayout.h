#pragma once
// The flow layout with every row packed from the left: the items of a row start at the section
// inset's left and stand exactly the layout's minimum inter-item spacing apart (the base shares
// a full row's free width out between its items). Reads only its own inset and spacing.
// Headers and footers keep their places. GUI thread, as its collection.

#include "UICollectionViewFlowLayout.h"

class ECCollectionViewLeftAlignmentFlowLayout : public UICollectionViewFlowLayout
{
public:
    QList<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;

private:
    // Lays the cells at `line` (indexes into `attributes`) out from the left.
    void resetItemAttributesFrame(QList<UICollectionViewLayoutAttributes> &attributes, const QList<qsizetype> &line) const;
};
