#pragma once
// The page a counter sale or a consume sale ends on: the outcome of the payment (success,
// waiting, failure) with the order facts the server gives for the finished order or the
// failure reason, and a bottom bar to print the receipt, ask again for a waiting payment, go
// back and collect again, or start the next sale. Opened typed with its Args (declared by the
// collection feature, which opens it through QNPageEntry). A counter sale's billing session
// comes from its opener (its Args, or setCartSession) or the billing container below it in the
// stack. GUI thread; owned by the navigation stack.

#include "ECSettlementPaymentResultArgs.h"
#include "ECSettlementResultViewModel.h"
#include "QNBaseTableViewController.h"

#include <memory>

class ECCartSession;
class ECPrinterManager;
class QNNavigationViewController;
class QPushButton;

class ECSettlementPaymentResultViewController : public QNBaseTableViewController
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *kPageName = "account";

    enum Section { StatusSection = 0, InfoSection = 1, FailureSection = 2, OtherSection = 3 };

    using Args = ECSettlementPaymentResultArgs;
    static ECSettlementPaymentResultViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // Installs open() as QNPageEntry<Args>'s opener; called when the module registers.
    static void registerEntry();

    Q_INVOKABLE explicit ECSettlementPaymentResultViewController(QWidget *parent = nullptr);
    ~ECSettlementPaymentResultViewController() override;

    ECSettlementResultViewModel *viewModel();
    QObject *viewModelObject() { return viewModel(); }
    ECPrinterManager *printerMgr();
    // The billing session of the sale shown; none for a consume sale.
    void setCartSession(std::shared_ptr<ECCartSession> session) { m_cartSession = std::move(session); }
    std::shared_ptr<ECCartSession> cartSession() const;

    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }

    // The navigation bar's back: to the root page, the cart untouched.
    Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush);

    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void changeBottomButtonTitle();
    void handleLeftAction();
    void handleRightAction();
    void mannualQueryPaymentStatus();
    void printReceipt(bool isAutoPrint);
    void handleGoOnOpeningBillAction();
    void handleRepaymentAction();
    void hanleBackAction();
    void handleClickOpenBillAction(QWidget *cell);
    void requestFinishInfo();
    bool cartIsVirtualGoods() const;
    int bottomBarHeight() const;
    void layoutBottomBar();

    std::unique_ptr<ECSettlementResultViewModel> m_viewModel;
    std::unique_ptr<ECPrinterManager> m_printerMgr;
    std::shared_ptr<ECCartSession> m_cartSession;
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
};
