#pragma once
// One deduction row of the consumption page, in three variants by `style`: 0 a title and an
// input field, 1 a title and a subtitle, 2 a title, a subtitle and an input field with an "全部"
// button. Each field takes its input on its own cashier keypad (`keyboard`); `keyboardHasDotWord`
// sets the keypad's point key (the empty text: whole numbers). GUI thread; a child of its cell.

#include "ECCashierKeyboard.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <functional>

class ECCustomerConsumptionItemView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerConsumptionItemView(qint64 style, QWidget *parent = nullptr);

    // The row of variant `style` (0 to 2; others give variant 0).
    static ECCustomerConsumptionItemView *loadContentWithStyle(qint64 style);

    qint64 style() const { return m_style; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QLineEdit *inputTF() const { return m_inputTF; }
    QPushButton *allBtn() const { return m_allBtn; }
    ECCashierKeyboard *keyboard() const { return m_keyboard; }

    QString title() const { return m_titleLabel->text(); }
    void setTitle(const QString &title) { m_titleLabel->setText(title); }
    QString subTitle() const { return m_subTitleLabel->text(); }
    void setSubTitle(const QString &subTitle) { m_subTitleLabel->setText(subTitle); }
    QString detail() const { return m_inputTF->text(); }
    void setDetail(const QString &detail) { m_inputTF->setText(detail); }
    QString placeholder() const { return m_inputTF->placeholderText(); }
    void setPlaceholder(const QString &placeholder) { m_inputTF->setPlaceholderText(placeholder); }
    QString keyboardHasDotWord() const { return m_keyboard ? m_keyboard->hasDotWord() : QString(); }
    void setKeyboardHasDotWord(const QString &word);

    std::function<void()> onClickAllBtnActionBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    qint64 m_style = 0;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QLineEdit *m_inputTF = nullptr;
    QPushButton *m_allBtn = nullptr;
    QPointer<ECCashierKeyboard> m_keyboard;
};
