#pragma once
// The amount-to-collect module: the bottom bar of both settlement pages. Its collect button
// reports an edit with neither type nor value, so the page sees only this module's class
// name and starts its checks and the collection. GUI thread; a child of its page.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementReceivablesViewModel.h"

#include <QVariantMap>

class ECSettlementReceivablesVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementReceivablesVC(QWidget *parent = nullptr);

    ECSettlementReceivablesViewModel *viewModel() override;

    // The collect button's tap, passed up from the row.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void configureTableView() override;
};
