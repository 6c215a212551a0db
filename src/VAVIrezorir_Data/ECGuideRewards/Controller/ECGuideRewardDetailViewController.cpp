/*
 * Shows a commission account as a figures card above a short menu, with a prompt strip on top.
 * Each appearance of the page and each pull to refresh ask the view model for the account again;
 * the reply goes to the card and ends the refresh. The store is taken from the arguments and
 * passed on to the pages opened from here, so it has to be set before any row or button is tapped.
 * The card, the prompt and the explanation sheet are made on first use.
 */
#include "ECGuideRewardDetailViewController.h"

#include "ECGuideRewardDetailViewModel.h"
#include "ECGuideRewardGoodsOrdersArgs.h"
#include "ECGuideRewardInfoView.h"
#include "ECGuideRewardListViewController.h"
#include "ECGuideRewardRecordPageController.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideRewardpromptView.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECGuideWithdrawalViewController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "QN_Title_Detail_Arrows.h"

#include <QPointer>
#include <QShowEvent>

namespace {
constexpr int kGrdRowHeight = 50;
constexpr int kGrdCardHeight = 220;
// The prompt strip takes 10 to 45, which leaves a gap of 10 above the table.
constexpr int kGrdTableTop = 55;
} // namespace

ECGuideRewardDetailViewController::ECGuideRewardDetailViewController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
}

ECGuideRewardDetailViewController::~ECGuideRewardDetailViewController() = default;

ECGuideRewardDetailViewController *ECGuideRewardDetailViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideRewardDetailViewController>(from, args, animated);
}

// No parameter is read from the map, and the list of taken names is emptied to tell the caller so.
ECGuideRewardDetailViewController::Args ECGuideRewardDetailViewController::fromVariantMap(const QVariantMap &,
                                                                                        QStringList *taken)
{
    Args args;
    // Entered by name (the data module's router): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        taken->clear();
    return args;
}

QStringList ECGuideRewardDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGuideRewardDetailViewController::setArgs(const Args &args)
{
    // Arguments without a store keep the one already held. The card is updated either way, and
    // this call creates it if the page has not loaded yet.
    if (args.store)
        m_store = *args.store;
    infoView()->setCurrencySign(m_store.currencySign);
}

ECGuideRewardDetailViewModel *ECGuideRewardDetailViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideRewardDetailViewModel>(this);
    return m_viewModel.get();
}

ECGuideRewardpromptView *ECGuideRewardDetailViewController::promptView()
{
    if (!m_promptView) {
        m_promptView = new ECGuideRewardpromptView(this);
        QPointer<ECGuideRewardDetailViewController> self(this);
        // The view keeps this callback, so it holds the page through a QPointer, and a call after
        // the page is gone does nothing.
        m_promptView->guideRewardpromptDescBlock = [self] {
            if (self)
                self->explanationAction();
        };
    }
    return m_promptView;
}

ECGuideRewardInfoView *ECGuideRewardDetailViewController::infoView()
{
    if (!m_infoView) {
        // Made without a parent, since it may be needed before the table exists; viewDidLoad hands
        // it to the table as its header.
        m_infoView = new ECGuideRewardInfoView;
        m_infoView->setCurrencySign(m_store.currencySign);
        QPointer<ECGuideRewardDetailViewController> self(this);
        m_infoView->guideRewardActionBlock = [self] {
            if (self)
                self->withdrawalAction();
        };
    }
    return m_infoView;
}

ECStatisticsDesMonostratumController *ECGuideRewardDetailViewController::desMonostratumController()
{
    if (!m_desController)
        m_desController = new ECStatisticsDesMonostratumController(this);
    return m_desController;
}

void ECGuideRewardDetailViewController::viewDidLoad()
{
    setWindowTitle(QStringLiteral("提成账户详情"));
    QNBaseTableViewController::viewDidLoad();
    namespace S = ECGuideRewardStyle;
    S::setBackground(this, S::hex(S::kPage));
    QPointer<ECGuideRewardDetailViewController> self(this);
    // Pulling only starts the request. The spinner is stopped by the reply, on success and on
    // failure alike.
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->requestCommissionAccountDetail();
    });
    header->lastUpdatedTimeLabel()->hide();
    tableView()->setRefreshHeader(header);
    promptView()->show();
    tableView()->setTableHeaderView(infoView());
    tableView()->setTableHeaderViewHeight(kGrdCardHeight);
    tableView()->setSeparatorColor(Qt::transparent);
    addSubTableview();
}

// Run at load and again on each resize, so everything here must stand being repeated. A page
// narrower than 20 or lower than the table's top gives sizes of 0, not negative ones.
void ECGuideRewardDetailViewController::addSubTableview()
{
    const int w = width();
    promptView()->setGeometry(10, 10, qMax(0, w - 20), 35);
    tableView()->setParent(this);
    tableView()->setGeometry(10, kGrdTableTop, qMax(0, w - 20), qMax(0, height() - kGrdTableTop));
    // Qt hides a widget when its parent changes, so the table has to be shown again after
    // setParent.
    tableView()->show();
}

void ECGuideRewardDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    if (isViewLoaded())
        addSubTableview();
}

void ECGuideRewardDetailViewController::showEvent(QShowEvent *event)
{
    QNBaseTableViewController::showEvent(event);
    // A spontaneous show comes from the window system, such as a window restored from being
    // minimised. The page did not reappear through navigation, so no request is sent.
    if (event->spontaneous())
        return;
    // Every appearance: back from a withdrawal the figures have moved.
    requestCommissionAccountDetail();
}

void ECGuideRewardDetailViewController::requestCommissionAccountDetail()
{
    QPointer<ECGuideRewardDetailViewController> self(this);
    // Shared by both outcomes. The refresh header is looked up at the time of the reply, and a
    // page already gone is skipped.
    const auto endRefreshing = [self] {
        if (self && self->tableView()->refreshHeader())
            self->tableView()->refreshHeader()->endRefreshing();
    };
    viewModel()->requestCommissionAccountDetailSuccessBlock(
        [self, endRefreshing](const ECGuideRewardDetailModel &) {
            if (!self)
                return;
            // The card reads the view model's stored detail, the same data that withdrawalAction
            // later decides on.
            self->infoView()->setDetailInfoModel(self->viewModel()->detailInfoModel());
            endRefreshing();
        },
        [self, endRefreshing](const QString &) {
            // After a failure the card is told that its figures are unknown, so old amounts do not
            // pass for current ones.
            if (self)
                self->infoView()->showFiguresUnknown();
            endRefreshing();
        });
}

int ECGuideRewardDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->tableViewDataSource().size());
}

QNTableViewCell *ECGuideRewardDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    const auto &rows = viewModel()->tableViewDataSource();
    // An index outside the data yields the cell as it was dequeued, without new content.
    if (indexPath.row >= 0 && indexPath.row < rows.size()) {
        const ECGuideRewardDetailCellInfoModel &row = rows.at(indexPath.row);
        cell->setShowArrows(row.showArrow);
        cell->setCellTitle(row.title);
        cell->setCellDetail(QString());
        // The third row ends the menu, so it goes without a line beneath it.
        cell->setShowBottomLine(indexPath.row != 2);
    }
    return cell;
}

double ECGuideRewardDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    return kGrdRowHeight;
}

double ECGuideRewardDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 0.01;
}

void ECGuideRewardDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    // Targets are chosen by position, not by title, so the order of the view model's rows must
    // match these cases. Reordering the rows there without changing this switch would open the
    // wrong pages.
    switch (indexPath.row) {
    case 0:
        ECGuideSettlementAccountViewController::open(this, {true, QString(), m_store});
        break;
    case 1:
        ECGuideRewardRecordPageController::open(this, {0, m_store});
        break;
    case 2:
        // The guide's id is taken from the store held by this page, and the store itself is sent
        // along with it.
        QNPageEntry<ECGuideRewardGoodsOrdersArgs>::open(this, {m_store.guideWid, 1, m_store});
        break;
    default:
        break;
    }
}

// The account's own flag picks the target: 1 goes straight to the withdrawal form with the store
// and merchant from the loaded detail, and 2 goes to a list page that gets just the store. With
// any other value the tap does nothing.
void ECGuideRewardDetailViewController::withdrawalAction()
{
    const ECGuideCommissionAccountDetailInfoModel &detail = viewModel()->detailInfoModel();
    if (detail.showWithdrawal == 1)
        ECGuideWithdrawalViewController::open(this, {detail.withdrawalStoreId, detail.merchantFid, m_store});
    else if (detail.showWithdrawal == 2)
        ECGuideRewardListViewController::open(this, {m_store});
}

void ECGuideRewardDetailViewController::explanationAction()
{
    // The descriptions are read at the tap, so the sheet shows what the view model holds at that
    // moment.
    desMonostratumController()->showToController(this, viewModel()->dataDescList(), 40,
                                                 ECGuideRewardStyle::kScreenWidth - 35);
}

#include "moc_ECGuideRewardDetailViewController.cpp"
