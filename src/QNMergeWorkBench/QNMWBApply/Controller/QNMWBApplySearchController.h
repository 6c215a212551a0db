/*
 * Shows the view model's groups as a table with one section per group and a single row in each, so
 * a section number doubles as an index into the data list. A search without hits empties that
 * list, which leaves the table with no sections. The view model is created and owned here, while
 * the search view is only watched through a guarded pointer.
 */
#pragma once
// "应用搜索": apps found by name as one untitled group of icon tiles; a tile opens its entry as
// on the apps tab. Opened from the tab's strip. GUI thread; owned by the navigation stack.

#include "QNBaseGeneralTableController.h"
#include "QNMWBApplyController.h"
#include "QNMWBApplyViewModel.h"

#include <QPointer>
#include <memory>

class QNMWBPublicSearchView;

class QNMWBApplySearchController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    struct Args
    {
    };
    static QNMWBApplySearchController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit QNMWBApplySearchController(QWidget *parent = nullptr);
    ~QNMWBApplySearchController() override;

    QNMWBApplySearchViewModel *viewModel() override;
    QNMWBPublicSearchView *searchView();

    void searchAction(const QString &text);
    void searchFinished();
    void clickItem(qint64 section, int index, const QNMWBItemBaseModel &itemModel);

    // A header refresh starts no request from this page.
    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override { return int(viewModel()->dataList().size()); }
    // The whole group is one row: its cell lays the entries out as a grid, so ten hits still count
    // as 1.
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 0.01; }
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void place();

    // Dies with the page; a search still under way then drops its answer.
    std::unique_ptr<QNMWBApplySearchViewModel> m_viewModel;
    // Turns null when the search view is deleted elsewhere, so test it before use.
    QPointer<QNMWBPublicSearchView> m_searchView;
    QNMWBApplyOpener m_opener;
};
