/*
 * Declares a table page that feeds its own table, section header included, from one view model.
 * viewModel() creates that model when first asked, while menu() and searchButton() return null
 * until viewDidLoad has run. The search page reads the model through a guarded pointer and never
 * owns it.
 */
#pragma once
// The "商品" tab: the community's hot-selling goods ("热销商品榜") under the ranking type chosen
// from the server's options, with a search item. GUI thread; owns its view model and menu.

#include "ECGroupBuyGoodsViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class ECGroupBuyGoodsCell;
class ECGroupBuyRankMenu;
class QAbstractButton;

class ECGroupBuyGoodsController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupBuyGoodsController(QWidget *parent = nullptr);
    ~ECGroupBuyGoodsController() override;

    // Returns the page's own object; callers must not delete it or keep it beyond the page's life.
    ECGroupBuyGoodsViewModel *viewModel() override;
    ECGroupBuyRankMenu *menu() const { return m_menu; }
    QAbstractButton *searchButton() const { return m_searchButton; }
    ECGroupBuyGoodsCell *cellAt(int row);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    // Goes together with the header view below: an empty list has next to no height and no view.
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    using QNBaseGeneralTableController::tableViewDidFinishTriggerHeader;
    // The using line above keeps the base's overloads of this name callable through this class.
    void tableViewDidFinishTriggerHeader(bool isHeader, bool reload) override;

protected:
    void viewDidLoad() override;

private:
    std::unique_ptr<ECGroupBuyGoodsViewModel> m_viewModel;
    // Set in viewDidLoad and null before that, which the finish handler checks.
    ECGroupBuyRankMenu *m_menu = nullptr;
    // Guarded, since the button belongs to the bar item and can be destroyed before the page.
    QPointer<QAbstractButton> m_searchButton;
};
