#pragma once
// The customer recharge form: labels for the customer (name, member type, balance, guide), the
// amount field on the cashier keypad in decimal mode (at most two decimals, written with two on
// confirm; the keypad shows at once) and the submit button, enabled exactly while the field holds
// text. The labels show fixed texts. GUI thread; a child of its page.

#include "ECCashierKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

class ECCustomerRechargeContentView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerRechargeContentView(QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *memberTypeLabel() const { return m_memberTypeLabel; }
    QLabel *balanceLabel() const { return m_balanceLabel; }
    QLabel *guideLabel() const { return m_guideLabel; }
    QLineEdit *inputTF() const { return m_inputTF; }
    QPushButton *commitBtn() const { return m_commitBtn; }
    ECCashierKeyboard *keyboard() const { return m_keyboard; }

    std::function<void()> onClickCommitBtnActionBlock;

    QString text() const { return m_inputTF->text(); }
    void clearText();
    void changeCommitBtnBgWithText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restylePlaceholder();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_memberTypeLabel = nullptr;
    QLabel *m_balanceLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QLineEdit *m_inputTF = nullptr;
    QPushButton *m_commitBtn = nullptr;
    QPointer<ECCashierKeyboard> m_keyboard;
};
