#pragma once
// "打印设置": the print set-up actions business modules registered, one row each; a tap runs
// the row's action. Every count and tap reads the registry afresh. GUI thread; owned by its stack.

#include "QNBaseTableViewController.h"

class AMPrintSetupVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMPrintSetupVC(QWidget *parent = nullptr);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
};
