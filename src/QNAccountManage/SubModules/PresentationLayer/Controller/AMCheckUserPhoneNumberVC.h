#pragma once
// "修改手机号", first step: a code to the old phone (shown read-only), checked by the server,
// then the new phone's page. GUI thread; owned by its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class PZButton;
class QLineEdit;

class AMCheckUserPhoneNumberVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMCheckUserPhoneNumberVC(QWidget *parent = nullptr);
    ~AMCheckUserPhoneNumberVC() override;

    QLineEdit *oldPhoneNumber() const { return m_oldPhoneNumber; }
    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }

    // The server's SMS kind of the old phone's code.
    static constexpr quint64 kCodeType = 5;

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override;
    void layoutViews() override;

private:
    QLineEdit *m_oldPhoneNumber = nullptr;
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
};
