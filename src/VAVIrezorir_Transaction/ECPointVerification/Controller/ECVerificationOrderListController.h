#pragma once
// One tab of the pickup customer's order page: the orders of that pickup person awaiting
// verification (type 1: the orders with the searched code first, a separator row, then the
// person's other parcels) or awaiting stock-up (type 2, paged, under a closable hint). The
// bottom bar selects all and starts the batch: an alert with the view model's question, then
// the charge-off (type 1) or stock-up and charge-off (type 2) under the loading indicator, a
// toast of the outcome and fresh tabs; the page leaves the stack once the verification tab has
// verified its last order. The cards and the bar report their taps through operationCallback.
// Owns its view model, bar and hint; the tabbed page owns the list page. GUI thread.

#include "ECStoreContext.h"
#include "ECVerificationOrderListViewModel.h"
#include "ECVerificationOrderPageController.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

class ECVerificationOrderBottomView;
class ECVerificationOrderStockupTipView;

class ECVerificationOrderListController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    explicit ECVerificationOrderListController(QWidget *parent = nullptr);
    ~ECVerificationOrderListController() override;

    // Made on first read for this page; a stock-up that succeeded before a failed charge-off
    // refreshes both tabs through it.
    ECVerificationOrderListViewModel *viewModel() override;

    // The store the page works for, handed by its tab page (read at the module's entry).
    ECStoreContext store;
    quint64 verificationType = 1; // 1 awaiting verification, 2 awaiting stock-up
    ECVerificationOrderPageController *pageController() const { return m_pageController; }
    void setPageController(ECVerificationOrderPageController *page) { m_pageController = page; }

    // Made on first read: 32 high in the stock-up tab unless the user closed it before, else 0
    // and hidden.
    ECVerificationOrderStockupTipView *tipView();
    ECVerificationOrderBottomView *bottomView();

    // The views' events: "verificationClick", "selctedIndexPath" (with "params": the index path)
    // and "selectedAll".
    Q_INVOKABLE void operationCallback(const QVariantMap &params);
    // A header refresh of every tab of the owning page.
    void refreshAllPageListVc();
    void preVerification();
    void verificationAction();

    // Table answers.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A search answered again mostly brings the same orders: a card whose order came back equal
    // (made anew, same fields), at the same row and in the same currency, stays as drawn; so
    // does the separator row with the same count.
    bool tableViewKeepsCellForRowAtIndexPath(QNTableView *tableView, QNTableViewCell *cell,
                                             const QNIndexPath &indexPath) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas) override;
    QPixmap noDataShowImage() override;

protected:
    void viewDidLoad() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void closeTip();
    void layoutParts();
    void updateBottomView();

    std::unique_ptr<ECVerificationOrderListViewModel> m_viewModel;
    QPointer<ECVerificationOrderPageController> m_pageController;
    ECVerificationOrderStockupTipView *m_tipView = nullptr;
    ECVerificationOrderBottomView *m_bottomView = nullptr;
};
