#pragma once
// A ledger order (income) or settlement row: its number, status, time and signed amount, and,
// for an income order with after-sales, the open/close indicator. The page sets
// performanceOrderType and the currency sign before filling. GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNMoney.h"

class QLabel;
class QNButton;

class ECGroupBuyPerformanceCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyPerformanceCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    quint64 performanceOrderType = 1;
    QString currencySign;

    // "+" for 0 or more, "-" below, then the sign and the absolute amount with two decimals.
    static QString moneyText(QNMoney amount, const QString &currencySign);
    void showTime(const QString &time);

    QLabel *cellOrderNoLabel() const { return m_cellOrderNoLabel; }
    QLabel *cellorderStateLabel() const { return m_cellorderStateLabel; }
    QLabel *cellOrderTimeLabel() const { return m_cellOrderTimeLabel; }
    QLabel *cellMoneyLabel() const { return m_cellMoneyLabel; }
    int cellMoneyLabelRightCon() const { return m_moneyRight; }
    QNButton *cellShowOpenBtn() const { return m_cellShowOpenBtn; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellOrderNoLabel = nullptr;
    QLabel *m_cellorderStateLabel = nullptr;
    QLabel *m_cellOrderTimeLabel = nullptr;
    QLabel *m_cellMoneyLabel = nullptr;
    QNButton *m_cellShowOpenBtn = nullptr;
    int m_moneyRight = 15;
};
