#pragma once
// The entry page of sign-in and registration. It first offers the carrier's one-tap login (the
// SDK's own authorisation page with the device's number); whenever the server switches it off,
// the consent prompt is up, the SDK fails or the merchant asks for another number, it falls
// back, once and for good, to the login page (registration page in registration mode) shown as
// its own content. Callbacks hold the page weakly. GUI thread.

#include "OneTapLogin.h"
#include "QNBaseViewController.h"

#include <QPointer>
#include <memory>
#include <optional>

class AMLoginRegisterViewModel;

class AMOneKeyLoginVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // Login mode: the class can be opened by name.
    Q_INVOKABLE explicit AMOneKeyLoginVC(QWidget *parent = nullptr);
    explicit AMOneKeyLoginVC(bool isLogin, QWidget *parent = nullptr);
    ~AMOneKeyLoginVC() override;

    bool isLogin() const { return m_isLogin; }

    void preGetPhonenumber();
    void getOneClickConfigReason();
    void quickAuthLogin();
    void oneClickRegisterAndLogin(const QString &token);
    void otherTypeLogin();
    const platform::OneTapUIConfiguration &oneKeyLoginUIConfigure();

    // The embedded login or registration page after the fallback (null before).
    QWidget *contentPage() const { return m_contentPage; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AMLoginRegisterViewModel *viewModel();
    void finishSignIn();
    void buildCustomArea(QObject *container);

    bool m_isLogin = true;
    bool m_fellBack = false;
    std::optional<platform::OneTapUIConfiguration> m_configuration;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    QPointer<QWidget> m_contentPage;
};
