#pragma once
// The new-password page of a password reset or change: given the phone, the verified SMS code
// and its message id, it sends the new password and, once the server accepts it, leaves the
// whole stack back to its root. Titled "修改密码" for an account that has a password, else
// "设置密码". GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <memory>

class AMLoginRegisterViewModel;
class PZButton;
class PZLabel;
class QLineEdit;

class AMChangePasswordVC : public QNBaseViewController
{
    Q_OBJECT
public:
    AMChangePasswordVC(const QString &phone, const QString &verifyCode, const QString &msgId, QWidget *parent = nullptr);
    ~AMChangePasswordVC() override;

    QString phone() const { return m_phone; }
    QString verifyCode() const { return m_verifyCode; }
    QString msgId() const { return m_msgId; }
    QLineEdit *passwordTextFiled() const { return m_passwordTextFiled; }
    PZButton *eyeSurePassword() const { return m_eyeSurePassword; }
    PZButton *finishBtn() const { return m_finishBtn; }
    AMLoginRegisterViewModel *viewModel() const { return m_viewModel.get(); }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();
    void finish();

    QString m_phone;
    QString m_verifyCode;
    QString m_msgId;
    QLineEdit *m_passwordTextFiled = nullptr;
    PZLabel *m_titleLabel = nullptr;
    PZButton *m_eyeSurePassword = nullptr;
    PZButton *m_finishBtn = nullptr;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    bool m_submitting = false;
};
