#pragma once
// The batch page of a revisit task's to-visit customers: the rows the list had loaded, each with
// a selection circle, the title counting the choice ("已选%ld位待访客户"), "取消" as the only way
// out, and a send-coupons bar that hands the chosen customers to the coupon sending page. Sends
// nothing until pulled; a pull reloads page 1 of the list (and clears the choice). Opened by the
// list with its Args; by name it takes "viewModel.visitStatus" and "viewModel.cyclicQuestId"
// (rows come only from the list in the app). GUI thread.

#include "ECStoreContext.h"
#include "ECRevisitBatchOperationViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class ECRevisitAllCustomerCell;
#include "ECRevisitBatchOperationView.h"
#include "QNBarButtonItem.h"

class ECRevisitBatchOperationController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRevisitBatchOperationController(QWidget *parent = nullptr);
    ~ECRevisitBatchOperationController() override;

    // A field left empty keeps the page's own default.
    struct Args
    {
        std::optional<QList<ECRevisitAllCustomerModelPtr>> dataList; // the rows the list had loaded
        std::optional<qint64> visitStatus;
        std::optional<qint64> cyclicQuestId;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static ECRevisitBatchOperationController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    ECRevisitBatchOperationViewModel *viewModel() override;
    ECRevisitBatchOperationView *batchView() const { return m_batchView; }
    QNBarButtonItem *cancelItem() const { return m_cancelItem; }
    ECRevisitAllCustomerCell *cellAt(int row);

    void configureNavigationItem();
    void configureTableViewFooter();
    void addBatchOperationView();
    void tableHeaderBeginRefreshing() override {}
    void didClickSendCouponAction();

    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateSelection();
    void layoutBar();

    std::unique_ptr<ECRevisitBatchOperationViewModel> m_viewModel;
    QPointer<QWidget> m_batchHolder;
    QPointer<ECRevisitBatchOperationView> m_batchView;
    QPointer<QNBarButtonItem> m_cancelItem;
    ECStoreContext m_store; // handed in the Args
};
