/*
 * Lists the customers that match a typed text, with the ranking's cells, row height and insets.
 * serachAction stores the text in the view model and starts a header refresh; loadData takes the
 * bar's text again for a header load and leaves the loading to the base. The list hangs below the
 * search bar, so placeList works out its place from the bar's geometry after each resize.
 */
#include "ECGroupBuyCustomsSearchController.h"

#include "CALayer_PZ.h"
#include "ECGroupBuyCustomsCell.h"
#include "ECGroupBuyDataStyle.h"
#include "QNPageOpen.h"
#include "ECSearchBar.h"
#include "QNTableView.h"

ECGroupBuyCustomsSearchController *ECGroupBuyCustomsSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyCustomsSearchController>(from, args, animated);
}

ECGroupBuyCustomsSearchController::ECGroupBuyCustomsSearchController(QWidget *parent)
    : ECShoperGuideBaseSearchController(parent)
{
    // The list stays empty until the first search.
    m_loadsOnOpen = false;
}

ECGroupBuyCustomsSearchController::~ECGroupBuyCustomsSearchController() = default;

ECGroupBuyCustomViewModel *ECGroupBuyCustomsSearchController::viewModel()
{
    // Made on first use and separate from the ranking's model, so a search text set here never
    // reaches the ranking page.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyCustomViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyCustomsSearchController::viewDidLoad()
{
    ECShoperGuideBaseSearchController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索客户"));
    setSearchPlaceholder(QStringLiteral("搜索客户昵称"));
    ECGroupBuyDataStyle::setBackground(this, ECGroupBuyDataStyle::white());
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CALayer_PZ::setCornerRadius(tableView(), ECGroupBuyDataStyle::kRankTableRadius);
    // Also placed here, so the list has its position even if no resize follows.
    placeList();
}

void ECGroupBuyCustomsSearchController::resizeEvent(QResizeEvent *event)
{
    ECShoperGuideBaseSearchController::resizeEvent(event);
    // Comes after the base's handler, because placeList reads the search bar's geometry and has to
    // see what the base may have changed.
    placeList();
}

void ECGroupBuyCustomsSearchController::placeList()
{
    // 10 below the search bar and 15 in from either side, as on the ranking.
    using namespace ECGroupBuyDataStyle;
    QNTableView *table = tableView();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A bar at 0 with a
    // height of 50 has bottom 49, so the list starts at 49 + 1 + 10 = 60; without a bar it starts
    // at 10.
    const int listTop = (searchBar() ? searchBar()->geometry().bottom() + 1 : 0) + kRankTableTop;
    // The clamps keep a very small page from producing a negative size: a width of 20 would give
    // 20 - 30 = -10 and becomes 0.
    table->setGeometry(kRankTableSide, listTop, qMax(0, width() - 2 * kRankTableSide), qMax(0, height() - listTop));
}

ECGroupBuyCustomsCell *ECGroupBuyCustomsSearchController::cellAt(int row)
{
    return qobject_cast<ECGroupBuyCustomsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECGroupBuyCustomsSearchController::serachAction(const QString &text)
{
    // Stored before the refresh starts, so the load it triggers already carries the new text.
    viewModel()->searchStr = text;
    tableHeaderBeginRefreshing();
}

void ECGroupBuyCustomsSearchController::loadData(bool isHeader)
{
    // A refresh searches with what the bar shows now.
    if (isHeader)
        viewModel()->searchStr = searchStr();
    // A load of further rows arrives here with the stored text untouched, so it continues the
    // search it belongs to even if the bar has been edited since.
    ECShoperGuideBaseSearchController::loadData(isHeader);
}

int ECGroupBuyCustomsSearchController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyCustomsSearchController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyCustomsCell::cellFromTableView<ECGroupBuyCustomsCell>(table);
    // The rank is the position within the search result, so the first match gets 1 wherever it
    // stands in the full ranking.
    cell->rangk = indexPath.row + 1;
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECGroupBuyCustomsSearchController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGroupBuyDataStyle::kCustomRowHeight;
}

// Tapping a result does nothing.
void ECGroupBuyCustomsSearchController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

#include "moc_ECGroupBuyCustomsSearchController.cpp"
