#pragma once
// One recorded host's days, newest first; the bar's edit item reveals each row's "删除", which
// removes that day's folder. A row opens the day's requests. GUI thread.

#include "QNBaseTableViewController.h"

#include <QStringList>

class PZAppLogDateController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    struct Args
    {
        QString domain;
    };
    Q_INVOKABLE explicit PZAppLogDateController(QWidget *parent = nullptr);
    static PZAppLogDateController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args) { m_domain = args.domain; }

    QString domain() const { return m_domain; }
    const QStringList &dataList() const { return m_dataList; }
    bool isEditing() const { return m_editing; }
    // Newest first: a name read as the number its digits make once every "-" is gone.
    static QStringList sortedDays(const QStringList &names);

    void refreshData(bool refresh);
    void tableViewEditAction();
    void deleteRow(const QNIndexPath &indexPath);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    void setUpRightBarButtonItems();

    QString m_domain;
    QStringList m_dataList;
    bool m_editing = false;
};
