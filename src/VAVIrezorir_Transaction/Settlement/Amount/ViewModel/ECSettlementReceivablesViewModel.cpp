/*
 * Turns a settlement answer into the rows of the amount-to-collect module. Each configure override
 * receives one kind of order and appends rows through the base class, in the order they appear on
 * screen. A row names its cell class as a string and carries its own height, and viewHeight() adds
 * the bottom strip to what the base class reports.
 */
#include "ECSettlementReceivablesViewModel.h"

#include "ECOBSettlementTotalModel.h"
#include "ECSettlementMetrics.h"
#include "PZIphoneAdaptation.h"

#include "ECConsumeSettlementResponseModel.h"

ECSettlementReceivablesViewModel::ECSettlementReceivablesViewModel(QObject *parent)
    : ECSettlementBaseSubViewModel(parent)
{
}

bool ECSettlementReceivablesViewModel::hasBottomSafeArea()
{
    return PZIphoneAdaptation::isIPhoneX();
}

void ECSettlementReceivablesViewModel::addStartPriceCEllModelWithContent(const QVariantMap &group)
{
    ECSettlementBaseSubModel row;
    row.cellClassName = QStringLiteral("ECSettlementReceivableStartPriceCell");
    row.cellHeight = ECSettlementMetrics::kStartPriceRowHeight;
    // A group without "desc" still gets its row, with the content left as it was; only a null
    // value drops the row.
    const auto desc = group.constFind(QStringLiteral("desc"));
    if (desc != group.constEnd()) {
        // JSON null: the order is not below the start price.
        if (desc->isNull() || desc->metaType().id() == QMetaType::Nullptr)
            return;
        row.content = desc->toString();
    }
    appendRow(row);
}

void ECSettlementReceivablesViewModel::addReceivableCellModel(const ECDecimal &amount)
{
    ECSettlementBaseSubModel row;
    row.title = QStringLiteral("实收: ");
    row.content = appendCurrencyUnitWithNumber(amount, cartSession.get());
    row.cellClassName = QStringLiteral("ECSettlementReceivablesCell");
    row.cellHeight = ECSettlementMetrics::kReceivablesRowHeight;
    appendRow(row);
}

void ECSettlementReceivablesViewModel::configureOpenBillSettlementData(ECOBSettlementTotalModel *model)
{
    // Only the first group is shown, and it goes in before the amount so that the notice stands
    // above it.
    if (!model->commodityGroups.isEmpty())
        addStartPriceCEllModelWithContent(model->commodityGroups.first().toMap());
    addReceivableCellModel(model->orderAmount);
}

void ECSettlementReceivablesViewModel::configureConsumeSettlementData(ECConsumeSettlementResponseModel *model)
{
    addReceivableCellModel(model->orderAmount);
}

double ECSettlementReceivablesViewModel::viewHeight() const
{
    // The strip is no row, so the base class height does not include it.
    return ECSettlementBaseSubViewModel::viewHeight()
           + (hasBottomSafeArea() ? ECSettlementMetrics::kSafeAreaFooterHeight : 0.0);
}

#include "moc_ECSettlementReceivablesViewModel.cpp"
