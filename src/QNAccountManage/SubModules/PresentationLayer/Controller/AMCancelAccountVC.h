#pragma once
// The first page of the account cancellation: proves the user holds the signed-in account's
// phone with an SMS code, then hands the code and its message id to the risks page.
// GUI thread; owned by its navigation stack.

#include "AMCodeFormVC.h"

class AMPasswordView;
class PZButton;
class QLineEdit;

class AMCancelAccountVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMCancelAccountVC(QWidget *parent = nullptr);
    ~AMCancelAccountVC() override;

    QLineEdit *oldPhoneNumber() const { return m_oldPhoneNumber; }
    AMPasswordView *verificationCodeView() const { return m_verificationCodeView; }
    PZButton *nextBtn() const { return m_nextBtn; }

    // The server's SMS kind of a cancellation's code.
    static constexpr quint64 kCodeType = 3;

protected:
    void viewDidLoad() override;
    void sendCode() override;
    void submit() override; // "下一步"
    void layoutViews() override;

private:
    QLineEdit *m_oldPhoneNumber = nullptr;
    AMPasswordView *m_verificationCodeView = nullptr;
    PZButton *m_nextBtn = nullptr;
};
