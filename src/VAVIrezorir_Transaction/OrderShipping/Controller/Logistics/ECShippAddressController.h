#pragma once
// "选择发货地址": the merchant's sender addresses, 10 a page with pull-to-refresh and load-more,
// the current address checked. A tap chooses an address and goes back; nothing is sent. The
// list (its view model) may be shared with the page that opens the picker, so a second visit
// shows what the first one read. GUI thread; owned by its navigation stack.

#include "ECShippAddressViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <functional>
#include <memory>

class ECShippAddressController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const ECShippAddressModel &address)>;

    // The table is always grouped.
    Q_INVOKABLE explicit ECShippAddressController(QWidget *parent = nullptr);
    ~ECShippAddressController() override;

    // Made on first use unless the opener handed one over.
    ECShippAddressViewModel *viewModel() override;
    // Its requests go with this page from now on.
    void setViewModel(const std::shared_ptr<ECShippAddressViewModel> &model);

    // Called once per choice, before the page goes back.
    SelectBlock selectShippAddressModelBlock;
    // The address to check (compared by ID; an address without one checks nothing).
    ECShippAddressModel defaultShippAddressModel;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A list read on an earlier visit is shown as it is; pulling reads it again.
    void tableHeaderBeginRefreshing() override;

protected:
    void viewDidLoad() override;

private:
    static QString rowTitle(const ECShippAddressModel &address);

    std::shared_ptr<ECShippAddressViewModel> m_viewModel;
};
