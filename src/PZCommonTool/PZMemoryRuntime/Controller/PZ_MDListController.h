#pragma once
// "内存检测列表": the leak store's rows, the newest class first — how its first page was made,
// its title and how many of its pages are alive. A long press on a row copies the class name.
// Read once when the page loads. Never counted itself. GUI thread.

#include "PZ_MD_SQLTool.h"
#include "QNBaseTableViewController.h"

#include <QList>

class QNAlertController;

class PZ_MDListController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZ_MDListController(QWidget *parent = nullptr);
    const QList<PZ_MemoryDetectionModel> &dataList() const { return m_dataList; }
    void loadData();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // The copy's confirmation: an alert without a title, closed again a second later.
    void presentCopiedAlert();
    static void dismissAlertController(QNAlertController *alert);

    QList<PZ_MemoryDetectionModel> m_dataList;
};
