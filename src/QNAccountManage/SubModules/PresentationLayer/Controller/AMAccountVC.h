#pragma once
// The my page of the main tab bar: the store card (to the store selection), the signed-in
// account and the business settings the user may reach, "关于" and "清空缓存", and "退出登录".
// The rows are built again each time the page comes on screen. GUI thread; owned by its tab.

#include "QNBaseTableViewController.h"

#include <memory>

class AMAccountHeaderView;
class AMAccountTVCCell;
class AMAccountViewModel;
class PZButton;

class AMAccountVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMAccountVC(QWidget *parent = nullptr);
    ~AMAccountVC() override;

    AMAccountViewModel *viewModel();
    AMAccountHeaderView *headerView() const { return m_header; }
    PZButton *logoutButton() const { return m_logoutButton; }
    AMAccountTVCCell *cellAt(int section, int row) const;

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

    void tableHeaderViewAction();
    void logoutBtnAction();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void initUI();

    std::unique_ptr<AMAccountViewModel> m_viewModel;
    AMAccountHeaderView *m_header = nullptr;
    PZButton *m_logoutButton = nullptr;
};
