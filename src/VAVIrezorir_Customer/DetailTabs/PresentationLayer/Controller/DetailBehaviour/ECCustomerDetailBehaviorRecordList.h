#pragma once
// The detail page's "行为记录" tab: the customer's visits to the store's online pages, ten a
// page in the server's order, one 160-high row each. "详情" on a row loads that visit's steps
// and shows them in a bottom sheet; a visit without steps says "无详情信息". Shares the detail
// page's vertical scroll as every child tab does. Created once by the detail page, which sets
// the customer on its view model at once. GUI thread.

#include "ECCustomerDetailBehaviorRecordViewModel.h"
#include "ECCustomerDetailBehaviorRecordPopController.h"
#include "ECCustomerDetailChildViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>


class ECCustomerDetailBehaviorRecordList : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    // For the detail page that makes its tabs by class name and hands the customer to the view
    // model ("viewModel.customerWid"), or to the tab itself.
    Q_PROPERTY(ECCustomerDetailBehaviorRecordViewModel *viewModel READ viewModel)
    Q_PROPERTY(qint64 customerWid READ customerWid WRITE setCustomerWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> customerWid; // "customerWid", or "viewModel.customerWid" over it
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECCustomerDetailBehaviorRecordList(QWidget *parent = nullptr);
    ~ECCustomerDetailBehaviorRecordList() override;

    ECCustomerDetailBehaviorRecordViewModel *viewModel() override;
    // The customer; kept by the view model as customerWid.
    qint64 customerWid() { return viewModel()->customerWid; }
    void setCustomerWid(qint64 wid) { viewModel()->customerWid = wid; }

    // Loads the steps of the visit in row `index` and shows them; nothing for a row that is gone.
    void handleClickCellDetailWithIndex(qsizetype index);
    // The sheet last opened from this tab, while it is on screen.
    ECCustomerDetailBehaviorRecordPopController *popController() const { return m_pop; }

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECCustomerDetailBehaviorRecordViewModel> m_viewModel;
    QPointer<ECCustomerDetailBehaviorRecordPopController> m_pop;
};
