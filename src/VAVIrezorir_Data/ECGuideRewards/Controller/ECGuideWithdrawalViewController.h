#pragma once
// The withdrawal application ("申请提现"): the receiving account (a tap changes it on the
// settlement account page), the amount to withdraw with the amount available, and "提现". The
// account is read every time the page comes on screen. "提现" is on only once the account has
// loaded, while the amount is above 0 and within what is available (compared in cents), and never
// while an application is on its way. A successful application is confirmed by an alert whose
// button returns to the reward account page; one whose answer was lost is asked again under its
// id first, and told when that answer is lost too (a next tap resends the same application). Opened with open() by the reward account and the
// pending list. GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <memory>

class ECAlertController;
class ECBottomBtnView;
class ECGuidePaymentAccountView;
class ECGuidePaymentInfoView;
class ECGuideWithdrawalViewModel;

class ECGuideWithdrawalViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        QString withdrawStoreId;
        QString merchantFid;
        ECStoreContext store;
    };
    static ECGuideWithdrawalViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGuideWithdrawalViewController(QWidget *parent = nullptr);
    ~ECGuideWithdrawalViewController() override;

    ECGuideWithdrawalViewModel *viewModel();
    ECGuidePaymentAccountView *paymentAccountView() const { return m_paymentAccountView; }
    ECGuidePaymentInfoView *paymentInfoView() const { return m_paymentInfoView; }
    ECBottomBtnView *bottomBtnView() const { return m_bottomBtnView; }
    QString amount() const { return m_amount; }
    QString withdrawStoreId() const { return m_withdrawStoreId; }
    QString merchantFid() const { return m_merchantFid; }

    void requestAccount();
    void requestWithdrawApply();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void amountChanged(const QString &amount);
    void updateButton();
    void returnToRewardAccount();

    QString m_withdrawStoreId;
    QString m_merchantFid;
    ECStoreContext m_store;
    QString m_amount;
    bool m_applying = false;
    std::unique_ptr<ECGuideWithdrawalViewModel> m_viewModel;
    ECGuidePaymentAccountView *m_paymentAccountView = nullptr;
    ECGuidePaymentInfoView *m_paymentInfoView = nullptr;
    ECBottomBtnView *m_bottomBtnView = nullptr;
    QPointer<ECAlertController> m_promptAlert;
};
