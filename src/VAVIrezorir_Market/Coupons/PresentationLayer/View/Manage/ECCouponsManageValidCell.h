#pragma once
// The card of a valid coupon: the shared card with the price in red, the stock number bright,
// and three buttons (change stock, edit, delete) that tell the `delegate` (not owned; the list
// that made the cell) with the row's own record. GUI thread; owned by its table.

#include "ECCouponsManageCardCell.h"

class ECCouponsManageValidCellDelegate;
class QPushButton;

class ECCouponsManageValidCell : public ECCouponsManageCardCell
{
    Q_OBJECT
public:
    explicit ECCouponsManageValidCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    ECCouponsManageValidCellDelegate *delegate = nullptr;

    QPushButton *updateInventoryBtn() const { return m_updateInventoryBtn; }
    QPushButton *editBtn() const { return m_editBtn; }
    QPushButton *removeBtn() const { return m_removeBtn; }

protected:
    bool isValidCard() const override { return true; }
    void layoutCard(const QRect &card) override;

private:
    QPushButton *m_updateInventoryBtn = nullptr;
    QPushButton *m_editBtn = nullptr;
    QPushButton *m_removeBtn = nullptr;
};
