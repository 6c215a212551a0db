/*
 * Loads an order's packages and shows the first one as key-value rows with its trace below them.
 * viewDidLoad starts the query; its success callback runs upDataAndUI, which picks the package,
 * merges the rows and, if the package can be traced, adds the footer. The trace then loads by
 * itself, and its callback gives the footer its real height. The table answers read the merged
 * rows from the view model, while the copy action and the footer read the chosen package kept in
 * the page.
 */
#include "ECSingleViewLogistcsController.h"

#include "ECDetailLogisticsNOCell.h"
#include "ECLogisticsStyle.h"
#include "ECOrderLogisticsflowController.h"
#include "ECPackageTraceFooter.h"
#include "ECQueryDeliveryDetailViewModel.h"
#include "ECSingleViewLogistcsViewModel.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNHandOffMap.h"
#include "QNNormalMinCell.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNString.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>

namespace Style = ECLogisticsStyle;

namespace {
// Rows with this style are drawn and measured as the waybill-number cell; all others use
// QNNormalMinCell. The cell and height answers must test the same value, or a row would get the
// height of the other kind.
constexpr qint64 kSingleTraceNumberStyle = -13;
// Twice the bottom inset of a device with a home indicator.
constexpr double kSingleTraceSafeAreaExtra = 68;
const QString kSingleTraceMinCellId = QStringLiteral("QNNormalMinCell");

void singleTraceToast(const QString &message)
{
    QNSVP::showSVPWithType(Style::kToastType, message, Style::kToastSeconds, true, nullptr);
}

// Applied to both the cells on screen and the measuring cell, because a measured height is only
// right when the fonts are the same.
void singleTraceStyleMinCell(QNNormalMinCell *cell)
{
    cell->setFontSize(Style::kRowFontSize);
    cell->setTextColor(Style::theme(Style::kRowText));
}
} // namespace

ECSingleViewLogistcsController *ECSingleViewLogistcsController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECSingleViewLogistcsController>(from, args, animated);
}

ECSingleViewLogistcsController::Args ECSingleViewLogistcsController::fromVariantMap(const QVariantMap &params,
                                                                                    QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSingleViewLogistcsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

ECSingleViewLogistcsController::ECSingleViewLogistcsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECSingleViewLogistcsController::~ECSingleViewLogistcsController() = default;

ECSingleViewLogistcsViewModel *ECSingleViewLogistcsController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSingleViewLogistcsViewModel>(this);
    return m_viewModel.get();
}

// Made on first use and then kept: the answer stays in this model's deliveryDetailModel, where
// upDataAndUI and addLogisticsFooterView read it after the query has finished.
ECQueryDeliveryDetailViewModel *ECSingleViewLogistcsController::deliveryDetailViewModel()
{
    if (!m_deliveryDetailViewModel)
        m_deliveryDetailViewModel = QNBaseViewModel::viewModelWithVC<ECQueryDeliveryDetailViewModel>(this);
    return m_deliveryDetailViewModel.get();
}

// The load starts from here, so orderNo must be set before the view loads.
void ECSingleViewLogistcsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("查看物流"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    loadDeliveryDetail();
}

void ECSingleViewLogistcsController::loadDeliveryDetail()
{
    ECQueryDeliveryDetailViewModel *query = deliveryDetailViewModel();
    query->orderNo = orderNo;
    showLoading();
    // The answer may arrive after the page is closed. The weak pointer turns null then, and both
    // callbacks return before touching the page.
    QPointer<ECSingleViewLogistcsController> self(this);
    query->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // This reload happens before the new rows are merged; upDataAndUI reloads again once
            // it has them. When the answer holds no package, this is the only reload.
            self->showEmptyStateWhenEmpty();
            self->upDataAndUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            singleTraceToast(message);
            self->hideLoading();
            self->showEmptyStateWhenEmpty();
        });
}

void ECSingleViewLogistcsController::showEmptyStateWhenEmpty()
{
    // The empty state belongs to an answered query, not to the wait before it.
    QNTableView *table = tableView();
    // Source and delegate are attached once, on the first answer; later calls only reload.
    if (!table->emptyDataSetSource()) {
        table->setEmptyDataSetSource(this);
        table->setEmptyDataSetDelegate(this);
    }
    table->reloadData();
}

void ECSingleViewLogistcsController::upDataAndUI()
{
    ECOrderBeatchSendModel &detail = deliveryDetailViewModel()->deliveryDetailModel;
    // With an empty list no package is chosen, and the return below also skips the merge, so the
    // receiver rows are not shown on their own.
    if (!detail.logisticsOrderList.isEmpty())
        m_currentLogisticsOrderModel = detail.logisticsOrderList.first();
    if (!m_currentLogisticsOrderModel)
        return;
    viewModel()->mergeReceiveKeyValue(detail.keyValues, m_currentLogisticsOrderModel->keyValues);
    // Heights are kept by row address. A new row object may be allocated where an old one was, so
    // the old heights must go before the reload asks for new ones.
    m_rowHeights.clear();
    tableView()->reloadData();
    // A trace needs both values: a package with a waybill number but an empty company code shows
    // its rows and gets no footer.
    if (!QNString::isEmpty(m_currentLogisticsOrderModel->deliveryCompanyCode)
        && !QNString::isEmpty(m_currentLogisticsOrderModel->deliveryNo))
        addLogisticsFooterView();
}

void ECSingleViewLogistcsController::addLogisticsFooterView()
{
    const ECOrderBeatchLogisticsOrderModel &package = *m_currentLogisticsOrderModel;
    // The phone comes from the order's detail, not from the package. The trace has no parent until
    // pinInFooter below takes it over.
    auto *trace =
        ECPackageTraceFooter::newTrace(orderNo, deliveryDetailViewModel()->deliveryDetailModel.receiverMobile, package);
    m_logisticsflow = trace;
    QPointer<ECSingleViewLogistcsController> self(this);
    trace->loadRequestData([self](const QList<ECLogisticsModel> &) {
        if (self)
            self->upTableViewFooterView();
    });

    // The screen's width is only a starting value; upTableViewFooterView replaces it with the
    // page's own width once that is known.
    m_tableFooterView = ECPackageTraceFooter::pinInFooter(tableView(), trace, int(QNScreen::mainScreenWidth()));
}

void ECSingleViewLogistcsController::upTableViewFooterView()
{
    // Both are weak pointers, null before the footer is made and again after the widgets are
    // destroyed, so there may be nothing to size.
    if (!m_tableFooterView || !m_logisticsflow)
        return;
    double height = m_logisticsflow->contentHeight;
    if (PZIphoneAdaptation::isIPhoneX())
        height += kSingleTraceSafeAreaExtra;
    // Rounded up so that a fraction of a point does not cut the last line: a content height of
    // 320.4 gives 321, or 389 with the 68 added for the home indicator.
    m_tableFooterView->resize(width() > 0 ? width() : int(QNScreen::mainScreenWidth()), int(std::ceil(height)));
    // The trace is shown whole: it does not scroll inside the footer.
    QNTableView *inner = m_logisticsflow->tableView();
    inner->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The footer is handed to the table again after its size has changed, and the reload follows.
    tableView()->setTableFooterView(m_tableFooterView);
    tableView()->reloadData();
}

void ECSingleViewLogistcsController::copyDeliveryNo()
{
    const QString number = m_currentLogisticsOrderModel ? m_currentLogisticsOrderModel->deliveryNo : QString();
    // Without a number the clipboard keeps what it had and no toast appears.
    if (QNString::isEmpty(number))
        return;
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(number);
    singleTraceToast(QStringLiteral("复制成功"));
}

int ECSingleViewLogistcsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(viewModel()->keyValues.size());
}

QNTableViewCell *ECSingleViewLogistcsController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    const QList<QNCommonCellModelPtr> &rows = viewModel()->keyValues;
    // value() gives a null row for an index outside the list, which the test below allows for.
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    if (row && row->style == kSingleTraceNumberStyle) {
        ECDetailLogisticsNOCell *cell = ECDetailLogisticsNOCell::cellFromTableView(table);
        cell->dataFill(row);
        QPointer<ECSingleViewLogistcsController> self(this);
        // Set on every fill, since the cell may be a reused one. The number is looked up in the
        // page's package at the time of the tap, not taken from the cell's text.
        cell->copyBlock = [self] {
            if (self)
                self->copyDeliveryNo();
        };
        return cell;
    }
    auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(kSingleTraceMinCellId));
    if (!cell) {
        cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, kSingleTraceMinCellId);
        // Needed only for a new cell; a reused one already has its font and colour.
        singleTraceStyleMinCell(cell);
    }
    cell->setModel(row, indexPath.row, int(rows.size()));
    return cell;
}

double ECSingleViewLogistcsController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    const QList<QNCommonCellModelPtr> &rows = viewModel()->keyValues;
    const QNCommonCellModelPtr row = rows.value(indexPath.row);
    if (!row)
        return 0;
    // The table can ask for the same row many times, and measuring means filling a cell, so a
    // known height is returned at once.
    if (const auto found = m_rowHeights.constFind(row.get()); found != m_rowHeights.constEnd())
        return *found;
    // Before the first layout the viewport may have no width, and the screen's width stands in.
    const int width = table->viewport()->width() > 0 ? table->viewport()->width() : int(QNScreen::mainScreenWidth());
    double height = 0;
    if (row->style == kSingleTraceNumberStyle) {
        // A temporary cell is enough here. It must be filled before it is measured, because
        // dataFill also sets the space under the text that heightForWidth adds.
        ECDetailLogisticsNOCell measure;
        measure.resize(width, measure.height());
        measure.dataFill(row);
        height = measure.heightForWidth(width);
    } else {
        // One hidden cell serves all plain rows, made with the same style and font as the visible
        // ones.
        if (!m_measureCell) {
            m_measureCell = std::make_unique<QNNormalMinCell>(QNTableViewCell::CellStyle::Default, kSingleTraceMinCellId);
            singleTraceStyleMinCell(m_measureCell.get());
        }
        m_measureCell->resize(width, m_measureCell->height());
        m_measureCell->setModel(row, indexPath.row, int(rows.size()));
        height = m_measureCell->heightForWidth(width);
        // The shared cell is emptied so that it does not stay filled with the row just measured.
        m_measureCell->setModel(nullptr, 0, 0);
    }
    m_rowHeights.insert(row.get(), height);
    return height;
}

double ECSingleViewLogistcsController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return Style::kSectionSpacer;
}

double ECSingleViewLogistcsController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return Style::kNoneSpacer;
}

QWidget *ECSingleViewLogistcsController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECSingleViewLogistcsController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECSingleViewLogistcsController.cpp"
