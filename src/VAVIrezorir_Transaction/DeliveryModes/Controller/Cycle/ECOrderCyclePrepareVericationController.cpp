/*
 * Lets the user pick a period of a cycle order and then mark it as stocked up or verify it;
 * prepareVericationType decides which. setArgs() fills the page's fields, viewDidLoad() hands them
 * to the view model, and from then on the table, the period picker and the requests work on the
 * view model. The button runs sendAction(), sendGoods() and loadCommonOPOrder() in turn: a
 * question, a detail request, then the operation itself. After success opListVC() tells the pages
 * that show the order and leaves this one.
 */
#include "ECOrderCyclePrepareVericationController.h"

#include "ECOrderCommomOpViewModel.h"
#include "ECOrderPickupStyle.h"
#include "ECShipPageSetUp.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNFilterViewController.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QN_Title_Detail_Arrows.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QVariantList>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// These texts are compared with the keys of the rows to find the two special ones. If the opener
// sends other texts, the rows are shown as common rows, without the picker or the period's time.
const QString kCyclePrepareCurrentRow = QStringLiteral("当前期数");
const QString kCyclePrepareTimeRow = QStringLiteral("提货时间");

void cyclePrepareToast(const QString &message)
{
    QNSVP::showSVPWithType(ECOrderPickupStyle::kToastType, message, ECOrderPickupStyle::kToastSeconds, true, {});
}

// Accepts a row in three forms. A shared pointer gives the very row the sender holds, a plain
// model is copied into a new row, and a map is converted. Anything else gives null, which the
// caller skips.
QNCommonCellModelPtr cyclePrepareRowFrom(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<QNCommonCellModelPtr>())
        return value.value<QNCommonCellModelPtr>();
    if (value.metaType() == QMetaType::fromType<QNCommonCellModel>())
        return std::make_shared<QNCommonCellModel>(value.value<QNCommonCellModel>());
    if (value.metaType().id() == QMetaType::QVariantMap)
        return QNCommonCellModel::fromVariant(value.toMap());
    return nullptr;
}
} // namespace

// The int argument is ignored: the base class gets 1 whatever the caller passes.
ECOrderCyclePrepareVericationController::ECOrderCyclePrepareVericationController(int, QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECOrderCyclePrepareVericationController::~ECOrderCyclePrepareVericationController()
{
    // The picker is kept for the whole life of the page and released here; deleteLater() leaves
    // the deletion to the event loop.
    if (m_filter)
        m_filter->deleteLater();
}

void ECOrderCyclePrepareVericationController::setKeyValuesVariant(const QVariant &value)
{
    // The exact type is tested, so a ready list of rows is taken over as it is, without converting
    // each row.
    if (value.metaType() == QMetaType::fromType<QList<QNCommonCellModelPtr>>()) {
        keyValues = value.value<QList<QNCommonCellModelPtr>>();
    } else {
        keyValues.clear();
        // Only lists count: a text or a number would otherwise convert into a list of itself.
        const QVariantList rows = value.metaType().id() == QMetaType::QVariantList ? value.toList() : QVariantList();
        for (const QVariant &row : rows) {
            if (QNCommonCellModelPtr model = cyclePrepareRowFrom(row))
                keyValues.append(model);
        }
    }
    // A ready list may itself hold null rows. Removing them here means code that walks the rows
    // after this call finds no null among them.
    keyValues.removeAll(nullptr);
}

void ECOrderCyclePrepareVericationController::setGoodsPromotionInfoVariant(const QVariant &value)
{
    // Unlike the rows above, a value of another type changes nothing here: the earlier goods info
    // stays.
    if (value.metaType() == QMetaType::fromType<ECOrderGoodsPromotionInfoModel>())
        goodsPromotionInfo = value.value<ECOrderGoodsPromotionInfoModel>();
    else if (value.metaType().id() == QMetaType::QVariantMap)
        goodsPromotionInfo = QNModelMapper::map<ECOrderGoodsPromotionInfoModel>(value.toMap());
}

ECOrderCyclePrepareVericationViewModel *ECOrderCyclePrepareVericationController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCyclePrepareVericationViewModel>(this);
    return m_viewModel.get();
}

ECOrderCommomOpViewModel *ECOrderCyclePrepareVericationController::commomOpViewModel()
{
    if (!m_commomOpViewModel)
        m_commomOpViewModel = QNBaseViewModel::viewModelWithVC<ECOrderCommomOpViewModel>(this);
    return m_commomOpViewModel.get();
}

void ECOrderCyclePrepareVericationController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    hideRefreshHeader();
    ECOrderCyclePrepareVericationViewModel *model = viewModel();
    // The view model takes copies, so the page's fields must be set before this runs; a later
    // change of orderNo or keyValues does not reach it.
    model->orderNo = orderNo;
    model->goodsPromotionInfo = goodsPromotionInfo;
    addSendGoodsButton();
    // Number, goods info and status are all handed over before setUpSelectedCycleNumArray() runs.
    model->packageStatus = prepareVericationType;
    model->setUpSelectedCycleNumArray();
    // The table reads its rows from the view model, so they go in before reloadData().
    model->setKeyValues(keyValues);
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->reloadData();
    loadNoticeMessage();
}

void ECOrderCyclePrepareVericationController::addSendGoodsButton()
{
    m_bottomBar = new QWidget(this);
    QNStylePalette::setBackground(m_bottomBar, ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainWhiteId));
    // The title is chosen once, when the button is made; changing prepareVericationType afterwards
    // does not rename it.
    const QString title = prepareVericationType == StockUp ? QStringLiteral("备货完成") : QStringLiteral("核销");
    QPointer<ECOrderCyclePrepareVericationController> self(this);
    m_sendGoodBtn = ECShipPageSetUp::newBarButton(m_bottomBar, title, [self] {
        if (self)
            self->sendAction();
    });
    m_bottomBar->show();
    m_sendGoodBtn->show();
    layoutPage();
}

void ECOrderCyclePrepareVericationController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutPage();
}

void ECOrderCyclePrepareVericationController::layoutPage()
{
    // Resize events can come before addSendGoodsButton() has made the bar, which is why that
    // method also calls this one at its end.
    if (!m_bottomBar)
        return;
    ECShipPageSetUp::layoutBottomBar(this, m_bottomBar, m_sendGoodBtn);
}

void ECOrderCyclePrepareVericationController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

// The one place that turns a table position into a row. Another section, a negative row or one
// past the end gives null: with three rows, 0 to 2 give a row and 3 gives null. Callers must test
// the result.
QNCommonCellModelPtr ECOrderCyclePrepareVericationController::rowAt(const QNIndexPath &indexPath) const
{
    // This method is const and does not create the view model; until there is one, the page's own
    // rows are used.
    const QList<QNCommonCellModelPtr> &rows = m_viewModel ? m_viewModel->keyValues() : keyValues;
    if (indexPath.section != 0 || indexPath.row < 0 || indexPath.row >= rows.size())
        return nullptr;
    return rows.at(indexPath.row);
}

int ECOrderCyclePrepareVericationController::numberOfSectionsInTableView(QNTableView *) { return 1; }

int ECOrderCyclePrepareVericationController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return section == 0 ? int(viewModel()->keyValues().size()) : 0;
}

QNTableViewCell *ECOrderCyclePrepareVericationController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                         const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (row && row->key() == kCyclePrepareCurrentRow) {
        QN_Title_Detail_Arrows *cell = QN_Title_Detail_Arrows::cellFromTableView(table);
        cell->setCellTitle(row->key());
        // The detail is the title of the chosen period from the view model, not the value of the
        // row, so a reload after a new choice shows the new period.
        cell->setCellDetail(viewModel()->currentTitle());
        cell->setCellDetailColor(ECOrderPickupStyle::theme(ECOrderPickupStyle::kMainThreeId));
        cell->setShowBottomLine(true);
        return cell;
    }
    return commonCellIndexPath(indexPath, row);
}

QNTableViewCell *ECOrderCyclePrepareVericationController::commonCellIndexPath(const QNIndexPath &indexPath,
                                                                              const QNCommonCellModelPtr &model)
{
    QNCommonCell *cell = QNCommonCell::cellFromTableView(tableView());
    // The time belongs to the chosen period, so it is written into the row before each display.
    // The row object itself is changed and keeps the time afterwards; without a current period its
    // value is left as it was.
    if (model && model->key() == kCyclePrepareTimeRow && viewModel()->currentPackAgeModel)
        model->value = viewModel()->currentPackAgeModel->expectDeliveryTime;
    cell->setModel(model, indexPath.row, tableViewNumberOfRowsInSection(tableView(), 0));
    return cell;
}

double ECOrderCyclePrepareVericationController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                                 const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return 0;
    if (row->key() == kCyclePrepareCurrentRow)
        return ECOrderPickupStyle::kArrowRowHeight;
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    // The height is read from the row after a cell that is not in the table has been given that
    // row. One such cell serves all rows, and it is set back to null so that it does not hold on
    // to the last one.
    m_measureCell->setModel(row, indexPath.row, tableViewNumberOfRowsInSection(table, 0));
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

double ECOrderCyclePrepareVericationController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return 15;
}

double ECOrderCyclePrepareVericationController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECOrderPickupStyle::kNoneHeight;
}

QWidget *ECOrderCyclePrepareVericationController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECOrderCyclePrepareVericationController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECOrderCyclePrepareVericationController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                               const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    const QNCommonCellModelPtr row = rowAt(indexPath);
    if (!row)
        return;
    // Only two kinds of row react to a tap: the current period opens the picker and a "tel" row
    // dials its value. The key is tested first, so the period row opens the picker whatever its
    // type.
    if (row->key() == kCyclePrepareCurrentRow)
        showPeriodPicker();
    else if (row->type() == QStringLiteral("tel"))
        QNCallManagerVC::call(row->value, this, {});
}

void ECOrderCyclePrepareVericationController::showPeriodPicker()
{
    ECOrderCyclePrepareVericationViewModel *model = viewModel();
    // The picker is built on the first tap and shown again later. Its titles and its starting
    // selection are therefore read once; titles that change afterwards do not reach it.
    if (!m_filter) {
        QVariantList titles;
        // as_const keeps the loop from detaching, and so copying, a shared list.
        for (const QString &title : std::as_const(model->cyclePurchaseMenuTitles))
            titles.append(title);
        QPointer<ECOrderCyclePrepareVericationController> self(this);
        m_filter = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, true, QNEdgeInsets(), titles, model->fillterSelectedIndex,
            [self](qint64 index, const QString &) {
                if (!self)
                    return;
                ECOrderCyclePrepareVericationViewModel *vm = self->viewModel();
                // Choosing the current period again changes nothing, and the last title is not
                // accepted as a period: with four titles, 0 to 2 can be chosen and 3 is ignored.
                // Both sides are read from the view model at the time of the choice, not when the
                // picker was built.
                if (index == vm->fillterSelectedIndex || index >= vm->cyclePurchaseMenuTitles.size() - 1)
                    return;
                vm->setFillterSelectedIndex(index);
                // Both the title of the current period and its pickup time depend on the choice,
                // so the table is drawn again.
                self->tableView()->reloadData();
            },
            {});
    }
    m_filter->show();
}

void ECOrderCyclePrepareVericationController::sendAction()
{
    if (!viewModel()->currentPackAgeModel) {
        // Nothing to act on: a request without a period would act on the whole order.
        cyclePrepareToast(prepareVericationType == StockUp ? QStringLiteral("暂无待备货的期数")
                                                           : QStringLiteral("暂无待核销的期数"));
        return;
    }
    const QString question = prepareVericationType == StockUp ? QStringLiteral("确认已备货完成?备货后买家可提货。")
                                                              : QStringLiteral("确认要核销该笔订单?核销后将不能取消。");
    QPointer<ECOrderCyclePrepareVericationController> self(this);
    // Index 0 is "取消" and ends here; another index goes on to the requests. The question is asked
    // before anything is sent.
    QNAlertView::ask(
        [self](int index) {
            if (self && index != 0)
                self->sendGoods();
        },
        QString(), question, QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECOrderCyclePrepareVericationController::sendGoods()
{
    // The loading display stays on through both requests. It is taken down when the first one
    // fails, or in loadCommonOPOrder() when the second ends or cannot start.
    showLoading();
    QPointer<ECOrderCyclePrepareVericationController> self(this);
    viewModel()->loadSendGoodsDetailSuccess(
        [self](const QString &) {
            if (self)
                self->loadCommonOPOrder();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

void ECOrderCyclePrepareVericationController::loadCommonOPOrder()
{
    // Asked for only after the detail request has succeeded. A missing id and an empty one are
    // treated alike.
    const std::optional<QString> deliveryOrderId = viewModel()->getDeliveryOrderId();
    if (!deliveryOrderId || deliveryOrderId->isEmpty()) {
        // Without the period's self-pickup order the request would act on every period.
        hideLoading();
        cyclePrepareToast(QStringLiteral("未找到该期的自提包裹，请刷新后重试"));
        return;
    }
    ECOrderCommomOpViewModel *request = commomOpViewModel();
    request->selfPickupOrderId = *deliveryOrderId;
    request->orderNo = viewModel()->orderNo;
    QPointer<ECOrderCyclePrepareVericationController> self(this);
    // The message is shown before the page closes, and opListVC() comes last because it may take
    // this page off the stack.
    auto success = [self](const QString &message) {
        if (!self)
            return;
        self->hideLoading();
        cyclePrepareToast(message);
        self->opListVC();
    };
    auto failure = [self](const QString &) {
        if (self)
            self->hideLoading();
    };
    // A type other than StockUp leads to the verification, in line with the button title and the
    // question. Both requests share the same callbacks and the fields set above.
    if (prepareVericationType == StockUp)
        request->loadPrepareSuccessBlock(success, failure);
    else
        request->loadVericationSuccessBlock(success, failure);
}

void ECOrderCyclePrepareVericationController::opListVC()
{
    // The refresh starts from this page, so it runs before the pop, while the page is still in
    // place. Without a navigation controller the page stays open, but the refresh has still been
    // sent.
    refreshOrderList();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void ECOrderCyclePrepareVericationController::refreshOrderList()
{
    QVariantMap params;
    // Parameters without a value are left out and not sent as empty ones, so a receiver can tell a
    // missing key from a given one.
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (m_indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*m_indexPath));
    const QString number = viewModel()->orderNo;
    // Tests for null, not for empty: an empty but non-null number is still passed on.
    if (!number.isNull())
        params.insert(QStringLiteral("orderNo"), number);
    // The receivers are given by class name, so this page needs none of their headers; renaming
    // one of these classes means changing the text here too.
    UIResponder_Callback::performOperationWithCallbackControllers(
        this,
        {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController"),
         QStringLiteral("ECPVerificationListController")},
        params);
}

ECOrderCyclePrepareVericationController::Args ECOrderCyclePrepareVericationController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    // A key that is missing from the map leaves its argument unset, which setArgs() reads as "keep
    // the present value". If given, `taken` receives the keys the map reports as used.
    Args args;
    QNHandOffMap map(params);
    map.take("orderNo", args.orderNo);
    map.take("filterType", args.filterType);
    map.take("indexPath", args.indexPath);
    map.take("keyValues", args.keyValues);
    map.take("goodsPromotionInfo", args.goodsPromotionInfo);
    map.take("prepareVericationType", args.prepareVericationType);
    map.take("title", args.title);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECOrderCyclePrepareVericationController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Applies only the arguments that are set; the other fields keep their values. Rows and goods info
// go through the variant setters, so openers may pass typed values or plain maps and lists. It has
// to run before viewDidLoad(), which copies most of these fields into the view model.
void ECOrderCyclePrepareVericationController::setArgs(const Args &args)
{
    if (args.filterType)
        filterType = *args.filterType;
    if (args.goodsPromotionInfo)
        setGoodsPromotionInfoVariant(*args.goodsPromotionInfo);
    if (args.indexPath)
        setIndexPath(*args.indexPath);
    if (args.keyValues)
        setKeyValuesVariant(*args.keyValues);
    if (args.orderNo)
        orderNo = *args.orderNo;
    if (args.prepareVericationType)
        prepareVericationType = *args.prepareVericationType;
    if (args.title)
        setTitle(*args.title);
}

#include "moc_ECOrderCyclePrepareVericationController.cpp"
