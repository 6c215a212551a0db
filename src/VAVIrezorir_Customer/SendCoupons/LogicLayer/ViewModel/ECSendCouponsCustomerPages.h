#pragma once
// What the coupon-sending pages use of the customer pages, which belong to a higher feature of the
// module and cannot be named here: the customer picker that sends the chosen coupons online
// ("ECSearchCustomerViewController" with `from` 1) and the chosen-customers sheet. The customer
// book's feature installs these when the module registers; nothing installed is the missing page
// (a picker that cannot be made) or no sheet. GUI thread; installed once, kept for the process.

#include "ECStoreContext.h"
#include "ECMyCustomerPageListModel.h"
#include "ECSendCouponsPageListModel.h"

#include <functional>

class QWidget;

struct ECSendCouponsCustomerPickerArgs
{
    static constexpr const char *kPageName = "ECSearchCustomerViewController";

    quint64 from = 1;
    // 1 the shopping guide's customers, 2 the store's.
    qint64 customerListType = 2;
    qint64 cyclicQuestId = 0;
    bool isAppointCustomerForCoupon = false;
    // The coupons to send: the list page's own coupon objects, so counts changed there are seen here.
    ECSendCouponsRows selectCouponsMArr;
    ECStoreContext store; // the store the coupons are sent for
};

struct ECSendCouponsCustomerPages
{
    // A new picker with these arguments, not yet shown (the caller pushes it); null when none.
    std::function<QWidget *(const ECSendCouponsCustomerPickerArgs &args)> makePicker;
    // Hands the arguments to a picker made before.
    std::function<void(QWidget *picker, const ECSendCouponsCustomerPickerArgs &args)> setPickerArgs;
    // The coupons the picker holds now (what its chosen-coupons sheet left).
    std::function<ECSendCouponsRows(QWidget *picker)> pickerCoupons;
    // Shows the chosen-customers sheet of these rows; `kept` gets the rows still chosen on "确定".
    std::function<void(const ECMyCustomerRows &customers, qint64 customerListType,
                       std::function<void(const ECMyCustomerRows &kept)> kept)>
        showSelectedCustomers;

    static ECSendCouponsCustomerPages &installed()
    {
        static ECSendCouponsCustomerPages pages;
        return pages;
    }
};
