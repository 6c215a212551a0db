#pragma once
// The points-change form: the customer's name, membership badge and points, the two choices
// (raise, lower), the points field on the cashier keypad in whole numbers, and the submit
// button. The submit button is enabled exactly while the field holds text and the page has not
// locked it (a change on its way or done). Typed or pasted input (not through the keypad) keeps
// digits only and at most 8 of them, the edit applied where it went in; the keypad's own input
// is held to the same 8 digits, so the points stay a bounded whole number. GUI thread; a child
// of its page.

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

#include "ECCashierKeyboard.h"

struct ECCustomerModifyIntegralAccountInfoDataModel;

class ECCustomerModifyIntegralContentView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 8;

    explicit ECCustomerModifyIntegralContentView(QWidget *parent = nullptr);
    ~ECCustomerModifyIntegralContentView() override;

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *memberTypeLabel() const { return m_memberTypeLabel; }
    QWidget *memberTypeBgView() const { return m_memberTypeBgView; }
    QLabel *integralLabel() const { return m_integralLabel; }
    QPushButton *giveBtn() const { return m_giveBtn; }
    QPushButton *deductionBtn() const { return m_deductionBtn; }
    QLineEdit *inputTF() const { return m_inputTF; }
    QPushButton *commitBtn() const { return m_commitBtn; }
    ECCashierKeyboard *keyboard() const { return m_keyboard; }

    std::function<void(qint64 operatorType)> onClickOperatorBtnActionBlock;
    std::function<void()> onClickCommitBtnActionBlock;

    void dataFill(const ECCustomerModifyIntegralAccountInfoDataModel &model);
    // Shows `points` as the customer's balance.
    void showPoints(qint64 points);
    QString text() const;
    void clearText();
    void setIsOmmitBtnEnabled(bool enabled);
    void changeCommitBtnBgWithText(const QString &text);
    // While locked the submit button stays disabled whatever the field holds.
    void setCommitLocked(bool locked);
    bool isCommitLocked() const { return m_commitLocked; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void layoutSubviews();
    void restylePlaceholder();
    void choose(bool give);

    QLabel *m_nameLabel = nullptr;
    QWidget *m_memberTypeBgView = nullptr;
    QLabel *m_memberTypeLabel = nullptr;
    QLabel *m_integralLabel = nullptr;
    QPushButton *m_giveBtn = nullptr;
    QPushButton *m_deductionBtn = nullptr;
    QLineEdit *m_inputTF = nullptr;
    QWidget *m_inputLine = nullptr;
    QPushButton *m_commitBtn = nullptr;
    QPointer<ECCashierKeyboard> m_keyboard;
    bool m_commitLocked = false;
};
