#pragma once
// One row of the delivery module: receiver address, add-address, delivery time, picker's phone
// and name, custom field, unservable warning, pickup point (cellType). A custom-field row holds
// the answer's field object itself (shared), so what the cell measures and the module writes
// stays on the field the page puts back. Rebuilt from every answer; value; main thread.

#include "ECOBCustomFieldMapModel.h"
#include "ECOBDeliveryTypeListModel.h"
#include "ECSettlementBaseSubModel.h"

#include <QString>

#include <memory>

struct ECSettlementDeliveryExtensionModel : ECSettlementBaseSubModel
{
    Q_GADGET
public:
    enum CellType : qint64 {
        AddressCell = 0,
        AddAddressCell = 1,
        DeliveryTimeCell = 2,
        PickUpMobileCell = 3,
        PickUpNameCell = 4,
        CustomFieldCell = 5,
        InvalidAddressCell = 6,
        PickupPointCell = 7,
    };

    qint64 cellType = AddressCell;
    QString fullAddress;
    bool hasRedDot = false;
    QString areaZone;
    std::shared_ptr<ECOBCustomFieldDeliveryModel> customField;
    QString selectedDate;
    QString selectedTime;
    bool isRequire = false;
    ECOBDeliveryTypeListModel deliveryTypeModel;

    bool operator==(const ECSettlementDeliveryExtensionModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementDeliveryExtensionModel)
