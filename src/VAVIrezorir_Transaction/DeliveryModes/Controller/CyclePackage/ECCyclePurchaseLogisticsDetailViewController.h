#pragma once
// One period's tab of a cycle purchase's "包裹管理": the package's goods, its delivery facts,
// the server's rows about it, its trace (when it has a waybill) in the table's footer, a notice
// when it is in trouble and a bar of the operations the tab keeps (edit logistics, city delivery
// again, confirm delivery, cancel logistics, send the waybill again, rider cancel, rider tip).
// It renders the package the tab page hands in and requests nothing to show itself; operations
// run their requests or open their pages, then reload the tab page, which hands the order on.
//
// Made by ECCyclePurchaseLogistcsViewController for each rebuild and discarded at the next; it
// owns its view models, trace and tip sheet. Completions do nothing once it is gone. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderOpListModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsModel.h"
#include "QNGeneralButtonsView.h"

#include <QPointer>

#include <memory>

class ECCancleLogisticsViewModel;
class ECCitySinglePackageTipsViewController;
class ECCyclePurchaseLogisticsDetailViewModel;
class ECCyclePurchaseLogistcsViewController;
class ECOrderDetailNoticeView;
class ECOrderDetailViewModel;
class ECSinglePackageInfoViewModel;
class QNCommonCell;

class ECCyclePurchaseLogisticsDetailViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The table is always grouped.
    explicit ECCyclePurchaseLogisticsDetailViewController(QWidget *parent = nullptr);
    ~ECCyclePurchaseLogisticsDetailViewController() override;

    // Set by the tab page before the page loads.
    QPointer<ECCyclePurchaseLogistcsViewController> pageManage;
    ECOrderBeatchLogisticsOrderModel logisticsModel;
    qint64 deliveryType = 1; // 2: a city package
    QString cycleTypeName;
    ECOrderBeatchSendModel beatchModelsDetail;

    ECCyclePurchaseLogisticsDetailViewModel *logisticsDetailViewModel();
    ECSinglePackageInfoViewModel *singlePackageInfoViewModel();
    ECCancleLogisticsViewModel *cancleLogisticsViewModel();
    ECOrderDetailViewModel *viewModelDetail();
    ECCitySinglePackageTipsViewController *tipViewController();
    ECOrderLogisticsflowController *logisticsflowController() const { return m_logisticsflowController; }
    QWidget *tableFooterView() const { return m_tableFooterView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    ECOrderDetailNoticeView *noticeView() const { return m_noticeView; }

    // Runs the kept operation at `index`.
    void bottomBtnAction(qsizetype index);
    void cancleLogistics();
    void cityGoodsConfirmReceived();
    void cityGoodsCancel(const ECOrderOpListModel &operation);
    void cityGoodsAddTips(const ECOrderOpListModel &operation);
    void cityResendOrder();

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addLogisticsFooterView();
    void upTableViewFooterView();
    void addBottomView();
    void addGeneralButtons(int noticeHeight, int noticeType);
    void layoutPage();
    void buttonTapped(const QNGeneralButtonsModel &model);

    std::unique_ptr<ECCyclePurchaseLogisticsDetailViewModel> m_logisticsDetailViewModel;
    std::unique_ptr<ECSinglePackageInfoViewModel> m_singlePackageInfoViewModel;
    std::unique_ptr<ECCancleLogisticsViewModel> m_cancleLogisticsViewModel;
    std::unique_ptr<ECOrderDetailViewModel> m_viewModelDetail;
    QPointer<ECCitySinglePackageTipsViewController> m_tipViewController;
    QPointer<ECOrderLogisticsflowController> m_logisticsflowController;
    QWidget *m_tableFooterView = nullptr;
    QWidget *m_bottomBGView = nullptr;
    int m_bottomHeight = 0;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    ECOrderDetailNoticeView *m_noticeView = nullptr;
    std::unique_ptr<QNCommonCell> m_measureCell;
};
