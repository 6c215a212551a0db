#pragma once
// The login-protection page: an account with login protection must sign in a second time
// with the other factor (an SMS code after a password, or the password after a code) for the
// phone of the first step. The first step's session is only held in memory; this page's own
// sign-in is the one stored, and it finishes the sign-in: the store list, then the login
// notification. GUI thread; owned by its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class AMPhoneNumberView;
class PZButton;
class PZLabel;

class AMSafetyLoginVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    // true asks for an SMS code, false for the password.
    explicit AMSafetyLoginVC(bool isVerificationCodeLogin, QWidget *parent = nullptr);
    ~AMSafetyLoginVC() override;

    bool isVerificationCodeLogin() const { return m_isVerificationCodeLogin; }
    // The phone and calling code ("0086" form) of the first sign-in; without them the stored
    // record's (a session committed earlier), else the chosen zone.
    void setPhone(const QString &phone);
    void setCountryCode(const QString &countryCode) { m_countryCode = countryCode; }
    QString phone() const;
    QString countryCode() const;

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZLabel *subTitleLabel() const { return m_tipLabel; }
    PZLabel *tipLabel() const { return m_tipLabel; }
    // Holds the phone of the first step; not shown (the second step signs in that same phone).
    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *passwordView() const { return m_passwordView; }
    PZButton *safeLoginBtn() const { return m_loginBtn; }
    PZButton *loginBtn() const { return m_loginBtn; }
    AMLoginRegisterViewModel *loginViewModel() const { return viewModel(); }

    // After a successful second step: the store list (no way back), then the login notification.
    void loginSuccess();

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override;
    void layoutViews() override;

private:
    void updateForInput();

    bool m_isVerificationCodeLogin = false;
    bool m_signingIn = false;
    QString m_phone;
    QString m_countryCode;
    PZLabel *m_titleLabel = nullptr;
    PZLabel *m_tipLabel = nullptr;
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_passwordView = nullptr;
    PZButton *m_loginBtn = nullptr;
};
