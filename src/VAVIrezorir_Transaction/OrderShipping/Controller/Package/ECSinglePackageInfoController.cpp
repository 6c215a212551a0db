/*
 * Fills one package tab's table from its view model and keeps the bar below it in place. On load
 * the view model gets the package and the receiver rows first, because the bar's buttons and the
 * table's rows are both read from it; the bar, the trace footer and the table reload follow. Row 0
 * is the goods strip, so table row n shows entry n - 1 of keyValues, for cells and heights alike.
 * Bar taps arrive as button positions and are turned into operations, while late answers from the
 * dialog, the cancel request and the trace reach the tab through weak pointers.
 */
#include "ECSinglePackageInfoController.h"

#include "ECEditLogisticsController.h"
#include "ECCancleLogisticsViewModel.h"
#include "ECDetailLogisticsNOCell.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECOrderLogisticsflowController.h"
#include "ECPackageManagePageController.h"
#include "ECPackageTraceFooter.h"
#include "ECShipPageSetUp.h"
#include "ECShipPageStyle.h"
#include "ECSinglePackageInfoViewModel.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNBaseStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNNormalMinCell.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QResizeEvent>

#include <cmath>

namespace {
constexpr qint64 kPkgInfoOpEditLogistics = 5;
constexpr qint64 kPkgInfoOpCancelLogistics = 21;
// Rows with this style get the waybill cell. Both the cell answer and minRowHeight test for it,
// and they have to agree or a row would be measured with another cell than the one drawn.
constexpr qint64 kPkgInfoWaybillRowStyle = -13;
constexpr double kPkgInfoHeaderHeight = 10;
// Added to the trace's own height on iPhone X type screens only: a trace 300 high gets a footer of
// 368.
constexpr double kPkgInfoSafeAreaFooterExtra = 68;
const QString kPkgInfoMinCellId = QStringLiteral("QNNormalMinCell");
} // namespace

ECSinglePackageInfoController::ECSinglePackageInfoController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECSinglePackageInfoController::~ECSinglePackageInfoController() = default;

// Made on first use; the page type is set right there, so no caller gets the view model without
// it.
ECSinglePackageInfoViewModel *ECSinglePackageInfoController::singlePackageInfoViewModel()
{
    if (!m_singlePackageInfoViewModel) {
        m_singlePackageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
        m_singlePackageInfoViewModel->singlePackageInfoType = ECSinglePackageInfoViewModel::ExpressPage;
    }
    return m_singlePackageInfoViewModel.get();
}

ECCancleLogisticsViewModel *ECSinglePackageInfoController::cancleLogisticsViewModel()
{
    if (!m_cancleLogisticsViewModel)
        m_cancleLogisticsViewModel = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
    return m_cancleLogisticsViewModel.get();
}

void ECSinglePackageInfoController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    hideRefreshHeader();
    ECSinglePackageInfoViewModel *model = singlePackageInfoViewModel();
    model->setPackInfo(packInfo);
    model->mergeReceiveKeyValue(beatchModelsDetail.keyValues, packInfo.keyValues);
    addBottomView();
    // Both values are needed. With one of them empty no trace is made, and m_logisticsflow and
    // m_tableFooterView stay null.
    if (!packInfo.deliveryCompanyCode.isEmpty() && !packInfo.deliveryNo.isEmpty())
        addLogisticsFooterView();
    tableView()->reloadData();
}

void ECSinglePackageInfoController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // Before the tab loads, its table would be made and filled here only to be filled again by
    // viewDidLoad; the load lays the table and the bar out itself.
    if (isViewLoaded())
        layoutBottomBar();
}

void ECSinglePackageInfoController::addBottomView()
{
    // A bar only where the tab keeps one of the package's operations.
    if (singlePackageInfoViewModel()->operationList().isEmpty())
        return;
    // A second call keeps the bar widget and replaces just the buttons in it.
    if (!m_bottomBGView)
        m_bottomBGView = ECShipPageSetUp::newBottomBar(this, QStringLiteral("packageBar"));
    // Has to be set before layoutBottomBar, which takes the bar's position and the table's height
    // from it; its initial 0 would leave the bar with no height.
    m_bottomBarHeight =
        ECShipPageStyle::kBarHeight + (PZIphoneAdaptation::isIPhoneX() ? ECShipPageStyle::kBarSafeAreaExtra : 0);
    addGeneralButtons(0);
    m_bottomBGView->show();
    layoutBottomBar();
}

// Needs m_bottomBGView, which becomes the parent of the buttons. The offset is stored as a
// property on the button view, so that each later layout can read it back.
void ECSinglePackageInfoController::addGeneralButtons(double noticeHeight)
{
    // The old view goes at once, and deleting a null pointer on the first call does nothing.
    delete m_buttonsView.data();
    const QList<QNGeneralButtonsModel> models = singlePackageInfoViewModel()->loadOpBtnsModel();
    // Two models pass 0 as the second argument, three or more pass 1.
    m_buttonsView = new QNGeneralButtonsView(QRect(), models.size() >= 3 ? 1 : 0, models, m_bottomBGView);
    m_buttonsView->setProperty("noticeHeight", noticeHeight);
    QPointer<ECSinglePackageInfoController> self(this);
    // The bar counts its own index from the other end for some layouts: the tapped model says
    // which button it was.
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        if (self)
            self->bottomBtnAction(ECSinglePackageInfoViewModel::positionOfButton(model));
    });
    m_buttonsView->show();
}

// With a tab 600 high and a bar of 80, the bar starts at 520 and the table is 520 high. Without a
// bar the table takes the whole tab.
void ECSinglePackageInfoController::layoutBottomBar()
{
    if (!m_bottomBGView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    m_bottomBGView->setGeometry(0, height() - m_bottomBarHeight, width(), m_bottomBarHeight);
    if (m_buttonsView) {
        const int top = int(std::lround(m_buttonsView->property("noticeHeight").toDouble()));
        m_buttonsView->setGeometry(0, top, width(), ECShipPageStyle::kBarHeight);
    }
    // A tab lower than its bar gives the table height 0 instead of a negative one: 40 - 80 becomes
    // 0.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - m_bottomBarHeight));
    m_bottomBGView->raise();
}

void ECSinglePackageInfoController::bottomBtnAction(qsizetype position)
{
    // A position without an operation gives type 0, which matches neither constant below and ends
    // in the toast.
    const std::optional<ECOrderOpListModel> operation = singlePackageInfoViewModel()->operationOfButton(position);
    const qint64 type = operation ? operation->operationType : 0;
    // May be null once the tabbed page has gone; the edit page is then opened without an order
    // number.
    ECPackageManagePageController *page = packageManagePage;
    if (type == kPkgInfoOpEditLogistics) {
        // The package's edit page takes the order and the package only.
        ECEditLogisticsController::Args args;
        if (page && !page->orderNo.isEmpty())
            args.orderNo = page->orderNo;
        if (!packInfo.ID.isEmpty())
            args.packageID = packInfo.ID;
        ECEditBeatchLogisticsController::open(this, args);
        return;
    }
    if (type == kPkgInfoOpCancelLogistics) {
        QPointer<ECSinglePackageInfoController> self(this);
        QNAlertView::ask(
            [self](int index) {
                // Index 0 leaves the logistics as they are; other indexes go on to cancel. The tab
                // may have been rebuilt while the dialog was open, hence the weak pointer.
                if (self && index != 0)
                    self->cancleLogistics();
            },
            QString(), QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("暂不取消"),
            {QStringLiteral("取消物流")});
        return;
    }
    ECShipPageSetUp::toast(QStringLiteral("暂不支持此功能"));
}

void ECSinglePackageInfoController::cancleLogistics()
{
    // Both callbacks below end this loading state; a new way out of the request has to do so as
    // well.
    showLoading();
    ECCancleLogisticsViewModel *cancel = cancleLogisticsViewModel();
    // The request is filled again on each call. The order number comes from the tab's own ship
    // detail, so cancelling doesn't depend on packageManagePage still being there.
    cancel->orderNo = beatchModelsDetail.orderNo;
    cancel->deliveryId = packInfo.ID;
    cancel->referId = packInfo.referId;
    cancel->deliveryNo = packInfo.deliveryNo;
    QPointer<ECSinglePackageInfoController> self(this);
    cancel->cancelLogisticsOrderSuccessBlock(
        [self](const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // The tabs are rebuilt: this tab goes with them, so nothing of it is touched after.
            if (ECPackageManagePageController *page = self->packageManagePage)
                page->refreshData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A refusal without a reason still says that nothing was cancelled.
            ECShipPageSetUp::toast(message.trimmed().isEmpty() ? QStringLiteral("取消失败") : message);
            self->hideLoading();
        });
}

// Asks for the trace first and pins it in the table's footer afterwards; its final height is set
// by upTableViewFooterView when the answer comes.
void ECSinglePackageInfoController::addLogisticsFooterView()
{
    ECPackageManagePageController *page = packageManagePage;
    auto *trace = ECPackageTraceFooter::newTrace(page ? page->orderNo : QString(), beatchModelsDetail.receiverMobile,
                                                 packInfo);
    m_logisticsflow = trace;

    QPointer<ECSinglePackageInfoController> self(this);
    trace->loadRequestData([self](const QList<ECLogisticsModel> &) {
        if (self)
            self->upTableViewFooterView();
    });

    m_tableFooterView = ECPackageTraceFooter::pinInFooter(tableView(), trace, int(QNBaseStyle::kPhoneWidth),
                                                          QStringLiteral("packageTraceFooter"));
}

void ECSinglePackageInfoController::upTableViewFooterView()
{
    // Both pointers are weak, and m_tableFooterView is set only at the end of
    // addLogisticsFooterView, so there may be nothing to resize yet or any more.
    if (!m_logisticsflow || !m_tableFooterView)
        return;
    double height = m_logisticsflow->contentHeight;
    if (PZIphoneAdaptation::isIPhoneX())
        height += kPkgInfoSafeAreaFooterExtra;
    const int footerHeight = int(std::lround(height));
    // The footer keeps the phone width it was pinned with, not the tab's current width.
    m_tableFooterView->resize(int(QNBaseStyle::kPhoneWidth), footerHeight);
    m_logisticsflow->setGeometry(0, 0, m_tableFooterView->width(), footerHeight);
    // The whole trace scrolls with the tab.
    m_logisticsflow->tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView()->setTableFooterView(m_tableFooterView);
    // The table is told the height separately from the widget's size, so both must use the same
    // rounded footerHeight.
    tableView()->setTableFooterViewHeight(footerHeight);
    tableView()->reloadData();
}

void ECSinglePackageInfoController::copyWaybillNumber()
{
    // An empty number leaves the clipboard as it was and shows no toast.
    if (packInfo.deliveryNo.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(packInfo.deliveryNo);
    ECShipPageSetUp::toast(QStringLiteral("复制成功"));
}

int ECSinglePackageInfoController::numberOfSectionsInTableView(QNTableView *)
{
    return 1;
}

int ECSinglePackageInfoController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // Five entries give six rows; an empty list still gives one, the goods strip.
    return int(singlePackageInfoViewModel()->keyValues.size()) + 1;
}

QNTableViewCell *ECSinglePackageInfoController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    if (indexPath.row == 0) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setShowCount(true);
        cell->setDataList(packInfo.itemList);
        return cell;
    }
    const QList<QNCommonCellModelPtr> &rows = singlePackageInfoViewModel()->keyValues;
    // QList::value returns a null pointer for an index outside the list, which is why the row is
    // tested before its style is read.
    const QNCommonCellModelPtr row = rows.value(indexPath.row - 1);
    if (row && row->style == kPkgInfoWaybillRowStyle) {
        ECDetailLogisticsNOCell *cell = ECDetailLogisticsNOCell::cellFromTableView(table);
        cell->dataFill(row);
        QPointer<ECSinglePackageInfoController> self(this);
        // Set on each fill, since the cell may come from the table's reuse queue. The weak pointer
        // keeps a cell from calling a tab that has gone.
        cell->copyBlock = [self] {
            if (self)
                self->copyWaybillNumber();
        };
        return cell;
    }
    // The cast gives null when nothing is queued or the cell is of another class, and a new cell
    // is made in both cases. Font and colour are set only then, as a reused cell already has them.
    auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(kPkgInfoMinCellId));
    if (!cell) {
        cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, kPkgInfoMinCellId);
        cell->setFontSize(14);
        cell->setTextColor(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three")));
    }
    cell->setModel(ECDetailLogisticsNOCell::withColon(row), indexPath.row - 1, int(rows.size()));
    return cell;
}

// Measures a row by filling a cell with the same model, index and count as the drawn one and
// asking it for its height at the table's width. Before the viewport has a width, the tab's own
// width is used.
double ECSinglePackageInfoController::minRowHeight(const QNCommonCellModelPtr &row, int index, int count)
{
    if (!row)
        return ECShipPageStyle::kNoneHeight;
    const int width = tableView()->viewport()->width() > 0 ? tableView()->viewport()->width() : this->width();
    // The key is the row's address, so an entry holds only while that row object lives unchanged.
    // A height measured at width 375 is not used at 390; the row is measured again and its entry
    // overwritten.
    const auto cached = m_rowHeights.constFind(row.get());
    if (cached != m_rowHeights.constEnd() && cached->first == width)
        return cached->second;
    double height = 0;
    if (row->style == kPkgInfoWaybillRowStyle) {
        ECDetailLogisticsNOCell measure;
        measure.resize(width, measure.height());
        measure.dataFill(row);
        height = measure.heightForWidth(width);
    } else {
        // One plain cell is kept for measuring and needs the drawn cell's font size, or wrapped
        // text would get a different height. Its colour doesn't matter here.
        if (!m_measureCell) {
            m_measureCell = std::make_unique<QNNormalMinCell>(QNTableViewCell::CellStyle::Default, kPkgInfoMinCellId);
            m_measureCell->setFontSize(14);
        }
        m_measureCell->setModel(ECDetailLogisticsNOCell::withColon(row), index, count);
        // Only the width counts; 44 is a starting height and the result comes from heightForWidth.
        m_measureCell->resize(width, 44);
        height = m_measureCell->heightForWidth(width);
        // Emptied after use so that the kept cell doesn't hold on to a row between measurements.
        m_measureCell->setModel(nullptr, 0, 0);
    }
    m_rowHeights.insert(row.get(), {width, height});
    return height;
}

double ECSinglePackageInfoController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row == 0)
        return ECShipPageStyle::kGoodsStripHeight;
    const QList<QNCommonCellModelPtr> &rows = singlePackageInfoViewModel()->keyValues;
    const QNCommonCellModelPtr row = rows.value(indexPath.row - 1);
    return minRowHeight(row, indexPath.row - 1, int(rows.size()));
}

double ECSinglePackageInfoController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return kPkgInfoHeaderHeight;
}

double ECSinglePackageInfoController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECSinglePackageInfoController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECSinglePackageInfoController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECSinglePackageInfoController.cpp"
