#pragma once
// "网络日志列表": the network log newest first, ten a page, pulled to refresh and loaded further
// at the bottom; a bar button shows all requests or the failed ones, another clears the log; a
// row opens "接口详情". A result is applied 0.7 s after the store answers, and not at all once
// the page is gone. Opened by name from the test tools' list. GUI thread.

#include "PZNetworkLogManager.h"
#include "QNBaseTableViewController.h"

#include <QList>

class PZNetworkLogTableViewCell;
class QNButton;

class PZNetworkLogListViewController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZNetworkLogListViewController(QWidget *parent = nullptr);

    uint filterType() const { return m_filterType; }
    const QList<PZNetworkLogModel> &dataList() const { return m_dataList; }
    QNButton *clearButton() const { return m_clearButton; }
    QNButton *filterButton() const { return m_filterButton; }
    // The picture the filter button shows now.
    QString filterImageName() const;

    void refreshData(bool refresh);
    void queryDataFinished(bool refresh, const std::optional<QList<PZNetworkLogModel>> &list, bool haveMore);
    void clearClick();
    void showClearAlert();
    void filterSwitch();

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setUpRightBarButtonItems();
    void refreshFilterItem();
    PZNetworkLogTableViewCell *sizingCell();

    uint m_filterType = PZNetworkLogManager::All;
    QList<PZNetworkLogModel> m_dataList;
    PZNetworkLogTableViewCell *m_cell = nullptr;
    QNButton *m_clearButton = nullptr;
    QNButton *m_filterButton = nullptr;
};
