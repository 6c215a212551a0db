#pragma once
// One page of orders: a tab of the order-management page, the whole page of a customer's orders
// (opened with "wid" through the router target) or a tab of the order search results. A paged,
// pull-to-refresh list in which each order is a section: its header, one goods cell per line and
// its footer with the operation buttons. A tap on an order opens its detail; an operation button
// goes to the dispatcher, which names a page to open or reports a confirmed operation this page
// then sends. After every change to an order, made here or reported by another page through
// operationCallback(), the page re-reads that one order and replaces or drops its section.
//
// A tab page loads nothing until its opener calls filtrateReloadData(); a customer-orders page
// starts loading when its view loads. Owns its view models; every completion is bound to the
// page and does nothing once it has gone. GUI thread.

#include "ECStoreContext.h"
#include "ECOrderFilterViewModel.h"
#include "ECOrderListFooterView.h"
#include "ECOrderListHeaderView.h"
#include "ECOrderManageTypesModel.h"
#include "QNBaseGeneralTableController.h"

#include <QHash>
#include <QPointer>
#include <QVariant>

#include <memory>
#include <optional>
#include <QStringList>
#include <QVariantMap>

class ECCancleLogisticsViewModel;
class ECGoodsCell;
class ECOrderCommomOpViewModel;
class ECOrderOpBtnListViewModel;
class ECOrderSingliInfoViewModel;
class ECSweepCodeBuyViewModel;

using ECOrderFiltrateItems = QList<ECOrderFiltrateTypeItemModelPtr>;

class ECOrderListController : public QNBaseGeneralTableController,
                              public ECOrderListHeaderViewDelegate,
                              public ECOrderListFooterViewDelegate
{
    Q_OBJECT
    // What an opener may set, also by name (router target, search page).
    Q_PROPERTY(QString wid MEMBER wid)
    Q_PROPERTY(QString guiderWid MEMBER guiderWid)
    Q_PROPERTY(QVariant filterType MEMBER filterType)
    Q_PROPERTY(QString searchString MEMBER searchString)
    Q_PROPERTY(qint64 searchType MEMBER searchType)
    Q_PROPERTY(QString ecBizStoreId MEMBER ecBizStoreId)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QString> wid;
        std::optional<QString> guiderWid;
        std::optional<QVariant> filterType;
        std::optional<QString> searchString;
        std::optional<qint64> searchType;
        std::optional<QString> ecBizStoreId;
        std::optional<ECStoreContext> store; // the store the page works for
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The section header's height.
    static constexpr double kHeaderHeight = 50;

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderListController(QWidget *parent = nullptr);
    ~ECOrderListController() override;

    QString wid;         // a customer's id: the page lists that customer's orders
    QString guiderWid;   // a shopping guide's id: only that guide's orders
    QVariant filterType; // the order status of this tab; invalid when none
    QString searchString;
    qint64 searchType = 0; // 0 when not searching
    QString ecBizStoreId;  // the store a store search chose

    // The tab and filter model whose picks are applied; an empty one is made on first read.
    ECOrderManageTypesModelPtr orderManageTypesModel();
    void setOrderManageTypesModel(const ECOrderManageTypesModelPtr &model) { m_orderManageTypesModel = model; }
    // The filter picks last applied to this page; none before its first filling.
    const std::optional<ECOrderFiltrateItems> &filtrateItems() const { return m_filtrateItems; }
    void setFiltrateItems(const ECOrderFiltrateItems &items) { m_filtrateItems = items; }

    ECOrderFilterViewModel *viewModel() override;
    // Made on first use, kept for the page's life.
    ECOrderCommomOpViewModel *commonOpViewModel();
    ECOrderOpBtnListViewModel *opListBtnViewModel();
    ECCancleLogisticsViewModel *cancleLogisticsViewModel();
    ECSweepCodeBuyViewModel *sweepCodeViewModel();

    // Hands the picks and search fields to the view model and reloads from page 1.
    void filtrateReloadData();
    // A tab page loads only when its opener asks: no automatic first refresh.
    void tableHeaderBeginRefreshing() override;

    // The row-refresh report of the pages that changed an order: "orderNo", "filterType" and
    // "indexPath" as this page opened them with.
    Q_INVOKABLE void operationCallback(const QVariantMap &params);

    // Re-reads the order shown in that section and replaces or drops its section.
    void opListModelIndexPath(const QNIndexPath &indexPath);

    // Header and footer reports.
    void clickHeaderView(ECOrderListHeaderView *view, const ECOrderModelPtr &order, qint64 section) override;
    void clickFooterView(ECOrderListFooterView *view, const ECOrderModelPtr &order, qint64 section,
                         const ECOrderOpListModel &opModel) override;

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // A further page inserts its orders' sections; the shown ones stay as they are.
    void tableViewDidAppendPage(QNTableView *tableView) override;

    // A confirmed operation, sent for the order in that section (self-pickup verification,
    // no-delivery handover, logistics cancellation, scan-code-buy verification).
    void performConfirmedOperation(const ECOrderOpListModel &opModel, const ECOrderModelPtr &order,
                                   const QNIndexPath &indexPath);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;

private:
    bool isCustomerOrders() const { return !wid.isEmpty(); }
    void openOrderDetail(const ECOrderModelPtr &order, const QNIndexPath &indexPath);
    void runOperation(const ECOrderOpListModel &opModel, const ECOrderModelPtr &order, qint64 section);
    void loadOrderState(const ECOrderModelPtr &order, const QNIndexPath &indexPath);
    // The section showing that order now, re-read; nothing when it is no longer shown.
    void refreshOrderNumbered(const QString &orderNo);
    void applyRefreshedOrder(const QString &orderNo, const ECOrderModelPtr &fresh);
    double measureGoodsHeight(const ECOrderModelPtr &order, const QNIndexPath &indexPath);
    void toast(int type, const QString &message);

    std::unique_ptr<ECOrderFilterViewModel> m_viewModel;
    ECOrderManageTypesModelPtr m_orderManageTypesModel;
    std::optional<ECOrderFiltrateItems> m_filtrateItems;
    // One re-read per order number in flight: a second one for the same order replaces the first.
    QHash<QString, QPointer<ECOrderSingliInfoViewModel>> m_singleInfo;
    std::unique_ptr<ECOrderCommomOpViewModel> m_commonOpViewModel;
    std::unique_ptr<ECOrderOpBtnListViewModel> m_opListBtnViewModel;
    std::unique_ptr<ECCancleLogisticsViewModel> m_cancleLogisticsViewModel;
    std::unique_ptr<ECSweepCodeBuyViewModel> m_sweepCodeViewModel;
    std::unique_ptr<ECGoodsCell> m_cell;
    std::unique_ptr<ECGoodsCell> m_virtualCell;
    ECStoreContext m_store; // handed in the Args
};
