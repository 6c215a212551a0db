#pragma once
// The consumption page's header: labels for the customer (name, member type, amount, guide)
// and the amount field, which takes amounts on the cashier keypad (decimal mode) and asks for
// the focus when made, so the keypad shows at once. The labels show fixed texts. GUI thread; the
// table's header view.

#include "ECCashierKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class ECCustomerConsumptionContentView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 328;

    explicit ECCustomerConsumptionContentView(QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *memberTypeLabel() const { return m_memberTypeLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *guideLabel() const { return m_guideLabel; }
    QLineEdit *inputTF() const { return m_inputTF; }
    ECCashierKeyboard *keyboard() const { return m_keyboard; }

    void clearText();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void restylePlaceholder();

    QLabel *m_nameLabel = nullptr;
    QLabel *m_memberTypeLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_guideLabel = nullptr;
    QLineEdit *m_inputTF = nullptr;
    QPointer<ECCashierKeyboard> m_keyboard;
};
