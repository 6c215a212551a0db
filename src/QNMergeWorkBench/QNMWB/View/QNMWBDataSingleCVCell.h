#pragma once
// A data-overview card's only figure, laid out in one row 39 high: caption on the left, number
// on the right. GUI thread.

#include "QNMWBDataCVCell.h"

class QNMWBDataSingleCVCell : public QNMWBDataCVCell
{
    Q_OBJECT
public:
    explicit QNMWBDataSingleCVCell(QWidget *parent = nullptr);

protected:
    void layoutFigure() override;
};
