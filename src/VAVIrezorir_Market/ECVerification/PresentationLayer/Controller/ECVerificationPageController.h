#pragma once
// The verification home "核销优惠券": hosts the manual code entry for coupons (verificationType 0)
// over its whole area and shows nothing else. Opened by the router's "verifyCouponPageVC" (the
// workbench's "券码核销"). GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QPointer>

class ECVerificationDiscountsController;

class ECVerificationPageController : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECVerificationPageController(QWidget *parent = nullptr);
    ~ECVerificationPageController() override;

    ECVerificationDiscountsController *manualEntry() const { return m_manual; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<ECVerificationDiscountsController> m_manual;
};
