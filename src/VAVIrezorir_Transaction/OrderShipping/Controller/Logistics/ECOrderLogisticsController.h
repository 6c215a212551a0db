#pragma once
// The logistics form a shipping page embeds (as a child page, as a rule in its table header):
// the delivery way, the express company (from its picker), and by the company's bill type the
// waybill number (typed or scanned) or the electronic waybill's service type and sender address
// (from its picker) with the remaining quota. It loads the merchant's default company and sender
// address unless the host fills it, loads the service and quota of the company in force, shows
// its host's loading indicator meanwhile, reports its height through heightChangeBlock whenever
// it changes, and checks itself when the host asks (valiuelogisticsSign, which first takes in a
// number still being typed). Its values stay in viewModel(), from which the host builds its
// request.
//
// A host: creates it, sets isDistribution / shoTopSpace / isFillData / heightChangeBlock and
// what it fills on viewModel() before the view loads, adds it as a child and gives it the height
// viewModel()->viewHeitht, then follows heightChangeBlock. GUI thread; owned by its host.

#include "ECExpressTypeViewModel.h"
#include "ECOrderLogisticsViewModel.h"
#include "ECOrderSendGoodsScanSnNo.h"
#include "ECShippAddressViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <functional>
#include <memory>

class ECExpressTypeController;
class ECScanTrackingSnoController;
class ECShippAddressController;
class QNBaseViewController;
class QNFilterViewController;

class ECOrderLogisticsController : public QNBaseGeneralTableController, public ECOrderSendGoodsScanSnNoDelegate
{
    Q_OBJECT
public:
    // The table is always grouped.
    Q_INVOKABLE explicit ECOrderLogisticsController(QWidget *parent = nullptr);
    ~ECOrderLogisticsController() override;

    ECOrderLogisticsViewModel *viewModel() override;

    // Called with the new height whenever a rebuild or a choice changes it.
    std::function<void(double height)> heightChangeBlock;
    // On after creation; off makes the form read-only.
    bool showEdit() const { return m_showEdit; }
    void setShowEdit(bool on);
    bool isDistribution() const { return formViewModel()->isDistribution(); }
    // Forwarded to the view model.
    void setIsDistribution(bool on);
    bool shoTopSpace() const { return formViewModel()->shoTopSpace; }
    // Forwarded to the view model; on after creation.
    void setShoTopSpace(bool on);
    // The host fills the form itself: no default company and address are queried.
    bool isFillData = false;

    // Marks of the service and quota queries of the company in force.
    bool hasLoadServerType = false;
    bool hasQuantityCount = false;

    // The delivery-way menu (made on first use) and the service-type menu (made once per
    // company); null until made.
    QNFilterViewController *filterViewController() const;
    QNFilterViewController *serviceTypeFilterController() const;
    // The pickers and the scan page while they are open; null otherwise.
    ECExpressTypeController *expressTypeController() const;
    ECShippAddressController *shippAddressController() const;
    ECScanTrackingSnoController *scanTrackingSnoController() const;

    // Takes in a waybill number still being typed, as the end of its editing would.
    void commitEditing();
    // Commits editing, then checks the form; false after its toast.
    bool valiuelogisticsSign();

    // Measures the rows, sets viewHeitht and calls heightChangeBlock.
    void loadContentHeight();
    void loadDefaultCourierCompany();
    void beginQuantityCountAndServiceType();

    // The row shown for a key, or -1.
    int rowOfCellType(const QString &key) const;

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // The form loads nothing by pulling and never pages: it has no refresh controls.
    void tableHeaderBeginRefreshing() override {}
    void setRefreshHeader() override {}
    void setRefreshFooter() override {}

    void sendGoodsScanSnNoCell(ECOrderSendGoodsScanSnNo *cell, const QNIndexPath &sacnActionIndex) override;
    void sendGoodsScanSnNoCellEndEditSno(ECOrderSendGoodsScanSnNo *cell, const QString &endEditSno,
                                         const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    const ECOrderLogisticsViewModel *formViewModel() const;
    // The page the form sits in, whose loading indicator the form uses.
    QNBaseViewController *hostPage() const;
    void showHostLoading();
    void hideHostLoading();
    void dataSourceCount();
    void doneQuantityCountAndServiceType();
    void reloadForm();
    void showDeliveryWayMenu();
    void showServiceTypeMenu();
    void openExpressPicker();
    void openAddressPicker();
    void expressChosen(const ECExpressesModel &company);
    void addressChosen(const ECShippAddressModel &address);
    void scanned(const QString &text);
    void dropServiceTypeMenu();
    ECOrderSendGoodsScanSnNo *numberCell() const;

    std::unique_ptr<ECOrderLogisticsViewModel> m_viewModel;
    // The pickers' lists live as long as the form, so each is read once.
    std::shared_ptr<ECExpressTypeViewModel> m_expressList;
    std::shared_ptr<ECShippAddressViewModel> m_addressList;
    QPointer<QNFilterViewController> m_filterViewController;
    QPointer<QNFilterViewController> m_serviceTypeFilterController;
    QPointer<ECExpressTypeController> m_expressTypeController;
    QPointer<ECShippAddressController> m_shippAddressController;
    QPointer<ECScanTrackingSnoController> m_scanController;
    bool m_showEdit = false;
    bool m_isFirstLoad = false;
    // A service / quota round is waiting for its answers (the host's loading indicator shows).
    bool m_roundPending = false;
    // The form has its host's loading indicator up.
    bool m_loadingHeld = false;
};
