#pragma once
// The discount summary of a settlement answer: the total of all discounts and one line per kind
// the server applied, in a fixed order, open when built. Whether a kind shows is decided on the
// exact amounts, never on a float reading. Owned by its module; main thread.

#include "ECSettlementBaseSubViewModel.h"
#include "QNCommonCellModel.h"

class ECDecimal;

class ECSettlementTotalDiscountViewModel : public ECSettlementBaseSubViewModel
{
    Q_OBJECT
public:
    static constexpr double kOpenBaseHeight = 50;
    static constexpr double kDetailRowHeight = 20;
    static constexpr double kFoldedHeight = 48;

    Q_INVOKABLE explicit ECSettlementTotalDiscountViewModel(QObject *parent = nullptr);

    bool isShowMemberShipDetailBtn = false;

    // The head row, or null before the first configuration.
    QNCommonCellModelPtr headRow() const;
    double viewHeight() const override;

    // Sign, currency sign, two-decimal magnitude: "-" for a discount, "+" for a negative
    // amount, none when the magnitude shows as zero; an absent amount is 0. The sign is that of
    // the billing `session` (none: the app's).
    static QString appendCurrencyUnitWithDiscountInfoNumber(const ECDecimal &number,
                                                            const ECCartSession *session = nullptr);

protected:
    void configureOpenBillSettlementData(ECOBSettlementTotalModel *model) override;
    void configureConsumeSettlementData(ECConsumeSettlementResponseModel *model) override;

private:
    void setHead(const QString &total, const QList<QNCommonCellModelPtr> &details);
};
