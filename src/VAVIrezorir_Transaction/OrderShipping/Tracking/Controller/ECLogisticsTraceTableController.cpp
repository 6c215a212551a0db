/*
 * Runs a shipment's trace from request to table. loadRequestData() sets up the view, keeps the
 * host's callback, copies the waybill number to the view model and picks the express or city
 * request. Success ends in reloadDataBlock(), which reloads, measures and calls back; failure only
 * ends the loading state. The table answers read the view model's keyValues for the first section
 * and its steps for the second, so the page holds no rows of its own.
 */
#include "ECLogisticsTraceTableController.h"

#include "ECLoadLogisticsViewModel.h"
#include "ECLogisticsStyle.h"
#include "QNBaseStyle.h"
#include "QNCallManagerVC.h"
#include "QNCommonCellModel.h"
#include "QNHandOffMap.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QN_Title_Detail_btn.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace Style = ECLogisticsStyle;

namespace {
constexpr int kTraceRowsSection = 0;
constexpr int kTraceStepsSection = 1;
// Serves both as the key that marks the waybill row and as that cell's title, so a row with any
// other key gets the plain cell and no copy button.
const QString kTraceNumberKey = QStringLiteral("物流单号");
const QString kTraceTelType = QStringLiteral("tel");
} // namespace

ECLogisticsTraceTableController::ECLogisticsTraceTableController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECLogisticsTraceTableController::~ECLogisticsTraceTableController() = default;

ECLogisticsTraceTableController::TraceArgs
ECLogisticsTraceTableController::traceArgsFromVariantMap(const QVariantMap &params, QStringList *taken)
{
    TraceArgs args;
    QNHandOffMap map(params);
    map.take("deliveryNo", args.deliveryNo);
    map.take("deliveryCompanyCode", args.deliveryCompanyCode);
    map.take("deliveryCompanyName", args.deliveryCompanyName);
    map.take("showDelivery", args.showDelivery);
    map.take("isCityDelivery", args.isCityDelivery);
    map.take("beginStar", args.beginStar);
    if (taken)
        *taken = map.taken();
    return args;
}

// Only copies into the page. showDelivery and beginStar are read at view set-up, so they must be
// set before it; the waybill number and company fields are read again by each load and may change
// between loads.
void ECLogisticsTraceTableController::setTraceArgs(const TraceArgs &args)
{
    deliveryNo = args.deliveryNo;
    deliveryCompanyCode = args.deliveryCompanyCode;
    deliveryCompanyName = args.deliveryCompanyName;
    showDelivery = args.showDelivery;
    isCityDelivery = args.isCityDelivery;
    beginStar = args.beginStar;
}

ECLogisticsflowCell *ECLogisticsTraceTableController::cell()
{
    if (!m_cell)
        m_cell.reset(ECLogisticsflowCell::xibView());
    return m_cell.get();
}

ECLoadLogisticsViewModel *ECLogisticsTraceTableController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECLoadLogisticsViewModel>(this);
    return m_viewModel.get();
}

void ECLogisticsTraceTableController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("查看物流"));
    // Must come before the load below, so that the request already finds showDelivery on the view
    // model. A subclass that overrides this hook has its fields in place at the same point.
    handFieldsToViewModel();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    if (beginStar) {
        loadRequestData(nullptr);
    } else {
        // Nothing loads by itself: the empty state shows until a host's load brings rows.
        allowEmptyState();
        tableView()->reloadData();
    }
}

void ECLogisticsTraceTableController::handFieldsToViewModel() { viewModel()->showDelivery = showDelivery; }

void ECLogisticsTraceTableController::loadRequestData(LoadDataCallback callback)
{
    // The view's set-up hands the page's fields to the view model (and may start a load of its
    // own, which this one supersedes): so every request carries the page's current fields, also
    // when a host starts the load right after making the page.
    loadViewIfNeeded();
    // Stored only after the view's set-up: with beginStar set, that set-up calls this method
    // itself with a null callback, which would wipe the host's callback if it were already kept.
    m_loadDataCallback = std::move(callback);
    viewModel()->deliveryNo = deliveryNo;
    if (isCityDelivery)
        loadCityLogisticsDetails();
    else
        loadLogisticsDetails();
}

// Sends the company fields itself but not the waybill number, which loadRequestData() puts on the
// view model. A direct call therefore asks for the number already there, and a success reaches the
// callback kept from the last loadRequestData().
void ECLogisticsTraceTableController::loadLogisticsDetails()
{
    loadViewIfNeeded();
    ECLoadLogisticsViewModel *model = viewModel();
    model->deliveryCompanyCode = deliveryCompanyCode;
    model->deliveryCompanyName = deliveryCompanyName;
    showLoading();
    QPointer<ECLogisticsTraceTableController> self(this);
    model->logisticsDetailSuccessBlock(
        [self](const QList<ECLogisticsModel> &) {
            if (self)
                self->loadFinished();
        },
        [self](const QString &) {
            if (self)
                self->loadFailed();
        });
}

void ECLogisticsTraceTableController::loadCityLogisticsDetails()
{
    loadViewIfNeeded();
    showLoading();
    QPointer<ECLogisticsTraceTableController> self(this);
    viewModel()->cityLogisticsDetailSuccessBlock(
        [self](const QList<ECLogisticsModel> &) {
            if (self)
                self->loadFinished();
        },
        [self](const QString &) {
            if (self)
                self->loadFailed();
        });
}

void ECLogisticsTraceTableController::loadFinished()
{
    hideLoading();
    // Comes before the reload, so an answer with no rows already finds the empty state's source in
    // place.
    allowEmptyState();
    reloadDataBlock();
}

// Leaves contentHeight and the kept callback as they were, so a host's footer keeps its size and a
// retry through loadLogisticsDetails() can still call back.
void ECLogisticsTraceTableController::loadFailed()
{
    hideLoading();
    // The rows stay; a page that never had any shows the empty state.
    allowEmptyState();
    if (tableView()->totalRows() == 0)
        tableView()->reloadEmptyDataSet();
}

// The source is held back until a load has ended, or until set-up finds no load to start, so a
// first load does not show the empty state while it is still running. Later calls find the source
// set and do nothing.
void ECLogisticsTraceTableController::allowEmptyState()
{
    QNTableView *table = tableView();
    if (!table->emptyDataSetSource()) {
        table->setEmptyDataSetSource(this);
        table->setEmptyDataSetDelegate(this);
    }
}

void ECLogisticsTraceTableController::reloadDataBlock()
{
    tableView()->reloadData();
    // Measured after the reload and before the callback, because the host sizes its footer from
    // this value inside the callback.
    contentHeight = tableView()->contentHeight();
    if (m_loadDataCallback) {
        // A copy: the host may start another load (and replace the callback) from inside it.
        const LoadDataCallback callback = m_loadDataCallback;
        callback(viewModel()->steps());
    }
}

void ECLogisticsTraceTableController::callPhone(const QString &phone)
{
    QNCallManagerVC::call(phone, this, nullptr);
}

void ECLogisticsTraceTableController::logisticsflowCellClickString(ECLogisticsflowCell *, const QString &data,
                                                                   const QNIndexPath &)
{
    callPhone(data);
}

void ECLogisticsTraceTableController::commonCell(QNCommonCell *, const QString &text, int textType)
{
    if (textType == 1)
        callPhone(text);
}

void ECLogisticsTraceTableController::copyWaybillNumber(const QString &text)
{
    // A blank number leaves the clipboard's earlier content alone and shows no "copied" message.
    if (QNString::isEmpty(text))
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
    QNSVP::showSVPWithType(Style::kToastType, QStringLiteral("已复制"), Style::kToastSeconds, true, nullptr);
}

int ECLogisticsTraceTableController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == kTraceRowsSection)
        return int(viewModel()->keyValues.size());
    return int(viewModel()->dataList().size());
}

QNTableViewCell *ECLogisticsTraceTableController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    if (indexPath.section == kTraceRowsSection) {
        // value() gives a null row for an index outside the list. Such a row fails the waybill
        // test, gets the plain cell, and has height 0 in the height answer.
        const QNCommonCellModelPtr row = viewModel()->keyValues.value(indexPath.row);
        if (row && row->key() == kTraceNumberKey) {
            QN_Title_Detail_btn *cell = QN_Title_Detail_btn::cellFromTableView(table);
            cell->setCellTitle(kTraceNumberKey);
            cell->setCellDetail(row->value);
            cell->setCellDetailColor(Style::theme(Style::kRowText));
            QPointer<ECLogisticsTraceTableController> self(this);
            cell->setBtnActionBlock([self](const QString &text) {
                if (self)
                    self->copyWaybillNumber(text);
            });
            return cell;
        }
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        cell->setDelegate(this);
        cell->setModel(row, indexPath.row, int(viewModel()->keyValues.size()));
        return cell;
    }
    ECLogisticsflowCell *cell = ECLogisticsflowCell::cellFromTableView(table);
    // The delegate and the index path set here are what tableViewKeepsCellForRowAtIndexPath()
    // compares later; without either, the cell would be refilled at each reload.
    cell->setDelegate(this);
    cell->setBaseModel(viewModel()->dataList().value(indexPath.row));
    cell->setIndexPath(indexPath);
    return cell;
}

// True keeps the cell as it stands, false has it filled again. Delivery rows are always refilled.
// A step's cell must still sit at the same path, report to this page and show the same text and
// time; a new step inserted at the top shifts the others down, so their texts no longer match and
// they are refilled.
bool ECLogisticsTraceTableController::tableViewKeepsCellForRowAtIndexPath(QNTableView *, QNTableViewCell *cell,
                                                                          const QNIndexPath &indexPath)
{
    if (indexPath.section != kTraceStepsSection)
        return false;
    auto *stepCell = qobject_cast<ECLogisticsflowCell *>(cell);
    const std::shared_ptr<ECLogisticsModel> step = viewModel()->stepAt(indexPath.row);
    if (!stepCell || !step || stepCell->indexPath() != indexPath || stepCell->delegate() != this)
        return false;
    // The cast relies on step cells being given nothing but ECLogisticsModel records, as the cell
    // answer above does.
    const auto *shown = static_cast<const ECLogisticsModel *>(stepCell->baseModel().get());
    // The same record is filled again, as a reload without a new answer asks. The shown time
    // is written from the step's times (a date conversion): equal times show alike.
    if (!shown || shown == step.get() || shown->content != step->content)
        return false;
    // The raw times are compared first, so the date conversion runs only when one differs. Two
    // records whose raw times differ but whose shown times match still keep the cell.
    if ((shown->actionTime != step->actionTime || shown->time != step->time) && shown->shownTime() != step->shownTime())
        return false;
    stepCell->keepBaseModel(step);
    return true;
}

double ECLogisticsTraceTableController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == kTraceRowsSection) {
        const QNCommonCellModelPtr row = viewModel()->keyValues.value(indexPath.row);
        if (!row)
            return 0;
        return row->key() == kTraceNumberKey ? Style::kWaybillRowHeight : row->cellHeight();
    }
    // Measured once per step from its texts, as the prototype lays them out; the height stays
    // on the step.
    const std::shared_ptr<ECLogisticsModel> step = viewModel()->stepAt(indexPath.row);
    if (!step)
        return autoAdjustedCell(cell(), nullptr);
    // Zero means not measured yet. The first request measures and stores the height on the step,
    // and later ones return it without laying the text out again; a new step record starts its own
    // measurement.
    if (step->cellHeight > 0)
        return step->cellHeight;
    // Before layout the viewport can have no width, and the phone width stands in: a viewport of 0
    // measures at kPhoneWidth, one of 400 at 400.
    const int tableWidth = tableView()->viewport()->width();
    step->cellHeight = cell()->heightForStep(*step, tableWidth > 0 ? tableWidth : QNBaseStyle::kPhoneWidth);
    return step->cellHeight;
}

// Without delivery rows the first section's header shrinks to the "none" spacer, so no gap stays
// above the steps. The header view answer tests the same condition, and the two must change
// together.
double ECLogisticsTraceTableController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    if (section == kTraceRowsSection && viewModel()->keyValues.isEmpty())
        return Style::kNoneSpacer;
    return Style::kSectionSpacer;
}

double ECLogisticsTraceTableController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return Style::kNoneSpacer;
}

QWidget *ECLogisticsTraceTableController::tableViewViewForHeaderInSection(QNTableView *, int section)
{
    if (section == kTraceRowsSection && viewModel()->keyValues.isEmpty())
        return UIView_Extension::tableViewNoneSpaceView();
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECLogisticsTraceTableController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

// A tap anywhere on a delivery row of type "tel" dials its value. Step rows are only deselected
// here, since their numbers arrive through logisticsflowCellClickString().
void ECLogisticsTraceTableController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                       const QNIndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    if (indexPath.section != kTraceRowsSection)
        return;
    const QNCommonCellModelPtr row = viewModel()->keyValues.value(indexPath.row);
    if (row && row->type() == kTraceTelType)
        callPhone(row->value);
}

#include "moc_ECLogisticsTraceTableController.cpp"
