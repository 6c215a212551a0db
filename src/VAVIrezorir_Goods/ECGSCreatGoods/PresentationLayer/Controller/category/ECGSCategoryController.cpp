/*
 * Drives two tables from one view model: the left one lists the top-level categories, the right
 * one the children of the current category. Loading runs in two stages, the top level first and
 * then the children of whichever category the view model holds as current. Taps write the choice
 * into the view model and reload the tables, which read their rows and highlights back from it.
 * The page keeps no copy of the lists or the choice, so a view model handed over by setViewModel
 * brings both along, and it should be set before the page is first shown.
 */
#include "ECGSCategoryController.h"

#include "ECGSCategoryCategoryTreeCell.h"
#include "ECGSCategoryChildrenCategoryTreeCell.h"
#include "ECGSCreatGoodsStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIBarButtonItem_Extension.h"

#include <QPointer>

ECGSCategoryController::ECGSCategoryController(QWidget *parent) : QNBaseViewController(parent) {}

ECGSCategoryController::~ECGSCategoryController()
{
    // The tables ask this page for rows while they go; unhook them first.
    for (QNTableView *table : {m_categoryTreeTableView, m_childrenCategoryTableView}) {
        if (table) {
            table->setDataSource(nullptr);
            table->setDelegate(nullptr);
        }
    }
}

ECGSCategoryViewModel *ECGSCategoryController::viewModel()
{
    return sharedViewModel().get();
}

// Created on first use, so a page opened without setViewModel still works. Sharing the pointer
// lets an opener keep the model after this page is deleted.
std::shared_ptr<ECGSCategoryViewModel> ECGSCategoryController::sharedViewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGSCategoryViewModel>(this);
    return m_viewModel;
}

void ECGSCategoryController::setViewModel(std::shared_ptr<ECGSCategoryViewModel> viewModel)
{
    // Passing null drops the present model, and the next viewModel() call then creates a new one.
    m_viewModel = std::move(viewModel);
    if (m_viewModel)
        m_viewModel->setRequestVCName(requestVCName());
}

void ECGSCategoryController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品类目"));
    // The callbacks hold the page weakly, because a button item or a running request may call back
    // after the page has been deleted.
    QPointer<ECGSCategoryController> self(this);
    m_doneItem = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("完成"), ECGSCreatGoodsStyle::theme("kAssist_one"),
                                                          [self](QAbstractButton *) {
                                                              if (self)
                                                                  self->doneAction();
                                                          });
    m_doneItem->setParent(this);
    QNNavigationViewController::setRightBarButtonItem(this, m_doneItem);

    m_categoryTreeTableView = new QNTableView(QNTableView::Style::Plain, this);
    m_childrenCategoryTableView = new QNTableView(QNTableView::Style::Plain, this);
    setUpTable(m_categoryTreeTableView);
    setUpTable(m_childrenCategoryTableView);
    // Has to follow setUpTable, which paints both viewports in the same colour; this repaints the
    // right one.
    ECGSCreatGoodsStyle::paint(m_childrenCategoryTableView->viewport(), ECGSCreatGoodsStyle::theme("kMain_white"));
    m_categoryTreeTableView->show();
    m_childrenCategoryTableView->show();
    layoutTables();
}

void ECGSCategoryController::setUpTable(QNTableView *table)
{
    table->setDataSource(this);
    table->setDelegate(this);
    auto *header = new QWidget;
    table->setTableHeaderView(header);
    table->setTableHeaderViewHeight(0.1);
    auto *footer = new QWidget;
    table->setTableFooterView(footer);
    // The footer leaves 40 of empty space below the last row, and more where a home indicator is
    // present, so that the row can be scrolled clear of the bottom edge.
    table->setTableFooterViewHeight(40 + (PZIphoneAdaptation::isIPhoneX() ? ECGSCreatGoodsStyle::kHomeIndicator : 0));
    ECGSCreatGoodsStyle::paint(table->viewport(), ECGSCreatGoodsStyle::theme("kAssist_sex"));
    table->setSeparatorColor(ECGSCreatGoodsStyle::theme("kAssist_seven"));
    table->setKeyboardDismissOnDrag(true);
    table->setRowHeight(ECGSCreatGoodsStyle::kCategoryRowHeight);
}

void ECGSCategoryController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Until the top level has loaded with an entry, every appearance asks for it again.
    if (!viewModel()->currentCategoryModel || viewModel()->currentCategoryModel->categoryId.isEmpty()) {
        loadCategoryTree();
        return;
    }
    // Lists kept from an earlier opening show at once.
    m_categoryTreeTableView->reloadData();
    m_childrenCategoryTableView->reloadData();
}

void ECGSCategoryController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutTables();
}

void ECGSCategoryController::layoutTables()
{
    // A resize can arrive before viewDidLoad has created the tables; viewDidLoad calls this again
    // once they exist.
    if (!m_categoryTreeTableView)
        return;
    const int treeWidth = int(ECGSCreatGoodsStyle::kCategoryTreeWidth);
    m_categoryTreeTableView->setGeometry(0, 0, treeWidth, height());
    // The right table takes the width that is left, and zero rather than a negative width when the
    // page is narrower than the left one.
    m_childrenCategoryTableView->setGeometry(treeWidth, 0, qMax(0, width() - treeWidth), height());
}

void ECGSCategoryController::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2.0, true, nullptr);
}

void ECGSCategoryController::loadCategoryTree()
{
    showLoading();
    QPointer<ECGSCategoryController> self(this);
    viewModel()->queryCategoryTreeSuccessBlock(
        [self] {
            if (!self)
                return;
            // The loading view is hidden before loadChildren shows it again for the second
            // request, so each request has its own pair of calls.
            self->hideLoading();
            self->m_categoryTreeTableView->reloadData();
            self->loadChildren();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // After a failure the tables are not reloaded. As long as no current category with an
            // id is set, the next showEvent repeats the request.
            self->hideLoading();
            self->toast(message);
        });
}

void ECGSCategoryController::loadChildren()
{
    // Without a current category there is no parent to ask children for, for example after a
    // top-level load that set none.
    if (!viewModel()->currentCategoryModel)
        return;
    showLoading();
    QPointer<ECGSCategoryController> self(this);
    viewModel()->queryChildCategoryTreeSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->m_childrenCategoryTableView->reloadData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->toast(message);
        });
}

int ECGSCategoryController::tableViewNumberOfRowsInSection(QNTableView *tableView, int)
{
    if (tableView == m_categoryTreeTableView)
        return int(viewModel()->categoryList.size());
    const ECGSCategoryModelPtr &current = viewModel()->currentCategoryModel;
    // No current category means an empty right table, not an error.
    return current ? int(current->childCategoryList.size()) : 0;
}

QNTableViewCell *ECGSCategoryController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    const ECGSCategoryModelPtr &current = viewModel()->currentCategoryModel;
    if (tableView == m_categoryTreeTableView) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECGSCategoryCategoryTreeCell>(tableView);
        // value() gives a null pointer for a row outside the list, where operator[] would be out
        // of bounds.
        const ECGSCategoryModelPtr category = viewModel()->categoryList.value(indexPath.row);
        // Categories are compared by id, not by pointer, so the highlight also holds when the list
        // and the current category are different objects for the same category.
        cell->setCategory(category, category && current && category->categoryId == current->categoryId);
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGSCategoryChildrenCategoryTreeCell>(tableView);
    const QList<ECGSCategoryModelPtr> children = current ? current->childCategoryList : QList<ECGSCategoryModelPtr>();
    const ECGSCategoryModelPtr child = children.value(indexPath.row);
    const ECGSCategoryModelPtr chosen = current ? current->currentChildCategoryModel : nullptr;
    // The last argument is true just for the final child: with five children, for row 4.
    cell->setCategory(child, child && chosen && child->categoryId == chosen->categoryId,
                      indexPath.row == children.size() - 1);
    return cell;
}

double ECGSCategoryController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECGSCreatGoodsStyle::kCategoryRowHeight;
}

void ECGSCategoryController::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
    ECGSCategoryViewModel *vm = viewModel();
    if (tableView == m_categoryTreeTableView) {
        const ECGSCategoryModelPtr tapped = vm->categoryList.value(indexPath.row);
        if (!tapped)
            return;
        // Only one child is chosen at a time, under the current top level: leaving it (or
        // tapping it again) drops its choice.
        if (vm->currentCategoryModel)
            vm->currentCategoryModel->currentChildCategoryModel.reset();
        vm->currentCategoryModel = tapped;
        m_categoryTreeTableView->reloadData();
        m_childrenCategoryTableView->reloadData();
        // The left table scrolls back to its top after a tap, whichever row was chosen.
        m_categoryTreeTableView->setContentOffsetY(0, true);
        // Children that are already loaded are shown without a request. A category whose list
        // stays empty is asked for again at each tap.
        if (tapped->childCategoryList.isEmpty())
            loadChildren();
        return;
    }
    if (!vm->currentCategoryModel)
        return;
    const ECGSCategoryModelPtr child = vm->currentCategoryModel->childCategoryList.value(indexPath.row);
    if (!child)
        return;
    // The choice is stored on the parent category, which is how doneAction can hand over both
    // levels with one pointer.
    vm->currentCategoryModel->currentChildCategoryModel = child;
    m_childrenCategoryTableView->reloadData();
}

void ECGSCategoryController::doneAction()
{
    // A copy of the pointer keeps the category alive even if the callback replaces the view
    // model's current one.
    const ECGSCategoryModelPtr current = viewModel()->currentCategoryModel;
    if (!current || !current->currentChildCategoryModel || current->currentChildCategoryModel->categoryId.isEmpty())
        return;
    // Called before the pop, while this page and its callback still exist.
    if (categoryBlock)
        categoryBlock(current);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECGSCategoryController.cpp"
