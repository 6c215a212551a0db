/*
 * Drives a self-pickup stock-up from package request to prepare request. Loading the view starts
 * the package request, and its reply is turned by upDataAndUI into table rows, a goods-list header
 * and the state of the bottom button. The goods list holds the merchant's choice and the remark
 * cell holds the typed text; neither is copied into the page, so both are read again when needed.
 * Tapping the button goes through sendAction, a confirmation and sendGoods, whose success notifies
 * the order pages and pops this one. setArgs has to run before the view loads, because the first
 * request already needs orderNo.
 */
#include "ECOrderSelfPickPointBeachController.h"

#include "ASCollectionData.h"
#include "ECOrderCommomOpViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECOrderSelfPickPointBeachGoodsListController.h"
#include "ECQueryPackageInfoViewModel.h"
#include "ECShipPageSetUp.h"
#include "ECAlertController.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonCellModel.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
void beachToast(const QString &message)
{
    QNSVP::showSVPWithType(ECOrderPickupStyle::kToastType, message, ECOrderPickupStyle::kToastSeconds, true, {});
}

const QString kBeachRemarkIdentifier = QStringLiteral("ECOrderSelfPickPointBeachRemarkCell");
} // namespace

ECOrderSelfPickPointBeachController::ECOrderSelfPickPointBeachController(int, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

// Defaulted here, not in the header, because the unique_ptr members point to types the header only
// forward-declares, and destroying them needs the full definitions.
ECOrderSelfPickPointBeachController::~ECOrderSelfPickPointBeachController() = default;

ECOrderCommomOpViewModel *ECOrderSelfPickPointBeachController::commonOpViewModel()
{
    // Created on first use and then kept, so every stock-up attempt shares this one view model and
    // sendGoods has to overwrite all the fields it uses.
    if (!m_commonOpViewModel)
        m_commonOpViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
    return m_commonOpViewModel.get();
}

ECQueryPackageInfoViewModel *ECOrderSelfPickPointBeachController::packageInfoViewModel()
{
    if (!m_packageInfoViewModel)
        m_packageInfoViewModel = QNBaseViewModel::viewModelWithVC<ECQueryPackageInfoViewModel>(this);
    return m_packageInfoViewModel.get();
}

ECOrderSelfPickPointBeachGoodsListController *ECOrderSelfPickPointBeachController::goodsListController()
{
    // The page is the first parent; addTableHeaderView later moves the list into the header
    // widget, which then owns it.
    if (!m_goodsListController)
        m_goodsListController = new ECOrderSelfPickPointBeachGoodsListController(this);
    return m_goodsListController;
}

ECOrderSelfPickPointBeachRemarkCell *ECOrderSelfPickPointBeachController::remarkcell()
{
    // m_remarkcell is a QPointer, so it reads null if the cell has been destroyed, and a fresh
    // cell without the old text is made.
    if (!m_remarkcell) {
        m_remarkcell = new ECOrderSelfPickPointBeachRemarkCell(QNTableViewCell::CellStyle::Default,
                                                               kBeachRemarkIdentifier);
    } else {
        // The one remark cell may sit in the table's pool after a reload: take it back out, so
        // the same cell (and its text) is handed out again and never pooled twice.
        tableView()->dequeueReusableCellWithIdentifier(kBeachRemarkIdentifier);
    }
    return m_remarkcell;
}

void ECOrderSelfPickPointBeachController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品备货"));
    hideRefreshHeader();
    tableView()->setSeparatorColor(Qt::transparent);
    // The request starts before the button exists, which is why upDataAndUI tests m_sendGoodBtn
    // for null.
    loadDeliveryDetail();
    addSendGoodsButton();
}

void ECOrderSelfPickPointBeachController::loadDeliveryDetail()
{
    ECQueryPackageInfoViewModel *model = packageInfoViewModel();
    model->orderNo = orderNo;
    showLoading();
    // The reply may come after the page is destroyed; the QPointer then reads null and both
    // callbacks return without touching it. On failure the rows stay empty and no header is built.
    QPointer<ECOrderSelfPickPointBeachController> self(this);
    model->loadDeliveryDetailSuccess(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            self->upDataAndUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            beachToast(message);
            self->hideLoading();
        });
}

void ECOrderSelfPickPointBeachController::upDataAndUI()
{
    const auto &info = packageInfoViewModel()->packageInfoModel;
    m_keyValues = info.KeyValueModel.keyValues;
    // Null entries go first, since last() below is dereferenced without a check. The list is a
    // copy but its rows are shared with the view model, so the underline change shows there too.
    m_keyValues.removeAll(nullptr);
    if (!m_keyValues.isEmpty())
        m_keyValues.last()->showUnderLine = false;

    const QList<ECOrderGoodsModel> &lines = info.beatchModel.unDeliveryGoodsList;
    // One line whose goodsSourceType is not 2 is enough to enable the button. Types {2, 2} leave
    // it disabled, {2, 0} enable it, and an empty list disables it because any_of over nothing is
    // false.
    const bool canSend = std::any_of(lines.cbegin(), lines.cend(),
                                     [](const ECOrderGoodsModel &line) { return line.goodsSourceType != 2; });
    if (m_sendGoodBtn)
        m_sendGoodBtn->setEnabled(canSend);
    // Set before the header is built, which passes the flag to the goods list; sendGoods later
    // sends the same value with the request.
    m_canSplitPackage = info.beatchModel.canSplitPackage != 0;
    // The goods list is filled before the table reloads, so the count row reads its quantity from
    // the new goods and not from an empty list.
    addTableHeaderView();
    tableView()->reloadData();
}

void ECOrderSelfPickPointBeachController::addTableHeaderView()
{
    const auto &info = packageInfoViewModel()->packageInfoModel;
    ECOrderSelfPickPointBeachGoodsListController *list = goodsListController();
    list->setCanSplitPackage(m_canSplitPackage);
    list->setBisSignType(m_store.bisSignType);
    list->setItemList(info.beatchModel.unDeliveryGoodsList);
    // Read after the items are set, as the height depends on them. Rounding up keeps a fractional
    // last pixel from being cut off: 240.3 becomes 241.
    const int height = int(std::ceil(list->viewHeight()));

    m_tableHeaderView = new QWidget;
    QNStylePalette::setBackground(m_tableHeaderView, ECOrderPickupStyle::theme(ECOrderPickupStyle::kAssistSexId));
    m_tableHeaderView->resize(UIView_Extension::screenWidth(), height);
    // The list is pinned to the top, left and right at its own full height.
    auto *pin = new QVBoxLayout(m_tableHeaderView);
    pin->setContentsMargins(0, 0, 0, 0);
    pin->setSpacing(0);
    list->setFixedHeight(height);
    // Adding the list to this layout reparents it to m_tableHeaderView, so its lifetime now
    // follows the header's.
    pin->addWidget(list, 0, Qt::AlignTop);
    list->show();
    tableView()->setTableHeaderView(m_tableHeaderView);
    layoutPage();
}

void ECOrderSelfPickPointBeachController::addSendGoodsButton()
{
    m_bottomBar = new QWidget(this);
    QNStylePalette::setBackground(m_bottomBar, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    QPointer<ECOrderSelfPickPointBeachController> self(this);
    m_sendGoodBtn = ECShipPageSetUp::newBarButton(m_bottomBar, QStringLiteral("备货"), [self] {
        if (self)
            self->sendAction();
    });
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    m_bottomBar->show();
    m_sendGoodBtn->show();
    layoutPage();
}

void ECOrderSelfPickPointBeachController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

void ECOrderSelfPickPointBeachController::layoutPage()
{
    // A resize can arrive before addSendGoodsButton has run, when there is no bar to place yet.
    if (!m_bottomBar)
        return;
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECOrderSelfPickPointBeachController::operationCallback(const QVariantMap &)
{
    // The list may report a change before the view is loaded. Nothing is lost by skipping it,
    // because the count is computed whenever a row is measured or drawn.
    if (isViewLoaded())
        tableView()->reloadData();
}

std::shared_ptr<QNCommonCellModel> ECOrderSelfPickPointBeachController::rowAt(const QNIndexPath &indexPath) const
{
    // Gives null for any path outside section 0 or the current rows, so callers test the result
    // instead of checking ranges themselves.
    if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= m_keyValues.size())
        return nullptr;
    return m_keyValues.at(indexPath.row);
}

void ECOrderSelfPickPointBeachController::applyCountRow(const std::shared_ptr<QNCommonCellModel> &row) const
{
    // Writes into the shared row model, so it runs before both measuring and drawing to keep the
    // two in step. A choice of 3 gives "3件"; without a goods list the row shows "0件". Other styles
    // are left untouched.
    if (row && row->style == CountRow) {
        const qint64 count = m_goodsListController ? m_goodsListController->selectGoodsCount() : 0;
        row->value = QStringLiteral("%1件").arg(count);
    }
}

int ECOrderSelfPickPointBeachController::numberOfSectionsInTableView(QNTableView *) { return 1; }

int ECOrderSelfPickPointBeachController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 ? int(m_keyValues.size()) : 0;
}

QNTableViewCell *ECOrderSelfPickPointBeachController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    const auto row = rowAt(indexPath);
    if (row && row->style == RemarkRow) {
        // Only the title and placeholder are set here. The typed remark lives in the cell alone,
        // so using one kept cell is what carries it across reloads.
        ECOrderSelfPickPointBeachRemarkCell *cell = remarkcell();
        cell->setTitleStr(row->key());
        cell->setPlaceholderStr(QStringLiteral("请输入备注信息"));
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    applyCountRow(row);
    cell->setModel(row, indexPath.row, int(m_keyValues.size()));
    return cell;
}

double ECOrderSelfPickPointBeachController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                             const QNIndexPath &indexPath)
{
    const auto row = rowAt(indexPath);
    if (!row)
        return 0;
    // The remark row is drawn by its own cell type, so it takes a fixed height and skips the
    // common cell's measuring.
    if (row->style == RemarkRow)
        return ECOrderPickupStyle::kRemarkRowHeight;
    applyCountRow(row);
    // The row measures itself when a cell applies it: apply it once off screen first.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    m_measureCell->setModel(row, indexPath.row, int(m_keyValues.size()));
    // Detaches the row so the off-screen cell does not hold on to it; the measured height stays in
    // the row and is read next.
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

double ECOrderSelfPickPointBeachController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECOrderPickupStyle::kSpacerHeight;
}

double ECOrderSelfPickPointBeachController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderPickupStyle::kNoneHeight;
}

QWidget *ECOrderSelfPickPointBeachController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderSelfPickPointBeachController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderSelfPickPointBeachController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                           const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    const auto row = rowAt(indexPath);
    // For a "tel" row the value is the number to call; other rows do nothing more than the base
    // class's handling.
    if (row && row->type() == QStringLiteral("tel"))
        QNCallManagerVC::call(row->value, this, {});
}

void ECOrderSelfPickPointBeachController::sendAction()
{
    // A missing goods list, as after a failed load, is answered like an empty choice.
    if (!m_goodsListController || m_goodsListController->selectGoodsLines().isEmpty()) {
        beachToast(QStringLiteral("请勾选商品进行备货"));
        return;
    }
    QPointer<ECOrderSelfPickPointBeachController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Index 1 is the confirm button; any other answer leaves the page and the choice as
            // they were.
            if (self && index == 1)
                self->sendGoods();
        },
        QString(), QStringLiteral("确认已备货完成?备货后买家可提货。"), QStringLiteral("取消"), {QStringLiteral("确认")});
}

void ECOrderSelfPickPointBeachController::sendGoods()
{
    QVariantMap event{{QStringLiteral("pagename"), QStringLiteral("deliver")},
                      {QStringLiteral("elementid"), QStringLiteral("deliver")},
                      {QStringLiteral("eventtype"), QStringLiteral("tap")}};
    // Recorded before the after-sale check, so an attempt that ends in sendGoodsError is counted
    // as well.
    ASCollectionData::sharedASCollectionData()->collectionData(&event);

    ECOrderCommomOpViewModel *request = commonOpViewModel();
    request->orderNo = orderNo;
    // Reads the member and not remarkcell(), which would create a cell or take one from the
    // table's pool. Without a remark row the remark is empty.
    request->remarkStr = m_remarkcell ? m_remarkcell->contentTextField()->text() : QString();
    request->selectGoodsListArr = m_goodsListController ? m_goodsListController->selectGoodsArray()
                                                        : QList<ECOrderGoodsModel>();
    request->isSplitPackage = m_canSplitPackage;
    // Ends before showLoading, so there is no loading state to undo on this path.
    if (request->hasActivistGoods()) {
        sendGoodsError();
        return;
    }
    showLoading();
    QPointer<ECOrderSelfPickPointBeachController> self(this);
    request->newLoadPrepareSuccessBlock(
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // The order pages are told first, while this page is still in place as the starting
            // point of the lookup. The pop may end the page's life, so the toast after it uses
            // only the message.
            self->refreshOrderList();
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
            beachToast(message);
        },
        [self](const QString &) {
            // The request layer has shown the server's message; the choice and remark stay.
            if (self)
                self->hideLoading();
        });
}

void ECOrderSelfPickPointBeachController::sendGoodsError()
{
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QStringLiteral("发货失败"), QStringLiteral("订单中存在售后商品，请前往售后列表处理"), QStringLiteral("取消"), 0,
        QStringLiteral("确定"), 2, {});
    alert->showFromParentVC(this);
}

void ECOrderSelfPickPointBeachController::refreshOrderList()
{
    QVariantMap params;
    // Keys without a value are left out, so receivers can tell "not given" from a default. An
    // orderNo that is empty but not null is still passed.
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    if (!orderNo.isNull())
        params.insert(QStringLiteral("orderNo"), orderNo);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECPVerificationListController")},
        params);
}

ECOrderSelfPickPointBeachController::Args ECOrderSelfPickPointBeachController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    map.take("filterType", args.filterType);
    map.take("indexPath", args.indexPath);
    // The list of taken keys is filled only for callers that ask for it.
    if (taken)
        *taken = map.taken();
    // Entered by name (the order operations): the store of the moment.
    args.store = ECStoreContext::current();
    return args;
}

QStringList ECOrderSelfPickPointBeachController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECOrderSelfPickPointBeachController::setArgs(const Args &args)
{
    // Empty fields are skipped: with only orderNo given, filterType stays invalid and
    // refreshOrderList later omits that key.
    if (args.filterType)
        filterType = *args.filterType;
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    if (args.orderNo)
        orderNo = *args.orderNo;
    // Has to be in place before the header is built, where bisSignType is handed to the goods
    // list.
    if (args.store)
        m_store = *args.store;
}

#include "moc_ECOrderSelfPickPointBeachController.cpp"
