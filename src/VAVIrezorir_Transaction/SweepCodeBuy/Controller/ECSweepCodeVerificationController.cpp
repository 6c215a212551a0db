/*
 * Shows the order that was found and carries out its verification. setCheckModel prepares the
 * information rows with the store's currency sign, and the table callbacks then serve the goods
 * block as section 0 and those rows as section 1. The bottom bar is added at load, and only for an
 * order in the waiting state. Its button asks for confirmation, verification sends the request,
 * and success pops the page while failure leaves it open. The store has to be set before the
 * order, because the rows are formatted as the order is taken in.
 */
#include "ECSweepCodeVerificationController.h"

#include "ECPVerificationBar.h"
#include "ECPVerificationStyle.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECSweepCodeDetailFootView.h"
#include "QNAlertView.h"
#include "QNCommonCell.h"
#include "QNCommonFoldCell.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "UIView_Extension.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
constexpr qint64 kSweepWaitingStatus = 2; // waiting to leave the store: the only verifiable state
// Row styles. Both decide how the currency sign is written into the value; the fold style also
// selects the folding cell and a height measured by the table.
constexpr qint64 kSweepFoldStyle = 2;
constexpr qint64 kSweepAmountStyle = 1;
} // namespace

ECSweepCodeVerificationController::ECSweepCodeVerificationController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
    setObjectName(QStringLiteral("ECSweepCodeVerificationController"));
}

ECSweepCodeVerificationController::~ECSweepCodeVerificationController() = default;

ECSweepCodeVerificationController *ECSweepCodeVerificationController::open(QWidget *from, const ECOrderModelPtr &order,
                                                                           const ECStoreContext &store)
{
    auto *page = new ECSweepCodeVerificationController;
    // Must precede setCheckModel, which reads the currency sign from the store; in the other order
    // the rows would be formatted with the default store's sign.
    page->store = store;
    page->setCheckModel(order);
    // The cast yields null if the push returns no page or one of another class, so callers that
    // use the result have to check it.
    return qobject_cast<ECSweepCodeVerificationController *>(
        QNJumpVCViewModel::pushPage(from, page, true, QStringLiteral("ECSweepCodeVerificationController")));
}

ECSweepCodeBuyViewModel *ECSweepCodeVerificationController::detailViewModel()
{
    if (!m_detailViewModel)
        m_detailViewModel = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
    return m_detailViewModel.get();
}

ECOrderGoodsDetailGoodsCell *ECSweepCodeVerificationController::orderGoodsDetailGoodsCell()
{
    // This cell is used for measuring and is separate from the ones the table displays. It caches
    // its height until setCheckModel marks it stale.
    if (!m_orderGoodsDetailGoodsCell)
        m_orderGoodsDetailGoodsCell.reset(ECOrderGoodsDetailGoodsCell::xibView());
    return m_orderGoodsDetailGoodsCell.get();
}

QString ECSweepCodeVerificationController::normalisedValue(qint64 style, const QString &value, const QString &sign)
{
    // With no sign the amount branch would strip the spaces from the value and put one in front,
    // so the value is returned untouched.
    if (sign.isEmpty())
        return value;
    // Removes the sign wherever it occurs and puts one in front, so a value with or without it
    // ends up the same: with "¥", both "12.00" and "¥12.00" become "¥12.00". Repeating the call
    // changes nothing.
    if (style == kSweepFoldStyle) {
        QString bare = value;
        bare.remove(sign);
        return sign + bare;
    }
    // Same idea with a space after the sign: "12.00" becomes "¥ 12.00", and "¥ 12.00" stays as it
    // is. Here the sign and space are removed as one unit.
    if (style == kSweepAmountStyle) {
        const QString spaced = sign + QLatin1Char(' ');
        QString bare = value;
        bare.remove(spaced);
        return spaced + bare;
    }
    return value;
}

void ECSweepCodeVerificationController::setCheckModel(const ECOrderModelPtr &order)
{
    m_checkModel = order;
    // Emptied before the null check, so a null order leaves no rows of the previous one behind.
    m_datasource.clear();
    if (!order)
        return;
    // The goods block shows no state of its own here.
    order->orderStatusName.clear();
    const QString &sign = store.currencySign;
    for (const QNCommonCellModelPtr &row : order->keyValues()) {
        if (!row)
            continue;
        // Writes into the row object itself, not a copy, so whoever shares that row sees the
        // formatted value.
        row->value = normalisedValue(row->style, row->value, sign);
        m_datasource.append(row);
    }
    // A negative height marks the measuring cell as stale, so the next height request fills it
    // with the new order. If the cell does not exist yet there is nothing to reset.
    if (m_orderGoodsDetailGoodsCell)
        m_orderGoodsDetailGoodsCell->setCellHeight(-1);
    if (isViewLoaded())
        tableView()->reloadData();
}

void ECSweepCodeVerificationController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    namespace S = ECPVerificationStyle;
    setWindowTitle(QStringLiteral("核销订单"));
    S::setBackground(this, S::hex(S::kPageGrey));
    tableView()->setRowHeight(S::kSweepEstimatedRow);
    tableView()->setSeparatorColor(Qt::transparent);
    detailViewModel()->checkModel = m_checkModel;
    // The order has to be in place before the page loads, as the choice about the bar is made
    // here. Any status other than waiting gives a page that can be read but not verified.
    if (m_checkModel && m_checkModel->orderStatus == kSweepWaitingStatus)
        addFooterBtn();
    // Runs after the bar is added because the table's height depends on it.
    placeViews();
    tableView()->reloadData();
}

void ECSweepCodeVerificationController::addSubTableview()
{
    // Placed above the bottom bar by placeViews().
    tableView()->setParent(this);
    // Changing a widget's parent hides it in Qt, so the table has to be shown again.
    tableView()->show();
}

void ECSweepCodeVerificationController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

void ECSweepCodeVerificationController::placeViews()
{
    if (!isViewLoaded())
        return;
    // Without the bar the table fills the page. With a page height of 600 and a bar of 60 it gets
    // 540, and a page lower than the bar gives 0 instead of a negative height.
    const int bar = m_footer ? int(m_footer->viewHeight()) : 0;
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
}

void ECSweepCodeVerificationController::addFooterBtn()
{
    // Keeps a second call from stacking another bar on the first.
    if (m_footer)
        return;
    QPointer<ECSweepCodeVerificationController> self(this);
    m_footer = ECPVerificationInternal::addVerificationBar(this, QStringLiteral("sweepCodeVerificationFooter"), [self] {
        if (self)
            self->verificationAction();
    });
}

void ECSweepCodeVerificationController::verificationAction()
{
    QPointer<ECSweepCodeVerificationController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Index 1 is the confirm button; any other answer leaves the order as it is.
            if (self && index == 1)
                self->verification();
        },
        QStringLiteral("确认要核销该笔订单?"), QString(), QStringLiteral("取消"), {QStringLiteral("确认")});
}

void ECSweepCodeVerificationController::verification()
{
    // One request at a time: a second confirmation while the first is still pending is ignored, so
    // the order is not submitted twice.
    if (!m_checkModel || m_verifying)
        return;
    m_verifying = true;
    ECSweepCodeBuyViewModel *model = detailViewModel();
    model->code = m_checkModel->orderNo;
    showLoading();
    // The reply may outlive the page. Both callbacks stop on a null pointer, then clear the flag
    // and the loading indicator before doing anything else.
    QPointer<ECSweepCodeVerificationController> self(this);
    model->orderVericationOrderNo(
        m_checkModel->orderNo, m_checkModel->deliveryNo, m_checkModel->deliveryOrderId,
        [self](const QString &text) {
            if (!self)
                return;
            self->m_verifying = false;
            self->hideLoading();
            QNSVP::showSVPWithType(1, text, 2, true, nullptr);
            // The pop comes last, after the page's own state is settled. A page outside a
            // navigation stack has no controller and simply stays.
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self](const QString &text) {
            if (!self)
                return;
            self->m_verifying = false;
            self->hideLoading();
            // The page remains open with m_verifying cleared, so the user can try again from the
            // bar.
            QNAlertView::ask(nullptr, QString(), text, QString(), {QStringLiteral("我知道了")});
        });
}

int ECSweepCodeVerificationController::numberOfSectionsInTableView(QNTableView *)
{
    // Without information rows only the goods block and its summary.
    return m_datasource.isEmpty() ? 1 : 2;
}

int ECSweepCodeVerificationController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    // The goods block is one row however many goods the order has; without an order the section is
    // empty, so the cell code is not asked to show a null order.
    if (section == 0)
        return m_checkModel ? 1 : 0;
    return section == 1 ? int(m_datasource.size()) : 0;
}

QNTableViewCell *ECSweepCodeVerificationController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                  const QNIndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ECOrderGoodsDetailGoodsCell *cell = ECOrderGoodsDetailGoodsCell::cellFromTableView(table);
        cell->setDelegate(this, this);
        cell->setOrderModel(m_checkModel);
        cell->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(m_checkModel));
        return cell;
    }
    // value() returns a null pointer for an index out of range, which is why the style is read
    // only after testing the row.
    const QNCommonCellModelPtr row = m_datasource.value(indexPath.row);
    if (row && row->style == kSweepFoldStyle) {
        QNCommonFoldCell *cell = QNCommonFoldCell::cellFromTableView(table);
        cell->reSetModel(row, row->content);
        QPointer<ECSweepCodeVerificationController> self(this);
        // Folding changes the row's height, so the table is reloaded and asks for heights again.
        // The callback is set on every pass because a reused cell may still carry an earlier one.
        cell->tapAction = [self](QNCommonFoldCell *) {
            if (self)
                self->tableView()->reloadData();
        };
        return cell;
    }
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(row, indexPath.row, int(m_datasource.size()));
    return cell;
}

double ECSweepCodeVerificationController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 0) {
        ECOrderGoodsDetailGoodsCell *measure = orderGoodsDetailGoodsCell();
        // Filled only while the height is unknown. Later reloads, such as those after a fold,
        // reuse the cached value instead of laying out the goods again.
        if (measure->cellHeight() < 0) {
            measure->setOrderModel(m_checkModel);
            measure->setItemsList(ECOrderGoodsDetailGoodsCell::itemsOfOrder(m_checkModel));
        }
        return measure->cellHeight();
    }
    const QNCommonCellModelPtr row = m_datasource.value(indexPath.row);
    if (row && row->style == kSweepFoldStyle)
        return -1; // measured by the table as it is folded now
    return ECPVerificationStyle::kSweepKeyValueRow;
}

double ECSweepCodeVerificationController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECPVerificationStyle::kSweepSpaceHeight;
}

double ECSweepCodeVerificationController::tableViewHeightForFooterInSection(QNTableView *, int section)
{
    // The goods section's footer holds the summary view and needs its full height; the information
    // section has just a placeholder.
    return section == 0 ? ECPVerificationStyle::kSweepFootHeight : ECPVerificationStyle::kNoSpaceHeight;
}

QWidget *ECSweepCodeVerificationController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECSweepCodeVerificationController::tableViewViewForFooterInSection(QNTableView *, int section)
{
    if (section != 0)
        return UIView_Extension::tableViewNoneSpaceView();
    auto *foot = new ECSweepCodeDetailFootView;
    foot->currencySign = store.currencySign;
    // A page without an order still gets the summary, built from an empty list.
    foot->setItemList(m_checkModel ? m_checkModel->itemList : QList<ECOrderGoodsModel>());
    return foot;
}

ECSweepCodeVerificationController::Args ECSweepCodeVerificationController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("checkModel", args.checkModel);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Reports the keys the map handed out, so the caller can tell which parameters were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECSweepCodeVerificationController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSweepCodeVerificationController::setArgs(const Args &args)
{
    // The store is applied first because setCheckModel formats the rows with its currency sign. An
    // absent value leaves the page's present store or order unchanged.
    if (args.store)
        store = *args.store;
    if (args.checkModel)
        setCheckModel(*args.checkModel);
}

#include "moc_ECSweepCodeVerificationController.cpp"
