#pragma once
// The first step of setting or changing the login password: an SMS code to the signed-in
// user's phone, checked by the server, then the new-password page. Titled "修改密码" once the
// account has a password, else "设置密码". GUI thread; owned by its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class PZButton;

class AMVerificationCodeVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMVerificationCodeVC(QWidget *parent = nullptr);
    ~AMVerificationCodeVC() override;

    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }

    // The server's SMS kind of this page's code.
    static constexpr quint64 kCodeType = 0;

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override; // "下一步"
    void layoutViews() override;

private:
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
};
