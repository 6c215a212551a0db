/*
 * Turns the payment part of a consume settlement answer into one or two table rows, with amounts
 * formatted for the session's currency.
 */
#include "ECSettlementConsumeAmountViewModel.h"

#include "ECConsumeSettlementResponseModel.h"

ECSettlementConsumeAmountViewModel::ECSettlementConsumeAmountViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

void ECSettlementConsumeAmountViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    const auto addRow = [this](const QString &title, const ECDecimal &amount) {
        ECSettlementBaseSubModel row;
        row.title = title;
        row.content = appendCurrencyUnitWithNumber(amount, cartSession.get());
        row.cellClassName = QStringLiteral("ECSettlementConsumeAmountCell");
        row.cellHeight = kRowHeight;
        appendRow(row);
    };
    addRow(QStringLiteral("消费金额"), model->paymentInfo.costAmount);
    // The server's flag decides, not the amount: with 100 charged and 20 excluded there are two
    // rows, but with the flag off only the 100 appears.
    if (model->paymentInfo.partNotParticipatePromotion)
        addRow(QStringLiteral("不参与优惠金额"), model->paymentInfo.partNotParticipateAmount);
}

#include "moc_ECSettlementConsumeAmountViewModel.cpp"
