#pragma once
// The deduction block of the settlement pages: member discount, coupons and codes, points,
// balance, freight, whole-order discount, exchange and stored-value cards, and a read-only
// external discount. Opens the pickers, and reports every choice to its page as an edit; the
// page re-prices and hands the new answer back. Pickers and cells answer through
// operationCallback(). Created by class name by its page; GUI thread.

#include "ECSettlementBaseSubViewController.h"

#include <QVariantMap>

class ECSettlementDeductionInfoViewModel;
struct ECSettlementDeductionInfoModel;

class ECSettlementDeductionInfoVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeductionInfoVC(QWidget *parent = nullptr);
    ~ECSettlementDeductionInfoVC() override;

    ECSettlementBaseSubViewModel *viewModel() override;
    ECSettlementDeductionInfoViewModel *deductionViewModel();

    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

public:
    // The sheet items' actions, as the coupon sheet runs them.
    void handleCouponSheetChoice(const ECSettlementDeductionInfoModel &row, const QString &title);

private:
    void openCouponSheet(const ECSettlementDeductionInfoModel &row);
    void openWholeOrderDiscount(const ECSettlementDeductionInfoModel &row);
    void openGiftCards(const ECSettlementDeductionInfoModel &row);
    void openStoreCards(const ECSettlementDeductionInfoModel &row);
};
