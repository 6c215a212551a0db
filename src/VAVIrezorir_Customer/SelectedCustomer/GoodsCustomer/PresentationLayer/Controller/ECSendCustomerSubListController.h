#pragma once
// The send list of the send-goods page: the search result list whose bottom bar is one "发送"
// button and whose send posts the goods item or material to the ticked customers (free choice)
// or to a guide task's appointed customers (task mode) instead of sending coupons. Choosing,
// searching, paging and the limit of 20 are the search result list's.
// GUI thread; the send-goods page owns it as a child page.

#include "ECSearchCustomerListViewController.h"

#include <memory>

class ECSendGoodsToCustomerViewModel;

class ECSendCustomerSubListController : public ECSearchCustomerListViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSendCustomerSubListController(QWidget *parent = nullptr);
    ~ECSendCustomerSubListController() override;

    // The send's parameters and analytics fields, handed over by the page.
    ECSendGoodsToCustomerViewModel *sendViewModel();

    void setSelectCouponsMArr(const ECSendCouponsRows &coupons) override;
    // The bottom bar's send: the goods or material send.
    void sendCoupons() override;

private:
    void showSendResult(const QJsonObject &data);

    std::unique_ptr<ECSendGoodsToCustomerViewModel> m_sendViewModel;
};
