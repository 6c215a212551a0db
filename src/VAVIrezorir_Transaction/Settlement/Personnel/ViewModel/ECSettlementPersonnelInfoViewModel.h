#pragma once
// The personnel module's rows: guide, customer, for cross-border goods the buyer's ID card,
// and on counter billing the delivery type, built afresh from each settlement answer. Sends
// nothing itself; its module reports the choices upward. Owned by its module; main thread.

#include "ECOBDeliveryTypeListModel.h"
#include "ECOpenBillSettlementIdentityCardInfoModel.h"
#include "ECSettlementBaseSubViewModel.h"
#include "ECSettlementBuyerInfoModel.h"
#include "ECSettlementGuideInfoModel.h"
#include "ECSettlementPersonnelInfoModel.h"
#include "ECSettlementSelectCustomerModel.h"

#include <QList>

#include <memory>
#include <optional>

class ECSettlementPersonnelInfoViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 50;
    static constexpr double kNoIDCardRowHeight = 35;
    static constexpr double kVirtualDeliveryRowHeight = 70;

    Q_INVOKABLE explicit ECSettlementPersonnelInfoViewModel(QObject *parent = nullptr);

    // Row builders, each appending one row.
    void addGuideCellModel(const std::optional<ECSettlementGuideInfoModel> &guide);
    void addCustomerCellModel(const ECSettlementBuyerInfoModel &buyer,
                              const std::optional<ECSettlementSelectCustomerModel> &selectedCustomer, qint64 souceType);
    void addIDCardCellModelWithIDCardInfo(const ECOpenBillSettlementIdentityCardInfoModel &card,
                                          const ECSettlementBuyerInfoModel &buyer);
    void addDeliveryTypeCellModel(const QList<ECOBDeliveryTypeListModel> &deliveryTypes);

    // What the guide row shows: the name, "/" and the job number when there is one.
    static QString guideContent(const std::optional<ECSettlementGuideInfoModel> &guide);

    std::shared_ptr<ECSettlementPersonnelInfoModel> rowAt(qsizetype row) const;

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;
};
