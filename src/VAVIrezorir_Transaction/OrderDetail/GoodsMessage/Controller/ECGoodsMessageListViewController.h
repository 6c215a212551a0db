#pragma once
// The goods-message list inside the sheet: one section per message, its name as a bold caption
// with a line under it, its text as the one row. Shows only. GUI thread; a child of its sheet.

#include "ECGoodsMessageModel.h"
#include "QNBaseTableViewController.h"

#include <QList>

class ECGoodsMessageListViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    static constexpr double kHeaderHeight = 50;

    explicit ECGoodsMessageListViewController(QWidget *parent = nullptr);

    const QList<ECGoodsMessageModel> &listAry() const { return m_listAry; }
    void setListAry(const QList<ECGoodsMessageModel> &list);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.0001; }

protected:
    void viewDidLoad() override;

private:
    QList<ECGoodsMessageModel> m_listAry;
};
