#pragma once
// The customer recharge page "充值": an amount on the cashier keypad (decimal) and a submit
// button that does nothing: the page neither reads the customer nor sends a request. Opened by
// class name; the detail's "queryWid" is not a key of this page and is skipped. GUI thread; owned
// by the navigation stack.

#include "ECCustomerRechargeContentView.h"
#include "ECMyCustomerRechargeViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECCustomerRechargeViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Nothing is handed over: the page shows the keypad of the counter, not a customer.
    struct Args
    {
    };
    static ECCustomerRechargeViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit ECCustomerRechargeViewController(QWidget *parent = nullptr);
    ~ECCustomerRechargeViewController() override;

    ECMyCustomerRechargeViewModel *viewModel() override;
    ECCustomerRechargeContentView *contentView();

    // Nothing to load: a pull ends at once.
    void tableViewDidTriggerHeaderRefresh() override;
    // Nothing to load at the start either.
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<ECMyCustomerRechargeViewModel> m_viewModel;
    QPointer<ECCustomerRechargeContentView> m_contentView;
};
