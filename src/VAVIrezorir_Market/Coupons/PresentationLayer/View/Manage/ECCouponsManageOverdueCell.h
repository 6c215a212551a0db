#pragma once
// The card of an expired coupon: the shared card in grey, the remaining line plain, no buttons.
// GUI thread; owned by its table.

#include "ECCouponsManageCardCell.h"

class ECCouponsManageOverdueCell : public ECCouponsManageCardCell
{
    Q_OBJECT
public:
    explicit ECCouponsManageOverdueCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

protected:
    bool isValidCard() const override { return false; }
};
