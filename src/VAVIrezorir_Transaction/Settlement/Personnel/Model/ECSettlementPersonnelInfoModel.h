#pragma once
// One row of the settlement's personnel module: guide, customer, ID card or delivery type,
// with what a tap on it opens (cellType) and what it shows. Rebuilt from every settlement
// answer; value; main thread.

#include "ECSettlementBaseSubModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"

#include <QStringList>

#include <optional>

struct ECSettlementPersonnelInfoModel : ECSettlementBaseSubModel
{
    Q_GADGET
public:
    enum CellType {
        GuideCell = 0,
        CustomerCell = 1,
        DeliveryTypeCell = 2,
        NoActionCell = 3, // the ID-card rows and a virtual-goods bill's delivery type
    };

    qint64 cellType = NoActionCell;
    // The guide the row shows; none when the answer names none.
    std::optional<ECSettlementGuideInfoModel> guideInfo;
    // The customer chosen on the settlement.
    std::optional<ECSettlementSelectCustomerModel> customerInfo;
    // The scene handed to the customer picker: -1 consume, 0 counter billing.
    qint64 sourceType = 0;
    // The offered delivery types' names, in the answer's order.
    QStringList deliveryNameList;
    QString IDName;
    // Already masked; the row never holds the number itself.
    QString IDNumber;
    // A buyer is bound to the order: the card row offers switching rather than adding.
    bool hasCustomer = false;
    QString idCardID;

    bool operator==(const ECSettlementPersonnelInfoModel &) const = default;
};

Q_DECLARE_METATYPE(ECSettlementPersonnelInfoModel)
