#pragma once
// One transaction of a customer: its time, number, amount paid with the currency sign, and its
// source (goods orders, `cellStyle` 0) or trade type (consume orders, 1). Plain text. GUI thread;
// owned by its table.

#include "ECStoreContext.h"
#include "ECTransactionDetailsDataModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECTransactionDetailsCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECTransactionDetailsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);

    quint64 cellStyle = 0;
    QString currencySign = ECStoreContext().currencySign; // of the page's store

    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *orderNOLabel() const { return m_orderNOLabel; }
    QLabel *moneyLabel() const { return m_moneyLabel; }
    QLabel *typeOrFromLabel() const { return m_typeOrFromLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card = nullptr;
    QLabel *m_timeLabel = nullptr;
    QLabel *m_orderNOLabel = nullptr;
    QLabel *m_moneyLabel = nullptr;
    QLabel *m_typeOrFromLabel = nullptr;
};
