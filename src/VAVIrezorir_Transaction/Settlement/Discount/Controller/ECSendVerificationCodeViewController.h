#pragma once
// The store manager's SMS check as a card over the page: the masked number, a send button with
// its resend countdown, the code field, the error line and confirm / cancel. A tap outside the
// card does nothing. The completion hears YES once a code was verified, NO on cancel, as the
// card begins to close. The countdown reads QNClock, so tests move it. The typed code lives only
// in the field. Lifetime and thread as its base (deleted after it closes).

#include "ECModalPresentationViewController.h"
#include "QNLatestRequest.h"

#include <QPointer>

#include <functional>
#include <memory>

class ECSendVerificationCodeViewModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class ECSendVerificationCodeViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static ECSendVerificationCodeViewController *codeInstanceWithConfirmOrderKey(
        const QString &confirmOrderKey, const QString &tradeTrackId, const QString &phone, const QString &regionCode,
        std::function<void(bool success)> completion);
    ~ECSendVerificationCodeViewController() override;

    ECSendVerificationCodeViewModel *viewModel() const { return m_viewModel.get(); }
    std::function<void(bool success)> didSuccessActionBlock;

    QWidget *shadowBgView() const { return m_shadowBgView; }
    QLabel *sendTitle() const { return m_sendTitle; }
    QLineEdit *textField() const { return m_textField; }
    QPushButton *sendButton() const { return m_sendButton; }
    QLabel *verifyTip() const { return m_verifyTip; }
    QPushButton *confirmButton() const { return m_confirmButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ECSendVerificationCodeViewController();
    void placeCard();
    void followKeyboardTo(double bottom, double duration);
    void textDidChange();
    void setConfirmEnabled(bool enabled);
    void onTapSend();
    void onTapConfirm();
    void onTapCancel();
    void startCountdown();
    void tickCountdown();
    void finish(bool success);

    std::unique_ptr<ECSendVerificationCodeViewModel> m_viewModel;
    QWidget *m_shadowBgView = nullptr;
    QLabel *m_sendTitle = nullptr;
    QLineEdit *m_textField = nullptr;
    QPushButton *m_sendButton = nullptr;
    QLabel *m_verifyTip = nullptr;
    QPushButton *m_confirmButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QTimer *m_countdown = nullptr;
    qint64 m_countdownEndMs = 0;
    bool m_finished = false;
    // The card's distance from the bottom while the keyboard is up; below 0: centred.
    double m_cardBottom = -1;
    QNLatestRequest m_keyboardRequests;
};
