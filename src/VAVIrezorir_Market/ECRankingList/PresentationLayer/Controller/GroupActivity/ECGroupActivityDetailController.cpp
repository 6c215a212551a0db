/*
 * Drives a group activity page: a banner header with board switches, a table of ranks, and a
 * personal bar fixed at the bottom. Loading sends two independent requests, one for the page's
 * settings and one for the tree of boards. Choosing a board in the header calls back here, records
 * the choice and requests its ranks, and that answer refills the table, the bar and the warning
 * line. While the activity is in preheat, a preview view lies over the rows and scrolls with them.
 * The views are made on first use, so the answers may come in either order.
 */
#include "ECGroupActivityDetailController.h"

#include "ECGroupActivityDetailHeaderView.h"
#include "ECGroupActivityFootView.h"
#include "ECGroupActivityPreView.h"
#include "ECGroupActivityStyle.h"
#include "ECGroupActivityTableViewFootView.h"
#include "ECGroupRankCell.h"
#include "QNRefreshControl.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// The bar's height, and what is added to it when the screen has a bottom safe area: 60 or 94 in
// all.
constexpr double kGroupFootHeight = 60;
constexpr double kGroupFootNotchExtra = 34;
} // namespace

ECGroupActivityDetailController::ECGroupActivityDetailController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECGroupActivityDetailController::~ECGroupActivityDetailController() = default;

ECGroupActivityViewModel *ECGroupActivityDetailController::viewModel()
{
    // Made on first use because setArgs may need it for the store before the view has loaded.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupActivityViewModel>(this);
    return m_viewModel.get();
}

double ECGroupActivityDetailController::bannerHeight() const
{
    // The banner keeps a ratio of 75 to 44: 220 high at a width of 375.
    return width() / 75.0 * 44.0;
}

ECGroupActivityDetailHeaderView *ECGroupActivityDetailController::headerView()
{
    if (!m_headerView) {
        m_headerView = new ECGroupActivityDetailHeaderView(this);
        m_headerView->hide();
        QPointer<ECGroupActivityDetailController> self(this);
        m_headerView->selectActivityItemCallBackBlock = [self](const ECActivityLeaderBoardModelPtr &board,
                                                               qint32 style) {
            if (!self)
                return;
            // Both choices are stored before the request: requestActivityRankList passes the style
            // on to the bottom bar, and reloadSubViews later reads the board's status.
            self->m_selectedItem = board;
            self->m_selectedActivityType = style;
            self->requestActivityRankList(board);
        };
    }
    return m_headerView;
}

ECGroupActivityFootView *ECGroupActivityDetailController::listFooterView()
{
    if (!m_listFooterView) {
        // A child of the page and not of the table, so it stays in place while the rows scroll.
        m_listFooterView = new ECGroupActivityFootView(this);
        m_listFooterView->hide();
    }
    return m_listFooterView;
}

ECGroupActivityTableViewFootView *ECGroupActivityDetailController::tableViewFootView()
{
    if (!m_tableViewFootView)
        m_tableViewFootView = new ECGroupActivityTableViewFootView;
    return m_tableViewFootView;
}

ECGroupActivityPreView *ECGroupActivityDetailController::conTentView()
{
    if (!m_conTentView) {
        // Its parent is the viewport, which does not move its children here, so the handler below
        // does: at a width of 375 and an offset of 50 the view sits at 220 - 50 = 170.
        m_conTentView = new ECGroupActivityPreView(tableView()->viewport());
        m_conTentView->hide();
        // It lies over the rows under the banner and scrolls with them.
        connect(tableView(), &QNTableView::contentOffsetChanged, m_conTentView, [this](int y) {
            if (m_conTentView)
                m_conTentView->move(0, int(bannerHeight()) - y);
        });
    }
    return m_conTentView;
}

QLabel *ECGroupActivityDetailController::warningLable()
{
    if (!m_warningLable) {
        m_warningLable = new QLabel(tableView());
        m_warningLable->setFont(ECGroupActivityStyle::systemFont(13));
        m_warningLable->setAlignment(Qt::AlignCenter);
        ECGroupActivityStyle::setTextColor(m_warningLable, ECGroupActivityStyle::warningText());
        m_warningLable->hide();
    }
    return m_warningLable;
}

void ECGroupActivityDetailController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    QNTableView *table = tableView();
    ECGroupActivityStyle::setBackground(table, ECGroupActivityStyle::tableBackground());
    ECGroupActivityStyle::setBackground(table->viewport(), ECGroupActivityStyle::tableBackground());
    table->setSeparatorColor(Qt::transparent);
    // Both views have to be made before placeFixedViews, which places only those that exist.
    listFooterView();
    warningLable();
    tableViewFootView()->resize(width(), 200);
    table->setTableFooterView(tableViewFootView());
    table->setTableFooterViewHeight(200);
    if (QNRefreshFooter *footer = table->refreshFooter())
        footer->setRefreshHidden(true);
    placeFixedViews();
    requestActivityConfig();
}

void ECGroupActivityDetailController::tableHeaderBeginRefreshing()
{
    // The first load shows no refresh indicator: the page starts its own requests.
}

void ECGroupActivityDetailController::tableViewDidTriggerHeaderRefresh()
{
    // Pulling down repeats the whole load, settings and boards alike. The indicator normally goes
    // away when the ranks of the chosen board arrive.
    requestActivityConfig();
}

void ECGroupActivityDetailController::requestActivityConfig()
{
    QPointer<ECGroupActivityDetailController> self(this);
    // A failure leaves the page as it was, but ends a pull to refresh: nothing else would.
    const auto failed = [self](const QString &) {
        if (self)
            self->endRefreshing();
    };
    viewModel()->requestActivityLeaderBoardPageActivityID(
        activityId,
        [self](const ECGroupActivityModel &) {
            if (self)
                self->reloadContentView();
        },
        failed);
    viewModel()->requestActivityLeaderBoardListActivityID(
        activityId,
        [self](const ECActivityLeaderBoardModelPtr &root) {
            if (!self)
                return;
            self->headerView()->setLeaderBoardModel(root);
            // A tree without boards chooses nothing, so no ranks answer would end the refresh.
            if (!root || root->subList.isEmpty())
                self->endRefreshing();
        },
        failed);
}

void ECGroupActivityDetailController::reloadContentView()
{
    const ECGroupActivityModel &page = viewModel()->pageModel();
    setWindowTitle(page.title);
    tableViewFootView()->setContentStr(page.ruleContent);
    QNTableView *table = tableView();
    const int w = width();
    const double banner = bannerHeight();
    ECGroupActivityDetailHeaderView *header = headerView();
    // In preheat the header is only the banner, and the preview starts right below it. Otherwise
    // the header also has room for the board switches.
    if (page.isPreheat()) {
        ECGroupActivityPreView *preView = conTentView();
        preView->setActivityModel(page);
        header->resize(w, int(banner));
        // The same position the scroll handler works out. The table may already be scrolled when
        // the answer arrives, so the offset has to be taken off here too.
        preView->setGeometry(0, int(banner) - tableView()->contentOffsetY(), w,
                             qMax(preView->height(), preView->preferredHeight()));
        preView->show();
        preView->raise();
    } else {
        header->resize(w, int(banner + ECGroupActivityStyle::kSwitchesHeight));
        table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A page that is no longer in preheat takes the preheat view away.
        if (m_conTentView)
            m_conTentView->hide();
    }
    header->setActivityModel(page);
    table->setTableHeaderView(header);
    // The height comes from the header itself, so the resize above must be done first.
    table->setTableHeaderViewHeight(header->height());
    header->show();
    if (QNRefreshFooter *footer = table->refreshFooter())
        footer->setRefreshHidden(true);
}

void ECGroupActivityDetailController::requestActivityRankList(const ECActivityLeaderBoardModelPtr &board)
{
    if (!board)
        return;
    ECGroupActivityFootView *foot = listFooterView();
    // The bar is told the board's state before the request goes out, so these values are in place
    // when reloadSubViews gives it the personal data.
    foot->activityStatus = board->status;
    foot->activityStyle = m_selectedActivityType;
    foot->type = board->type;
    QPointer<ECGroupActivityDetailController> self(this);
    viewModel()->requestActivityLeaderBoardRanksleaderboardID(
        board->itemId,
        [self](const ECGroupActivityRankModel &) {
            if (self)
                self->reloadSubViews();
        },
        [self](const QString &) {
            if (self)
                self->endRefreshing();
        });
}

void ECGroupActivityDetailController::reloadSubViews()
{
    const ECGroupActivityRankModel &ranks = viewModel()->rankModel();
    headerView()->setHeaderTitleArr(ranks.header);
    ECGroupActivityFootView *foot = listFooterView();
    foot->setPersonalModel(ranks.personal);
    // Shown by default, then hidden again below for a board with status 1. This way the bar comes
    // back when the user moves from such a board to another.
    foot->show();
    foot->raise();
    QString warning;
    // Status 1 is checked before the empty list, so a board that has not started says so instead
    // of saying that nobody is ranked.
    if (m_selectedItem && m_selectedItem->status == 1) {
        foot->hide();
        warning = QStringLiteral("该时段活动暂未开始，敬请期待");
    } else if (viewModel()->dataList().isEmpty()) {
        warning = QStringLiteral("暂无导购上榜");
    }
    QLabel *label = warningLable();
    label->setText(warning);
    // An empty warning hides the line, which clears the message left by the previous board.
    label->setVisible(!QNString::isEmpty(warning));
    label->raise();
    endRefreshing();
    tableView()->reloadData();
    placeFixedViews();
    if (viewModel()->pageModel().isPreheat()) {
        // The rules picture (1520 high at a width of 355, shown W - 20 wide) scrolls under the
        // banner: the table's content is made that long once the picture has had time to load.
        QPointer<ECGroupActivityDetailController> self(this);
        QTimer::singleShot(1000, this, [self] {
            if (!self)
                return;
            // The width is read when the timer fires, so a resize in that second is taken into
            // account.
            const double w = self->width();
            // At a width of 375 this is 220 + 1520 + 120 = 1860, plus 34 with a bottom safe area.
            const double content = self->bannerHeight() + 1520.0 * (w - 20) / 355.0 + 120
                + (self->hasBottomSafeArea() ? 34 : 0);
            QNTableView *table = self->tableView();
            // Takes off the header and the section footer's 15, so the table footer makes up the
            // rest: 1860 - 220 - 15 = 1625. The max keeps the height from going negative.
            table->setTableFooterViewHeight(qMax(0.0, content - table->tableHeaderViewHeight() - 15));
        });
    }
}

void ECGroupActivityDetailController::endRefreshing()
{
    if (QNRefreshHeader *header = tableView()->refreshHeader()) {
        // Called from several answers and failures, so it acts only while a refresh is running.
        if (header->isRefreshing())
            header->endRefreshing();
    }
}

void ECGroupActivityDetailController::placeFixedViews()
{
    const int w = width();
    const bool notch = hasBottomSafeArea();
    const int footHeight = int(kGroupFootHeight + (notch ? kGroupFootNotchExtra : 0));
    if (m_listFooterView)
        m_listFooterView->setGeometry(0, height() + 5 - footHeight, w, footHeight);
    // The warning line is a child of the table placed against the page, so it stays on screen.
    if (m_warningLable) {
        // The position is worked out in the page and then mapped into the table, the label's
        // parent. On a page 812 high with a safe area the line starts at 812 - 134 - 20 = 658,
        // above the bar.
        const QPoint inTable = tableView()->mapFrom(this, QPoint(0, height() - (notch ? 134 : 100) - 20));
        m_warningLable->setGeometry(inTable.x(), inTable.y(), w, 20);
    }
}

void ECGroupActivityDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    placeFixedViews();
}

int ECGroupActivityDetailController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECGroupActivityDetailController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                               const QNIndexPath &indexPath)
{
    const QString identifier = QStringLiteral("ECGroupRankCell");
    // The unchecked cast holds because this method files only ECGroupRankCell objects under this
    // identifier; another cell class needs its own.
    auto *cell = static_cast<ECGroupRankCell *>(tableView->dequeueReusableCellWithIdentifier(identifier));
    if (!cell)
        cell = new ECGroupRankCell(QNTableViewCell::CellStyle::Default, identifier);
    const QList<QNBaseModelPtr> &rows = viewModel()->dataList();
    if (indexPath.row >= 0 && indexPath.row < rows.size()) {
        // The cast is not checked at run time either, so the view model's list must hold
        // ECGroupActivityRankItemModel entries. A null entry is skipped.
        if (auto row = std::static_pointer_cast<ECGroupActivityRankItemModel>(rows.at(indexPath.row)))
            cell->setCellModel(*row);
    }
    return cell;
}

double ECGroupActivityDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // Rows scale with the page, 63 at a width of 375, and are cut to whole points: a width of 414
    // gives 69.55, so 69.
    return std::floor(63.0 * width() / 375.0);
}

double ECGroupActivityDetailController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    // reloadSubViews takes off the same 15 when it sizes the preheat content, so the two numbers
    // must change together.
    return 15;
}

QWidget *ECGroupActivityDetailController::tableViewViewForFooterInSection(QNTableView *, int)
{
    // The shared spacer: the screen's width, 15 high, F7F7FA.
    return UIView_Extension::tableViewSpaceView();
}

void ECGroupActivityDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &)
{
    // Rows open nothing.
}

ECGroupActivityDetailController *ECGroupActivityDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGroupActivityDetailController>(from, args, animated);
}

ECGroupActivityDetailController::Args ECGroupActivityDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("activityId", args.activityId);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may pass null when it does not need to know which parameters were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGroupActivityDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECGroupActivityDetailController::setArgs(const Args &args)
{
    // Only the values that are present are applied; the others keep what the page already has.
    // viewDidLoad sends its requests with activityId, so the id has to be set before the view
    // loads.
    if (args.activityId)
        activityId = *args.activityId;
    if (args.store)
        viewModel()->store = *args.store;
}

#include "moc_ECGroupActivityDetailController.cpp"
