#pragma once
// The detail page's "预约信息" tab: the summary of the customer's store bookings (bookings,
// in-store visits, consumption amount) as the section header above the paged, read-only list of
// the bookings. The summary is asked once, when the tab's view loads; pulling the list down or
// paging reloads the bookings only. Shares the detail page's vertical scroll as every child tab
// does. Created once by the detail page, which sets queryWid at once. GUI thread.

#include "ECStoreContext.h"
#include "ECCustomerDetailChildViewController.h"
#include "ECMyCustomerDetailBookingInfoViewModel.h"

#include <QPointer>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class ECMyCustomerDetailBookingInfoCell;
class ECMyCustomerDetailBookingInfoHeader;

class ECMyCustomerDetailBookingInfoViewController : public ECCustomerDetailChildViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECMyCustomerDetailBookingInfoViewController(QWidget *parent = nullptr);
    ~ECMyCustomerDetailBookingInfoViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    // Also hands the customer to the view model.
    void setQueryWid(qint64 queryWid);

    ECMyCustomerDetailBookingInfoViewModel *viewModel() override;
    // The summary view: made on first use, filled with the last summary that arrived.
    ECMyCustomerDetailBookingInfoHeader *headerView();
    QNBaseTableViewCell *cell() override;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;

private:
    void createUI();
    void loadSummary();
    void fillHeader(ECMyCustomerDetailBookingInfoHeader *header) const;

    qint64 m_queryWid = 0;
    std::unique_ptr<ECMyCustomerDetailBookingInfoViewModel> m_viewModel;
    // The table owns section views; the tab keeps the figures and fills whichever view it hands out.
    QPointer<ECMyCustomerDetailBookingInfoHeader> m_headerView;
    std::optional<ECMyCustomerDetailBookingInfoHeaderDataModel> m_summary;
    std::unique_ptr<ECMyCustomerDetailBookingInfoCell> m_templateCell;
    ECStoreContext m_store; // handed in the Args
};
