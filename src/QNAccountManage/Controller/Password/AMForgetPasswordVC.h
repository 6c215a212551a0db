#pragma once
// The first page of a password reset ("忘记密码"): a phone number, an SMS code with its
// send-code button and "下一步", which has the server verify the code and then opens the
// new-password page with the phone, the code and the code's message id. GUI thread; owned by
// its navigation stack.

#include "QNBaseViewController.h"

#include <memory>

class AMDeadtimeTimer;
class AMLoginRegisterViewModel;
class AMPasswordView;
class AMPhoneNumberView;
class PZButton;

class AMForgetPasswordVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMForgetPasswordVC(QWidget *parent = nullptr);
    ~AMForgetPasswordVC() override;

    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }
    AMDeadtimeTimer *timer() const { return m_timer; }
    AMLoginRegisterViewModel *viewModel() const { return m_viewModel.get(); }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    void sendCode();
    void next();

    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
    AMDeadtimeTimer *m_timer = nullptr;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    bool m_requesting = false;
};
