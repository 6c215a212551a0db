#pragma once
// The notice that the order is below the start price: one centred warning line across the
// row. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementReceivableStartPriceCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementReceivableStartPriceCell(CellStyle style = CellStyle::Default,
                                                  const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_contentLabel = nullptr;
};
