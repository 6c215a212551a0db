#pragma once
// One appointment list: the orders of one status tab of the appointment home page, or of one
// phone search, in sections by booking day with pull-to-refresh and paging. A row opens the
// order's detail; a waiting order's handle button opens the handling sheet; a saved outcome, a
// return from the detail and linked orders read the order again. The order touched is always
// found by its number, never by where its row was when the other page opened.
//
// A child page of the home page (one per status tab) or of the search page. Owns its view model;
// callbacks of the pages it opens do nothing once it has gone. GUI thread.

#include "ECApptOrderListViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseGeneralTableController.h"

#include <memory>

class ECApptOrderManageListVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;
    Q_INVOKABLE explicit ECApptOrderManageListVC(QWidget *parent = nullptr);
    ~ECApptOrderManageListVC() override;

    ECApptOrderListViewModel *viewModel() override;

    int listType = 0;         // the tab's status: the server's status id
    bool isFillter = false;     // the filter changed while the tab was hidden
    bool isTypeFillter = false; // the sort changed while the tab was hidden

    // Clears both flags and reloads from page 1 (also while a refresh runs: the newer one wins).
    void tableHeaderBeginRefreshing() override;
    // Reads the order of `row` again and reloads the table whatever became of its row.
    void refreshListModel(const ECApptOrderListSubDataInfoPtr &row, const QNIndexPath &indexPath);
    // The handling sheet for the order `reserveOrderId`.
    void disposeOrder(qint64 reserveOrderId);
    // The associated-order page for the order `reserveOrderId`.
    void disposeClickCallBack(qint64 reserveOrderId);

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    // Reads the order `reserveOrderId` again, wherever its row is now.
    void refreshOrder(qint64 reserveOrderId);

    std::unique_ptr<ECApptOrderListViewModel> m_viewModel;
};
