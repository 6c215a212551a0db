/*
 * Runs one table from one view model. A period handed to setSelectFillterModel drops the old state
 * and asks for the figures; their answer redraws the table, asks for the goods ranking and,
 * directly or through the chart cell's report, for the trend, and those answers redraw it again.
 * The table's callbacks build rows from whatever the view model holds at that moment. The
 * indicator and chart cells are held here between redraws and, once replaced, wait in
 * m_droppedCells until reloadTable frees them. Callbacks given to the view model, cells and
 * headers hold a QPointer to the page, so one that arrives after its end does nothing.
 */
#include "ECStatisticsDataOverviewController.h"

#include "ECStatisticsDataOverGoodsBottomCell.h"
#include "ECStatisticsDataOverGoodsCell.h"
#include "ECStatisticsDataOverGoodsFirstCell.h"
#include "ECStatisticsDataOverIndicatorsCell.h"
#include "ECStatisticsDataOverIndicatorsChartCell.h"
#include "ECStatisticsDataOverViewModel.h"
#include "ECStatisticsDataOverviewIndicatorsHeader.h"
#include "ECStatisticsDataOverviewStyle.h"
#include "ECStatisticsDataOverviewTradeTransformationCell.h"
#include "ECStatisticsDataOvervGoodsHeader.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECStatisticsSectionHeader.h"
#include "PZIphoneAdaptation.h"
#include "QNBaseTableViewCell.h"
#include "QNButton.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {
// The kept cells never come out of the pool for another row: their identifiers are their own.
const QString kSdocIndicatorsId = QStringLiteral("ECStatisticsDataOverIndicatorsCell.period");
const QString kSdocChartId = QStringLiteral("ECStatisticsDataOverIndicatorsChartCell.period");
const QString kSdocGoodsHeaderId = QStringLiteral("ECStatisticsDataOvervGoodsHeader");
// Serves the table's own footer as well wherever isIPhoneX() is false.
constexpr double kSdocTableHeaderHeight = 0.1;
constexpr double kSdocFooterHeight = 0.01;
constexpr double kSdocSafeFooterHeight = 34;

// The figures and ranking requests report their failures here; a failed trend request shows no
// message.
void sdocToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, {});
}
} // namespace

ECStatisticsDataOverviewController::ECStatisticsDataOverviewController(QWidget *parent)
    : ECBaseStatisticsController(parent)
{
}

ECStatisticsDataOverviewController::~ECStatisticsDataOverviewController()
{
    // The table asks its data source while it goes: unhook it first.
    if (m_tableView) {
        // The table is a child widget, deleted in the QWidget base destructor. By then the data
        // source and delegate bases of this object are already gone, since bases are destroyed in
        // reverse order of declaration.
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

void ECStatisticsDataOverviewController::viewDidLoad()
{
    ECBaseStatisticsController::viewDidLoad();
    QNTableView *table = tableView();
    auto *header = new QWidget;
    table->setTableHeaderView(header);
    table->setTableHeaderViewHeight(kSdocTableHeaderHeight);
    auto *footer = new QWidget;
    table->setTableFooterView(footer);
    // The taller footer lets the last row scroll clear of the bottom edge on devices that
    // isIPhoneX() reports.
    table->setTableFooterViewHeight(PZIphoneAdaptation::isIPhoneX() ? kSdocSafeFooterHeight : kSdocTableHeaderHeight);
    table->setGeometry(rect());
    table->show();
    // When setSelectFillterModel is what loads the view, this reload runs before the period is
    // stored, so the callbacks have to cope with a view model that holds no figures yet.
    table->reloadData();
}

void ECStatisticsDataOverviewController::resizeEvent(QResizeEvent *event)
{
    ECBaseStatisticsController::resizeEvent(event);
    // Tests the member instead of calling tableView(), so a resize that comes before the view is
    // loaded does not create the table.
    if (m_tableView)
        m_tableView->setGeometry(rect());
}

// Creates the table on the first call and hooks it to the page at once. The callbacks reach the
// view model through its own on-demand accessor, so it does not matter which of the two exists
// first.
QNTableView *ECStatisticsDataOverviewController::tableView()
{
    if (!m_tableView) {
        using namespace ECStatisticsDataOverviewStyle;
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("tableView"));
        m_tableView->setFrameShape(QFrame::NoFrame);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setSeparatorColor(theme(kLine));
        m_tableView->setKeyboardDismissOnDrag(true);
        setBackground(m_tableView, white());
        setBackground(m_tableView->viewport(), white());
        m_tableView->viewport()->setAutoFillBackground(true);
    }
    return m_tableView;
}

ECStatisticsDesMonostratumController *ECStatisticsDataOverviewController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

ECStatisticsDataOverViewModel *ECStatisticsDataOverviewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = ECStatisticsDataOverViewModel::viewModelWithVC<ECStatisticsDataOverViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDataOvervGoodsHeader *ECStatisticsDataOverviewController::goodsHeader()
{
    if (!m_goodsHeader) {
        auto *header = new ECStatisticsDataOvervGoodsHeader(this);
        // The header is a child of the page until the table places it; without this it would
        // appear in the page's corner together with the page.
        header->hide();
        // Recycled by the table under its identifier rather than deleted when it scrolls away.
        QNTableView::setHeaderFooterReuseIdentifier(header, kSdocGoodsHeaderId);
        QPointer<ECStatisticsDataOverviewController> self(this);
        header->typeAction = [self](int kind) {
            if (!self)
                return;
            // The kind travels through the view model: loadTopTenGoods takes no kind, and
            // loadGoodsCell reads this same field when it draws, so it has to be stored before the
            // request.
            self->viewModel()->goodsTopTab = quint64(kind);
            self->loadTopTenGoods(true);
        };
        header->desBtnAction = [self](QPushButton *button) {
            if (self)
                self->desBtnAction(button, self->viewModel()->goodsTopDescList);
        };
        m_goodsHeader = header;
    }
    return m_goodsHeader;
}

void ECStatisticsDataOverviewController::setSelectFillterModel(const ECStatisticsDataOverFiltrateModelPtr &range)
{
    // The view is loaded before anything changes, so cells that the first reload in viewDidLoad
    // may create belong to the earlier state and are dropped below with the rest.
    loadViewIfNeeded();
    // A null range is allowed: the view model then gets null too, and the end of this method only
    // redraws instead of asking for figures.
    m_selectFillterModel = range ? range->copyModel() : nullptr;
    viewModel()->setSelectFillterModel(m_selectFillterModel);
    // The cells of the previous period stay with the table until its next reload puts them
    // back in its pool, where reloadTable() frees them.
    for (QNTableViewCell *cell : {static_cast<QNTableViewCell *>(m_indicatorsCell.data()),
                                  static_cast<QNTableViewCell *>(m_indicatorsChartCell.data())}) {
        // Appended rather than assigned, because cells of an earlier period may still be waiting
        // for their reload.
        if (cell)
            m_droppedCells.append(cell);
    }
    // With the pointers cleared, indicatorsRow and chartRow build new cells at their next call,
    // while the old widgets stay alive for the table that still shows them.
    m_indicatorsCell.clear();
    m_indicatorsChartCell.clear();
    // A new period starts again on the receivable-amount ranking, header included.
    viewModel()->goodsTopTab = ECStatisticsDataOverViewModel::kDefaultGoodsTopTab;
    goodsHeader()->resetSelection();
    if (m_selectFillterModel)
        queryMerchantRealTimeData();
    else
        reloadTable();
}

// On success the table is redrawn first, which may create the chart cell and thereby start the
// trend request. The ranking is then requested without a loading indicator of its own, as this
// request's is still up. The remaining steps bring cells that existed before the answer up to
// date.
void ECStatisticsDataOverviewController::queryMerchantRealTimeData()
{
    showLoading();
    QPointer<ECStatisticsDataOverviewController> self(this);
    viewModel()->queryMerchantRealTimeDataSuccessBlock(
        [self] {
            if (!self)
                return;
            self->reloadTable();
            self->viewModel()->goodsTopTab = ECStatisticsDataOverViewModel::kDefaultGoodsTopTab;
            self->loadTopTenGoods(false);
            self->hideLoading();
            // The reload built a dropped chart cell anew with these tabs, and the cell reported
            // its chosen tab, whose trend is on its way: one trend request per answer is enough.
            // Without a cell, or without a tab to report, the page asks itself.
            const ECStatisticsDataOverTabsModelPtr tabs = self->viewModel()->tabsModel;
            ECStatisticsDataOverIndicatorsChartCell *chart = self->m_indicatorsChartCell;
            // Compares the tabs object, not its content: a cell that chartRow has just built
            // already holds this object, and setting it again could report a tab twice and start a
            // second trend request.
            if (chart && chart->tabsModel() != tabs)
                chart->setTabsModel(tabs);
            if (!chart || !chart->currentBtn())
                self->loadChartData();
            // indicatorsRow fills a cell only when it creates it, so one that was already there
            // during the reload gets its new figures here.
            if (self->m_indicatorsCell)
                self->m_indicatorsCell->setDataList(self->viewModel()->indicatorss());
        },
        [self](const QString &message) {
            if (!self)
                return;
            // Unlike a failed ranking request, this leaves the table as it was and starts neither
            // of the follow-up requests.
            self->hideLoading();
            sdocToast(message);
        });
}

// The flag is captured so that showing and hiding stay paired: a call made with false must not
// hide an indicator that another request put up.
void ECStatisticsDataOverviewController::loadTopTenGoods(bool showHUD)
{
    if (showHUD)
        showLoading();
    QPointer<ECStatisticsDataOverviewController> self(this);
    viewModel()->loadTopTenGoodsSuccessBlock(
        [self, showHUD] {
            if (!self)
                return;
            self->reloadTable();
            if (showHUD)
                self->hideLoading();
        },
        [self, showHUD](const QString &message) {
            if (!self)
                return;
            if (showHUD)
                self->hideLoading();
            sdocToast(message);
            // Redrawn on failure too, since the chosen kind is already stored in the view model
            // and the heading row takes it from there.
            self->reloadTable();
        });
}

// Takes no tab, so the view model has to know which trend is wanted. The reload after success
// reaches an existing chart cell through chartRow, which passes on the new lines but not the tabs,
// so it does not set off another request. A failure only removes the loading indicator.
void ECStatisticsDataOverviewController::loadChartData()
{
    showLoading();
    QPointer<ECStatisticsDataOverviewController> self(this);
    viewModel()->queryChartSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->reloadTable();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECStatisticsDataOverviewController::desBtnAction(QWidget *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    // mapTo needs the page to be an ancestor of the button, which holds for buttons in the table's
    // headers. For a button 20 high whose top lies at y 100 in the page, the centre is 9 in its
    // own coordinates and 109 here.
    const QPoint centre = button->mapTo(this, button->rect().center());
    desMonostratumController()->showToController(this, descriptionDes, double(centre.y()));
}

// Once a period has been set, redraw through this method and not through reloadData, or replaced
// cells stay in the pool and could be handed out again.
void ECStatisticsDataOverviewController::reloadTable()
{
    QNTableView *table = tableView();
    table->reloadData();
    if (m_droppedCells.isEmpty())
        return;
    // After a reload every cell of a dropped period waits in the pool (no row asks for it any
    // more); the kept cells of rows out of view wait there too and are handed out directly again.
    for (const QString &identifier : {kSdocIndicatorsId, kSdocChartId}) {
        // The result is ignored on purpose: dequeuing takes the cell out of the pool, and null
        // ends the loop. The pool has to be empty before the deletions below, so that it keeps no
        // pointer to a deleted cell.
        while (table->dequeueReusableCellWithIdentifier(identifier)) {
        }
    }
    for (const QPointer<QNTableViewCell> &cell : std::as_const(m_droppedCells)) {
        // The deletion waits for the event loop, so a cell is not destroyed while one of its own
        // calls is still on the stack.
        if (cell)
            cell->deleteLater();
    }
    m_droppedCells.clear();
}

// Section count, row count, row height and row kind come from the view model, so a change of
// layout starts there; loadGoodsCell has row arithmetic of its own that must follow it.
int ECStatisticsDataOverviewController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->numberOfSectionsInTableView();
}

int ECStatisticsDataOverviewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->numberOfRowsInSection(section);
}

double ECStatisticsDataOverviewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    return viewModel()->loadCellHeight(indexPath.section, indexPath.row);
}

double ECStatisticsDataOverviewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECStatisticsDataOverViewModel::kSectionHeaderHeight;
}

double ECStatisticsDataOverviewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kSdocFooterHeight;
}

QWidget *ECStatisticsDataOverviewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

// A section that is neither the first nor the funnel counts as the goods ranking, so a new kind of
// section needs its own test before the last return. The goods header is one kept object whose
// marked kind survives redraws, while the other two are built at each request.
QWidget *ECStatisticsDataOverviewController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == 0)
        return loadIndicatorsHeader();
    if (section == viewModel()->funnelSection())
        return loadFunnelHeader(section);
    return goodsHeader();
}

QWidget *ECStatisticsDataOverviewController::loadIndicatorsHeader()
{
    auto *header = ECStatisticsDataOverviewIndicatorsHeader::xibView();
    header->setUpdateTime(viewModel()->isToday() ? QStringLiteral("更新时间:%1").arg(viewModel()->dataEndTime)
                                                 : QString());
    QPointer<ECStatisticsDataOverviewController> self(this);
    header->desActionBlock = [self](QPushButton *button) {
        if (self)
            self->desBtnAction(button, self->viewModel()->indexDescList);
    };
    return header;
}

QWidget *ECStatisticsDataOverviewController::loadFunnelHeader(int section)
{
    auto *header = new ECStatisticsSectionHeader(QRect(0, 0, UIView_Extension::screenWidth(),
                                                       int(ECStatisticsDataOverViewModel::kSectionHeaderHeight)));
    header->section = section;
    header->setTitle(QStringLiteral("交易转化漏斗"));
    // The funnel's explanations are reached through the header's explanation button.
    header->setShowDesBtn(true);
    QPointer<ECStatisticsDataOverviewController> self(this);
    // Reports carrying another tag than the explanation button's are ignored.
    header->callback = [self](QNButton *button, int tag, qint64) {
        if (self && tag == ECStatisticsSectionHeader::kDesButtonTag)
            self->desBtnAction(button, self->viewModel()->tradeConversionDescList);
    };
    return header;
}

QNTableViewCell *ECStatisticsDataOverviewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                    const QNIndexPath &indexPath)
{
    using Kind = ECStatisticsDataOverViewModel::RowKind;
    switch (viewModel()->rowKind(indexPath.section, indexPath.row)) {
    case Kind::Indicators: return indicatorsRow();
    case Kind::Chart: return chartRow();
    case Kind::Funnel: return loadTradeTransformationCell(tableView, indexPath);
    case Kind::GoodsHeading:
    case Kind::Goods:
    case Kind::GoodsClosing: return loadGoodsCell(tableView, indexPath);
    case Kind::None: break;
    }
    // Reached for Kind::None: the table gets a cell even for a row the view model does not know.
    return QNBaseTableViewCell::cellFromTableView<ECStatisticsDataOverGoodsBottomCell>(tableView);
}

// The type is set only at creation. That is enough because it depends on the period, and a new
// period drops the cell.
QNTableViewCell *ECStatisticsDataOverviewController::indicatorsRow()
{
    if (!m_indicatorsCell) {
        m_indicatorsCell = ECStatisticsDataOverIndicatorsCell::xibView(kSdocIndicatorsId);
        m_indicatorsCell->setType(viewModel()->isToday() ? 0 : 1);
        m_indicatorsCell->setDataList(viewModel()->indicatorss());
    }
    return m_indicatorsCell;
}

QNTableViewCell *ECStatisticsDataOverviewController::chartRow()
{
    if (!m_indicatorsChartCell) {
        m_indicatorsChartCell = ECStatisticsDataOverIndicatorsChartCell::xibView(kSdocChartId);
        m_indicatorsChartCell->setShowLineName(true);
        QPointer<ECStatisticsDataOverviewController> self(this);
        // The cell reports the tab it marks (also on its first build): that tab's trend is loaded.
        m_indicatorsChartCell->setBtnActionblock([self](qint64) {
            if (self)
                self->loadChartData();
        });
        // The callback has to be in place first, because the cell may report its marked tab from
        // inside this call. Otherwise that report would be lost, and queryMerchantRealTimeData
        // would not ask for the trend either, as the cell then already has a current button.
        m_indicatorsChartCell->setTabsModel(viewModel()->tabsModel);
    }
    // Done at each request and not just at creation: this is how a finished trend request gets its
    // lines into the kept cell.
    m_indicatorsChartCell->setShowLineName(viewModel()->isToday());
    m_indicatorsChartCell->setLinesModel(viewModel()->linesModel);
    return m_indicatorsChartCell;
}

// Builds a new cell from the current figures at each request instead of taking one from the pool,
// so no values of an earlier use can linger in it.
QNTableViewCell *ECStatisticsDataOverviewController::loadTradeTransformationCell(QNTableView *, const QNIndexPath &)
{
    auto *cell = ECStatisticsDataOverviewTradeTransformationCell::xibView();
    const ECStatisticsDataOverViewModel *vm = viewModel();
    cell->setPlacePaymentRatio(vm->placePaymentRatio);
    cell->setViewPaymentRatio(vm->viewPaymentRatio);
    cell->setViewPlaceRatio(vm->viewPlaceRatio);
    cell->setUserViewNum(vm->userViewNum);
    cell->setPlaceOrderPeopleNum(vm->placeOrderPeopleNum);
    cell->setPaymentOrderPeopleNum(vm->paymentOrderPeopleNum);
    return cell;
}

// Row 0 is the heading, rows 1 to count are goods and the row after them closes the list. With
// three goods, rows 1 to 3 show entries 0 to 2, row 3 is marked last and row 4 is the closing row;
// with none, row 1 already closes. The test against count also keeps the index given to at() in
// range.
QNTableViewCell *ECStatisticsDataOverviewController::loadGoodsCell(QNTableView *tableView, const QNIndexPath &indexPath)
{
    const ECStatisticsDataOverViewModel *vm = viewModel();
    const int count = int(vm->goodsList.size());
    if (indexPath.row == 0) {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsDataOverGoodsFirstCell>(tableView);
        cell->setGoodsTopTab(vm->goodsTopTab);
        return cell;
    }
    if (indexPath.row > count)
        return QNBaseTableViewCell::cellFromTableView<ECStatisticsDataOverGoodsBottomCell>(tableView);
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECStatisticsDataOverGoodsCell>(tableView);
    // The figure shown depends on the kind, so kind and rank come before the goods.
    cell->setGoodsTopTab(vm->goodsTopTab);
    cell->setIndex(indexPath.row);
    cell->setIsLast(indexPath.row == count);
    cell->setGoodsModel(vm->goodsList.at(indexPath.row - 1));
    return cell;
}

#include "moc_ECStatisticsDataOverviewController.cpp"
