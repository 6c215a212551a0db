#pragma once
// "子环境设置": the enabled headers ("已配置的子环境") and the configured ones ("可配置的子环境"),
// each with delete, edit and enable or disable; "+" adds one in the editor card. Every load
// rereads both stored lists (PZSubEnvChangeLists), queued after the current event, under the
// pull-to-refresh header. GUI thread; owned by its navigation stack.

#include "PZSubEnvChangeLists.h"
#include "QNBaseTableViewController.h"

#include <optional>

class PZSubEnvChangeCell;
class QNBarButtonItem;

class PZSubEnvChangeController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZSubEnvChangeController(QWidget *parent = nullptr);

    void refreshData(bool isHeader);
    void addSubEnvAction();
    void clickButtonAction(uint code, const PZSubEnvChangeModelPtr &model, const QNIndexPath &indexPath);

    // None until the first load has finished.
    const std::optional<PZSubEnvChangeLists::Lists> &dataList() const { return m_dataList; }
    QNBarButtonItem *addBarButton();

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    void beginRefreshing();

    std::optional<PZSubEnvChangeLists::Lists> m_dataList;
    QNBarButtonItem *m_addBarButton = nullptr;
    PZSubEnvChangeCell *m_measureCell = nullptr;
    bool m_loadQueued = false;
};

// A second page of the same title whose table never has rows; nothing opens it.
class PZSwitchSubHeadersController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZSwitchSubHeadersController(QWidget *parent = nullptr);
    int numberOfSectionsInTableView(QNTableView *) override { return 0; }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 0; }

protected:
    void viewDidLoad() override;
};
