#pragma once
// One information tab of "包裹管理": the package's goods strip, its rows with the order's receiver
// rows under them (the waybill-number row with its copy button), the package's logistics trace in
// the table's footer when it has a company and a waybill number, and a bottom bar with its
// operations when the tab keeps any (edit logistics 5, cancel logistics 21). A tap on a bar
// button runs the operation that button stands for; an operation the tab does not handle answers
// "暂不支持此功能".
//
// Made and owned by ECPackageManagePageController, which sets packageManagePage, packInfo and
// beatchModelsDetail before showing it (again on a load that keeps it, while it was never shown)
// and rebuilds it on every load once shown. Holds the tabbed page weakly; owns its view models and
// the embedded trace. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderLogisticsflowController.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"

#include <QHash>
#include <QPointer>

#include <memory>

class ECCancleLogisticsViewModel;
class ECPackageManagePageController;
class ECSinglePackageInfoViewModel;
class QNNormalMinCell;

class ECSinglePackageInfoController : public QNBaseGeneralTableController
{
    Q_OBJECT

public:
    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECSinglePackageInfoController(QWidget *parent = nullptr);
    ~ECSinglePackageInfoController() override;

    QPointer<ECPackageManagePageController> packageManagePage;
    ECOrderBeatchLogisticsOrderModel packInfo;
    ECOrderBeatchSendModel beatchModelsDetail;

    ECSinglePackageInfoViewModel *singlePackageInfoViewModel();
    ECCancleLogisticsViewModel *cancleLogisticsViewModel();
    ECOrderLogisticsflowController *logisticsflow() const { return m_logisticsflow; }
    QWidget *tableFooterView() const { return m_tableFooterView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }

    void addBottomView();
    void addGeneralButtons(double noticeHeight);
    // Runs the operation of the button at `position` of the view model's button models.
    void bottomBtnAction(qsizetype position);
    void cancleLogistics();
    void addLogisticsFooterView();
    void upTableViewFooterView();
    void tableHeaderBeginRefreshing() override {}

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
    void copyWaybillNumber();
    double minRowHeight(const QNCommonCellModelPtr &row, int index, int count);

    std::unique_ptr<ECSinglePackageInfoViewModel> m_singlePackageInfoViewModel;
    std::unique_ptr<ECCancleLogisticsViewModel> m_cancleLogisticsViewModel;
    QPointer<ECOrderLogisticsflowController> m_logisticsflow;
    QPointer<QWidget> m_tableFooterView;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    int m_bottomBarHeight = 0;
    // Measured row heights by row and width: a row is measured once however often it is drawn.
    QHash<const QNCommonCellModel *, QPair<int, double>> m_rowHeights;
    std::unique_ptr<QNNormalMinCell> m_measureCell;
};
