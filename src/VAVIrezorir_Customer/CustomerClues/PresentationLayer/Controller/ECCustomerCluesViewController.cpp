/*
 * Shows clue groups as table sections and asks the view model afresh in each table callback, so
 * the page keeps no second copy of the list. Loading prepares the table and the banner first, then
 * asks for data and starts the count poll, whose results size, centre and fade the banner. A tap
 * on the banner resets the count and reloads; a tap on a row hands the customer's id and the
 * page's store to the detail page. A group may be null, so it is tested before use.
 */
#include "ECCustomerCluesViewController.h"

#include "ECCustomerCluesCell.h"
#include "ECCustomerCluesHeaderView.h"
#include "ECCustomerCluesNewMessageView.h"
#include "ECCustomerStyle.h"
#include "ECMyCustomerDetailViewController.h"
#include "UIView_Extension.h"

#include <QHideEvent>
#include <QPointer>

namespace {
constexpr double ccvcFooterHeight = 15;
} // namespace

ECCustomerCluesViewController::ECCustomerCluesViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECCustomerCluesViewController::~ECCustomerCluesViewController() = default;

ECCustomerCluesViewModel *ECCustomerCluesViewController::viewModel()
{
    // Created on first use, so the base class and this page get the same instance whichever asks
    // first. The page owns it; callers must not delete the returned pointer.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerCluesViewModel>(this);
    return m_viewModel.get();
}

void ECCustomerCluesViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("客户线索"));
    const QColor background = ECCustomerStyle::theme("kAssist_sex");
    ECCustomerStyle::paint(this, background);
    ECCustomerStyle::paint(tableView(), background);
    tableView()->setTableHeaderView(UIView_Extension::tableViewSpaceView());
    tableView()->setTableFooterView(UIView_Extension::tableViewSpaceView());
    // Each cell draws its own bottom line, so the table's separators are made invisible to avoid a
    // second one.
    tableView()->setSeparatorColor(Qt::transparent);

    m_messageView = new ECCustomerCluesNewMessageView(this);
    // The callbacks hold a guarded pointer instead of this, because a poll answer can arrive after
    // the page has been destroyed.
    QPointer<ECCustomerCluesViewController> self(this);
    m_messageView->onClickMessageViewBlock = [self](ECCustomerCluesNewMessageView *view) {
        if (!self)
            return;
        view->hide();
        self->viewModel()->resetMessageCount();
        self->tableHeaderBeginRefreshing();
    };
    // A resize that came before the banner existed placed nothing, so it is placed once here.
    placeMessageView();
    // The list base has asked for page 1 already; this ask joins it.
    tableHeaderBeginRefreshing();
    viewModel()->messageCountPollingCompleteBlock(
        [self](qint64 count) {
            if (!self || !self->m_messageView)
                return;
            self->m_messageView->setCount(count);
            // The new number can change the banner's width, so it must be centred again before it
            // is shown.
            self->placeMessageView();
            if (count >= 1)
                self->m_messageView->show();
            else
                self->m_messageView->hide();
        },
        [] {});
}

// A spontaneous hide comes from the window system, for instance when the window is minimised, and
// leaves the poll running. A hide made by the program stops it.
void ECCustomerCluesViewController::hideEvent(QHideEvent *event)
{
    QNBaseGeneralTableController::hideEvent(event);
    // Leaving the screen ends the poll for good, also under a pushed customer page.
    if (!event->spontaneous())
        viewModel()->destroyTimer();
}

void ECCustomerCluesViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeMessageView();
}

void ECCustomerCluesViewController::placeMessageView()
{
    if (!m_messageView)
        return;
    m_messageView->adjustSize();
    const int w = m_messageView->sizeHint().width();
    // Centres the banner on the page: with a page 375 wide and a banner 105 wide, x is (375 - 105)
    // / 2 = 135.
    m_messageView->setGeometry((width() - w) / 2, int(ECCustomerCluesNewMessageView::kTop), w,
                               int(ECCustomerCluesNewMessageView::kHeight));
    // Keeps the banner above the table, which is its sibling and would otherwise be able to cover
    // it.
    m_messageView->raise();
}

int ECCustomerCluesViewController::numberOfSectionsInTableView(QNTableView *)
{
    return int(viewModel()->dataList().size());
}

int ECCustomerCluesViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const ECCustomerCluesGroup group = viewModel()->groupAt(section);
    return group ? int(group->list.size()) : 0;
}

QNTableViewCell *ECCustomerCluesViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerCluesCell>(table);
    const ECCustomerCluesGroup group = viewModel()->groupAt(indexPath.section);
    if (group && indexPath.row >= 0 && indexPath.row < group->list.size()) {
        // The cell receives its own copy of the record, so changes made through the cell's model
        // do not reach the list.
        cell->setBaseModel(std::make_shared<ECCustomerCluesListModel>(group->list.at(indexPath.row)));
        // The last row of a day has no line under it: in a group of three clues, row 2 hides it.
        cell->setHiddenLine(indexPath.row == group->list.size() - 1);
    }
    return cell;
}

double ECCustomerCluesViewController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const ECCustomerCluesGroup group = viewModel()->groupAt(indexPath.section);
    if (!group || indexPath.row < 0 || indexPath.row >= group->list.size())
        return ECCustomerCluesCell::kEstimatedHeight;
    // Measured once per clue and kept in the record.
    ECCustomerCluesListModel &clue = group->list[indexPath.row];
    // A negative height means the clue is not measured yet. The result is written into the shared
    // group, so later calls skip the measuring. A measured 66 is raised to the minimum of 70,
    // while 96 is kept.
    if (clue.cellHeight < 0)
        clue.cellHeight = qMax(ECCustomerCluesCell::kEstimatedHeight, ECCustomerCluesCell::heightFor(clue.behavior, table->width()));
    return clue.cellHeight;
}

double ECCustomerCluesViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCustomerCluesHeaderView::kHeight;
}

double ECCustomerCluesViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ccvcFooterHeight;
}

QWidget *ECCustomerCluesViewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    auto *header = new ECCustomerCluesHeaderView;
    const ECCustomerCluesGroup group = viewModel()->groupAt(section);
    // A missing group leaves the title empty, but the section still gets a header of the usual
    // height.
    header->titleLabel()->setText(group ? group->date : QString());
    return header;
}

QWidget *ECCustomerCluesViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

void ECCustomerCluesViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECCustomerCluesGroup group = viewModel()->groupAt(indexPath.section);
    if (!group || indexPath.row < 0 || indexPath.row >= group->list.size())
        return;
    ECMyCustomerDetailViewController::guideCustomDetail(this, QString::number(group->list.at(indexPath.row).customerWid),
                                                        m_store);
}

ECCustomerCluesViewController::Args ECCustomerCluesViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    // An empty list tells the caller that none of the passed parameters was used.
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

void ECCustomerCluesViewController::setArgs(const Args &args)
{
    // Arguments without a store leave the page's present store unchanged.
    if (args.store)
        m_store = *args.store;
}

#include "moc_ECCustomerCluesViewController.cpp"
