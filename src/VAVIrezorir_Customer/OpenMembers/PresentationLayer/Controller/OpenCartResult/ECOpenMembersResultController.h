#pragma once
// The outcome of a payment taken at the counter for a recharge or a membership opening: the
// status row, the finished order's rows (a link row opens the customer), the failure reason,
// the bottom bar of next steps, the further operations panel (new-retail line only) and the
// receipt print. A waiting payment is asked again by hand or when the pay-status notification
// arrives. Opened by class name; only the view model's declared key paths are taken
// ("viewModel.payInfo", "viewModel.dataList", "viewModel.quickBindCardParams",
// "viewModel.bizLineType"). Leaving goes
// through the view model's operations; the swipe back is off. GUI thread; owned by the
// navigation stack.

#include "ECOpenMembersResultViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewController.h"

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECOpenMembersResultBtnsView;
class ECPrinterManager;
class QNGeneralButtonsView;
class QNNavigationViewController;

class ECOpenMembersResultController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    // What the mediator, router and push entries may hand over by name, a field per key (the
    // view model's, under "viewModel."); a field left empty keeps the page's own default.
    struct Args
    {
        std::optional<ECSettlementPayResultModel> payInfo; // "viewModel.payInfo"
        std::optional<QVariant> dataList; // "viewModel.dataList"
        std::optional<QVariantMap> quickBindCardParams; // "viewModel.quickBindCardParams"
        std::optional<qint64> bizLineType; // "viewModel.bizLineType"
        std::optional<ECStoreContext> store; // the store the flow runs for
    };
    static ECOpenMembersResultController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr const char *kPageName = "account";
    enum Section { StatusSection = 0, InfoSection = 1, ErrorSection = 2, OtherSection = 3 };

    // Always grouped, whatever style it is made with.
    Q_INVOKABLE explicit ECOpenMembersResultController(QWidget *parent = nullptr);
    ~ECOpenMembersResultController() override;

    ECOpenMembersResultViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    ECPrinterManager *printerMgr();
    QNGeneralButtonsView *generalButtonsView() const { return m_generalButtonsView; }
    ECOpenMembersResultBtnsView *otherOperationView();

    // A waiting recharge that proved paid: redrawn in place.
    Q_INVOKABLE void updateStatusUI();
    void autoPrintFunction(bool isAutoPrint);
    // The pay-status notification: one status query.
    void receiveNotification();

    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupBottomButtons();
    void setupSuccessState();
    void askFinishInfo();
    bool showsOtherOperations() const;
    int bottomBarHeight() const;
    void layoutTable();

    std::unique_ptr<ECOpenMembersResultViewModel> m_viewModel;
    std::unique_ptr<ECPrinterManager> m_printerMgr;
    QNGeneralButtonsView *m_generalButtonsView = nullptr;
    ECOpenMembersResultBtnsView *m_otherOperationView = nullptr;
    bool m_printButtonShown = false;
};
