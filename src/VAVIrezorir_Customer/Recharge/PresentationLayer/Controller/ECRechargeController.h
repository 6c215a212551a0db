#pragma once
// "充值": the counter recharge page. Top to bottom the guide and the customer, the amounts the
// confirm order offers, a remark and the recharge activities; the bottom bar names the grants and
// carries the pay button. Every change goes to the server through ECRechargeViewModel and the
// page shows only what it accepted; "立即充值" hands the accepted order to payment collection
// (the transaction router's "WrapperOrderParamsModel"). Opened by class name with
// "viewModel.customerModel", "viewModel.guideInfo" and "viewModel.sourceType" only; membership
// opening comes back through operationCallback "updateInfoFromOpenMember". GUI thread; owned by
// its navigation stack.

#include "ECRechargeArgs.h"
#include "ECRechargePageHooks.h"
#include "ECRechargeViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>
#include <QStringList>
#include <optional>

class ECRechargeBottomView;
class ECRechargeCouponsController;
class ECNormalInputNotesCell;
class ECRechargeAmountCell;
class ECRechargeCustomAmountCell;
class QN_Title_Detail_Arrows;
class QNNavigationViewController;

class ECRechargeController : public QNBaseGeneralTableController, public ECRechargePageHooks
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    // By name: "viewModel.customerModel", "viewModel.guideInfo", "viewModel.sourceType".
    using Args = ECRechargeArgs;
    static ECRechargeController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRechargeController(QWidget *parent = nullptr);
    ~ECRechargeController() override;

    QNBaseViewModel *viewModel() override;
    ECRechargeViewModel *rechargeViewModel();
    QObject *viewModelObject() { return rechargeViewModel(); }

    ECRechargeBottomView *bottomView();
    ECRechargeCouponsController *couponsController();
    ECRechargeAmountCell *amountCell();
    ECRechargeCustomAmountCell *customAmountCell();
    ECNormalInputNotesCell *remarkCell();
    // The payment-collection module of the last pay tap.
    QObject *recivablesViewModel() const { return m_recivables; }

    // Only "updateInfoFromOpenMember" (with "customer" and "guide") is heard.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    // The back button: after the first answer it asks before leaving.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    void handleClickRechargeButtonAction();
    void popShowCoupons();

    // ECRechargePageHooks
    void showLoading() override;
    void hideLoading() override;
    void refreshUI() override;

    // The page never pages or refreshes by pulling.
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *) override { return 4; }
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECStoreContext m_store; // the store the flow runs for, handed in the Args
    void upDataBottomView();
    void placeBottomView();
    void selectGuide();
    void selectCustomer();
    QWidget *spacer(QNTableView *table);

    std::unique_ptr<ECRechargeViewModel> m_viewModel;
    QPointer<ECRechargeBottomView> m_bottomView;
    QPointer<ECRechargeCouponsController> m_couponsController;
    QPointer<ECRechargeAmountCell> m_amountCell;
    QPointer<ECRechargeCustomAmountCell> m_customAmountCell;
    QPointer<ECNormalInputNotesCell> m_remarkCell;
    QPointer<QN_Title_Detail_Arrows> m_guideRow;
    QPointer<QN_Title_Detail_Arrows> m_customerRow;
    QPointer<QObject> m_recivables;
    bool m_ready = false;
};
