/*
 * Shows one order as a sectioned table with an operation bar below it, and runs the order's
 * operations. A load fills the detail view model; its sepArray supplies the sections, and a row's
 * style picks its cell, its height and its reaction to a tap, so those three switches have to
 * agree. Operations from the bar, the rows and the notice strip pass through
 * opOrderOpListModelAction to one dispatcher, which answers with a page to open or with a
 * confirmed operation for performConfirmed. Callbacks hold a guarded pointer, because an answer
 * can come after the page is gone.
 */
#include "ECOrderDetailController.h"

#include "ECRightsDetailArgs.h"
#include "ECCancleLogisticsViewModel.h"
#include "ECOrderCommomOpViewModel.h"
#include "ECExtendTrackingListViewController.h"
#include "ECFreightInsuranceListViewController.h"
#include "ECGoodsMessageViewController.h"
#include "ECOrderDetailExtendTrackingCell.h"
#include "ECOrderDetailNoticeView.h"
#include "ECOrderDetailShowCouponNumPopVC.h"
#include "ECOrderDetailSignController.h"
#include "ECOrderDetailViewImageCell.h"
#include "ECOrderOpBtnListViewModel.h"
#include "ECOrderSendGoodsViewModel.h"
#include "ECPrinterManager.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECTSCommonSections.h"
#include "ECTSCustomMadeController.h"
#include "ECTSGoodsCombinationController.h"
#include "ECTSPhotoBrowser.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "QNAlertView.h"
#include "QNBaseTableViewCell.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNPageOpen.h"
#include "QNNavigationViewController.h"
#include "QNNormalMinCell.h"
#include "QNSVP.h"
#include "QN_Title_Detail_Arrows.h"
#include "QN_Title_Detail_btn.h"
#include "UIBarButtonItem_Extension.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHostAddress>
#include <QLabel>
#include <QLayout>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>

namespace {

// Indexed by flag rank minus 1, so the order of the names matters: rank 1 is the red mark and rank
// 5 the last entry.
const QStringList kODCFlagImages{QStringLiteral("ec_icon_red_mark"), QStringLiteral("ec_icon_yellow_mark"),
                                 QStringLiteral("ec_icon_green_mark"), QStringLiteral("ec_icon_babyblue_mark"),
                                 QStringLiteral("ec_icon_oldblue_mark")};
// The operation codes that performConfirmed carries out on this page, together with ExtendReceipt
// from the class.
constexpr qint64 kODCConfirmDelivery = 11;
constexpr qint64 kODCStockUp = 14;
constexpr qint64 kODCChargeOff = 15;
constexpr qint64 kODCNoDelivery = 18;
constexpr qint64 kODCCancelLogistics = 21;
constexpr qint64 kODCCouponVerification = 29;

// Goods pages open only over https, or plain http on this machine's loopback.
bool odcIsSafePreview(const QString &address)
{
    const QUrl url(address);
    if (!url.isValid())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return !url.host().isEmpty();
    if (url.scheme() == QLatin1String("http")) {
        const QHostAddress host(url.host());
        return url.host() == QLatin1String("localhost") || (!host.isNull() && host.isLoopback());
    }
    // Any other scheme ends here, and so does an address with no scheme at all.
    return false;
}

} // namespace

ECOrderDetailController *ECOrderDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECOrderDetailController>(from, args, animated);
}

ECOrderDetailController::Args ECOrderDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    map.take("indexPath", args.indexPath);
    map.take("filterType", args.filterType);
    map.take("showOpBtns", args.showOpBtns);
    map.take("isEnterRightsDetail", args.isEnterRightsDetail);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    // The caller may leave out the list when it does not need to know which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Has to run before the view loads: viewDidLoad copies orderNo into the view model and starts the
// request with it. The goods measuring cell likewise takes m_store once, when it is first created.
void ECOrderDetailController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    indexPath = args.indexPath;
    filterType = args.filterType;
    showOpBtns = args.showOpBtns;
    isEnterRightsDetail = args.isEnterRightsDetail;
    // Arguments without a store leave the page's present store as it is.
    if (args.store)
        m_store = *args.store;
}

ECOrderDetailController::ECOrderDetailController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderDetailController::~ECOrderDetailController() = default;

ECOrderGoodsDetailGoodsCell *ECOrderDetailController::orderGoodsDetailGoodsCell()
{
    // This cell only measures. The table shows other instances, and
    // tableViewHeightForRowAtIndexPath reads the height from this one and keeps it until
    // operationCallback resets it.
    if (!m_orderGoodsDetailGoodsCell) {
        m_orderGoodsDetailGoodsCell.reset(ECOrderGoodsDetailGoodsCell::xibView());
        m_orderGoodsDetailGoodsCell->setIsShowGoodsMessage(true);
        m_orderGoodsDetailGoodsCell->setStore(m_store);
    }
    return m_orderGoodsDetailGoodsCell.get();
}

ECOrderDetailViewModel *ECOrderDetailController::viewModelDetail()
{
    // Created on first use. The const methods cannot create it, so they test m_viewModelDetail for
    // null themselves.
    if (!m_viewModelDetail)
        m_viewModelDetail = QNBaseViewModel::viewModelWithVC<ECOrderDetailViewModel>(this);
    return m_viewModelDetail.get();
}

ECOrderOpBtnListViewModel *ECOrderDetailController::opListBtnViewModel()
{
    // isDetail and the first filterType are set on creation only; opAction passes the current
    // filterType again before each operation.
    if (!m_opListBtnViewModel) {
        m_opListBtnViewModel = QNBaseViewModel::viewModelWithVC<ECOrderOpBtnListViewModel>(this);
        m_opListBtnViewModel->isDetail = true;
        m_opListBtnViewModel->filterType = filterType;
    }
    return m_opListBtnViewModel.get();
}

ECOrderCommomOpViewModel *ECOrderDetailController::commonOpViewModel()
{
    if (!m_commonOpViewModel)
        m_commonOpViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
    return m_commonOpViewModel.get();
}

ECCancleLogisticsViewModel *ECOrderDetailController::cancleLogisticsViewModel()
{
    if (!m_cancleLogisticsViewModel)
        m_cancleLogisticsViewModel = QNBaseViewModel::viewModelWithVC<ECCancleLogisticsViewModel>(this);
    return m_cancleLogisticsViewModel.get();
}

ECSweepCodeBuyViewModel *ECOrderDetailController::sweepCodeViewModel()
{
    if (!m_sweepCodeViewModel)
        m_sweepCodeViewModel = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
    return m_sweepCodeViewModel.get();
}

ECPrinterManager *ECOrderDetailController::printerMgr()
{
    if (!m_printerMgr)
        m_printerMgr = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(this);
    return m_printerMgr.get();
}

void ECOrderDetailController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    setWindowTitle(QStringLiteral("订单详情"));
    // loadOrderDetail at the end of this method asks for the order by this number, so it has to be
    // set first.
    viewModelDetail()->orderNo = orderNo;

    m_bottomBGView = new QWidget(this);
    m_bottomBGView->setObjectName(QStringLiteral("bottomBGView"));
    m_bottomBGView->setAutoFillBackground(true);
    QPalette palette = m_bottomBGView->palette();
    palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_white")));
    m_bottomBGView->setPalette(palette);
    m_bottomBGView->show();
    // Until the first answer there are no operations to offer, so the area has no height and the
    // table fills the page.
    m_bottomHeight = 0;
    layoutBottomArea();
    loadOrderDetail();
}

void ECOrderDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomArea();
}

// Runs again when the page comes back into view. The bar is only touched while this page is on top
// of its stack, so a page lying under another does not change the bar for the one above.
void ECOrderDetailController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Opened from a push or a workbench shortcut, the stack's bar may still be hidden by the
    // workbench; the detail needs it for its title, back and flag items.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
        nav && nav->topViewController() == this)
        nav->setNavigationBarHidden(false);
}

void ECOrderDetailController::layoutBottomArea()
{
    // A resize can arrive before viewDidLoad has made the bottom view.
    if (!m_bottomBGView)
        return;
    // The same rounded value serves both views, so no gap or overlap appears between them. With a
    // page height of 800 and a bottom height of 60, the table ends and the area starts at 740.
    const int bottom = int(std::lround(m_bottomHeight));
    m_bottomBGView->setGeometry(0, height() - bottom, width(), bottom);
    tableView()->setGeometry(0, 0, width(), height() - bottom);
    m_bottomBGView->raise();
}

const ECOrderModel &ECOrderDetailController::order() const
{
    // Callers get an empty order while nothing is loaded and need no null check. The reference
    // points into the view model, so code that keeps using the order across a reload should hold a
    // copy, as performConfirmed does.
    static const ECOrderModel kNone;
    return m_viewModelDetail && m_viewModelDetail->orderDetail ? *m_viewModelDetail->orderDetail : kNone;
}

void ECOrderDetailController::operationCallback(const QVariantMap &)
{
    // The lines may have changed: the goods block is measured again.
    orderGoodsDetailGoodsCell()->setCellHeight(-1);
    // The reload follows the reset: once the answer is in, reloadData makes the table ask for
    // heights again, and the negative mark makes the goods block compute its own anew.
    loadOrderDetail();
}

void ECOrderDetailController::refreshOrderList()
{
    QVariantMap params{{QStringLiteral("indexPath"), QVariant::fromValue(indexPath)},
                       {QStringLiteral("orderNo"), orderNo}};
    // The key is added only when the page was given a filter, so the list can tell a missing
    // filter from a set one.
    if (filterType.isValid())
        params.insert(QStringLiteral("filterType"), filterType);
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QStringLiteral("ECOrderListController")}, params);
}

void ECOrderDetailController::loadOrderDetail()
{
    showLoading();
    QPointer<ECOrderDetailController> self(this);
    viewModelDetail()->loadOrderdetaiSuccessBlock(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // A page opened without operation buttons gets neither the bar nor the flag item; its
            // table is filled all the same. After a failed load the loading sign goes away and the
            // previous content stays.
            if (self->showOpBtns) {
                self->rebuildBottomArea();
                self->addRightBarItem(self->order().flagRank);
            }
            self->tableView()->reloadData();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECOrderDetailController::rebuildBottomArea()
{
    // Only the newest strip and bar exist: the previous ones go with each rebuild.
    delete m_noticeView.data();
    // Both pointers are guarded and become null with the deletion, so an order without operations
    // leaves nothing dangling. Deleting null on the first run does nothing.
    delete m_buttonsView.data();
    ECOrderDetailViewModel *vm = viewModelDetail();
    // Stays 0 when the order has no operations. The area then collapses, and the notice strip is
    // left out too, whatever the logistics message type is.
    double total = 0;
    if (!vm->buttomOpListModelArray.isEmpty()) {
        const ECOrderModel &detail = order();
        const double notice = detail.logisticsMessageType() != 0 ? kNoticeHeight : 0;
        // The bar's own height, the safe area at the bottom on phones that have one, and the strip
        // if there is a logistics message.
        total = kButtonBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kBottomSafeArea : 0) + notice;
        if (notice > 0) {
            ECOrderDetailNoticeView *strip = ECOrderDetailNoticeView::xibView();
            strip->setParent(m_bottomBGView);
            // Message type 1 gives strip type 0. Other non-zero types give 2 for a split package
            // and 1 for the rest, so type 2 with a single package gives 1.
            strip->setType(detail.logisticsMessageType() == 1 ? 0 : (detail.deliveryDetail->isSplitPackage ? 2 : 1));
            strip->setNoticeStr(detail.logisticsMessage());
            QPointer<ECOrderDetailController> self(this);
            strip->setActionBlock([self] {
                if (self)
                    self->opOrderOpListModelAction(std::nullopt, PackageNotice,
                                                   QVariantMap{{QStringLiteral("isShowErrorType"), true}});
            });
            strip->setGeometry(0, 0, width(), int(kNoticeHeight));
            strip->show();
            m_noticeView = strip;
        }
        const QList<QNGeneralButtonsModel> models = vm->loadOpBtnsModel();
        // The bar starts right below the strip, or at 0 when there is none. The style argument
        // changes with the number of buttons: two give 0, three or more give 1.
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, int(notice), width(), int(kButtonBarHeight)),
                                                               models.size() >= 3 ? 1 : 0, models);
        bar->addSuperView(m_bottomBGView);
        bar->setGeometry(0, int(notice), width(), int(kButtonBarHeight));
        QPointer<ECOrderDetailController> self(this);
        // The button is matched to its operation by what it shows, not by its place in the bar.
        bar->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
            if (!self)
                return;
            for (const ECOrderOpListModel &op : self->viewModelDetail()->buttomOpListModelArray) {
                // The button model holds the code as text, so the operation's number is converted
                // before comparing: 14 matches "14". The loop ends at the first match, so one tap
                // starts one operation even if two entries look alike.
                if (op.name == model.title && QString::number(op.operationType) == model.operationType) {
                    self->opOrderOpListModelAction(op, std::nullopt);
                    return;
                }
            }
        });
        bar->show();
        m_buttonsView = bar;
    }
    // Assigned in the empty case as well, which gives the table back the space of a bar that has
    // gone.
    m_bottomHeight = total;
    layoutBottomArea();
}

void ECOrderDetailController::addRightBarItem(qint64 flagRank)
{
    QPointer<ECOrderDetailController> self(this);
    QNBarButtonItem *item = nullptr;
    // Rank 3 shows the image at index 2, the green mark. Rank 0 or 6 is outside the list and gets
    // the text item, which opens the flag page with rank 0.
    if (flagRank >= 1 && flagRank <= kODCFlagImages.size()) {
        const QString image = kODCFlagImages.at(int(flagRank - 1));
        item = UIBarButtonItem_Extension::itemWithImageName(image, image, [self, flagRank](QAbstractButton *) {
            if (self)
                self->openFlagPage(flagRank);
        });
    } else {
        item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("标记"),
                                                        PZThemeManager::tm_colorWithID(QStringLiteral("kMain_black")),
                                                        [self](QAbstractButton *) {
                                                            if (self)
                                                                self->openFlagPage(0);
                                                        });
    }
    QNNavigationViewController::setRightBarButtonItem(this, item);
}

// The rank comes from the bar item and not from the order, so a rank without an image reaches the
// flag page as 0. The remark is read from the order at the moment of the tap.
void ECOrderDetailController::openFlagPage(qint64 rank)
{
    const ECOrderModel &detail = order();
    // The flag page reports the saved flag back to the detail right below it
    // (orderDetailSignCallback).
    ECOrderDetailSignController::open(this, {detail.orderNo, rank, detail.flagContent});
}

void ECOrderDetailController::orderDetailSignCallback(qint64 rank, const QString &remark)
{
    // The loaded order is changed in place, so the next opening of the flag page starts with the
    // new remark without a reload. With no order loaded only the bar item changes.
    if (m_viewModelDetail && m_viewModelDetail->orderDetail) {
        m_viewModelDetail->orderDetail->flagContent = remark;
        m_viewModelDetail->orderDetail->flagRank = rank;
    }
    addRightBarItem(rank);
}

void ECOrderDetailController::toast(int type, const QString &message)
{
    QNSVP::showSVPWithType(type, message, kToastSeconds, true, {});
}

// --- table

QNCommonCellModelPtr ECOrderDetailController::rowAt(const QNIndexPath &path) const
{
    return m_viewModelDetail ? ECTSCommonSectionsInternal::rowAt(m_viewModelDetail->sepArray, path) : nullptr;
}

int ECOrderDetailController::numberOfSectionsInTableView(QNTableView *)
{
    return m_viewModelDetail ? int(m_viewModelDetail->sepArray.size()) : 0;
}

int ECOrderDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_viewModelDetail ? ECTSCommonSectionsInternal::rowCount(m_viewModelDetail->sepArray, section) : 0;
}

QNTableViewCell *ECOrderDetailController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = rowAt(path);
    const int count = tableViewNumberOfRowsInSection(table, path.section);
    // A missing row is treated as style 0, so that case can receive a null row. The other cases
    // are reached only with a real row and may dereference it.
    const qint64 style = row ? row->style : 0;
    const QColor three = PZThemeManager::tm_colorWithID(QStringLiteral("kMain_three"));
    QPointer<ECOrderDetailController> self(this);
    switch (style) {
    case -1: {
        // Message flag, store, order and lines are set just as on the measuring cell. A setting
        // changed on one side only would make the measured height wrong for what is displayed.
        ECOrderGoodsDetailGoodsCell *cell = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
        cell->setDelegate(this, this);
        cell->setIsShowGoodsMessage(true);
        cell->setStore(m_store);
        cell->setOrderModel(viewModelDetail()->orderDetail);
        cell->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(viewModelDetail()->orderDetail));
        return cell;
    }
    case -12: {
        ECGoodsDetailIDCartImagesCell *cell = ECGoodsDetailIDCartImagesCell::cellFromTableView(table);
        cell->setDelegate(this, this);
        cell->setIdCardExtraInfo(order().deliveryDetail->currentDeliveryTypeIDCardInfo());
        cell->setShowSep(row->showUnderLine);
        return cell;
    }
    case 0: {
        QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
        cell->setModel(row, path.row, count);
        return cell;
    }
    case 1: {
        auto *cell = qobject_cast<QNNormalMinCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNNormalMinCell")));
        // The new cell carries the identifier it was looked up by, so the table can find it again
        // for reuse.
        if (!cell)
            cell = new QNNormalMinCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNNormalMinCell"));
        cell->setModel(row, path.row, count);
        return cell;
    }
    case 2: {
        auto *cell = QNCommonFoldCell::cellFromTableView(table);
        cell->reSetModel(row, row->content);
        // Folding changes the height of the row, and the reload makes the table ask for heights
        // again.
        cell->tapAction = [self](QNCommonFoldCell *) {
            if (self)
                self->tableView()->reloadData();
        };
        return cell;
    }
    case -3: {
        QN_Title_Detail_btn *cell = QN_Title_Detail_btn::cellFromTableView(table);
        cell->setCellTitle(QStringLiteral("物流单号"));
        cell->setCellDetail(viewModelDetail()->deliveryNo());
        cell->setCellDetailColor(three);
        cell->setBtnTitle(QStringLiteral("查看物流"));
        cell->setBtnWidth(80);
        // The button passes on the number shown in the row; without a number it does nothing.
        cell->setBtnActionBlock([self](const QString &number) {
            if (self && !number.isEmpty())
                self->viewLogistics(number);
        });
        return cell;
    }
    case -6: {
        auto *cell = qobject_cast<ECOrderDetailViewImageCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECOrderDetailViewImageCell")));
        if (!cell)
            cell = new ECOrderDetailViewImageCell(QNTableViewCell::CellStyle::Default, QStringLiteral("ECOrderDetailViewImageCell"));
        cell->dataFill(*row);
        cell->setSelectionStyle(QNTableViewCell::SelectionStyle::Gray);
        // The plain cell pointer is fine here because the block is stored in that same cell. The
        // page has no such tie to it and is held by a guarded pointer.
        cell->viewImageBlock = [self, cell](const QString &url) {
            if (self && !url.isEmpty())
                ECTSPhotoBrowser::showImages({url}, 0, cell);
        };
        return cell;
    }
    case -22: {
        auto *cell = qobject_cast<ECOrderDetailExtendTrackingCell *>(
            table->dequeueReusableCellWithIdentifier(QStringLiteral("ECOrderDetailExtendTrackingCell")));
        if (!cell)
            cell = new ECOrderDetailExtendTrackingCell(QNTableViewCell::CellStyle::Default,
                                                       QStringLiteral("ECOrderDetailExtendTrackingCell"));
        cell->setBaseModel(row);
        return cell;
    }
    case -5:
    case -10:
    case -19: {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        cell->setBaseModel(row);
        cell->setCellDetailColor(three);
        bool arrows = showOpBtns;
        // The receiver row also needs the operation permission. Without it, a page with buttons
        // still shows the arrow on the invoice row but not on the receiver row.
        if (style == -5)
            arrows = showOpBtns && ECOrderDetailViewModel::hasOperationmanage();
        cell->setShowArrows(arrows);
        // The receiver and the invoice turn grey while touched where they open a page; the
        // prescription row never does.
        cell->setSelectionStyle(arrows && style != -19 ? QNTableViewCell::SelectionStyle::Gray
                                                       : QNTableViewCell::SelectionStyle::None);
        return cell;
    }
    case -24: {
        QN_Title_H5Detail_Arrows *cell = QN_Title_H5Detail_Arrows::cellFromTableView(table);
        cell->setBaseModel(row);
        cell->setShowArrows(true);
        cell->setSelectionStyle(QNTableViewCell::SelectionStyle::Gray);
        return cell;
    }
    case ECOrderDetailViewModel::OperationsRow: {
        // Built anew for every display.
        auto *cell = new ECOrderDetailOpMultipleCell;
        cell->setViewModelDetail(viewModelDetail());
        cell->setDelegate(this, this);
        cell->setShowSep(count == 2);
        return cell;
    }
    // A style without a case still has to yield a cell. tableViewHeightForRowAtIndexPath gives
    // such a row the collapsed height, so it takes up next to no room.
    default: {
        auto *cell = qobject_cast<QNBaseTableViewCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("QNBaseTableViewCell")));
        if (!cell)
            cell = new QNBaseTableViewCell(QNTableViewCell::CellStyle::Default, QStringLiteral("QNBaseTableViewCell"));
        return cell;
    }
    }
}

double ECOrderDetailController::selfSizedHeight(QNTableView *table, const QNIndexPath &path)
{
    // Cells for measuring are made through a hidden second table. If they were taken from the
    // visible one, a reusable cell of that table could be dequeued and then destroyed at the end
    // of this method.
    if (!m_measureTable) {
        m_measureTable = new QNTableView(QNTableView::Style::Grouped, this);
        m_measureTable->hide();
    }
    // The row is built by the same method that builds it for display, so both have the same
    // content. The cell lives only for this measurement.
    const std::unique_ptr<QNTableViewCell> cell(tableViewCellForRowAtIndexPath(m_measureTable, path));
    if (!cell)
        return kFixedRowHeight;
    // The viewport may have no width yet before the first layout; the page's width stands in for
    // it.
    const int width = table->viewport()->width() > 0 ? table->viewport()->width() : this->width();
    cell->resize(width, cell->height());
    // The ways to find a height go from the most exact to the fallback: a height that depends on
    // the width, a fixed height, the arrow row's own sum, the layout's size, and last the
    // constant.
    if (cell->hasHeightForWidth())
        return cell->heightForWidth(width);
    // Equal minimum and maximum mean that the cell has fixed its own height.
    if (cell->minimumHeight() > 0 && cell->minimumHeight() == cell->maximumHeight())
        return cell->minimumHeight();
    // For example 15 above, texts of 17 and 20, and 15 below give 50: the taller label counts, not
    // the sum of both.
    if (auto *arrows = qobject_cast<QN_Title_Detail_Arrows *>(cell.get())) {
        // One line of text between the row's top and bottom spacing.
        const int text = std::max(arrows->cellTitleLabel()->sizeHint().height(),
                                  arrows->cellDetaillabel()->sizeHint().height());
        return arrows->cellTopCon() + text + arrows->cellBottomCon();
    }
    if (QLayout *layout = cell->contentView()->layout()) {
        // The cell was never shown, so its layout is brought up to date by hand before its size is
        // read.
        layout->activate();
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->totalMinimumSize().height();
    }
    return kFixedRowHeight;
}

double ECOrderDetailController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = rowAt(path);
    // Differs from the cell method, which treats a missing row as style 0: here it simply
    // collapses.
    if (!row)
        return kCollapsedRowHeight;
    switch (row->style) {
    case 0:
        return QNCommonCell::heightOfRow(row, path.row, tableViewNumberOfRowsInSection(table, path.section));
    case -1: {
        ECOrderGoodsDetailGoodsCell *measure = orderGoodsDetailGoodsCell();
        // A negative height marks the block as not measured. It is filled and measured then, and
        // later calls return the kept value, which spares building the goods lines for each height
        // query.
        if (measure->cellHeight() < 0) {
            measure->setOrderModel(viewModelDetail()->orderDetail);
            measure->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(viewModelDetail()->orderDetail));
        }
        return measure->cellHeight();
    }
    // These styles hold texts or images of varying size, so a sample cell is built and measured
    // for each query.
    case 1:
    case 2:
    case -5:
    case -6:
    case -10:
    case -12:
    case -19:
        return selfSizedHeight(table, path);
    case -24:
        return kFixedRowHeight;
    case -22: {
        // The record's marked-up text decides the height, fitted at the table's width.
        ECOrderDetailExtendTrackingCell measure;
        measure.resize(table->viewport()->width() > 0 ? table->viewport()->width() : width(), int(kFixedRowHeight));
        measure.fill(*row);
        return measure.rowHeight();
    }
    // Without operation buttons the logistics number and the operations row are collapsed, though
    // they remain in the section and still count as rows.
    case -3:
    case ECOrderDetailViewModel::OperationsRow:
        return showOpBtns ? kFixedRowHeight : kCollapsedRowHeight;
    default:
        return kCollapsedRowHeight;
    }
}

double ECOrderDetailController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 15;
}

double ECOrderDetailController::tableViewHeightForFooterInSection(QNTableView *table, int section)
{
    // With four sections, section 3 gets 30 and sections 0 to 2 get the collapsed height.
    return section == numberOfSectionsInTableView(table) - 1 ? 30 : kCollapsedRowHeight;
}

QWidget *ECOrderDetailController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    if (section == numberOfSectionsInTableView(table) - 1) {
        auto *view = new QWidget;
        view->setAutoFillBackground(true);
        QPalette palette = view->palette();
        palette.setColor(QPalette::Window, PZThemeManager::tm_colorWithID(QStringLiteral("kAssist_sex")));
        view->setPalette(palette);
        return view;
    }
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderDetailController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderDetailController::tableViewDidSelectRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    // Done first, so the row is not left highlighted under a page opened by the tap.
    table->deselectRowAtIndexPath(path, true);
    const QNCommonCellModelPtr row = rowAt(path);
    if (!row)
        return;
    switch (row->style) {
    case -5:
        pushToEditReceiveInfo();
        break;
    case -10:
        pushShowInvioce();
        break;
    case -19:
        pushPrescriptionDetail();
        break;
    case -22:
        ECExtendTrackingListViewController::showExtendTrackingListViewControllerWithOrderNo(orderNo);
        break;
    case -24:
        ECFreightInsuranceListViewController::showFreightInsuranceListViewControllerWithInsuranceNo(
            order().freightInsuranceInfo->insuranceNo);
        break;
    // Rows such as the logistics number, the image and the fold row act through blocks set on
    // their cells, so a tap on the row itself has no effect here.
    default:
        break;
    }
}

// --- row operations

void ECOrderDetailController::viewLogistics(const QString &number)
{
    // A hand-made operation with just the code and the number, so the row takes the same path
    // through the dispatcher as a button of the bar.
    ECOrderOpListModel op;
    op.operationType = ViewLogistics;
    op.parameter.insert(QStringLiteral("deliveryNo"), number);
    opOrderOpListModelAction(op, std::nullopt);
}

void ECOrderDetailController::pushToEditReceiveInfo()
{
    // The row can be tapped without the permission too; nothing opens then, and no message
    // appears.
    if (!ECOrderDetailViewModel::hasOperationmanage())
        return;
    // The values travel on the operation: the dispatcher merges them into the page's parameters.
    ECOrderOpListModel op;
    op.operationType = EditReceiver;
    op.parameter.insert(QStringLiteral("parameter"), viewModelDetail()->orderEditReceiveInfokeyValue());
    opOrderOpListModelAction(op, std::nullopt);
}

void ECOrderDetailController::pushShowInvioce()
{
    ECOrderOpListModel op;
    op.operationType = ShowInvoice;
    // Nested under "parameter" in the same way as the receiver's values, for the same merge.
    op.parameter.insert(QStringLiteral("parameter"), viewModelDetail()->orderOpenInvoicekeyValue());
    opOrderOpListModelAction(op, std::nullopt);
}

void ECOrderDetailController::pushPrescriptionDetail()
{
    // There is no operation model for this row, so only the code is given and the overload builds
    // the model around it.
    opOrderOpListModelAction(std::nullopt, Prescription, std::nullopt);
}

// --- running operations

void ECOrderDetailController::opOrderOpListModelAction(const std::optional<ECOrderOpListModel> &op, qint64 operationType,
                                                       const std::optional<QVariantMap> &parameter)
{
    ECOrderOpListModel model;
    // A given operation wins, and operationType is then ignored. It counts only when the operation
    // is absent, as for the notice strip and the prescription row.
    if (op) {
        model = *op;
    } else {
        model.operationType = operationType;
    }
    opOrderOpListModelAction(model, parameter);
}

void ECOrderDetailController::opOrderOpListModelAction(const ECOrderOpListModel &op, const std::optional<QVariantMap> &parameter)
{
    // The question about early delivery of a presale order sits in front of opAction, so each
    // caller of this method gets it without a check of its own.
    if (opListBtnViewModel()->cancleDeliveryinAdvance(order(), op)) {
        QPointer<ECOrderDetailController> self(this);
        QNAlertView::ask(
            [self, op, parameter](int index) {
                // Index 1 is 确认, index 0 is 取消. The operation and its parameters are captured by
                // value, because the answer can come after this call has returned.
                if (index == 1 && self)
                    self->opAction(op, parameter);
            },
            QStringLiteral("此预售订单未到发货时间，确认提前发货？"), QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
        return;
    }
    opAction(op, parameter);
}

void ECOrderDetailController::opAction(const ECOrderOpListModel &op, const std::optional<QVariantMap> &parameter)
{
    ECOrderOpBtnListViewModel *dispatcher = opListBtnViewModel();
    // The dispatcher is kept between operations and takes the filter on creation only, so it is
    // brought up to date here.
    dispatcher->filterType = filterType;
    QPointer<ECOrderDetailController> self(this);
    dispatcher->opAction(op, order(), indexPath.section, parameter,
                         [self](quint64 type, const QString &vcName, const QVariantMap &params, const ECOrderOpListModel &entry) {
                             if (!self)
                                 return;
                             // Two answers matter: a page name with its parameters, or an
                             // operation that may now run. Any other type is ignored.
                             // performConfirmed receives the entry from the answer and not the
                             // operation passed in.
                             if (type == ECOrderOpBtnListViewModel::OpenPage)
                                 QNJumpVCViewModel::viewController(self, vcName, params);
                             else if (type == ECOrderOpBtnListViewModel::Confirmed)
                                 self->performConfirmed(entry);
                         });
}

void ECOrderDetailController::performConfirmed(const ECOrderOpListModel &op)
{
    QPointer<ECOrderDetailController> self(this);
    // A copy, because an answer starts a reload that may replace the order behind the reference
    // while its fields are still needed.
    const ECOrderModel detail = order();
    // Refresh the list, reload, toast: the common ending of the on-page operations.
    auto done = [self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        self->refreshOrderList();
        self->loadOrderDetail();
        self->toast(2, message);
    };
    // Ends the wait and leaves the page as it was, without a message. failedToast below does the
    // same but shows the text it received.
    auto hide = [self](const QString &) {
        if (self)
            self->hideLoading();
    };
    auto failedToast = [self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        self->toast(2, message);
    };
    switch (op.operationType) {
    case kODCConfirmDelivery:
        showLoading();
        viewModelDetail()->merchantConfirmReceivedSuccessBlock(
            [self](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                // The page is left right after this, so the list is refreshed but the order is not
                // loaded again, unlike in the common ending.
                self->refreshOrderList();
                self->toast(2, message);
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->popViewControllerAnimated(true);
            },
            hide);
        break;
    case kODCStockUp:
        // The view model is shared by stock-up and charge-off and kept between runs, so it must
        // get the current order before each request.
        commonOpViewModel()->model = detail;
        showLoading();
        commonOpViewModel()->loadPrepareSuccessBlock(done, hide);
        break;
    case kODCChargeOff:
        commonOpViewModel()->model = detail;
        showLoading();
        commonOpViewModel()->loadVericationSuccessBlock(done, hide);
        break;
    case kODCNoDelivery: {
        auto sendGoods = QNBaseViewModel::viewModelWithVC<ECOrderSendGoodsViewModel>(this);
        // One per completion, owned by the page until its answer has come.
        QPointer<ECOrderSendGoodsViewModel> handover = sendGoods.release();
        // release() gave up the unique_ptr's ownership, so the page becomes the parent. If the
        // page closes before the answer, the view model goes with it and the guarded pointer turns
        // null.
        handover->setParent(this);
        handover->orderNo = detail.orderNo;
        showLoading();
        handover->sendGoodsSuccess(
            [done, handover](const QString &message) {
                // deleteLater and not delete, because this block is called by the very object it
                // removes.
                if (handover)
                    handover->deleteLater();
                done(message);
            },
            [failedToast, handover](const QString &message) {
                if (handover)
                    handover->deleteLater();
                failedToast(message);
            });
        break;
    }
    case kODCCancelLogistics: {
        const QList<ECOrderBeatchLogisticsOrderModel> &packages = detail.deliveryDetail->logisticsDeliveryDetail.logisticsOrderList;
        // Returns before showLoading, as no answer would come to hide the loading sign again. An
        // empty list also has no first element to read.
        if (packages.isEmpty())
            return;
        ECCancleLogisticsViewModel *cancel = cancleLogisticsViewModel();
        cancel->orderNo = detail.orderNo;
        // The ids are those of the first package in the list, also when the order has several.
        cancel->deliveryId = packages.constFirst().ID;
        cancel->referId = packages.constFirst().referId;
        cancel->deliveryNo = packages.constFirst().deliveryNo;
        showLoading();
        cancel->cancelLogisticsOrderSuccessBlock(done, failedToast);
        break;
    }
    case kODCCouponVerification:
        showLoading();
        // Success shows a toast and leaves the page. A failure keeps the page open and puts the
        // message into an alert with a single button, so it stays until it is acknowledged.
        sweepCodeViewModel()->orderVericationOrderNo(
            orderNo, detail.deliveryNo, detail.deliveryOrderId,
            [self](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                self->toast(1, message);
                if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                    nav->popViewControllerAnimated(true);
            },
            [self](const QString &message) {
                if (!self)
                    return;
                self->hideLoading();
                QNAlertView::ask({}, QString(), message, QString(), {QStringLiteral("我知道了")});
            });
        break;
    case ExtendReceipt:
        // Reached after extendReceiving and the dispatcher's confirmation. No loading sign is
        // shown for this request, so the empty failure block has nothing to undo; on success
        // loadOrderDetail shows its own.
        viewModelDetail()->delayAutoConfirmReceivedTimeSuccess(
            [self] {
                if (self)
                    self->loadOrderDetail();
            },
            {});
        break;
    default:
        break;
    }
}

// Shared by the operations row and the "more" list, so an entry acts the same way wherever it is
// placed. A null entry is ignored.
void ECOrderDetailController::cellActionopModel(const QNCommonCellModelPtr &entry)
{
    if (!entry)
        return;
    ECOrderDetailViewModel *vm = viewModelDetail();
    switch (entry->style) {
    case ECOrderDetailViewModel::CancelRow:
        // The operation is optional in the view model; without it a tap does nothing. The rights
        // entry below follows the same rule.
        if (vm->cancelOrderOpListModel)
            opOrderOpListModelAction(*vm->cancelOrderOpListModel, std::nullopt);
        break;
    case ECOrderDetailViewModel::CopyRow:
        // With an empty value the clipboard keeps its content and no success toast appears.
        if (!entry->value.isEmpty()) {
            QGuiApplication::clipboard()->setText(entry->value);
            toast(2, QStringLiteral("复制成功"));
        }
        break;
    case ECOrderDetailViewModel::CouponCodeRow:
    {
        auto *pop = new ECOrderDetailShowCouponNumPopVC;
        pop->viewModel()->orderNo = vm->orderNo;
        pop->show();
    }
        break;
    case ECOrderDetailViewModel::LaunchedRightsRow:
        if (vm->launchedRightOpListModel)
            opOrderOpListModelAction(*vm->launchedRightOpListModel, std::nullopt);
        break;
    case ECOrderDetailViewModel::PrintRow:
        printedReceipt();
        break;
    case ECOrderDetailViewModel::ExtendReceiptRow:
        extendReceiving();
        break;
    case ECOrderDetailViewModel::MoreEntry:
        // Opens the list whose choices come back into this method.
        moreBtnAction();
        break;
    default:
        break;
    }
}

void ECOrderDetailController::moreBtnAction()
{
    QVariantList titles;
    // A null entry still adds an empty title, so that positions in the shown list and in
    // opCommonMoreModes stay the same.
    for (const QNCommonCellModelPtr &entry : viewModelDetail()->opCommonMoreModes)
        titles.append(entry ? entry->key() : QString());
    titles.append(QStringLiteral("取消"));
    // Counted without the added 取消. With three entries, 取消 has index 3 and the callback returns
    // for it, as it does for a negative index.
    const qsizetype entries = viewModelDetail()->opCommonMoreModes.size();
    QPointer<ECOrderDetailController> self(this);
    QNFilterViewController *list = QNFilterViewController::filterViewControllerWithSlideDirection(
        1, 1, false, QNEdgeInsets{}, titles, -1,
        [self, entries](qint64 index, const QString &) {
            if (!self || index < 0 || index >= entries)
                return;
            if (self->m_filterViewController)
                self->m_filterViewController->dismiss();
            // The entry runs after a short delay, so the list is already closing when the entry
            // opens something of its own. The page is the timer's context, so the call is dropped
            // if the page is deleted in the meantime.
            QTimer::singleShot(kMoreRunDelayMs, self, [self, index] {
                if (!self)
                    return;
                // The entries are read again and the index checked again, because a reload during
                // the delay may have changed them.
                const QList<QNCommonCellModelPtr> &more = self->viewModelDetail()->opCommonMoreModes;
                if (index < more.size())
                    self->cellActionopModel(more.at(index));
            });
        },
        {});
    // Kept so that the callback above can close the list once an entry is chosen.
    m_filterViewController = list;
    list->show();
}

void ECOrderDetailController::printedReceipt()
{
    const qint64 type = order().orderType;
    // Order type 97 prints receipt 2, type 99 receipt 3, and any other type, such as 0 while no
    // order is loaded, receipt 1.
    const qint64 receipt = type == 97 ? 2 : (type == 99 ? 3 : 1);
    printerMgr()->autoPrintFunction(false, orderNo, receipt, this);
}

void ECOrderDetailController::extendReceiving()
{
    showLoading();
    QPointer<ECOrderDetailController> self(this);
    // First of two steps: the number of days is asked for, then travels on the operation to the
    // dispatcher. The extension itself is requested in performConfirmed, once the dispatcher
    // reports the operation as confirmed.
    viewModelDetail()->querySettingDelayReceivedTimeSuccess(
        [self](const QString &days) {
            if (!self)
                return;
            self->hideLoading();
            ECOrderOpListModel op;
            op.operationType = ExtendReceipt;
            op.parameter.insert(QStringLiteral("days"), days);
            self->opOrderOpListModelAction(op, std::nullopt);
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// --- goods block

void ECOrderDetailController::opCellAction(ECOrderDetailOpMultipleCell *, const QNCommonCellModelPtr &entry)
{
    cellActionopModel(entry);
}

void ECOrderDetailController::goodsDetailGoodsCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line)
{
    if (!line)
        return;
    // The user came from the rights page, so going back leads there; opening it again would stack
    // the two pages on each other without end.
    if (isEnterRightsDetail) {
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    // Either permission is enough; the refusal appears only when both are missing.
    if (!ECOrderDetailViewModel::hasAuthCode(QStringLiteral("zoDud#work.rights#all"))
        && !ECOrderDetailViewModel::hasAuthCode(QStringLiteral("dezuDuz#shop.rights#all"))) {
        toast(2, QStringLiteral("您没有售后管理权限"));
        return;
    }
    // The page's store is passed on, so the rights page gets the one this order was opened with.
    QNPageEntry<ECRightsDetailArgs>::open(this, {.rightsId = line->rightsOrderId(), .isEnterOrderDetail = true, .store = m_store});
}

void ECOrderDetailController::goodsCombinationCellRightAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line)
{
    if (!line)
        return;
    auto *pop = new ECTSGoodsCombinationController(this);
    // Order and line are set before show, so the pop-up has its keys when it appears.
    pop->orderNo = orderNo;
    pop->itemId = line->ID;
    pop->show();
}

void ECOrderDetailController::goodsItemSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line,
                                              const QNIndexPath &)
{
    // A line without a preview address ignores the tap.
    if (!line || line->goodsPreviewUrl().isEmpty())
        return;
    // The address comes from the server: only secure pages (or this machine's) are opened.
    if (!odcIsSafePreview(line->goodsPreviewUrl()))
        return;
    QNJumpVCViewModel::viewController(this, QStringLiteral("QNBaseWebViewController"),
                                      {{QStringLiteral("webPath"), line->goodsPreviewUrl()},
                                       {QStringLiteral("title"), QStringLiteral("商品详情")}});
}

void ECOrderDetailController::goodsCustomMadeAction(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line)
{
    if (!line)
        return;
    // One sheet for the page's life, filled anew for each opening.
    if (!m_customMadeController)
        m_customMadeController = new ECTSCustomMadeController(this);
    // The sheet is reused, so the values are replaced before each showing; otherwise those of the
    // line opened before would appear.
    m_customMadeController->setKeyValues(line->cloudCustomKeyValues());
    m_customMadeController->show();
}

void ECOrderDetailController::goodsMessageSelect(ECOrderGoodsDetailGoodsCell *, const ECOrderGoodsModelPtr &line)
{
    if (!line)
        return;
    ECGoodsMessageViewController::showGoodsMessageVcDataList(line->goodsMsgVoList());
}

#include "moc_ECOrderDetailController.cpp"
