#pragma once
// The data-overview card: the module's figures in the card's grid, three to a line, or a single
// figure across the whole card. GUI thread.

#include "QNMWBCell.h"
#include "QNMWBDataCVCell.h"

class QNMWBDataGeneralViewCell : public QNMWBCell
{
    Q_OBJECT
public:
    static constexpr double kSingleFigureHeight = 39;

    QNMWBDataGeneralViewCell(CellStyle style, const QString &reuseIdentifier, const QNMWBModelPtr &model,
                             QWidget *parent = nullptr);

    // Handed to every figure cell the card makes: a tap on a cut figure. Unset, the figure is
    // shown whole in the data bubble.
    QNMWBDataCVCell::ClickDataBlock clickDataBlock;

    QWidget *cellForItemWithIndexPath(int item, QWidget *collectionView) override;
    QSizeF sizeForItemAtIndexPath(int item) const override;
    // A cut figure first offers itself whole, then the entry tap goes on as on every card.
    void didSelectItemAtIndexPath(int item) override;
};
