/*
 * Runs the withdrawal page, from reading the account to sending the application. Each
 * non-spontaneous show asks the view model for the account, and the answer fills both payment
 * views. Typed text arrives through the amount block and is kept in m_amount, which is what gets
 * submitted. Loading, typing and the start or end of an application all go through updateButton(),
 * so the button state is decided in one place. The view blocks and request callbacks hold a
 * QPointer, since they may run after the page is gone.
 */
#include "ECGuideWithdrawalViewController.h"

#include "ECAlertController.h"
#include "ECBottomBtnView.h"
#include "ECGuidePaymentAccountView.h"
#include "ECGuidePaymentInfoView.h"
#include "ECGuideRewardDetailViewController.h"
#include "ECGuideRewardStyle.h"
#include "ECGuideSettlementAccountViewController.h"
#include "ECGuideWithdrawalViewModel.h"
#include "QNMoney.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "SoftKeyboard.h"

#include <QShowEvent>

namespace {
constexpr int kGwAccountHeight = 60;
constexpr int kGwAmountHeight = 215;
} // namespace

ECGuideWithdrawalViewController::ECGuideWithdrawalViewController(QWidget *parent) : QNBaseViewController(parent) {}

// Defined here, where the view model's header is included: the unique_ptr member needs the
// complete type to delete it, and the header only forward-declares it.
ECGuideWithdrawalViewController::~ECGuideWithdrawalViewController() = default;

ECGuideWithdrawalViewController *ECGuideWithdrawalViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideWithdrawalViewController>(from, args, animated);
}

void ECGuideWithdrawalViewController::setArgs(const Args &args)
{
    m_withdrawStoreId = args.withdrawStoreId;
    m_merchantFid = args.merchantFid;
    m_store = args.store;
}

ECGuideWithdrawalViewModel *ECGuideWithdrawalViewController::viewModel()
{
    // Created on first use, so whichever of the account request or the button update comes first
    // gets the same instance.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideWithdrawalViewModel>(this);
    return m_viewModel.get();
}

void ECGuideWithdrawalViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECGuideRewardStyle;
    setWindowTitle(QStringLiteral("申请提现"));
    S::setBackground(this, S::hex(S::kPage));
    QPointer<ECGuideWithdrawalViewController> self(this);
    m_paymentAccountView = new ECGuidePaymentAccountView(this);
    m_paymentAccountView->changeCollectionAccountBlock = [self] {
        if (self)
            ECGuideSettlementAccountViewController::open(self, {false, self->m_withdrawStoreId, self->m_store});
    };
    m_paymentInfoView = new ECGuidePaymentInfoView(this);
    // Reads m_store, so setArgs() has to run before the page loads; a later call would not reach
    // this view.
    m_paymentInfoView->setCurrencySign(m_store.currencySign);
    m_paymentInfoView->editAmountBlock = [self](const QString &amount) {
        if (self)
            self->amountChanged(amount);
    };
    m_bottomBtnView = ECBottomBtnView::buttonsViewWithFrame(QRect(), QStringLiteral("提现"), 0, 0);
    // Off until updateButton() finds an account loaded and a usable amount.
    m_bottomBtnView->setButtonEnabled(false);
    m_bottomBtnView->actionBlock = [self] {
        if (self)
            self->requestWithdrawApply();
    };
    m_bottomBtnView->addSuperView(this);
    if (platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared()) {
        // Passing this as the context object lets Qt drop the connection with the page, so these
        // lambdas can capture it directly.
        connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
                [this](double height, double seconds) { m_bottomBtnView->setBottomInset(int(height), seconds); });
        connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
                [this](double seconds) { m_bottomBtnView->setBottomInset(0, seconds); });
    }
    m_paymentAccountView->show();
    m_paymentInfoView->show();
    // Lays the new views out at the current size; the null event skips the base class handler,
    // which expects a real one.
    resizeEvent(nullptr);
}

void ECGuideWithdrawalViewController::resizeEvent(QResizeEvent *event)
{
    if (event)
        QNBaseViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad() has made the views.
    if (!m_paymentAccountView)
        return;
    m_paymentAccountView->setGeometry(0, 0, width(), kGwAccountHeight);
    m_paymentInfoView->setGeometry(0, kGwAccountHeight, width(), kGwAmountHeight);
}

void ECGuideWithdrawalViewController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and do
    // not reload the account.
    if (event->spontaneous())
        return;
    // Every appearance: back from the settlement account the receiving account may have changed.
    requestAccount();
}

void ECGuideWithdrawalViewController::requestAccount()
{
    viewModel()->withdrawStoreId = m_withdrawStoreId;
    viewModel()->merchantFid = m_merchantFid;
    QPointer<ECGuideWithdrawalViewController> self(this);
    viewModel()->requestWithDrawAccountDetailSuccessBlock(
        [self](const ECGuideWithdrawalModel &) {
            if (!self)
                return;
            // The callback's own argument is ignored; both views read the account the view model
            // holds, the same object that updateButton() depends on. No failure callback is given,
            // so a failed request leaves the views as they were.
            const ECGuideWithdrawalAccountDetailModel &account = self->viewModel()->accountAssetsDetail();
            self->m_paymentAccountView->setInfoModel(account);
            self->m_paymentInfoView->setInfoModel(account);
            self->updateButton();
        },
        nullptr);
}

void ECGuideWithdrawalViewController::amountChanged(const QString &amount)
{
    m_amount = amount;
    updateButton();
}

void ECGuideWithdrawalViewController::updateButton()
{
    if (!m_bottomBtnView)
        return;
    // Text that gives no amount leaves this empty and the button off. "0.00" is 0 cents and stays
    // off, while "0.01" is 1 cent and turns it on.
    const std::optional<QNMoney> typed = QNMoney::fromText(m_amount);
    // Above 0 is enough: the amount block already refuses more than the balance as it is typed.
    m_bottomBtnView->setButtonEnabled(!m_applying && viewModel()->hasLoadedAccount() && typed && typed->cents() > 0);
}

void ECGuideWithdrawalViewController::requestWithdrawApply()
{
    if (m_applying)
        return;
    // Set before the request goes out, so a second tap returns at the check above. Both callbacks
    // must clear it, or the button would stay off for good.
    m_applying = true;
    updateButton();
    QPointer<ECGuideWithdrawalViewController> self(this);
    viewModel()->requestWithdrawApplyAmount(
        m_amount,
        [self] {
            if (!self)
                return;
            self->m_applying = false;
            self->updateButton();
            // The alert is built once and reused while it lives; the QPointer turns null if it is
            // destroyed, and the next success builds another.
            if (!self->m_promptAlert) {
                self->m_promptAlert = ECAlertController::alertControllerWithTitle(
                    QString(), QStringLiteral("提现申请发起成功，等待处理"), QStringLiteral("我知道了"), 0,
                    [self](qint64) {
                        if (self)
                            self->returnToRewardAccount();
                    });
            }
            self->m_promptAlert->showFromParentVC(self);
        },
        [self](const QString &) {
            if (!self)
                return;
            self->m_applying = false;
            self->updateButton();
        });
}

void ECGuideWithdrawalViewController::returnToRewardAccount()
{
    QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this);
    if (!navigation)
        return;
    // Pops to the first reward account page in the stack, dropping whatever lies above it. If the
    // stack has none, this page stays where it is.
    for (QWidget *page : navigation->viewControllers()) {
        if (qobject_cast<ECGuideRewardDetailViewController *>(page)) {
            navigation->popToViewController(page, true);
            return;
        }
    }
}

#include "moc_ECGuideWithdrawalViewController.cpp"
