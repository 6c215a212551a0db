#pragma once
// The consumption page "消费": a header with the customer's labels and the amount field (on the
// cashier keypad, decimal), five deduction rows (member discount, points in whole numbers,
// balance and promo code in amounts, coupon) and a "确定" bar. It lays the consumption out only:
// it holds no customer, sends nothing, and "确定" does nothing. The member row opens the
// discount choice list (either entry changes nothing), the coupon row the coupon choice page.
// Opened by class name; the detail's "queryWid" is not read. GUI thread; owned by the
// navigation stack.

#include "ECStoreContext.h"
#include "QNPageOpen.h"
#include "ECCustomerConsumptionCell.h"
#include "ECCustomerConsumptionContentView.h"
#include "QNBaseGeneralTableController.h"
#include "QNGeneralButtonsView.h"

#include <optional>
#include <QList>
#include <QPointer>

class ECCustomerConsumptionViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Nothing is handed over: the page shows the keypad of the counter, not a customer.
    struct Args
    {
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECCustomerConsumptionViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    // Reached by name too: the store of the moment.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params) { return qnHandOffParameters(this, params); }
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCustomerConsumptionViewController(QWidget *parent = nullptr);
    ~ECCustomerConsumptionViewController() override;

    ECCustomerConsumptionContentView *headView();
    QNGeneralButtonsView *bottomBtnView();
    // The latest row the table made for `section`.
    ECCustomerConsumptionCell *cellOfSection(int section) const { return m_cells.value(section); }

    void tableViewDidTriggerHeaderRefresh() override;
    // Nothing to load at the start either.
    void tableHeaderBeginRefreshing() override {}
    int numberOfSectionsInTableView(QNTableView *) override { return 5; }
    int tableViewNumberOfRowsInSection(QNTableView *, int) override { return 1; }
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return 44; }
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return 10; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void layoutTable();

    QPointer<ECCustomerConsumptionContentView> m_headView;
    QPointer<QNGeneralButtonsView> m_bottomBtnView;
    bool m_focused = false;
    QList<QPointer<ECCustomerConsumptionCell>> m_cells = QList<QPointer<ECCustomerConsumptionCell>>(5);
    ECStoreContext m_store; // handed in the Args
};
