#pragma once
// "修改手机号", second step: the new phone with its zone and its code, checked by the server,
// then the password page that sends the change. GUI thread; owned by its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class AMPhoneNumberView;
class PZButton;

class AMBindNewPhoneNumberVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMBindNewPhoneNumberVC(QWidget *parent = nullptr);
    ~AMBindNewPhoneNumberVC() override;

    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override;
    void layoutViews() override;
    // The new phone is typed first: its field takes the keyboard whenever the page shows.
    void showEvent(QShowEvent *event) override;

private:
    QString typedPhone() const;

    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
    bool m_sending = false;
};
