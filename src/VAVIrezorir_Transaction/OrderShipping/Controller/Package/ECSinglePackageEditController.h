#pragma once
// The edit tab of "包裹管理" for a package whose logistics order failed (logisticsStatus 2, 6 or
// 7): the package's goods strip, the embedded logistics form set up for an electronic waybill with
// the package's sender address, the order's rows, and a bottom bar with the re-send operation
// (22) under the package's logistics message. Re-sending asks once, sends the package's logistics
// order again as a package of a split shipment and, when the platform took it, reloads the
// tabbed page (which hands the order back to the order list and the order detail).
//
// Made and owned by ECPackageManagePageController (packageManagePage, packInfo and
// beatchModelsDetail set before it is shown, again on a load that keeps it while it was never
// shown). Holds the tabbed page weakly; owns its view models and the form. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderDetailNoticeView.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"

#include <QPointer>

#include <memory>

class ECOrderLogisticsController;
class ECPackageManagePageController;
class ECRetryExpressOrderViewModel;
class ECSinglePackageEditViewModel;

class ECSinglePackageEditController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECSinglePackageEditController(QWidget *parent = nullptr);
    ~ECSinglePackageEditController() override;

    QPointer<ECPackageManagePageController> packageManagePage;
    ECOrderBeatchLogisticsOrderModel packInfo;
    ECOrderBeatchSendModel beatchModelsDetail;

    ECSinglePackageEditViewModel *singlePackageEditViewModel();
    ECRetryExpressOrderViewModel *retryExpressOrderViewModel();
    ECOrderLogisticsController *logisticsController();
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    ECOrderDetailNoticeView *noticeView() const { return m_noticeView; }
    int bottomBarHeight() const { return m_bottomBarHeight; }

    // Fills the form with the package's sender and waybill kind; the table is not reloaded (the
    // load fills the form before it makes the table).
    void fillLogisticsInfo();
    void loadNoticeMessage();
    void addBottomView();
    void addGeneralButtons(double noticeHeight);
    // Runs the operation of the button at `position` of the view model's button models.
    void bottomBtnAction(qsizetype position);
    void retryExpressOrder();
    // The tab neither pulls to refresh nor pages: it has no refresh controls.
    void tableHeaderBeginRefreshing() override {}
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottomBar();
    void askRetry();

    std::unique_ptr<ECSinglePackageEditViewModel> m_singlePackageEditViewModel;
    std::unique_ptr<ECRetryExpressOrderViewModel> m_retryExpressOrderViewModel;
    QPointer<ECOrderLogisticsController> m_logisticsController;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    QPointer<ECOrderDetailNoticeView> m_noticeView;
    int m_bottomBarHeight = 0;
    int m_noticeHeight = 0;
};
