/*
 * Runs the goods ranking page: a table with one heading row above the goods, a title menu and a
 * search button, all working on one view model. The menu's callback starts a header refresh, and
 * the end of a header load updates the menu's subtitle. The search button lends the view model to
 * the search page, which copies from it, so searching leaves this list as it was.
 */
#include "ECGroupBuyGoodsController.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyGoodsCell.h"
#include "ECGroupBuyGoodsHeader.h"
#include "ECGroupBuyGoodsSearchController.h"
#include "ECGroupBuyRankMenu.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>

ECGroupBuyGoodsController::ECGroupBuyGoodsController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECGroupBuyGoodsController::~ECGroupBuyGoodsController() = default;

ECGroupBuyGoodsViewModel *ECGroupBuyGoodsController::viewModel()
{
    // Created on demand, because the table callbacks may ask for it before viewDidLoad does. The
    // menu gets the same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyGoodsViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyGoodsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    // Guards the menu and search callbacks against running after the page has been destroyed.
    QPointer<ECGroupBuyGoodsController> self(this);
    m_menu = new ECGroupBuyRankMenu(this, QStringLiteral("热销商品榜"), viewModel(), [self] {
        if (self)
            self->tableHeaderBeginRefreshing();
    });
    const QString searchImage = QStringLiteral("ECSearch_Big");
    QNBarButtonItem *search = UIBarButtonItem_Extension::itemWithImageName(searchImage, searchImage, [self](QAbstractButton *) {
        if (self)
            ECGroupBuyGoodsSearchController::open(self, {self->viewModel()});
    });
    search->customView()->setObjectName(QStringLiteral("goodsSearchButton"));
    // Null if the item's view is not a button.
    m_searchButton = qobject_cast<QAbstractButton *>(search->customView());
    QNNavigationViewController::setRightBarButtonItem(this, search);
}

ECGroupBuyGoodsCell *ECGroupBuyGoodsController::cellAt(int row)
{
    // Gives null for a row without a cell or with a cell of another class.
    return qobject_cast<ECGroupBuyGoodsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

int ECGroupBuyGoodsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyGoodsController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyGoodsCell::cellFromTableView<ECGroupBuyGoodsCell>(table);
    // A row past the end of the list gets a default element instead of an out-of-range access. The
    // cell is given no rank here, unlike a customer cell.
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECGroupBuyGoodsController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGroupBuyDataStyle::kGoodsRowHeight;
}

double ECGroupBuyGoodsController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // An empty list gets a header of 0.01, which takes practically no room, and the next method
    // returns no view for it. Both test the same condition, so change them together, or a heading
    // would stand over nothing or a gap would open.
    return viewModel()->dataList().isEmpty() ? 0.01 : ECGroupBuyDataStyle::kGoodsHeaderHeight;
}

QWidget *ECGroupBuyGoodsController::tableViewViewForHeaderInSection(QNTableView *table, int)
{
    return viewModel()->dataList().isEmpty() ? nullptr : ECGroupBuyGoodsHeader::headerFrom(table);
}

// Tapping a product does nothing.
void ECGroupBuyGoodsController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

void ECGroupBuyGoodsController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload)
{
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload);
    // Runs after the base's handling and for header loads only. The null check covers a load that
    // ends before viewDidLoad has built the menu.
    if (isHeader && m_menu)
        m_menu->updateSubtitle();
}

#include "moc_ECGroupBuyGoodsController.cpp"
