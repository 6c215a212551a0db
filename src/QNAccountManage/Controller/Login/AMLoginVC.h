#pragma once
// The sign-in page: a phone number with either an SMS code or a password, chosen on a
// two-item menu, the login button gated by the agreement tick, and links to registration and
// password reset. After a sign-in it hands over to the login-protection page or finishes the
// sign-in (store list or creation wizard, then the login notification). Hides the navigation
// bar and the back swipe while shown. GUI thread; owned by its navigation stack or embedding
// page.

#include "AMCodeFormVC.h"

#include <functional>
#include <memory>

class AMAgreeOptionView;
class AMDeadtimeTimer;
class AMLoginRegisterViewModel;
class AMPasswordView;
class AMPhoneNumberView;
class PZButton;
class PZMenuBar;

class AMLoginVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMLoginVC(QWidget *parent = nullptr);
    ~AMLoginVC() override;

    bool isVerificationCodeLogin() const { return m_isVerificationCodeLogin; }
    // SMS mode (true) or password mode (false): the second row, the send-code button and the
    // bottom links follow.
    void updateUIWithIsVerificationCodeLogin(bool isVerificationCodeLogin);
    // Finishes a sign-in that needs no login protection.
    void loginSuccess();
    // A sign-in request is on its way; the login button takes no tap meanwhile.
    bool isSigningIn() const { return m_signingIn; }

    PZMenuBar *menuBar() const { return m_menuBar; }
    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *passwordView() const { return m_passwordView; }
    PZButton *loginBtn() const { return m_loginBtn; }
    AMAgreeOptionView *agreeOptionView() const { return m_agreeOptionView; }
    PZButton *registBtn() const { return m_registBtn; }
    QWidget *lineView() const { return m_lineView; }
    PZButton *forgetBtn() const { return m_forgetBtn; }
    AMLoginRegisterViewModel *loginViewModel() const { return viewModel(); }

    // The ISO country code the cellular provider reports; empty means no SIM (the desktop),
    // which opens the page in password mode. Tests replace it (nullptr restores the default).
    static void setCarrierCountryCodeProviderForTesting(std::function<QString()> provider);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setupViews();
    void setupActions();
    void layoutViews() override;
    void sendCode() override;
    void submit() override { login(); }
    void login();
    void finishSignIn(bool codeLogin, bool success, const QString &message);
    void endSigningIn();
    void pushPage(QWidget *page);

    bool m_isVerificationCodeLogin = false;
    bool m_signingIn = false;
    PZMenuBar *m_menuBar = nullptr;
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_passwordView = nullptr;
    PZButton *m_loginBtn = nullptr;
    AMAgreeOptionView *m_agreeOptionView = nullptr;
    PZButton *m_registBtn = nullptr;
    QWidget *m_lineView = nullptr;
    PZButton *m_forgetBtn = nullptr;
};
