#pragma once
// The collect-bills page ("凑单"): the goods of one cart activity as a paged list with an add
// button per row, the activity's condition text at the top, a search inside the activity's goods
// and a bar that goes back to the cart page. The cart page opens it with the activity's rule.
// A second copy of the page (isSearchResultViewController) serves as
// the result area of the search page: no title, button or tip, and it loads only when a search
// text arrives. The page keeps no cart state: adds go to the cart service, and after each the
// activity's state is asked again. GUI thread; owned by the navigation stack (or the search page).

#include "ECOBShoppingCartCollectBillsViewModel.h"
#include "ECOpenBillSearchQuery.h"
#include "QNBaseGeneralTableController.h"

#include <QVariant>

#include <functional>
#include <memory>

class ECOpenBillSingleGoodsCell;
class QLabel;
class QPushButton;

class ECOBShoppingCartCollectBillsViewController : public QNBaseGeneralTableController,
                                                   public ECOpenBillSearchResultHandler
{
    Q_OBJECT
    Q_PROPERTY(QObject *viewModel READ viewModelObject)

public:
    static constexpr const char *CartPageName = "ECOpenBillShoppingCartViewController";
    static constexpr int kRowHeight = 90;
    static constexpr int kTipHeight = 35;
    static constexpr int kBottomBarHeight = 60;
    static constexpr int kHomeIndicatorHeight = 34;

    struct Args
    {
        ECOpenBillShoppingCartActivityRuleModel activityRule;
    };
    static ECOBShoppingCartCollectBillsViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOBShoppingCartCollectBillsViewController(QWidget *parent = nullptr);
    ~ECOBShoppingCartCollectBillsViewController() override;

    bool isSearchResultViewController() const { return m_isSearchResultViewController; }
    // Before the page loads.
    void setIsSearchResultViewController(bool on) { m_isSearchResultViewController = on; }

    ECOBShoppingCartCollectBillsViewModel *viewModel() override;
    QObject *viewModelObject() { return viewModel(); }
    QLabel *tipLabel() const { return m_tipLabel; }
    QWidget *bottomView() const { return m_bottomView; }
    QPushButton *backToCartButton() const { return m_backButton; }

    // A search from the search page: the bare text, or {"searchText": text}.
    Q_INVOKABLE void handleSearchResult(const QVariant &result);
    void handleSearchResult(const ECOpenBillSearchQuery &query) override;
    // Asks the cart service for the activity's state and shows it; the completion gets whether
    // the activity is valid (not called when the request fails).
    void fetchLatestActivityInfoWithCompletionBlock(std::function<void(bool valid)> completion);
    // Pops to the nearest cart page below; nothing without one.
    void handleClickBottomBackToShoppingCartAction();
    // The search copy loads nothing on opening.
    void tableHeaderBeginRefreshing() override;

    // Table answers.
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void openSearch();
    void buildBottomBar();
    void placeViews();
    void addGoodsAtRow(qsizetype row);

    bool m_isSearchResultViewController = false;
    std::unique_ptr<ECOBShoppingCartCollectBillsViewModel> m_viewModel;
    QLabel *m_tipLabel = nullptr;
    QWidget *m_bottomView = nullptr;
    QPushButton *m_backButton = nullptr;
};
