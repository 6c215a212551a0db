/*
 * Shows shop pages in a table whose items, search text and filter list are held by one view model,
 * made on first use. A search text or a filter answer goes to the view model first, and the list
 * is then refreshed from the top. isSearch has to be set before viewDidLoad, which decides by it
 * whether the table gets a header; it also moves the table's top edge. The callbacks hold the page
 * by QPointer, so an answer that arrives after the page is deleted does nothing.
 */
#include "ECShopPageController.h"

#include "ECMateFilterViewController.h"
#include "ECMaterialCenterHeaderView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialTabFlow.h"
#include "ECModalPresentationFilterController.h"
#include "ECShopPageCell.h"
#include "QNBaseStyle.h"

#include <QPointer>

ECShopPageController::ECShopPageController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

// Defined here because the header only forward-declares ECShopPageCell, and the unique_ptr needs
// the full type to delete it.
ECShopPageController::~ECShopPageController() = default;

void ECShopPageController::setType(int type)
{
    m_type = type;
    // Two copies are kept: m_type goes on to the search and detail pages, the other stays with the
    // view model. The call makes the view model if there is none yet.
    viewModel()->type = type;
}

void ECShopPageController::setCyclicQuestId(const QString &cyclicQuestId)
{
    m_cyclicQuestId = cyclicQuestId;
    viewModel()->cyclicQuestId = cyclicQuestId;
}

ECActivitySubjectViewModel *ECShopPageController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECActivitySubjectViewModel>(this);
    return m_viewModel.get();
}

ECMaterialCenterHeaderView *ECShopPageController::headerView()
{
    // Built on demand, so viewDidLoad in search mode never causes a header to be made.
    if (!m_headerView) {
        m_headerView = new ECMaterialCenterHeaderView;
        m_headerView->setPlaceholder(QStringLiteral("搜索店铺页面"));
        m_headerView->resize(QNBaseStyle::kPhoneWidth, ECMaterialGeneralizeStyle::kHeaderHeight);
        QPointer<ECShopPageController> self(this);
        m_headerView->callBackBlock = [self](int index) {
            if (self)
                self->materialHeaderAction(index);
        };
    }
    return m_headerView;
}

QNBaseTableViewCell *ECShopPageController::cell()
{
    if (!m_cell)
        m_cell = std::make_unique<ECShopPageCell>();
    return m_cell.get();
}

void ECShopPageController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setSeparatorColor(Qt::transparent);
    if (!isSearch)
        table->setTableHeaderView(headerView());
    placeTable();
}

void ECShopPageController::addSubTableview() { placeTable(); }

void ECShopPageController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeTable();
}

void ECShopPageController::placeTable()
{
    QNTableView *table = tableView();
    // A change of parent hides a widget in Qt, hence the show() at the end. Repeated calls are
    // harmless, as each one sets the same parent and fresh geometry.
    table->setParent(this);
    const int top = isSearch ? ECMaterialGeneralizeStyle::kSearchListTop : 0;
    // The height is held at zero or more: a page 30 high with a top of 50 gives 0, not -20.
    table->setGeometry(0, top, width(), qMax(0, height() - top));
    table->show();
}

void ECShopPageController::searchAction(const QString &text)
{
    // The text must be in place before the refresh starts, or the reload could still use the
    // former search.
    viewModel()->search = text;
    tableHeaderBeginRefreshing();
}

void ECShopPageController::materialHeaderAction(int index)
{
    if (index == 0) {
        QPointer<ECShopPageController> self(this);
        ECMaterialTabFlow::showFilter(this, m_filterViewController, m_pop, int(ECMaterialGeneralizeType::ShopPage),
                                      viewModel()->queryFilterList,
                                      [self](const QList<QVariantMap> &list, bool dismiss) {
                                          if (self)
                                              self->reloadTableViewwithfilterArr(list, dismiss);
                                      });
        return;
    }
    // The search page gets the same type, task and store, so that it searches the set this list
    // shows.
    ECMaterialTabFlow::openSearch(this, ECMaterialTabFlow::SearchPage::ShopPages, m_type, m_cyclicQuestId, store);
}

void ECShopPageController::reloadTableViewwithfilterArr(const QList<QVariantMap> &filterArr, bool dismiss)
{
    QPointer<ECShopPageController> self(this);
    // The refresh is handed over as a callback, so it runs only when applyFilter calls it.
    ECMaterialTabFlow::applyFilter(viewModel(), m_pop, filterArr, dismiss, [self] {
        if (self)
            self->tableHeaderBeginRefreshing();
    });
}

QNTableViewCell *ECShopPageController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    auto *row = ECShopPageCell::cellFromTableView<ECShopPageCell>(table);
    if (const ECMaterialGeneralizeSubModelPtr item = viewModel()->itemAt(indexPath.row))
        row->setBaseModel(item);
    QPointer<ECShopPageController> self(this);
    // Set again each time because rows are reused. The block shares the item the cell passes at
    // the tap, not the one bound to this index path.
    row->shareBlock = [self](const ECMaterialGeneralizeSubModelPtr &item) {
        if (self)
            ECMaterialTabFlow::shareItem(self, self->viewModel(), item, self->store);
    };
    return row;
}

void ECShopPageController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Clears the highlight, so the row is not still selected when the user comes back from the
    // detail page.
    table->deselectRowAtIndexPath(indexPath, true);
    ECMaterialTabFlow::openDetail(this, viewModel()->itemAt(indexPath.row), m_type, QStringLiteral("shoppageshare"),
                                  m_cyclicQuestId, store);
}

#include "moc_ECShopPageController.cpp"
