#pragma once
// The settlement pages' personnel module: guide, customer, the buyer's ID card for
// cross-border goods, and on counter billing the delivery type. A tap opens the guide picker,
// the customer picker (through the mediator), the ID-card pages or the delivery-type sheet;
// every choice goes up to the settlement page as an edit ("guide", "customer", "deliveryType",
// "kUpdateIDCardKey") and shows here only once the page's new answer rebuilt the rows. The
// blocks handed out hold the module weakly. Created by its page by class name; GUI thread.

#include "ECSettlementBaseSubViewController.h"
#include "ECSettlementPersonnelInfoModel.h"

#include <QVariantMap>

class ECSettlementPersonnelInfoViewModel;

class ECSettlementPersonnelInfoVC : public ECSettlementBaseSubViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementPersonnelInfoVC(QWidget *parent = nullptr);
    ~ECSettlementPersonnelInfoVC() override;

    ECSettlementBaseSubViewModel *viewModel() override;
    ECSettlementPersonnelInfoViewModel *personnelViewModel();

    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // The ID-card cells' requests ("switchIDCardType" with the row under "model", "addIDCardType").
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    void handleClickSelectGuideActionWithModel(const ECSettlementPersonnelInfoModel &model);
    void handleClickSelectCustomerActionWithModel(const ECSettlementPersonnelInfoModel &model);
    void handleClickDeliveryInfoWithModel(const ECSettlementPersonnelInfoModel &model);
};
