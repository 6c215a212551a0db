#pragma once
// The tool list "工具列表": one row per entry of SESwitchEntranceManager::analysisDatas(),
// computed when the page first needs them; a tap acts on the entry's kind. Presented (no page
// under it in its stack) it has "取消". The page performance entry leaves the list and shows the
// panel with the measurements of the page the list was opened over. GUI thread; owned by its navigation stack.

#include "QNBaseTableViewController.h"
#include "SESettingLogModel.h"

#include <optional>

class PZSwitchEntranceSettingsController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZSwitchEntranceSettingsController(QWidget *parent = nullptr);

    const QList<SESettingLogModel> &datas();
    void cancelEvent();

    // Entry kinds that open a developer page, and its class name (empty for the actions).
    static QString pageNameOf(qint64 kind);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Leaves the list and shows the page performance panel filled for the page under it.
    void showPagePerformance();

    std::optional<QList<SESettingLogModel>> m_datas;
};
