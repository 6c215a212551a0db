#include "ECSendCustomerSubListController.h"

#include "ECCollectionDataViewModel.h"
#include "ECSearchCustomerBottomView.h"
#include "ECSendGoodsToCustomerViewModel.h"
#include "QNAlertView.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

ECSendCustomerSubListController::ECSendCustomerSubListController(QWidget *parent)
    : ECSearchCustomerListViewController(parent)
{
}

ECSendCustomerSubListController::~ECSendCustomerSubListController() = default;

ECSendGoodsToCustomerViewModel *ECSendCustomerSubListController::sendViewModel()
{
    if (!m_sendViewModel)
        m_sendViewModel = QNBaseViewModel::viewModelWithVC<ECSendGoodsToCustomerViewModel>(this);
    return m_sendViewModel.get();
}

void ECSendCustomerSubListController::setSelectCouponsMArr(const ECSendCouponsRows &coupons)
{
    ECSearchCustomerListViewController::setSelectCouponsMArr(coupons);
    bottomView()->setCouponsLabelHidden(true);
    bottomView()->setSendBtnTitle(QStringLiteral("发送"));
}

void ECSendCustomerSubListController::sendCoupons()
{
    ECSendGoodsToCustomerViewModel *send = sendViewModel();
    QList<qint64> wids;
    if (!send->isAppointCustomer) {
        // Every loaded row ticked, in list order, later pages included.
        for (const ECMyCustomerRow &row : viewModel()->customers()) {
            if (row && row->selectBtnStatus == ECMyCustomerPageListModel::SelectChosen)
                wids << row->wid;
        }
        if (wids.isEmpty()) {
            QNSVP::showSVPWithType(2, QStringLiteral("请选择客户"), 2, true, nullptr);
            return;
        }
    }
    showLoading();
    QPointer<ECSendCustomerSubListController> self(this);
    send->send(
        wids,
        [self](const QJsonObject &data) {
            if (self)
                self->showSendResult(data);
        },
        [self] {
            if (self)
                self->hideLoading();
        });
}

void ECSendCustomerSubListController::showSendResult(const QJsonObject &data)
{
    hideLoading();
    ECSendGoodsToCustomerViewModel *send = sendViewModel();
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        QString::fromLatin1(ECSendGoodsToCustomerViewModel::kTapPage), send->elementid, send->tapEventParams());
    QPointer<ECSendCustomerSubListController> self(this);
    QNAlertView::ask(
        [self](int) {
            if (auto *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
                nav->popViewControllerAnimated(true);
        },
        QString(), ECSendGoodsToCustomerViewModel::resultMessage(data), QStringLiteral("知道了"), {});
}

#include "moc_ECSendCustomerSubListController.cpp"
