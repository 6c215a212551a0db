#pragma once
// What the card of a valid coupon tells its list: a tap on one of its three buttons, with the
// coupon the card shows (the row's own record), the card and the tapped button. Each operation
// is optional: the default does nothing. GUI thread.

#include "ECCouponsManagePageListModel.h"

class ECCouponsManageValidCell;
class QPushButton;

class ECCouponsManageValidCellDelegate
{
public:
    virtual ~ECCouponsManageValidCellDelegate() = default;

    virtual void onClickUpdateInventoryBtnActionAction(const ECCouponsManagePageListModelPtr &, ECCouponsManageValidCell *,
                                                       QPushButton *)
    {
    }
    virtual void onClickEditBtnActionAction(const ECCouponsManagePageListModelPtr &, ECCouponsManageValidCell *, QPushButton *) {}
    virtual void onClickRemoveBtnAction(const ECCouponsManagePageListModelPtr &, ECCouponsManageValidCell *, QPushButton *) {}
};
