/*
 * Lists the goods that match a typed text, with the ranking's cells and heading, and reports its
 * use to analytics. setArgs may first fill the view model from the ranking's. serachAction then
 * stores the text and starts a header refresh, and loadData compares the bar's text with the
 * stored one to decide whether to report a search. That comparison relies on the text being stored
 * before the refresh and overwritten only after the check.
 */
#include "ECGroupBuyGoodsSearchController.h"

#include "ECCollectionDataViewModel.h"
#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyGoodsCell.h"
#include "ECGroupBuyGoodsHeader.h"
#include "QNPageOpen.h"
#include "QNPersistedKeys.h"
#include "QNTableView.h"
#include "QNUserDefaults.h"

ECGroupBuyGoodsSearchController *ECGroupBuyGoodsSearchController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupBuyGoodsSearchController>(from, args, animated);
}

ECGroupBuyGoodsSearchController::ECGroupBuyGoodsSearchController(QWidget *parent)
    : ECShoperGuideBaseSearchController(parent)
{
    // Opening the page starts no load, so rows copied in setArgs stay until the first search.
    m_loadsOnOpen = false;
}

ECGroupBuyGoodsSearchController::~ECGroupBuyGoodsSearchController() = default;

void ECGroupBuyGoodsSearchController::setArgs(const Args &args)
{
    // The guarded pointer is null if no ranking was passed or its model has since been destroyed;
    // the page then keeps a fresh model. viewModel() creates the target here if need be.
    if (args.viewModel)
        viewModel()->copyFrom(*args.viewModel);
}

ECGroupBuyGoodsViewModel *ECGroupBuyGoodsSearchController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyGoodsViewModel>(this);
    return m_viewModel.get();
}

void ECGroupBuyGoodsSearchController::viewDidLoad()
{
    ECShoperGuideBaseSearchController::viewDidLoad();
    setWindowTitle(QStringLiteral("搜索商品"));
    setSearchPlaceholder(QStringLiteral("可按商品名称模糊搜索"));
    ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(collectionDat(QStringLiteral("view"), QStringLiteral("pv")));
}

QVariantMap ECGroupBuyGoodsSearchController::collectionDat(const QString &eventType, const QString &elementId)
{
    // Without stored user info this is an empty map, and the event still has its "tuanleaderwid"
    // key but with an invalid value. A search text that was never set is likewise reported as an
    // empty string.
    const QVariantMap user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey)).value_or(QVariantMap());
    return {{QStringLiteral("pagename"), QStringLiteral("searchgoods")},
            {QStringLiteral("elementid"), elementId},
            {QStringLiteral("eventtype"), eventType},
            {QStringLiteral("keyword"), viewModel()->searchStr.value_or(QString())},
            {QStringLiteral("tuanleaderwid"), user.value(QStringLiteral("wid"))}};
}

ECGroupBuyGoodsCell *ECGroupBuyGoodsSearchController::cellAt(int row)
{
    return qobject_cast<ECGroupBuyGoodsCell *>(tableView()->cellForRowAtIndexPath({0, row}));
}

void ECGroupBuyGoodsSearchController::serachAction(const QString &text)
{
    // Storing first is what lets loadData recognise the search: after "tea" is submitted, the
    // stored text and the bar both say "tea", so the search is reported.
    viewModel()->searchStr = text;
    tableHeaderBeginRefreshing();
}

void ECGroupBuyGoodsSearchController::loadData(bool isHeader)
{
    if (isHeader) {
        // Read before the stored text changes. If "tea" is stored and the bar now says "teapot", a
        // refresh searches for "teapot" without reporting it; the next refresh finds both equal
        // and reports. An empty bar is never reported.
        const QString text = searchStr();
        // A search from the bar (or a refresh of an unchanged search) counts as a search.
        if (!text.isEmpty() && text == viewModel()->searchStr.value_or(QString()))
            ECCollectionDataViewModel::dotECommerceCollectionDataDotParam(
                collectionDat(QStringLiteral("tap"), QStringLiteral("search")));
        // Has to follow the check above; done earlier, the two texts would always match and each
        // refresh with a non-empty bar would be reported.
        viewModel()->searchStr = text;
    }
    // Loading further rows skips the block above, so it neither reports nor picks up a text edited
    // since.
    ECShoperGuideBaseSearchController::loadData(isHeader);
}

int ECGroupBuyGoodsSearchController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGroupBuyGoodsSearchController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    auto *cell = ECGroupBuyGoodsCell::cellFromTableView<ECGroupBuyGoodsCell>(table);
    // value() falls back to a default element if the row is no longer in the list.
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    return cell;
}

double ECGroupBuyGoodsSearchController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGroupBuyDataStyle::kGoodsRowHeight;
}

double ECGroupBuyGoodsSearchController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // No results means a header of nearly no height and, in the next method, no heading view; the
    // two conditions have to stay alike.
    return viewModel()->dataList().isEmpty() ? 0.01 : ECGroupBuyDataStyle::kGoodsHeaderHeight;
}

QWidget *ECGroupBuyGoodsSearchController::tableViewViewForHeaderInSection(QNTableView *table, int)
{
    return viewModel()->dataList().isEmpty() ? nullptr : ECGroupBuyGoodsHeader::headerFrom(table);
}

// Tapping a result does nothing.
void ECGroupBuyGoodsSearchController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &) {}

#include "moc_ECGroupBuyGoodsSearchController.cpp"
