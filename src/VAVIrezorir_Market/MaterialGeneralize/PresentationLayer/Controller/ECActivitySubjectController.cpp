/*
 * Runs a table page of promotion materials, either as a list with a header for filter and search
 * or, with isSearch set, as a bare result list. The view model holds the type, task id, search
 * text and filter list, and the table's rows are filled from its items. A new search text or
 * filter is stored there first, and then a header refresh reloads the list. Opening the filter,
 * search, detail and share steps is left to ECMaterialTabFlow, which gets the page's type, store
 * or task id as each step needs them.
 */
#include "ECActivitySubjectController.h"

#include "ECActivitySubjectCell.h"
#include "ECMateFilterViewController.h"
#include "ECMaterialCenterHeaderView.h"
#include "ECMaterialGeneralizeStyle.h"
#include "ECMaterialTabFlow.h"
#include "ECModalPresentationFilterController.h"
#include "QNBaseStyle.h"

#include <QPointer>

ECActivitySubjectController::ECActivitySubjectController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

ECActivitySubjectController::~ECActivitySubjectController() = default;

void ECActivitySubjectController::setType(int type)
{
    // The type is held twice: the page's copy picks the row layout, the placeholder and the
    // filter, and the view model has its own. Changing it anywhere but here would let the two
    // drift apart.
    m_type = type;
    viewModel()->type = type;
}

void ECActivitySubjectController::setCyclicQuestId(const QString &cyclicQuestId)
{
    m_cyclicQuestId = cyclicQuestId;
    viewModel()->cyclicQuestId = cyclicQuestId;
}

ECActivitySubjectViewModel *ECActivitySubjectController::viewModel()
{
    // Made on first use, so setType() and setCyclicQuestId() can run before the page has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECActivitySubjectViewModel>(this);
    return m_viewModel.get();
}

ECMaterialCenterHeaderView *ECActivitySubjectController::headerView()
{
    if (!m_headerView) {
        m_headerView = new ECMaterialCenterHeaderView;
        m_headerView->resize(QNBaseStyle::kPhoneWidth, ECMaterialGeneralizeStyle::kHeaderHeight);
        // The callback holds a guarded pointer, so a tap that arrives after the page is gone does
        // nothing.
        QPointer<ECActivitySubjectController> self(this);
        m_headerView->callBackBlock = [self](int index) {
            if (self)
                self->materialHeaderAction(index);
        };
    }
    return m_headerView;
}

QNBaseTableViewCell *ECActivitySubjectController::cell()
{
    // One cell kept by the page itself, apart from the table's reusable rows. Its type and button
    // placement are set again at each call, as the page's type may have changed since the last
    // one.
    if (!m_cell)
        m_cell = std::make_unique<ECActivitySubjectCell>();
    m_cell->type = m_type;
    applyShareButtonPlacement(m_cell.get());
    return m_cell.get();
}

void ECActivitySubjectController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    table->setRowHeight(kEstimatedRowHeight);
    table->setSeparatorColor(Qt::transparent);
    // The search list goes without the header, and placeTable() leaves room at its top instead.
    if (!isSearch)
        table->setTableHeaderView(headerView());
    placeTable();
    table->reloadData();
    if (m_type == int(ECMaterialGeneralizeType::ImageText))
        headerView()->setPlaceholder(QStringLiteral("搜索图文素材"));
    else if (m_type == int(ECMaterialGeneralizeType::ActivitySubject) || m_type == int(ECMaterialGeneralizeType::InteractiveMarketing))
        headerView()->setPlaceholder(QStringLiteral("搜索活动专题"));
}

void ECActivitySubjectController::addSubTableview() { placeTable(); }

void ECActivitySubjectController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeTable();
}

void ECActivitySubjectController::placeTable()
{
    QNTableView *table = tableView();
    // Qt hides a widget when its parent changes, which is why show() follows once the table is
    // placed.
    table->setParent(this);
    const int top = isSearch ? ECMaterialGeneralizeStyle::kSearchListTop : 0;
    // The height is held at zero for a page still shorter than the top offset: 40 high with an
    // offset of 60 gives 0, not -20.
    table->setGeometry(0, top, width(), qMax(0, height() - top));
    table->show();
}

void ECActivitySubjectController::searchAction(const QString &text)
{
    // The text is stored before the refresh begins, so the reload finds the new text and not the
    // previous one.
    viewModel()->search = text;
    tableHeaderBeginRefreshing();
}

void ECActivitySubjectController::materialHeaderAction(int index)
{
    // Index 0 is the filter button; any other index opens the search page.
    if (index == 0) {
        QPointer<ECActivitySubjectController> self(this);
        ECMaterialTabFlow::showFilter(this, m_filterViewController, m_pop, m_type, viewModel()->queryFilterList,
                                      [self](const QList<QVariantMap> &list, bool dismiss) {
                                          if (self)
                                              self->reloadTableViewwithfilterArr(list, dismiss);
                                      });
        return;
    }
    ECMaterialTabFlow::openSearch(this, ECMaterialTabFlow::SearchPage::ActivitySubjects, m_type, m_cyclicQuestId, store);
}

void ECActivitySubjectController::reloadTableViewwithfilterArr(const QList<QVariantMap> &filterArr, bool dismiss)
{
    QPointer<ECActivitySubjectController> self(this);
    // The list reloads from the callback, after applyFilter() has dealt with the filter, and not
    // if the page has gone by then.
    ECMaterialTabFlow::applyFilter(viewModel(), m_pop, filterArr, dismiss, [self] {
        if (self)
            self->tableHeaderBeginRefreshing();
    });
}

void ECActivitySubjectController::applyShareButtonPlacement(ECActivitySubjectCell *cell) const
{
    // The two constraints are switched as a pair, so one of them is active for either type. Rows
    // are reused, so both are written each time. Other types leave the pair as it was, and the
    // cell is asked to update its placement in every case.
    if (m_type == int(ECMaterialGeneralizeType::ActivitySubject)) {
        cell->shareBtnTopConstraint.active = false;
        cell->shareBtnMiddleConstraint.active = true;
    } else if (m_type == int(ECMaterialGeneralizeType::ImageText)) {
        cell->shareBtnTopConstraint.active = true;
        cell->shareBtnMiddleConstraint.active = false;
    }
    cell->updateShareButtonPlacement();
}

QNTableViewCell *ECActivitySubjectController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                            const QNIndexPath &indexPath)
{
    auto *row = ECActivitySubjectCell::cellFromTableView<ECActivitySubjectCell>(table);
    row->type = m_type;
    applyShareButtonPlacement(row);
    // The row can be asked for when the view model has no item at that index; setBaseModel() is
    // then skipped.
    if (const ECMaterialGeneralizeSubModelPtr item = viewModel()->itemAt(indexPath.row))
        row->setBaseModel(item);
    QPointer<ECActivitySubjectController> self(this);
    // Set again at each fill. The cell hands over its own item, so the share does not depend on a
    // row index that a reload may have shifted.
    row->shareBlock = [self](const ECMaterialGeneralizeSubModelPtr &item) {
        if (self)
            ECMaterialTabFlow::shareItem(self, self->viewModel(), item, self->store);
    };
    return row;
}

void ECActivitySubjectController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    // Deselecting first keeps the row from still being highlighted when the user comes back from
    // the detail page.
    table->deselectRowAtIndexPath(indexPath, true);
    ECMaterialTabFlow::openDetail(this, viewModel()->itemAt(indexPath.row), m_type, QStringLiteral("contentmaterial"),
                                  m_cyclicQuestId, store);
}

#include "moc_ECActivitySubjectController.cpp"
