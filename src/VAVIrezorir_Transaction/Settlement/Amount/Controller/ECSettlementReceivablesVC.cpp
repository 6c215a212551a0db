/*
 * Sets up the bottom bar's table with a footer for the safe area, and turns the row's tap into an
 * edit report to the page.
 */
#include "ECSettlementReceivablesVC.h"

#include "ECSettlementMetrics.h"
#include "ECSettlementStyle.h"

ECSettlementReceivablesVC::ECSettlementReceivablesVC(QWidget *parent)
    : ECSettlementBaseSubViewController(parent)
{
}

ECSettlementReceivablesViewModel *ECSettlementReceivablesVC::viewModel()
{
    return ensureViewModel<ECSettlementReceivablesViewModel>();
}

void ECSettlementReceivablesVC::configureTableView()
{
    // The base set-up runs first, so that the footer set below has the last word.
    ECSettlementBaseSubViewController::configureTableView();
    QNTableView *table = tableView();
    // A white strip keeps the rows clear of the bottom safe area.
    auto *footer = new QWidget;
    ECSettlementStyle::setBackground(footer, ECSettlementStyle::hex(ECSettlementStyle::kWhite));
    table->setTableFooterView(footer);
    // Without a bottom safe area the height is 0 and the strip takes no room.
    table->setTableFooterViewHeight(ECSettlementReceivablesViewModel::hasBottomSafeArea()
                                        ? ECSettlementMetrics::kSafeAreaFooterHeight
                                        : 0.0);
}

void ECSettlementReceivablesVC::operationCallback(const QVariantMap &params)
{
    Q_UNUSED(params);
    handleBackActionWithType(QString(), QVariant());
}

#include "moc_ECSettlementReceivablesVC.cpp"
