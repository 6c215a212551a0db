#pragma once
// "选择发货地址": the merchant's sender addresses, 10 a page with pull-to-refresh and load-more,
// the current address checked. A tap chooses an address and goes back; nothing is sent. The
// list (its view model) may be shared with the page that opens the picker, so a second visit
// shows what the first one read. GUI thread; owned by its navigation stack.

#include "ECShippAddressViewModel.h"
#include "ECOrderLogisticsPickerController.h"

#include <functional>
#include <memory>

class ECShippAddressController : public ECOrderLogisticsInternal::ECOrderLogisticsPickerController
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

    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    static QString rowTitle(const ECShippAddressModel &address);
};
