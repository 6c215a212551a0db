/*
 * Carries a city send page from its inputs to its exit. A subclass's button leads through
 * confirmSend() to its sendGoods(), which fills the view model and calls sendOrder(); the success
 * path is opListVC(), which refreshes the pages behind and then leaves. The bottom bar and the
 * key/value rows are built from the values setArgs() copied in, with the subclass supplying
 * buttons and section numbers. setArgs() has to come before the first viewModel() call, because
 * isRecreate is copied into the model only when the model is made.
 */
#include "ECBaseBeachCitySendGoodsController.h"

#include "ECCitySendOrder.h"
#include "ECCitySendStyle.h"
#include "ECCollectionDataViewModel.h"
#include "ECOrderDetailNoticeView.h"
#include "ECShipPageLeave.h"
#include "ECShipPageSetUp.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNCallManagerVC.h"
#include "QNCommonCell.h"
#include "QNNavigationViewController.h"
#include "QNString.h"
#include "UIResponder_Callback.h"

#include <QResizeEvent>

ECBaseBeachCitySendGoodsController::ECBaseBeachCitySendGoodsController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECBaseBeachCitySendGoodsController::~ECBaseBeachCitySendGoodsController() = default;

void ECBaseBeachCitySendGoodsController::setArgs(const Args &args)
{
    keyValues = args.keyValues;
    // Null rows go before anything counts them: three entries with one null give a section of two
    // rows, so a null from keyValueAt() then means only a row out of range.
    keyValues.removeAll(nullptr);
    goodsList = args.goodsList;
    orderNo = args.orderNo;
    deliveryOrderId = args.deliveryOrderId;
    logisticsMessage = args.logisticsMessage;
    filterType = args.filterType;
    indexPath = args.indexPath;
    isRecreate = args.isRecreate;
}

ECOrderCityViewModel *ECBaseBeachCitySendGoodsController::viewModel()
{
    // The page owns the model; callers get a plain pointer that ends with the page and must not
    // delete it.
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOrderCityViewModel>(this);
        m_viewModel->isRecreate = isRecreate;
    }
    return m_viewModel.get();
}

QString ECBaseBeachCitySendGoodsController::sendTitle() const
{
    return isRecreate ? QStringLiteral("重新发单") : QStringLiteral("发单");
}

QString ECBaseBeachCitySendGoodsController::sendQuestion() const
{
    return isRecreate ? QStringLiteral("确定重新发单?") : QStringLiteral("确定发单?");
}

void ECBaseBeachCitySendGoodsController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    // Makes the model if nothing asked for it earlier, so a later change of isRecreate on the page
    // no longer reaches it.
    viewModel()->deliveryOrderId = deliveryOrderId;
    tableView()->reloadData();
    loadNoticeMessage();
}

void ECBaseBeachCitySendGoodsController::loadNoticeMessage()
{
    ECShipPageSetUp::loadNoticeFooter(this, orderNo);
}

void ECBaseBeachCitySendGoodsController::resizeEvent(QResizeEvent *event)
{
    // The base goes first, so the table geometry set by layoutBottomBar() has the last word.
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

// Decides both whether the message view is made and how much room the bar gives it. An override
// should answer 0 or kNoticeHeight, since layoutBottomBar() sizes the view to kNoticeHeight either
// way.
int ECBaseBeachCitySendGoodsController::noticeHeight() const
{
    return QNString::isEmpty(logisticsMessage) ? 0 : ECCitySendStyle::kNoticeHeight;
}

// Not for a constructor: it reaches the subclass through virtual calls, two of them pure here. A
// second call does nothing, so the buttons are added once.
void ECBaseBeachCitySendGoodsController::addSendGoodsButton()
{
    if (m_bottomBar)
        return;
    m_bottomBar = ECShipPageSetUp::newBottomBar(this, QStringLiteral("citySendBar"));
    if (noticeHeight() > 0) {
        ECOrderDetailNoticeView *notice = ECOrderDetailNoticeView::xibView();
        notice->setParent(m_bottomBar);
        notice->setType(1);
        notice->setNoticeStr(logisticsMessage);
        notice->show();
        m_noticeView = notice;
    }
    addButtons(m_bottomBar);
    m_bottomBar->show();
    layoutBottomBar();
}

void ECBaseBeachCitySendGoodsController::layoutBottomBar()
{
    // A resize can arrive before the bar is built; there is nothing to place then.
    if (!m_bottomBar)
        return;
    using namespace ECCitySendStyle;
    const int notice = noticeHeight();
    const int height = kBarHeight + notice + (PZIphoneAdaptation::isIPhoneX() ? kBarSafeAreaExtra : 0);
    // The bar sits on the page's bottom edge and the table takes the rest: on a page 800 high with
    // a bar of 100, the bar starts at 700 and the table is 700 high.
    m_bottomBar->setGeometry(0, this->height() - height, width(), height);
    if (m_noticeView)
        m_noticeView->setGeometry(0, 0, width(), kNoticeHeight);
    layoutButtons(m_bottomBar, kButtonTop + notice);
    // The geometry is in this page's coordinates, so it is applied only while the table is a
    // direct child of the page.
    if (tableView()->parentWidget() == this)
        tableView()->setGeometry(0, 0, width(), qMax(0, this->height() - height));
    m_bottomBar->raise();
}

void ECBaseBeachCitySendGoodsController::confirmSend()
{
    // The answer comes through a callback that may outlive the page, hence the guarded pointer.
    // Index 0 is cancel; any other index counts as consent.
    QPointer<ECBaseBeachCitySendGoodsController> self(this);
    QNAlertView::ask(
        [self](int index) {
            if (self && index != 0)
                self->sendGoods();
        },
        QString(), sendQuestion(), QStringLiteral("取消"), {sendTitle()});
}

void ECBaseBeachCitySendGoodsController::reportSendTap()
{
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(QStringLiteral("deliver"),
                                                                     QStringLiteral("deliver"), std::nullopt);
}

// Expects the subclass to have set the model's remark, selfDelivery and deliveryOrderId already. A
// null hostPage() is how a page no longer on the stack is recognised.
void ECBaseBeachCitySendGoodsController::sendOrder()
{
    // A page the user has already left (popped, not yet deleted) hears nothing either.
    ECCitySendOrder::send(
        this, viewModel(), isRecreate, orderNo, [this] { opListVC(); }, [this] { return hostPage() != nullptr; });
}

void ECBaseBeachCitySendGoodsController::opListVC()
{
    // The refresh starts its search from this page, so it runs while the page is still in place;
    // leaving comes second.
    refreshOrderList();
    popViewController();
}

void ECBaseBeachCitySendGoodsController::refreshOrderList()
{
    const QVariantMap params = ECCitySendOrder::handBackParams(orderNo, filterType, indexPath);
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECOrderListController"), QStringLiteral("ECOrderDetailController")}, params);
}

QWidget *ECBaseBeachCitySendGoodsController::hostPage() const
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return nullptr;
    // With the stack [list, tabs] and this page a tab inside tabs, the answer is tabs; with [list,
    // this page] it is the page itself.
    for (QWidget *entry : nav->viewControllers()) {
        if (entry == this || entry->isAncestorOf(this))
            return entry;
    }
    return nullptr;
}

void ECBaseBeachCitySendGoodsController::popViewController()
{
    leaveToBefore(hostPage());
}

void ECBaseBeachCitySendGoodsController::leaveToBefore(QWidget *host)
{
    // The work may run later, when either widget is gone, so both are held as guarded pointers and
    // the host's position is looked up only then.
    QPointer<QWidget> target(host);
    QPointer<ECBaseBeachCitySendGoodsController> self(this);
    ECShipPageLeave::whenSettled(this, [self, target] {
        if (!self)
            return;
        QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self);
        if (!nav)
            return;
        const QList<QWidget *> stack = nav->viewControllers();
        const qsizetype at = target ? stack.indexOf(target.data()) : -1;
        // With [list, detail, host, other] the host is at 2, so the stack goes back to detail and
        // other leaves too. A host at 0 has nothing before it, and a missing one gives -1; both
        // fall through to the step below, which pops one page at most.
        if (at > 0) {
            nav->popToViewController(stack.at(at - 1), true);
            return;
        }
        // The host has gone from the stack: leave this page alone.
        if (stack.size() > 1 && stack.last() == self.data())
            nav->popViewControllerAnimated(true);
    });
}

QNCommonCellModelPtr ECBaseBeachCitySendGoodsController::keyValueAt(int row) const
{
    return row >= 0 && row < keyValues.size() ? keyValues.at(row) : nullptr;
}

double ECBaseBeachCitySendGoodsController::keyValueRowHeight(const QNIndexPath &indexPath)
{
    const QNCommonCellModelPtr row = keyValueAt(indexPath.row);
    if (!row)
        return 0;
    // The row measures itself when a cell applies it: apply it once off screen first.
    if (!m_measureCell)
        m_measureCell = std::make_unique<QNCommonCell>();
    // Applying the row writes its height into the row model, which is read back below. The cell is
    // kept between calls but the height is not, so a changed row is measured anew; the null model
    // then detaches the row from the shared cell.
    m_measureCell->setModel(row, indexPath.row, int(keyValues.size()));
    m_measureCell->setModel(nullptr, 0, 0);
    return row->cellHeight();
}

void ECBaseBeachCitySendGoodsController::tableViewDidSelectRowAtIndexPath(QNTableView *table,
                                                                         const QNIndexPath &indexPath)
{
    QNBaseGeneralTableController::tableViewDidSelectRowAtIndexPath(table, indexPath);
    // Row numbers restart in each section, so without this check a tap on the first goods row
    // would act on the first key/value row.
    if (indexPath.section != keyValuesSection())
        return;
    const QNCommonCellModelPtr row = keyValueAt(indexPath.row);
    if (row && row->type() == QStringLiteral("tel"))
        QNCallManagerVC::call(row->value, this, {});
}

#include "moc_ECBaseBeachCitySendGoodsController.cpp"
