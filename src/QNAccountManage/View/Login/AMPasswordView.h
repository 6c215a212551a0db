#pragma once
// The second input row of the account pages: a password with a show/hide eye button, or an
// SMS code with a send-code button, with an optional title at the left. The page switches the
// mode and owns the send-code button's action and countdown text. GUI thread; owned by its page.

#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

class PZButton;
class PZLabel;
class PZSearchBar;

class AMPasswordView : public QWidget
{
    Q_OBJECT
public:
    explicit AMPasswordView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // Builds the row with the password look whatever the flag; pages apply the mode with
    // setIsVerificationCodeLogin afterwards.
    AMPasswordView(const QRectF &frame, const QString &title, bool isVerificationCodeLogin, QWidget *parent = nullptr);

    bool isVerificationCodeLogin() const { return m_isVerificationCodeLogin; }
    // Empties the field, closes its keyboard and shows the code look (true) or the password
    // look (false) with the given placeholder.
    void setIsVerificationCodeLogin(bool isVerificationCodeLogin, const QString &placeholder);
    // Enables or disables the send-code button and resets its title ("获取验证码"; brand colour
    // when enabled, grey when not), replacing any countdown text.
    void setSendVerificationCodeBtnEnabled(bool enabled);
    // The send-code button's countdown text: "%lds后重新获取" in grey while seconds are left,
    // `endTitle` in the brand colour once the countdown is over. The enabled state stays.
    void showCountdown(std::optional<qint64> secondsLeft, const QString &endTitle);

    PZLabel *titleLabel() const { return m_titleLabel; }
    PZSearchBar *passwordTextFiled() const { return m_passwordTextFiled; }
    QWidget *passwordLineV() const { return m_passwordLineV; }
    PZButton *eyeBtn() const { return m_eyeBtn; }
    PZButton *sendVerificationCodeBtn() const { return m_sendVerificationCodeBtn; }

    // Places the parts again; pages call it after changing the send-code title.
    void layoutSubviews();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(const QString &title);
    void refreshEyeImage();

    bool m_isVerificationCodeLogin = false;
    PZLabel *m_titleLabel = nullptr;
    PZSearchBar *m_passwordTextFiled = nullptr;
    QWidget *m_passwordLineV = nullptr;
    PZButton *m_eyeBtn = nullptr;
    PZButton *m_sendVerificationCodeBtn = nullptr;
};
