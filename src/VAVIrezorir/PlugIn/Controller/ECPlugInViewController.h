#pragma once
// The e-commerce module's page in plug-in mode ("微商城"): a counter section with the orders
// waiting to ship and the after-sale cases waiting to be handled (for a user holding both rights;
// counted again on every appearance) and the workbench entries the user's rights allow. Starting
// it turns plug-in mode on; until the plug-in store is known it is asked for and taps are
// refused. Reached by name from the merchant workbench's entry table. GUI thread; owned by its stack.

#include "QNBaseTableViewController.h"

#include <memory>

class ECPlugInViewModel;

class ECPlugInViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    static constexpr const char *kTitle = "微商城";
    Q_INVOKABLE explicit ECPlugInViewController(QWidget *parent = nullptr);
    ~ECPlugInViewController() override;

    ECPlugInViewModel *viewModel();
    void reloadTableView();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    void defaultSettings();

    std::unique_ptr<ECPlugInViewModel> m_viewModel;
};
