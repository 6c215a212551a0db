/*
 * Lets a merchant start an after-sale for chosen lines of one order. The order is loaded into the
 * view model's rightsModel, which supplies the rows and the operations of the bottom bar. Ticking
 * a line or changing its type or amount sends a request whose answer ends in afterAnswer: the rows
 * are redrawn, or a dialog says all goods are already covered and the page closes. A bar button
 * stores its operation, asks for confirmation and submits; the page then tells the order pages and
 * pops itself. The order number must be set before viewDidLoad.
 */
#include "ECRightsMerchantsLaunchedRightsController.h"

#include "ECRightsLaunchedStyle.h"
#include "ECRightsMerchantsLaunchedRightsViewModel.h"
#include "ECShipPageSetUp.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNFilterViewController.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

namespace {
// The wait in milliseconds between a successful submit and the message that closes the page: 1500
// is one and a half seconds, with the loading indicator still up.
constexpr int kRlPageSubmitDelayMs = 1500;
} // namespace

ECRightsMerchantsLaunchedRightsController *ECRightsMerchantsLaunchedRightsController::open(QWidget *from, const Args &args,
                                                                                           bool animated)
{
    return qnOpenPage<ECRightsMerchantsLaunchedRightsController>(from, args, animated);
}

ECRightsMerchantsLaunchedRightsController::Args
ECRightsMerchantsLaunchedRightsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args = ECShipPageSetUp::handOffArgs<Args>(params, taken);
    // Entered by name (the order operations): the store of the moment.
    args.store = ECStoreContext::current();
    return args;
}

QStringList ECRightsMerchantsLaunchedRightsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Has to run before viewDidLoad, which copies orderNo into the view model once. A later call would
// change the number sent to the order pages but not the one the view model works with. Without a
// store in the arguments the present one stays.
void ECRightsMerchantsLaunchedRightsController::setArgs(const Args &args)
{
    orderNo = args.orderNo;
    filterType = args.filterType;
    indexPath = args.indexPath;
    if (args.store)
        store = *args.store;
}

ECRightsMerchantsLaunchedRightsController::ECRightsMerchantsLaunchedRightsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRightsMerchantsLaunchedRightsController::~ECRightsMerchantsLaunchedRightsController() = default;

// Made on first use and kept for the life of the page. m_viewModel is null until then, so the
// page's code goes through this method and not through the member.
ECRightsMerchantsLaunchedRightsViewModel *ECRightsMerchantsLaunchedRightsController::rightsViewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsMerchantsLaunchedRightsViewModel>(this);
    return m_viewModel.get();
}

void ECRightsMerchantsLaunchedRightsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("商家发起售后"));
    // Must come before queryOrderDetailToRights, which is given no order number of its own.
    rightsViewModel()->orderNo = orderNo;
    tableView()->setSeparatorColor(Qt::transparent);
    hideRefreshHeader();
    queryOrderDetailToRights();
    // While there are no buttons this only gives the table the whole page. The call made after the
    // load adds the bar once there are some.
    addBottomView();
}

void ECRightsMerchantsLaunchedRightsController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomView();
}

void ECRightsMerchantsLaunchedRightsController::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

// The common failure end of the load, tick, update and submit requests. Each of them has shown the
// loading indicator, so it is hidden here whatever the message is.
void ECRightsMerchantsLaunchedRightsController::failed(const QString &message)
{
    hideLoading();
    // The request layer has shown a server's refusal; only an unreadable answer is said here.
    if (message == QString::fromUtf8(ECRightsMerchantsLaunchedRightsViewModel::MalformedAnswerMessage))
        toast(message);
}

void ECRightsMerchantsLaunchedRightsController::queryOrderDetailToRights()
{
    showLoading();
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    rightsViewModel()->queryOrderDetailToRights(
        [self] {
            if (!self)
                return;
            self->hideLoading();
            // The bar comes before the reload, so the table has its final height when it asks for
            // its rows.
            self->addBottomView();
            self->tableView()->reloadData();
        },
        [self](const QString &message) {
            if (self)
                self->failed(message);
        });
}

void ECRightsMerchantsLaunchedRightsController::addBottomView()
{
    const QList<QNGeneralButtonsModel> buttons = rightsViewModel()->loadOpBtnsModel();
    // The bar is built at most once. Later calls only lay it out again, so its buttons stay those
    // of the first non-empty list.
    if (buttons.isEmpty() || m_bottomBGView) {
        layoutBottomView();
        return;
    }
    using namespace ECRightsLaunchedStyle;
    // The bar may be taller than its buttons: they keep kBarHeight at its top, and on a screen
    // with a safe area the rest stays free below them.
    m_barHeight = PZIphoneAdaptation::isIPhoneX() ? kBarHeightWithSafeArea : kBarHeight;
    m_bottomBGView = new QWidget(this);
    m_bottomBGView->setObjectName(QStringLiteral("bottomBGView"));
    paint(m_bottomBGView, theme(kWhite));
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, width(), kBarHeight), buttons.size() > 2 ? 1 : 0, buttons,
                                             m_bottomBGView);
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    m_buttonsView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
        if (!self || !self->rightsViewModel()->rightsModel)
            return;
        // Each button carries its operation's position, whatever order the bar lays them out in.
        const QList<ECRightsOperationModel> &operations = self->rightsViewModel()->rightsModel->operationList();
        bool ok = false;
        const qsizetype index = model.operationType.toLongLong(&ok);
        // The check of `ok` matters because text that is no number converts to 0 and would pick
        // the first operation. With three operations, 0 to 2 are accepted and 3 is ignored.
        if (!ok || index < 0 || index >= operations.size())
            return;
        // Stored before the question is asked, because neither applyRightsAlert nor applyRights is
        // told which operation was chosen.
        self->rightsViewModel()->opListModel = operations.at(index);
        self->applyRightsAlert(QStringLiteral("发起售后？"));
    });
    m_buttonsView->show();
    m_bottomBGView->show();
    layoutBottomView();
}

void ECRightsMerchantsLaunchedRightsController::layoutBottomView()
{
    // This can run before there is a bar, from an early resize or while the order loads; the table
    // then fills the page.
    if (!m_bottomBGView) {
        tableView()->setGeometry(0, 0, width(), height());
        return;
    }
    // A page 800 high with a bar of 80 gives a table of 720 and a bar starting at 720. On a page
    // lower than the bar, qMax keeps the table's height at 0 instead of a negative number.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - m_barHeight));
    m_bottomBGView->setGeometry(0, height() - m_barHeight, width(), m_barHeight);
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, width(), ECRightsLaunchedStyle::kBarHeight);
    // Keeps the bar in front of its sibling widgets, the table among them.
    m_bottomBGView->raise();
}

// Stops with a hint if no line is selected, so an empty choice never gets as far as the question.
// `text` completes the title: "发起售后？" becomes "确认发起售后？".
void ECRightsMerchantsLaunchedRightsController::applyRightsAlert(const QString &text)
{
    if (rightsViewModel()->seletItems().isEmpty()) {
        toast(QStringLiteral("请先选择商品"));
        return;
    }
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Only index 1, the confirm button, submits. Any other answer leaves the page and its
            // selection as they are.
            if (self && index == 1)
                self->applyRights();
        },
        QStringLiteral("确认%1").arg(text), QString(), QStringLiteral("取消"), {QStringLiteral("确定")});
}

void ECRightsMerchantsLaunchedRightsController::applyRights()
{
    showLoading();
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    rightsViewModel()->applyRights(
        [self](const QString &message) {
            if (!self)
                return;
            // The page is the timer's context object, so Qt drops the call if the page is
            // destroyed during the wait. The indicator is hidden only when the wait is over, and
            // the message is shown before the page closes.
            QTimer::singleShot(kRlPageSubmitDelayMs, self, [self, message] {
                if (!self)
                    return;
                self->hideLoading();
                toast(message);
                self->opListVC();
            });
        },
        [self](const QString &message) {
            if (self)
                self->failed(message);
        });
}

// The common success end of the tick and update requests. If the answer says the whole order
// already has after-sales there is nothing left to choose, so the dialog takes over; otherwise the
// rows are drawn again from the changed model.
void ECRightsMerchantsLaunchedRightsController::afterAnswer()
{
    hideLoading();
    if (rightsViewModel()->createCashierModel.hasBeenAllRights)
        hasBeenAllRights();
    else
        tableView()->reloadData();
}

void ECRightsMerchantsLaunchedRightsController::createCashierRightsPage(const ECRightsMLRightsItemPtr &line)
{
    ECRightsMerchantsLaunchedRightsViewModel *vm = rightsViewModel();
    if (!line || !vm->rightsModel)
        return;
    // When the view model reports this line as the last one, no request is sent. The reload draws
    // the row from the model again, so the tap leaves no difference on screen.
    if (vm->cancleItemIsLast(line)) {
        tableView()->reloadData();
        return;
    }
    // The notice needs a line that is not selected at this moment, an order in the notice status
    // and a text to show. It does not hold anything up: the request follows at once.
    if (!line->isSelect && vm->rightsModel->orderStatus == ECRightsMerchantsLaunchedRightsModel::NoticeOrderStatus
        && !line->bizInfoTost.isEmpty())
        toast(line->bizInfoTost);
    showLoading();
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    vm->createCashierRightsPage(
        line,
        [self] {
            if (self)
                self->afterAnswer();
        },
        [self](const QString &message) {
            if (self)
                self->failed(message);
        });
}

void ECRightsMerchantsLaunchedRightsController::hasBeenAllRights()
{
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    // The dialog has one button and the index is ignored, so each answer closes the page.
    QNAlertView::ask(
        [self](int) {
            if (self)
                self->opListVC();
        },
        QStringLiteral("商品已全部维权"), QString(), QString(), {QStringLiteral("确定")});
}

// The order pages are told first, while this page is still on the navigation stack from which the
// callback starts. Without a navigation controller they are still told, but the page stays open.
void ECRightsMerchantsLaunchedRightsController::opListVC()
{
    refreshOrderList();
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void ECRightsMerchantsLaunchedRightsController::refreshOrderList()
{
    // Values that were never set are left out, so a receiver can tell a missing key from an empty
    // one. A page opened with just an order number sends only "orderNo".
    QVariantMap params;
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    if (filterType.isValid() && !filterType.isNull())
        params.insert(QStringLiteral("filterType"), filterType);
    if (indexPath)
        params.insert(QStringLiteral("indexPath"), QVariant::fromValue(*indexPath));
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, params);
}

void ECRightsMerchantsLaunchedRightsController::clickCell(ECRightsMerchantsLaunchedRightsCell *cell, QWidget *)
{
    const ECRightsMLRightsItemPtr line = cell ? cell->line() : nullptr;
    if (!line)
        return;
    // The kind of edit is noted on the line before the request, since createCashierRightsPage gets
    // the line and nothing else about the tap.
    line->lastEditType = ECRightsMLRightsItemModel::EditSelection;
    createCashierRightsPage(line);
}

void ECRightsMerchantsLaunchedRightsController::rightsCellTypeAction(ECRightsMerchantsLaunchedRightsCell *,
                                                                    const ECRightsMLRightsItemPtr &line)
{
    if (!line)
        return;
    const QList<ECRightsMLRightsItemRightsTypeModel> types = line->rightsTypeList();
    QVariantList titles;
    // Stays 0, which marks the first type, if the line has no type yet or its type is not in the
    // list.
    qint64 marked = 0;
    for (qsizetype i = 0; i < types.size(); ++i) {
        titles.append(types.at(i).value);
        if (line->selectRightsTypeModel && types.at(i).lable == line->selectRightsTypeModel->lable)
            marked = i;
    }
    // The cancel title comes last, so its index equals the number of types. With three types it is
    // 3, which the range check in the callback rejects, and nothing changes.
    titles.append(QStringLiteral("取消"));
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    // The callback keeps the id and a copy of the types. The index it receives therefore still
    // matches the titles the sheet showed, even if the line's own list has been replaced.
    const qint64 lineId = line->ID;
    QNFilterViewController *sheet = QNFilterViewController::filterViewControllerWithSlideDirection(
        1, 1, true, QNEdgeInsets(), titles, marked,
        [self, lineId, types](qint64 index, const QString &) {
            if (!self || index < 0 || index >= types.size())
                return;
            // Found again by id: the list may have changed while the sheet was up.
            const ECRightsMLRightsItemPtr chosen = self->rightsViewModel()->fillterOlItemModel(lineId);
            // A line that was removed or deselected while the sheet was up keeps its type.
            if (!chosen || !chosen->isSelect)
                return;
            chosen->selectRightsTypeModel = types.at(index);
            // Another type can need another row height; -1 makes the height answer measure the row
            // again.
            chosen->cellHeight = -1;
            // Sends the new type the same way as a changed amount. The cell argument is not used
            // there, so null will do. The reload after it shows the choice without waiting for the
            // answer.
            self->rightsCellDidEndEditApplyAmount(nullptr);
            self->tableView()->reloadData();
        },
        {});
    sheet->show();
}

void ECRightsMerchantsLaunchedRightsController::rightsCellDidEndEditApplyAmount(ECRightsMerchantsLaunchedRightsCell *)
{
    ECRightsMerchantsLaunchedRightsViewModel *vm = rightsViewModel();
    // With no line selected there is nothing to update, so no request goes out and no indicator
    // appears.
    if (vm->seletItems().isEmpty())
        return;
    showLoading();
    QPointer<ECRightsMerchantsLaunchedRightsController> self(this);
    vm->updateCashierRightsPagesuccessBlock(
        [self] {
            if (self)
                self->afterAnswer();
        },
        [self](const QString &message) {
            if (self)
                self->failed(message);
        });
}

// Searches only the cells on screen, so a line that is scrolled away gives null and callers have
// to allow for that. The const_cast is there because tableView() is not a const method.
ECRightsMerchantsLaunchedRightsCell *ECRightsMerchantsLaunchedRightsController::cellOfLine(qint64 itemId) const
{
    QNTableView *table = const_cast<ECRightsMerchantsLaunchedRightsController *>(this)->tableView();
    for (QNTableViewCell *cell : table->visibleCells()) {
        auto *rights = qobject_cast<ECRightsMerchantsLaunchedRightsCell *>(cell);
        if (rights && rights->line() && rights->line()->ID == itemId)
            return rights;
    }
    return nullptr;
}

int ECRightsMerchantsLaunchedRightsController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    const auto &model = rightsViewModel()->rightsModel;
    // There are no rows until the order has been loaded.
    return model ? int(model->itemList().size()) : 0;
}

QNTableViewCell *ECRightsMerchantsLaunchedRightsController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                          const QNIndexPath &indexPath)
{
    auto *cell = ECRightsMerchantsLaunchedRightsCell::cellFromTableView<ECRightsMerchantsLaunchedRightsCell>(table);
    // Delegate and currency sign are set on each call, so they are right whether the cell is new
    // or used again.
    cell->delegate = this;
    cell->setCurrencySign(store.currencySign);
    const auto &model = rightsViewModel()->rightsModel;
    if (model && indexPath.row < model->itemList().size())
        cell->setBaseModel(model->itemList().at(indexPath.row));
    return cell;
}

double ECRightsMerchantsLaunchedRightsController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                                  const QNIndexPath &indexPath)
{
    const auto &model = rightsViewModel()->rightsModel;
    // A row beyond the list gets the placeholder height; the cell answer likewise leaves such a
    // row without a line.
    if (!model || indexPath.row >= model->itemList().size())
        return ECRightsLaunchedStyle::kNoneHeight;
    ECRightsMLRightsItemModel &line = *model->itemList().at(indexPath.row);
    // The height is measured once and kept on the line, where 0 or less means not measured yet.
    // Code that changes what a line shows has to set it back to -1, as the type sheet does, or the
    // row keeps its old height.
    if (line.cellHeight <= 0)
        line.cellHeight = ECRightsMerchantsLaunchedRightsCell::heightFor(line, width());
    return line.cellHeight;
}

double ECRightsMerchantsLaunchedRightsController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    // Header and footer both use this height together with the blank spacer view, so the single
    // block of rows has no titles around it.
    return ECRightsLaunchedStyle::kNoneHeight;
}

double ECRightsMerchantsLaunchedRightsController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECRightsLaunchedStyle::kNoneHeight;
}

QWidget *ECRightsMerchantsLaunchedRightsController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

QWidget *ECRightsMerchantsLaunchedRightsController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

void ECRightsMerchantsLaunchedRightsController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                                const QNIndexPath &indexPath)
{
    // A tap on the row itself only clears the highlight. Selecting a line goes through clickCell.
    table->deselectRowAtIndexPath(indexPath, true);
}

#include "moc_ECRightsMerchantsLaunchedRightsController.cpp"
