#pragma once
// The last registration page: the new merchant sets a password (twice) and finishes, or skips.
// "完成" checks the fields, sets the password with the verified SMS code (key pair, password
// RSA-encrypted) and opens the application-creation wizard; "跳过" opens the wizard at once.
// The page hides the navigation bar and has no way back. GUI thread; owned by its navigation
// stack. The password text never leaves its field except encrypted.

#include "QNBaseViewController.h"

class PZButton;
class PZLabel;
class QLineEdit;

class AMRegistSetPasswordVC : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr qint64 kCodeType = 6;

    AMRegistSetPasswordVC(const QString &phone, const QString &msgId, const QString &verifyCode,
                          QWidget *parent = nullptr);
    ~AMRegistSetPasswordVC() override;

    QString phone() const { return m_phone; }
    QString msgId() const { return m_msgId; }
    QString verifyCode() const { return m_verifyCode; }

    // A new password field: borderless, the input rows' grey, radius 4, margins 18/44, hidden characters.
    static QLineEdit *passwordTextFiled();

    PZLabel *titleLabel() const { return m_titleLabel; }
    QLineEdit *password() const { return m_password; }
    PZButton *eyePassword() const { return m_eyePassword; }
    QLineEdit *surePassword() const { return m_surePassword; }
    PZButton *eyeSurePassword() const { return m_eyeSurePassword; }
    PZButton *finishBtn() const { return m_finishBtn; }
    PZButton *skipBtn() const { return m_skipBtn; }
    bool isSubmitting() const { return m_submitting; }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void initUI();
    void actions();
    void layoutFields();
    void finish();
    void setPassword(const QString &shortKey, const QString &publicKey, const QString &password);
    static void toggleEye(PZButton *eye, QLineEdit *field);

    QString m_phone;
    QString m_msgId;
    QString m_verifyCode;
    PZLabel *m_titleLabel = nullptr;
    QLineEdit *m_password = nullptr;
    PZButton *m_eyePassword = nullptr;
    QLineEdit *m_surePassword = nullptr;
    PZButton *m_eyeSurePassword = nullptr;
    PZButton *m_finishBtn = nullptr;
    PZButton *m_skipBtn = nullptr;
    bool m_submitting = false;
};
