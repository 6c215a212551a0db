#pragma once
// "导购商品": the store's guide goods in a paged list. The guide sorts it with the server's sort
// options (the menu under the title), narrows it with the goods filter, searches it, opens a
// goods item's detail and shares a row through the goods share sheet. Opened for a cyclic guide
// task of the goods kind, the page shows the task's title and progress, sends the task with
// every request, offers search and filter as buttons, and for a task with appointed customers
// a row's share goes straight to the customer picker. The search page's result list is a
// subclass (isSearch). GUI thread; owned by its navigation stack.

#include "ECCusmainSearchBar.h"
#include "ECGoodsFiliterController.h"
#include "ECNavTitleView.h"
#include "ECPurchaseGoodsCell.h"
#include "ECPurchaseGoodsViewModel.h"
#include "ECStoreContext.h"
#include "ECTaskProgressView.h"
#include "QNBarButtonItem.h"
#include "QNBaseGeneralTableController.h"
#include "QNFilterViewController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class QAbstractButton;

class ECPurchaseGoodsViewController : public QNBaseGeneralTableController, public PurchaseGoodsCellDelegate
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<QString> title;
        std::optional<qint64> cyclicQuestId; // "viewModel.cyclicQuestId" by name
        std::optional<bool> isAppointCustomer;
        std::optional<QString> goodsId;
        std::optional<ECStoreContext> store;
    };
    static ECPurchaseGoodsViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECPurchaseGoodsViewController(QWidget *parent = nullptr);
    ~ECPurchaseGoodsViewController() override;

    ECPurchaseGoodsViewModel *viewModel() override;
    ECStoreContext store;
    QString title;
    bool isSearch = false;
    bool isAppointCustomer = false;
    void setGoodsId(const QString &goodsId) { viewModel()->goodsId = goodsId; }

    ECNavTitleView *navTitleView();
    ECGoodsFiliterController *filterViewController();
    ECTaskProgressView *taskProgressView();
    QAbstractButton *filterButton() const { return m_filterButton; }
    QAbstractButton *searchButton() const { return m_searchButton; }
    ECCusmainSearchBar *searchBar() const { return m_searchBar; }
    QNFilterViewController *sortMenu() const { return m_sortMenu; }

    void shareClickWithCell(ECPurchaseGoodsCell *cell) override;
    void finishFilter(bool hasCondition);
    void openSortMenu();
    void openSearch();
    void beginHeaderRefresh();
    ECPurchaseGoodsCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool isTaskMode() { return viewModel()->cyclicQuestId != 0; }
    virtual void shareRow(const ECPurchaseGoodsInfoModelPtr &row);

private:
    void setUpNavigationButtons(bool hasCondition);

    std::unique_ptr<ECPurchaseGoodsViewModel> m_viewModel;
    QPointer<ECNavTitleView> m_navTitleView;
    QPointer<ECGoodsFiliterController> m_filterViewController;
    QPointer<ECTaskProgressView> m_taskProgressView;
    QPointer<ECCusmainSearchBar> m_searchBar;
    QPointer<QNFilterViewController> m_sortMenu;
    QPointer<QAbstractButton> m_filterButton;
    QPointer<QAbstractButton> m_searchButton;
    QPointer<QNBarButtonItem> m_rightItem;
};
