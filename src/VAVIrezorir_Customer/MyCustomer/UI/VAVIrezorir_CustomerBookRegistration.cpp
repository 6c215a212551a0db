/*
 * Connects the customer pages to the rest of the program in two ways. It registers page classes
 * with the shared QNClassRegistry, and it fills the function hooks of ECSendCouponsCustomerPages,
 * through which the coupon-sending pages open, read and update the picker as a plain QWidget.
 */
#include "VAVIrezorir_CustomerBookRegistration.h"

#include "ECCustomerFiliterController.h"
#include "ECCustomerGroupController.h"
#include "ECMyCustomerGroupContainerController.h"
#include "ECMyCustomerPageController.h"
#include "ECMyCustomerViewController.h"
#include "ECQueryMemberViewController.h"
#include "ECSearchCustomerViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "ECSendCouponsCustomerPages.h"
#include "QNClassRegistry.h"

void VAVIrezorir_Customer::registerBook()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<ECMyCustomerViewController>();
    registry.registerClass<ECMyCustomerPageController>();
    registry.registerClass<ECMyCustomerGroupContainerController>();
    registry.registerClass<ECCustomerGroupController>();
    registry.registerClass<ECCustomerFiliterController>();
    // The customer list asks for the filter under this name too.
    registry.registerClass<ECCustomerFiliterController>(QStringLiteral("ECCustomerFiliterViewController"));
    registry.registerClass<ECSearchCustomerViewController>();
    registry.registerClass<ECQueryMemberViewController>();
    // The coupon-sending pages reach the customer picker and the chosen-customers sheet here.
    ECSendCouponsCustomerPages &couponCustomers = ECSendCouponsCustomerPages::installed();
    couponCustomers.pickerCoupons = [](QWidget *picker) {
        // qobject_cast gives null for a null pointer or another kind of widget, and the caller
        // then gets an empty list.
        auto *page = qobject_cast<ECSearchCustomerViewController *>(picker);
        return page ? page->selectCouponsMArr() : ECSendCouponsRows();
    };
    couponCustomers.showSelectedCustomers = [](const ECMyCustomerRows &customers, qint64 customerListType,
                                               std::function<void(const ECMyCustomerRows &kept)> kept) {
        ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(customers, customerListType,
                                                                                              std::move(kept))
            ->show();
    };
    // Copies the picker arguments field by field, for both hooks below. The chosen coupons are not
    // part of Args and are handed over separately. The hooks capture this lambda by value because
    // they outlive registerBook(); a reference to it would dangle.
    const auto pickerArgs = [](const ECSendCouponsCustomerPickerArgs &args) {
        ECSearchCustomerViewController::Args picker;
        picker.from = args.from;
        picker.customerListType = args.customerListType;
        picker.cyclicQuestId = args.cyclicQuestId;
        picker.isAppointCustomerForCoupon = args.isAppointCustomerForCoupon;
        picker.store = args.store;
        return picker;
    };
    couponCustomers.makePicker = [pickerArgs](const ECSendCouponsCustomerPickerArgs &args) -> QWidget * {
        // No parent is passed, so the receiver of the pointer has to take care of the page's
        // lifetime.
        auto *page = new ECSearchCustomerViewController;
        page->setArgs(pickerArgs(args));
        page->setSelectCouponsMArr(args.selectCouponsMArr);
        return page;
    };
    couponCustomers.setPickerArgs = [pickerArgs](QWidget *picker, const ECSendCouponsCustomerPickerArgs &args) {
        // Any other widget is left untouched.
        if (auto *page = qobject_cast<ECSearchCustomerViewController *>(picker)) {
            page->setArgs(pickerArgs(args));
            page->setSelectCouponsMArr(args.selectCouponsMArr);
        }
    };
}
