#pragma once
// "设置密码", the last step of a phone change: a password, then the change is sent with the
// new phone's checked code; once the server took it the session ends and the user signs in
// again with the new phone. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <memory>

class AMLoginRegisterViewModel;
class PZButton;
class QLineEdit;

class AMSetNewPasswordVC : public QNBaseViewController
{
    Q_OBJECT
public:
    AMSetNewPasswordVC(const QString &newPhone, const QString &newCountryCode, const QString &verifyCode,
                       const QString &msgId, QWidget *parent = nullptr);
    ~AMSetNewPasswordVC() override;

    QLineEdit *passwordTextFiled() const { return m_passwordTextFiled; }
    PZButton *eyeSurePassword() const { return m_eyeSurePassword; }
    PZButton *finishBtn() const { return m_finishBtn; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void finish();
    void layoutViews();

    const QString m_newPhone;
    const QString m_newCountryCode;
    const QString m_verifyCode;
    const QString m_msgId;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    QLineEdit *m_passwordTextFiled = nullptr;
    PZButton *m_eyeSurePassword = nullptr;
    PZButton *m_finishBtn = nullptr;
};
