/*
 * Lists a customer's visits and opens a sheet with the steps of the one whose detail button is
 * tapped. A cell's callback looks its visit up in the current dataList and passes on the present
 * index; the handler then asks the view model for the steps and, if there are some, builds and
 * presents the sheet. The customer is kept in the view model alone, which is created on first use.
 */
#include "ECCustomerDetailBehaviorRecordList.h"

#include "ECCustomerDetailBehaviorRecordCell.h"
#include "ECCustomerDetailBehaviorRecordPopController.h"
#include "ECCustomerDetailTabsStyle.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECCustomerDetailBehaviorRecordList::ECCustomerDetailBehaviorRecordList(QWidget *parent)
    : ECCustomerDetailChildViewController(0, parent)
{
}

ECCustomerDetailBehaviorRecordList::~ECCustomerDetailBehaviorRecordList() = default;

ECCustomerDetailBehaviorRecordViewModel *ECCustomerDetailBehaviorRecordList::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCustomerDetailBehaviorRecordViewModel>(this);
    return m_viewModel.get();
}

void ECCustomerDetailBehaviorRecordList::viewDidLoad()
{
    ECCustomerDetailChildViewController::viewDidLoad();
    tableView()->setTableFooterView(tableViewSpaceView());
}

int ECCustomerDetailBehaviorRecordList::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECCustomerDetailBehaviorRecordList::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                  const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECCustomerDetailBehaviorRecordCell>(tableView);
    const ECCustomerDetailBehaviorRecordRow visit = viewModel()->rowAt(indexPath.row);
    if (!visit)
        return cell;
    cell->setBaseModel(visit);
    // The visit is found again by identity when tapped: a reload or a new page may have moved it.
    QPointer<ECCustomerDetailBehaviorRecordList> self(this);
    // A weak pointer keeps the cell's callback from holding on to a visit that a reload has
    // dropped; once the visit is freed, the tap does nothing.
    std::weak_ptr<ECCustomerDetailBehaviorRecordModel> weakVisit = visit;
    cell->didClickDetailBlock = [self, weakVisit] {
        const auto tapped = weakVisit.lock();
        if (!self || !tapped)
            return;
        const QList<QNBaseModelPtr> &rows = self->viewModel()->dataList();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Compared by address, not by sessionid: a visit shown in row 2 that now sits at 5 is
            // opened as 5, and one no longer listed opens nothing.
            if (rows.at(i).get() == tapped.get()) {
                self->handleClickCellDetailWithIndex(i);
                return;
            }
        }
    };
    return cell;
}

double ECCustomerDetailBehaviorRecordList::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return ECCustomerDetailTabsStyle::kBehaviorRowHeight;
}

// Tapping the row itself just clears the highlight; the steps open through the cell's own detail
// callback.
void ECCustomerDetailBehaviorRecordList::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    tableView->deselectRowAtIndexPath(indexPath, true);
}

void ECCustomerDetailBehaviorRecordList::handleClickCellDetailWithIndex(qsizetype index)
{
    const ECCustomerDetailBehaviorRecordRow visit = viewModel()->rowAt(index);
    if (!visit)
        return;
    // The detail page's indicator covers the whole page, tab bar included.
    QPointer<QNBaseViewController> host = qobject_cast<QNBaseViewController *>(parentViewController());
    if (!host)
        host = this;
    host->showLoading();
    QPointer<ECCustomerDetailBehaviorRecordList> self(this);
    // Copied now, because a reload may release the visit before the answer comes.
    const QString title = visit->showTimeHeader();
    viewModel()->queryBehaviorRecordDetailWithSessionid(
        visit->sessionid, [self, host, title](const std::optional<QList<ECCustomerDetailBehaviorRecordItemDetailModel>> &lines) {
            // Hidden before the other checks, so the indicator also goes away on failure, for a
            // visit without steps and when the tab itself is gone.
            if (host)
                host->hideLoading();
            if (!self || !lines || lines->isEmpty())
                return;
            auto *pop = new ECCustomerDetailBehaviorRecordPopController;
            // Steps and title go in before presenting, because the sheet works out its height from
            // the measured steps as it appears.
            pop->setDataSource(*lines);
            pop->setHeaderTitle(title);
            pop->showFromParentVc(self);
            // Refused (the page already presents something): the sheet was never shown.
            if (!pop->isPresented()) {
                pop->deleteLater();
                return;
            }
            // Set after the check above, so popController() does not return a refused sheet.
            self->m_pop = pop;
        });
}

ECCustomerDetailBehaviorRecordList::Args ECCustomerDetailBehaviorRecordList::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("customerWid", args.customerWid);
    // Taken second so that it wins: with customerWid 5 and viewModel.customerWid 7, the result is
    // 7.
    map.take("viewModel.customerWid", args.customerWid);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCustomerDetailBehaviorRecordList::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECCustomerDetailBehaviorRecordList::setArgs(const Args &args)
{
    // Tests whether a value was handed over, not whether it is non-zero, so a 0 is applied too.
    if (args.customerWid)
        viewModel()->customerWid = *args.customerWid;
}

#include "moc_ECCustomerDetailBehaviorRecordList.cpp"
