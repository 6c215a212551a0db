#pragma once
// The own-amount place of the recharge grid: a button "其他金额" that, once chosen, turns into
// an input field with the currency sign and the decimal keyboard. When typing ends the button
// comes back in its chosen look titled with what was typed and valueBlock gets the amount
// (nothing when the field was left empty after an amount had been entered before). An accepted
// own amount is shown with setDefaultValue(). The field keeps only the form of an amount, as the
// own-amount row's does. GUI thread; owned by the amount cell.

#include "ECRechargeFixedAmountBtn.h"
#include "ECStoreContext.h"

#include <QWidget>

#include <functional>

class ECEditGateTextField;

class ECRechargeCustomAmountBtn : public QWidget
{
    Q_OBJECT
public:
    explicit ECRechargeCustomAmountBtn(const QRect &frame = QRect(), QWidget *parent = nullptr);
    // The currency sign amounts show, the page's store's (a fresh store's until set).
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    const QString &currencySign() const { return m_currencySign; }
    ~ECRechargeCustomAmountBtn() override;

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    bool isSelect() const { return m_isSelect; }
    void setIsSelect(bool select);
    // Shows an accepted own amount (chosen look, field hidden); blank or null: not chosen.
    void setDefaultValue(const QString &value);
    QString useMinValue() const { return m_useMinValue; }
    void setUseMinValue(const QString &value) { m_useMinValue = value; }
    QString maximumValue() const { return m_maximumValue; }
    void setMaximumValue(const QString &value) { m_maximumValue = value; }
    std::function<void(int tag)> actionBlock;
    std::function<void(const QString &amount)> valueBlock;

    ECRechargeFixedAmountBtn::ItemButton *itemBtn() const { return m_itemBtn; }
    ECEditGateTextField *textField() const { return m_textField; }
    QWidget *shadowLayer() const { return m_shadowLayer; }
    QString olTextField() const { return m_olTextField; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencySign = ECStoreContext().currencySign;
    void textFieldDidEndEditing();
    void showChosenButton();

    ECRechargeFixedAmountBtn::ItemButton *m_itemBtn = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    QWidget *m_shadowLayer = nullptr;
    QString m_useMinValue = QStringLiteral("0");
    QString m_maximumValue;
    QString m_olTextField;
    int m_tag = 0;
    bool m_isSelect = false;
};
