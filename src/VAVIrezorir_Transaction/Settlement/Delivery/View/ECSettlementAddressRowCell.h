#pragma once
// What the delivery module's two address rows (the address itself, and the invitation to add
// one) share: an arrow at the right edge, and a touch on the row that acts as soon as it begins
// (also when the finger then scrolls the page), sending {"model"} up to the module. Owned by
// its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementAddressRowCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementAddressRowCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent);

protected:
    // Called once the row's own views exist: none of them takes the touch, the row does.
    void passTouchesToRow();
    // The arrow at the right edge, centred in the row's height.
    void placeArrow();
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_arrow = nullptr;
};
