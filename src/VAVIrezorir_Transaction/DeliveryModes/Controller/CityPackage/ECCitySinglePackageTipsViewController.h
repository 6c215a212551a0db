#pragma once
// The rider tip sheet: a dimmed overlay over the host's navigation view with a white panel at
// the bottom listing the delivery's time, company and fee range, the tip field (in yuan) and the
// buttons "取消" and "确定". "确定" checks the amount (above zero, at most two decimals), sends it
// through the host's package view model as a tip (operation 28) and, once done, refreshes the
// page that opened it: the city package pages reload their tabs (refreshDataNoPop), the
// cycle-purchase package page reloads (refreshData); both are reached by name through the
// meta-object, so the sheet needs neither header. A failed tip keeps the sheet open with the
// amount.
//
// A host makes one sheet per package page and reuses it: it sets singlePackageInfoViewModel,
// opListModel and pageManage, calls loadCityDeliveryDetail() and showOver() its navigation view,
// only while isOnScreen() is false. The host owns the sheet; the sheet never owns the host's view
// model or page. GUI thread.

#include "ECOrderOpListModel.h"
#include "QNBaseTableViewController.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <QString>

#include <memory>

class ECCityPackageTipsInputCell;
class ECLoadLogisticsViewModel;
class ECSinglePackageInfoViewModel;
class QNGeneralButtonsViewButton;
class QLabel;

class ECCitySinglePackageTipsViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECCitySinglePackageTipsViewController(QWidget *parent = nullptr);
    ~ECCitySinglePackageTipsViewController() override;

    // The page to refresh after a tip.
    QPointer<QWidget> pageManage;
    // The host's package view model: the package read, the tip sent through it.
    QPointer<ECSinglePackageInfoViewModel> singlePackageInfoViewModel;
    // The tapped operation; its type is sent as the tip's operateType.
    ECOrderOpListModel opListModel;

    QString titleStr() const { return m_titleStr; }
    // Reloads the table and places the panel again.
    void setTitleStr(const QString &title);
    double bottomHeight() const;

    ECLoadLogisticsViewModel *logisticsViewModel();
    ECCityPackageTipsInputCell *tipsInputCell();
    QWidget *bottomBGView();
    QWidget *topView();
    QNGeneralButtonsViewButton *cancelButton() const { return m_cancelButton; }
    QNGeneralButtonsViewButton *confirmButton() const { return m_confirmButton; }

    // Lays the sheet over `navigationView` (the host's navigation view), filling it.
    void showOver(QWidget *navigationView);
    bool isOnScreen() const { return parentWidget() != nullptr && isVisible(); }
    void removeFromSuperview();

    void loadCityDeliveryDetail();
    void addTips();
    void refreshSuperData();
    void updateTableView();
    double tableViewTopHeight();
    void configTableView();
    void addBottomView();
    void addGeneralButtons();
    // 0 "取消", 1 "确定".
    void bottomBtnAction(int tag);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutBottomBar();
    void placeTopView();

    QString m_titleStr;
    std::unique_ptr<ECLoadLogisticsViewModel> m_logisticsViewModel;
    QPointer<ECCityPackageTipsInputCell> m_tipsInputCell;
    QWidget *m_bottomBGView = nullptr;
    QPointer<QWidget> m_topView;
    QNGeneralButtonsViewButton *m_cancelButton = nullptr;
    QNGeneralButtonsViewButton *m_confirmButton = nullptr;
    // Counts the sheet's openings: a panel placement queued for an earlier one is dropped.
    QNLatestRequest m_placementRequests;
    bool m_sending = false;
};
