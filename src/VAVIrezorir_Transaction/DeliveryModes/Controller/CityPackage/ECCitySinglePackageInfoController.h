#pragma once
// One tab of the city package pages: the package's goods strip, its rows (receiver, delivery
// time, the package's own rows and, once the trace has loaded, the rider's name and phone), the
// embedded delivery trace in the table's footer and a bottom bar with the package's operations:
// confirm delivery (11), rider cancel (27) and the tip (28, the tip sheet). Confirm and cancel ask
// first and, once done, make the package pages hand the order back and leave; a tip keeps them.
// An operation the page does not handle toasts "暂不支持此功能".
//
// Made by ECCityPackageManagePageController, which sets packageManagePage, receiveKeyValue,
// packInfo and beatchModelsDetail before the tab is shown. Owns its view models, the trace and
// the tip sheet. GUI thread.

#include "ECCitySinglePackageTipsViewController.h"
#include "ECOrderBeatchLogisticsOrderModel.h"
#include "ECOrderBeatchSendModel.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderOpListModel.h"
#include "QNBaseGeneralTableController.h"
#include "QNCommonCellModel.h"
#include "QNGeneralButtonsModel.h"
#include "QNGeneralButtonsView.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <memory>

class ECCityPackageManagePageController;
class ECOrderDetailViewModel;
class ECSinglePackageInfoViewModel;
class QNNormalMinCell;

class ECCitySinglePackageInfoController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The table is always grouped.
    Q_INVOKABLE explicit ECCitySinglePackageInfoController(QWidget *parent = nullptr);
    ~ECCitySinglePackageInfoController() override;

    QPointer<ECCityPackageManagePageController> packageManagePage;
    ECOrderBeatchLogisticsOrderModel packInfo;
    ECOrderBeatchSendModel beatchModelsDetail;
    QList<QNCommonCellModelPtr> receiveKeyValue;

    ECSinglePackageInfoViewModel *singlePackageInfoViewModel();
    ECOrderDetailViewModel *viewModelDetail();
    ECOrderLogisticsflowController *logisticsflow() const { return m_logisticsflow; }
    QWidget *tableFooterView() const { return m_tableFooterView; }
    QWidget *bottomBGView() const { return m_bottomBGView; }
    QNGeneralButtonsView *buttonsView() const { return m_buttonsView; }
    ECOrderDetailNoticeView *noticeView() const { return m_noticeView; }
    ECCitySinglePackageTipsViewController *tipViewController() const { return m_tipViewController; }

    void addBottomView();
    void addGeneralButtons(double top);
    void bottomBtnAction(const ECOrderOpListModel &operation);
    void cityGoodsConfirmReceived();
    void cityGoodsCancel(const ECOrderOpListModel &operation);
    void cityGoodsAddTips(const ECOrderOpListModel &operation);
    void addLogisticsFooterView();
    void addLogisticsValue();
    void upTableViewFooterView();
    // Nothing for an empty value; else a row of `type` ("show" when empty).
    static QNCommonCellModelPtr key(const QString &key, const QString &value, const QString &type, bool showUnderLine);
    void tableHeaderBeginRefreshing() override {}

    int numberOfSectionsInTableView(QNTableView *) override { return 1; }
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
    int barHeight() const;
    void ask(const QString &title, const QString &message, std::function<void()> confirmed);
    // A rider operation's answer is in: the tab takes the next one; a success hands the order back.
    void operationSucceeded(const QString &message);
    void operationFailed();

    std::unique_ptr<ECSinglePackageInfoViewModel> m_singlePackageInfoViewModel;
    std::unique_ptr<ECOrderDetailViewModel> m_viewModelDetail;
    QPointer<ECOrderLogisticsflowController> m_logisticsflow;
    QPointer<QWidget> m_tableFooterView;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QNGeneralButtonsView> m_buttonsView;
    QPointer<ECOrderDetailNoticeView> m_noticeView;
    // Owned by this tab; while on screen it is also a child of the navigation view, which may
    // go first, hence the guard.
    QPointer<ECCitySinglePackageTipsViewController> m_tipViewController;
    QPointer<QNNormalMinCell> m_measureCell;
    QHash<const QNCommonCellModel *, double> m_rowHeights;
    int m_noticeHeight = 0;
    bool m_operating = false;
};
