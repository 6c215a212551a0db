#pragma once
// The settlement answer of a counter order, as far as buying at once needs it: whether the order
// may be committed (and why not), the customer it is billed to and the answer's ticket. The
// settlement page builds itself from the whole answer, kept in `rawData`. Value; main thread.

#include "ECSettlementSelectCustomerModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

#include <optional>

struct ECOBCommitOrderSwitchesModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool enableCommit MEMBER enableCommit)
    Q_PROPERTY(QString unableCommitReason MEMBER unableCommitReason)
    Q_PROPERTY(QJsonArray unableFactorList MEMBER unableFactorList)

public:
    // An answer without switches may be committed.
    bool enableCommit = true;
    QString unableCommitReason;
    QJsonArray unableFactorList;

    bool operator==(const ECOBCommitOrderSwitchesModel &) const = default;
};

struct ECOBSettlementTotalModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(ECOBCommitOrderSwitchesModel commitOrderSwitches MEMBER commitOrderSwitches)
    Q_PROPERTY(QString confirmOrderKey MEMBER confirmOrderKey)
    Q_PROPERTY(QString tradeTrackId MEMBER tradeTrackId)
    Q_PROPERTY(QJsonArray commodity MEMBER commodity)

public:
    ECOBCommitOrderSwitchesModel commitOrderSwitches;
    QString confirmOrderKey;
    QString tradeTrackId;
    QJsonArray commodity; // the goods lines as the server priced them
    // Set on the device.
    std::optional<ECSettlementSelectCustomerModel> customerInfo;
    QString globalTicket;
    QJsonObject rawData;
    QVariantList sendGiftGoodsList;
    QVariantList selectedVirtualGooods;

    bool operator==(const ECOBSettlementTotalModel &) const = default;
};

Q_DECLARE_METATYPE(ECOBCommitOrderSwitchesModel)
Q_DECLARE_METATYPE(ECOBSettlementTotalModel)
