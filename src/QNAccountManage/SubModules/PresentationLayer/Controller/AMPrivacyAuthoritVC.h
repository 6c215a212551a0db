#pragma once
// "隐私权限": a short list that leads to the system-permission page (row 0) and to the
// personal-information rules (row 1); rows are chosen by position, so a longer list's other
// rows do nothing. Opened by name from the my page. GUI thread; owned by its navigation stack.

#include "QNBaseTableViewController.h"

#include <QStringList>

class AMPrivacyAuthoritTVCell;

class AMPrivacyAuthoritVC : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMPrivacyAuthoritVC(QWidget *parent = nullptr);
    // The title shown stays "隐私权限" whatever is given.
    AMPrivacyAuthoritVC(const QString &navigationTitle, const QStringList &dataArray, QWidget *parent = nullptr);

    QStringList dataArray() const { return m_dataArray; }
    AMPrivacyAuthoritTVCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QStringList m_dataArray;
};
