/*
 * Arranges a block of common apps, a title bar and a table with one row per category, in two
 * layouts chosen by m_isEdit. layoutSubView is the hub: a loaded catalogue, a new block height, a
 * resize and a switch of mode end there, and it sizes the parts, reloads the table and has
 * placePinned set the bar. Scrolling moves the bar and its selected title, while a tapped title
 * scrolls the table with m_scrollingToSegment holding the selection still. The page and the block
 * work on one view model, so edits made in either meet there until submitAction sends them.
 */
#include "ZODudListViewController.h"

#include "ECGuideAllAppListCell.h"
#include "ECGuideAppSegmentBar.h"
#include "ECGuideComAppController.h"
#include "ECGuideComAppView.h"
#include "ECGuideCommonAppViewModel.h"
#include "ECGuideSubPagesStyle.h"
#include "QNBarButtonItem.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNScreen.h"
#include "QNTableView.h"

#include <QHideEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

ZODudListViewController::ZODudListViewController(QWidget *parent) : QNBaseTableViewController(0, parent)
{
    setObjectName(QStringLiteral("guideAllApps"));
}

ZODudListViewController::~ZODudListViewController() = default;

ECGuideComAppView *ZODudListViewController::comAppView()
{
    if (!m_comAppView)
        m_comAppView = new ECGuideComAppView(this);
    return m_comAppView;
}

// Reaching the view model creates the block if need be, so this works before viewDidLoad as well.
ECGuideCommonAppViewModel *ZODudListViewController::viewModel()
{
    return comAppView()->comAppController()->viewModel();
}

ECGuideAppSegmentBar *ZODudListViewController::titleView()
{
    if (!m_titleView) {
        m_titleView = new ECGuideAppSegmentBar(this);
        m_titleView->setTapBlock([this](int from, int to) { segmentTapped(from, to); });
    }
    return m_titleView;
}

QPushButton *ZODudListViewController::rightBarItemBtn()
{
    if (!m_rightBarItemBtn) {
        using namespace ECGuideSubPagesStyle;
        m_rightBarItemBtn = new QPushButton(QStringLiteral("完成"));
        m_rightBarItemBtn->setObjectName(QStringLiteral("guideAppsDone"));
        m_rightBarItemBtn->setFixedSize(50, 28);
        m_rightBarItemBtn->setFont(regular(15));
        m_rightBarItemBtn->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 14px; }")
                .arg(css(theme("kMain_one"))));
        connect(m_rightBarItemBtn, &QPushButton::clicked, this, [this] { submitAction(); });
        m_rightBarItemBtn->hide();
    }
    return m_rightBarItemBtn;
}

void ZODudListViewController::addSubTableview()
{
    tableView()->setParent(this);
    tableView()->setGeometry(rect());
}

void ZODudListViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("应用"));
    m_comAppViewH = 145;
    m_sectionHeaderH = 0;
    m_isEdit = false;
    tableView()->setSeparatorColor(Qt::transparent);
    connect(tableView(), &QNTableView::contentOffsetChanged, this, [this](int y) { scrollViewDidScroll(y); });
    layoutSubView();
    // The bar shows its item's view: the button inside it comes and goes with edit mode.
    auto *holder = new QWidget;
    // The holder stays 66 by 28 while the button is hidden. The button fills its left 50, and the
    // remaining 16 form the inset on the right.
    holder->setFixedSize(50 + ECGuideSubPagesStyle::kBarPillRightInset, 28);
    rightBarItemBtn()->setParent(holder);
    rightBarItemBtn()->move(0, 0);
    // setParent hides a widget, so the visibility is set after it.
    rightBarItemBtn()->setVisible(m_isEdit);
    auto *item = new QNBarButtonItem(holder, this);
    QNNavigationViewController::setRightBarButtonItem(this, item);
    QPointer<ZODudListViewController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->reloadUserAllApp();
    });
    header->stateLabel()->hide();
    tableView()->setRefreshHeader(header);
    reloadUserAllApp();
    comAppView()->setComAppViewHeightBlock([self](double height) {
        if (!self)
            return;
        // Two rows of 110 are reported as 220 and give the block 221. The table's header, the bar
        // and the edit layout all take their place from this value, so a new layout follows at
        // once.
        self->m_comAppViewH = height + 1;
        self->layoutSubView();
    });
    // Only the start of editing is taken from the block; the page ends it itself, in submitAction
    // and hideEvent.
    comAppView()->setEditSubViewActionBlock([self](bool isEdit) {
        if (self && isEdit)
            self->editSubViewisEdit(true);
    });
}

void ZODudListViewController::reloadUserAllApp()
{
    // The page may be gone when the reply comes, hence the QPointer. Both outcomes end the
    // refresh, or the header would keep spinning; a failure leaves the titles and the layout as
    // they were.
    QPointer<ZODudListViewController> self(this);
    viewModel()->requestAppInfoListSuccessBlock(
        [self](const ECGuideCommonAppModel &) {
            if (!self)
                return;
            if (QNRefreshHeader *header = self->tableView()->refreshHeader())
                header->endRefreshing();
            self->m_titleArr = self->viewModel()->getTitlesArr();
            self->layoutSubView();
        },
        [self](const QString &) {
            if (!self)
                return;
            if (QNRefreshHeader *header = self->tableView()->refreshHeader())
                header->endRefreshing();
        });
}

void ZODudListViewController::layoutSubView()
{
    const int w = int(QNScreen::mainScreenWidth());
    comAppView()->setGeometry(0, 0, w, int(m_comAppViewH));
    m_sectionHeaderH = m_isEdit ? ECGuideAppSegmentBar::kHeight + m_comAppViewH : ECGuideAppSegmentBar::kHeight;
    if (m_isEdit) {
        // The block and the bar stay above the table while editing; the block leaves the
        // table's header first, which the table lets go of.
        comAppView()->setParent(this);
        tableView()->setTableHeaderView(nullptr);
        tableView()->setGeometry(0, int(m_sectionHeaderH), width(), qMax(0, height() - int(m_sectionHeaderH)));
    } else {
        // The QPointer is null at first and again if the table deleted the header when it was
        // taken off, so a new one is made when needed.
        if (!m_tableHeader)
            m_tableHeader = new QWidget;
        comAppView()->setParent(m_tableHeader);
        m_tableHeader->resize(w, int(m_comAppViewH));
        tableView()->setGeometry(rect());
        tableView()->setTableHeaderView(m_tableHeader);
        tableView()->setTableHeaderViewHeight(m_comAppViewH);
        m_tableHeader->show();
    }
    comAppView()->move(0, 0);
    // Changing the parent above hid the block, so it has to be shown again.
    comAppView()->show();
    // A blank footer lets the last category scroll up to the bar. Without categories the last
    // row counts as one of no apps, its title band alone.
    const qsizetype groups = viewModel()->appGroupInfoList().size();
    const auto last = viewModel()->formatSectionDataSource(groups - 1);
    const double lastRow = ECGuideAllAppListCell::rowHeight(last ? last->size() : 0, m_isEdit);
    const double visible = m_isEdit ? tableView()->height() : tableView()->height() - m_sectionHeaderH;
    // With 600 visible and a last row of 200 the footer is 400, just enough to bring that row to
    // the top. A last row of 650 gives -50, and no footer is set. Outside edit mode the bar covers
    // part of the table, so its height is not counted as visible.
    const double footerH = visible - lastRow;
    if (!m_footer)
        m_footer = new QWidget;
    if (footerH > 0) {
        tableView()->setTableFooterView(m_footer);
        tableView()->setTableFooterViewHeight(footerH);
    } else {
        tableView()->setTableFooterView(nullptr);
    }
    titleView()->setTitles(m_titleArr);
    tableView()->reloadData();
    placePinned();
}

// Outside edit mode, a block 221 high and an offset of 100 put the bar at 121, and an offset of
// 300 leaves it at 0. The bar is a sibling of the table and would be covered by it if it were not
// raised.
void ZODudListViewController::placePinned()
{
    const int w = int(QNScreen::mainScreenWidth());
    if (m_isEdit) {
        titleView()->setGeometry(0, int(m_comAppViewH), w, ECGuideAppSegmentBar::kHeight);
    } else {
        // The bar rides on its section's top until it reaches the page's top, then stays.
        const int y = qMax(0, int(m_comAppViewH) - tableView()->contentOffsetY());
        titleView()->setGeometry(0, y, w, ECGuideAppSegmentBar::kHeight);
    }
    titleView()->show();
    titleView()->raise();
}

void ZODudListViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    // A resize can arrive before the page is loaded, when there is nothing to lay out yet.
    if (isViewLoaded())
        layoutSubView();
}

int ZODudListViewController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->appGroupInfoList().size());
}

QNTableViewCell *ZODudListViewController::tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    auto *cell = new ECGuideAllAppListCell;
    cell->setIsEdit(m_isEdit);
    const QList<ECGuideCommonAppGroup> &groups = viewModel()->appGroupInfoList();
    if (indexPath.row < 0 || indexPath.row >= groups.size())
        return cell;
    cell->setTitleStr(groups.at(indexPath.row).groupName);
    cell->setDataSource(viewModel()->formatSectionDataSource(indexPath.row).value_or(QList<ECGuideCommonAppInfoPtr>()));
    QPointer<ZODudListViewController> self(this);
    cell->setAddActionBtnClickBlock([self](const ECGuideCommonAppInfoPtr &app) {
        if (!self)
            return;
        // The view model takes the app first, because the block's grid is rebuilt from it.
        self->viewModel()->addSettingList(app);
        self->comAppView()->comAppController()->reloadCollectionView();
        // The tapped tile belongs to a cell this reload replaces: rebuild once its tap is over.
        QMetaObject::invokeMethod(self, [self] {
            if (self)
                self->tableView()->reloadData();
        }, Qt::QueuedConnection);
    });
    return cell;
}

double ZODudListViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const auto apps = viewModel()->formatSectionDataSource(indexPath.row);
    // Count and mode must match what the cell is given. layoutSubView uses the same formula for
    // the last row, and its footer fits only while the two agree.
    return ECGuideAllAppListCell::rowHeight(apps ? apps->size() : 0, m_isEdit);
}

double ZODudListViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // Outside edit mode the bar floats over this band.
    return m_isEdit ? 0 : ECGuideAppSegmentBar::kHeight;
}

QWidget *ZODudListViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    // The band stays blank because the bar is a widget of its own, placed by placePinned.
    return nullptr;
}

void ZODudListViewController::scrollViewDidScroll(int offsetY)
{
    placePinned();
    if (m_scrollingToSegment)
        return;
    // The row under the pinned bar's lower edge, in content coordinates.
    const double barTop = qMax(0.0, m_comAppViewH - offsetY);
    // With a block 221 high, an offset of 100 gives 100 + 121 plus the bar's height, which is
    // where the first row begins; from 221 on, the probe moves along with the offset. In edit mode
    // the table starts right below the bar, so the offset alone is the probe.
    const double probe = m_isEdit ? offsetY : offsetY + barTop + ECGuideAppSegmentBar::kHeight;
    // Row 0 stands when no row holds the probe, as with an empty catalogue. A row includes its top
    // edge but not its bottom, so a shared edge belongs to the lower row.
    int row = 0;
    for (int r = 0; r < tableViewNumberOfRowsInSection(tableView(), 0); ++r) {
        const QRectF rect = tableView()->rectForRowAtIndexPath({0, r});
        if (rect.top() <= probe && probe < rect.bottom()) {
            row = r;
            break;
        }
    }
    titleView()->setSelectedIndex(row);
}

void ZODudListViewController::segmentTapped(int, int to)
{
    const QRectF rect = tableView()->rectForRowAtIndexPath({0, to});
    const double pinned = m_isEdit ? 0 : ECGuideAppSegmentBar::kHeight;
    // The bar already shows the tapped title: the rows passed on the way do not move it.
    m_scrollingToSegment = true;
    // The target is held within the scroll bar's range: a row wanting 900 with a maximum of 700
    // goes to 700. The guard ends only when the bar reaches exactly this value, so an unreachable
    // target would keep it on.
    const int target = qMax(0, qMin(int(rect.top() - pinned), tableView()->verticalScrollBar()->maximum()));
    tableView()->setContentOffsetY(target, true);
    QPointer<ZODudListViewController> self(this);
    m_segmentScrollEnd = connect(tableView()->verticalScrollBar(), &QScrollBar::valueChanged, this, [self, target](int y) {
        if (self && y == target) {
            self->m_scrollingToSegment = false;
            disconnect(self->m_segmentScrollEnd);
        }
    });
    // If the table is already at the target, no further valueChanged need come, so the guard is
    // released here.
    if (tableView()->verticalScrollBar()->value() == target) {
        m_scrollingToSegment = false;
        disconnect(m_segmentScrollEnd);
    }
}

// Switches the page alone; the block's grid has its own edit state, which requestUserAppInfo ends.
// The jump to the top would keep a running title scroll from reaching its target, so the guard and
// its connection are dropped first.
void ZODudListViewController::editSubViewisEdit(bool isEdit)
{
    m_isEdit = isEdit;
    rightBarItemBtn()->setVisible(isEdit);
    m_scrollingToSegment = false;
    disconnect(m_segmentScrollEnd);
    tableView()->setContentOffsetY(0, false);
    layoutSubView();
}

// The page leaves edit mode only once the save has succeeded; after a failure it stays there with
// the edits in place. The guide's list is then fetched again, and that reply takes the grid out of
// edit mode.
void ZODudListViewController::submitAction()
{
    QPointer<ZODudListViewController> self(this);
    viewModel()->requestEditUserAppSuccessBlock(
        [self](const PZNetworkResponseModel &) {
            if (!self)
                return;
            self->editSubViewisEdit(false);
            self->comAppView()->comAppController()->requestUserAppInfo();
        },
        {});
}

// A spontaneous hide comes from the window system, as when the window is minimised, and keeps the
// edits.
void ZODudListViewController::hideEvent(QHideEvent *event)
{
    QNBaseTableViewController::hideEvent(event);
    // Leaving the tab while editing drops what was not saved. The views move between parents
    // then, so it waits for the loop: a hide that comes from the window going away finds the
    // page gone by then and moves nothing.
    if (m_isEdit && !event->spontaneous()) {
        QPointer<ZODudListViewController> self(this);
        QMetaObject::invokeMethod(
            this,
            [self] {
                // The state is checked again because, before this runs, a save may have ended edit
                // mode or the page may have been shown again.
                if (!self || !self->m_isEdit || self->isVisible())
                    return;
                self->editSubViewisEdit(false);
                // Fetching the list again is what replaces the unsaved changes, and its success
                // also ends the grid's edit mode.
                self->comAppView()->comAppController()->requestUserAppInfo();
            },
            Qt::QueuedConnection);
    }
}

#include "moc_ZODudListViewController.cpp"
