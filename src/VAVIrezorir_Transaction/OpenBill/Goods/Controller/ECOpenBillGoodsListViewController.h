#pragma once
// The goods tab of counter billing: a search bar with a scan button, the bar of goods groups, a
// paged list of the chosen group's goods whose add buttons put goods into the billing cart, and
// the mini cart at the bottom. The same page in search-result mode is the result list under the
// goods search page's field: no search bar, no groups, and it loads only when a search arrives.
// The page owns no cart state: every add goes to the cart service. Leaving the goods tab (its
// destruction) ends the billing's cart; a search-result page leaves it alone.
// Owned by the billing container (or the search page); GUI thread.

#include "ECOBGoodsCategoryViewController.h"
#include "ECOpenBillGoodsListViewModel.h"
#include "ECOpenBillSearchQuery.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>
#include <QVariant>

#include <memory>

class ECDisplaySearchBarView;
class ECOBGoodsNavTitleView;
class ECOpenBillMiniShoppingCart;
class ECOpenBillSingleGoodsCell;

class ECOpenBillGoodsListViewController : public QNBaseGeneralTableController, public ECOpenBillSearchResultHandler
{
    Q_OBJECT
public:
    static constexpr const char *PageName = "openbill";
    static constexpr int kRowHeight = 90;

    Q_INVOKABLE explicit ECOpenBillGoodsListViewController(QWidget *parent = nullptr);
    ~ECOpenBillGoodsListViewController() override;

    bool isSearchResultContainer() const { return m_isSearchResultContainer; }
    void setIsSearchResultContainer(bool on) { m_isSearchResultContainer = on; }

    ECOpenBillGoodsListViewModel *viewModel() override;
    ECDisplaySearchBarView *searchBar() const { return m_searchBar; }
    ECOBGoodsNavTitleView *classifyHeader() const { return m_classifyHeader; }
    ECOpenBillMiniShoppingCart *cartView() const { return m_cartView; }
    // The group page while it is open.
    ECOBGoodsCategoryViewController *categoryPage() const { return m_categoryPage; }

    // A search from the search page: {"searchText", "type"} or the bare text.
    Q_INVOKABLE void handleSearchResult(const QVariant &result);
    // The same from the search page: with a type as {"searchText", "type"}, else the bare text.
    void handleSearchResult(const ECOpenBillSearchQuery &query) override;
    // Starts a new billing from this page: the cart ends and the list reloads from page 1.
    Q_INVOKABLE void reStartOperation();
    // Does nothing: the page starts its own refreshes (after the groups arrive).
    void tableHeaderBeginRefreshing() override;

    void dotActionElementid(const QString &elementId);
    void dotActionAppcartgoodsid(qint64 goodsId);

    // Table answers.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void addSubTableview() override;

private:
    void placeTable();
    void requestClassifyData();
    void startRefresh();
    void addGoodsAtRow(ECOpenBillSingleGoodsCell *cell, qsizetype row);
    void openCategoryPage();

    bool m_isSearchResultContainer = false;
    std::unique_ptr<ECOpenBillGoodsListViewModel> m_viewModel;
    ECDisplaySearchBarView *m_searchBar = nullptr;
    ECOBGoodsNavTitleView *m_classifyHeader = nullptr;
    ECOpenBillMiniShoppingCart *m_cartView = nullptr;
    QPointer<ECOBGoodsCategoryViewController> m_categoryPage;
};
