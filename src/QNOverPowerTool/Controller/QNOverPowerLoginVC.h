#pragma once
// The override-login page: the merchant user's country code and phone, the staff directory
// account and password, and "登录". The fields are checked in that order (the first empty one
// is told); the button is disabled until the outcome arrives. Also the leave flow of the
// button "退出越权". GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

class QLineEdit;
class QPushButton;

class QNOverPowerLoginVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNOverPowerLoginVC(QWidget *parent = nullptr);

    static QNOverPowerLoginVC *loginVC();
    void overLoginAction();
    static void showLogOutView();
    static void overPowerLogOut();
    // Brings the leave button back on every change of the main window's root while an
    // override login holds (installed once with the module).
    static void watchMainWindow();

    QLineEdit *areaCodeTextField() const { return m_areaCodeTextField; }
    QLineEdit *phoneTextField() const { return m_phoneTextField; }
    QLineEdit *ladpAccountTextField() const { return m_ladpAccountTextField; }
    QLineEdit *ladpPasswordTextField() const { return m_ladpPasswordTextField; }
    QPushButton *loginBtn() const { return m_loginBtn; }

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLineEdit *m_areaCodeTextField = nullptr;
    QLineEdit *m_phoneTextField = nullptr;
    QLineEdit *m_ladpAccountTextField = nullptr;
    QLineEdit *m_ladpPasswordTextField = nullptr;
    QPushButton *m_loginBtn = nullptr;
};
