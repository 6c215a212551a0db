#pragma once
// Base of the customer maintenance lists: a paged list with a tappable search bar on top (45
// high) that opens the search page ("ECCusmainSearchController") with a fresh copy of the same
// list embedded; that copy has no bar and loads only when searched (loadDataWithSearchKey).
// Outside the search page the empty text is the list's own; inside it, "没有找到与 “key” 相关的结果"
// or "未搜索到相关数据". A subclass answers makeViewModel() with its own view model and may load on
// every appearance (refreshOnAppear). Owns its view model. GUI thread.

#include "ECStoreContext.h"
#include "ECCusmainBaseViewModel.h"
#include "ECCusmainSearchBar.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>



class ECCusMainBaseController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr int kSearchHeaderHeight = 45;
    static constexpr int kFooterHeight = 50;

    explicit ECCusMainBaseController(QWidget *parent = nullptr);
    ~ECCusMainBaseController() override;

    ECCusmainBaseViewModel *viewModel() override;
    // The store of the page holding the list, handed on to the pages its rows open.
    void setStore(const ECStoreContext &store) { m_store = store; }
    ECCusmainSearchBar *searchBar() const { return m_searchBar; }

    void configureTableViewHeader();
    void configureTableViewFooter();
    void tableHeaderBeginRefreshing() override;
    // The search page's call for each search.
    Q_INVOKABLE void loadDataWithSearchKey(const QString &searchKey);
    void didClickSearchBarAction();
    // A new list of `vc`'s class, given what its copy in the search page needs.
    static ECCusMainBaseController *getSubViewControllerOfSearchControllerWithVc(ECCusMainBaseController *vc);

    bool descriptionIsMarkupForEmptyDataSet(QNTableView *tableView) override;
    QString descriptionForEmptyDataSet(QNTableView *tableView) override;

protected:
    ECStoreContext m_store;
    virtual std::unique_ptr<ECCusmainBaseViewModel> makeViewModel();
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    // The base pull-to-refresh, keeping the search page's rule; what lists that reload on
    // every appearance call.
    void beginBaseRefresh();
    // Lists that reload each time they come on screen say so.
    bool refreshOnAppear = false;

private:
    std::unique_ptr<ECCusmainBaseViewModel> m_viewModel;
    QPointer<ECCusmainSearchBar> m_searchBar;
};
