/*
 * Builds one package's tab: a table of package rows, a bar of operation buttons below it and a
 * delivery trace in the table's footer. viewDidLoad fills the view model from packInfo and
 * receiveKeyValue, so both have to be set before it runs. A button tap is turned back into an
 * operation and passes through bottomBtnAction to confirm, cancel or tip; confirm and cancel share
 * m_operating, which keeps them from overlapping. When the trace answers, the rider's rows are
 * merged into the view model and the footer takes the trace's height. Callbacks that touch the tab
 * hold a QPointer to it and do nothing once it is gone.
 */
#include "ECCitySinglePackageInfoController.h"

#include "ECCityPackageManagePageController.h"
#include "ECCityPackageStyle.h"
#include "ECCitySinglePackageTipsViewController.h"
#include "ECDetailLogisticsNOCell.h"
#include "ECGoodsBeatchedGoodsHCell.h"
#include "ECLoadLogisticsViewModel.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderLogisticsflowController.h"
#include "ECShipPageSetUp.h"
#include "ECSinglePackageInfoViewModel.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNNormalMinCell.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPalette>
#include <QResizeEvent>
#include <QTimer>

#include <cmath>

namespace {
constexpr qint64 kCityConfirmDelivery = 11;
constexpr qint64 kCityRiderCancel = 27;
constexpr qint64 kCityAddTips = 28;
// Marks the row that shows the delivery number. The cell method and the height method both test
// this value and have to agree, because such a row gets another cell class and a fixed height.
constexpr qint64 kCityWaybillRowStyle = -13;
// The rider's cancel reaches the delivery service first: the package pages reload after it.
constexpr int kCityCancelSettleMs = 1500;

void cityPackageToast(const QString &message)
{
    QNSVP::showSVPWithType(ECCityPackageStyle::kToastType, message, ECCityPackageStyle::kToastSeconds, true, {});
}
} // namespace

ECCitySinglePackageInfoController::ECCitySinglePackageInfoController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECCitySinglePackageInfoController::~ECCitySinglePackageInfoController()
{
    // The sheet is created without a parent and loses its parent again when it is dismissed, so
    // Qt's parent-child deletion would not reach it here. If the navigation view has already
    // destroyed it, data() is null and the delete does nothing.
    delete m_tipViewController.data();
}

// Created on first use and then kept, so the buttons, the table rows and the tip sheet all work on
// one instance. The page type is set at creation, before a caller can use the model.
ECSinglePackageInfoViewModel *ECCitySinglePackageInfoController::singlePackageInfoViewModel()
{
    if (!m_singlePackageInfoViewModel) {
        m_singlePackageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
        m_singlePackageInfoViewModel->singlePackageInfoType = ECSinglePackageInfoViewModel::CityDeliveryPage;
    }
    return m_singlePackageInfoViewModel.get();
}

ECOrderDetailViewModel *ECCitySinglePackageInfoController::viewModelDetail()
{
    if (!m_viewModelDetail)
        m_viewModelDetail = QNBaseViewModel::viewModelWithVC<ECOrderDetailViewModel>(this);
    return m_viewModelDetail.get();
}

// The order matters: the view model needs packInfo before addBottomView asks it for the button
// models. The trace is requested by delivery number, so a package without one gets no footer.
void ECCitySinglePackageInfoController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    ECSinglePackageInfoViewModel *model = singlePackageInfoViewModel();
    model->setPackInfo(packInfo);
    model->mergeReceiveKeyValue(receiveKeyValue, packInfo.keyValues);
    m_rowHeights.clear();
    addBottomView();
    if (!packInfo.deliveryNo.isEmpty())
        addLogisticsFooterView();
}

void ECCitySinglePackageInfoController::resizeEvent(QResizeEvent *event)
{
    // Table and bar are placed by hand rather than by a layout, so a new size has to be passed on
    // to them here.
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

// --- bottom bar

int ECCitySinglePackageInfoController::barHeight() const
{
    // The safe-area extra makes the bar taller but not the buttons: layoutBottomBar gives them
    // kBarHeight right below the notice, and the extra stays empty beneath them.
    return ECCityPackageStyle::kBarHeight + m_noticeHeight + (PZIphoneAdaptation::isIPhoneX() ? ECCityPackageStyle::kSafeAreaExtra : 0);
}

void ECCitySinglePackageInfoController::addBottomView()
{
    // Without operations m_bottomBGView stays null, and layoutBottomBar then gives the table the
    // whole page. An existing bar also ends the call, so calling this again adds no second one.
    if (packInfo.operationList().isEmpty() || m_bottomBGView)
        return;
    // Kept in a member because barHeight and layoutBottomBar read it again on later layouts. At 0
    // there is no notice strip and the buttons start at the top of the bar.
    m_noticeHeight = packInfo.logisticsMessage.isEmpty() ? 0 : ECCityPackageStyle::kNoticeHeight;
    m_bottomBGView = ECShipPageSetUp::newBottomBar(this, QStringLiteral("cityPackageBar"));
    if (m_noticeHeight > 0) {
        m_noticeView = ECOrderDetailNoticeView::xibView();
        m_noticeView->setParent(m_bottomBGView);
        m_noticeView->setType(1);
        m_noticeView->setNoticeStr(packInfo.logisticsMessage);
        m_noticeView->show();
    }
    addGeneralButtons(m_noticeHeight);
    m_bottomBGView->show();
    layoutBottomBar();
}

void ECCitySinglePackageInfoController::addGeneralButtons(double top)
{
    Q_UNUSED(top);
    const QList<QNGeneralButtonsModel> models = singlePackageInfoViewModel()->loadOpBtnsModel();
    // More than two models select mode 1: two buttons pass 0, three pass 1. The rectangle is
    // provisional, as layoutBottomBar later moves the view below the notice.
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), ECCityPackageStyle::kBarHeight), models.size() > 2 ? 1 : 0,
                                             models, m_bottomBGView);
    QPointer<ECCitySinglePackageInfoController> self(this);
    // The tapped model carries its own position: the bar's index is not used.
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &button) {
        if (!self)
            return;
        // The view model that made the button models also maps a button's position back to its
        // operation. If it finds none, the tap does nothing.
        const auto operation = self->singlePackageInfoViewModel()->operationOfButton(
            ECSinglePackageInfoViewModel::positionOfButton(button));
        if (operation)
            self->bottomBtnAction(*operation);
    });
    m_buttonsView->show();
}

void ECCitySinglePackageInfoController::layoutBottomBar()
{
    if (!m_bottomBGView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    const int bar = barHeight();
    m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
    if (m_noticeView)
        m_noticeView->setGeometry(0, 0, width(), m_noticeHeight);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, m_noticeHeight, width(), ECCityPackageStyle::kBarHeight);
    // The table ends where the bar begins, so its last rows are not covered. qMax holds the height
    // at 0 while the page is shorter than the bar: a page 40 high with a bar of 50 would otherwise
    // give -10.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
    m_bottomBGView->raise();
}

// --- operations

void ECCitySinglePackageInfoController::ask(const QString &title, const QString &message, std::function<void()> confirmed)
{
    // Index 0 is taken as the cancel button, and another index runs confirmed. The answer may come
    // after the tab has gone, so callers put a guarded tab pointer inside confirmed.
    QNAlertView::ask(
        [confirmed](int index) {
            if (index != 0 && confirmed)
                confirmed();
        },
        title, message, QStringLiteral("取消"), {QStringLiteral("确认")});
}

// Confirm and cancel put a question first, while the tip goes straight to its sheet, which has its
// own confirm button. A new operation type needs a case here, or it ends in the toast.
void ECCitySinglePackageInfoController::bottomBtnAction(const ECOrderOpListModel &operation)
{
    QPointer<ECCitySinglePackageInfoController> self(this);
    switch (operation.operationType) {
    case kCityConfirmDelivery:
        ask(QStringLiteral("确认送达？"), QString(), [self] {
            if (self)
                self->cityGoodsConfirmReceived();
        });
        return;
    case kCityRiderCancel:
        // The operation is captured by value: the parameter is a reference to the caller's object,
        // which need not exist any more when the question is answered.
        ask(QStringLiteral("确认取消物流配送？"),
            QStringLiteral("待配送的物流单取消不收取任何费用， 配送中的物流单取消时物流商可能会少量收取违约金"),
            [self, operation] {
                if (self)
                    self->cityGoodsCancel(operation);
            });
        return;
    case kCityAddTips:
        cityGoodsAddTips(operation);
        return;
    default:
        cityPackageToast(QStringLiteral("暂不支持此功能"));
        return;
    }
}

void ECCitySinglePackageInfoController::cityGoodsConfirmReceived()
{
    // m_operating is shared with cityGoodsCancel, so a confirm is dropped while a cancel is
    // running and the other way round. Both outcomes have to clear it, or the tab would take no
    // further confirm or cancel.
    if (m_operating)
        return;
    qCInfo(qnLog) << "同城限时达-确认送达";
    m_operating = true;
    showLoading();
    ECOrderDetailViewModel *detail = viewModelDetail();
    detail->orderNo = packageManagePage ? packageManagePage->orderNo : QString();
    QPointer<ECCitySinglePackageInfoController> self(this);
    detail->merchantConfirmReceived(
        packInfo.ID,
        [self](const QString &message) {
            if (self)
                self->operationSucceeded(message);
        },
        [self](const QString &) {
            if (self)
                self->operationFailed();
        });
}

void ECCitySinglePackageInfoController::operationSucceeded(const QString &message)
{
    // The lock and the loading view are released before refreshData, because that call can make
    // the package pages leave. The toast needs nothing from the tab, so it can come last.
    m_operating = false;
    hideLoading();
    if (packageManagePage)
        packageManagePage->refreshData();
    cityPackageToast(message);
}

// A failure shows no message of its own and leaves the pages as they are. It only unlocks the tab,
// so the operation can be tried again.
void ECCitySinglePackageInfoController::operationFailed()
{
    m_operating = false;
    hideLoading();
}

void ECCitySinglePackageInfoController::cityGoodsCancel(const ECOrderOpListModel &operation)
{
    if (m_operating)
        return;
    qCInfo(qnLog) << "同城限时达-取消";
    m_operating = true;
    showLoading();
    ECSinglePackageInfoViewModel *model = singlePackageInfoViewModel();
    // The tip sheet writes its own operateType into this same view model, so the type has to be
    // set again before each cancel request.
    model->operateType = operation.operationType;
    model->orderNo = packageManagePage ? packageManagePage->orderNo : QString();
    QPointer<ECCitySinglePackageInfoController> self(this);
    model->merchantCancelSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            // The tab stays locked and loading during these 1500 ms, since m_operating is cleared
            // only in operationSucceeded. With the tab as the timer's context, Qt drops the
            // pending call if the tab is destroyed first.
            QTimer::singleShot(kCityCancelSettleMs, self, [self, message] {
                if (self)
                    self->operationSucceeded(message);
            });
        },
        [self](const QString &) {
            if (self)
                self->operationFailed();
        });
}

void ECCitySinglePackageInfoController::cityGoodsAddTips(const ECOrderOpListModel &operation)
{
    qCInfo(qnLog) << "同城限时达-加小费";
    // A sheet that is already showing is left alone, so another tap neither reloads its rows nor
    // replaces its operation.
    if (m_tipViewController && m_tipViewController->isOnScreen())
        return;
    QNNavigationViewController *nav =
        packageManagePage ? QNNavigationViewController::navigationControllerOf(packageManagePage) : nullptr;
    if (!nav)
        return;
    // One sheet serves later openings too. It has no parent until showOver gives it the navigation
    // view, which is why the destructor deletes it.
    if (!m_tipViewController)
        m_tipViewController = new ECCitySinglePackageTipsViewController;
    ECCitySinglePackageTipsViewController *sheet = m_tipViewController;
    // The sheet works on this tab's view model instead of a copy. It has to be set before
    // loadCityDeliveryDetail, which reads the delivery number and the expected time from it.
    sheet->singlePackageInfoViewModel = singlePackageInfoViewModel();
    sheet->opListModel = operation;
    sheet->pageManage = packageManagePage.data();
    sheet->loadCityDeliveryDetail();
    sheet->showOver(nav);
}

// --- trace footer

void ECCitySinglePackageInfoController::addLogisticsFooterView()
{
    if (m_logisticsflow)
        return;
    auto *trace = new ECOrderLogisticsflowController;
    trace->orderNo = packageManagePage ? packageManagePage->orderNo : QString();
    trace->phoneNo = beatchModelsDetail.receiverMobile;
    trace->isNewInterface = true;
    trace->deliveryNo = packInfo.deliveryNo;
    trace->deliveryCompanyCode = packInfo.deliveryCompanyCode;
    trace->isCityDelivery = packInfo.deliveryMethod == ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider;
    // Stored before the request starts, because addLogisticsValue and upTableViewFooterView reach
    // the trace through this member and return early while it is null.
    m_logisticsflow = trace;
    QPointer<ECCitySinglePackageInfoController> self(this);
    trace->loadRequestData([self](const QList<ECLogisticsModel> &) {
        if (!self)
            return;
        // The rider's rows go in first, so the one reload at the end of upTableViewFooterView
        // shows them together with the resized footer.
        self->addLogisticsValue();
        self->upTableViewFooterView();
    });
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("cityPackageTraceFooter"));
    // At height 0 the footer takes no room while the trace is loading; upTableViewFooterView gives
    // it the real height.
    footer->setFixedSize(width(), 0);
    trace->setParent(footer);
    trace->setGeometry(0, 0, width(), 0);
    trace->show();
    m_tableFooterView = footer;
    tableView()->setTableFooterView(footer);
}

QNCommonCellModelPtr ECCitySinglePackageInfoController::key(const QString &key, const QString &value, const QString &type,
                                                            bool showUnderLine)
{
    if (QNString::isEmpty(value))
        return nullptr;
    auto row = std::make_shared<QNCommonCellModel>();
    row->setKey(key);
    row->value = value;
    row->setType(type.isEmpty() ? QStringLiteral("show") : type);
    row->showUnderLine = showUnderLine;
    return row;
}

void ECCitySinglePackageInfoController::addLogisticsValue()
{
    if (packInfo.deliveryMethod != ECOrderBeatchLogisticsOrderModel::DeliveryMethodCityRider || !m_logisticsflow)
        return;
    const ECCityLogisticsModel &city = m_logisticsflow->viewModel()->cityLogisticsModel;
    // Starts from packInfo.keyValues, which stays unchanged, so a second trace answer does not add
    // the rider's rows twice. Rows are copied, which keeps later changes to the merged ones out of
    // packInfo. With three package rows, a rider name and no phone, four rows go into the merge.
    QList<QNCommonCellModelPtr> shipper;
    for (const QNCommonCellModelPtr &row : packInfo.keyValues) {
        if (row)
            shipper.append(std::make_shared<QNCommonCellModel>(*row));
    }
    if (QNCommonCellModelPtr name = key(QStringLiteral("骑手姓名："), city.deliveryStaffName, QStringLiteral("show"), true))
        shipper.append(name);
    if (QNCommonCellModelPtr phone = key(QStringLiteral("骑手电话："), city.deliveryStaffPhoneNum, QStringLiteral("tel"), false))
        shipper.append(phone);
    singlePackageInfoViewModel()->mergeReceiveKeyValue(receiveKeyValue, shipper);
    // Heights are cached under the address of the row. The merge brings in new row objects, and
    // one of them could get the address of a freed row and take over its height, so old entries
    // have to go before the reload.
    m_rowHeights.clear();
}

void ECCitySinglePackageInfoController::upTableViewFooterView()
{
    if (!m_tableFooterView || !m_logisticsflow)
        return;
    const double content = m_logisticsflow->contentHeight;
    // Where the extra applies, the footer is taller than the trace by twice that amount, which
    // leaves blank space under it. Elsewhere both get the same rounded height: a content height of
    // 300.6 gives 301 for each.
    const double height = PZIphoneAdaptation::isIPhoneX() ? content + 2 * ECCityPackageStyle::kSafeAreaExtra : content;
    const int h = qMax(0, int(std::lround(height)));
    m_tableFooterView->setFixedSize(width(), h);
    m_logisticsflow->setGeometry(0, 0, width(), int(std::lround(content)));
    // The trace shows whole inside this page's table: only the page scrolls.
    m_logisticsflow->tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView()->setTableFooterView(m_tableFooterView);
    tableView()->reloadData();
}

// --- table

int ECCitySinglePackageInfoController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    // The extra row is the goods strip at index 0, which shifts the others by one. Five key-value
    // rows make six table rows, and table row 5 reads element 4.
    return int(singlePackageInfoViewModel()->keyValues.size()) + 1;
}

QNTableViewCell *ECCitySinglePackageInfoController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    if (indexPath.row == 0) {
        ECGoodsBeatchedGoodsHCell *cell = ECGoodsBeatchedGoodsHCell::cellFromTableView(table);
        cell->setDataList(packInfo.itemList);
        return cell;
    }
    const QList<QNCommonCellModelPtr> &rows = singlePackageInfoViewModel()->keyValues;
    // value() returns a null pointer for an index outside the list, where operator[] would be
    // invalid. The row is therefore tested before its style is read.
    const QNCommonCellModelPtr row = rows.value(indexPath.row - 1);
    if (row && row->style == kCityWaybillRowStyle) {
        ECDetailLogisticsNOCell *cell = ECDetailLogisticsNOCell::cellFromTableView(table);
        cell->dataFill(row);
        // Copied into a local so that the block owns the number and does not need the tab when it
        // runs.
        const QString number = packInfo.deliveryNo;
        cell->copyBlock = [number] {
            if (number.isEmpty())
                return;
            QGuiApplication::clipboard()->setText(number);
            cityPackageToast(QStringLiteral("复制成功"));
        };
        return cell;
    }
    auto *cell = QNBaseTableViewCell::cellFromTableView<QNNormalMinCell>(table);
    cell->setFontSize(ECCityPackageStyle::kRowFontSize);
    cell->setTextColor(PZThemeManager::tm_colorWithID(QString::fromLatin1(ECCityPackageStyle::kRowText)));
    // Index and count leave out the goods strip, so the cell sees its place among the key-value
    // rows alone.
    cell->setModel(ECDetailLogisticsNOCell::withColon(row), indexPath.row - 1, int(rows.size()));
    return cell;
}

double ECCitySinglePackageInfoController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.row == 0)
        return ECCityPackageStyle::kGoodsStripHeight;
    const QList<QNCommonCellModelPtr> &rows = singlePackageInfoViewModel()->keyValues;
    const QNCommonCellModelPtr row = rows.value(indexPath.row - 1);
    if (!row)
        return 0;
    if (row->style == kCityWaybillRowStyle)
        return ECCityPackageStyle::kEstimatedRowHeight;
    // Rows size themselves: measured once on a spare cell, cached by row.
    const auto cached = m_rowHeights.constFind(row.get());
    if (cached != m_rowHeights.constEnd())
        return *cached;
    // The measuring cell is a hidden child of the page and never enters the table. It needs the
    // same font size and the same withColon text as the visible cell, or the measured height would
    // not fit what is shown.
    if (!m_measureCell) {
        m_measureCell = QNBaseTableViewCell::cellFromTableView<QNNormalMinCell>(nullptr);
        m_measureCell->setParent(this);
        m_measureCell->hide();
        m_measureCell->setFontSize(ECCityPackageStyle::kRowFontSize);
    }
    m_measureCell->setModel(ECDetailLogisticsNOCell::withColon(row), indexPath.row - 1, int(rows.size()));
    // QWidget::heightForWidth answers -1 when a widget has no height for a width; qMax turns that,
    // or a 0, into a height of 1.
    const double height = qMax(1, m_measureCell->heightForWidth(width()));
    m_rowHeights.insert(row.get(), height);
    return height;
}

double ECCitySinglePackageInfoController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kSectionHeader;
}

double ECCitySinglePackageInfoController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECCityPackageStyle::kNoneHeight;
}

QWidget *ECCitySinglePackageInfoController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECCitySinglePackageInfoController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECCitySinglePackageInfoController.cpp"
