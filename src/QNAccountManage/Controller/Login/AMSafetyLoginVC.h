#pragma once
// The login-protection page: an account with login protection must sign in a second time
// with the other factor (an SMS code after a password, or the password after a code). This
// page's sign-in stores the session at once and finishes the sign-in: the store list or the
// creation wizard, then the login notification. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <memory>

class AMDeadtimeTimer;
class AMLoginRegisterViewModel;
class AMPasswordView;
class AMPhoneNumberView;
class PZButton;
class PZLabel;

class AMSafetyLoginVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // true asks for an SMS code, false for the password.
    explicit AMSafetyLoginVC(bool isVerificationCodeLogin, QWidget *parent = nullptr);
    ~AMSafetyLoginVC() override;

    bool isVerificationCodeLogin() const { return m_isVerificationCodeLogin; }
    // The phone of the first sign-in; without one the phone row starts with the stored phone.
    void setPhone(const QString &phone);

    PZLabel *tipLabel() const { return m_tipLabel; }
    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *passwordView() const { return m_passwordView; }
    PZButton *loginBtn() const { return m_loginBtn; }
    AMDeadtimeTimer *timer() const { return m_timer; }
    AMLoginRegisterViewModel *viewModel() const { return m_viewModel.get(); }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    void sendCode();
    void login();

    bool m_isVerificationCodeLogin = false;
    bool m_signingIn = false;
    QString m_phone;
    PZLabel *m_tipLabel = nullptr;
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_passwordView = nullptr;
    PZButton *m_loginBtn = nullptr;
    AMDeadtimeTimer *m_timer = nullptr;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
};
