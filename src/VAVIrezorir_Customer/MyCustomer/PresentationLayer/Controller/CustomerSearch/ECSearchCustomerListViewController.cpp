/*
 * Runs the result list of the customer search: it starts searches, keeps the chosen customers and
 * sends them coupons. The choice is held in m_choosedCustomerMutArr, and formatCustomerList copies
 * it to the list page's own choice, the bar's count and the table, so a change to it has to end
 * there. With setFrom(1) the bottom bar appears, and its clicks reach customerBottomBtnClick,
 * which opens a sheet or calls sendCoupons. The sheets hand back what is left through
 * formatCouponsList and formatCustomerList. The lambdas given out here hold the page by QPointer
 * and test it, since they can run after it is gone.
 */
#include "ECSearchCustomerListViewController.h"

#include "CTMediator_VAVIrezorir_Customer.h"
#include "ECAlertController.h"
#include "ECBatchSendCouponsResultAlert.h"
#include "ECBatchSendCouponsViewModel.h"
#include "ECCollectionDataViewModel.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSearchCustomerChoice.h"
#include "ECSelectedCouponsViewController.h"
#include "ECSelectedCustomerViewController.h"
#include "QNAlertView.h"
#include "QNModelMapper.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "QNRefreshControl.h"
#include "UIResponder_Callback.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace {
constexpr int kSearchListPopDelayMs = 500;
constexpr qint64 kSearchListTaskStarted = 0;
constexpr qint64 kSearchListFilledButton = 2;

// A background send answered with a code other than started (0), too many tasks (1) or over the
// limits (2): the list names no title and no message, only the way to the task list.
bool searchListUnknownTaskCode(const ECBatchSendCouponsDataModel &result)
{
    // A result that is not async is false whatever its code, so it goes to the ordinary result
    // alert; an async code 5 gives true, an async code 2 false.
    return result.isAsync && result.sendCouponErrorCode != kSearchListTaskStarted
        && result.sendCouponErrorCode != ECBatchSendCouponsDataModel::TooManyTasks
        && result.sendCouponErrorCode != ECBatchSendCouponsDataModel::OverLimits;
}
} // namespace

ECSearchCustomerListViewController::ECSearchCustomerListViewController(QWidget *parent)
    : ECMyCustomerViewController(parent)
{
}

ECSearchCustomerListViewController::~ECSearchCustomerListViewController() = default;

void ECSearchCustomerListViewController::viewDidLoad()
{
    ECMyCustomerViewController::viewDidLoad();
    // The last rows scroll clear of the bottom bar.
    auto *footer = new QWidget;
    footer->setFixedHeight(kFooterHeight);
    tableView()->setTableFooterView(footer);
}

ECSearchCustomerBottomView *ECSearchCustomerListViewController::bottomView()
{
    // The bar starts hidden and setFrom(1) shows it. Setters such as setSelectCouponsMArr can
    // therefore create and fill it in the other modes without it appearing.
    if (!m_bottomView) {
        m_bottomView = new ECSearchCustomerBottomView(this);
        m_bottomView->hide();
        QPointer<ECSearchCustomerListViewController> self(this);
        m_bottomView->onClickCustomerBottomActionBlock = [self](quint64 action) {
            if (self)
                self->customerBottomBtnClick(action);
        };
    }
    return m_bottomView;
}

ECBatchSendCouponsViewModel *ECSearchCustomerListViewController::sendCouponsViewModel()
{
    // One object serves all sends of this page, so the quest id that setCyclicQuestId put in it is
    // still there when sendCoupons runs.
    if (!m_sendCouponsViewModel)
        m_sendCouponsViewModel = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
    return m_sendCouponsViewModel.get();
}

void ECSearchCustomerListViewController::setFrom(quint64 from)
{
    // Stored before anything else, because placeBottomView returns at once unless m_from is 1.
    m_from = from;
    if (from != 1)
        return;
    setIsBatch(true);
    bottomView()->show();
    placeBottomView();
}

void ECSearchCustomerListViewController::resizeEvent(QResizeEvent *event)
{
    // The base goes first: it lays out its own views, and placeBottomView then overrides the
    // table's geometry.
    ECMyCustomerViewController::resizeEvent(event);
    placeBottomView();
}

void ECSearchCustomerListViewController::placeBottomView()
{
    // Tests the member instead of calling bottomView(), so a resize never creates the bar.
    if (m_from != 1 || !m_bottomView)
        return;
    // On a page 600 high with a bar of 80, the bar starts at y 520 and the table covers 0 to 520.
    // If the page is lower than the bar, the table gets height 0 rather than a negative one.
    const int h = int(m_bottomView->viewHeight());
    m_bottomView->setGeometry(0, height() - h, width(), h);
    m_bottomView->raise();
    // The table ends at the bar's top edge (the batch bar, which laid it out first, lies under
    // this one), so no row is ever under the bar.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - h));
}

void ECSearchCustomerListViewController::setSelectCouponsMArr(const ECSendCouponsRows &coupons)
{
    // An empty list is accepted here and just empties the bar's summary; leaving the page on an
    // empty list belongs to formatCouponsList.
    m_selectCouponsMArr = coupons;
    bottomView()->setSelectCouponsMArr(m_selectCouponsMArr);
}

void ECSearchCustomerListViewController::setCyclicQuestId(qint64 id)
{
    // The id is needed in three places: the member for the tap event in sendCoupons, the list's
    // view model, and the send view model, which is created here if it does not exist yet.
    m_cyclicQuestId = id;
    viewModel()->setCyclicQuestId(id);
    sendCouponsViewModel()->cyclicQuestId = id;
}

void ECSearchCustomerListViewController::searchAction(const QString &text)
{
    // Type and key are set before either branch below starts a load, so that load already belongs
    // to the new search.
    viewModel()->setParamsType(ECMyCustomerViewModel::ParamsConditions);
    viewModel()->setSearchKey(text);
    // A search made while a refresh is still on its way is not lost: it loads page 1 again at
    // once, and the earlier answer is dropped as stale.
    QNRefreshHeader *header = tableView()->refreshHeader();
    if (header && header->isRefreshing())
        loadData(true);
    else
        tableHeaderBeginRefreshing();
}

void ECSearchCustomerListViewController::getFiliterBarButton(QNBarButtonItem *filterItem)
{
    // Stored before the callback goes out, because the search page answers kChangeFiliterStyle by
    // reading filiterItem() straight away.
    m_filiterItem = filterItem;
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECSearchCustomerViewController")},
        {{QStringLiteral("operationType"), QStringLiteral("kChangeFiliterStyle")}});
}

void ECSearchCustomerListViewController::getSelectedCustomer()
{
    // rebuild changes this copy, not the member. A true result shows the limit toast, and the
    // rebuilt list is taken over in either case.
    ECMyCustomerRows chosen = m_choosedCustomerMutArr;
    if (ECSearchCustomerChoice::rebuild(viewModel()->customers(), chosen))
        QNSVP::showSVPWithType(2, QStringLiteral("最多选择 20 个客户"), 2, true, nullptr);
    formatCustomerList(chosen);
}

void ECSearchCustomerListViewController::formatCustomerList(const ECMyCustomerRows &list)
{
    // resetSubViewData passes the member itself, so this can be a self-assignment. The table is
    // reloaded last, after the choice and the count agree with the new list.
    m_choosedCustomerMutArr = list;
    // The list page counts its limit against its own choice: it follows this one.
    choice().setChosen(m_choosedCustomerMutArr);
    bottomView()->setCustomerCount(m_choosedCustomerMutArr.size());
    tableView()->reloadData();
}

void ECSearchCustomerListViewController::resetSubViewData()
{
    // A new result set: neither this list's choice nor the list page's own spans two sets.
    ECMyCustomerViewController::resetSubViewData();
    choice().clear();
    m_choosedCustomerMutArr.clear();
    // With the list already empty, this call sets the bar's count to 0 and reloads the table
    // without check marks from the old result set.
    formatCustomerList(m_choosedCustomerMutArr);
}

void ECSearchCustomerListViewController::customerBottomBtnClick(quint64 action)
{
    QPointer<ECSearchCustomerListViewController> self(this);
    if (action == 0) {
        auto *sheet = ECSelectedCouponsViewController::loadECSelectedCouponsViewControllerWithCouponsList(
            m_selectCouponsMArr, [self](const ECSendCouponsRows &left) {
                if (self)
                    self->formatCouponsList(left);
            });
        sheet->store = m_store;
        sheet->show();
        return;
    }
    if (action == 1) {
        auto *sheet = ECSelectedCustomerViewController::loadECSelectedCustomerViewControllerWithCustometList(
            m_choosedCustomerMutArr, customerListType(), [self](const ECMyCustomerRows &kept) {
                if (self)
                    self->formatCustomerList(kept);
            });
        sheet->store = m_store;
        sheet->show();
        return;
    }
    sendCoupons();
}

void ECSearchCustomerListViewController::formatCouponsList(const ECSendCouponsRows &coupons)
{
    // The bar is updated before the empty test, so it already shows the empty state during the
    // half second until the page goes.
    m_selectCouponsMArr = coupons;
    bottomView()->setSelectCouponsMArr(m_selectCouponsMArr);
    if (!coupons.isEmpty())
        return;
    // No coupon left: back to the coupon page.
    QPointer<ECSearchCustomerListViewController> self(this);
    // With this as the timer's context, Qt drops the shot if the list is destroyed within the
    // delay.
    QTimer::singleShot(kSearchListPopDelayMs, this, [self] {
        if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
            nav->popViewControllerAnimated(true);
    });
}

void ECSearchCustomerListViewController::sendCoupons()
{
    // The view model is reused, so store, coupons, customers and guide are written again for each
    // send. widList is appended to and must be cleared first, or a second send would include the
    // customers of the first.
    ECBatchSendCouponsViewModel *send = sendCouponsViewModel();
    send->store = m_store;
    send->fillCouponList(m_selectCouponsMArr);
    send->widList.clear();
    for (const ECMyCustomerRow &row : m_choosedCustomerMutArr)
        send->widList << row->wid;
    // The guide id is kept as text: "1024" becomes 1024, while empty or non-numeric text becomes
    // 0.
    bool isNumber = false;
    const qint64 guide = m_store.guideWid.toLongLong(&isNumber);
    send->guidewid = isNumber ? guide : 0;
    // The event describes the send being made (not the one before it).
    QVariantList wids;
    // Built from the send view model after it was filled, so event and request name the same ids.
    // Customers 7 and 9 with one coupon 31 give customeridlist [7, 9] and couponlist {coupon:
    // [{id: 31}]}. It is reported before the answer is known, so a send that fails is counted too.
    for (qint64 wid : send->widList)
        wids << wid;
    QVariantList coupons;
    for (const QVariantMap &coupon : send->couponList)
        coupons << QVariantMap{{QStringLiteral("id"), coupon.value(QStringLiteral("cardTemplateId"))}};
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QStringLiteral("sendcouponcustomer"), QStringLiteral("sure"),
        QVariantMap{{QStringLiteral("customeridlist"), wids},
                    {QStringLiteral("couponlist"), QVariantMap{{QStringLiteral("coupon"), coupons}}},
                    {QStringLiteral("cyclic_quest_id"), m_cyclicQuestId}});

    QPointer<ECSearchCustomerListViewController> self(this);
    if (isAppointCustomerForCoupon()) {
        send->batchIssueCouponForAppointCustomerSuccessBlock(
            [self](const PZNetworkResponseModel &response) {
                if (!self)
                    return;
                const QJsonObject data = response.data.toObject();
                // The page is tested again inside the button's callback and its navigation looked
                // up only then, because the page can go while the alert is open.
                QNAlertView::ask(
                    [self](int) {
                        if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
                            nav->popViewControllerAnimated(true);
                    },
                    QString(),
                    ECSearchCustomerChoice::appointCouponMessage(
                        QNModelMapper::textOf(data.value(QStringLiteral("success"))),
                        QNModelMapper::textOf(data.value(QStringLiteral("fail")))),
                    QStringLiteral("知道了"), {});
            },
            nullptr);
        return;
    }
    // A failed send shows only the request layer's toast; the choice and the coupons stay.
    send->batchIssueCouponSuccessBlock(
        [self](const ECBatchSendCouponsDataModel &result) {
            if (!self)
                return;
            // Known codes and sends that are not async are explained by the result alert; what
            // remains gets the plain alert below with its one button to the task list.
            if (!searchListUnknownTaskCode(result)) {
                ECBatchSendCouponsResultAlert::present(self, result);
                return;
            }
            // A separate guard for the alert's button, which is pressed later than this answer
            // arrives.
            QPointer<ECSearchCustomerListViewController> from(self);
            ECAlertController *alert = ECAlertController::alertControllerWithTitle(
                QString(), QString(), QStringLiteral("查看任务"), kSearchListFilledButton, true, [from](qint64) {
                    if (from)
                        CTMediator_VAVIrezorir_Customer::goToTaskRecordCenter(from);
                });
            alert->show();
        },
        nullptr);
}

#include "moc_ECSearchCustomerListViewController.cpp"
