#pragma once
// "网络日志列表" of the app log: one row per recorded host, the pinned hosts under "置顶列表"
// (most recently pinned first) and the others under "通常列表" in name order. The bar's edit
// item reveals each row's actions: "删除" removes the host's folder, "置顶"/"取消置顶" pins or
// unpins it (kept in the user defaults). A row opens the host's days. Opened by name from the
// test tools' list. GUI thread.

#include "QNBaseTableViewController.h"

#include <QStringList>

class PZAppLogDomainController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PZAppLogDomainController(QWidget *parent = nullptr);

    // [pinned, normal]; empty until the first load has finished.
    const QList<QStringList> &dataList() const { return m_dataList; }
    bool isEditing() const { return m_editing; }

    void refreshData(bool refresh);
    // The lists shown for the host names (sorted) and the stored pinned names.
    static QList<QStringList> handleDataList(const QStringList &sortedNames, const QStringList &storedPinned);
    static QStringList storedPinned();
    void tableViewEditAction();
    void deleteRow(const QNIndexPath &indexPath);
    void moveToTop(const QNIndexPath &indexPath);
    void moveToNor(const QNIndexPath &indexPath);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setUpRightBarButtonItems();
    QString hostAt(const QNIndexPath &indexPath) const;
    void reloadSoon();

    QList<QStringList> m_dataList;
    bool m_editing = false;
};
