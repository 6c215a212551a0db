/*
 * Shows one guide's figures for a fiscal period in a grouped table, with this page acting as the
 * table's data source, delegate and empty-state source. Control runs in two asynchronous steps:
 * loadGuideFiltrate fetches the periods and settles which one applies, then guidePerformDetail
 * requests the figures and reloads the table. The period in force lives in
 * m_filtrate->guideFiltrateModel, which the subtitle, the figures request, the period sheet and
 * the calculation page read. Confirming the sheet repeats only the second step. Table callbacks
 * read from m_detail and hold no figures of their own. Arguments must be set before viewDidLoad,
 * because loading starts there with the guide id.
 */
#include "ECStatisticsShopPerformanceDetailController.h"

#include "ECPerformanceOrderFilterViewController.h"
#include "ECPerformanceOrderListController.h"
#include "ECStaticShopGuideFiltrateTypeController.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsFollowServiceCell.h"
#include "ECStatisticsFollowServiceHeaderCell.h"
#include "ECStatisticsGuideStyle.h"
#include "ECStatisticsGuiderSpaceCell.h"
#include "ECStatisticsSectionHeader.h"
#include "ECStatisticsShopCalculateDetailController.h"
#include "ECStatisticsShopCommissionPlanController.h"
#include "ECStatisticsShopGuideDetailViewModel.h"
#include "ECStatisticsShopTrendChartViewModel.h"
#include "ECStatisticsShoperPerformanceDetailUserCell.h"
#include "ECStatisticsShoperSalesRevenueCell.h"
#include "ECStatisticsShoppGuideViewModel.h"
#include "ECStatisticsStaticGuideFiltrateViewModel.h"
#include "ECNavTitleView.h"
#include "QNButton.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "UIBarButtonItem_Extension.h"

#include <QResizeEvent>

using namespace ECStatisticsGuideStyle;

namespace {
constexpr int kPdTableTop = 0;
constexpr int kPdHeaderCellHeight = 150;
constexpr int kPdRowHeight = 48;
} // namespace

ECStatisticsShopPerformanceDetailController *ECStatisticsShopPerformanceDetailController::open(QWidget *from, const Args &args)
{
    return qnOpenPage<ECStatisticsShopPerformanceDetailController>(from, args);
}

// Both view models exist from construction on, so the table callbacks and setters use them without
// null checks.
ECStatisticsShopPerformanceDetailController::ECStatisticsShopPerformanceDetailController(QWidget *parent)
    : ECStatisticsShopGuideBaseController(parent),
      m_detail(QNBaseViewModel::viewModelWithVC<ECStatisticsShopGuideDetailViewModel>(this)),
      m_filtrate(QNBaseViewModel::viewModelWithVC<ECStatisticsStaticGuideFiltrateViewModel>(this))
{
}

// The plan page is created without a parent, so Qt's parent ownership does not remove it and this
// page has to. m_plan is a QPointer and turns null if the plan was destroyed earlier, which rules
// out a second deletion.
ECStatisticsShopPerformanceDetailController::~ECStatisticsShopPerformanceDetailController()
{
    if (m_plan)
        m_plan->deleteLater();
}

void ECStatisticsShopPerformanceDetailController::setArgs(const Args &args)
{
    m_args = args;
    // No period from the opener is an empty one: the server's default then stays.
    if (!m_args.guiderFiltrateModel)
        m_args.guiderFiltrateModel = std::make_shared<ECStatisticsStaticGuideFiltrateModel>();
    setStore(args.store);
}

void ECStatisticsShopPerformanceDetailController::viewDidLoad()
{
    ECStatisticsShopGuideBaseController::viewDidLoad();
    setWindowTitle(QStringLiteral("导购业绩明细"));
    // The blocks below and in the other methods can run after the page is gone, so they capture a
    // QPointer and test it before touching members.
    QPointer<ECStatisticsShopPerformanceDetailController> self(this);
    QNNavigationViewController::setRightBarButtonItem(
        this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECOrderMagageFilter"),
                                                           QStringLiteral("ECOrderMagageFilter_height"),
                                                           [self](QAbstractButton *) {
                                                               if (self)
                                                                   self->showFiltrateController();
                                                           }));
    m_table = new QNTableView(QNTableView::Style::Grouped, this);
    m_table->setObjectName(QStringLiteral("performanceDetailTable"));
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    ECStatisticsGuideStyle::setBackground(m_table, pageGround());
    // Resize events that came before the table existed had nothing to place, so the current size
    // is applied here once.
    placeTable();
    m_table->show();
    // The period is the navigation title's subtitle.
    m_titleView = ECNavTitleView::titleView(this);
    m_titleView->setTitle(QStringLiteral("导购业绩明细"));
    m_titleView->setIsShowArrow(false);
    QNNavigationViewController::setTitleView(this, m_titleView);
    // Besides sending the request, this puts the opener's period into m_filtrate before it
    // returns. The subtitle call after it therefore has a period to read while the answer is
    // pending, so the two calls must keep this order.
    loadGuideFiltrate();
    reloadShopGuideSubTitleData();
}

void ECStatisticsShopPerformanceDetailController::reloadShopGuideSubTitleData()
{
    if (m_titleView)
        m_titleView->setSubTitle(m_filtrate->guideFiltrateTitle());
}

void ECStatisticsShopPerformanceDetailController::resizeEvent(QResizeEvent *event)
{
    ECStatisticsShopGuideBaseController::resizeEvent(event);
    placeTable();
}

// Also reached from resizeEvent, which Qt may deliver before viewDidLoad has created the table,
// hence the null check. The height is held at zero or more for a page shorter than the table's top
// offset.
void ECStatisticsShopPerformanceDetailController::placeTable()
{
    if (m_table)
        m_table->setGeometry(0, kPdTableTop, width(), qMax(0, height() - kPdTableTop));
}

// The source is set before the reload so that the reload already finds it. It stays set until the
// next figures answer decides again in guidePerformDetail. Needs m_table, so it may run only after
// viewDidLoad has created it.
void ECStatisticsShopPerformanceDetailController::showEmptyState()
{
    m_table->setEmptyDataSetSource(this);
    m_table->reloadData();
}

// Settles the period in two stages: the opener's period stands in at once, and the answer then
// replaces it with the guide's own periods. The figures are requested only from the success block,
// once the year is settled. If the request fails, the page ends in the empty state and the figures
// are not requested.
void ECStatisticsShopPerformanceDetailController::loadGuideFiltrate()
{
    showLoading();
    m_filtrate->filtrateType = 2;
    m_filtrate->guiderWid = m_args.guiderWid;
    QPointer<ECStatisticsShopPerformanceDetailController> self(this);
    m_filtrate->guideFiscalSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // This is a reference to the view model's own pointer, so changing the year through it
            // changes what the subtitle and guidePerformDetail read afterwards.
            const ECStatisticsStaticGuideFiltrateModelPtr &model = self->m_filtrate->guideFiltrateModel;
            // Without a selected year there is no period to ask figures for, so the chain stops
            // here.
            if (!model || !model->selectYearModel) {
                self->showEmptyState();
                return;
            }
            // The opener's year and cycle win over the server's default, when it had one.
            const ECStatisticsStaticGuideFiltrateModelPtr &opener = self->m_args.guiderFiltrateModel;
            if (opener && opener->selectYearModel) {
                const ECStatisticsStaticGuideFiltrateModelPtr copy = ECStatisticsShopTrendChartViewModel::copyFiltrate(opener);
                // Only the selected year, which carries its cycle, is replaced; the rest of the
                // model stays as the server sent it. If the server selects 2024 and the opener had
                // 2023 with its second cycle, the page asks for 2023 and that cycle. An opener
                // without a year leaves 2024 in force.
                model->selectYearModel = copy->selectYearModel;
            }
            self->setGuideFiltrateModel(model);
            self->reloadShopGuideSubTitleData();
            self->guidePerformDetail();
        },
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            self->showEmptyState();
        });
    // Until the guide's periods come, the period is the opener's.
    m_filtrate->guideFiltrateModel = ECStatisticsShopTrendChartViewModel::copyFiltrate(m_args.guiderFiltrateModel);
    setGuideFiltrateModel(m_filtrate->guideFiltrateModel);
}

// Run after the periods arrive and again after each confirmed choice in the sheet. The inputs are
// copied into m_detail every time, because the period may have changed since the last request.
void ECStatisticsShopPerformanceDetailController::guidePerformDetail()
{
    showLoading();
    m_detail->guideWid = m_args.guiderWid;
    m_detail->guideFiltrateModel = m_filtrate->guideFiltrateModel;
    m_detail->currencyName = store().currencyName;
    m_detail->sceneType = store().sceneType;
    QPointer<ECStatisticsShopPerformanceDetailController> self(this);
    // Success and failure share this ending. What the table shows depends on what m_detail holds
    // afterwards, not on which block was called.
    const auto ended = [self] {
        if (!self)
            return;
        self->hideLoading();
        // An answer told as unreadable is no "nothing to show": no empty state stands for it.
        const bool empty = !self->m_detail->customDetailModel() && !self->m_detail->answerUnreadable();
        // Assigned on both outcomes, including null, because a source left by showEmptyState or by
        // an earlier answer would otherwise remain beside the new figures.
        self->m_table->setEmptyDataSetSource(empty ? self.data() : nullptr);
        self->m_table->reloadData();
    };
    m_detail->guidePerformDetailSuccessBlock(ended, [ended](const QString &) { ended(); });
}

// Does nothing until a period with a selected year is known. The sheet is built on first use and
// kept; the model is handed over anew at each showing, since loadGuideFiltrate may have put
// another one in place.
void ECStatisticsShopPerformanceDetailController::showFiltrateController()
{
    const ECStatisticsStaticGuideFiltrateModelPtr &model = m_filtrate->guideFiltrateModel;
    if (!model || !model->selectYearModel)
        return;
    if (!m_sheet) {
        m_sheet = new ECStaticShopGuideFiltrateTypeController(this);
        m_sheet->hide();
        QPointer<ECStatisticsShopPerformanceDetailController> self(this);
        // The block's model argument is ignored: the choice is read from m_filtrate, whose model
        // was handed to the sheet. An unconfirmed close leaves the figures and the subtitle
        // untouched.
        m_sheet->guideFiltrateTypeBlcok = [self](bool confirmed, const ECStatisticsStaticGuideFiltrateModelPtr &) {
            if (!self || !confirmed)
                return;
            self->setGuideFiltrateModel(self->m_filtrate->guideFiltrateModel);
            self->guidePerformDetail();
            self->reloadShopGuideSubTitleData();
        };
    }
    m_sheet->setGuideFiltrateModel(model);
    m_sheet->showSheet();
}

// Keeps at most one current plan page. An earlier one is released through the event loop before
// m_plan is pointed at its replacement, and the new one has no parent, so the destructor takes
// care of the last.
void ECStatisticsShopPerformanceDetailController::loadCommissionPlan()
{
    QNLog(QStringLiteral("提成方案"));
    if (m_plan)
        m_plan->deleteLater();
    m_plan = new ECStatisticsShopCommissionPlanController;
    m_plan->show();
}

void ECStatisticsShopPerformanceDetailController::pushToPerformanceDetail(quint64 performanceType)
{
    ECPerformanceOrderListController::open(this, {performanceType, m_args.guiderWid, false, store()});
}

void ECStatisticsShopPerformanceDetailController::pushToCalculateDetail(qint64 commissionType)
{
    ECStatisticsShopCalculateDetailController::open(this, {commissionType, m_args.guiderWid, m_filtrate->guideFiltrateModel, store()});
}

// Asks for the trend behind one section's header and shows the chart when the lines arrive.
// Returns without a request when the guide id is empty or there is no trend view model. A failed
// request only takes the loading sign away.
void ECStatisticsShopPerformanceDetailController::loadGuideStoreDataTrend(int section)
{
    ECStatisticsShopTrendChartViewModel *trend = trendViewModel();
    if (m_args.guiderWid.isEmpty() || !trend)
        return;
    trend->guiderWid = m_args.guiderWid;
    trend->shopGuideType = m_detail->shoppGuideType();
    // Section and trend numbers differ: section 1 asks for type 4, sections 2 and 3 for their own
    // number, and any other section, such as 4, for type 1.
    trend->trendType = section == 1 ? 4 : section == 2 ? 2 : section == 3 ? 3 : 1;
    showLoading();
    QPointer<ECStatisticsShopPerformanceDetailController> self(this);
    // Taken before the request, so the chart carries the title of the section that was tapped even
    // if the figures are reloaded while the answer is under way.
    const QString title = m_detail->sectionData().value(section).value(QStringLiteral("title")).toString();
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

void ECStatisticsShopPerformanceDetailController::desBtnAction(QNButton *button, const QStringList &entries)
{
    if (!m_desSheet)
        m_desSheet = new ECStatisticsDesMonostratumController(this);
    // The button sits in a section header inside the table, so its centre is mapped to page
    // coordinates first. A centre at y 200 places the explanation at 240. QWidget::mapTo requires
    // the button to be a descendant of this page.
    const QPoint centre = button->mapTo(this, button->rect().center());
    m_desSheet->showToController(this, ECStatisticsShoppGuideViewModel::explanationMarkup(entries), centre.y() + 40);
}

int ECStatisticsShopPerformanceDetailController::numberOfSectionsInTableView(QNTableView *)
{
    return m_detail->numberOfSections();
}

int ECStatisticsShopPerformanceDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_detail->numberOfRowsInSection(section);
}

// The branches must follow the row layout of tableViewCellForRowAtIndexPath. In section 4, row 0
// is the spacer, row 1 the heading and row 2 onwards the follow-up entries.
double ECStatisticsShopPerformanceDetailController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 0)
        return kPdHeaderCellHeight;
    if (indexPath.section == 4)
        return indexPath.row == 0 ? kBottomSpaceHeight : indexPath.row == 1 ? 60 : kFollowRowHeight;
    return kPdRowHeight;
}

QNTableViewCell *ECStatisticsShopPerformanceDetailController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                             const QNIndexPath &indexPath)
{
    const int section = indexPath.section;
    const int row = indexPath.row;
    if (section == 0) {
        auto *cell = ECStatisticsShoperPerformanceDetailUserCell::cellFromTableView(tableView, m_detail->shoppGuideType(),
                                                                                   store().currencyName);
        cell->setBaseModel(m_detail->customDetailModel());
        QPointer<ECStatisticsShopPerformanceDetailController> self(this);
        // Whatever control of the header is tapped, it leads to the guide's performance orders.
        cell->actionBlock = [self](qint64) {
            if (self)
                self->pushToPerformanceDetail(0);
        };
        return cell;
    }
    if (section >= 1 && section <= 3) {
        const QList<ECStatisticsShoppGuideCommonModelPtr> &rows = section == 1   ? m_detail->commissionReward()
                                                                  : section == 2 ? m_detail->salesRevenue()
                                                                                 : m_detail->customerQuality();
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsShoperSalesRevenueCell>(tableView);
        // value() yields a null model instead of asserting when the row lies beyond the list. With
        // five rows, row 0 is marked first and row 4 last; a single row is both.
        cell->setBaseModel(rows.value(row));
        cell->setIsFirst(row == 0);
        cell->setIsLast(row == rows.size() - 1);
        return cell;
    }
    // Sections 0 to 3 have returned by now, so the rest lays out section 4.
    if (row == 0)
        return QNBaseTableViewCell::cellFromTableView<ECStatisticsGuiderSpaceCell>(tableView);
    if (row == 1) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFollowServiceHeaderCell>(tableView);
        cell->setServiceClientNum(m_detail->customDetailModel() ? m_detail->customDetailModel()->serviceClientNum : QString());
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsFollowServiceCell>(tableView);
    // Two rows precede the entries, so row 2 shows entry 0. If the section reports five rows, row
    // 4 shows entry 2 and is marked last.
    cell->setBaseModel(m_detail->progressShopperModelList().value(row - 2));
    cell->setIsLast(row == m_detail->numberOfRowsInSection(4) - 1);
    return cell;
}

// Tests the same "show" flag as tableViewViewForHeaderInSection. The two must agree, or a section
// would keep a gap without a header or have a header with almost no height.
double ECStatisticsShopPerformanceDetailController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return m_detail->sectionData().value(section).value(QStringLiteral("show")).toBool() ? kSectionHeaderHeight : 0.01;
}

QWidget *ECStatisticsShopPerformanceDetailController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    const QVariantMap data = m_detail->sectionData().value(section);
    if (!data.value(QStringLiteral("show")).toBool())
        return nullptr;
    auto *header = new ECStatisticsSectionHeader(QRect(0, 0, 10, kSectionHeaderHeight));
    header->setShowTendencyChart(true);
    header->setShowTopSpace(true);
    header->setShowDesBtn(true);
    header->section = section;
    header->setTitle(data.value(QStringLiteral("title")).toString());
    header->setSubDetailTitle(data.value(QStringLiteral("subDetail")).toString());
    QPointer<ECStatisticsShopPerformanceDetailController> self(this);
    // Routes the header's controls by tag: the explanation button, the plan button, and anything
    // else to the trend chart.
    header->callback = [self](QNButton *button, int tag, qint64 headerSection) {
        if (!self)
            return;
        if (tag == ECStatisticsSectionHeader::kDesButtonTag) {
            // desArray() takes no section, so the tapped one is set on the view model before the
            // call.
            self->m_detail->trendSection = headerSection;
            self->desBtnAction(button, self->m_detail->desArray());
        } else if (tag == ECStatisticsSectionHeader::kSubButtonTag) {
            self->loadCommissionPlan();
        } else {
            self->loadGuideStoreDataTrend(int(headerSection));
        }
    };
    return header;
}

// Taps lead somewhere only once figures are loaded, and only from certain rows of sections 1 and
// 2. Row 4 of section 1 is tested first, so its orders open whether or not the cycle is still
// running.
void ECStatisticsShopPerformanceDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECStatisticsShoppGuideModelPtr &figures = m_detail->customDetailModel();
    if (!figures)
        return;
    if (indexPath.section == 1 && indexPath.row == 4) {
        pushToPerformanceDetail(1);
        return;
    }
    if (indexPath.section == 1 && indexPath.row < 4) {
        // While the figures are flagged as inThisCycle, the four commission rows open no
        // calculation.
        if (figures->inThisCycle)
            return;
        // Translates the row into the commission type, whose order differs from the rows: row 1
        // opens type 3 and row 2 opens type 2. Reordering the rows on screen means reordering this
        // table; the enclosing row < 4 test keeps the index within it.
        static constexpr qint64 kinds[4] = {1, 3, 2, 4};
        pushToCalculateDetail(kinds[indexPath.row]);
        return;
    }
    // "支付单数" and "业绩": the orders behind the figures.
    if (indexPath.section == 2 && (indexPath.row == 1 || indexPath.row == 3))
        pushToPerformanceDetail(0);
}

#include "moc_ECStatisticsShopPerformanceDetailController.cpp"
