#pragma once
// The tag cloud's flow layout: the platform's flow layout, with every row then placed again
// left, centred or right at a fixed gap (`betweenOfCell`) instead of spread over the width.
// Rows are told apart by the bottom edges the flow layout gives their items; only x origins
// move. It works on copies: the flow layout's own attributes are never changed, however often
// the rows are asked for. GUI thread, as its owner.

#include "UICollectionViewFlowLayout.h"

#include <memory>

class ECCollectionTagsFlowLayout : public UICollectionViewFlowLayout
{
public:
    enum CellType : qint64 { Left = 0, Centred = 1, Right = 2 };

    // Vertical; line spacing 10, inter-item spacing 15, insets 5 / 7.5 / 5 / 7.5, gap 15, left.
    ECCollectionTagsFlowLayout();
    // As above, but with no gap (the owner sets one) and the given alignment.
    static std::unique_ptr<ECCollectionTagsFlowLayout> initWthType(qint64 type);

    // The widths added up along the row being aligned (0 between rows).
    double sumWidth() const { return m_sumWidth; }
    double betweenOfCell() const { return m_betweenOfCell; }
    // Also the flow layout's minimum inter-item spacing.
    void setBetweenOfCell(double gap);
    qint64 cellType() const { return m_cellType; }
    void setCellType(qint64 type) { m_cellType = type; }

    QList<UICollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const QRectF &rect) const override;

private:
    void setCellFrameWith(QList<UICollectionViewLayoutAttributes *> &buffer) const;

    mutable double m_sumWidth = 0;
    double m_betweenOfCell = 15;
    qint64 m_cellType = Left;
};
