/*
 * Shows a store's guide figures for a fiscal period as a table: sales, follow-up, task statistics
 * and, for VIP stores, a fourth section that switches between the guides' ranking and the task
 * list. setGuideFiltrateModel() hands the period to four view models and starts three requests
 * under one ticket: performance, task statistics and the first page of the chosen list. Each
 * answer sets its flag, and hiddenLoadHUD() redraws when all flags are set. The section buttons
 * and the footer reload one part under the ticket in force and end in the same place. Row numbers
 * carry meaning here, so row counts, heights and cells must agree.
 */
#include "ECStatisticsShopStoreGuideController.h"

#include "ECStatisticalTaskCell.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFollowServiceCell.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsGuiderSpaceCell.h"
#include "ECStatisticsResultsCell.h"
#include "ECStatisticsResultsHeaderCell.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopPerformanceDetailArgs.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsShoppGuideSalesRevenueCell.h"
#include "ECStatisticsTendencyChartView.h"
#include "ECTaskStatisticalResultsCell.h"
#include "ECTaskStatisticsSectionHeader.h"
#include "QNButton.h"
#include "QNRefreshControl.h"

#include <QPointer>
#include <QResizeEvent>

using namespace ECStatisticsGuideStyle;

namespace {
// The table fills the tab: the period shows in the hub's title.
constexpr int kSsgTableTop = 0;
} // namespace

ECStatisticsShopStoreGuideController::ECStatisticsShopStoreGuideController(QWidget *parent)
    : ECStatisticsShopGuideBaseController(parent),
      m_viewModel(QNBaseViewModel::viewModelWithVC<ECStatisticsShoppGuideViewModel>(this)),
      m_resultsList(QNBaseViewModel::viewModelWithVC<ECStatisticsShoppGuideResultsListViewModel>(this)),
      m_taskList(QNBaseViewModel::viewModelWithVC<ECStatisticsShopGuideTaskListViewModel>(this)),
      m_taskStatia(QNBaseViewModel::viewModelWithVC<ECShopGuideTaskStatistisViewModel>(this))
{
    m_taskList->sortFinishNum = QStringLiteral("DESC");
    m_taskList->sortFinishRate = QStringLiteral("DESC");
    // Matches the left button of section 2, which reloadtableViewSection() also maps to status 2.
    m_taskStatia->taskStatus = 2;
}

ECStatisticsShopStoreGuideController::~ECStatisticsShopStoreGuideController() = default;

void ECStatisticsShopStoreGuideController::viewDidLoad()
{
    ECStatisticsShopGuideBaseController::viewDidLoad();
    // 1 shows the guides' ranking in section 3, 0 the task list. It is set before any load,
    // because it decides which list is asked and how section 3's rows are read.
    m_subListType = 1;
    m_table = new QNTableView(QNTableView::Style::Grouped, this);
    m_table->setObjectName(QStringLiteral("storeGuideTable"));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    m_table->setRowHeight(50);
    ECStatisticsGuideStyle::setBackground(m_table, pageGround());
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->tableViewDidTriggerFooterRefresh();
    });
    m_table->setRefreshFooter(footer);
    // Hidden until a list page reports that more follow; listEnded() then shows it.
    footer->setRefreshHidden(true);
    placeTable();
    m_table->show();
}

void ECStatisticsShopStoreGuideController::resizeEvent(QResizeEvent *event)
{
    ECStatisticsShopGuideBaseController::resizeEvent(event);
    placeTable();
}

void ECStatisticsShopStoreGuideController::placeTable()
{
    // A resize can arrive before viewDidLoad() has made the table. The height is kept from going
    // below 0.
    if (m_table)
        m_table->setGeometry(0, kSsgTableTop, width(), qMax(0, height() - kSsgTableTop));
}

// Runs before a full load and before a section reload, so that the requests see the current period
// and store. The choices made with the section buttons, taskStatus and m_subListType, are left
// alone.
void ECStatisticsShopStoreGuideController::handToViewModels()
{
    const ECStatisticsStaticGuideFiltrateModelPtr &period = guideFiltrateModel();
    m_viewModel->guideFiltrateModel = period;
    m_viewModel->currencyName = store().currencyName;
    m_viewModel->sceneType = store().sceneType;
    m_resultsList->guideFiltrateModel = period;
    m_taskList->guideFiltrateModel = period;
    m_taskList->storeId = store().storeId;
    m_taskStatia->guideFiltrateModel = period;
    m_taskStatia->storeId = store().storeId;
    // The task amounts are the store's money: its own sign, not "￥" whatever the currency.
    m_taskStatia->currencySign = store().currencySign;
}

void ECStatisticsShopStoreGuideController::setGuideFiltrateModel(const ECStatisticsStaticGuideFiltrateModelPtr &model)
{
    ECStatisticsShopGuideBaseController::setGuideFiltrateModel(model);
    // Before viewDidLoad() has built the table the work ends with the base class's call: no view
    // model gets the period and nothing is asked.
    if (!m_table)
        return;
    if (!model || !model->selectYearModel) {
        // No period: nothing is asked, and whatever an earlier load still sends is dropped.
        m_loads.drop();
        m_table->setEmptyDataSetSource(this);
        m_table->reloadData();
        return;
    }
    // The new ticket outdates the answers of any earlier load. All four flags are cleared before
    // the first request starts, so an answer that comes at once cannot find a flag left true by
    // the last load and redraw too early.
    const QNLatestRequest::Ticket load = m_loads.next();
    m_isQueryPerformanceData = false;
    m_isQuerySalesPerformanceList = false;
    m_isQueryTaskStatiaData = false;
    m_isQueryshopGuideTaskList = false;
    handToViewModels();
    showLoading();
    queryPerformanceData(load);
    // One list is asked, though there are two list flags: listEnded() sets both, whichever list
    // answered.
    if (m_subListType != 0)
        querySalesPerformanceList(true, load);
    else
        queryGuideTaskList(true, load);
    queryTaskStatiaData(load);
}

// Success and failure both count as ended, so a failed request cannot keep the loading sign up;
// the error text is dropped. An answer with an outdated ticket leaves the flag alone, as the flag
// now belongs to a newer load.
void ECStatisticsShopStoreGuideController::queryPerformanceData(const QNLatestRequest::Ticket &load)
{
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    const auto ended = [self, load] {
        if (!self || !load.isLatest())
            return;
        self->m_isQueryPerformanceData = true;
        self->hiddenLoadHUD();
    };
    m_viewModel->queryPerformanceDataSuccessBlock(ended, [ended](const QString &) { ended(); });
}

// Works as queryPerformanceData() does, with its own flag. It is also called alone when the status
// button in section 2 changes, and then carries the ticket already in force.
void ECStatisticsShopStoreGuideController::queryTaskStatiaData(const QNLatestRequest::Ticket &load)
{
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    const auto ended = [self, load] {
        if (!self || !load.isLatest())
            return;
        self->m_isQueryTaskStatiaData = true;
        self->hiddenLoadHUD();
    };
    m_taskStatia->loadAppGuideTaskStatisticalDatacompleteBlock(ended, [ended](const QString &) { ended(); });
}

// firstPage is true for a full load or a switch of list, false for the footer. Both outcomes go to
// listEnded(); a failure passes more as false, which is not used there.
void ECStatisticsShopStoreGuideController::querySalesPerformanceList(bool firstPage, const QNLatestRequest::Ticket &load)
{
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    m_resultsList->loadDatas(
        firstPage,
        [self, load](bool more) {
            if (self)
                self->listEnded(load, true, more);
        },
        [self, load] {
            if (self)
                self->listEnded(load, false, false);
        });
}

// The task list's counterpart of querySalesPerformanceList(). Both end in listEnded(), so the
// footer and the flags are handled in one place for either list.
void ECStatisticsShopStoreGuideController::queryGuideTaskList(bool firstPage, const QNLatestRequest::Ticket &load)
{
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    m_taskList->loadDatas(
        firstPage,
        [self, load](bool more) {
            if (self)
                self->listEnded(load, true, more);
        },
        [self, load] {
            if (self)
                self->listEnded(load, false, false);
        });
}

void ECStatisticsShopStoreGuideController::listEnded(const QNLatestRequest::Ticket &load, bool succeeded, bool more)
{
    // Done before the ticket is tested, so the footer stops refreshing even when the answer is
    // outdated. After a failure its visibility stays as it was.
    if (QNRefreshFooter *footer = m_table->refreshFooter()) {
        footer->endRefreshing();
        if (succeeded)
            footer->setRefreshHidden(!more);
    }
    if (!load.isLatest())
        return;
    // Both are set because hiddenLoadHUD() waits for all four flags while one list alone was
    // asked; setting just one would leave the loading sign up for good.
    m_isQuerySalesPerformanceList = true;
    m_isQueryshopGuideTaskList = true;
    hiddenLoadHUD();
}

// Each answer ends here, and the one that completes the set redraws. A section reload clears its
// own flags alone, so after a finished full load its answer is enough for a redraw; during a full
// load it waits for the others.
void ECStatisticsShopStoreGuideController::hiddenLoadHUD()
{
    if (!(m_isQueryPerformanceData && m_isQuerySalesPerformanceList && m_isQueryTaskStatiaData && m_isQueryshopGuideTaskList))
        return;
    hideLoading();
    ++m_reloadCount;
    // The page offers its empty text while there are no figures, and withdraws it once there are
    // some.
    m_table->setEmptyDataSetSource(m_viewModel->shoppGuideModel() ? nullptr : this);
    m_table->reloadData();
}

// Loads the first page of whichever list is chosen; reloadtableViewSection() uses it after a
// switch. The ticket is taken with current(), not next(): a new one would outdate performance and
// task answers still on their way, their flags would stay false and the redraw would never come.
void ECStatisticsShopStoreGuideController::tableViewDidTriggerHeaderRefresh()
{
    // A page of the list alone belongs to the full load in force, when there is one.
    const QNLatestRequest::Ticket load = m_loads.current();
    if (m_subListType != 0)
        querySalesPerformanceList(true, load);
    else
        queryGuideTaskList(true, load);
}

// Asks for the next page of the chosen list. No flag is cleared, so after a finished full load the
// answer redraws straight away.
void ECStatisticsShopStoreGuideController::tableViewDidTriggerFooterRefresh()
{
    const QNLatestRequest::Ticket load = m_loads.current();
    if (m_subListType != 0)
        querySalesPerformanceList(false, load);
    else
        queryGuideTaskList(false, load);
}

// Handles the two-way buttons of sections 2 and 3. The choice is stored first, then that part
// alone is asked again. The loading sign is not shown.
void ECStatisticsShopStoreGuideController::reloadtableViewSection(int section, int tag)
{
    handToViewModels();
    if (section == 2) {
        m_taskStatia->taskStatus = tag == ECTaskStatisticsSectionHeader::kLeftTag ? 2 : 1;
        // The button states are kept by section - 2: index 0 for section 2, index 1 for section 3.
        // Headers are built anew from them, so a state not stored here would be lost at the next
        // redraw.
        m_headerBtnStateArr[0] = tag;
        m_isQueryTaskStatiaData = false;
        queryTaskStatiaData(m_loads.current());
    } else if (section == 3) {
        m_subListType = tag == ECTaskStatisticsSectionHeader::kRightTag ? 0 : 1;
        m_headerBtnStateArr[1] = tag;
        m_isQuerySalesPerformanceList = false;
        m_isQueryshopGuideTaskList = false;
        tableViewDidTriggerHeaderRefresh();
    }
    // Redraws before the answer is in, so the pressed button shows at once; after a switch in
    // section 3 the rows are those the other list already holds.
    m_table->reloadData();
}

// Also false while there are no figures, so callers need not test for null.
bool ECStatisticsShopStoreGuideController::isVipStore() const
{
    return m_viewModel->shoppGuideModel() && m_viewModel->shoppGuideModel()->isVip;
}

// Section 3 exists for VIP stores alone. Its list is asked for in every full load all the same,
// because the loads run side by side and isVip comes with the figures.
int ECStatisticsShopStoreGuideController::numberOfSectionsInTableView(QNTableView *)
{
    if (!m_viewModel->shoppGuideModel())
        return 0;
    return isVipStore() ? 4 : 3;
}

// Section 3 counts the rows of the chosen list, whose layouts differ: the ranking has two rows
// before its first guide, the task list one.
int ECStatisticsShopStoreGuideController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    switch (section) {
    case 0:
    case 1: return m_viewModel->numberOfRowsInSection(section);
    case 2: return m_taskStatia->numberOfRowsInSection(section, false);
    case 3: return m_subListType != 0 ? m_resultsList->numberOfRowsInSection(section, false) : m_taskList->numberOfRowsInSection(section);
    default: return 0;
    }
}

// Must follow the same row layout as tableViewCellForRowAtIndexPath(), or a cell gets another
// row's height.
double ECStatisticsShopStoreGuideController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const int section = indexPath.section;
    const int row = indexPath.row;
    // The view model can collapse a row by answering 0, and that goes before the heights below. It
    // is given m_subListType because section 3's rows depend on the chosen list.
    if (m_viewModel->heightForRowAtIndexPath(section, row, m_subListType) == 0)
        return 0;
    const auto spacer = [](bool top) { return double(top ? kTopSpaceHeight : kBottomSpaceHeight); };
    switch (section) {
    case 0: return m_viewModel->hasSalesTarget() ? kSalesCardHeight : kSalesCardNoTargetHeight;
    case 1: {
        // With 5 rows, row 0 is the top spacer, row 4 the bottom spacer, and rows 1 to 3 have the
        // follow height.
        const int last = m_viewModel->numberOfRowsInSection(1) - 1;
        return row == 0 ? spacer(true) : row == last ? spacer(false) : kFollowRowHeight;
    }
    // Six rows are laid out: a spacer at 0 and 5, the task rows 1 to 4 between them.
    case 2: return row == 0 ? spacer(true) : row == 5 ? spacer(false) : kTaskRowHeight;
    case 3:
        if (m_subListType != 0)
            return row == 0 ? kTotalsRowHeight : row == 1 ? kRankingHeaderRowHeight : kRankingRowHeight;
        return row == 0 ? kRankingHeaderRowHeight : kRankingRowHeight;
    default: return -1;
    }
}

QNTableViewCell *ECStatisticsShopStoreGuideController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                      const QNIndexPath &indexPath)
{
    const int section = indexPath.section;
    const int row = indexPath.row;
    const ECStatisticsShoppGuideModelPtr &figures = m_viewModel->shoppGuideModel();
    if (section == 0) {
        auto *cell = ECStatisticsShoppGuideSalesRevenueCell::cellFromTableView(tableView, m_viewModel->hasSalesTarget(),
                                                                               store().currencyName);
        cell->setBaseModel(figures);
        return cell;
    }
    const auto spacerCell = [tableView](bool top) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsGuiderSpaceCell>(tableView);
        cell->setIsTopSpace(top);
        return cell;
    };
    if (section == 1) {
        // With 3 entries the bottom spacer is row 4 and rows 1 to 3 show entries 0 to 2. The
        // height method takes the last row from numberOfRowsInSection(1), so that count must stay
        // the number of entries plus 2.
        const int count = int(m_viewModel->progressShopModelList().size());
        if (row == 0 || row == count + 1)
            return spacerCell(row == 0);
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFollowServiceCell>(tableView);
        cell->setBaseModel(m_viewModel->progressShopModelList().value(row - 1));
        return cell;
    }
    if (section == 2) {
        if (row == 0 || row == 5)
            return spacerCell(row == 0);
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticalTaskCell>(tableView);
        // value() gives a default element for an index outside the list, where at() would assert;
        // a row without data is therefore passed on as an empty model.
        cell->setTaskCellData(m_taskStatia->taskStatisArr().value(row - 1));
        return cell;
    }
    // From here on it is section 3. In the task list row 0 is the heading and row n shows entry n
    // - 1. When there are no tasks and the heading is the one row, it is both first and last.
    if (m_subListType == 0) {
        auto *cell = ECTaskStatisticalResultsCell::taskCellFromTableView(tableView, row == 0 ? 1 : 0);
        cell->setIsFirst(row == 0);
        cell->setIsLast(row == m_taskList->numberOfRowsInSection(3) - 1);
        if (row > 0)
            cell->setContentModel(m_taskList->dataList().value(row - 1));
        return cell;
    }
    if (row == 0) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsResultsHeaderCell>(tableView);
        cell->setCurrencyName(store().currencyName);
        cell->setBaseModel(figures);
        QPointer<ECStatisticsShopStoreGuideController> self(this);
        // The totals row has its own way to the trend chart, since section 3's header offers no
        // trend button. The cell may outlive the page's interest in it, so the callback tests the
        // QPointer.
        cell->trendCharClick = [self] {
            if (self)
                self->loadGuideStoreDataTrend(3);
        };
        return cell;
    }
    const quint64 type = m_resultsList->shoppGuideType();
    // In the ranking row 0 holds the totals, row 1 the column heading, and guides start at row 2.
    // With 10 guides, row 11 shows index 9 and is the last; with none, the heading itself closes
    // the block.
    const qsizetype guides = m_resultsList->dataList().size();
    auto *cell = ECStatisticsResultsCell::cellFromTableView(tableView, row == 1 ? 1 : 0, type, store().currencyName);
    if (row == 1) {
        cell->setIsFirst(type == 2 || type == 3);
        cell->setIsLast(guides == 0);
    } else {
        cell->setIsFirst(false);
        cell->setIsLast(row - 2 == guides - 1);
        cell->setBaseModel(m_resultsList->dataList().value(row - 2));
    }
    return cell;
}

double ECStatisticsShopStoreGuideController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kSectionHeaderHeight;
}

// Sections 0 and 1 get a header with a trend button and an explanation button; sections 2 and 3
// get one with a two-way switch, whose titles and state are looked up at section - 2. The
// callbacks hold a QPointer, so a press after the page has gone does nothing.
QWidget *ECStatisticsShopStoreGuideController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    const QStringList titles = ECStatisticsShoppGuideViewModel::headerTitles();
    if (section < 2) {
        auto *header = new ECStatisticsSectionHeader(QRect(0, 0, 10, kSectionHeaderHeight));
        header->setShowTopSpace(true);
        header->setShowTendencyChart(true);
        header->setShowDesBtn(true);
        header->section = section;
        header->setTitle(titles.value(section));
        header->callback = [self](QNButton *button, int tag, qint64 headerSection) {
            if (!self)
                return;
            if (tag == ECStatisticsSectionHeader::kDesButtonTag) {
                // trendSection is set before desArray() is read; the entries are meant for the
                // section whose button was pressed.
                self->m_viewModel->trendSection = headerSection;
                self->desBtnAction(button, self->m_viewModel->desArray());
            } else {
                self->loadGuideStoreDataTrend(int(headerSection));
            }
        };
        return header;
    }
    auto *header = new ECTaskStatisticsSectionHeader;
    header->section = section;
    header->setTitleStr(titles.value(section));
    header->setBtnTitles(ECStatisticsShoppGuideViewModel::btnTitles().value(section - 2));
    header->setBtnStateType(m_headerBtnStateArr.value(section - 2));
    header->callback = [self](QNButton *button, int tag, qint64 headerSection) {
        if (!self)
            return;
        if (tag == ECTaskStatisticsSectionHeader::kTipsTag) {
            self->m_viewModel->trendSection = headerSection;
            // Carries m_subListType as it stands: 1 for the guides' ranking, 0 for the task list.
            self->m_viewModel->isguideTask = qint64(self->m_subListType);
            self->desBtnAction(button, self->m_viewModel->desArray());
        } else {
            self->reloadtableViewSection(int(headerSection), tag);
        }
    };
    return header;
}

// Creates the sheet on first use with this page as its parent, so Qt deletes it with the page.
// mapTo() requires the page to be an ancestor of the button, which holds for headers inside the
// table. A centre at y 200 places the sheet at 240.
void ECStatisticsShopStoreGuideController::desBtnAction(QNButton *button, const QStringList &entries)
{
    if (!m_desSheet)
        m_desSheet = new ECStatisticsDesMonostratumController(this);
    const QPoint centre = button->mapTo(this, button->rect().center());
    m_desSheet->showToController(this, ECStatisticsShoppGuideViewModel::explanationMarkup(entries), centre.y() + 40);
}

// Called with 0 or 1 from the section headers and with 3 from the totals row; these become trend
// types 1, 2 and 3. The guide type comes from the view model whose figures the section shows: the
// ranking's for 3, the performance model's otherwise.
void ECStatisticsShopStoreGuideController::loadGuideStoreDataTrend(int section)
{
    ECStatisticsShopTrendChartViewModel *trend = trendViewModel();
    if (!trend)
        return;
    if (section == 0 || section == 1) {
        trend->trendType = section == 0 ? 1 : 2;
        trend->shopGuideType = m_viewModel->shoppGuideType();
    } else if (section == 3) {
        trend->trendType = 3;
        trend->shopGuideType = m_resultsList->shoppGuideType();
    }
    // Cleared so that a wid left in the trend view model from an earlier query does not narrow
    // this one to a single guide.
    trend->guiderWid = QString();
    showLoading();
    QPointer<ECStatisticsShopStoreGuideController> self(this);
    // Taken before the request, so the chart keeps the title of the section that asked for it. A
    // failure just hides the loading sign, and no chart is shown.
    const QString title = ECStatisticsShoppGuideViewModel::headerTitles().value(section);
    trend->queryGuideDataTrend(
        [self, title](const QList<ECStatisticsLineModelPtr> &lines) {
            if (!self)
                return;
            self->hideLoading();
            self->showGuideStoreDataTrend(lines, title);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECStatisticsShopStoreGuideController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    // Only guide rows of the ranking open a detail: the task list, the totals row 0 and the
    // heading row 1 are passed over. Row 2 is guide 0; a null guide opens nothing.
    if (m_subListType != 1 || indexPath.section != 3 || indexPath.row < 2)
        return;
    const auto guide = m_resultsList->guideAt(indexPath.row - 2);
    if (guide)
        ECStatisticsShopPerformanceDetailArgs::open(this, {guide->wid, guideFiltrateModel(), store()});
}

#include "moc_ECStatisticsShopStoreGuideController.cpp"
