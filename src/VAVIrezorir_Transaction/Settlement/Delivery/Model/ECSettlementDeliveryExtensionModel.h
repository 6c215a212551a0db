#pragma once
// One row of the settlement's delivery module: the receiver address (or the invitation to add
// one), the unservable-address warning, the delivery time, the self-pickup point, phone and
// name, or one custom order field (cellType). Rebuilt from every answer; the cells send a copy
// of it upward (a custom-field row's field stays shared), and the module finds its own row again by identity (kind, and the field's
// position for custom fields). Value; main thread.

#include "ECOBCustomFieldMapModel.h"
#include "ECOBDeliveryTypeListModel.h"
#include "ECSettlementBaseSubModel.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

struct ECSettlementDeliveryExtensionModel : ECSettlementBaseSubModel
{
    Q_GADGET
    Q_PROPERTY(qint64 cellType MEMBER cellType)
    Q_PROPERTY(QString fullAddress MEMBER fullAddress)
    Q_PROPERTY(bool hasRedDot MEMBER hasRedDot)
    Q_PROPERTY(QString areaZone MEMBER areaZone)
    Q_PROPERTY(QString selectedDate MEMBER selectedDate)
    Q_PROPERTY(QString selectedTime MEMBER selectedTime)
    Q_PROPERTY(bool isRequire MEMBER isRequire)

public:
    enum CellType : qint64 {
        AddressCell = 0,
        AddAddressCell = 1,
        DistributionTimeCell = 2,
        PickupPhoneCell = 3,
        PickupNameCell = 4,
        CustomFieldCell = 5,
        InvalidAddressCell = 6,
        PickupPointCell = 7,
        // The same kinds under the names the custom field cell uses.
        DeliveryTimeCell = DistributionTimeCell,
        PickUpMobileCell = PickupPhoneCell,
        PickUpNameCell = PickupNameCell,
    };

    qint64 cellType = AddressCell;
    QString fullAddress;
    // The self-pickup field must be filled (red dot).
    bool hasRedDot = false;
    // Dial zone as shown ("+86").
    QString areaZone;
    // The field this row shows (kind 5), shared with the cell so what the cell measures stays on
    // the field the module hands back with the user's edit.
    std::shared_ptr<ECOBCustomFieldDeliveryModel> customField;
    // A two-column delivery time: its first and second value.
    QString selectedDate;
    QString selectedTime;
    // A delivery time must be chosen.
    bool isRequire = false;
    // The selected delivery type, for the delivery-time row.
    ECOBDeliveryTypeListModel deliveryTypeModel;

    // The row a cell message carries under "model"; none for anything else.
    static std::optional<ECSettlementDeliveryExtensionModel> fromVariant(const QVariant &value);

    bool operator==(const ECSettlementDeliveryExtensionModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementDeliveryExtensionModel)

inline std::optional<ECSettlementDeliveryExtensionModel> ECSettlementDeliveryExtensionModel::fromVariant(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<ECSettlementDeliveryExtensionModel>())
        return std::nullopt;
    return value.value<ECSettlementDeliveryExtensionModel>();
}
