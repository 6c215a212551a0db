/*
 * Shows one package of an order: its own rows, its parcel rows, a delivery trace as table footer
 * and a bar of operation buttons. The tab page fills logisticsModel, beatchModelsDetail,
 * cycleTypeName, deliveryType and pageManage beforehand; viewDidLoad() then gives the package to
 * two view models and builds the page from their answers. A tap goes through buttonTapped(), which
 * finds the operation, to bottomBtnAction(), which opens a page, asks for confirmation or starts a
 * request. Successful requests are reported to pageManage, whose reload replaces the tabs, this
 * one included.
 */
#include "ECCyclePurchaseLogisticsDetailViewController.h"

#include "ECEditLogisticsController.h"
#include "ECCancleLogisticsViewModel.h"
#include "ECCitySinglePackageTipsViewController.h"
#include "ECCycleCityControlController.h"
#include "ECCyclePurchaseLogisticsDetailViewModel.h"
#include "ECCyclePurchaseLogisticsGoodsCell.h"
#include "ECCyclePurchaseLogistcsViewController.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderDetailViewModel.h"
#include "ECOrderLogisticsflowController.h"
#include "ECOrderPickupStyle.h"
#include "ECRetrySendGoodsController.h"
#include "ECShipPageStyle.h"
#include "ECSinglePackageInfoViewModel.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNString.h"
#include "QN_Title_Detail_Arrows.h"
#include "QN_Title_Detail_btn.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

#include <cmath>

namespace {
constexpr int kCyclePeriodNoticeHeight = 40;
constexpr int kCyclePeriodBarHeight = 60;
// Extra space at the bottom, used when isIPhoneX() holds: once in the button bar and twice in the
// trace footer.
constexpr int kCyclePeriodSafeArea = 34;
constexpr int kCyclePeriodRiderCancelDelayMs = 1500;
constexpr int kCyclePeriodPackageSection = 0;
constexpr int kCyclePeriodRowsSection = 1;

void cyclePeriodToast(const QString &message)
{
    QNSVP::showSVPWithType(ECShipPageStyle::kToastType, message, ECShipPageStyle::kToastSeconds, true, {});
}
} // namespace

ECCyclePurchaseLogisticsDetailViewController::ECCyclePurchaseLogisticsDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECCyclePurchaseLogisticsDetailViewController::~ECCyclePurchaseLogisticsDetailViewController()
{
    // The tip sheet lies over the navigation stack, not inside this page.
    if (m_tipViewController)
        m_tipViewController->deleteLater();
}

// Created at first use and kept with the page. The package it receives in viewDidLoad() is what
// the row, button and trace questions are later answered from.
ECCyclePurchaseLogisticsDetailViewModel *ECCyclePurchaseLogisticsDetailViewController::logisticsDetailViewModel()
{
    if (!m_logisticsDetailViewModel)
        m_logisticsDetailViewModel = QNBaseViewModel::viewModelWithVC<ECCyclePurchaseLogisticsDetailViewModel>(this);
    return m_logisticsDetailViewModel.get();
}

ECSinglePackageInfoViewModel *ECCyclePurchaseLogisticsDetailViewController::singlePackageInfoViewModel()
{
    if (!m_singlePackageInfoViewModel) {
        m_singlePackageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECSinglePackageInfoViewModel>(this);
        // Set once at creation, so viewDidLoad(), cityGoodsCancel() and the tip sheet all get a
        // view model that already knows its page type.
        m_singlePackageInfoViewModel->singlePackageInfoType = ECSinglePackageInfoViewModel::CityDeliveryPage;
    }
    return m_singlePackageInfoViewModel.get();
}

ECCancleLogisticsViewModel *ECCyclePurchaseLogisticsDetailViewController::cancleLogisticsViewModel()
{
    if (!m_cancleLogisticsViewModel)
        m_cancleLogisticsViewModel = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
    return m_cancleLogisticsViewModel.get();
}

ECOrderDetailViewModel *ECCyclePurchaseLogisticsDetailViewController::viewModelDetail()
{
    if (!m_viewModelDetail)
        m_viewModelDetail = QNBaseViewModel::viewModelWithVC<ECOrderDetailViewModel>(this);
    return m_viewModelDetail.get();
}

ECCitySinglePackageTipsViewController *ECCyclePurchaseLogisticsDetailViewController::tipViewController()
{
    // Created without a parent, which is why the destructor has to delete it. If the sheet was
    // destroyed elsewhere, the pointer is null and the next call builds a new one.
    if (!m_tipViewController)
        m_tipViewController = new ECCitySinglePackageTipsViewController;
    return m_tipViewController;
}

void ECCyclePurchaseLogisticsDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // Both view models need the package before anything below asks them: hasTrace(),
    // operationList() and packageRows() are answered from it.
    singlePackageInfoViewModel()->setPackInfo(logisticsModel);
    logisticsDetailViewModel()->setPackInfo(logisticsModel);
    // Without a trace no footer is created, and upTableViewFooterView() would return at once.
    if (logisticsDetailViewModel()->hasTrace())
        addLogisticsFooterView();
    addBottomView();
    tableView()->reloadData();
}

void ECCyclePurchaseLogisticsDetailViewController::addLogisticsFooterView()
{
    auto *trace = new ECOrderLogisticsflowController;
    trace->isNewInterface = true;
    trace->phoneNo = beatchModelsDetail.receiverMobile;
    // The tab page is the first source of the order number; the order detail copied into this page
    // stands in once that page is gone or was never set. The requests below follow the same rule.
    trace->orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    trace->isCityDelivery = deliveryType == 2;
    trace->deliveryNo = logisticsModel.deliveryNo;
    trace->deliveryCompanyCode = logisticsModel.deliveryCompanyCode;
    m_logisticsflowController = trace;

    // Before the first layout the page may have no width yet, so the screen width is used until
    // upTableViewFooterView() measures again.
    const int w = width() > 0 ? width() : UIView_Extension::screenWidth();
    m_tableFooterView = new QWidget;
    m_tableFooterView->setObjectName(QStringLiteral("cyclePeriodTraceFooter"));
    // Height 0 keeps the footer from taking space until the trace has loaded and its content
    // height is known.
    m_tableFooterView->resize(w, 0);
    // The footer owns the trace from here on. Qt hides a widget when its parent changes, so the
    // show() below is needed.
    trace->setParent(m_tableFooterView);
    trace->setGeometry(0, 0, w, 0);
    trace->show();
    tableView()->setTableFooterView(m_tableFooterView);

    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    // The list itself is not used: the callback just signals that the trace can now report its
    // contentHeight. It may come after the page is gone, hence the guarded pointer.
    trace->loadRequestData([self](const QList<ECLogisticsModel> &) {
        if (self)
            self->upTableViewFooterView();
    });
}

void ECCyclePurchaseLogisticsDetailViewController::upTableViewFooterView()
{
    // Either widget may have been destroyed before the trace's answer arrives.
    if (!m_logisticsflowController || !m_tableFooterView)
        return;
    const double safeArea = PZIphoneAdaptation::isIPhoneX() ? 2 * kCyclePeriodSafeArea : 0;
    // Rounded up so that a fraction of a pixel does not cut the last line: a content height of
    // 500.4 with the doubled safe area of 68 gives 569.
    const int height = int(std::ceil(m_logisticsflowController->contentHeight + safeArea));
    const int w = tableView()->width() > 0 ? tableView()->width() : m_tableFooterView->width();
    m_tableFooterView->resize(w, height);
    m_logisticsflowController->setGeometry(0, 0, w, height);
    // Sized to its whole content, the trace has nothing left to scroll: the page's table scrolls.
    tableView()->setTableFooterView(m_tableFooterView);
    tableView()->setTableFooterViewHeight(height);
    tableView()->reloadData();
}

void ECCyclePurchaseLogisticsDetailViewController::addBottomView()
{
    // Without operations no bar is created, and layoutPage() then leaves the full height to the
    // table.
    if (logisticsDetailViewModel()->operationList().isEmpty())
        return;
    m_bottomBGView = new QWidget(this);
    m_bottomBGView->setObjectName(QStringLiteral("cyclePeriodBottomBar"));
    QNStylePalette::setBackground(m_bottomBGView, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    m_bottomBGView->setAutoFillBackground(true);
    // The bar is 60 high, 94 with the safe area and 134 with a notice as well. layoutPage() takes
    // this sum off the table's height.
    m_bottomHeight = kCyclePeriodBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kCyclePeriodSafeArea : 0);
    const int noticeType = logisticsDetailViewModel()->noticeType();
    // A negative notice type means that there is no notice; 0 is a valid type and does get one.
    if (noticeType >= 0)
        m_bottomHeight += kCyclePeriodNoticeHeight;
    // The notice height also serves as the top of the button row, so 0 puts the buttons at the
    // upper edge of the bar.
    addGeneralButtons(noticeType >= 0 ? kCyclePeriodNoticeHeight : 0, noticeType);
    m_bottomBGView->show();
    // The table already fills the page at this point and has to give up the bar's space now,
    // without waiting for a resize.
    layoutPage();
}

void ECCyclePurchaseLogisticsDetailViewController::addGeneralButtons(int noticeHeight, int noticeType)
{
    const int w = width() > 0 ? width() : UIView_Extension::screenWidth();
    if (noticeHeight > 0) {
        m_noticeView = ECOrderDetailNoticeView::xibView();
        m_noticeView->setParent(m_bottomBGView);
        // The cast to unsigned is sound because a notice height above 0 is passed only together
        // with a type of 0 or more; -1 would turn into a huge number.
        m_noticeView->setType(quint64(noticeType));
        m_noticeView->setNoticeStr(logisticsModel.logisticsMessage);
        m_noticeView->setGeometry(0, 0, w, noticeHeight);
        m_noticeView->show();
    }
    const QList<QNGeneralButtonsModel> models = logisticsDetailViewModel()->loadOpBtnsModel();
    // One or two buttons use style 0, three or more use style 1.
    const qint64 style = models.size() > 2 ? 1 : 0;
    m_buttonsView = new QNGeneralButtonsView(QRect(0, noticeHeight, w, kCyclePeriodBarHeight), style, models,
                                             m_bottomBGView);
    // The bar keeps this handler, so it holds a guarded pointer rather than the page itself.
    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        // The bar's own index is not used: the model says which button it was.
        if (self)
            self->buttonTapped(model);
    });
    m_buttonsView->show();
}

// Finds the tapped operation in two steps: the model's position among the buttons, then the index
// in operationList() that the view model gives for that position. The two lists need not have the
// same order, so a button position must not be passed straight to bottomBtnAction().
void ECCyclePurchaseLogisticsDetailViewController::buttonTapped(const QNGeneralButtonsModel &model)
{
    const QList<QNGeneralButtonsModel> models = logisticsDetailViewModel()->loadOpBtnsModel();
    // The search compares by equality, so of two equal models the first one is found; a model that
    // is not in the list gives -1.
    const qsizetype position = models.indexOf(model);
    const qsizetype index = logisticsDetailViewModel()->operationIndexOfButton(position);
    if (index < 0)
        return;
    bottomBtnAction(index);
}

void ECCyclePurchaseLogisticsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

void ECCyclePurchaseLogisticsDetailViewController::layoutPage()
{
    // With a page 700 high and a bar of 94, the table gets 606 and the bar starts at y 606.
    // Without a bar m_bottomHeight is not read.
    const int bar = m_bottomBGView ? m_bottomHeight : 0;
    tableView()->setGeometry(0, 0, width(), height() - bar);
    if (!m_bottomBGView)
        return;
    m_bottomBGView->setGeometry(0, height() - bar, width(), bar);
    const int noticeHeight = m_noticeView ? kCyclePeriodNoticeHeight : 0;
    if (m_noticeView)
        m_noticeView->setGeometry(0, 0, width(), noticeHeight);
    // The buttons keep their 60 whatever the bar's height, so the safe area stays as an empty
    // strip below them.
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, noticeHeight, width(), kCyclePeriodBarHeight);
    m_bottomBGView->raise();
}

// Runs the operation at this index of operationList(), not at a button position. Operations that
// change the package at once ask first; the others open a page or a sheet where the user goes on.
void ECCyclePurchaseLogisticsDetailViewController::bottomBtnAction(qsizetype index)
{
    const QList<ECOrderOpListModel> &operations = logisticsDetailViewModel()->operationList();
    if (index < 0 || index >= operations.size())
        return;
    // Taken as a copy, because a confirmation is answered later and must not depend on the list
    // still being the same.
    const ECOrderOpListModel operation = operations.at(index);
    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    const QString orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    // Filter type and index path are known to the tab page alone, so without it they go on empty.
    const QVariant filterType = pageManage ? pageManage->filterType : QVariant();
    const std::optional<QNIndexPath> indexPath = pageManage ? pageManage->indexPath : std::nullopt;
    switch (operation.operationType) {
    case ECCyclePurchaseLogisticsDetailViewModel::EditLogisticsOperation: {
        // The package's edit page takes the order and the package only.
        ECEditBeatchLogisticsController::open(this, {.orderNo = orderNo, .packageID = logisticsModel.ID});
        return;
    }
    case ECCyclePurchaseLogisticsDetailViewModel::CityResendOperation:
        cityResendOrder();
        return;
    case ECCyclePurchaseLogisticsDetailViewModel::ConfirmReceivedOperation:
        // The answer 0 leaves everything as it is, and any other value starts the request. The
        // page may be closed while the question is open, so it is tested first.
        QNAlertView::ask(
            [self](int chosen) {
                if (self && chosen != 0)
                    self->cityGoodsConfirmReceived();
            },
            QStringLiteral("确认送达？"), QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
        return;
    case ECCyclePurchaseLogisticsDetailViewModel::CancelLogisticsOperation:
        QNAlertView::ask(
            [self](int chosen) {
                if (self && chosen != 0)
                    self->cancleLogistics();
            },
            QString(), QStringLiteral("取消物流后发货信息将不做保存"), QStringLiteral("暂不取消"),
            {QStringLiteral("取消物流")});
        return;
    case ECCyclePurchaseLogisticsDetailViewModel::RetryWaybillOperation:
        ECRetrySendGoodsController::open(this, {orderNo, logisticsModel.ID, filterType, indexPath});
        return;
    case ECCyclePurchaseLogisticsDetailViewModel::RiderCancelOperation:
        // The operation is captured by value, since cityGoodsCancel() still needs its type after
        // this method has returned.
        QNAlertView::ask(
            [self, operation](int chosen) {
                if (self && chosen != 0)
                    self->cityGoodsCancel(operation);
            },
            QStringLiteral("确认取消物流配送？"),
            QStringLiteral("待配送的物流单取消不收取任何费用， 配送中的物流单取消时物流商可能会少量收取违约金"),
            QStringLiteral("取消"), {QStringLiteral("确认")});
        return;
    case ECCyclePurchaseLogisticsDetailViewModel::AddTipsOperation:
        cityGoodsAddTips(operation);
        return;
    // An operation type that this page does not handle still gives the user an answer instead of a
    // dead button.
    default:
        cyclePeriodToast(QStringLiteral("暂不支持此功能"));
        return;
    }
}

void ECCyclePurchaseLogisticsDetailViewController::cancleLogistics()
{
    showLoading();
    ECCancleLogisticsViewModel *request = cancleLogisticsViewModel();
    // The view model is reused between calls, so all four identifiers are written again before
    // each request.
    request->orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    request->deliveryId = logisticsModel.ID;
    request->referId = logisticsModel.referId;
    request->deliveryNo = logisticsModel.deliveryNo;
    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    request->cancelLogisticsOrderSuccessBlock(
        [self](const QString &) {
            if (!self)
                return;
            // This page's loading state ends before refreshData() starts the tab page's own.
            self->hideLoading();
            // The tab page can be gone by the time the answer arrives; the cancellation then
            // stands, but there is nothing to reload.
            if (self->pageManage)
                self->pageManage->refreshData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            // A refusal without a reason still says that nothing was cancelled.
            cyclePeriodToast(QNString::isEmpty(message) ? QStringLiteral("取消失败") : message);
            self->hideLoading();
        });
}

void ECCyclePurchaseLogisticsDetailViewController::cityGoodsConfirmReceived()
{
    QNLog(QStringLiteral("同城限时达-确认送达"));
    showLoading();
    ECOrderDetailViewModel *request = viewModelDetail();
    request->orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    // The order is named through the view model's orderNo, while the package to confirm is passed
    // by its own id, so other packages of the order are not named in the request.
    request->merchantConfirmReceived(
        logisticsModel.ID,
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // The tabs are asked to reload before the message shows, as the operations offered
            // here belong to the state before the confirmation.
            if (self->pageManage)
                self->pageManage->refreshData();
            cyclePeriodToast(message);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECCyclePurchaseLogisticsDetailViewController::cityGoodsCancel(const ECOrderOpListModel &operation)
{
    QNLog(QStringLiteral("同城限时达-取消"));
    showLoading();
    ECSinglePackageInfoViewModel *request = singlePackageInfoViewModel();
    // This view model is shared with the tip sheet, so the operation type and order are set right
    // before the request rather than once at creation.
    request->operateType = operation.operationType;
    request->orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    QPointer<ECCyclePurchaseLogisticsDetailViewController> self(this);
    request->merchantCancelSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            // The platform takes a moment to release the rider; the package pages read it after.
            QTimer::singleShot(kCyclePeriodRiderCancelDelayMs, self, [self, message] {
                if (!self)
                    return;
                // The loading state was deliberately left up through the wait of 1.5 seconds, and
                // it ends here on success.
                self->hideLoading();
                // Besides reloading, this takes the tab page off the navigation stack, unlike the
                // other operations, which stay on it.
                if (QPointer<ECCyclePurchaseLogistcsViewController> manage = self->pageManage)
                    manage->refreshDataAndPop();
                // The text was captured by value, so showing it does not depend on the pages that
                // may just have left.
                cyclePeriodToast(message);
            });
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECCyclePurchaseLogisticsDetailViewController::cityGoodsAddTips(const ECOrderOpListModel &operation)
{
    QNLog(QStringLiteral("同城限时达-加小费"));
    ECCitySinglePackageTipsViewController *sheet = tipViewController();
    // The sheet is one reused object: a second tap while it is showing must not fill it again or
    // restart its loading.
    if (sheet->isOnScreen())
        return;
    // The stack is looked up from the tab page when there is one, and from this page otherwise.
    // The cast gives both branches of the choice the type QWidget pointer, without which it would
    // not compile.
    QNNavigationViewController *nav =
        QNNavigationViewController::navigationControllerOf(pageManage ? static_cast<QWidget *>(pageManage) : this);
    if (!nav)
        return;
    // The sheet outlives each opening, so its fields are set anew every time, and before
    // loadCityDeliveryDetail() so that its load sees the current operation.
    sheet->singlePackageInfoViewModel = singlePackageInfoViewModel();
    sheet->opListModel = operation;
    sheet->pageManage = pageManage.data();
    sheet->loadCityDeliveryDetail();
    sheet->showOver(nav);
}

// Opens the city send page with rows built from the cycle type and the order's key values, along
// with what is needed to hand the order back.
void ECCyclePurchaseLogisticsDetailViewController::cityResendOrder()
{
    const QList<QNCommonCellModelPtr> rows =
        logisticsDetailViewModel()->cityResendKeyValues(cycleTypeName, beatchModelsDetail.keyValues);
    ECCycleCityControlController::Args args;
    args.orderNo = pageManage ? pageManage->orderNo : beatchModelsDetail.orderNo;
    args.filterType = pageManage ? pageManage->filterType : QVariant();
    args.indexPath = pageManage ? pageManage->indexPath : std::nullopt;
    args.keyValues = rows;
    // This is the package's own id, not the waybill number in deliveryNo.
    args.deliveryOrderId = logisticsModel.ID;
    ECCycleCityControlController::open(this, args);
}

int ECCyclePurchaseLogisticsDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    // The count is fixed: a package without parcel rows still has section 1, with its header and
    // no rows.
    return 2;
}

int ECCyclePurchaseLogisticsDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    if (section == kCyclePeriodPackageSection)
        return int(logisticsDetailViewModel()->packageRows().size());
    if (section == kCyclePeriodRowsSection)
        return int(logisticsModel.parcelKeyValues.size());
    return 0;
}

QNTableViewCell *ECCyclePurchaseLogisticsDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                            const QNIndexPath &indexPath)
{
    // Parcel rows are shown by the common cell straight from their models; it also gets the row
    // number and the row count.
    if (indexPath.section == kCyclePeriodRowsSection) {
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        const auto &rows = logisticsModel.parcelKeyValues;
        cell->setModel(rows.value(indexPath.row), indexPath.row, int(rows.size()));
        return cell;
    }
    // An index past the end yields a default row rather than a crash, as value() is used instead
    // of at().
    const auto rows = logisticsDetailViewModel()->packageRows();
    const ECCyclePurchaseLogisticsDetailViewModel::PackageRow row = rows.value(indexPath.row);
    using Kind = ECCyclePurchaseLogisticsDetailViewModel::PackageRow::Kind;
    const QColor three = ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainThreeId);
    // The goods row is filled from the whole package, as title and detail alone do not describe
    // it.
    if (row.kind == Kind::Goods) {
        ECCyclePurchaseLogisticsGoodsCell *cell = ECCyclePurchaseLogisticsGoodsCell::cellFromTableView(table);
        cell->dataFill(logisticsModel);
        return cell;
    }
    if (row.kind == Kind::Waybill) {
        QN_Title_Detail_btn *cell = QN_Title_Detail_btn::cellFromTableView(table);
        cell->setCellTitle(row.title);
        cell->setCellDetail(row.detail);
        cell->setCellDetailColor(three);
        // The handler captures nothing of the page, so it stays valid for as long as the cell
        // keeps it.
        cell->setBtnActionBlock([](const QString &number) {
            // An empty number leaves the clipboard's content alone and shows no message that
            // something was copied.
            if (QNString::isEmpty(number))
                return;
            if (QClipboard *clipboard = QGuiApplication::clipboard())
                clipboard->setText(number);
            cyclePeriodToast(QStringLiteral("已复制"));
        });
        return cell;
    }
    // Rows that are neither goods nor waybill end up here as plain title and detail lines.
    QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
    cell->setCellTitle(row.title);
    cell->setCellDetail(row.detail);
    cell->setCellDetailColor(three);
    // Cells come from the table and may have served another row, so arrows and bottom line are set
    // explicitly each time.
    cell->setShowArrows(false);
    cell->setShowBottomLine(row.bottomLine);
    if (row.titleWidth > 0)
        cell->setTitleWidth(row.titleWidth);
    return cell;
}

double ECCyclePurchaseLogisticsDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    // Package rows carry their height in the view model's row description, so no cell is needed to
    // measure them.
    if (indexPath.section == kCyclePeriodPackageSection)
        return logisticsDetailViewModel()->packageRows().value(indexPath.row).height;
    const QNCommonCellModelPtr row = logisticsModel.parcelKeyValues.value(indexPath.row);
    // A missing model takes no space, and returning here also keeps the measuring cell from being
    // given a null row.
    if (!row)
        return 0;
    // One hidden cell is kept for measuring, so a height request does not create a new one for
    // each row.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    // The cell is given the model with the same position and count as the visible cell would get,
    // then let go of it again. The height is read from the row model afterwards, so this must come
    // before cellHeight().
    m_measureCell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, kCyclePeriodRowsSection));
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

// Both sections get the same spacer above them, whatever they hold; the height here goes with the
// spacer view returned for the header.
double ECCyclePurchaseLogisticsDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECShipPageStyle::kSpacerHeight;
}

double ECCyclePurchaseLogisticsDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECShipPageStyle::kNoneHeight;
}

QWidget *ECCyclePurchaseLogisticsDetailViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECCyclePurchaseLogisticsDetailViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

// Selecting a row does nothing beyond the base behaviour; copying the waybill number is tied to
// the button in its cell, not to the row.
void ECCyclePurchaseLogisticsDetailViewController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                                   const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
}

#include "moc_ECCyclePurchaseLogisticsDetailViewController.cpp"
