/*
 * Shows the view model's rows in a table of fixed-height cells and passes a tap in a cell on to
 * the withdrawal page. The table callbacks and the base class's viewModel() reach the data through
 * listViewModel(), which creates it on first use. Loading is tied to appearance: the override of
 * tableHeaderBeginRefreshing() does nothing, and showEvent() calls the base's version itself.
 */
#include "ECGuideRewardListViewController.h"

#include "ECGuideRewardListCell.h"
#include "ECGuideRewardListViewModel.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideWithdrawalViewController.h"
#include "QNPageOpen.h"

#include <QPointer>
#include <QShowEvent>

ECGuideRewardListViewController::ECGuideRewardListViewController(QWidget *parent) : QNBaseGeneralTableController(0, parent) {}

// Defaulted here because the header only forward-declares the view model, and the unique_ptr needs
// the full type to delete it.
ECGuideRewardListViewController::~ECGuideRewardListViewController() = default;

ECGuideRewardListViewController *ECGuideRewardListViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideRewardListViewController>(from, args, animated);
}

QNBaseViewModel *ECGuideRewardListViewController::viewModel()
{
    return listViewModel();
}

ECGuideRewardListViewModel *ECGuideRewardListViewController::listViewModel()
{
    // Created by whichever callback comes first and then kept; callers borrow the pointer, which
    // dies with the page.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideRewardListViewModel>(this);
    return m_viewModel.get();
}

void ECGuideRewardListViewController::viewDidLoad()
{
    namespace S = ECGuideRewardStyle;
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("待结算提成明细"));
    S::setBackground(this, S::hex(S::kPage));
    auto *strip = new QWidget;
    S::setBackground(strip, S::hex(S::kPage));
    tableView()->setTableHeaderView(strip);
    tableView()->setTableHeaderViewHeight(15);
    tableView()->setSeparatorColor(Qt::transparent);
}

void ECGuideRewardListViewController::tableHeaderBeginRefreshing()
{
    // The load starts on appearance (showEvent), not with the base's set-up.
}

void ECGuideRewardListViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // A spontaneous show comes from the window system, such as a restored window; it must not
    // throw the list back to its first page.
    if (event->spontaneous())
        return;
    // The base is named on purpose: an unqualified call would land in the empty override above and
    // load nothing.
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

int ECGuideRewardListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(listViewModel()->dataList().size());
}

QNTableViewCell *ECGuideRewardListViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    ECGuideRewardListCell *cell = QNBaseTableViewCell::cellFromTableView<ECGuideRewardListCell>(table);
    cell->setCurrencySign(m_store.currencySign);
    if (auto row = listViewModel()->rowAt(indexPath.row))
        cell->setAccountAssetsInfoModel(row->accountAssetsDetail);
    // The closure is stored in the cell, so it holds a guarded pointer that turns null once the
    // page is destroyed. The store context is read at the tap, not when the cell is filled.
    QPointer<ECGuideRewardListViewController> self(this);
    cell->guideRewardActionBlock = [self](const QString &store, const QString &merchant) {
        if (self)
            ECGuideWithdrawalViewController::open(self, {store, merchant, self->m_store});
    };
    return cell;
}

double ECGuideRewardListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return 136;
}

#include "moc_ECGuideRewardListViewController.cpp"
