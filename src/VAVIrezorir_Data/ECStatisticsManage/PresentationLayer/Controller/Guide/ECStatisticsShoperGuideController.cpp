/*
 * Shows one guide's figures for a fiscal period as a table of three sections: own performance, own
 * customers and the completion ranking. A new period enters through setGuideFiltrateModel(), which
 * hands it to both view models and starts loadDatas(); the figures and the first ranking page are
 * asked side by side, and finshLoad() redraws once both flags are set. Later ranking pages, asked
 * by the footer, end in the same finshLoad(). The table's callbacks read straight from the view
 * models, so a redraw shows whatever these hold at that moment. Apart from this, placeClearance()
 * keeps room under the last row for the floating switch.
 */
#include "ECStatisticsShoperGuideController.h"

#include "AMUserInfoModel.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopPerformanceDetailArgs.h"
#include "ECStatisticsShoperContributionListController.h"
#include "ECStatisticsShoperGuideCells.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "ECBasicStyle.h"
#include "QNButton.h"
#include "QNRefreshControl.h"
#include "ECStatisticsGuideStyle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
// The table fills the tab: the period shows in the hub's title.
constexpr int kSgpTableTop = 0;
// Room kept between the last figure, scrolled to the end, and the floating switch's top edge.
constexpr int kSgpClearanceMargin = 10;
} // namespace

ECStatisticsShoperGuideController::ECStatisticsShoperGuideController(QWidget *parent)
    : ECStatisticsShopGuideBaseController(parent),
      m_viewModel(QNBaseViewModel::viewModelWithVC<ECStatisticsShoperGuideViewModel>(this)),
      m_resultsList(QNBaseViewModel::viewModelWithVC<ECStatisticsShoppGuideResultsListViewModel>(this))
{
}

ECStatisticsShoperGuideController::~ECStatisticsShoperGuideController()
{
    // The sheet is created without a parent, so it is deleted here. The QPointer is null if the
    // sheet has already gone, and deleting null does nothing.
    delete m_desSheet.data();
}

// Creates the sheet on first use, and again if the earlier one has been destroyed meanwhile, since
// the QPointer then reads null. The caller borrows the pointer; the destructor deletes the sheet.
ECStatisticsDesMonostratumController *ECStatisticsShoperGuideController::desMonostratumController()
{
    if (!m_desSheet)
        m_desSheet = new ECStatisticsDesMonostratumController;
    return m_desSheet;
}

void ECStatisticsShoperGuideController::viewDidLoad()
{
    ECStatisticsShopGuideBaseController::viewDidLoad();
    m_table = new QNTableView(QNTableView::Style::Grouped, this);
    m_table->setObjectName(QStringLiteral("ownGuideTable"));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->setSeparatorColor(Qt::transparent);
    ECBasicStyle::setBackground(m_table, ECBasicStyle::hex(ECStatisticsGuideStyle::kShoperListBackground));
    QPointer<ECStatisticsShoperGuideController> self(this);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->tableViewDidTriggerFooterRefresh();
    });
    m_table->setRefreshFooter(footer);
    // Stays hidden until a ranking page reports that more follow; queryResultsList() then shows
    // it.
    footer->setRefreshHidden(true);
    placeTable();
    m_table->show();
}

void ECStatisticsShoperGuideController::resizeEvent(QResizeEvent *event)
{
    ECStatisticsShopGuideBaseController::resizeEvent(event);
    placeTable();
}

// A resize can arrive before viewDidLoad() has made the table, hence the test. The clearance is
// measured from the table's bottom edge, so it is worked out again after the geometry is set.
void ECStatisticsShoperGuideController::placeTable()
{
    if (m_table)
        m_table->setGeometry(0, kSgpTableTop, width(), qMax(0, height() - kSgpTableTop));
    placeClearance();
}

void ECStatisticsShoperGuideController::setFloatingCoverTop(int y)
{
    m_coverTop = y;
    placeClearance();
}

int ECStatisticsShoperGuideController::bottomClearance() const
{
    return m_clearance ? int(m_table->tableFooterViewHeight()) : 0;
}

// Example: a table reaching from 0 to 600 with the switch's top at 540 gets 600 - 540 + 10 = 70.
// With the top at -1, or at 600 and beyond, the room is 0. A top above the table is counted from
// the table's own upper edge.
void ECStatisticsShoperGuideController::placeClearance()
{
    if (!m_table)
        return;
    // QRect::bottom() is top + height - 1, so 1 is added to get the edge itself.
    const int tableBottom = m_table->geometry().bottom() + 1;
    const int room = m_coverTop >= 0 && m_coverTop < tableBottom
                         ? tableBottom - qMax(m_coverTop, m_table->y()) + kSgpClearanceMargin
                         : 0;
    // The footer view is made when room is first needed and then kept: once the switch no longer
    // covers the table, its height goes to 0 and the view stays.
    if (!m_clearance) {
        if (room == 0)
            return;
        m_clearance = new QWidget;
        m_clearance->setObjectName(QStringLiteral("ownGuideSwitchClearance"));
        m_table->setTableFooterView(m_clearance);
    }
    if (int(m_table->tableFooterViewHeight()) != room)
        m_table->setTableFooterViewHeight(room);
}

void ECStatisticsShoperGuideController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    ECStatisticsShopGuideBaseController::setGuideFiltrateModel(model);
    // Must come before the branches below: the empty case and the redraw after a load both use
    // m_table.
    loadViewIfNeeded();
    m_viewModel->guideFiltrateModel = model;
    m_viewModel->sceneType = store().sceneType;
    m_resultsList->guideFiltrateModel = model;
    // m_showEmpty makes the section count 0, so figures of an earlier period still held by the
    // view model are not drawn.
    if (!model || !model->selectYearModel) {
        m_showEmpty = true;
        m_loads.next(); // an earlier load's answers no longer land
        m_table->reloadData();
        return;
    }
    m_showEmpty = false;
    loadDatas();
}

void ECStatisticsShoperGuideController::loadDatas()
{
    // Both flags are cleared and the loading sign shown before either request starts. An answer
    // delivered at once would otherwise have its flag wiped, or meet the other flag still true
    // from the last load.
    m_isLoadCustomerAndSaleInfo = false;
    m_isLoadResultsList = false;
    const QNLatestRequest::Ticket load = m_loads.next();
    showLoading();
    QPointer<ECStatisticsShoperGuideController> self(this);
    // Success and failure both end this part, so a failed request cannot keep the loading sign up;
    // the error text is dropped. An answer whose ticket is no longer the latest changes nothing.
    auto ended = [self, load] {
        if (!self || !load.isLatest())
            return;
        self->m_isLoadCustomerAndSaleInfo = true;
        self->finshLoad();
    };
    m_viewModel->queryetCustomerAndSaleInfoSuccessBlock(ended, [ended](const QString &) { ended(); });
    queryResultsList(true);
}

// Serves the full load (first page) and the footer (next page). For a footer page the figures'
// flag is normally still true from the last full load, so finshLoad() redraws at once; while a
// full load is running it waits for the figures.
void ECStatisticsShoperGuideController::queryResultsList(bool firstPage)
{
    QPointer<ECStatisticsShoperGuideController> self(this);
    m_resultsList->loadDatas(
        firstPage,
        [self](bool more) {
            if (!self)
                return;
            if (QNRefreshFooter *footer = self->m_table->refreshFooter()) {
                footer->endRefreshing();
                footer->setRefreshHidden(!more);
            }
            self->m_isLoadResultsList = true;
            self->finshLoad();
        },
        [self] {
            if (!self)
                return;
            // A failure leaves the footer's visibility as it was, so a visible footer can be
            // pulled again, and it still counts as ended for finshLoad().
            if (QNRefreshFooter *footer = self->m_table->refreshFooter())
                footer->endRefreshing();
            self->m_isLoadResultsList = true;
            self->finshLoad();
        });
}

void ECStatisticsShoperGuideController::tableViewDidTriggerFooterRefresh()
{
    queryResultsList(false);
}

// Called by both parts, in whichever order they end; the first call returns here and the second
// redraws. m_reloadCount counts these joint redraws, not the reload of the empty case.
void ECStatisticsShoperGuideController::finshLoad()
{
    if (!m_isLoadCustomerAndSaleInfo || !m_isLoadResultsList)
        return;
    hideLoading();
    ++m_reloadCount;
    m_table->reloadData();
}

// Without figures, for instance after a failed first load, there are no sections at all, so the
// ranking is not shown alone either.
int ECStatisticsShoperGuideController::numberOfSectionsInTableView(QNTableView *)
{
    return m_showEmpty || !m_viewModel->shoperGuideModel() ? 0 : 3;
}

int ECStatisticsShoperGuideController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == 2)
        return m_resultsList->numberOfRowsInSection(section, true);
    return 1;
}

QNTableViewCell *ECStatisticsShoperGuideController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    const ECStatisticsShopperModelPtr &model = m_viewModel->shoperGuideModel();
    if (indexPath.section == 0) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsShoperMyPerformanceCell>(table);
        cell->currencyName = store().currencyName;
        cell->setShopType(m_viewModel->shoperGuideType());
        cell->fill(model ? model->shopGuidePerformDetailData : nullptr);
        cell->setHasUnit(m_viewModel->hasUnit());
        cell->setHasSalesTarget(m_viewModel->hasSalesTarget());
        return cell;
    }
    if (indexPath.section == 1) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsShoperMyMyClientCell>(table);
        cell->fill(model);
        return cell;
    }
    // Row 0 is the ranking's heading and has its own cell style; guides start at row 1. With 20
    // guides, row 20 shows index 19 and is the last.
    auto *cell = ECStatisticsShoperCompletionListCell::cellFromTableView(table, indexPath.row == 0 ? 0 : 1);
    cell->currencyName = store().currencyName;
    cell->setHasSalesTarget(m_resultsList->hasSalesTarget());
    if (indexPath.row > 0) {
        // Only a row inside the current list is built.
        cell->fill(m_resultsList->guideAt(indexPath.row - 1));
        cell->setIsFirst(false);
        cell->setIsLast(indexPath.row == m_resultsList->dataList().size());
    }
    return cell;
}

double ECStatisticsShoperGuideController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 0)
        return m_viewModel->cardContentHeight() + 10;
    if (indexPath.section == 1)
        return 90;
    return indexPath.row == 0 ? 36 : 50;
}

QWidget *ECStatisticsShoperGuideController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    const QList<ECStatisticsShoperGuideViewModel::SectionTitle> titles = ECStatisticsShoperGuideViewModel::sectionData();
    auto *header = new ECStatisticsSectionHeader(QRect(0, 0, 10, 50));
    header->setShowTopSpace(true);
    header->section = section;
    header->setTitle(titles.value(section).title);
    header->setShowDesBtn(true);
    QString detail = titles.value(section).detail;
    // A total that cannot be read as a number converts to 0 and so counts as fewer than two
    // customers.
    const ECStatisticsShopperModelPtr &model = m_viewModel->shoperGuideModel();
    // One bound customer or none: there is no more to see.
    if (section == 1 && (!model || model->total.toLongLong() < 2))
        detail = QString(QLatin1String(""));
    header->setDetailTitle(detail);
    QPointer<ECStatisticsShoperGuideController> self(this);
    header->callback = [self](QNButton *button, int tag, qint64 headerSection) {
        if (!self)
            return;
        // trendSection is set before desArray() is read. Any other tag is the detail link: section
        // 0 opens the guide's own detail, section 1 the contribution list, and section 2 does
        // nothing.
        if (tag == ECStatisticsSectionHeader::kDesButtonTag) {
            // The completion ranking explains itself with the completion lines.
            self->m_viewModel->trendSection = headerSection == 2 ? 3 : headerSection;
            self->desBtnAction(button, self->m_viewModel->desArray());
        } else if (headerSection == 0) {
            self->openOwnDetail();
        } else if (headerSection == 1) {
            self->openContributionList();
        }
    };
    return header;
}

// Gives null before the table exists, when the section has no header of this type, or when the
// link is hidden. isHidden() looks at the button's own state, not its parents', so a link on a tab
// that is not on screen still counts.
QWidget *ECStatisticsShoperGuideController::detailLink(int section) const
{
    auto *header = m_table ? qobject_cast<ECStatisticsSectionHeader *>(m_table->headerViewForSection(section)) : nullptr;
    QNButton *link = header ? header->tendencyBtn() : nullptr;
    return link && !link->isHidden() ? link : nullptr;
}

// Deselecting first keeps the row from staying marked. Rows outside section 0 lead nowhere.
void ECStatisticsShoperGuideController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section == 0)
        openOwnDetail();
}

// Without user info the detail is still opened, with a null wid.
void ECStatisticsShoperGuideController::openOwnDetail()
{
    const std::optional<AMUserInfoModel> user = AMUserInfoModel::userInfo();
    ECStatisticsShopPerformanceDetailArgs::open(this, {user ? user->wid : QString(), guideFiltrateModel(), store()});
}

void ECStatisticsShoperGuideController::openContributionList()
{
    ECStatisticsShoperContributionListController::open(this, {m_resultsList->guideFiltrateModel, store()});
}

void ECStatisticsShoperGuideController::desBtnAction(QNButton *button, const QStringList &entries)
{
    if (!button)
        return;
    // Mapped by way of the window, because mapTo() needs an ancestor of the button and this does
    // not rely on the page being one. A centre at y 120 in this page places the sheet at 160.
    const QPoint centre = mapFrom(button->window(), button->mapTo(button->window(), button->rect().center()));
    desMonostratumController()->showToController(this, ECStatisticsShoppGuideViewModel::explanationMarkup(entries),
                                                 centre.y() + 40);
}

#include "moc_ECStatisticsShoperGuideController.cpp"
