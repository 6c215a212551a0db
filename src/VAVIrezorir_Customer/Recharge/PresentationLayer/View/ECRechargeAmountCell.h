#pragma once
// The fixed-amount row of the recharge page: the title "充值金额", the balance line
// "当前余额%@%@", and a grid of the confirm order's amounts three to a row, with the own-amount
// button in the first place when the order also allows an own amount (mode 2). A choice goes to
// actionBlock as (amount text without sign, own-amount flag); what the grid marks afterwards is
// what the server's next answer marks. The grid is built from the first non-empty list and
// updated in place by later ones of the same length and mode; a list of another length or mode
// builds it again. The page sets useMinValue, maximumValue and currentBalance before
// fixedAmounts. GUI thread; owned by its table or page.

#include "ECRechargeFixAmountInfoModel.h"
#include "ECStoreContext.h"
#include "QNBaseTableViewCell.h"

#include <QList>
#include <QPointer>

#include <functional>

class ECRechargeCustomAmountBtn;
class ECRechargeFixedAmountBtn;
class QLabel;

class ECRechargeAmountCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECRechargeAmountCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    static ECRechargeAmountCell *cellFromTableView(QNTableView *tableView);

    // 54 for the title band, 70 a grid row.
    double cellHeight() const { return m_cellHeight; }
    qint64 rechargeAmountType() const { return m_rechargeAmountType; }
    void setRechargeAmountType(qint64 type) { m_rechargeAmountType = type; }
    QList<ECRechargeFixAmountInfoModel> fixedAmounts() const { return m_fixedAmounts; }
    void setFixedAmounts(const QList<ECRechargeFixAmountInfoModel> &amounts);
    QString useMinValue() const { return m_useMinValue; }
    void setUseMinValue(const QString &value) { m_useMinValue = value; }
    QString maximumValue() const { return m_maximumValue; }
    void setMaximumValue(const QString &value) { m_maximumValue = value; }
    QString currentBalance() const { return m_currentBalance; }
    // The currency sign amounts show, the page's store's (a fresh store's until set).
    void setCurrencySign(const QString &sign) { m_currencySign = sign; }
    const QString &currencySign() const { return m_currencySign; }
    void setCurrentBalance(const QString &balance);
    std::function<void(const QString &amount, bool isUserDefined)> actionBlock;

    QLabel *balanceValueLabel() const { return m_balanceValueLabel; }
    QList<ECRechargeFixedAmountBtn *> items() const { return m_items; }
    ECRechargeCustomAmountBtn *customAmountBtn() const { return m_customAmountBtn; }

    void itemBtnAction(int tag);
    void customItemBtnAction(int tag);
    // (screen width − 15) ÷ 3 − 15.
    static double itemWidth();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencySign = ECStoreContext().currencySign;
    void buildGrid();
    void updateGrid();
    void clearGrid();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_balanceValueLabel = nullptr;
    QList<ECRechargeFixedAmountBtn *> m_items;
    QPointer<ECRechargeCustomAmountBtn> m_customAmountBtn;
    QList<ECRechargeFixAmountInfoModel> m_fixedAmounts;
    QString m_useMinValue = QStringLiteral("0");
    QString m_maximumValue;
    QString m_currentBalance;
    double m_cellHeight = 54;
    qint64 m_rechargeAmountType = 0;
    // What the grid was built for: its entries and mode.
    qsizetype m_builtCount = 0;
    qint64 m_builtType = -1;
};
