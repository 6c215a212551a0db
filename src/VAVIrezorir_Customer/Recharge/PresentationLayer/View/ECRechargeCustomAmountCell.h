#pragma once
// The own-amount row of the recharge page, used when the confirm order lists no fixed amounts:
// one field that shows the currency sign in front of the typed amount, the limits in its
// placeholder ("请输入%@%@ ~ %@%@的充值金额") and the customer's balance under it. Beginning to
// type clears the field down to the sign; the end of typing hands the amount without the sign
// to actionBlock (also when it is empty). The field keeps only the form of an amount (digits,
// one point, at most two decimals); the server judges the limits. GUI thread; owned by its
// table or page.

#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class ECEditGateTextField;
class QLabel;
class QLineEdit;

class ECRechargeCustomAmountCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRechargeCustomAmountCell(CellStyle style = CellStyle::Default,
                                                    const QString &reuseIdentifier = QString(),
                                                    QWidget *parent = nullptr);
    ~ECRechargeCustomAmountCell() override;

    static ECRechargeCustomAmountCell *cellFromTableView(QNTableView *tableView);

    QString useMinValue() const { return m_useMinValue; }
    void setUseMinValue(const QString &value) { m_useMinValue = value; }
    QString maximumValue() const { return m_maximumValue; }
    void setMaximumValue(const QString &value);
    QString currentBalance() const { return m_currentBalance; }
    // The currency sign amounts show, the page's store's (a fresh store's until set).
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    const QString &currencySign() const { return m_currencySign; }
    void setCurrentBalance(const QString &balance);
    // Shows an accepted amount behind the sign (nothing for a blank one); not kept.
    void setCustomValue(const QString &value);
    std::function<void(const QString &amount)> actionBlock;

    QLabel *balanceValueLabel() const { return m_balanceValueLabel; }
    ECEditGateTextField *cellTextField() const { return m_cellTextField; }
    QString olTextField() const { return m_olTextField; }

    // What an amount field holds after a user's edit turned `lastAccepted` into `edited`: the
    // sign alone for an empty text, a lone point or the sign alone; the last accepted text for
    // anything that is no amount (letters, a second point, a point first); an amount with more
    // than two decimals loses the digits the edit inserted beyond them (a digit typed into full
    // decimals does not go in), else its decimals are cut to two. The result always starts with
    // the sign once; the amount is never changed elsewhere.
    static QString filteredAmountText(const QString &sign, const QString &lastAccepted, const QString &edited);
    // Applies the filter to a field after a user's edit and remembers the result in
    // `lastAccepted`; the caret stays where the edit left it, as far as the text allows.
    static void filterAmountField(QLineEdit *field, QString &lastAccepted, const QString &sign);
    // The amount a field holds: its text without the currency sign.
    static QString amountOf(const QString &fieldText, const QString &sign);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencySign = ECStoreContext().currencySign;
    void textFieldDidBeginEditing();
    void textFieldDidEndEditing();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_balanceValueLabel = nullptr;
    ECEditGateTextField *m_cellTextField = nullptr;
    QWidget *m_fieldLine = nullptr;
    QString m_useMinValue;
    QString m_maximumValue;
    QString m_currentBalance;
    QString m_olTextField;
    bool m_ending = false;
};
