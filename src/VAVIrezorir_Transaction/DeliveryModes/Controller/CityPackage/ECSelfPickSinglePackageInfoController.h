#pragma once
// One tab of the self-pickup package pages: the package's goods strip with the count, its rows
// (a "tel" row dials its number) and a bottom bar with the package's operations; verifying
// (operation 15) asks first, then verifies the package's pickup order and makes the package
// pages reload and hand the order back. An operation the page does not handle toasts
// "暂不支持此功能".
//
// Made by ECSelfPickPackageManagePageController, which sets packageManagePage, packInfo and
// packKeyValue before the tab is shown. Owns its view models. GUI thread.

#include "ECOrderBeatchLogisticsOrderModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsView.h"

#include <QList>
#include <QPointer>

#include <memory>

class ECOrderCommomOpViewModel;
class ECSelfPickPackageManagePageController;
class ECSinglePackageInfoViewModel;

class ECSelfPickSinglePackageInfoController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The table is always grouped.
    Q_INVOKABLE explicit ECSelfPickSinglePackageInfoController(QWidget *parent = nullptr);
    ~ECSelfPickSinglePackageInfoController() override;

    QPointer<ECSelfPickPackageManagePageController> packageManagePage;
    ECOrderBeatchLogisticsOrderModel packInfo;
    QList<QNCommonCellModelPtr> packKeyValue;

    ECSinglePackageInfoViewModel *singlePackageInfoViewModel();
    ECOrderCommomOpViewModel *commonOpViewModel();
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }

    void addBottomView();
    void addGeneralButtons(double top);
    // The operation at `index` of the package's operation list.
    void bottomBtnAction(qsizetype index);
    void showVericationRequestModel();
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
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
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBottomBar();

    std::unique_ptr<ECSinglePackageInfoViewModel> m_singlePackageInfoViewModel;
    std::unique_ptr<ECOrderCommomOpViewModel> m_commonOpViewModel;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    bool m_verifying = false;
};
