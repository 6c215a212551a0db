#pragma once
// Rows of the amount-to-collect module: the start-price notice of a counter-billing order (when
// the server sends one) and the amount to collect. The module sits at the bottom of the page
// and keeps clear of the bottom safe area. Owned by its module; main thread.

#include "ECDecimal.h"
#include "ECSettlementBaseSubViewModel.h"

#include <QVariantMap>

class ECSettlementReceivablesViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementReceivablesViewModel(QObject *parent = nullptr);

    // One start-price group: a row showing its "desc" unless that is JSON null.
    void addStartPriceCEllModelWithContent(const QVariantMap &group);
    void addReceivableCellModel(const ECDecimal &amount);

    // Rows plus the white strip over the bottom safe area, when the device has one.
    double viewHeight() const override;
    // Whether the strip is there; follows the device unless a test fixes it.
    static bool hasBottomSafeArea();

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;
};
