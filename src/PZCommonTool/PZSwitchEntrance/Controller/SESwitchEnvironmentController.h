#pragma once
// "切换环境": the environments of "PZSwitchEntrance.plist" (dictionary rows can be chosen,
// string rows are captions), the current one in red, and a free sub-environment label. "确定"
// stores the chosen row with "subEnvironmentTag" under "PZEnvironmentConfiguration" and posts
// DidChangeEnvironmentConfigurationNotification; the next start uses the environment, the next
// request the label. Presented in its own navigation stack by show(). GUI thread.

#include "QNBaseTableViewController.h"

#include <QVariantList>

class PZSwitchEnvironmentFooterView;

class SESwitchEnvironmentController : public QNBaseTableViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit SESwitchEnvironmentController(QWidget *parent = nullptr);

    // Presents the page in a new navigation stack over the page on screen; `dismiss` closes both.
    Q_INVOKABLE void show();
    void dismiss();

    static QWidget *getCurrentVC();
    static QWidget *recursiveFindCurrentShowViewControllerFromViewController(QWidget *page);

    const QVariantList &dataList();
    qint64 selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(qint64 index);
    PZSwitchEnvironmentFooterView *footerView();
    void loadData();
    void confirmBtnAction();

    // Tests: read this property list in place of the bundled one (empty: the bundled one).
    static void setResourcePathForTesting(const QString &path);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::optional<QVariantList> m_dataList;
    qint64 m_selectedIndex = -1;
    PZSwitchEnvironmentFooterView *m_footerView = nullptr;
};
