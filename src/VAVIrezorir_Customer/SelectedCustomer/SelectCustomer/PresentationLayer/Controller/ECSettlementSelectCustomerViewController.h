#pragma once
// "选择客户": the counter's customer picker. The guide types the customer's mobile number, scans
// the customer's code or lets the customer scan an authorisation code; the page looks the
// customer up, shows whether the customer may serve the transaction (sourceType) and, after
// "选择", hands the customer and bound guide back and closes — or, in the recharge entry
// (sourceType 1), opens the recharge page above itself. A customer who is no member can be sent
// to membership opening.
//
// Opened with its Args; by name only "viewModel.sourceType", "viewModel.selectedCustomer" (a
// customer record) and "didSelectGuideBlock" (the block type below, made inside the app) are
// taken. Rows come from the adapt factory. GUI thread; owned by
// its navigation stack.

#include "ECExpandSearchBarView.h"
#include "ECOpenMembersArgs.h"
#include "ECSettlementSelectCustomerViewModel.h"
#include "ECStoreContext.h"
#include "ECTableViewAdaptFactory.h"
#include "QNBaseTableViewController.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>


class ECSettlementSelectCustomerViewController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)
public:
    // (customer record or null, guide record or null, how the customer was found).
    using DidSelectGuideBlock = std::function<void(const QVariant &customer, const QVariant &guide, qint64 sourceType)>;

    // A field left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> sourceType; // -1 to 2
        std::optional<ECSettlementSelectCustomerModel> selectedCustomer;
        DidSelectGuideBlock didSelectGuideBlock;
        std::optional<ECStoreContext> store; // the store the counter works for
    };
    static ECSettlementSelectCustomerViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECSettlementSelectCustomerViewController(QWidget *parent = nullptr);
    ~ECSettlementSelectCustomerViewController() override;

    ECSettlementSelectCustomerViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    ECTableViewAdaptFactory &adaptFactory() { return m_adaptFactory; }
    ECExpandSearchBarView *searchBar() const { return m_searchBar; }

    // 1 phone search, 2 scan or authorisation push, 3 preset by the opener.
    qint64 customerInfoSourceType = 0;
    DidSelectGuideBlock didSelectGuideBlock;

    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    void didClickSearchActionWithKey(const QString &key);
    void didClickScanAction();
    void didClickQuickScanAction();
    void didClickCustomerInfoCell();
    void didCustomerScanCodeSuccessWithModel(const ECSettlementSelectCustomerModel &customer);
    void handleOpenMemberActionWithParams(const ECOpenMembersArgs &params);
    void buildAdaptDataSource();
    // The membership pages' back channel: "updateInfoFromOpenMember" re-checks the customer and
    // goes on to the recharge page with the new member.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ECStoreContext m_store; // the store the flow runs for, handed in the Args
    void placeViews();
    void handBack(const QVariant &customer, const QVariant &guide, qint64 sourceType);
    void popSelf();
    void showAuthorizationPop(const QStringList &addresses);

    std::unique_ptr<ECSettlementSelectCustomerViewModel> m_viewModel;
    ECTableViewAdaptFactory m_adaptFactory;
    QPointer<ECExpandSearchBarView> m_searchBar;
    bool m_focusTaken = false;
    bool m_handedBack = false;
};
