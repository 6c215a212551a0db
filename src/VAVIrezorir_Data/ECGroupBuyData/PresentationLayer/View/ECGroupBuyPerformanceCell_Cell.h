#pragma once
// An after-sale record under a ledger order: its number, status, time and amount (red below
// zero); the last record of its order closes the group. GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNMoney.h"

class QLabel;

class ECGroupBuyPerformanceCell_Cell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGroupBuyPerformanceCell_Cell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QString currencySign;
    // No sign for 0 or more, "-" below, then the sign and the absolute amount.
    static QString moneyText(QNMoney amount, const QString &currencySign);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLabel *cellStateLabel() const { return m_cellStateLabel; }
    QLabel *cellTimeLabel() const { return m_cellTimeLabel; }
    QLabel *cellMoneyLabel() const { return m_cellMoneyLabel; }
    QWidget *sepLine() const { return m_sepLine; }
    QWidget *sepLastView() const { return m_sepLastView; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitleLabel = nullptr;
    QLabel *m_cellStateLabel = nullptr;
    QLabel *m_cellTimeLabel = nullptr;
    QLabel *m_cellMoneyLabel = nullptr;
    QWidget *m_sepLine = nullptr;
    QWidget *m_sepLastView = nullptr;
};
