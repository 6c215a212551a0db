#pragma once
// The settlement's delivery module: receiver address (or adding one, and the warning when it
// cannot be served), delivery time, self-pickup point with the picker's phone, dial zone and
// name, and the merchant's custom order fields, as the answer's delivery type asks. It keeps no
// order state: every choice goes to the settlement page as an edit ("address", "customer",
// "pickuppoint", "getLocation", "pickUpMobile", "pickUpMobileZone", "pickUpName",
// "deliveryDateTime", "customField"), and the page rebuilds the module from its next answer.
// The address sheet (made here) and the address form (opened by class name) call back the
// delegate answers below by name; the pickup-point sheet, the delivery-time picker and the
// multi-level option picker are made here. Created by the settlement page by class name, a child of it; GUI thread.

#include "ECExpressInfoModel.h"
#include "ECSelectExpressModel.h"
#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementDeliveryExtensionModel.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>

class ECSettlementDeliveryExtensionViewModel;
class WBPhotoPickerVC;

class ECSettlementDeliveryExtensionVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeliveryExtensionVC(QWidget *parent = nullptr);
    ~ECSettlementDeliveryExtensionVC() override;

    ECSettlementBaseSubViewModel *viewModel() override;
    ECSettlementDeliveryExtensionViewModel *deliveryViewModel();

    // The position last handed back; empty until one was.
    QString latitude;
    QString longitude;
    WBPhotoPickerVC *pickerVC();

    // The cells' messages: {"model"} with "text" or "isTap".
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    // ---- Answers of the address sheet (a chosen, edited or new address) and of the address
    // form (a saved address). The record may be the page's own record or its key/value form;
    // the module reads only the address id ("ID", "id" or "addressId").
    Q_INVOKABLE void didSelectCellInfo(const QVariant &model);
    Q_INVOKABLE void editDataInfo(const QVariant &model);
    Q_INVOKABLE void addNewAddress();
    Q_INVOKABLE void getAddressInfo(const QVariant &model);
    // The same answers as the sheet and the form send them, with their own records.
    Q_INVOKABLE void didSelectCellInfo(const ECSelectExpressModel &model);
    Q_INVOKABLE void editDataInfo(const ECSelectExpressModel &model);
    Q_INVOKABLE void getAddressInfo(const ECExpressInfoModel &model);

    // ---- Row actions.
    void handleClickSelectAddress();
    void handleClickAddAddress();
    void handleClickDeliveryTimeActionWithIndexPath(const QNIndexPath &indexPath);
    void handleClickPickupPointCellAction();
    void handleSelectAreaZoneWithModel(const ECSettlementDeliveryExtensionModel &row);
    void handleClickCustomFieldActionWithModel(const ECSettlementDeliveryExtensionModel &row, const QVariantMap &params);
    void uploadImage(const QImage &image, const ECOBCustomFieldDeliveryModel &field);

    // A field read from a record handed over by another page: a gadget's property or a map's key.
    static QVariant recordValue(const QVariant &record, const char *key);

private:
    void openAddressForm(int type, const QVariant &expressModel);
    void openCustomerPicker();
    void openMoreLevelCustomField(const ECOBCustomFieldDeliveryModel &field);
    void openTimerForField(const ECOBCustomFieldDeliveryModel &field);
    void openImageSheet(const ECOBCustomFieldDeliveryModel &field);
    void reloadRow(const std::shared_ptr<ECSettlementDeliveryExtensionModel> &row);

    std::unique_ptr<WBPhotoPickerVC> m_pickerVC;
};
