#pragma once
// The first page of a password reset ("忘记密码"): a phone number, an SMS code with its
// send-code button and "下一步", which has the server verify the code and then opens the
// new-password page with the phone, the code and the code's message id. GUI thread; owned by
// its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class AMPhoneNumberView;
class PZButton;

class AMForgetPasswordVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMForgetPasswordVC(QWidget *parent = nullptr);
    ~AMForgetPasswordVC() override;

    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override; // "下一步"
    void layoutViews() override;

private:
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
};
