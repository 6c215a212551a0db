/*
 * Lists the coupons of one tab, keeps count of the chosen ones and starts sending them. The rows
 * and the batch view model's choice hold the same coupon objects, so a stepper changes both, and
 * `countChanged` either accepts the step or undoes it before the totals are redrawn. The origin in
 * `m_from` decides the bottom controls: 1 or 2 gives a bar that sends to known customers, while
 * other values give buttons for a customer picker and a face-to-face page. A refresh, and each
 * appearance before the picker was used, empties the choice.
 */
#include "ECSendCouponsViewController.h"

#include "ECBatchSendCouponsResultAlert.h"
#include "ECCollectionDataViewModel.h"
#include "ECCouponsDetailViewController.h"
#include "ECFaceSendViewController.h"
#include "ECSelectedCouponsInfoView.h"
#include "ECSendCouponsBottomView.h"
#include "ECSendCouponsCell.h"
#include "ECSendCouponsCustomerPages.h"
#include "ECSendCouponsPageStyle.h"
#include "QNGeneralButtonsModel.h"
#include "QNGeneralButtonsView.h"
#include "QNJumpVCViewModel.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "QNTableView.h"

#include <QVariantList>

#include <algorithm>

using namespace ECSendCouponsPageStyle;

namespace {
// These two tags link each button to its branch in the action callback, so both places have to use
// the same constant.
const QString kSendCouponsOnline = QStringLiteral("online");
const QString kSendCouponsOffline = QStringLiteral("offline");
const QString kSendCouponsNothingChosen = QStringLiteral("请选择优惠券");

void sendCouponsToast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECSendCouponsViewController::ECSendCouponsViewController(QWidget *parent) : QNBaseGeneralTableController(0, parent)
{
    setObjectName(QStringLiteral("ECSendCouponsViewController"));
}

ECSendCouponsViewController::~ECSendCouponsViewController() = default;

// Created on first use with the origin and store known at that time; `setFrom` and `setStore` pass
// later values on.
ECSendCouponsViewModel *ECSendCouponsViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSendCouponsViewModel>(this);
        m_viewModel->bizType = qint64(m_from);
        m_viewModel->store = m_store;
    }
    return m_viewModel.get();
}

// Holds the choice, its totals and the send requests, apart from the view model that belongs to
// the list. Its origin and store are kept equal to the other's by the setters.
ECBatchSendCouponsViewModel *ECSendCouponsViewController::sendCouponsViewModel()
{
    if (!m_sendCouponsViewModel) {
        m_sendCouponsViewModel = QNBaseViewModel::viewModelWithVC<ECBatchSendCouponsViewModel>(this);
        m_sendCouponsViewModel->bizType = qint64(m_from);
        m_sendCouponsViewModel->store = m_store;
    }
    return m_sendCouponsViewModel.get();
}

// Has to be called before the view loads: `viewDidLoad` reads the origin once to pick the bottom
// controls, and a later change would reach the view models but not the controls.
void ECSendCouponsViewController::setFrom(quint64 from)
{
    m_from = from;
    viewModel()->bizType = qint64(from);
    sendCouponsViewModel()->bizType = qint64(from);
}

// Both view models store their own copy, so a new store must be written to all three places.
// Otherwise the list and the send could work for different stores.
void ECSendCouponsViewController::setStore(const ECStoreContext &store)
{
    m_store = store;
    viewModel()->store = store;
    sendCouponsViewModel()->store = store;
}

// Returns the list shared with the hosting page, or creates a private empty one if none was handed
// over, so callers may dereference the result without a null check.
const ECSendCouponsCustomerList &ECSendCouponsViewController::selectedCustomerArr()
{
    if (!m_selectedCustomerArr)
        m_selectedCustomerArr = std::make_shared<ECMyCustomerRows>();
    return m_selectedCustomerArr;
}

// 1 for a guide and 2 otherwise; the picker and the selected-customers sheet both get this value.
qint64 ECSendCouponsViewController::customerListType() const
{
    return m_store.isGuide ? 1 : 2;
}

// Builds one of two sets of bottom controls. The members of the other set remain null, which is
// why the later methods test each of them before use.
void ECSendCouponsViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    tableView()->setSeparatorColor(Qt::transparent);
    // Room under the last row, so it scrolls clear of the bottom area.
    auto *footer = new QWidget;
    footer->resize(int(QNScreen::mainScreenWidth()), kListFooterHeight);
    tableView()->setTableFooterView(footer);
    tableView()->setTableFooterViewHeight(kListFooterHeight);

    QPointer<ECSendCouponsViewController> self(this);
    if (m_from == 1 || m_from == 2) {
        m_bottomView = new ECSendCouponsBottomView(this);
        m_bottomView->setObjectName(QStringLiteral("sendCouponsBottomView"));
        // The callbacks hold the page weakly, so an action that arrives after the page is gone
        // does nothing.
        m_bottomView->setOnClickCustomerBottomActionBlock([self](quint64 action) {
            if (self)
                self->sendCouponsBottomBtnClick(action);
        });
        m_bottomView->show();
    } else {
        QNGeneralButtonsModel online;
        online.title = QStringLiteral("指定用户赠送");
        online.operationType = kSendCouponsOnline;
        online.generalButtonType = QNGeneralButtonTypeOutlined;
        QNGeneralButtonsModel offline;
        offline.title = QStringLiteral("当面送");
        offline.operationType = kSendCouponsOffline;
        offline.generalButtonType = QNGeneralButtonTypeOutlined;
        m_bottomBtnView = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, int(QNScreen::mainScreenWidth()), 60), 0,
                                                                     {online, offline});
        m_bottomBtnView->setObjectName(QStringLiteral("sendCouponsButtons"));
        m_bottomBtnView->setActionBlock([self](qint64, const QNGeneralButtonsModel &model) {
            if (!self)
                return;
            if (model.operationType == kSendCouponsOnline)
                self->onClickOnlineBtnAction();
            else if (model.operationType == kSendCouponsOffline)
                self->onClickFaceSendBtnAction();
        });
        m_bottomBtnView->addSuperView(this);
        // Shown once a load has brought coupons.
        if (QWidget *bg = m_bottomBtnView->bgView())
            bg->hide();
        m_couponsInfoView = new ECSelectedCouponsInfoView(this);
        m_couponsInfoView->setObjectName(QStringLiteral("couponsInfoView"));
        m_couponsInfoView->hide();
    }
    // The controls are placed first and then filled, so the page starts with the text for its
    // present choice even before the first load.
    layoutBottom();
    reloadSubView();
}

// Counts kinds and pieces separately: 2 of one coupon and 3 of another read as 2 kinds and 5
// pieces.
QString ECSendCouponsViewController::selectionText()
{
    return QStringLiteral("已选%1种，共计%2张券").arg(sendCouponsViewModel()->couponsClassNum()).arg(sendCouponsViewModel()->couponsNum());
}

// Recomputes everything that depends on the choice or the customers, without touching the rows. It
// must be called after each change to either, as neither announces changes itself.
void ECSendCouponsViewController::reloadSubView()
{
    ECBatchSendCouponsViewModel *choice = sendCouponsViewModel();
    const QString text = selectionText();
    if (m_couponsInfoView) {
        m_couponsInfoView->setText(text);
        // The band appears from the first piece on. `isVisible` is also false while a parent is
        // hidden, so raising is skipped then; `layoutBottom` raises the band as well.
        m_couponsInfoView->setVisible(choice->couponsNum() >= 1);
        if (m_couponsInfoView->isVisible())
            m_couponsInfoView->raise();
    }
    if (m_bottomView) {
        m_bottomView->setSelectCouponsTitle(text);
        // The flag is true when nothing is chosen, the opposite sense of the band's visibility
        // above.
        m_bottomView->setSendCouponsBtnState(choice->couponsNum() < 1);
        m_bottomView->setSelectCustomerTitle(QStringLiteral("客户：已选%1人").arg(selectedCustomerArr()->size()));
    }
}

// Empties the choice at once, so the totals do not show old numbers while the refresh runs. Before
// the view is loaded there is no table to refresh, and only the choice is cleared.
void ECSendCouponsViewController::reSetSelectedStatus()
{
    sendCouponsViewModel()->selectCouponsMArr().clear();
    reloadSubView();
    if (isViewLoaded())
        tableHeaderBeginRefreshing();
}

void ECSendCouponsViewController::tableViewDidFinishTriggerHeader(bool isHeader, bool reload, bool haveMoreDatas)
{
    // Loading a further page, or a refresh that brings no reload, keeps the choice, since the
    // chosen rows are still in the list.
    if (reload && isHeader) {
        // New rows start at count 0: the old choice held the rows that are gone.
        sendCouponsViewModel()->selectCouponsMArr().clear();
        reloadSubView();
    }
    QNBaseGeneralTableController::tableViewDidFinishTriggerHeader(isHeader, reload, haveMoreDatas);
    // Checked after the base class has finished, and only on a reload. An empty list hides the
    // buttons, because there is nothing to choose.
    if (reload && m_bottomBtnView && m_bottomBtnView->bgView())
        m_bottomBtnView->bgView()->setVisible(!dataList().isEmpty());
}

QString ECSendCouponsViewController::noDataShowDetailContent()
{
    return QStringLiteral("暂无可选优惠券");
}

void ECSendCouponsViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The choice is the customer picker's: back from it, its chosen-coupons sheet may have
    // changed or dropped coupons; before any hand-over it holds none, so every appearance (the
    // tab entered again, back from the face-to-face page) empties the choice.
    ECSendCouponsRows held;
    // Set once the picker has been opened and left set. From then on the picker's coupons are
    // taken while it exists; if it is gone, the view model's own choice is kept.
    if (m_handedOver) {
        const ECSendCouponsCustomerPages &pages = ECSendCouponsCustomerPages::installed();
        if (m_customerVc && pages.pickerCoupons)
            held = pages.pickerCoupons(m_customerVc);
        else
            held = sendCouponsViewModel()->selectCouponsMArr();
    }
    // A coupon that left the choice keeps no count on its row, so the rows and the totals agree.
    for (const ECSendCouponsRow &coupon : sendCouponsViewModel()->selectCouponsMArr()) {
        // Compared by pointer. If A and B were chosen and the picker returns only A, B goes back
        // to 0 and A keeps its count.
        if (coupon && !held.contains(coupon))
            coupon->checkNumber = 0;
    }
    // Replaced only after the loop, which needs the old choice to find the coupons that were
    // dropped.
    sendCouponsViewModel()->setSelectCouponsMArr(held);
    if (isViewLoaded())
        tableView()->reloadData();
    reloadSubView();
}

void ECSendCouponsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

// Runs on every resize and once after loading. Both sets of controls are anchored to the bottom
// edge, so their position follows from the current height.
void ECSendCouponsViewController::layoutBottom()
{
    if (m_bottomView) {
        // With a page height of 600 and a bar of 100 the bar starts at 500. The list is cut to 500
        // as well, so the bar has to be placed before the table.
        const int h = int(m_bottomView->viewHeight());
        m_bottomView->setGeometry(0, height() - h, width(), h);
        m_bottomView->raise();
    }
    if (m_couponsInfoView && m_bottomBtnView) {
        // The band sits directly on top of the button bar: its top is the page height less the bar
        // height and the band height.
        const int barHeight = int(m_bottomBtnView->viewHeight());
        m_couponsInfoView->setGeometry(0, height() - barHeight - kBandHeight, width(), kBandHeight);
        m_couponsInfoView->raise();
    }
    // With the sending bar, which stays, the list ends where the bar begins: no coupon's button
    // lies under it.
    if (m_bottomView && tableView() && tableView()->parentWidget() == this)
        tableView()->setGeometry(0, 0, width(), std::min(height(), m_bottomView->y()));
}

QNTableViewCell *ECSendCouponsViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                           const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECSendCouponsCell>(tableView);
    cell->currencyName = m_store.currencyName;
    // The cast is unchecked, so the list's data must consist of this row type. A row out of range
    // gives a null pointer, which the cast preserves.
    const auto coupon = std::static_pointer_cast<ECSendCouponsPageListModel>(dataList().value(indexPath.row));
    cell->setCoupon(coupon);
    QPointer<ECSendCouponsViewController> self(this);
    // The callback receives the coupon itself rather than a row number, so it still means the
    // right coupon after the rows have moved.
    cell->changeCouponsNumEventActionBlock = [self](const ECSendCouponsRow &changed) {
        if (self && changed)
            self->countChanged(changed);
    };
    // Needs nothing from the page, hence no capture: the detail view is opened from the coupon's
    // template id alone.
    cell->toCouponsDetailEventActionBlock = [](const ECSendCouponsRow &shown) {
        if (shown)
            ECCouponsDetailViewController::loadECCouponsDetailViewControllerWithCardTemplateId(shown->couponTemplateId)->show();
    };
    return cell;
}

// Called after the cell has already changed the count. A refused step from 5 to 6 returns to 5,
// and the totals need no update because the choice did not change. The row is redrawn in both
// cases, since the cell may still show the refused number.
void ECSendCouponsViewController::countChanged(const ECSendCouponsRow &coupon)
{
    if (sendCouponsViewModel()->changeCouponsNumEventWithModel(coupon)) {
        reloadSubView();
    } else {
        // Only an increase is refused (the view model said why): the step is taken back.
        coupon->checkNumber = std::max<qint64>(0, coupon->checkNumber - 1);
    }
    reloadRowOf(coupon);
}

// If the coupon is no longer among the rows, nothing is redrawn.
void ECSendCouponsViewController::reloadRowOf(const ECSendCouponsRow &coupon)
{
    // Found by identity: a refresh may have replaced the rows since the cell was filled.
    for (int row = 0; row < dataList().size(); ++row) {
        if (dataList().at(row).get() == coupon.get()) {
            // The recycling table redraws only the rows on screen.
            tableView()->reloadData();
            return;
        }
    }
}

// Hands the choice to the customer picker. It needs at least one coupon; otherwise it shows a hint
// and leaves the picker alone.
void ECSendCouponsViewController::onClickOnlineBtnAction()
{
    ECBatchSendCouponsViewModel *choice = sendCouponsViewModel();
    if (choice->selectCouponsMArr().isEmpty()) {
        sendCouponsToast(kSendCouponsNothingChosen);
        return;
    }
    const ECSendCouponsCustomerPages &pages = ECSendCouponsCustomerPages::installed();
    ECSendCouponsCustomerPickerArgs args;
    args.from = 1;
    args.customerListType = customerListType();
    args.cyclicQuestId = viewModel()->cyclicQuestId;
    args.isAppointCustomerForCoupon = m_isAppointCustomer;
    args.selectCouponsMArr = choice->selectCouponsMArr();
    args.store = m_store;
    // A picker that still exists is given the new arguments and reused. Without a way to update
    // it, or without a picker, a new one is made. If neither is possible and there is none yet,
    // the pointer stays null and the missing-page notice is shown.
    if (m_customerVc && pages.setPickerArgs) {
        pages.setPickerArgs(m_customerVc, args);
    } else if (pages.makePicker) {
        m_customerVc = pages.makePicker(args);
    }
    if (!m_customerVc) {
        QNJumpVCViewModel::showMissingPage(this, QString::fromLatin1(ECSendCouponsCustomerPickerArgs::kPageName));
        return;
    }
    // Set before the push, so that `showEvent` reads the picker's coupons on the way back instead
    // of emptying the choice.
    m_handedOver = true;
    QNJumpVCViewModel::pushPage(this, m_customerVc, true, QString::fromLatin1(ECSendCouponsCustomerPickerArgs::kPageName));
}

// Fetches the QR codes for the chosen coupons and then opens the face-to-face page. The loading
// sign is removed on success and on failure alike; on failure the page stays as it was.
void ECSendCouponsViewController::onClickFaceSendBtnAction()
{
    ECBatchSendCouponsViewModel *choice = sendCouponsViewModel();
    if (choice->selectCouponsMArr().isEmpty()) {
        sendCouponsToast(kSendCouponsNothingChosen);
        return;
    }
    showLoading();
    QPointer<ECSendCouponsViewController> self(this);
    choice->getGuideSendCouponsQrCodeCycliQuestID(
        viewModel()->cyclicQuestId, viewModel()->tabType,
        [self](bool) {
            if (!self)
                return;
            self->hideLoading();
            // The choice is read when the answer arrives, not when the request starts. The codes
            // come from the same view model, which holds them after the request.
            ECBatchSendCouponsViewModel *model = self->sendCouponsViewModel();
            ECFaceSendViewController *page = ECFaceSendViewController::faceSendViewController();
            page->setSelectCouponsMArr(model->selectCouponsMArr());
            page->setFaceSendQRCodeArr(model->qrCodes);
            page->setCyclicQuestId(self->viewModel()->cyclicQuestId);
            page->show();
        },
        [self](const QString &) {
            if (self)
                self->hideLoading();
        });
}

// The customer action opens the sheet of selected customers, if one is installed; any other action
// value starts the send.
void ECSendCouponsViewController::sendCouponsBottomBtnClick(quint64 action)
{
    if (action == ECSendCouponsBottomView::CustomerAction) {
        const ECSendCouponsCustomerPages &pages = ECSendCouponsCustomerPages::installed();
        if (!pages.showSelectedCustomers)
            return;
        QPointer<ECSendCouponsViewController> self(this);
        // This copy shares ownership, so the list stays alive for the sheet even if the page
        // closes. Writing through it updates the one list that the other tabs use too, where
        // assigning a new pointer would separate them.
        const ECSendCouponsCustomerList customers = selectedCustomerArr();
        pages.showSelectedCustomers(*customers, customerListType(), [self, customers](const ECMyCustomerRows &kept) {
            // The page's one list takes over exactly what the sheet kept.
            *customers = kept;
            if (self)
                self->reloadSubView();
        });
        return;
    }
    sendCoupons();
}

// Fills the request from the present choice and customers, reports the tap and then sends. It
// checks neither for an empty choice nor for an empty customer list itself.
void ECSendCouponsViewController::sendCoupons()
{
    ECBatchSendCouponsViewModel *model = sendCouponsViewModel();
    model->fillCouponList(model->selectCouponsMArr());
    // The view model is kept between sends, so without clearing, a second send would append the
    // same customers again.
    model->widList.clear();
    QVariantList wids;
    for (const ECMyCustomerRow &customer : *selectedCustomerArr()) {
        if (!customer)
            continue;
        model->widList.append(customer->wid);
        wids.append(customer->wid);
    }
    bool isNumber = false;
    // A guide id that is not entirely a number, such as `12a`, becomes 0, while `123` becomes 123.
    const qint64 guide = m_store.guideWid.toLongLong(&isNumber);
    model->guidewid = isNumber ? guide : 0;

    QVariantList coupons;
    // For the tap report only: it lists template ids without their counts. The request itself
    // takes its coupons from `fillCouponList` above.
    for (const ECSendCouponsRow &coupon : model->selectCouponsMArr()) {
        if (coupon)
            coupons.append(QVariantMap{{QStringLiteral("id"), coupon->couponTemplateId}});
    }
    // Reported before the request starts, so the tap is recorded whatever the outcome.
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QStringLiteral("sendcoupon"), QStringLiteral("sendcoupon"),
        QVariantMap{{QStringLiteral("customeridlist"), wids},
                    {QStringLiteral("couponlist"), QVariantMap{{QStringLiteral("coupon"), coupons}}}});

    QPointer<ECSendCouponsViewController> self(this);
    model->batchIssueCouponSuccessBlock(
        [self](const ECBatchSendCouponsDataModel &result) {
            // The result is shown only if the page still exists when the answer arrives. The
            // choice is not emptied here.
            if (self)
                ECBatchSendCouponsResultAlert::present(self, result);
        },
        {});
}

#include "moc_ECSendCouponsViewController.cpp"
